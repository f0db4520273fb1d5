#pragma once

#include "FreedSpaceLedger.h"

// What a one-key run asks of the model that owns it besides its own jobs: the ledger of
// what the runs freed, and the steps that keep the runs in step with each other (a job
// takes the pages over from the one before, a stopped run's measurement settles before
// the next job changes the phone). Pages are not here: a run says how it ended through
// its signals, and the model alone turns that into pages. ZuOneKeyClearModel implements
// it; a run includes this header, never the model's. GUI thread only.
class OneKeyRunHost
{
public:
    virtual ~OneKeyRunHost() = default;

    virtual FreedSpaceLedger *ledger() const = 0;
    // Where the last clean that counts what the device reports (junk, apps, deletions)
    // was posted: the phone it ran on, and where the rise starts when no list read again
    // can tell what it freed unreported (the program ends first).
    virtual const FreedSpaceLedger::Mark &cleanMark() const = 0;
    // A clean that counts what the device reports is about to be posted: where it starts.
    virtual void markClean() = 0;
    // A scan starts: a job still running changes no page any more.
    virtual void scanTakesOver() = 0;
    // A job of the tabs' lock starts: it takes the pages over from any other, and a
    // stopped run's measurement still to come is settled.
    virtual void jobStarting() = 0;
    // A job is about to be posted, or has just been: a stopped run's measurement settles.
    virtual void settleStoppedMeasurements() = 0;
    // A Stop (any job's or scan's) may have dropped the tasks that read where stopped jobs
    // ended: they are posted again.
    virtual void readStoppedEndsAgain() = 0;
    // A read of a list posted: how many reads of that list asked before it are still to
    // answer (the worker answers them first), and its task's ticket
    // (COneKeyScanTask::ticket).
    struct ListRead
    {
        int ahead = 0;
        quint64 ticket = 0;
    };
    // The device's list of the category is read again, and the pages follow it.
    virtual ListRead rereadList(int category) = 0;
};
