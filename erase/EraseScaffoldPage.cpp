// SCAFFOLD: replaced when this feature is built
#include "EraseScaffoldPage.h"

#include "GlobalData.h"
#include "SizeText.h"
#include "ZuModel.h"

#include <QLabel>
#include <QVBoxLayout>

EraseScaffoldPage::EraseScaffoldPage(const QString &feature, int index, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_heading(tr("%1, page %2: not built yet").arg(feature).arg(index))
{
    auto *layout = new QVBoxLayout(this);
    m_label->setObjectName(QStringLiteral("labelNotBuilt"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    m_label->setText(m_heading);
    layout->addWidget(m_label);
}

void EraseScaffoldPage::setDetail(const QString &detail)
{
    // Each call replaces the previous detail: the text is always the heading, a line break and the
    // latest detail.
    m_label->setText(m_heading + QLatin1Char('\n') + detail);
}

QString EraseScaffoldPage::text() const
{
    return m_label->text();
}

void addScaffoldPages(ZuModel *model, const QString &feature, int count, const QMap<int, QWidget *> &pages)
{
    for (int index = 0; index < count; ++index) {
        QWidget *page = pages.value(index);
        model->addPage(index, page ? page : new EraseScaffoldPage(feature, index, model));
    }
}

QString eraseDeviceText()
{
    const DeviceInfoRecord &info = CGlobalData::GetInstance()->m_deviceInfo;
    // Negative free space, a total of zero or less, or more free than total falls back to the bare
    // name; for example, 10 free of 8 shows only the name.
    if (info.m_freeSpace < 0 || info.m_totalSpace <= 0 || info.m_freeSpace > info.m_totalSpace)
        return info.m_deviceName;
    return EraseScaffoldPage::tr("%1: %2 free of %3")
        .arg(info.m_deviceName, formatSize(quint64(info.m_freeSpace), 2), formatSize(quint64(info.m_totalSpace), 2));
}
