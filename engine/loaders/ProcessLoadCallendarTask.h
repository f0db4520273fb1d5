/*
 * Calendar loader: uses the base loader's constructors and overrides only clearing and reading.
 */
#pragma once

#include "ProcessLoadTask.h"

// Calendar events.
class CProcessLoadCallendarTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
