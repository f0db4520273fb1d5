/*
 * Applies the shared tree scroll-bar style sheet to the vertical bar only.
 */
#include "ZuStyleTreeWidget.h"

#include "ZuScrollBarStyle.h"

#include <QScrollBar>

ZuStyleTreeWidget::ZuStyleTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    verticalScrollBar()->setStyleSheet(ZuScrollBarStyle::treeBar());
}
