#pragma once

#include "OneKeyRunHost.h"
#include "RunGuard.h"
#include "RunItemRecord.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

// The scans of the one-key categories, one run at a time. It keeps a record of the
// categories it posted, in the order the worker scans them: the first not yet answered is
// running (the worker is on it, or about to be: a scan reports only its end), each answer
// ends its category done or failed, and the scan ends when none is left; a Stop or the
// phone's leaving leaves the one it was on running and the rest never begun. A response
// counts only for the running scan: one queued before the scan was posted (the barrier the
// scan puts into the event queue has not come through yet) or delivered after a StopAll
// belongs to an older run and is dropped. A failed category still answers for it, so the
// scan ends; the end names the failed categories. A category that failed because the phone
// left answers nothing: the phone's leaving ends the scan, whichever the window hears
// first. A category's list can also be read again on its own, without a page (after a
// failed deletion): its answer, the first of that category while no StopAll came since it
// was posted, keeps the picks of the files still there and only reloads the pages that
// offer the list. The model turns what it says (categoryAnswered, finished, the failures to
// tell) into pages. Owned by the model; GUI thread only.
class OneKeyScanRun : public QObject
{
    Q_OBJECT

public:
    enum class Animation { Plain, Forecast };

    OneKeyScanRun(OneKeyRunHost *host, QObject *parent);

    // Posts the scan of flags (OneKeyScanFlag groups), calls afterPosting (when given) and
    // clears the quick-scan flag when asked; false when nothing runs (no device).
    bool start(int flags, bool clearQuickScan, const std::function<void()> &afterPosting = {});
    // The box texts: nothing posted; a large-file scan that did not finish.
    static QString notStartedText();
    static QString unfinishedText();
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
    OneKeyRunHost::ListRead reread(int category);

    // The scanning pages ask it whether their Stop box still counts.
    RunGuard &guard() { return m_run; }
    bool isRunning() const { return m_run.isActive(); }
    int receivedCount() const { return m_categories.ended(); }
    QList<int> failedCategories() const;
    struct Category
    {
        int category = 0;
        RunItemState state = RunItemState::NeverBegun;
    };
    // The record of the last scan's categories.
    const QList<Category> &categories() const { return m_categories.items(); }

signals:
    // A list read again has come (read: the store holds the device's list now) or failed;
    // nothing when the phone left (its leaving ends the run that asked).
    void listReread(int category, bool read);
    // The running scan's category answered (failed: its list is the last complete one).
    void categoryAnswered(int category, bool failed);
    // The scan of flags ended; count: what its last category found.
    void finished(int flags, int count);
    // The large-file scan alone did not finish.
    void largeFilesUnread();
    // The scan ended with failed categories: this text names them.
    void failuresToTell(const QString &text);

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
    // The running scan's category answered (failed: with no list).
    void answered(int category, bool failed, int count);
    bool hasFailed(int category) const;
    // The scan's end; count: what the last category found.
    void showResult(int count);
    // A failed large-file scan: tabs unlocked, the model goes back to the start page.
    void largeFileScanFailed();
    void tellScanFailed();

    OneKeyRunHost *const m_host;
    RunGuard m_run;
    bool m_barrierPassed = false;
    int m_flags = 0; // the OneKeyScanFlag groups posted
    RunItemRecord<Category> m_categories;
    // Categories with a complete scan since the device connected.
    QList<int> m_completed;
    // Lists read again whose answer is still to come, in posting order.
    QList<Reread> m_rereads;
};
