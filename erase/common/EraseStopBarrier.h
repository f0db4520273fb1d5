#pragma once

#include "Task.h"

#include <functional>

class QObject;

// Posted right after a StopAll: the worker runs it once the job it ran at the stop has
// ended (the tasks queued before the stop never start), so its call on the GUI thread
// comes after every report of that job. A stop that awaits the job it could not take
// back ends there. passed runs only while context lives.
class EraseStopBarrier : public CTask
{
public:
    EraseStopBarrier(QObject *context, std::function<void()> passed);
};
