// SCAFFOLD: replaced when this feature is built
#include "ZuOneKeyClearModel.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const int kPageCount = 31;
const int kResultPages[] = {2, 4, 12, 17, 24, 30};
} // namespace

ZuOneKeyClearModel::ZuOneKeyClearModel(QWidget *parent)
    : ZuModel(parent)
{
    for (int index = 0; index < kPageCount; ++index) {
        auto *page = new QWidget(this);
        auto *layout = new QVBoxLayout(page);
        auto *label = new QLabel(tr("1-Click Free Up Space, page %1: not built yet").arg(index), page);
        label->setObjectName(QStringLiteral("labelNotBuilt"));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
        layout->addWidget(label);
        addPage(index, page);
    }
}

bool ZuOneKeyClearModel::IsResultPageShown() const
{
    const int current = m_stackedWidget->currentIndex();
    for (int page : kResultPages) {
        if (page == current)
            return true;
    }
    return false;
}

void ZuOneKeyClearModel::ResetTotalReleased()
{
    m_totalReleased = 0;
    ++m_resetCount;
}

void ZuOneKeyClearModel::OnDeviceConnected()
{
    ResetTotalReleased();
    SwitchPage(StartPage);
}
