/*
 * Shows the page's copy of a photo list grouped into days, each day a date group of picture tiles,
 * and keeps the user's picks in the records' checked flags and in the store. Loading only marks
 * the page stale. rebuild() then lays out every day from PhotoDayIndex heights without creating
 * widgets. updateViewport() creates only the groups and tile rows near the scroll position, queues
 * the rows of the margins for a zero-interval timer, and deletes groups far away. The select-all
 * box, the current-day box, the combo box and each group's callbacks all funnel into the same
 * refresh of boxes, totals and buttons; m_bulk keeps a bulk change from refreshing once per group.
 */
#include "ImageExportBrowseView.h"

#include "ImageControls.h"
#include "ImagePreviewControls.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"

#include <AppStyle.h>
#include <EngineTypes.h>
#include <ShellServices.h>
#include <SizeText.h>
#include <ZuCustomNOButton.h>
#include <ZuMessageBox.h>
#include <ZuStyleComboBox.h>
#include <ZuStyleScrollArea.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The two job codes that exportRequested carries, one per button.
const int kExportOnly = OneKeyPhotoExportOnly;
const int kExportDelete = OneKeyPhotoExportThenDelete;
// Left offset in pixels of every date group inside the scroll contents; a group's width is the
// viewport width minus this.
const int kGroupLeft = 5;

// Builds the indicator rules for both tristate boxes, one rule per state and box, which makes
// twelve rules, each pointing at an image under the skin path.
QString pageCheckRules()
{
    const QString skin = AppStyle::instance().skinPath();
    QString rules;
    const char *states[][2] = {{"unchecked", "checkbox2_normal.png"},
                               {"unchecked:hover", "checkbox2_hover.png"},
                               {"checked", "checkbox2_selected.png"},
                               {"checked:hover", "checkbox2_selected_hover.png"},
                               {"indeterminate", "checkbox2_half_selected.png"},
                               {"indeterminate:hover", "checkbox2_half_selected_hover.png"}};
    for (const auto &state : states) {
        for (const char *name : {"checkBox_selectAll", "checkBox_currentDatePhoto"})
            rules += QStringLiteral("QCheckBox#%1::indicator:%2 {image: url(%3);}")
                         .arg(QLatin1String(name), QLatin1String(state[0]), skin + QLatin1String(state[1]));
    }
    return rules;
}

// Applies the page's button look: a fixed size (31 high for the 140-wide button, 30 otherwise), an
// 11-point font and the state images. The text is white in every state except normal.
void styleButton(ZuCustomNOButton *button, const QString &name, const QString &text, int width, const QString &normal,
                 const QString &hover, const QString &pressed, const QString &disabled, const QColor &normalText)
{
    button->setObjectName(name);
    button->setText(text);
    button->setFixedSize(width, width == 140 ? 31 : 30);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(11);
    button->setFont(font);
    button->setStateImages(normal, hover, pressed, QString(), disabled);
    button->setTextRect(QRect(0, 0, width, 30));
    const QColor white(Qt::white);
    button->setStateTextColors(normalText, white, white, white, white);
}

// Maps the page's 0/1/2 day states to Qt states. Any value other than 0 or 2 counts as partial.
Qt::CheckState toCheckState(int state)
{
    return state == 0 ? Qt::Unchecked : state == 2 ? Qt::Checked : Qt::PartiallyChecked;
}

} // namespace

ImageExportBrowseView::ImageExportBrowseView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageExportBrowseView"));
    // An interval of 0 fires on each pass of the event loop while started; each tick feeds a
    // time-boxed batch of queued pictures to loadPendingPictures.
    m_loadTimer = new QTimer(this);
    m_loadTimer->setInterval(0);
    connect(m_loadTimer, &QTimer::timeout, this, &ImageExportBrowseView::loadPendingPictures);
    InitControls();
    InitConnections();
}

ImageExportBrowseView::~ImageExportBrowseView()
{
    // Groups reach the page as their owner; they go before the page's members do.
    ClearDateGroups();
}

// Header: what all photos would save, and what the picks save.
QHBoxLayout *ImageExportBrowseView::BuildHeader()
{
    // The labels start at "0" and get their numbers from rebuild() and UpdateSelectionTotals().
    QFont font10(QStringLiteral("Segoe UI"));
    font10.setPointSize(10);
    const QString headerStyle = QStringLiteral("color: rgb(76, 76, 76);");
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("widget"));
    header->setMinimumSize(600, 50);
    header->setFixedHeight(50);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(15);
    label_image = new QLabel(header);
    label_image->setObjectName(QStringLiteral("label_image"));
    label_image->setFixedSize(21, 42);
    label_image->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("/device_mini.png"))
                               .scaled(21, 42, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    headerRow->addWidget(label_image);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    auto *line1 = new QHBoxLayout;
    auto *line2 = new QHBoxLayout;
    line1->setSpacing(6);
    line2->setSpacing(6);
    auto makeLabel = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, header);
        l->setObjectName(QLatin1String(name));
        l->setFont(font10);
        l->setStyleSheet(headerStyle);
        return l;
    };
    label_2 = makeLabel("label_2", tr("Export and deletion of all the photos will save you up to"));
    label_allExpectSize = makeLabel("label_allExpectSize", QStringLiteral("0"));
    label_checkCount = makeLabel("label_checkCount", QStringLiteral("0"));
    label_5 = makeLabel("label_5", tr("photos selected to save"));
    label_checkSize = makeLabel("label_checkSize", QStringLiteral("0"));
    line1->addWidget(label_2);
    line1->addWidget(label_allExpectSize);
    line1->addStretch(1);
    line2->addWidget(label_checkCount);
    line2->addWidget(label_5);
    line2->addWidget(label_checkSize);
    line2->addStretch(1);
    lines->addLayout(line1);
    lines->addLayout(line2);
    headerRow->addLayout(lines, 1);
    // The 40-pixel left margin lines the header up with the separator and the list below it.
    auto *row1 = new QHBoxLayout;
    row1->setContentsMargins(40, 0, 0, 0);
    row1->addWidget(header, 1);
    return row1;
}

// Select-all bar, the current-day bar and the scroll area of date groups.
QVBoxLayout *ImageExportBrowseView::buildList()
{
    QFont font10(QStringLiteral("Segoe UI"));
    font10.setPointSize(10);
    auto *body = new QVBoxLayout;
    body->setSpacing(0);
    auto *selectBar = new QWidget(this);
    selectBar->setObjectName(QStringLiteral("widget_2"));
    selectBar->setFixedHeight(30);
    auto *selectRow = new QHBoxLayout(selectBar);
    selectRow->setSpacing(8);
    selectRow->setContentsMargins(10, 0, 0, 0);
    checkBox_selectAll = new QCheckBox(selectBar);
    checkBox_selectAll->setObjectName(QStringLiteral("checkBox_selectAll"));
    // Tristate so the box can show a partly picked library; it starts checked because a load picks
    // everything.
    checkBox_selectAll->setTristate(true);
    checkBox_selectAll->setCheckState(Qt::Checked);
    label = new QLabel(tr("Select All"), selectBar);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(AppStyle::instance().fontForStyle(8));
    label->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    selectRow->addWidget(checkBox_selectAll);
    selectRow->addWidget(label);
    selectRow->addStretch(1);
    body->addWidget(selectBar);

    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("widget_4"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    auto *dateBar = new QWidget(frame);
    dateBar->setObjectName(QStringLiteral("widget_3"));
    dateBar->setFixedHeight(30);
    auto *dateRow = new QHBoxLayout(dateBar);
    dateRow->setSpacing(10);
    dateRow->setContentsMargins(10, 0, 0, 0);
    checkBox_currentDatePhoto = new QCheckBox(dateBar);
    checkBox_currentDatePhoto->setObjectName(QStringLiteral("checkBox_currentDatePhoto"));
    // Shows the pick state of the day chosen in the combo box, including partial.
    checkBox_currentDatePhoto->setTristate(true);
    checkBox_currentDatePhoto->setCheckState(Qt::Checked);
    comboBox = new ZuStyleComboBox(dateBar);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setFixedSize(120, 25);
    comboBox->setFont(font10);
    dateRow->addWidget(checkBox_currentDatePhoto);
    dateRow->addWidget(comboBox);
    dateRow->addStretch(1);
    auto *dateBarRow = new QHBoxLayout;
    dateBarRow->setSpacing(0);
    dateBarRow->setContentsMargins(5, 6, 0, 0);
    dateBarRow->addWidget(dateBar);
    frameLayout->addLayout(dateBarRow);
    // The contents widget has no layout. Groups are placed by hand with setGeometry at their day's
    // top, and rebuild() sets its minimum height to the full layout height so the scroll range
    // covers days that have no widgets yet.
    scrollArea = new ZuStyleScrollArea(frame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollArea->setWidget(scrollAreaWidgetContents);
    frameLayout->addWidget(scrollArea, 1);
    body->addWidget(frame, 1);
    dateBar->setAttribute(Qt::WA_StyledBackground, true);
    return body;
}

void ImageExportBrowseView::InitControls()
{
    auto *page = new QVBoxLayout(this);
    page->setSpacing(6);
    page->setContentsMargins(0, 0, 0, 20);

    page->addLayout(BuildHeader());

    auto *separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("label_separate"));
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(238, 238, 238);"));
    auto *row2 = new QHBoxLayout;
    row2->setContentsMargins(40, 0, 40, 10);
    row2->addWidget(separator);
    page->addLayout(row2);

    QVBoxLayout *body = buildList();
    auto *row3 = new QHBoxLayout;
    row3->setContentsMargins(40, 0, 40, 0);
    row3->addLayout(body);
    page->addLayout(row3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(30);
    buttons->setContentsMargins(30, 20, 30, 0);
    pushButton_back = new ZuCustomNOButton(this);
    pushButton_exportOnly = new ZuCustomNOButton(this);
    pushButton_start = new ZuCustomNOButton(this);
    const QColor blue(QStringLiteral("#2990ff"));
    styleButton(pushButton_back, QStringLiteral("pushButton_back"), tr("    Back"), 110,
                QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                QStringLiteral("back_button_pressing.png"), QString(), blue);
    styleButton(pushButton_exportOnly, QStringLiteral("pushButton_exportOnly"), tr("Export Only"), 110,
                QStringLiteral("button110_1_normal.png"), QStringLiteral("button110_hover.png"),
                QStringLiteral("button110_pressing.png"), QStringLiteral("button110_disable.png"), blue);
    styleButton(pushButton_start, QStringLiteral("pushButton_start"), tr("Backup & Delete"), 140,
                QStringLiteral("button140_normal.png"), QStringLiteral("button140_hover.png"),
                QStringLiteral("button140_pressing.png"), QStringLiteral("button140_disable.png"), Qt::white);
    buttons->addWidget(pushButton_back);
    buttons->addStretch(1);
    buttons->addWidget(pushButton_exportOnly);
    buttons->addWidget(pushButton_start);
    page->addLayout(buttons);

    // The buttons stay disabled until rebuild() finds at least one day.
    pushButton_exportOnly->setButtonEnabled(false);
    pushButton_start->setButtonEnabled(false);

    // One sheet for the page: its two boxes, the date groups and every tile.
    setStyleSheet(pageCheckRules() + ImagePreviewControls::tileStyleSheet()
                  + QStringLiteral("QWidget#widget_3 {background-color: #e9f3fe;}"
                                   "QWidget#widget_4 {border: 1px solid rgb(238, 238, 238);}"));
}

void ImageExportBrowseView::InitConnections()
{
    // Every scroll position change re-plans which groups and rows exist.
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateViewport(); });
    // The viewport is watched for resizes, which change group widths and the visible range.
    scrollArea->viewport()->installEventFilter(this);
    connect(pushButton_start, &QPushButton::clicked, this, &ImageExportBrowseView::slotExportDelete);
    connect(pushButton_exportOnly, &QPushButton::clicked, this, &ImageExportBrowseView::slotExportOnly);
    connect(pushButton_back, &QPushButton::clicked, this, &ImageExportBrowseView::slotShowBackView);
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ImageExportBrowseView::slotComboBox);
    connect(checkBox_currentDatePhoto, &QCheckBox::clicked, this, &ImageExportBrowseView::slotCheckBoxCurrentDate);
    connect(checkBox_selectAll, &QCheckBox::clicked, this, &ImageExportBrowseView::slotCheckBoxSelectAll);
}

void ImageExportBrowseView::SetPhotoList(const QList<PhotoRecord> &list)
{
    // The old groups go at once: they show the records being replaced.
    ClearDateGroups();
    // The page keeps its own copy, and groups and tiles hold pointers into it. That is why the old
    // groups must be gone before it is replaced.
    m_photos = list;
    m_stale = true;
}

void ImageExportBrowseView::BuildDateGroups()
{
    ClearDateGroups();
    m_stale = true;
}

void ImageExportBrowseView::CreateDateGroupWidgets()
{
    // A hidden page waits for showEvent to build; building a page nobody sees would cost the full
    // layout for nothing.
    if (isVisible())
        ensureBuilt();
}

void ImageExportBrowseView::ensureBuilt()
{
    if (m_stale)
        rebuild();
}

void ImageExportBrowseView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // ensureBuilt already refreshes the viewport after a rebuild. The extra call covers a page
    // that was built before and now only needs its visible rows loaded.
    ensureBuilt();
    updateViewport();
}

bool ImageExportBrowseView::eventFilter(QObject *watched, QEvent *event)
{
    // Live groups take the new viewport width at their fixed layout tops. The height change also
    // moves the build and keep windows, so the viewport is re-planned.
    if (watched == scrollArea->viewport() && event->type() == QEvent::Resize) {
        for (int day : qAsConst(m_live)) {
            const PhotoDayIndex::Day &d = m_days.days().at(day);
            m_groups.at(day)->setGeometry(kGroupLeft, d.top, scrollArea->viewport()->width() - kGroupLeft, d.height);
        }
        updateViewport();
    }
    return QWidget::eventFilter(watched, event);
}

void ImageExportBrowseView::ClearDateGroups()
{
    // The queue is emptied first so no timer tick reaches a group deleted below.
    m_pending.clear();
    for (int day : qAsConst(m_live)) {
        m_groups.at(day)->DeleteAllThumbnails();
        delete m_groups.at(day);
        // The slot goes back to null so ensureGroup creates the group again later. m_groups keeps
        // its size: one slot per day.
        m_groups[day] = nullptr;
    }
    m_live.clear();
}

void ImageExportBrowseView::rebuild()
{
    // Cleared first because updateViewport at the end returns early while the page is stale.
    m_stale = false;
    ClearDateGroups();
    m_days.build(&m_photos, true);
    // Writes the picks of the whole list into the store's records, so the store matches what the
    // page shows after every load.
    storePhotoExportPicks(m_photos);
    // One null slot per day; groups appear lazily in ensureGroup.
    m_groups.fill(nullptr, m_days.count());

    if (m_days.photoCount() > 0) {
        quint64 total = 0;
        for (const PhotoRecord &record : qAsConst(m_photos))
            total += record.m_size;
        label_checkCount->setText(QString::number(m_days.photoCount()));
        label_allExpectSize->setText(formatSize(total, 2));
        label_checkSize->setText(formatSize(total, 2));
    }
    QStringList dates;
    dates.reserve(m_days.count());
    for (const PhotoDayIndex::Day &day : m_days.days())
        dates.append(day.date);
    // Filling the combo box may announce an index change. m_filling makes slotComboBox ignore it,
    // so filling never scrolls.
    m_filling = true;
    comboBox->setItemList(dates);
    m_filling = false;
    checkBox_currentDatePhoto->setCheckState(Qt::Checked);
    checkBox_selectAll->setCheckState(Qt::Checked);
    const bool any = m_days.count() > 0;
    pushButton_exportOnly->setButtonEnabled(any);
    pushButton_start->setButtonEnabled(any);

    // The height comes from the day layout alone, so the scroll bar is right before any group
    // exists.
    scrollAreaWidgetContents->setMinimumHeight(m_days.contentHeight());
    scrollArea->verticalScrollBar()->setValue(0);
    updateViewport();
}

ImagePreviewControls *ImageExportBrowseView::groupOfDay(int day) const
{
    // Null both for a day out of range and for a day whose group is not built.
    return day >= 0 && day < m_groups.size() ? m_groups.at(day) : nullptr;
}

int ImageExportBrowseView::liveGroupCount() const
{
    return m_live.size();
}

// Precondition: day is a valid index into m_groups. Repeated calls return the same group.
ImagePreviewControls *ImageExportBrowseView::ensureGroup(int day)
{
    if (ImagePreviewControls *group = m_groups.at(day))
        return group;
    const PhotoDayIndex::Day &d = m_days.days().at(day);
    // The group reads records through the pointer to m_photos and the day's indices. It reports
    // pick changes to this page as its owner, and it is a child of the scroll contents.
    auto *group = new ImagePreviewControls(&m_photos, d.date, d.indices, this, scrollAreaWidgetContents);
    group->setGeometry(kGroupLeft, d.top, scrollArea->viewport()->width() - kGroupLeft, d.height);
    group->SetFixedHeight(d.height);
    // A new group starts with its box checked; the records may say otherwise.
    const int state = dayCheckState(day);
    group->dateCheckBox()->setCheckState(toCheckState(state));
    group->show();
    m_groups[day] = group;
    m_live.append(day);
    return group;
}

// Nothing is planned while stale, with no days, or while hidden; showEvent and rebuild call it
// again when that changes.
void ImageExportBrowseView::updateViewport()
{
    if (m_stale || m_days.count() == 0 || !isVisible())
        return;
    const int top = scrollArea->verticalScrollBar()->value();
    const int height = qMax(1, scrollArea->viewport()->height());
    const int bottom = top + height;
    // Built: a half screen around the visible part. Kept: two screens around it.
    const int buildTop = top - height / 2;
    const int buildBottom = bottom + height / 2;
    const int keepTop = top - 2 * height;
    const int keepBottom = top + 3 * height;

    // Walked backwards so removeAt does not skip the next live day.
    for (int i = m_live.size() - 1; i >= 0; --i) {
        const int day = m_live.at(i);
        const PhotoDayIndex::Day &d = m_days.days().at(day);
        if (d.top + d.height < keepTop || d.top > keepBottom) {
            m_groups.at(day)->DeleteAllThumbnails();
            delete m_groups.at(day);
            m_groups[day] = nullptr;
            m_live.removeAt(i);
        }
    }
    // Only what is on screen is built now: the groups it crosses and the tiles and
    // pictures of their visible rows. The groups and rows of the margins follow from the
    // event loop a few at a time, so a jump far away (a drag of the scroll bar to its
    // end) costs one screen, whatever it passed and whatever lies around it.
    const int columns = ImagePreviewControls::kColumns;
    m_pending.clear();
    // dayAt may give a negative day for a position above the first day, hence the qMax. The loop
    // relies on days laid out top to bottom, so the first day starting at or below buildBottom
    // ends it.
    for (int day = qMax(0, m_days.dayAt(buildTop)); day < m_days.count(); ++day) {
        const PhotoDayIndex::Day &d = m_days.days().at(day);
        if (d.top >= buildBottom)
            break;
        // Rows start below the date bar, at rowTop(0) inside the group.
        const int rowsTop = d.top + ImagePreviewControls::rowTop(0);
        const RowSpan near = rowsWithin(rowsTop, buildTop, buildBottom);
        ImagePreviewControls *group = m_groups.at(day);
        // This branch is taken only for days that cross the visible range, never those that lie
        // only in the margins.
        if (d.top < bottom && d.top + d.height > top) {
            group = ensureGroup(day);
            RowSpan shown = rowsWithin(rowsTop, top, bottom);
            // The visible rows are clamped into the near rows, so the margin spans below never
            // overlap them. Tile indices are rows times columns: with five columns, rows [2, 4)
            // load tiles [10, 20).
            shown.first = qBound(near.first, shown.first, near.last);
            shown.last = qBound(shown.first, shown.last, near.last);
            group->LoadThumbnails(shown.first * columns, shown.last * columns);
            if (near.first < shown.first)
                m_pending.append({day, near.first * columns, shown.first * columns});
            if (shown.last < near.last)
                m_pending.append({day, shown.last * columns, near.last * columns});
        } else {
            // Also when none of its rows is near: its date bar is.
            m_pending.append({day, near.first * columns, near.last * columns});
        }
        // A group outside the visible range has no group yet unless an earlier pass or the timer
        // built it; only existing groups shed tiles.
        if (group) {
            const RowSpan keep = rowsWithin(rowsTop, keepTop, keepBottom);
            // Tiles outside the keep window are released, so a long group keeps at most about five
            // screens of tiles.
            group->releaseTilesOutside(keep.first * columns, keep.last * columns);
        }
    }
    if (!m_pending.isEmpty())
        m_loadTimer->start();
}

ImageExportBrowseView::RowSpan ImageExportBrowseView::rowsWithin(int rowsTop, int from, int to)
{
    // Row r covers [rowsTop + r * pitch, rowsTop + r * pitch + tile height). Rounded
    // down, also below zero: a row that starts just under the range is not in it.
    const int pitch = ImagePreviewControls::kRowPitch;
    // Integer division that rounds toward minus infinity: -30 by 100 gives -1, where plain C++
    // division gives 0.
    const auto floorDiv = [](int a, int b) {
        return a >= 0 ? a / b : -((-a + b - 1) / b);
    };
    RowSpan span;
    // With rowsTop 0, a tile height of 90 and a pitch of 100, the range [150, 350) gives first =
    // floor(60 / 100) + 1 = 1, since row 0 ends at 90.
    span.first = qMax(0, floorDiv(from - rowsTop - ImageControls::kHeight, pitch) + 1);
    // The last bound is a ceiling: -floor(-350 / 100) = 4, so rows [1, 4) qualify, because row 3
    // starts at 300 and row 4 at 400. It never falls below first, so the span is never negative.
    span.last = qMax(span.first, -floorDiv(rowsTop - to, pitch));
    return span;
}

void ImageExportBrowseView::loadPendingPictures()
{
    // A stale or hidden page drops its queue; the next showEvent or rebuild plans it again.
    if (m_stale || !isVisible()) {
        m_pending.clear();
        m_loadTimer->stop();
        return;
    }
    QElapsedTimer budget;
    budget.start();
    // At most about 8 ms per tick, one tile at a time, so scrolling and input stay responsive. The
    // rest waits for the next tick.
    while (!m_pending.isEmpty() && budget.elapsed() < 8) {
        // A reference into the queue, so advancing from below shrinks the range in place.
        PendingRange &range = m_pending.first();
        if (range.day < 0 || range.day >= m_groups.size()) {
            m_pending.removeFirst();
            continue;
        }
        // A margin day that was not visible gets its group here, the first time one of its tiles
        // loads.
        ImagePreviewControls *group = ensureGroup(range.day);
        // rowsWithin is not clamped to the group's rows, so tile indices past the group's tile
        // count are dropped here.
        if (range.from >= range.to || range.from >= group->tileCount()) {
            m_pending.removeFirst();
            continue;
        }
        group->LoadThumbnails(range.from, range.from + 1);
        range.from += 1;
    }
    if (m_pending.isEmpty())
        m_loadTimer->stop();
}

bool ImageExportBrowseView::hasPendingPictures() const
{
    return !m_pending.isEmpty();
}

int ImageExportBrowseView::dayCheckState(int day) const
{
    // Out-of-range days count as having no picks.
    if (day < 0 || day >= m_days.count())
        return 0;
    const QVector<int> &indices = m_days.days().at(day).indices;
    int checked = 0;
    for (int index : indices) {
        // Indices past the list count as unpicked.
        if (index < m_photos.size() && m_photos.at(index).m_checked)
            checked += 1;
    }
    // A day whose indices are all picked gives 2; an empty day also gives 2, because 0 equals its
    // size.
    return checked == indices.size() ? 2 : checked == 0 ? 0 : 1;
}

void ImageExportBrowseView::OnGroupStateChanged(ImagePreviewControls *group)
{
    // During a bulk change, the caller refreshes once after all groups are updated.
    if (m_bulk)
        return;
    const int day = m_groups.indexOf(group);
    // Only the changed day's picks are written to the store, not the whole list.
    if (day >= 0)
        storePhotoExportPicks(m_photos, m_days.days().at(day).indices);
    SyncCurrentDateCheckBox();
    UpdateSelectAllState();
    UpdateSelectionTotals();
}

void ImageExportBrowseView::SyncCurrentDateCheckBox()
{
    // Combo items are the day dates in day order, so the current index is a day index.
    const int i = comboBox->currentIndex();
    if (i < 0 || i >= m_days.count())
        return;
    checkBox_currentDatePhoto->setCheckState(toCheckState(dayCheckState(i)));
}

void ImageExportBrowseView::UpdateSelectAllState()
{
    // Each day counts as all, none or partial. The select-all box is checked only when every day
    // is fully picked and unchecked only when none has a pick.
    int all = 0;
    int none = 0;
    for (int day = 0; day < m_days.count(); ++day) {
        const int state = dayCheckState(day);
        all += state == 2 ? 1 : 0;
        none += state == 0 ? 1 : 0;
    }
    const int days = m_days.count();
    const Qt::CheckState state = all == days ? Qt::Checked : none == days ? Qt::Unchecked : Qt::PartiallyChecked;
    checkBox_selectAll->setCheckState(state);
    // Both job buttons follow the box: they are enabled whenever at least one photo is picked.
    const bool enable = state != Qt::Unchecked;
    pushButton_start->setButtonEnabled(enable);
    pushButton_exportOnly->setButtonEnabled(enable);
}

void ImageExportBrowseView::UpdateSelectionTotals()
{
    int count = 0;
    quint64 size = 0;
    // Only the first photoCount records, bounded by the list size, are counted; the same bound is
    // used when select-all writes picks.
    const int end = qMin(m_days.photoCount(), m_photos.size());
    for (int i = 0; i < end; ++i) {
        const PhotoRecord &record = m_photos.at(i);
        if (record.m_checked) {
            count += 1;
            size += record.m_size;
        }
    }
    label_checkCount->setText(QString::number(count));
    label_checkSize->setText(formatSize(size, 2));
}

void ImageExportBrowseView::slotCheckBoxSelectAll(bool check)
{
    checkBox_currentDatePhoto->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    checkBox_selectAll->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    // While stale, no day layout exists to update, so only the start button follows; records are
    // left for the next build.
    if (m_stale) {
        pushButton_start->setButtonEnabled(check && !m_photos.isEmpty());
        return;
    }
    // One pass over the records; the built groups follow without asking the page back.
    m_bulk = true;
    // Records are written directly, so days without a group are covered too.
    const int end = qMin(m_days.photoCount(), m_photos.size());
    for (int i = 0; i < end; ++i)
        m_photos[i].m_checked = check;
    // Built groups are told only so their boxes and tiles match the records. m_bulk keeps their
    // callbacks from refreshing once per group.
    for (int day : qAsConst(m_live)) {
        m_groups.at(day)->SetAllChecked(check);
        m_groups.at(day)->SetDateChecked(check);
    }
    m_bulk = false;
    // One store write for the whole list after the loop, instead of one per day.
    storePhotoExportPicks(m_photos);
    SyncCurrentDateCheckBox();
    UpdateSelectAllState();
    UpdateSelectionTotals();
}

void ImageExportBrowseView::slotCheckBoxCurrentDate(bool check)
{
    const int i = comboBox->currentIndex();
    if (i < 0 || i >= m_days.count())
        return;
    m_bulk = true;
    // A built group is set through its own controls; a day without a group has its records written
    // directly. Either way the store gets the day's picks below.
    if (ImagePreviewControls *group = m_groups.at(i)) {
        group->SetDateChecked(check);
        group->SetAllChecked(check);
    } else {
        for (int index : m_days.days().at(i).indices) {
            if (index < m_photos.size())
                m_photos[index].m_checked = check;
        }
    }
    m_bulk = false;
    storePhotoExportPicks(m_photos, m_days.days().at(i).indices);
    SyncCurrentDateCheckBox();
    UpdateSelectAllState();
    UpdateSelectionTotals();
}

void ImageExportBrowseView::slotComboBox(int index)
{
    if (m_filling || m_stale || index < 0 || index >= m_days.count())
        return;
    // The day's group comes to the top; the viewport update builds it and its pictures.
    scrollArea->verticalScrollBar()->setValue(m_days.days().at(index).top);
    updateViewport();
    // The box shows the chosen day's state, computed from the records.
    checkBox_currentDatePhoto->setCheckState(toCheckState(dayCheckState(index)));
}

void ImageExportBrowseView::slotExportOnly()
{
    startExport(kExportOnly);
}

void ImageExportBrowseView::slotExportDelete()
{
    startExport(kExportDelete);
}

void ImageExportBrowseView::slotShowBackView()
{
    emit onBackScanReslutView(OneKeyPage::PhotoResult);
}

void ImageExportBrowseView::startExport(int code)
{
    // An empty list or a list with no pick sends nothing; with no pick the user is warned.
    if (m_photos.isEmpty())
        return;
    bool picked = false;
    for (const PhotoRecord &record : qAsConst(m_photos)) {
        if (record.m_checked) {
            picked = true;
            break;
        }
    }
    if (!picked) {
        tell(tr("Please select at least one photo."));
        return;
    }
    if (code == kExportDelete) {
        // The job takes the picks out of the store's list as it deletes them: the page
        // shows the list the model loads after the job, not this one.
        ClearDateGroups();
        m_stale = true;
    }
    // The model's run posts the job; if no device is there it calls tellNotStarted.
    emit exportRequested(code);
}

void ImageExportBrowseView::tellNotStarted()
{
    // After a delete request the page was cleared and marked stale, so it is rebuilt here from its
    // own list when visible.
    tell(tr("The photos could not be exported. Please make sure your device is connected and try again."));
    if (isVisible())
        ensureBuilt();
}

void ImageExportBrowseView::tell(const QString &text)
{
    // A modal box on the shell's main window; exec() blocks until the user closes it.
    ZuMessageBox box(text, tr("Warning"), ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
}
