#pragma once

#include "ProcessLoadTask.h"

// Message conversations with their messages, and the message attachment files. Names
// each conversation's addresses from the contacts, reading them first when needed.
class CProcessLoadSMSTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
