// SCAFFOLD: replaced when this feature is built
#include "ZuScanResultView.h"

#include <QLabel>
#include <QVBoxLayout>

ZuScanResultView::ZuScanResultView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Scan results: not built yet"), this);
    label->setObjectName(QStringLiteral("labelNotBuilt"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    layout->addWidget(label);
}

void ZuScanResultView::showEvent(QShowEvent *event)
{
    m_showing = true;
    QWidget::showEvent(event);
}

void ZuScanResultView::hideEvent(QHideEvent *event)
{
    m_showing = false;
    QWidget::hideEvent(event);
}
