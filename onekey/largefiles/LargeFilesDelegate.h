#pragma once

#include "ZuLineDelegate.h"

#include <QPersistentModelIndex>

// Paints the large-file rows of a LargeFilesModel: the check box (the "checkbox2_" skin
// pictures, 12 x 12, centred in its cell; a left click on it sets the model's check
// state), the thumbnail (47 x 41, stretched, centred) and the text cells, each with the
// line under it. No widget per row. The view is its parent. GUI thread only.
class LargeFilesDelegate : public ZuLineDelegate
{
    Q_OBJECT

public:
    explicit LargeFilesDelegate(QTableView *view);

    // Where the box and the picture sit in a cell.
    static QRect boxRect(const QRect &cell);
    static QRect pictureRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    // The box is the skin's picture, not the style's indicator.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QPersistentModelIndex m_pressed;
};
