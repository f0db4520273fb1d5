#pragma once

#include "ProcessLoadTask.h"

// Safari bookmarks.
class CProcessLoadBookMarkTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void ClearLists() override;
    bool Read(IPrivacyDataManager *manager) override;
};
