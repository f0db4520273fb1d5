#include "StoppedJobEndTask.h"

#include "Controller.h"
#include "DeviceConnectionManager.h"
#include "GlobalData.h"
#include "OneKeyTasks.h"
#include "StopToken.h"
#include "TaskCallback.h"

#include <zudriver.h>

#include <mutex>

namespace {
class ReadingProcess : public CProcessTask
{
public:
    ReadingProcess(int code, quint64 number)
        : m_code(code)
        , m_number(number)
        , m_generation(StopToken::generation())
    { }

    // Worker thread. The reading rides in the item: its key the phone's id, its size the
    // free space, its first number the task's.
    void Process() override
    {
        OneKeyClearItem passed;
        passed.generation = m_generation;
        passed.item.m_firstNumber = m_number;
        const DevicePair device = CController::GetInstance()->connection()->GetDevice(0);
        if (device.second) {
            // The library refreshes one shared record on every info call: read it under
            // the store's lock, which every such call of ours takes.
            std::lock_guard<std::mutex> locker(CGlobalData::GetInstance()->mutex());
            DeviceInfo *info = nullptr;
            device.second->GetDeviceInfo(&info);
            if (info && info->freeSpace >= 0) {
                passed.kind = OneKeyClearItem::Item;
                passed.item.m_key = QString::fromStdString(zuText(info->uniqueDeviceId));
                passed.item.m_size = quint64(info->freeSpace);
            }
        }
        NotifyOneKeyClearRespond(m_code, COneKeyBarrierTask::kPassedNotify, passed);
    }

private:
    int m_code;
    quint64 m_number;
    quint64 m_generation;
};
} // namespace

StoppedJobEndTask::StoppedJobEndTask(int code, quint64 number)
{
    setProcess(new ReadingProcess(code, number));
}

quint64 StoppedJobEndTask::number(const OneKeyClearItem &passed)
{
    return passed.item.m_firstNumber;
}

FreedSpaceLedger::Mark StoppedJobEndTask::reading(const OneKeyClearItem &passed)
{
    FreedSpaceLedger::Mark mark;
    if (passed.kind != OneKeyClearItem::Item)
        return mark;
    mark.deviceId = passed.item.m_key;
    mark.freeBefore = qint64(passed.item.m_size);
    return mark;
}
