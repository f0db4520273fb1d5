#pragma once

#include "ProcessLoadTask.h"

// Kik conversations (only those with a message) and attachments.
class CProcessLoadKikTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
