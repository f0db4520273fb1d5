// SCAFFOLD: replaced when this feature is built
#include "ZuFeedback.h"

#include "ZuStyleWidgetTitle.h"
#include "ZuWindowShadow.h"

#include <QVBoxLayout>

ZuFeedback::ZuFeedback(QWidget *parent)
    : ZuStyleDialog(parent)
    , m_title(new ZuStyleWidgetTitle(this))
{
    setObjectName(QStringLiteral("ZuFeedback"));
    setFixedSize(540, 410);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    m_title->setFixedHeight(35);
    m_title->setMoveTarget(this, 5, 5, true);
    m_title->setTitle(tr("Feedback"));
    layout->addWidget(m_title);
    layout->addStretch();
}

void ZuFeedback::paintEvent(QPaintEvent *event)
{
    paintWindowShadow(this);
    QWidget::paintEvent(event);
}
