#pragma once

#include <QPen>
#include <QStyledItemDelegate>

class QTableView;

// Draws a one-pixel #e6e6e6 line under every cell of a table. The view it is
// made for is its Qt parent and deletes it.
class ZuLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ZuLineDelegate(QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QPen linePen() const { return m_pen; }

private:
    QPen m_pen;
    QTableView *m_view;
};
