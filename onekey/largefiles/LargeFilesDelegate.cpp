/*
 * Draws the large-file rows on top of ZuLineDelegate's cells and turns a left click on a row's
 * check box into a setData call on the model. paint lets the base class draw the cell, then adds
 * the skin check box picture in the check column and the model's PictureRole pixmap in the
 * thumbnail column. Both are placed by boxRect and pictureRect, which the page also uses to locate
 * them. editorEvent stores the index of a press on the box in m_pressed and toggles the check only
 * when the release lands on that same box.
 */
#include "LargeFilesDelegate.h"

#include "AppStyle.h"
#include "LargeFilesModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QTableView>

namespace {
const int kBoxSize = 12;

// Loads a skin picture by its full path through QPixmapCache. A failed load is not cached, so it
// is tried again on the next paint and returns a null pixmap.
QPixmap skinPicture(const QString &name)
{
    const QString file = AppStyle::instance().skinPath() + name;
    QPixmap picture;
    if (!QPixmapCache::find(file, &picture) && picture.load(file))
        QPixmapCache::insert(file, picture);
    return picture;
}
} // namespace

LargeFilesDelegate::LargeFilesDelegate(QTableView *view)
    : ZuLineDelegate(view)
{ }

namespace {
// size centred in cell, the odd pixel left and above, as a centring layout puts it.
QRect centred(const QRect &cell, const QSize &size)
{
    // Example: a 12 x 12 box in a 48 x 50 cell at the origin lands at (18, 19).
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, cell);
}
} // namespace

QRect LargeFilesDelegate::boxRect(const QRect &cell)
{
    return centred(cell, QSize(kBoxSize, kBoxSize));
}

QRect LargeFilesDelegate::pictureRect(const QRect &cell)
{
    return centred(cell, LargeFilesModel::PictureSize);
}

void LargeFilesDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    ZuLineDelegate::initStyleOption(option, index);
    // Without clearing this flag, the base paint would draw the style's indicator under the skin
    // picture; the model still reports the check state.
    option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
}

void LargeFilesDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Background, selection, text and the line under the cell.
    ZuLineDelegate::paint(painter, option, index);
    if (index.column() == LargeFilesModel::CheckColumn) {
        const QVariant state = index.data(Qt::CheckStateRole);
        // Only cells that report a check state get a box.
        if (!state.isValid())
            return;
        const bool checked = state.toInt() == Qt::Checked;
        const bool hover = option.state & QStyle::State_MouseOver;
        const QPixmap box = skinPicture(
            checked
                ? (hover ? QStringLiteral("checkbox2_selected_hover.png") : QStringLiteral("checkbox2_selected.png"))
                : (hover ? QStringLiteral("checkbox2_hover.png") : QStringLiteral("checkbox2_normal.png")));
        if (!box.isNull())
            painter->drawPixmap(boxRect(option.rect), box);
    } else if (index.column() == LargeFilesModel::ThumbnailColumn) {
        const QPixmap picture = index.data(LargeFilesModel::PictureRole).value<QPixmap>();
        if (!picture.isNull()) {
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawPixmap(pictureRect(option.rect), picture);
            painter->restore();
        }
    }
}

bool LargeFilesDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    if (index.column() != LargeFilesModel::CheckColumn || !(index.flags() & Qt::ItemIsUserCheckable))
        return ZuLineDelegate::editorEvent(event, model, option, index);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return ZuLineDelegate::editorEvent(event, model, option, index);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A click on the box is the box's, as a check box's would be: the selection stays.
    if (mouse->button() != Qt::LeftButton || !boxRect(option.rect).contains(mouse->pos())) {
        // A release away from the box ends any pending press, so a later release on the box does
        // not toggle it.
        if (type == QEvent::MouseButtonRelease)
            m_pressed = QPersistentModelIndex();
        return false;
    }
    // A double click counts as a press; consuming it keeps the view from changing the selection.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        m_pressed = index;
        return true;
    }
    // A release toggles only when the press was on this same box. A release after a press
    // elsewhere is still consumed, but nothing changes.
    const bool ours = m_pressed == index;
    m_pressed = QPersistentModelIndex();
    if (!ours)
        return true;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, int(checked ? Qt::Unchecked : Qt::Checked), Qt::CheckStateRole);
}
