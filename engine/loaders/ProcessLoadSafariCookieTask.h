/*
 * Declares the Safari cookie loader on top of the shared load frame.
 */
#pragma once

#include "ProcessLoadTask.h"

// Safari cookies.
class CProcessLoadSafariCookieTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
