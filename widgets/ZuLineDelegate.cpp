/*
 * Paints each cell as usual, then a light grey line along its bottom edge. The pen is built once,
 * in the constructor, with the grid style the view had at that time.
 */
#include "ZuLineDelegate.h"

#include <QPainter>
#include <QTableView>

ZuLineDelegate::ZuLineDelegate(QTableView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
    const Qt::PenStyle style = view ? view->gridStyle() : Qt::SolidLine;
    // Width 0 makes a cosmetic pen: one device pixel wide at any scale.
    m_pen = QPen(QBrush(QColor(QStringLiteral("#e6e6e6")), Qt::SolidPattern), 0, style, Qt::SquareCap, Qt::BevelJoin);
}

void ZuLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QPen saved = painter->pen();
    painter->setPen(m_pen);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(saved);
}
