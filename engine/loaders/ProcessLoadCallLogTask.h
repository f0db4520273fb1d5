#pragma once

#include "ProcessLoadTask.h"

// Call history, named from the contacts (read first when needed).
class CProcessLoadCallLogTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
