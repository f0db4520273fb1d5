/*
 * Builds the scroll-bar style sheets as strings. handleRules writes the handle, arrow and page
 * rules for one orientation, thin joins a 10 px vertical bar and a 10 px horizontal bar around
 * them, and the public functions pick the colours or add a rule.
 */
#include "ZuScrollBarStyle.h"

namespace {

QString handleRules(const QString &orientation, const QString &handle, const QString &handleHover)
{
    // The multi-argument arg fills every %1 with the orientation and %2 and %3 with the two
    // colours, so one template serves both bars.
    return QStringLiteral("QScrollBar::handle:%1{background:%2;border:2px solid transparent;border-radius:5px;}"
                          "QScrollBar::handle:%1:hover{background:%3;}"
                          "QScrollBar::add-line:%1,QScrollBar::sub-line:%1{background:transparent;}"
                          "QScrollBar::add-page:%1,QScrollBar::sub-page:%1{background:transparent;}")
        .arg(orientation, handle, handleHover);
}

// The vertical copy, an optional extra rule after its bar rule, then the horizontal copy.
QString thin(const QString &handle, const QString &handleHover, const QString &extraVerticalRule = QString())
{
    return QStringLiteral("QScrollBar:vertical{width:10px;background:transparent;}") + extraVerticalRule
           + handleRules(QStringLiteral("vertical"), handle, handleHover)
           + QStringLiteral("QScrollBar:horizontal{height:10px;background:transparent;}")
           + handleRules(QStringLiteral("horizontal"), handle, handleHover);
}

} // namespace

QString ZuScrollBarStyle::thinBar()
{
    return thin(QStringLiteral("lightgray"), QStringLiteral("gray"));
}

QString ZuScrollBarStyle::treeBar()
{
    return thin(QStringLiteral("#c6c6c6"), QStringLiteral("#a3a3a3"));
}

QString ZuScrollBarStyle::tableHorizontalBar()
{
    // The extra rule comes right after QScrollBar:vertical and clears its side padding and
    // borders.
    return thin(QStringLiteral("lightgray"), QStringLiteral("gray"),
                QStringLiteral("QScrollBar:vertical{padding-left:0px;padding-right:0px;"
                               "border-left:0px solid;border-right:0px solid;}"));
}

QString ZuScrollBarStyle::scrollAreaBar()
{
    // Written out in full rather than through thin: the vertical handle keeps a 50 px minimum
    // length, the horizontal bar is 30 px tall, and no add-page or sub-page rules are set.
    return QStringLiteral("QScrollBar:vertical{background:transparent;width:10px;min-width:10px;}"
                          "QScrollBar::handle:vertical{background:lightgray;min-height:50px;"
                          "border:2px solid transparent;border-radius:5px;}"
                          "QScrollBar::handle:vertical:hover{background:gray;}"
                          "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{background:transparent;}"
                          "QScrollBar:horizontal{background:transparent;height:30px;min-width:10px;min-height:30px;}"
                          "QScrollBar::handle:horizontal{background:lightgray;border:2px solid transparent;"
                          "border-radius:5px;}"
                          "QScrollBar::handle:horizontal:hover{background:gray;}"
                          "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{background:transparent;}");
}
