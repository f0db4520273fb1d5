/*
 * Sets up the "Erase Private Data" feature on the shared erase flow. privateDataFlow fills in the
 * tab, the given-records erase mode, the fifteen kinds that the confirmation erases, the erase
 * list title and the log tag. The constructor passes that flow to EraseScanFlowModel together with
 * the existing-records view mode and the texts, translated in this class's context.
 */
#include "ZuErasePrivateDataModel.h"

#include "CEraseDataWid.h"
#include "ScanKinds.h"
#include "ShellServices.h"

namespace {
// The picked records of each kind are erased.
EraseFlow privateDataFlow()
{
    EraseFlow flow;
    flow.tab = int(FeatureModel::ErasePrivateData);
    // EraseGivenRecords erases only the records picked in the results window, unlike the
    // deleted-files flow, which passes EraseDeletedRecords.
    flow.eraseMode = CController::EraseGivenRecords;
    flow.erasedKinds = {ScanKind::Message,
                        ScanKind::CallHistory,
                        ScanKind::SafariCookie,
                        ScanKind::SafariCache,
                        ScanKind::SafariHistory,
                        ScanKind::Photo,
                        ScanKind::Note,
                        ScanKind::SmsAttachment,
                        ScanKind::NoteAttachment,
                        ScanKind::WhatsApp,
                        ScanKind::WhatsAppAttachment,
                        ScanKind::WeChat,
                        ScanKind::Viber,
                        ScanKind::Kik,
                        ScanKind::KikAttachment};
    flow.eraseListTitle = CEraseDataWid::tr("The erase private data:");
    flow.logTag = "eErasePrivateDataModel";
    return flow;
}

// The results window shows the records that still exist.
const int kExistingRecordsView = 1;
} // namespace

// The Texts values follow the struct's order: start button, start title, start description,
// confirmation title, then the icon file name.
ZuErasePrivateDataModel::ZuErasePrivateDataModel(QWidget *parent)
    : EraseScanFlowModel(privateDataFlow(), kExistingRecordsView,
                         {tr("Scan"), tr("Erase Private Data "),
                          tr("Erase paivate data securely and don't worry about security breaches."),
                          tr("Erase Private Data"), "erase_private_data_icon.png"},
                         parent)
{
    // The object name tells this model apart from the deleted-files model, which is built from the
    // same base class.
    setObjectName(QStringLiteral("ZuErasePrivateDataModel"));
}
