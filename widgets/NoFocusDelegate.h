#pragma once

#include <QStyledItemDelegate>

// Paints items as the styled delegate does, but never with the focus frame.
// GUI thread only.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NoFocusDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
