#pragma once

#include "ProcessLoadTask.h"

// Safari cache entries with their files.
class CProcessLoadSafariCacheTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
