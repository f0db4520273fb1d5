#pragma once

#include "Controller.h"
#include "EraseRestartWait.h"
#include "RunGuard.h"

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
// failed. postItem queues a marker task right before the item's job: the worker runs
// tasks in order, so the marker's call on the GUI thread says the item has begun, and a
// StopAll drops the markers of items never begun with their jobs. done / failed come
// from the job's report (itemDone, itemFailed). Every list the pages and boxes show
// comes from here: erased() (reported erased), mayBeErased() (running when the phone left
// or the stop ended: the phone may have erased it) and notErased() (never started, or
// reported failed).
//
// Stopping. stopAll() / stopTask() stop the run's jobs (stopAfterJob() stops none) and
// await the job the device runs now, which ends whatever is asked (a record or app erase,
// an erase-all step, a stopped restore): a barrier task posted behind it is reached once
// it has ended and reported. Meanwhile isStopping() holds and a second stop does
// nothing; then the run ends as Stopped, or as DeviceLeft when the phone cut that job
// off. stopNow() ends a run without a job on the device at once.
//
// The end. Every run ends once, with ended(outcome): Finished, Failed (failure() is the
// job's code), Stopped or DeviceLeft. The run's guard ends with it, closing any Stop box
// still open; reports that come later still update the items (and itemsChanged), so a
// page already showing the outcome can say it again.
//
// The restart wait (restartWait()) awaits the phone by its id after the restore.
class EraseRun : public QObject
{
    Q_OBJECT

public:
    enum class ItemState { NotStarted, Running, Done, Failed };
    enum class Outcome { None, Finished, Failed, Stopped, DeviceLeft };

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
    // The item's job reported it erased / failed with error. A failure because the phone
    // left keeps a started item running ("may be erased"). Unknown keys are ignored.
    void itemDone(const QString &key);
    void itemFailed(const QString &key, int error);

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
    bool wasStopped() const { return m_stopped; }

    // The phone left (its removal, or a job it cut off, whichever comes first): the run
    // ends as DeviceLeft; true only the first time, so the user is told once. An awaited
    // stop is over.
    bool endAsDeviceLeft();
    // The run ends as Finished or Failed (with the job's code); once.
    void finish();
    void fail(int error);
    // Ends a run the window starts over from, without an outcome (no signal).
    void abandon();

    Outcome outcome() const { return m_outcome; }
    int failure() const { return m_failure; }
    // The phone left while a stop awaited the job it ran: what that job did is unknown.
    bool leftDuringStop() const { return m_leftDuringStop; }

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
    };
    Item *find(const QString &key);
    const Item *find(const QString &key) const;
    QStringList keysWhere(const std::function<bool(ItemState)> &test) const;
    void awaitStop();
    void end(Outcome outcome);

    RunGuard m_guard;
    std::vector<Item> m_items;
    quint64 m_run = 0; // this run's number: a marker or barrier of another does nothing
    bool m_stopping = false;
    bool m_stopped = false;
    bool m_cutOff = false; // the awaited job was cut off by the phone leaving
    bool m_leftDuringStop = false;
    Outcome m_outcome = Outcome::None;
    int m_failure = 0;
    EraseRestartWait m_restartWait;
};
