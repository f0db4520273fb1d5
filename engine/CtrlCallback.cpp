/*
 * Gives every job callback its stop-bit test, its default refusal notification and its
 * failure-code reading.
 */
#include "CtrlCallback.h"

#include "Controller.h"

#include <zudriver.h>

#include <climits>

CCtrlCallback::CCtrlCallback() = default;

CCtrlCallback::~CCtrlCallback() = default;

int CCtrlCallback::IsStop(int type)
{
    if (type < 0 || type > 2)
        return 0;
    return CController::GetInstance()->takeStopBit(1u << type) ? -1 : 0;
}

int CCtrlCallback::refusedNotify() const
{
    return ZU_NOTIFY_JOB_FAILED;
}

int CCtrlCallback::failureCode(int64_t value1)
{
    // A negative value that fits in int is passed through, e.g. -5 gives -5. Zero, any positive
    // value, or a value below INT_MIN gives ZU_ERROR_FAILED.
    return value1 < 0 && value1 >= INT_MIN ? static_cast<int>(value1) : ZU_ERROR_FAILED;
}
