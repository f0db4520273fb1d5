#include "ZuModel.h"

#include <QHBoxLayout>
#include <QStackedWidget>

ZuModel::ZuModel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stackedWidget);
}

ZuModel::~ZuModel() = default;

void ZuModel::addPage(int index, QWidget *page)
{
    // A page that landed elsewhere would surface much later as a wrong or null page in
    // a flow: stop at the add that breaks the numbering.
    const int next = m_stackedWidget->count();
    if (index != next || !page)
        qFatal("%s::addPage: %s page %d where page %d is next; add each page at its own index, in order",
               metaObject()->className(), page ? "added" : "null", index, next);
    m_stackedWidget->addWidget(page);
}

int ZuModel::currentPage() const
{
    return m_stackedWidget->currentIndex();
}

void ZuModel::SwitchPage(int nIndex)
{
    if (m_stackedWidget->count() == 0)
        return;
    if (nIndex == m_stackedWidget->currentIndex())
        return;
    // QStackedWidget ignores an index it holds no page for.
    m_stackedWidget->setCurrentIndex(nIndex);
}
