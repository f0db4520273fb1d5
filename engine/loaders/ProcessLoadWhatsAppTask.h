#pragma once

#include "ProcessLoadTask.h"

// WhatsApp conversations (only those with a message) and attachments.
class CProcessLoadWhatsAppTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
