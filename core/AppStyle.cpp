#include "AppStyle.h"

#include <QCoreApplication>

namespace {

struct FontRow
{
    int pixelSize;
    int weight;
};

constexpr FontRow kFonts[30] = {
    {12, 50}, {11, 50}, {15, 62}, {14, 75}, {11, 50}, {11, 75}, {13, 50}, {13, 75}, {14, 50}, {14, 75},
    {15, 50}, {15, 75}, {16, 50}, {16, 75}, {17, 50}, {17, 75}, {18, 50}, {18, 75}, {19, 50}, {19, 75},
    {20, 50}, {20, 75}, {21, 50}, {21, 75}, {22, 50}, {22, 75}, {24, 50}, {24, 75}, {27, 75}, {28, 50},
};

constexpr QRgb kColors[8] = {
    qRgb(255, 255, 255), qRgb(97, 108, 114), qRgb(255, 255, 255), qRgb(255, 255, 255),
    qRgb(204, 255, 238), qRgb(88, 88, 88),   qRgb(85, 179, 104),  qRgb(169, 169, 169),
};

QString &applicationFolderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QFont AppStyle::fontForStyle(int styleId) const
{
    FontRow row{14, 50};
    if (styleId >= 0 && styleId < 30)
        row = kFonts[styleId];
    QFont font(m_fontFamily, -1, row.weight, false);
    font.setPixelSize(row.pixelSize);
    return font;
}

QColor AppStyle::colorForIndex(int colorId) const
{
    if (colorId >= 0 && colorId < 8)
        return QColor(kColors[colorId]);
    return QColor(255, 255, 255);
}

QString AppStyle::emailPattern()
{
    return QStringLiteral("[a-zA-Z0-9_-]+@[a-zA-Z0-9_-]+(.[a-zA-Z0-9_-]+)+$");
}

AppStyle &AppStyle::instance()
{
    static AppStyle style;
    return style;
}

QString AppStyle::applicationFolder()
{
    const QString &override = applicationFolderOverride();
    if (!override.isEmpty())
        return override;
    return QCoreApplication::applicationDirPath();
}

void AppStyle::setApplicationFolder(const QString &folder)
{
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    applicationFolderOverride() = f;
}

void initAppStyle()
{
    AppStyle &style = AppStyle::instance();
    const QString app = AppStyle::applicationFolder();
    style.setFontFamily(QStringLiteral("Segoe UI"));
    style.setSkinPath(app + QStringLiteral("/skin/"));
    style.setBackupPath(app + QStringLiteral("/backup/"));
    style.setTempPath(app + QStringLiteral("/temp/"));
}

void installFontSubstitutions()
{
    const QStringList families = {QStringLiteral("Open Sans"), QStringLiteral("WenQuanYi Micro Hei"),
                                  QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), families);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), families);
}
