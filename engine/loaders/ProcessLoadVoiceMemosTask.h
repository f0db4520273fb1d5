#pragma once

#include "ProcessLoadTask.h"

// Voice memos.
class CProcessLoadVoiceMemosTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void ClearLists() override;
    bool Read(IPrivacyDataManager *manager) override;
};
