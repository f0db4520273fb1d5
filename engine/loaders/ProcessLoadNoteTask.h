#pragma once

#include "ProcessLoadTask.h"

// Notes with their body split into text runs and attachments, and the note attachment
// files.
class CProcessLoadNoteTask : public CProcessLoadTask
{
public:
    using CProcessLoadTask::CProcessLoadTask;

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
};
