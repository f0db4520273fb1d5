#pragma once

#include "ProcessLoadTask.h"

// Visited Safari pages; an item without title and URL is left out.
class CProcessLoadSafariHistoryTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
