/*
 * Keeps a select-all box in step with a painted check column. The box sits over the column's
 * header section and follows resizes, section moves and horizontal scrolling. Model changes are
 * batched into one queued recount of the shown rows. A click sets every shown row through the
 * delegate and then recounts at once.
 */
#include "ZuHeaderCheckBox.h"

#include "ZuCheckStateDelegate.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>

namespace {

// Only table and tree views have a header to sit in; for any other view the box gets no parent, is
// never placed and stays hidden.
QHeaderView *headerOf(QAbstractItemView *view)
{
    if (auto *table = qobject_cast<QTableView *>(view))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(view))
        return tree->header();
    return nullptr;
}

} // namespace

ZuHeaderCheckBox::ZuHeaderCheckBox(ZuCheckStateDelegate *rows)
    : ZuStyleCheckBoxDH(nullptr)
    , m_rows(rows)
{
    // The delegate must not be null, and its view must already have its model, since both are used
    // immediately.
    QAbstractItemView *view = rows->view();
    m_header = headerOf(view);
    if (m_header) {
        setParent(m_header->viewport());
        connect(m_header, &QHeaderView::sectionResized, this, &ZuHeaderCheckBox::place);
        connect(m_header, &QHeaderView::sectionMoved, this, &ZuHeaderCheckBox::place);
        connect(m_header, &QHeaderView::geometriesChanged, this, &ZuHeaderCheckBox::place);
        connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ZuHeaderCheckBox::place);
    }
    setBoxSize(QSize(ZuCheckStateDelegate::BoxSize, ZuCheckStateDelegate::BoxSize));
    resize(ZuCheckStateDelegate::BoxSize, ZuCheckStateDelegate::BoxSize);

    QAbstractItemModel *model = view->model();
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                if (m_rows && topLeft.column() <= m_rows->column() && bottomRight.column() >= m_rows->column()
                    && (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
                    scheduleRefresh();
            });
    connect(model, &QAbstractItemModel::rowsInserted, this, &ZuHeaderCheckBox::scheduleRefresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ZuHeaderCheckBox::scheduleRefresh);
    connect(model, &QAbstractItemModel::modelReset, this, &ZuHeaderCheckBox::scheduleRefresh);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ZuHeaderCheckBox::scheduleRefresh);
    connect(this, QOverload<bool>::of(&ZuStyleCheckBox::clicked), this, &ZuHeaderCheckBox::applyClick);

    place();
    refresh();
    if (m_header)
        show();
}

void ZuHeaderCheckBox::place()
{
    if (!m_header || !m_rows)
        return;
    // The viewport position of the section already includes horizontal scrolling, which is why
    // scroll-bar changes also trigger placement.
    const int x = m_header->sectionViewportPosition(m_rows->column());
    move(x + ZuCheckStateDelegate::BoxLeft, (m_header->height() - ZuCheckStateDelegate::BoxSize) / 2);
}

void ZuHeaderCheckBox::scheduleRefresh()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct refresh() in the meantime clears the flag, so this queued call then skips a
            // repeated recount.
            if (m_pending)
                refresh();
        },
        Qt::QueuedConnection);
}

void ZuHeaderCheckBox::refresh()
{
    m_pending = false;
    if (!m_rows)
        return;
    int shown = 0;
    int checked = 0;
    int partial = 0;
    m_rows->countVisible(&shown, &checked, &partial);
    // Example: 5 shown and 5 checked gives 2; 5 shown, 0 checked and 1 partial gives 1; 5 shown
    // with none checked or partial gives 0.
    const int state = shown == 0 ? 0 : checked == shown ? 2 : (checked > 0 || partial > 0) ? 1 : 0;
    setEnabled(shown > 0);
    if (checkState() != state)
        setCheckState(state);
}

int ZuHeaderCheckBox::rowsState()
{
    if (m_pending)
        refresh();
    return checkState();
}

void ZuHeaderCheckBox::applyClick(bool checked)
{
    if (!m_rows)
        return;
    // The pass may schedule a recount through dataChanged; recounting now clears the flag, so the
    // queued call does nothing.
    m_rows->setAllCheckStates(checked ? 2 : 0, true);
    refresh();
}
