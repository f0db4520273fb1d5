/*
 * A table cell holding one right-aligned tick box and a stored copy of its row's app record. User
 * clicks on the box are re-emitted as onCheckedState, while setChecked changes the box quietly.
 * indicatorStyleSheet is static so that other boxes, such as the view's select-all box, share the
 * same pictures.
 */
#include "AppManagerSubWidget.h"

#include "AppStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>

AppManagerSubWidget::AppManagerSubWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AppManagerSubWidget"));
    resize(94, 44);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    // The expanding spacer in front pushes the box to the right edge of the cell.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    layout->addWidget(m_checkBox);
    // clicked fires only on user action, so programmatic setChecked calls never reach the
    // listeners.
    connect(m_checkBox, &QCheckBox::clicked, this, &AppManagerSubWidget::onCheckedState);
    setStyleSheet(QStringLiteral("background-color: transparent;alternate-background-color: #ffffff;selection-color: "
                                 "black;selection-background-color: #ffffff;gridline-color: #A0CDFF;border: 0px solid "
                                 "#A0CDFF;border-color: #A0CDFF;"));
    m_checkBox->setStyleSheet(indicatorStyleSheet());
    m_checkBox->setFont(AppStyle::instance().fontForStyle(8));
}

bool AppManagerSubWidget::isChecked() const
{
    return m_checkBox->isChecked();
}

void AppManagerSubWidget::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

QString AppManagerSubWidget::indicatorStyleSheet()
{
    const QString skin = AppStyle::instance().skinPath();
    static const char *const rules[][2] = {
        {"QCheckBox::indicator:indeterminate:hover {image: url(%1);}", "checkbox2_half_selected_hover.png"},
        {"QCheckBox::indicator:indeterminate {image: url(%1);}", "checkbox2_half_selected.png"},
        {"QCheckBox::indicator:checked:hover {image: url(%1);}", "checkbox2_selected_hover.png"},
        {"QCheckBox::indicator:checked {image: url(%1);}", "checkbox2_selected.png"},
        {"QCheckBox::indicator:unchecked:hover {image: url(%1);}", "checkbox2_hover.png"},
        {"QCheckBox::indicator:unchecked { image: url(%1);}", "checkbox2_normal.png"},
    };
    QString sheet;
    // Each rule's %1 becomes the skin path joined directly to the picture name, with no separator
    // added; e.g. a skin path of "/s/" gives "QCheckBox::indicator:checked {image:
    // url(/s/checkbox2_selected.png);}".
    for (const auto &rule : rules)
        sheet += QString::fromLatin1(rule[0]).arg(skin + QLatin1String(rule[1]));
    return sheet;
}
