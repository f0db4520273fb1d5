// SCAFFOLD: replaced when this feature is built
#include "KindPlaceholderPage.h"

#include <QLabel>
#include <QVBoxLayout>

// Stores only the kind. The name and count go into the label text once, so a new count needs a new
// page.
KindPlaceholderPage::KindPlaceholderPage(int kind, const QString &kindName, int records, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("kindPlaceholderPage"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("labelNotBuilt"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    // Plain text keeps kindName from being read as markup. %1 takes the name and %2 the count.
    label->setText(tr("%1: %2 records\n(this page is not built yet)").arg(kindName).arg(records));
    layout->addWidget(label);
}

void KindPlaceholderPage::receiveLeftCheckBoxState(bool checked)
{
    // Only stores the flag for lastBoxState(), which starts true. Nothing on the page changes.
    m_lastBoxState = checked;
}
