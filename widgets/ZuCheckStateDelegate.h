#pragma once

#include "NoFocusDelegate.h"

#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>

#include <functional>

class QAbstractItemView;

// The tri-state check box of a list column, painted from the item's check
// state (Qt::CheckStateRole: 0 none, 1 some, 2 all) with the skin's
// check-state images, so a long list needs no widget per row. It looks and
// answers like ZuStyleTabelWidgetCheckBox: a 12 x 12 box 4 px from the cell's
// left edge, centred in height, the pointer-over image while the pointer is on
// the box, and the program's click rule (0 or 1 becomes 2, 2 becomes 0) on a
// left click on the box or on Space for the current row. Cells whose check
// state is unset show no box and take no clicks. Text of the cell is drawn
// right of the box.
//
// Works on any view whose rows are the model's top-level rows: QTableWidget,
// QTableView over any table model (see ZuCheckableListModel), QTreeWidget.
// The view owns the delegate (it is the delegate's parent); the check state
// stays in the model. GUI thread only.
class ZuCheckStateDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    static constexpr int BoxLeft = 4;
    static constexpr int BoxSize = 12;
    static constexpr int TextGap = 5;

    // Becomes the item delegate of view's column (other columns keep theirs),
    // turns on mouse tracking for the pointer-over image and takes Space.
    ZuCheckStateDelegate(QAbstractItemView *view, int column);

    QAbstractItemView *view() const { return m_view; }
    int column() const { return m_column; }
    int rowCount() const;

    // 0, 1 or 2; -1 for a row without a box (unset state) or out of range.
    int checkState(int row) const;
    // A change made by the page: the row repaints, the header box follows, and
    // rowCheckChanged is not emitted (the page knows).
    void setCheckState(int row, int state);
    // Every row with a box (only the rows the view shows, with visibleOnly) to
    // state in one pass: the model reports one change for the whole column and
    // this emits checkStatesChanged(state) once, never rowCheckChanged.
    void setAllCheckStates(int state, bool visibleOnly = false);
    // Rows shown by the view that have a box, and how many of them are 2 and 1.
    void countVisible(int *withBox, int *checked, int *partial = nullptr) const;
    bool isRowVisible(int row) const;
    // Whether the view may hide some of its rows (a table with a hidden row, any tree).
    bool hidesRows() const;

    // Where the box sits in a cell.
    static QRect boxRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    // The user clicked a row's box or pressed Space on it: emitted once per
    // change, after the model holds the new state.
    void rowCheckChanged(int row, int state);
    // setAllCheckStates (the header box uses it) changed many rows at once.
    void checkStatesChanged(int state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void userToggle(const QModelIndex &index);
    void setHovered(const QModelIndex &index);
    const QPixmap &image(int state, bool hover) const;

    QPointer<QAbstractItemView> m_view;
    // The same object, watched as a plain QObject: while the view is being destroyed it is
    // no longer a view, and only a checked cast may look at it then.
    QPointer<QObject> m_viewObject;
    int m_column;
    QPersistentModelIndex m_pressed;
    QPersistentModelIndex m_hovered;
    // Normal none, some, all, then under the pointer; read on the first paint.
    mutable QPixmap m_images[6];
    mutable bool m_imagesLoaded = false;
};
