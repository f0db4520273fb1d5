#pragma once

#include "CleanSizeTotal.h"

#include <QHash>
#include <QObject>
#include <QString>

struct DeviceInfoRecord;

// What the one-key runs freed on each phone, kept in one place so that each run counts
// only its own and the sum is what the phone freed:
// - the released total of the connected phone (saved as its "AllCleanSize");
// - what the runs have counted on each phone, so a run that measures the phone's free
//   space counts only the rise that no other run has counted (a stopped run's last item
//   that the phone finished meanwhile, a junk item, a deleted file);
// - which stopped run may still report an item the phone finishes after the Stop (until
//   that run stops again or the phone changes); a stopped run that measures counts the
//   rise up to where its job ended (read there), also when the next job is already posted;
// - per phone id, a clean that the phone's leaving cut off, until that phone comes back.
// Owned by the one-key model; GUI thread only.
class FreedSpaceLedger : public QObject
{
    Q_OBJECT

public:
    // The runs that report items and may do so after their Stop.
    enum class Reporter { Junk, Exports };

    // Where a measured run starts: the phone, its free space then (below 0: unknown) and
    // what had been counted on it by then.
    struct Mark
    {
        QString deviceId;
        qint64 freeBefore = -1;
        quint64 countedBefore = 0;
    };

    explicit FreedSpaceLedger(QObject *parent = nullptr);

    // Reads the connected phone's free space now.
    Mark mark() const;
    // Bytes a run freed on the connected phone: added to the total, saved, told.
    void count(quint64 bytes);
    // What the phone's free space rose by since mark and no run has counted; false when
    // the phone has gone, is another one or a figure is unknown. info receives the
    // phone's figures read.
    bool uncounted(const Mark &mark, quint64 *bytes, DeviceInfoRecord *info = nullptr) const;
    // The same up to end, the phone and its free space read where a stopped job ended
    // (its countedBefore unused): the rise from mark to end that no run has counted.
    bool uncountedUpTo(const Mark &mark, const Mark &end, quint64 *bytes) const;
    // Counts what uncounted finds; returns it (0 when nothing or unknown).
    quint64 countUncounted(const Mark &mark);

    quint64 total() const { return m_total.total(); }
    int resetCount() const { return m_total.resetCount(); }

    // A run stopped: an item of the job it posted in generation may still come.
    void stopped(Reporter run, quint64 generation);
    // Whether an item posted in generation is the late report of the run's stopped job.
    bool isLateReport(Reporter run, quint64 generation) const;

    // The phone left while a clean ran on it: what the clean measures from mark waits for
    // that phone, with the phone's total.
    void noteCutOff(const Mark &mark);
    // A phone connected: no stopped run reports any more. When it is a phone whose clean
    // its leaving cut off, its total carries on and what it freed since counts; any other
    // phone starts from 0.
    void deviceConnected(const QString &deviceId);

signals:
    // A run counted bytes.
    void counted(quint64 bytes);

private:
    struct CutOff
    {
        Mark mark;
        quint64 total = 0;
    };

    CleanSizeTotal m_total;
    // What the runs counted on each phone since the program started; never goes down.
    QHash<QString, quint64> m_countedOn;
    QHash<int, quint64> m_stopped; // Reporter -> generation of its stopped job
    QHash<QString, CutOff> m_cutOff;
};
