/*
 * Builds one day's group and keeps its tiles lazy. The constructors fix m_indices, the list
 * positions of the day's records; setup sizes m_tiles and m_loaded to match and makes the date
 * bar. buildTiles creates tile widgets, loadTile fills their picture and state, and
 * releaseTilesOutside deletes them again, pulling the batch positions m_front and m_back back over
 * what it freed. Check changes go to the records first; slotCheckAllControlState then recounts
 * them for the tri-state date box and tells the owner.
 */
#include "ImagePreviewControls.h"

#include "EraseImageControls.h"
#include "ImageControls.h"
#include "PhotoGroupOwner.h"
#include "PhotoRecordRef.h"

#include <AppStyle.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Six rules, one per indicator state, each an image under the skin path; for prefix "checkbox1"
// the checked state reads skin + "checkbox1_selected.png".
QString indicatorRules(const QString &selector, const QString &prefix)
{
    const QString skin = AppStyle::instance().skinPath();
    const QString rule = QStringLiteral("%1::indicator:%2 {image: url(%3);}");
    return rule.arg(selector, QStringLiteral("unchecked"), skin + prefix + QStringLiteral("_normal.png"))
           + rule.arg(selector, QStringLiteral("unchecked:hover"), skin + prefix + QStringLiteral("_hover.png"))
           + rule.arg(selector, QStringLiteral("checked"), skin + prefix + QStringLiteral("_selected.png"))
           + rule.arg(selector, QStringLiteral("checked:hover"), skin + prefix + QStringLiteral("_selected_hover.png"))
           + rule.arg(selector, QStringLiteral("indeterminate"), skin + prefix + QStringLiteral("_half_selected.png"))
           + rule.arg(selector, QStringLiteral("indeterminate:hover"),
                      skin + prefix + QStringLiteral("_half_selected_hover.png"));
}

} // namespace

ImagePreviewControls::ImagePreviewControls(QList<PhotoRecord> *list, const QString &date, int count,
                                           PhotoGroupOwner *owner, QWidget *parent, int checkMode,
                                           PhotoTileKind tileKind)
    : QWidget(parent)
    , m_list(list)
    , m_date(date)
    , m_count(qMax(0, count))
    , m_owner(owner)
    , m_checkMode(checkMode)
    , m_tileKind(tileKind)
{
    // Takes the day's records in list order by exact date text. With count 0 the size, at least 1
    // after an append, never equals m_count, so every match is taken; with count 3 the scan stops
    // at the third.
    if (m_list) {
        for (int i = 0; i < m_list->size(); ++i) {
            if (m_list->at(i).m_date != m_date)
                continue;
            m_indices.append(i);
            if (m_indices.size() == m_count)
                break;
        }
    }
    setup();
}

ImagePreviewControls::ImagePreviewControls(QList<PhotoRecord> *list, const QString &date, const QVector<int> &indices,
                                           PhotoGroupOwner *owner, QWidget *parent, int checkMode,
                                           PhotoTileKind tileKind)
    : QWidget(parent)
    , m_list(list)
    , m_date(date)
    , m_count(indices.size())
    , m_owner(owner)
    , m_checkMode(checkMode)
    , m_tileKind(tileKind)
    , m_indices(indices)
{
    setup();
}

ImagePreviewControls::~ImagePreviewControls() = default;

void ImagePreviewControls::setup()
{
    setObjectName(QStringLiteral("ImagePreviewControls"));
    setAttribute(Qt::WA_StyledBackground, false);
    // Both vectors are indexed by tile position k, parallel to m_indices; the backward batch
    // position starts at the last tile.
    m_tiles.fill(nullptr, m_indices.size());
    m_loaded.fill(false, m_indices.size());
    m_back = m_indices.size() - 1;

    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("widget"));
    m_bar->setAttribute(Qt::WA_StyledBackground, true);
    auto *barLayout = new QHBoxLayout(m_bar);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(9, 0, 10, 0);
    m_dateBox = new QCheckBox(m_date, m_bar);
    m_dateBox->setObjectName(QStringLiteral("checkBox_Date"));
    // Tri-state so slotCheckAllControlState can show a partly picked day.
    m_dateBox->setTristate(true);
    m_dateBox->setCheckState(Qt::Checked);
    m_dateLabel = new QLabel(m_date, m_bar);
    m_dateLabel->setObjectName(QStringLiteral("label_DateNum_2"));
    m_countLabel = new QLabel(m_count == 1 ? tr("1 photo") : tr("%1 photos").arg(m_count), m_bar);
    m_countLabel->setObjectName(QStringLiteral("label_DateNum"));
    barLayout->addWidget(m_dateBox);
    barLayout->addWidget(m_dateLabel);
    barLayout->addStretch(1);
    barLayout->addWidget(m_countLabel);
    if (m_checkMode == 0)
        m_dateBox->hide();
    else
        m_dateLabel->hide();
    connect(m_dateBox, &QCheckBox::clicked, this, &ImagePreviewControls::slotCheckBoxChange);
    // Uses the width the group has now; resizeEvent keeps the bar stretched afterwards.
    m_bar->setGeometry(0, 0, width(), kBarHeight);
}

int ImagePreviewControls::GroupHeight(int count, PhotoTileKind kind)
{
    // Rows round up: 7 photos give 2 rows. Export: 30 + 10 + 2 * 120 - 8 = 272; erase: gap 110 -
    // 102 = 8, so 30 + 10 + 220 - 8 = 252. No photos: 40.
    const int rows = (qMax(0, count) + kColumns - 1) / kColumns;
    const bool erase = kind == PhotoTileKind::Erase;
    const int pitch = erase ? kEraseRowPitch : kRowPitch;
    const int gap = erase ? kEraseRowPitch - EraseImageControls::kSize : 8;
    // The bar and the top margin come before the first row, so the last row is whole.
    return kBarHeight + kTopMargin + rows * pitch - (rows > 0 ? gap : 0);
}

QString ImagePreviewControls::tileStyleSheet()
{
    const QString font = QStringLiteral("font-family: \"Segoe UI\"; font-size: 10pt;");
    // The date box takes the checkbox2 images and the tile boxes checkbox1; the erase tile's rules
    // are appended, so one sheet on an ancestor covers both tile kinds.
    return indicatorRules(QStringLiteral("QCheckBox#checkBox_Date"), QStringLiteral("checkbox2"))
           + indicatorRules(QStringLiteral("ImageControls QCheckBox"), QStringLiteral("checkbox1"))
           + QStringLiteral("ImageControls QCheckBox {background-color: transparent;}")
           + EraseImageControls::tileStyleSheet()
           + QStringLiteral("ImagePreviewControls QWidget#widget {background-color: #e9f3fe;}")
           + QStringLiteral("QCheckBox#checkBox_Date {color: rgb(97, 108, 114); %1}").arg(font)
           + QStringLiteral("QLabel#label_DateNum_2 {color: #787878; %1}").arg(font)
           + QStringLiteral("QLabel#label_DateNum {color: rgb(97, 108, 114); %1}").arg(font);
}

void ImagePreviewControls::SetFixedHeight(int height)
{
    setMinimumHeight(height);
    setMaximumHeight(height);
}

PhotoTile *ImagePreviewControls::tileAt(int k) const
{
    return k >= 0 && k < m_tiles.size() ? m_tiles.at(k) : nullptr;
}

ImageControls *ImagePreviewControls::tile(int k) const
{
    return qobject_cast<ImageControls *>(tileAt(k));
}

bool ImagePreviewControls::isTileLoaded(int k) const
{
    return k >= 0 && k < m_loaded.size() && m_loaded.at(k);
}

int ImagePreviewControls::leftMargin() const
{
    // A short single row is indented more: 22 for up to four tiles, 10 otherwise.
    return m_indices.size() < kColumns ? 22 : 10;
}

void ImagePreviewControls::placeTile(int k)
{
    // Tile k sits in column k % 5 and row k / 5. For k = 7 in a full group: an export tile at (10
    // + 2 * 130, 40 + 120) = (270, 160); an erase tile at (10 + 2 * 120, 40 + 110) = (250, 150).
    if (m_tileKind == PhotoTileKind::Erase)
        m_tiles[k]->move(leftMargin() + (k % kColumns) * kEraseColumnPitch,
                         kBarHeight + kTopMargin + (k / kColumns) * kEraseRowPitch);
    else
        m_tiles[k]->move(leftMargin() + (k % kColumns) * kColumnPitch, rowTop(k / kColumns));
}

void ImagePreviewControls::buildTiles(int from, int to)
{
    from = qMax(0, from);
    to = qMin(to, m_indices.size());
    for (int k = from; k < to; ++k) {
        // Existing tiles are kept, so overlapping ranges never duplicate widgets.
        if (m_tiles.at(k))
            continue;
        const PhotoRecordRef record(m_list, m_indices.at(k));
        PhotoTile *tile = nullptr;
        if (m_tileKind == PhotoTileKind::Erase)
            tile = new EraseImageControls(record, m_checkMode == 0 ? 0 : 1, this);
        else
            tile = new ImageControls(record, this);
        connect(tile, &PhotoTile::onCheckBoxStateChange, this, &ImagePreviewControls::slotCheckAllControlState);
        m_tiles[k] = tile;
        placeTile(k);
        // Tiles made after the group is visible need an explicit show to appear.
        tile->show();
        m_created += 1;
    }
}

bool ImagePreviewControls::loadTile(int k)
{
    // Returns true only for a tile whose picture is loaded now; the batch loop counts just these,
    // so already loaded tiles do not use up a batch.
    if (k < 0 || k >= m_indices.size() || m_loaded.at(k))
        return false;
    buildTiles(k, k + 1);
    PhotoTile *tile = m_tiles.at(k);
    if (!tile->IsBuilt()) {
        tile->LoadThumbnail();
        tile->ShowRecordState();
    }
    m_loaded[k] = true;
    m_loadedCount += 1;
    return true;
}

void ImagePreviewControls::LoadThumbnails(int from, int to)
{
    from = qMax(0, from);
    to = qMin(to, m_indices.size());
    for (int k = from; k < to; ++k)
        loadTile(k);
}

void ImagePreviewControls::LoadNextBatch(bool forward)
{
    // The forward position never passes a tile that is not loaded, nor the backward
    // one; so each direction finds what the other, or a jump, left behind.
    int loaded = 0;
    if (forward) {
        // With 120 tiles, two forward batches load 0-49 and 50-99; a backward batch then loads 119
        // down to 100 and walks on to -1 past loaded tiles, since fewer than 50 were new.
        while (m_front < m_indices.size() && loaded < kBatch) {
            if (loadTile(m_front))
                loaded += 1;
            m_front += 1;
        }
    } else {
        m_back = qMin(m_back, m_indices.size() - 1);
        while (m_back >= 0 && loaded < kBatch) {
            if (loadTile(m_back))
                loaded += 1;
            m_back -= 1;
        }
    }
}

void ImagePreviewControls::releaseTilesOutside(int from, int to)
{
    for (int k = 0; k < m_tiles.size(); ++k) {
        // Tiles inside [from, to) and never-created slots are left alone; with an empty range such
        // as [0, 0) every tile goes.
        if ((k >= from && k < to) || !m_tiles.at(k))
            continue;
        delete m_tiles.at(k);
        m_tiles[k] = nullptr;
        m_created -= 1;
        if (m_loaded.at(k)) {
            m_loaded[k] = false;
            m_loadedCount -= 1;
            // Released pictures are loaded again by the next batch that passes them.
            m_front = qMin(m_front, k);
            m_back = qMax(m_back, k);
        }
    }
}

void ImagePreviewControls::DeleteAllThumbnails()
{
    releaseTilesOutside(0, 0);
    m_front = 0;
    m_back = m_indices.size() - 1;
}

int ImagePreviewControls::countChecked() const
{
    if (!m_list)
        return 0;
    int checked = 0;
    for (int index : m_indices) {
        // Indices past the list's end, after the list shrank, count as unchecked.
        if (index < m_list->size() && m_list->at(index).m_checked)
            checked += 1;
    }
    return checked;
}

void ImagePreviewControls::SetAllChecked(bool check)
{
    if (m_checkMode == 0)
        return;
    if (m_list) {
        // Records are written first, so tiles never created change too and the recount below sees
        // every record; created tiles then show the new state.
        for (int index : m_indices) {
            if (index < m_list->size())
                (*m_list)[index].m_checked = check;
        }
    }
    for (PhotoTile *tile : qAsConst(m_tiles)) {
        if (tile)
            tile->SetChecked(check);
    }
    // Recounts for the date box and tells the owner once for the whole day.
    slotCheckAllControlState();
}

void ImagePreviewControls::SetDateChecked(bool check)
{
    if (m_checkMode == 0)
        return;
    m_dateBox->setCheckState(check ? Qt::Checked : Qt::Unchecked);
}

int ImagePreviewControls::DateCheckState() const
{
    return int(m_dateBox->checkState());
}

void ImagePreviewControls::slotCheckBoxChange(bool check)
{
    if (m_checkMode == 0) {
        // If a click arrives in mode 0, the box is put back to checked.
        m_dateBox->setCheckState(Qt::Checked);
        return;
    }
    // Setting the box explicitly turns a partial state into all or none; SetAllChecked then writes
    // every record and recounts.
    SetDateChecked(check);
    SetAllChecked(check);
}

void ImagePreviewControls::slotCheckAllControlState()
{
    const int checked = countChecked();
    const int total = m_indices.size();
    // With 3 of 7 picked the box is PartiallyChecked. An empty group counts 0 of 0 and shows
    // Checked, since the first test wins.
    m_dateBox->setCheckState(checked == total ? Qt::Checked : checked == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    if (m_owner)
        m_owner->OnGroupStateChanged(this);
}

void ImagePreviewControls::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bar->setGeometry(0, 0, width(), kBarHeight);
}
