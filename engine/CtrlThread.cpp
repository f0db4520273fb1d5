#include "CtrlThread.h"

#include "Task.h"

#include <QDeadlineTimer>

CCtrlThread::CCtrlThread()
    : QThread(nullptr)
{
    start(QThread::InheritPriority);
}

CCtrlThread::~CCtrlThread()
{
    shutdown();
}

void CCtrlThread::PostTask(CTask *task)
{
    if (!task)
        return;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        if (m_running) {
            m_queue.append(task);
            task = nullptr;
        }
    }
    if (task) {
        delete task;
        return;
    }
    m_wake.notify_one();
}

bool CCtrlThread::shutdown(int graceMs)
{
    QList<CTask *> dropped;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_running = false;
        dropped.swap(m_queue);
    }
    m_wake.notify_all();
    if (!wait(graceMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(graceMs))) {
        // Never started, so nothing the running task uses.
        qDeleteAll(dropped);
        return false;
    }
    // The worker's last act was releasing m_mutex: taking it here orders everything the
    // worker did before the objects it touched are reused (QThread::wait alone is
    // invisible to thread checkers).
    {
        std::lock_guard<std::mutex> joined(m_mutex);
    }
    qDeleteAll(dropped);
    return true;
}

void CCtrlThread::run()
{
    for (;;) {
        CTask *task = nullptr;
        {
            std::unique_lock<std::mutex> locker(m_mutex);
            while (m_running && m_queue.isEmpty())
                m_wake.wait(locker);
            if (!m_running)
                return;
            task = m_queue.takeFirst();
        }
        task->Execute();
        delete task;
    }
}
