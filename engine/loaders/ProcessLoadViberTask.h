#pragma once

#include "ProcessLoadTask.h"

// Viber conversations (only those with a message).
class CProcessLoadViberTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
