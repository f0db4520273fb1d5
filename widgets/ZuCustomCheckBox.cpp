/*
 * Gives a check box the program's font style 6 and a style sheet that draws its indicator from six
 * skin images, one for each check state with and without the pointer over it. The sheet builder is
 * static, so other check boxes can reuse the same indicator rules with their own images.
 */
#include "ZuCustomCheckBox.h"

#include "AppStyle.h"

ZuCustomCheckBox::ZuCustomCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    setFont(AppStyle::instance().fontForStyle(6));
    setStyleSheet(indicatorStyleSheet(QStringLiteral("checkState1.png"), QStringLiteral("checkState4.png"),
                                      QStringLiteral("checkState2.png"), QStringLiteral("checkState5.png"),
                                      QStringLiteral("checkState3.png"), QStringLiteral("checkState6.png")));
}

ZuCustomCheckBox::~ZuCustomCheckBox() = default;

void ZuCustomCheckBox::setText(const QString &text)
{
    QAbstractButton::setText(text);
}

QString ZuCustomCheckBox::indicatorStyleSheet(const QString &unchecked, const QString &uncheckedHover,
                                              const QString &checked, const QString &checkedHover,
                                              const QString &partial, const QString &partialHover)
{
    // Each name is joined to the skin path as it stands, with no separator added. Each of the six
    // rules wraps the joined path in url().
    const QString skin = AppStyle::instance().skinPath();
    return QStringLiteral("QCheckBox::indicator:unchecked { image: url(%1);}").arg(skin + unchecked)
           + QStringLiteral("QCheckBox::indicator:unchecked:hover {image: url(%1);}").arg(skin + uncheckedHover)
           + QStringLiteral("QCheckBox::indicator:checked {image: url(%1);}").arg(skin + checked)
           + QStringLiteral("QCheckBox::indicator:checked:hover {image: url(%1);}").arg(skin + checkedHover)
           + QStringLiteral("QCheckBox::indicator:indeterminate {image: url(%1);}").arg(skin + partial)
           + QStringLiteral("QCheckBox::indicator:indeterminate:hover {image: url(%1);}").arg(skin + partialHover);
}
