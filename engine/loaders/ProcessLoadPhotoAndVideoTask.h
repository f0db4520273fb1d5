#pragma once

#include "ProcessLoadTask.h"

// Photos and videos; an item without a thumbnail is left out.
class CProcessLoadPhotoAndVideoTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
