/*
 * Declares the voice memo loader on top of the shared load frame.
 */
#pragma once

#include "ProcessLoadTask.h"

// Voice memos.
class CProcessLoadVoiceMemosTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
