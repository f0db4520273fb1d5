#pragma once

#include "StopToken.h"

#include <cstdint>

// Mix-in shared by every job callback of the engine (each also derives from the device
// library's CCallBack). The owning CTask deletes callbacks through this base after the
// job's Run has returned; nothing deletes itself from inside a notification.
//
// The stop token is taken when the callback is built: callbacks that honour StopAll
// answer -1 once it reports a stop, and a job built after the stop starts clean.
class CCtrlCallback
{
public:
    CCtrlCallback();
    virtual ~CCtrlCallback();
    CCtrlCallback(const CCtrlCallback &) = delete;
    CCtrlCallback &operator=(const CCtrlCallback &) = delete;

    // Types 0, 1, 2 test stop bit 0 (backup), 1 (restore), 2 (fill) of the controller:
    // a set bit is cleared and -1 is returned; otherwise, and for any other type, 0.
    // Called from the thread that delivers the notification.
    static int IsStop(int type);

    // True once CController::StopAll ran after this callback was built.
    bool isStoppedByStopAll() const { return m_stopToken.isStopped(); }
    // The stop generation this callback's job was built in: tells which run a
    // notification belongs to.
    quint64 postedInGeneration() const { return m_stopToken.postedIn(); }

    // The notification by which the library reports a failure of this callback's kind of
    // job (19 unless the kind has its own: backup 24, restore 23, erase-all step 32,
    // connect 17); a job the library refused is reported to the callback with it (see
    // CTask), so every flow takes its failure path. 0 would leave a refusal unreported.
    virtual int refusedNotify() const;

    // A failure notification's error code (its first value); ZU_ERROR_FAILED when it carries
    // none. Tells a phone that left from a job that failed.
    static int failureCode(int64_t value1);

protected:
    int m_reserved = 0;

private:
    StopToken m_stopToken;
};
