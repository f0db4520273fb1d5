#pragma once

#include "Controller.h"
#include "EraseRestartWait.h"
#include "RunGuard.h"
#include "ZuModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One erase run of a flow, and the one record of what the phone did in it. Owned by the
// flow's model, handed to the pages that show the run (they show it and forward the
// user's clicks, nothing more). GUI thread only.
//
// Items. Each picked kind or app is an item, kept as never started, running, done or
// failed. postItem queues a marker task right before each of the item's jobs (a kind the
// library erases in parts, WeChat's accounts, has one job per part): the worker runs
// tasks in order, so the marker's call on the GUI thread says the job has begun, and a
// StopAll drops the markers of jobs never begun with their jobs. done / failed come from
// each job's report (itemDone, itemFailed); an item is done once every job of it is, and
// a done item stays done. Every list the pages and boxes show comes from here: erased()
// (reported erased), mayBeErased() (running when the phone left, or only some of its jobs
// erased: the phone may hold less of it) and notErased() (never begun, or failed with
// nothing erased).
//
// Stopping. stopAll() / stopTask() stop the run's jobs (stopAfterJob() stops none) and
// await the job the device runs now, which ends whatever is asked (a record or app erase,
// an erase-all step, a stopped restore, fill pass or backup): a barrier task posted behind
// it is reached once it has ended and reported. Meanwhile isStopping() holds and a second
// stop does nothing; then the run ends as Stopped, or as DeviceLeft when the phone cut that
// job off. After a StopAll a job that ran always reported its end, so a job whose marker
// was reached but which reported nothing never ran: at the stop's end such a job counts
// as never begun. stopNow() ends a run without a job on the device at once.
//
// Fill passes. How many passes overwrite the free space is fixed once, at the consent
// (setFillPasses); fillPassDone() counts each pass whose work is done.
//
// The end. Every run ends once, with ended(outcome): Finished, Failed (failure() is the
// job's code), Stopped or DeviceLeft. The run's guard ends with it, closing any Stop box
// still open; reports that come later still update the items (and itemsChanged), so a
// page already showing the outcome can say it again.
//
// The step (step()) is the device job the run is in; with the stop and the fill passes
// left it answers what ending the program now would leave undone (deviceWork()).
//
// The restart wait (restartWait()) awaits the phone by its id after the restore.
class EraseRun : public QObject
{
    Q_OBJECT

public:
    enum class ItemState { NotStarted, Running, Done, Failed };
    enum class Outcome { None, Finished, Failed, Stopped, DeviceLeft };
    // The device job the run is in: the analysis's loads and backup, the erases (record or
    // app erases, erase-all steps), the restore, the wait for the restarted phone, a fill
    // pass.
    enum class Step { None, Load, Backup, Erase, Restore, Restart, Fill };

    // tab: the FeatureModel index of the flow (RunGuard's rule).
    explicit EraseRun(int tab = RunGuard::kAnyTab, QObject *parent = nullptr);

    // "Is this still my run?" for the flow's notifications and boxes.
    RunGuard &guard() { return m_guard; }
    const RunGuard &guard() const { return m_guard; }
    bool isActive() const { return m_guard.isActive(); }

    // A new run: no items, no stop, no outcome; the guard begins (an earlier run's
    // markers, barrier and late reports change nothing from now on).
    void begin();
    // An item of the run, never started unless given otherwise.
    void addItem(const QString &key, ItemState state = ItemState::NotStarted);
    // Adds the item and queues its marker, then calls post, which posts the item's one
    // device job. Without post the item has no job: reaching its marker erases it.
    void postItem(const QString &key, const std::function<void()> &post = {});
    // The same for an item erased by several jobs, each posted after a marker of its own.
    void postItem(const QString &key, const std::vector<std::function<void()>> &jobs);
    // A job of the item reported it erased / failed with error (its jobs report in the order
    // posted). A failure because the phone left keeps a started item running ("may be
    // erased"); a done item stays done. Unknown keys are ignored.
    void itemDone(const QString &key);
    void itemFailed(const QString &key, int error);

    void setStep(Step step) { m_step = step; }
    Step step() const { return m_step; }
    // The step the run goes on with: None without an active run and once a stop is
    // confirmed.
    Step phase() const { return isActive() && !m_stopping ? m_step : Step::None; }
    // What ending the program now would leave undone on the phone (none once the run is
    // over): an erase it may still finish (its job, or the one a stop awaits), and the
    // overwrite of the free space still due.
    ZuModel::DeviceWork deviceWork() const;

    ItemState state(const QString &key) const;
    bool hasItem(const QString &key) const;
    QStringList items() const;
    QStringList erased() const;
    QStringList mayBeErased() const;
    QStringList notErased() const;
    // Every item reported erased (true for a run without items).
    bool allErased() const;
    // Some item was started or erased: the phone may hold less than before the run.
    bool anyStarted() const;

    // A confirmed Stop: StopAll, or one long job's stop bit, then the wait for the job
    // the device runs. Nothing when a stop is awaited already or the run is over.
    void stopAll();
    void stopTask(CController::StopTaskType type);
    // A confirmed Stop of a job no stop reaches: an erase-all step runs to its end and
    // reports it (a StopAll would only silence that report). Nothing is asked of the
    // device; the wait for the job is that of stopAll.
    void stopAfterJob();
    // A confirmed Stop while the run has no job on the device (it waits for the phone to
    // come back from its restart): the run ends as Stopped at once.
    void stopNow();
    bool isStopping() const { return m_stopping; }
    // A stop was confirmed in this run (awaited or over).
    bool wasStopped() const { return m_stopping || m_leftDuringStop || m_outcome == Outcome::Stopped; }

    // The phone left (its removal, or a job it cut off, whichever comes first): the run
    // ends as DeviceLeft; true only the first time, so the user is told once. An awaited
    // stop is over.
    bool endAsDeviceLeft();
    // The run ends as Finished or Failed (with the job's code); once.
    void finish();
    void fail(int error);
    // A failed job ends the run: the jobs it still has queued must not run on.
    void dropQueuedJobs();
    // Ends a run the window starts over from, without an outcome (no signal).
    void abandon();

    Outcome outcome() const { return m_outcome; }
    int failure() const { return m_failure; }
    // The phone left while a stop awaited the job it ran: what that job did is unknown.
    bool leftDuringStop() const { return m_leftDuringStop; }

    // The passes that overwrite the free space in this run, set at the consent.
    void setFillPasses(int passes);
    int fillPasses() const { return m_fillPasses; }
    int fillPassesLeft() const { return m_fillPasses - m_fillsDone; }
    // The running pass has done its work (its 100 % or its end; once per pass).
    void fillPassDone();
    // The whole fill's percentage for a pass's value: two passes run 0-50 and 50-100, one
    // pass 0-100; a run without passes never divides by zero. Always 0 to 100.
    static int fillPercentOf(int totalPasses, int remainingPasses, int passPercent);
    int fillPercent(int passPercent) const { return fillPercentOf(m_fillPasses, fillPassesLeft(), passPercent); }

    // The run's device jobs that are no picked item: the analysis backup (false: no device
    // to back up), the restore and a fill pass (posted as the item when one is named).
    bool postBackup();
    void postRestore(CController::RestoreType type);
    void postFill(const QString &item = QString());

    EraseRestartWait &restartWait() { return m_restartWait; }
    const EraseRestartWait &restartWait() const { return m_restartWait; }

signals:
    // The run's one end.
    void ended(EraseRun::Outcome outcome);
    // An item began, or its job reported (also after the end).
    void itemsChanged();

private:
    struct Item
    {
        QString key;
        ItemState state;
        int jobs = 0; // device jobs posted for it
        int done = 0; // of them, reported erased
    };
    Item *find(const QString &key);
    const Item *find(const QString &key) const;
    QStringList keysWhere(const std::function<bool(ItemState)> &test) const;
    void awaitStop(bool dropsQueued);
    // After a StopAll: the jobs whose markers were reached but that reported nothing were
    // dropped before they ran.
    void forgetDroppedJobs();
    void end(Outcome outcome);

    RunGuard m_guard;
    std::vector<Item> m_items;
    quint64 m_run = 0; // this run's number: a marker or barrier of another does nothing
    bool m_stopping = false;
    bool m_cutOff = false; // the awaited job was cut off by the phone leaving
    bool m_leftDuringStop = false;
    bool m_stopDropsQueued = false; // the awaited stop was a StopAll
    Step m_step = Step::None;
    int m_fillPasses = 0;
    int m_fillsDone = 0;
    bool m_fillPassOpen = true; // the running pass has not been counted done
    Outcome m_outcome = Outcome::None;
    int m_failure = 0;
    EraseRestartWait m_restartWait;
};
