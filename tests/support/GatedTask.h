#pragma once

#include "Task.h"
#include "TestSemaphore.h"

#include <atomic>

// A device job that stands in for a long one: the worker runs it until its gate opens, so
// a test decides what the worker does while the program waits for it. running counts the
// gated jobs the worker is in.
class GatedProcess : public CProcessTask
{
public:
    GatedProcess(TestSemaphore *gate, std::atomic<int> *running)
        : m_gate(gate)
        , m_running(running)
    { }
    void Process() override
    {
        ++*m_running;
        m_gate->acquire();
        --*m_running;
    }

private:
    TestSemaphore *m_gate;
    std::atomic<int> *m_running;
};

class GatedTask : public CTask
{
public:
    GatedTask(TestSemaphore *gate, std::atomic<int> *running) { setProcess(new GatedProcess(gate, running)); }
};
