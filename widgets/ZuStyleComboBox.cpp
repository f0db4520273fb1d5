/*
 * Gives the combo box a list-widget popup and the program's styling. The first setItemList call
 * builds that popup and styles it. Later calls only swap the entries. Until the first call the box
 * keeps Qt's default model and look.
 */
#include "ZuStyleComboBox.h"

#include "AppStyle.h"
#include "NoFocusDelegate.h"
#include "WidgetResources.h"

#include <QListWidget>

ZuStyleComboBox::ZuStyleComboBox(QWidget *parent)
    : QComboBox(parent)
{
    initWidgetResources();
}

void ZuStyleComboBox::setItemList(const QStringList &items)
{
    // The popup is built lazily so that a box that never receives items keeps the stock view.
    if (!m_list) {
        m_list = new QListWidget(this);
        m_list->setItemDelegate(new NoFocusDelegate(this));
        // The box's model must be the list's model before setView, so that the popup and the box
        // show the same rows.
        setModel(m_list->model());
        setView(m_list);
        setStyleSheet(QStringLiteral("QComboBox{border:1px solid;border-radius:3px;border-color: #b2d7fd;}"
                                     "QComboBox { min-height: 24px; min-width: 90px; }"
                                     "QComboBox{background-color: rgb(255, 255, 255);}"
                                     "QComboBox QAbstractItemView::item{min-height:24px;}"
                                     "QComboBox::down-arrow{image:url(:/TekmaroClean/Resources/xlr.png);}"
                                     "QComboBox::drop-down{border:0px;}"));
        m_list->setStyleSheet(
            QStringLiteral("QListWidget{outline:0px;}"
                           "QListWidget::item:hover{border-image:url(:/TekmaroClean/Resources/treeitem.png);"
                           "color:#1f6fcc;}"
                           "QListWidget::item:selected{border-image:url(:/TekmaroClean/Resources/treeitem.png);"
                           "border-radius:3px;outline:0px;color:#1f6fcc;}"));
        // Box and popup share one font and text colour, so the closed box shows the chosen entry
        // like the list does.
        const QFont font = AppStyle::instance().fontForStyle(1);
        m_list->setFont(font);
        setFont(font);
        QPalette pal = palette();
        pal.setColor(QPalette::Text, AppStyle::instance().colorForIndex(1));
        m_list->setPalette(pal);
        setPalette(pal);
    } else {
        // Later calls only clear the existing list, keeping its delegate, style sheets, font and
        // palette.
        m_list->clear();
    }
    m_list->addItems(items);
}
