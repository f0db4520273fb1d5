/*
 * Fills the storage card from one DeviceSpaceInfo. Byte counts become GB figures for the total,
 * free and used lines, and free and total go to the donut. The same two brushes colour both the
 * chart and the legend dots, so they always match.
 */
#include "DeviceInfoWidget.h"

#include "AppStyle.h"
#include "FanShapeInfo.h"
#include "ui_DeviceInfoWidget.h"

namespace {

const QColor kUsedColor(41, 144, 255);
const QColor kFreeColor(169, 211, 255);

// Whole KiB first, then to GB in floating point, as the figures have always been shown.
double toGB(quint64 bytes)
{
    // Integer division drops the bytes left over from whole KiB before the floating-point steps.
    // For example, 1,073,742,335 bytes becomes 1,048,576 KiB, which is exactly 1.00 GB.
    return static_cast<double>(bytes / 1024) / 1024.0 / 1024.0;
}

QString gbText(double gb)
{
    // The trailing space separates the figure from the word appended after it, for example
    // "12.50GB Total".
    return QString::number(gb, 'f', 2) + QStringLiteral("GB ");
}

} // namespace

DeviceInfoWidget::DeviceInfoWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::DeviceInfoWidget)
{
    m_ui->setupUi(this);
    const QFont font = AppStyle::instance().fontForStyle(8);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, AppStyle::instance().colorForIndex(5));
    for (QLabel *label : {m_ui->labelName, m_ui->labelTotal}) {
        label->setFont(font);
        label->setPalette(pal);
    }
}

DeviceInfoWidget::~DeviceInfoWidget()
{
    delete m_ui;
}

void DeviceInfoWidget::SetDeviceInfo(const DeviceSpaceInfo &info)
{
    // Both overloads share the pointer version, so a null pointer leaves the card exactly as it
    // was.
    SetDeviceInfo(&info);
}

void DeviceInfoWidget::SetDeviceInfo(const DeviceSpaceInfo *info)
{
    if (!info)
        return;
    const QBrush freeBrush(kFreeColor);
    const QBrush usedBrush(kUsedColor);
    // A read that failed makes free larger than total, which marks the figures as unknown.
    const bool known = info->free <= info->total;

    FanShapeInfo fan;
    fan.free = known ? info->free : 0;
    fan.total = known ? info->total : 0; // total 0 draws no chart
    fan.freeBrush = freeBrush;
    fan.usedBrush = usedBrush;
    m_ui->widgetFan->setFanInfo(fan);

    // The total is shown even when the free count is unknown.
    const double totalGB = toGB(info->total);
    m_ui->labelTotal->setText(gbText(totalGB) + tr("Total"));
    if (known) {
        const double freeGB = toGB(info->free);
        m_ui->widgetFree->setInfo(gbText(freeGB) + tr("Free"), freeBrush);
        // Used is total minus free in unrounded GB. With a total of 100.0 and free of 40.25, this
        // gives "59.75GB Used".
        m_ui->widgetUsed->setInfo(gbText(totalGB - freeGB) + tr("Used"), usedBrush);
    } else {
        m_ui->widgetFree->setInfo(tr("Free"), freeBrush);
        m_ui->widgetUsed->setInfo(tr("Used"), usedBrush);
    }
    m_ui->labelName->setText(info->name);
    // The background is set again on every call, so it follows the current skin path.
    m_ui->widget->setBackgroundImage(AppStyle::instance().skinPath() + QStringLiteral("/device_space_default.png"));
    m_ui->labelTotal->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->widget_2->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->widget_3->setAttribute(Qt::WA_TranslucentBackground);
}
