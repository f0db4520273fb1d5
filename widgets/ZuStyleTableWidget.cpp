/*
 * Builds the styled record table and, on request, attaches one check-state delegate with an
 * optional header select-all box. The constructor only sets looks and selection rules, and
 * useCheckColumn adds the check column later. The two getters return what useCheckColumn made.
 * Both are held in QPointer, so they return null if it was never called or if the object has since
 * been deleted.
 */
#include "ZuStyleTableWidget.h"

#include "NoFocusDelegate.h"
#include "ZuCheckStateDelegate.h"
#include "ZuHeaderCheckBox.h"
#include "ZuScrollBarStyle.h"

#include <QHeaderView>
#include <QScrollBar>

ZuStyleTableWidget::ZuStyleTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    horizontalHeader()->setMinimumHeight(40);
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: #A0CDFF;color: #444444;border: 1px solid #FF0000;"
                       "border-width:1px 1px 1px 1px;border-color: #FF0000;}"
                       "QHeaderView::section:checked{background-color: #A0CDFF;}"
                       "QHeaderView::down-arrow {image: url(down_arrow.png);}"
                       "QHeaderView::up-arrow {image: url(up_arrow.png);}"));
    horizontalScrollBar()->setStyleSheet(ZuScrollBarStyle::tableHorizontalBar());
    verticalScrollBar()->setStyleSheet(ZuScrollBarStyle::thinBar());
    // Selection colours equal the normal ones, so a selected row is not highlighted.
    setStyleSheet(QStringLiteral("color: black;background-color: #ffffff;alternate-background-color: #ffffff;"
                                 "selection-color: black;selection-background-color: #ffffff;"
                                 "gridline-color: #e8e8e8;border: 0px solid #A0CDFF;border-color: #A0CDFF;"));
    setItemDelegate(new NoFocusDelegate(this));
    verticalHeader()->setHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

ZuCheckStateDelegate *ZuStyleTableWidget::useCheckColumn(int column, bool headerBox)
{
    // QPointer turns null if the delegate is destroyed, so a later call builds a fresh one. While
    // the delegate lives, headerBox on a second call is ignored.
    if (m_checkDelegate)
        return m_checkDelegate;
    m_checkDelegate = new ZuCheckStateDelegate(this, column);
    if (headerBox)
        m_headerCheckBox = new ZuHeaderCheckBox(m_checkDelegate);
    return m_checkDelegate;
}

ZuCheckStateDelegate *ZuStyleTableWidget::checkDelegate() const
{
    return m_checkDelegate;
}

ZuHeaderCheckBox *ZuStyleTableWidget::headerCheckBox() const
{
    return m_headerCheckBox;
}
