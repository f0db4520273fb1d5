/*
 * Collects named screenshot functions in one process-wide list and gives shots their shared
 * drawing helpers. add appends in registration order, and all returns a sorted copy while the list
 * itself stays unsorted. shoot and sideBySide fill a fresh ARGB32 image with backdropColor before
 * drawing, so transparent pixels come out as that colour. ShotLanguage installs a translator for
 * its lifetime and restores the previous language when destroyed.
 */
#include "ScreenshotRegistry.h"

#include <AppStyle.h>
#include <ShellServices.h>

#include <QApplication>
#include <ShellServices.h>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// A function-local static is built on first use, so registrars in other source files can add
// during static initialisation in any order.
QVector<Screenshot> &registry()
{
    static QVector<Screenshot> shots;
    return shots;
}

} // namespace

void ScreenshotRegistry::add(const QString &name, std::function<QImage()> take)
{
    registry().append({name, std::move(take)});
}

QVector<Screenshot> ScreenshotRegistry::all()
{
    QVector<Screenshot> shots = registry();
    std::sort(shots.begin(), shots.end(), [](const Screenshot &a, const Screenshot &b) { return a.name < b.name; });
    return shots;
}

QColor backdropColor()
{
    return QColor(0xd8, 0xdc, 0xe0);
}

QString skinFile(const QString &name)
{
    return AppStyle::instance().skinPath() + name;
}

QImage shoot(QWidget *widget)
{
    widget->show();
    QApplication::processEvents();
    const QImage grabbed = widget->grab().toImage();
    QImage out(grabbed.size(), QImage::Format_ARGB32);
    out.setDevicePixelRatio(grabbed.devicePixelRatio());
    out.fill(backdropColor());
    QPainter painter(&out);
    painter.drawImage(0, 0, grabbed);
    return out;
}

QImage sideBySide(const QVector<QImage> &images, int gap)
{
    // Width starts and ends with a gap. Images of 100x50 and 80x70 with gap 16 give
    // 16+100+16+80+16 = 228 wide and 70+32 = 102 high.
    int width = gap;
    int height = 0;
    for (const QImage &image : images) {
        width += image.width() + gap;
        height = std::max(height, image.height());
    }
    QImage out(width, height + 2 * gap, QImage::Format_ARGB32);
    out.fill(backdropColor());
    QPainter painter(&out);
    int x = gap;
    for (const QImage &image : images) {
        painter.drawImage(x, gap, image);
        x += image.width() + gap;
    }
    return out;
}

ShotLanguage::ShotLanguage(const QString &language)
    : m_previous(Shell::services()->currentLanguage())
{
    m_installed = language != QLatin1String("English")
                  && m_translator.load(AppStyle::applicationFolder() + QStringLiteral("/language/main/") + language
                                       + QStringLiteral(".qm"));
    if (m_installed)
        QApplication::installTranslator(&m_translator);
    currentLanguage = language;
}

ShotLanguage::~ShotLanguage()
{
    currentLanguage = m_previous;
    if (m_installed)
        QApplication::removeTranslator(&m_translator);
}
