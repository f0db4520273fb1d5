// SCAFFOLD: replaced when this feature is built
#include "TaskExecuteView.h"

#include <QPushButton>

TaskExecuteView::TaskExecuteView(QWidget *parent, int type)
    : OneKeyScaffoldPage(parent, type, tr("Progress"))
{
    // A progress page offers no Back of its own.
    m_backButton->hide();
}

void TaskExecuteView::SetExportData(int count)
{
    setDetail(tr("%1 of %2").arg(count).arg(m_maxSize));
}

// The saving is ignored; only the count against m_maxSize shows, e.g. "3 of 10".
void TaskExecuteView::SetExpressionData(int count, qulonglong)
{
    setDetail(tr("%1 of %2").arg(count).arg(m_maxSize));
}
