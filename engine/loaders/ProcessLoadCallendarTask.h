#pragma once

#include "ProcessLoadTask.h"

// Calendar events.
class CProcessLoadCallendarTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void ClearLists() override;
    bool Read(IPrivacyDataManager *manager) override;
};
