#pragma once

#include "RunGuard.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class ZuOneKeyClearModel;

// The scans of the one-key categories, one run at a time: what it posted, the responses
// counted, the categories that failed. A response counts only for the running scan: one
// queued before the scan was posted (the barrier the scan puts into the event queue has
// not come through yet) or delivered after a StopAll belongs to an older run and is
// dropped. A failed category still answers for it, so the scan ends; the end names the
// failed categories. A category that failed because the phone left answers nothing: the
// phone's leaving ends the scan, whichever the window hears first. A category's list can also be read again on its own, without a page
// (after a failed deletion): its answer, the first of that category while no StopAll came
// since it was posted, keeps the picks of the files still there and only reloads the
// pages that offer the list. Owned by the model;
// GUI thread only.
class OneKeyScanRun : public QObject
{
    Q_OBJECT

public:
    enum class Animation { Plain, Forecast };

    explicit OneKeyScanRun(ZuOneKeyClearModel *model);

    // Posts the scan of flags (OneKeyScanFlag groups) and shows scanningPage; with no
    // device nothing runs and the start page says so.
    void start(int flags, int scanningPage, Animation animation, bool animateAfterPosting, bool clearQuickScan);
    // The scan is over or forgotten: its late responses count no more.
    void end();
    // The engine's answers for one category: flags is the OneKeyCategory bit that answered.
    void responded(int flags, int count);
    void failed(int flags, int error);
    // A new device: no category has a complete scan any more, and no list is read again.
    void forgetCompleted()
    {
        m_completed.clear();
        m_rereads.clear();
    }
    // Posts the scan of one category whose answer only reloads the pages of its list
    // (listReread).
    void reread(int category);

    // The scanning pages ask it whether their Stop box still counts.
    RunGuard &guard() { return m_run; }
    bool isRunning() const { return m_run.isActive(); }
    int receivedCount() const { return m_received; }
    QList<int> failedCategories() const { return m_failed; }

signals:
    // A list read again has come (read: the store holds the device's list now) or failed.
    void listReread(int category, bool read);

private:
    struct Reread
    {
        int category;
        quint64 generation;
        QSet<QString> picks; // the files picked when it was posted
    };
    // An answer of category that belongs to a list read again (taken from the waiting
    // ones): the picks still on the device are picked again.
    bool takeReread(int category);
    bool responseIsCurrent() const;
    // The result page of the scan's flags; count: what the last category found.
    void showResult(int count);
    // A failed large-file scan: back on the start page with a box, tabs unlocked.
    void largeFileScanFailed();
    void tellScanFailed();

    ZuOneKeyClearModel *const m_model;
    RunGuard m_run;
    bool m_barrierPassed = false;
    int m_expected = 0;
    int m_received = 0;
    int m_flags = 0; // the OneKeyScanFlag groups posted

    QList<int> m_failed;
    // Categories with a complete scan since the device connected.
    QList<int> m_completed;
    // Lists read again whose answer is still to come, in posting order.
    QList<Reread> m_rereads;
};
