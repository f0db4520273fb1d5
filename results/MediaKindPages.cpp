/*
 * Builds the results window's page for the photo, voice-memo or picture-attachment kind and wires
 * it to that kind's box in the window's tree. attachmentList picks the store list an attachment
 * page works on, and kindBoxOn reads the box's current state. wire connects the page's report
 * signal to synchronizeKindCheck and sends the window's kindBoxChanged for that kind to the page's
 * receive slot. After wiring, the photo grid and the attachment pages start from the box's current
 * state, and the voice memo page from the window's result state.
 */
#include "MediaKindPages.h"

#include "PhotoView.h"
#include "VoiceMemos.h"
#include "ZuScanResultView.h"

#include <CImageShowWid.h>
#include <CStrangeCheckbox.h>

namespace {

// The window's list of a picture-attachment kind, null for other kinds.
QList<PhotoRecord> *attachmentList(ZuScanResultView *view, int kind)
{
    ScanResultLists &lists = view->lists();
    switch (kind) {
    case ScanKind::SmsAttachment: return &lists.smsAttachments;
    case ScanKind::NoteAttachment: return &lists.noteAttachments;
    case ScanKind::WhatsAppAttachment: return &lists.whatsAppAttachments;
    case ScanKind::KikAttachment: return &lists.kikAttachments;
    default: return nullptr;
    }
}

// A kind with no box counts as on. Otherwise any state but 0 counts as on, partial included.
bool kindBoxOn(ZuScanResultView *view, int kind)
{
    const CStrangeCheckbox *box = view->kindBox(kind);
    return !box || box->checkState() != 0;
}

// The page reports its state to the kind's box; the kind's box reaches the page.
template<typename Page, typename Report, typename Receive>
void wire(ZuScanResultView *view, int kind, Page *page, Report report, Receive receive)
{
    // The lambda runs with view as its context, so the connection goes away when either the page
    // or the view is deleted.
    QObject::connect(page, report, view, [view, kind](int check) { view->synchronizeKindCheck(kind, check); });
    // Every page hears every kindBoxChanged, and the kind test keeps clicks on other kinds' boxes
    // away from this page.
    QObject::connect(view, &ZuScanResultView::kindBoxChanged, page, [page, kind, receive](int changed, bool checked) {
        if (changed == kind)
            (page->*receive)(checked);
    });
}

} // namespace

QWidget *MediaKindPages::make(ZuScanResultView *view, int kind, QWidget *host)
{
    if (kind == ScanKind::Photo) {
        auto *grid = new CImageShowWid(view->viewMode(), &view->lists().photos, host);
        wire(view, kind, grid, &CImageShowWid::SlotStateChanged, &CImageShowWid::slotCheckBoxSelectAll);
        grid->SetSelectAll(kindBoxOn(view, kind));
        return grid;
    }
    if (kind == ScanKind::VoiceMemo) {
        auto *page = new VoiceMemos(view->viewMode(), &view->lists().voiceMemos, host);
        page->setResultState(view->resultState());
        wire(view, kind, page, &VoiceMemos::checkCheckSignal, &VoiceMemos::receiveLeftCheckBoxState);
        // The result state is set before ReloadData, so the first fill already has it.
        page->ReloadData();
        return page;
    }
    if (QList<PhotoRecord> *list = attachmentList(view, kind)) {
        auto *page = new PhotoView(view->viewMode(), list, host);
        wire(view, kind, page, &PhotoView::checkCheckSignal, &PhotoView::receiveLeftCheckBoxState);
        page->ApplyCategoryBoxState(kindBoxOn(view, kind));
        return page;
    }
    // Any other kind gets no page, and the caller must handle the null.
    return nullptr;
}
