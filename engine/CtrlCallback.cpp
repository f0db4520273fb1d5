#include "CtrlCallback.h"

#include "Controller.h"

#include <zudriver.h>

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
