#include "ZuEraseDeletedFilesModel.h"

#include "CEraseDataWid.h"
#include "ScanKinds.h"
#include "ShellServices.h"

namespace {
// The deleted records of each picked kind are erased, the whole kind for contacts,
// calendars, bookmarks and voice memos.
EraseFlow deletedFilesFlow()
{
    EraseFlow flow;
    flow.tab = int(FeatureModel::EraseDeletedFiles);
    flow.eraseMode = CController::EraseDeletedRecords;
    flow.erasedKinds = {ScanKind::Message,   ScanKind::Contact,       ScanKind::Calendar, ScanKind::CallHistory,
                        ScanKind::Note,      ScanKind::SafariHistory, ScanKind::Bookmark, ScanKind::Photo,
                        ScanKind::VoiceMemo, ScanKind::WeChat};
    flow.eraseListTitle = CEraseDataWid::tr("The erase deleted data:");
    flow.logTag = "eEraseDeletedDataModel";
    return flow;
}

// The results window shows the traces of deleted records.
const int kDeletedRecordsView = 0;
} // namespace

ZuEraseDeletedFilesModel::ZuEraseDeletedFilesModel(QWidget *parent)
    : EraseScanFlowModel(deletedFilesFlow(), kDeletedRecordsView,
                         {tr("Scan"), tr("Erase Deleted Files "),
                          tr("Erase deleted files outright and your secrets are gone forever."),
                          tr("Erase Deleted Files"), "erase_deleted_files_icon.png"},
                         parent)
{
    setObjectName(QStringLiteral("ZuEraseDeletedFilesModel"));
}
