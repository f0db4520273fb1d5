#pragma once

#include "ProcessLoadTask.h"

// Safari cookies.
class CProcessLoadSafariCookieTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void ClearLists() override;
    bool Read(IPrivacyDataManager *manager) override;
};
