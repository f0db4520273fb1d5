#include "CtrlThread.h"

#include "Task.h"

CCtrlThread::CCtrlThread()
    : QThread(nullptr)
{
    start(QThread::InheritPriority);
}

CCtrlThread::~CCtrlThread()
{
    Shutdown();
}

void CCtrlThread::PostTask(CTask *task)
{
    if (!task)
        return;
    {
        QMutexLocker locker(&m_mutex);
        if (m_running) {
            m_queue.append(task);
            task = nullptr;
        }
    }
    if (task) {
        delete task;
        return;
    }
    m_wake.wakeOne();
}

void CCtrlThread::Shutdown()
{
    QList<CTask *> dropped;
    {
        QMutexLocker locker(&m_mutex);
        m_running = false;
        dropped.swap(m_queue);
    }
    m_wake.wakeAll();
    wait();
    qDeleteAll(dropped);
}

void CCtrlThread::run()
{
    for (;;) {
        CTask *task = nullptr;
        {
            QMutexLocker locker(&m_mutex);
            while (m_running && m_queue.isEmpty())
                m_wake.wait(&m_mutex);
            if (!m_running)
                return;
            task = m_queue.takeFirst();
        }
        task->Execute();
        delete task;
    }
}
