#pragma once

#include <QList>
#include <QThread>

#include <condition_variable>
#include <mutex>

class CTask;

// The one worker: runs the posted tasks one at a time, in posting order, and deletes each
// after it ran. Created (and started at once) by the CController constructor.
class CCtrlThread : public QThread
{
    Q_OBJECT
public:
    CCtrlThread();
    // Stops and joins the worker (see shutdown), however long its task takes.
    ~CCtrlThread() override;

    // GUI thread. Takes ownership. After Shutdown the task is deleted unrun.
    void PostTask(CTask *task);

    // Asks the loop to end, wakes it and joins it within graceMs (-1: no limit). A task
    // that is running is allowed to finish (the caller stops device jobs first); tasks
    // still queued are deleted unrun. Answers whether the worker has ended; one still in a
    // task ends after it, and a later call (the destructor's) joins it then. Idempotent;
    // call from the thread that owns the controller.
    bool shutdown(int graceMs = -1);

protected:
    void run() override;

private:
    // Standard primitives, so thread checkers see every hand-over.
    std::mutex m_mutex;             // guards m_running and m_queue
    std::condition_variable m_wake; // one wake per posted task, and one at shutdown
    bool m_running = true;
    QList<CTask *> m_queue; // owned
};
