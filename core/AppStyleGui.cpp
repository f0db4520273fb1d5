// The parts of AppStyle that need Qt Gui (fonts, colours), built into the coregui
// library so the engine, which links core only, stays Qt Core.
#include "AppStyle.h"

#include <QColor>
#include <QFont>
#include <QStringList>

namespace {

// One row per style id.
struct FontRow
{
    int pixelSize;
    int weight;
};

// Indexed by styleId 0 to 29.
constexpr FontRow kFonts[30] = {
    {12, 50}, {11, 50}, {15, 62}, {14, 75}, {11, 50}, {11, 75}, {13, 50}, {13, 75}, {14, 50}, {14, 75},
    {15, 50}, {15, 75}, {16, 50}, {16, 75}, {17, 50}, {17, 75}, {18, 50}, {18, 75}, {19, 50}, {19, 75},
    {20, 50}, {20, 75}, {21, 50}, {21, 75}, {22, 50}, {22, 75}, {24, 50}, {24, 75}, {27, 75}, {28, 50},
};

constexpr QRgb kColors[8] = {
    qRgb(255, 255, 255), qRgb(97, 108, 114), qRgb(255, 255, 255), qRgb(255, 255, 255),
    qRgb(204, 255, 238), qRgb(88, 88, 88),   qRgb(85, 179, 104),  qRgb(169, 169, 169),
};

} // namespace

// Ids outside 0 to 29 fall back to 14 pixels, weight 50. The point size of -1 is replaced by
// setPixelSize below.
QFont AppStyle::fontForStyle(int styleId) const
{
    FontRow row{14, 50};
    if (styleId >= 0 && styleId < 30)
        row = kFonts[styleId];
    QFont font(m_fontFamily, -1, row.weight, false);
    font.setPixelSize(row.pixelSize);
    return font;
}

// Ids outside 0 to 7 give white.
QColor AppStyle::colorForIndex(int colorId) const
{
    if (colorId >= 0 && colorId < 8)
        return QColor(kColors[colorId]);
    return QColor(255, 255, 255);
}

// Both families get the same list, tried in the order given.
void installFontSubstitutions()
{
    const QStringList families = {QStringLiteral("Open Sans"), QStringLiteral("WenQuanYi Micro Hei"),
                                  QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), families);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), families);
}
