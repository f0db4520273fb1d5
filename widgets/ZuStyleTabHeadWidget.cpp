/*
 * Sets up an empty widget with a named vertical layout, and passes each page number given to
 * ClickPage on as onClickPage.
 */
#include "ZuStyleTabHeadWidget.h"

#include <QVBoxLayout>

ZuStyleTabHeadWidget::ZuStyleTabHeadWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
}

void ZuStyleTabHeadWidget::ClickPage(int page)
{
    emit onClickPage(page);
}
