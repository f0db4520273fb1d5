// SCAFFOLD: replaced when this feature is built
#include "LargeFilesCleanView.h"

LargeFilesCleanView::LargeFilesCleanView(QWidget *parent)
    : OneKeyScaffoldPage(parent, 24, tr("Large Files"))
{
    // Back relays the base class's chosen page through onShowBackView.
    connect(this, &OneKeyScaffoldPage::backRequested, this, &LargeFilesCleanView::onShowBackView);
}

void LargeFilesCleanView::LoadLargeFiles(const QList<OneKeyItemRecord> &files)
{
    // Only the list's size is shown; the records are not kept.
    setDetail(tr("%1 large files").arg(files.size()));
}
