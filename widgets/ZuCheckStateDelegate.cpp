/*
 * Paints the check column's box from Qt::CheckStateRole and turns a left click or double click on
 * the box, or Space on the current row, into the program's toggle through the model's setData.
 * Press and release reach it through editorEvent, with m_pressed pairing them. Pointer moves and
 * key presses reach it through the filters on the viewport and the view, and m_hovered picks the
 * cell painted with the pointer-over image. Bulk changes and counts use ZuCheckableListModel's own
 * paths when the view's model is one whose check column is this column, and a per-row walk
 * otherwise.
 */
#include "ZuCheckStateDelegate.h"

#include "AppStyle.h"
#include "ZuCheckableListModel.h"
#include "ZuStyleCheckBoxDH.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTreeView>

ZuCheckStateDelegate::ZuCheckStateDelegate(QAbstractItemView *view, int column)
    : NoFocusDelegate(view)
    , m_view(view)
    , m_viewObject(view)
    , m_column(column)
{
    view->setItemDelegateForColumn(column, this);
    // Mouse tracking delivers moves with no button held; the viewport filter gets those and Leave,
    // the view filter gets key presses.
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
}

int ZuCheckStateDelegate::rowCount() const
{
    // Zero when the view or its model is gone, so every caller's range check also covers a missing
    // model.
    return m_view && m_view->model() ? m_view->model()->rowCount() : 0;
}

int ZuCheckStateDelegate::checkState(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    // Only top-level rows are read: the index is built without a parent.
    const QVariant state = m_view->model()->index(row, m_column).data(Qt::CheckStateRole);
    return state.isValid() ? state.toInt() : -1;
}

void ZuCheckStateDelegate::setCheckState(int row, int state)
{
    // Out-of-range rows and states outside 0..2 are dropped silently; the model's own setData
    // still decides whether the row takes it.
    if (row < 0 || row >= rowCount() || state < 0 || state > 2)
        return;
    QAbstractItemModel *model = m_view->model();
    model->setData(model->index(row, m_column), state, Qt::CheckStateRole);
}

void ZuCheckStateDelegate::setAllCheckStates(int state, bool visibleOnly)
{
    const int rows = rowCount();
    if (rows == 0 || state < 0 || state > 2)
        return;
    QAbstractItemModel *model = m_view->model();
    auto *list = qobject_cast<ZuCheckableListModel *>(model);
    // The list model writes its own check column, so its fast path only fits when that column is
    // this one.
    if (list && list->checkColumn() == m_column) {
        // With no hidden rows the filter would accept every row, so the unfiltered call is made,
        // which lets the model use its one-loop setter.
        if (visibleOnly && hidesRows())
            list->setAllCheckStates(state, [this](int row) { return isRowVisible(row); });
        else
            list->setAllCheckStates(state);
    } else {
        {
            // One change for the column instead of one per row: every per-row
            // signal makes the view and its listeners do work of their own.
            const QSignalBlocker block(model);
            // Rows whose state is unset are skipped, so a cell without a box never gets one.
            for (int row = 0; row < rows; ++row) {
                const QModelIndex index = model->index(row, m_column);
                if ((!visibleOnly || isRowVisible(row)) && index.data(Qt::CheckStateRole).isValid())
                    model->setData(index, state, Qt::CheckStateRole);
            }
        }
        // Sent by hand because the blocker swallowed the per-row signals; with 5 rows it covers
        // rows 0 to 4 of the column, skipped ones included.
        emit model->dataChanged(model->index(0, m_column), model->index(rows - 1, m_column), {Qt::CheckStateRole});
    }
    // Sent for any state in range on a non-empty model, even when the filter or unset rows left
    // some rows unchanged.
    emit checkStatesChanged(state);
}

void ZuCheckStateDelegate::countVisible(int *withBox, int *checked, int *partial) const
{
    // The list model keeps its counts as rows change: no walk while the view shows every row.
    auto *list = m_view ? qobject_cast<ZuCheckableListModel *>(m_view->model()) : nullptr;
    // The model counts all rows, hidden ones included, so its counts are used only when the view
    // shows every row.
    if (list && list->checkColumn() == m_column && !hidesRows()) {
        if (withBox)
            *withBox = list->boxCount();
        if (checked)
            *checked = list->checkedCount();
        if (partial)
            *partial = list->partialCount();
        return;
    }
    int boxes = 0;
    int all = 0;
    int some = 0;
    const int rows = rowCount();
    // Example: shown rows with states 2, 1 and -1 plus a hidden row with 2 give withBox 2, checked
    // 1, partial 1.
    for (int row = 0; row < rows; ++row) {
        if (!isRowVisible(row))
            continue;
        const int state = checkState(row);
        if (state < 0)
            continue;
        ++boxes;
        if (state == 2)
            ++all;
        else if (state == 1)
            ++some;
    }
    if (withBox)
        *withBox = boxes;
    if (checked)
        *checked = all;
    if (partial)
        *partial = some;
}

bool ZuCheckStateDelegate::hidesRows() const
{
    // A table hides rows as sections of its vertical header, so the header's hidden count answers
    // at once.
    if (auto *table = qobject_cast<QTableView *>(m_view.data()))
        return table->verticalHeader()->hiddenSectionCount() > 0;
    return qobject_cast<QTreeView *>(m_view.data()) != nullptr; // no cheap answer there
}

bool ZuCheckStateDelegate::isRowVisible(int row) const
{
    if (auto *table = qobject_cast<QTableView *>(m_view.data()))
        return !table->isRowHidden(row);
    if (auto *tree = qobject_cast<QTreeView *>(m_view.data()))
        return !tree->isRowHidden(row, QModelIndex());
    // Views that are neither tables nor trees count as showing every row, in step with hidesRows.
    return true;
}

QRect ZuCheckStateDelegate::boxRect(const QRect &cell)
{
    // Example: a cell at (0, 20) sized 100 x 30 gives a box at (4, 29), since (30 - 12) / 2 = 9;
    // an odd height difference rounds the top down.
    return QRect(cell.left() + BoxLeft, cell.top() + (cell.height() - BoxSize) / 2, BoxSize, BoxSize);
}

const QPixmap &ZuCheckStateDelegate::image(int state, bool hover) const
{
    // A static null pixmap, so an out-of-range state still gets a reference that outlives the
    // call.
    static const QPixmap none;
    if (state < 0 || state > 2)
        return none;
    if (!m_imagesLoaded) {
        // Read on the first paint, as the widget form does, so a list never
        // shown never reads the files.
        const QStringList paths = ZuStyleCheckBoxDH::stateImagePaths(AppStyle::instance().skinPath());
        for (int i = 0; i < 6; ++i)
            m_images[i].load(paths.at(i));
        m_imagesLoaded = true;
    }
    // The index is the state, plus 3 when hovered: state 1 under the pointer reads m_images[4].
    return m_images[(hover ? 3 : 0) + state];
}

void ZuCheckStateDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // initStyleOption fills the copy with the index's text, icon and check data; the caller's
    // option stays untouched.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_HasFocus;
    // Without the check indicator feature the style draws no box of its own beside the skin's
    // image.
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QVariant state = index.data(Qt::CheckStateRole);
    // A cell without a check state is drawn as a plain item, its text in the usual place.
    if (!state.isValid()) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    // The panel is drawn across the full cell, so selection shading also lies under the box.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    if (!opt.text.isEmpty() || !opt.icon.isNull()) {
        QStyleOptionViewItem text(opt);
        // Example: a cell starting at x 10 starts its text at 10 + 4 + 12 + 5 = 31.
        text.rect.setLeft(opt.rect.left() + BoxLeft + BoxSize + TextGap);
        style->drawControl(QStyle::CE_ItemViewItem, &text, painter, widget);
    }
    const QPixmap &box = image(state.toInt(), m_hovered.isValid() && m_hovered == index);
    // A failed image load leaves a null pixmap, and then no box is drawn.
    if (!box.isNull())
        painter->drawPixmap(boxRect(option.rect).topLeft(), box);
}

bool ZuCheckStateDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    // Qt's own check handling (another click rule, another hit box) never runs
    // here: mouse events are this delegate's, Space is taken in eventFilter.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left press, on a top-level row with a set state and inside the box, counts; a
        // press elsewhere in the cell goes on to the view's selection.
        const bool onBox = mouse->button() == Qt::LeftButton && !index.parent().isValid()
                           && index.data(Qt::CheckStateRole).isValid() && boxRect(option.rect).contains(mouse->pos());
        // Each press first forgets an earlier one, so a release toggles only after a press on that
        // same box.
        m_pressed = QPersistentModelIndex();
        if (onBox && event->type() == QEvent::MouseButtonDblClick) {
            // The view sends no release after a double click: the second
            // click of the pair counts here, as it does on the widget form.
            userToggle(index);
        } else if (onBox) {
            m_pressed = index;
        }
        return onBox; // a press on the box neither selects nor starts a drag
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The release must land on the pressed index and still inside the box: pressing and then
        // dragging off the box cancels the toggle.
        const bool click = m_pressed.isValid() && m_pressed == index && mouse->button() == Qt::LeftButton
                           && boxRect(option.rect).contains(mouse->pos());
        const bool wasPressed = m_pressed.isValid();
        m_pressed = QPersistentModelIndex();
        if (click)
            userToggle(index);
        // Any release that follows a press on a box is consumed, toggled or not, so the view never
        // handles a release whose press it did not get.
        return wasPressed;
    }
    default: return false;
    }
}

bool ZuCheckStateDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // Only these matter; others (focus changes while the view is being destroyed, when it
    // is no longer a view) must not touch m_view.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseMove && type != QEvent::Leave)
        return false;
    if (!qobject_cast<QAbstractItemView *>(m_viewObject.data()))
        return false;
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is dropped so a keypad key still counts; any other modifier, as in
        // Shift+Space, leaves the key to the view.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) && mods == Qt::NoModifier) {
            const QModelIndex current = m_view->currentIndex();
            if (current.isValid() && !current.parent().isValid()) {
                // Space works from any column of the current row: the box is looked up in this
                // delegate's column of that row.
                const QModelIndex box = current.sibling(current.row(), m_column);
                if (box.data(Qt::CheckStateRole).isValid()) {
                    userToggle(box);
                    return true;
                }
            }
        }
    } else if (watched == m_view->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
            const QModelIndex index = m_view->indexAt(pos);
            // The same hit test as editorEvent (column, top-level row, set state, box rect), so
            // the hover image shows exactly where a click would toggle.
            const bool onBox = index.isValid() && index.column() == m_column && !index.parent().isValid()
                               && index.data(Qt::CheckStateRole).isValid()
                               && boxRect(m_view->visualRect(index)).contains(pos);
            setHovered(onBox ? index : QModelIndex());
        } else if (event->type() == QEvent::Leave) {
            // Leaving the viewport clears the hover, so no cell keeps the pointer-over image.
            setHovered(QModelIndex());
        }
    }
    // Mouse moves pass on to the view as well; hovering only watches them, and only Space is ever
    // consumed.
    return false;
}

void ZuCheckStateDelegate::userToggle(const QModelIndex &index)
{
    const Qt::ItemFlags flags = index.flags();
    // Disabled cells and cells not flagged user-checkable stay unchanged, and no signal is sent.
    if (!(flags & Qt::ItemIsEnabled) || !(flags & Qt::ItemIsUserCheckable))
        return;
    // The program's click rule: anything but "all" becomes "all", "all" becomes "none".
    const int next = index.data(Qt::CheckStateRole).toInt() == 2 ? 0 : 2;
    const int row = index.row();
    // rowCheckChanged follows only a setData that reports success, so a refused write sends
    // nothing.
    if (m_view->model()->setData(index, next, Qt::CheckStateRole))
        emit rowCheckChanged(row, next);
}

void ZuCheckStateDelegate::setHovered(const QModelIndex &index)
{
    // The same index again means no repaint, which keeps a stream of moves over one box cheap.
    if (QModelIndex(m_hovered) == index)
        return;
    const QModelIndex old = m_hovered;
    m_hovered = index;
    // The old and the new cell are both repainted so the hover image moves from one to the other;
    // an invalid one is skipped.
    if (old.isValid())
        m_view->update(old);
    if (index.isValid())
        m_view->update(index);
}
