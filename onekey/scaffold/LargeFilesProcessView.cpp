// SCAFFOLD: replaced when this feature is built
#include "LargeFilesProcessView.h"

#include <QPushButton>

LargeFilesProcessView::LargeFilesProcessView(QWidget *parent, int kind)
    : OneKeyScaffoldPage(parent, kind, tr("Export"))
{
    m_backButton->hide();
}

void LargeFilesProcessView::SetLargeFileView(int done)
{
    setDetail(tr("%1 of %2").arg(done).arg(m_total));
}
