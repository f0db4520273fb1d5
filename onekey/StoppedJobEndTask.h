#pragma once

#include "FreedSpaceLedger.h"
#include "Task.h"

struct OneKeyClearItem;

// Posted after a Stop of a run that measures what it freed by the phone's free space. It
// runs no device job: when the worker reaches it, the stopped job has ended (its Run has
// returned) and no job posted later has started, so the phone's free space read there is
// where the stopped job left it, whatever runs next. Reports (code,
// COneKeyBarrierTask::kPassedNotify) through the hub with the stop generation it was posted
// in, its number (see number()) and that reading (see reading()); like every task, it does
// not run when a StopAll follows its posting.
class StoppedJobEndTask : public CTask
{
public:
    // number: the poster's, telling its end tasks apart (above 0).
    StoppedJobEndTask(int code, quint64 number);

    // The number of the task whose report passed is.
    static quint64 number(const OneKeyClearItem &passed);

    // The phone and its free space where the stopped job ended (freeBefore below 0 when
    // they could not be read); countedBefore is left to the ledger.
    static FreedSpaceLedger::Mark reading(const OneKeyClearItem &passed);
};
