// SCAFFOLD: replaced when this feature is built
#include "JunkCleanScanResultView.h"

JunkCleanScanResultView::JunkCleanScanResultView(QWidget *parent)
    : OneKeyScaffoldPage(parent, 4, tr("Junk Files"))
{
    // Back relays the base class's chosen page through onBack.
    connect(this, &OneKeyScaffoldPage::backRequested, this, &JunkCleanScanResultView::onBack);
}

void JunkCleanScanResultView::UpdateResult(int category)
{
    // Shows the category in hexadecimal without padding, e.g. 20 shows as 0x14.
    setDetail(tr("Last category scanned: 0x%1").arg(category, 0, 16));
}
