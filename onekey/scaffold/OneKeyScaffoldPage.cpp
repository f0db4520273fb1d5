// SCAFFOLD: replaced when this feature is built
#include "OneKeyScaffoldPage.h"

#include "QuickScanFlag.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OneKeyScaffoldPage::OneKeyScaffoldPage(QWidget *parent, int page, const QString &title)
    : QWidget(parent)
    , m_page(page)
{
    // The object name embeds the page number, e.g. page 12 is named scaffoldPage12.
    setObjectName(QStringLiteral("scaffoldPage%1").arg(page));
    // The stretches above and below keep the label, the detail text and Back centred vertically.
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    auto *label = new QLabel(tr("%1: not built yet").arg(title), this);
    label->setObjectName(QStringLiteral("labelNotBuilt"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    layout->addWidget(label);
    // Starts empty; derived pages fill it through setDetail.
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("labelDetail"));
    m_detail->setAlignment(Qt::AlignCenter);
    m_detail->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    layout->addWidget(m_detail);
    m_backButton = new QPushButton(tr("Back"), this);
    m_backButton->setObjectName(QStringLiteral("pushButtonBack"));
    layout->addWidget(m_backButton, 0, Qt::AlignCenter);
    layout->addStretch();
    // The return page is taken on each click, not at construction, so a quick-scan flag set later
    // still counts. Derived pages that send Back elsewhere call disconnect on the button first.
    connect(m_backButton, &QPushButton::clicked, this, [this] { emit backRequested(QuickScanFlag::takeReturnPage()); });
}

void OneKeyScaffoldPage::setDetail(const QString &text)
{
    m_detail->setText(text);
}
