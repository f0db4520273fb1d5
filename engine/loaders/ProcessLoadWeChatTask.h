#pragma once

#include "ProcessLoadTask.h"

// WeChat accounts with their conversations, newest first by their first message. The
// store's account entries own the conversation and message objects.
class CProcessLoadWeChatTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
