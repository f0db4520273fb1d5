/*
 * Shows a scan's photos as a grid of day bars and tiles placed by position inside a scroll area,
 * with a select-all box and a current-day box chosen through the date combo. The constructor
 * groups the records by date, gives each day an empty bar slot and tile list, and fills the combo
 * in day order, so combo index, day index and slot index all match. Tiles are then placed by
 * PlaceNextPhoto, either at once or one per timer tick through buildStep, which pauses after each
 * batch until onScrollValue sees the user reach the end. Every check action writes the records'
 * m_checked first. dayCheckState, updateSelectAll and syncCurrentDateBox then recount the records
 * to set the bars and boxes.
 */
#include "CImageShowWid.h"

#include "CPhotoTimeCheckBar.h"
#include "EraseImageControls.h"
#include "PhotoRecordRef.h"

#include <ZuStyleComboBox.h>
#include <ZuStyleScrollArea.h>

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The checked == 0 test comes first, so an empty day (0 of 0) is Unchecked. Otherwise 4 of 4 gives
// Checked and 2 of 4 gives PartiallyChecked.
Qt::CheckState stateOf(int checked, int total)
{
    return checked == 0 ? Qt::Unchecked : checked == total ? Qt::Checked : Qt::PartiallyChecked;
}

// A click on a partly checked box checks: the value a box's click stands for.
bool clickedValue(const QCheckBox *box, bool check)
{
    // The box is read after the click has already moved its tri-state cycle, so a box that lands
    // on partly checked counts as a check.
    return check || box->checkState() == Qt::PartiallyChecked;
}

} // namespace

CImageShowWid::CImageShowWid(int viewMode, QList<PhotoRecord> *photos, QWidget *parent)
    : QWidget(parent)
    , m_viewMode(viewMode)
    , m_photos(photos)
{
    // buildForm reads m_viewMode, set in the initializer list, and creates the combo and boxes
    // used below, so it must run first.
    buildForm();
    if (m_photos)
        m_days = PhotoDayIndex::groupByDate(*m_photos);
    m_total = m_photos ? m_photos->size() : 0;
    // Bars start null and tile lists empty, one slot per day; bar() and tile() return null until
    // the build reaches a day or photo.
    m_bars.fill(nullptr, m_days.size());
    m_tiles.resize(m_days.size());
    QStringList dates;
    for (const PhotoDayIndex::Day &day : qAsConst(m_days))
        dates << day.date;
    comboBox->setItemList(dates);
    // These two calls replace the Checked state buildForm gave both boxes with states counted from
    // the records.
    syncCurrentDateBox();
    updateSelectAll();

    // Fewer than five photos are placed at once and no timer exists, so isBuilding is false; three
    // photos mean three PlaceNextPhoto calls here.
    if (m_total < 5) {
        for (int i = 0; i < m_total; ++i)
            PlaceNextPhoto();
    } else {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &CImageShowWid::SlotTimeoutDone);
        // Each 10 ms tick places one tile through SlotTimeoutDone and buildStep.
        m_timer->start(10);
    }
    // Every scroll move goes to onScrollValue, which ends a batch pause once the user reaches the
    // end of what is built.
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &CImageShowWid::onScrollValue);
    connect(checkBox_selectAll, &QCheckBox::clicked, this,
            [this](bool check) { slotCheckBoxSelectAll(clickedValue(checkBox_selectAll, check)); });
    connect(checkBox_selectAll, &QCheckBox::stateChanged, this, &CImageShowWid::SlotStateChanged);
    connect(checkBox_currentDatePhoto, &QCheckBox::clicked, this, &CImageShowWid::SlotTimeCheckClicked);
    // QOverload picks the int form of the overloaded currentIndexChanged signal.
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CImageShowWid::slotComboBox);
}

CImageShowWid::~CImageShowWid() = default;

void CImageShowWid::buildForm()
{
    setObjectName(QStringLiteral("CImageShowWid"));
    setWindowTitle(QStringLiteral("CImageShowWid"));
    resize(780, 510);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    // The zero left margin with 9 elsewhere sets the grid flush left inside this widget.
    verticalLayout->setContentsMargins(0, 9, 9, 9);

    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(36);
    auto *horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(22, 0, 9, 0);
    checkBox_selectAll = new QCheckBox(widget);
    checkBox_selectAll->setObjectName(QStringLiteral("checkBox_selectAll"));
    QFont boxFont(QStringLiteral("Segoe UI"));
    boxFont.setPointSize(10);
    checkBox_selectAll->setFont(boxFont);
    checkBox_selectAll->setTristate(true);
    label = new QLabel(tr("Select All"), widget);
    label->setObjectName(QStringLiteral("label"));
    QFont labelFont(QStringLiteral("Segoe UI"));
    labelFont.setPointSize(11);
    labelFont.setBold(true);
    label->setFont(labelFont);
    label->setStyleSheet(QStringLiteral("color: #787878;"));
    horizontalLayout_2->addWidget(checkBox_selectAll);
    horizontalLayout_2->addWidget(label);
    horizontalLayout_2->addStretch(1);
    verticalLayout->addWidget(widget);

    widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setFixedHeight(39);
    widget_2->setAttribute(Qt::WA_StyledBackground, true);
    widget_2->setStyleSheet(QStringLiteral("QWidget#widget_2 {background-color: #E5F3FF;}"));
    auto *horizontalLayout = new QHBoxLayout(widget_2);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(22, 0, 9, 0);
    checkBox_currentDatePhoto = new QCheckBox(widget_2);
    checkBox_currentDatePhoto->setObjectName(QStringLiteral("checkBox_currentDatePhoto"));
    checkBox_currentDatePhoto->setFont(QFont(QStringLiteral("Tahoma")));
    checkBox_currentDatePhoto->setTristate(true);
    comboBox = new ZuStyleComboBox(widget_2);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setFixedSize(120, 25);
    comboBox->setFont(boxFont);
    horizontalLayout->addWidget(checkBox_currentDatePhoto);
    horizontalLayout->addWidget(comboBox);
    horizontalLayout->addStretch(1);
    verticalLayout->addWidget(widget_2);

    scrollArea = new ZuStyleScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // This starting size is replaced by the scroll area's resizing. growContents sets only a
    // minimum height, because bars and tiles are not in a layout.
    scrollAreaWidgetContents->setGeometry(0, 0, 769, 405);
    // One style sheet for every tile, instead of one per tile.
    scrollAreaWidgetContents->setStyleSheet(EraseImageControls::tileStyleSheet());
    // The filter sees this widget's resizes so eventFilter can stretch every built bar to the new
    // width.
    scrollAreaWidgetContents->installEventFilter(this);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    const QString boxes = CPhotoTimeCheckBar::checkBoxStyleSheet();
    checkBox_selectAll->setStyleSheet(boxes + QStringLiteral("QCheckBox {color: rgb(76, 76, 76);}"));
    checkBox_currentDatePhoto->setStyleSheet(boxes);
    // Both boxes start Checked; the constructor then resets them from the records.
    checkBox_selectAll->setCheckState(Qt::Checked);
    checkBox_currentDatePhoto->setCheckState(Qt::Checked);
    comboBox->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid;border-radius:3px;border-color: #b2d7fd;}QComboBox{background-color: "
        "#ffffff;}QComboBox QAbstractItemView::item{min-height:20px;}QComboBox::down-arrow{image:url(:/"
        "TekmaroClean/Resources/xlr.png);}QComboBox::drop-down{border:0px;}"));
    // Mode 0 hides the select-all row and the day row, leaving only bars and tiles.
    if (m_viewMode == 0) {
        widget->hide();
        widget_2->hide();
    }
}

QString CImageShowWid::dayDate(int day) const
{
    // An index out of range gives an empty date.
    return day >= 0 && day < m_days.size() ? m_days.at(day).date : QString();
}

int CImageShowWid::dayPhotoCount(int day) const
{
    // An index out of range gives 0.
    return day >= 0 && day < m_days.size() ? m_days.at(day).indices.size() : 0;
}

int CImageShowWid::dayCheckState(int day) const
{
    // An unknown day or a null photo list reads as 0 (none).
    if (day < 0 || day >= m_days.size() || !m_photos)
        return 0;
    int checked = 0;
    for (int index : m_days.at(day).indices)
        checked += index < m_photos->size() && m_photos->at(index).m_checked ? 1 : 0;
    return int(stateOf(checked, m_days.at(day).indices.size()));
}

EraseImageControls *CImageShowWid::tile(int day, int k) const
{
    if (day < 0 || day >= m_tiles.size())
        return nullptr;
    // value(k) returns null for a k past the tiles built so far in that day.
    return m_tiles.at(day).value(k);
}

bool CImageShowWid::isBuilding() const
{
    // This is false when there is no timer (short lists) and while a batch pause has stopped the
    // timer.
    return m_timer && m_timer->isActive();
}

int CImageShowWid::dayOfDate(const QString &date) const
{
    // This is a linear search that returns the first day with the date, or -1, which the callers'
    // range checks turn into no work.
    for (int d = 0; d < m_days.size(); ++d) {
        if (m_days.at(d).date == date)
            return d;
    }
    return -1;
}

void CImageShowWid::PlaceNextPhoto()
{
    // The build ends when every photo is placed or the day cursor runs past the last day.
    if (m_built >= m_total || m_buildDay >= m_days.size())
        return;
    const PhotoDayIndex::Day &day = m_days.at(m_buildDay);
    // With kHeight 42, kBarGap 6, kRowPitch 112 and m_y 0, a 7-photo day puts its bar at y 0 and
    // tiles 1 to 5 at y 48. Tiles 6 and 7 go at y 160, and the next day's bar at 272.
    if (m_buildInDay == 0) {
        // A day starts on a row of its own, under its bar.
        auto *bar = new CPhotoTimeCheckBar(m_viewMode, day.date, scrollAreaWidgetContents);
        bar->SetCount(day.indices.size());
        bar->SetCheckState(dayCheckState(m_buildDay));
        // The bar's width comes from the contents widget now; eventFilter keeps it matched on
        // later resizes.
        bar->setGeometry(0, m_y, scrollAreaWidgetContents->width(), CPhotoTimeCheckBar::kHeight);
        connect(bar, &CPhotoTimeCheckBar::SignalCheckboxClicked, this, &CImageShowWid::SlotTimebarCheckboxClicked);
        bar->show();
        m_bars[m_buildDay] = bar;
        m_y += CPhotoTimeCheckBar::kHeight + kBarGap;
    }
    const int index = day.indices.at(m_buildInDay);
    auto *tile =
        new EraseImageControls(PhotoRecordRef(m_photos, index), m_viewMode == 0 ? 0 : 1, scrollAreaWidgetContents);
    connect(tile, &EraseImageControls::onCheckBoxStateChangeAdd, this, &CImageShowWid::SlotCheckBoxStateChangeSync);
    // LoadThumbnail also shows the record's checked flag, so a tile built after a day or
    // select-all change starts in the right state.
    tile->LoadThumbnail();
    tile->move(kLeftMargin + m_column * kColumnPitch, m_y);
    tile->show();
    m_tiles[m_buildDay].append(tile);
    m_built += 1;
    m_column += 1;
    m_buildInDay += 1;
    const bool dayDone = m_buildInDay == day.indices.size();
    // A row closes at five tiles or at the day's end, so each day begins at column 0 under its own
    // bar.
    if (m_column == kColumns || dayDone) {
        m_column = 0;
        m_y += kRowPitch;
    }
    if (dayDone) {
        m_buildDay += 1;
        m_buildInDay = 0;
    }
    growContents();
}

void CImageShowWid::growContents()
{
    // An unfinished row still takes a full row pitch: m_y 160 with two tiles placed needs 160 +
    // 112 + 20 = 292.
    const int rowOpen = m_column > 0 ? kRowPitch : 0;
    scrollAreaWidgetContents->setMinimumHeight(m_y + rowOpen + kBottomMargin);
}

void CImageShowWid::buildStep()
{
    if (m_paused)
        return;
    // The build is checked before and after placing a tile, so the timer stops on the tick that
    // places the last tile instead of ticking idle.
    if (m_built >= m_total) {
        if (m_timer)
            m_timer->stop();
        return;
    }
    PlaceNextPhoto();
    if (m_built >= m_total) {
        if (m_timer)
            m_timer->stop();
        return;
    }
    // A long list waits at the end of every batch until the user scrolls down to it;
    // a user already looking at the end would have no scroll left to give.
    if (m_total > kBatch && m_built % kBatch == 0 && !(isVisible() && atEndOfBuilt())) {
        if (m_timer)
            m_timer->stop();
        m_paused = true;
    }
}

void CImageShowWid::SlotTimeoutDone()
{
    buildStep();
}

bool CImageShowWid::atEndOfBuilt() const
{
    const QScrollBar *bar = scrollArea->verticalScrollBar();
    // This is within one row of the built end: with m_y 1000 and a 400-pixel viewport, any value
    // of 488 or more counts.
    return bar->value() + scrollArea->viewport()->height() >= m_y - kRowPitch;
}

void CImageShowWid::onScrollValue(int)
{
    // Any scroll move during a pause tests the end again; moves outside a pause do nothing.
    if (m_paused && atEndOfBuilt())
        continueBuild();
}

void CImageShowWid::continueBuild()
{
    // A call when not paused is ignored, so a scroll cannot start a finished or running build
    // again.
    if (!m_paused)
        return;
    m_paused = false;
    if (m_timer)
        m_timer->start(10);
}

// ---- Check protocol: every state is counted from the records ----

void CImageShowWid::applyDay(int day, bool check)
{
    // Records are written first, including those of unbuilt tiles, so later tiles load the new
    // value. Indices past the list's end are skipped.
    if (day < 0 || day >= m_days.size() || !m_photos)
        return;
    for (int index : m_days.at(day).indices) {
        if (index < m_photos->size())
            (*m_photos)[index].m_checked = check;
    }
    for (EraseImageControls *tile : qAsConst(m_tiles[day]))
        tile->SetChecked(check);
    // A day whose bar is not built yet has a null slot here.
    if (CPhotoTimeCheckBar *bar = m_bars.at(day))
        bar->SetChecked(check);
}

void CImageShowWid::updateSelectAll()
{
    bool any = false;
    bool all = true;
    // A single pass finds both any and all; all stays true for an empty list.
    if (m_photos) {
        for (const PhotoRecord &photo : qAsConst(*m_photos)) {
            any = any || photo.m_checked;
            all = all && photo.m_checked;
        }
    }
    // An empty grid has nothing unchecked: select-all stays as it is.
    if (m_total == 0)
        return;
    // With 3 of 5 records checked this gives PartiallyChecked.
    checkBox_selectAll->setCheckState(all ? Qt::Checked : any ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CImageShowWid::syncCurrentDateBox()
{
    // The combo holds the dates in m_days order, so its index is a day index. An empty combo gives
    // -1 and leaves the box as it is.
    const int day = comboBox->currentIndex();
    if (day >= 0 && day < m_days.size())
        checkBox_currentDatePhoto->setCheckState(static_cast<Qt::CheckState>(dayCheckState(day)));
}

void CImageShowWid::SlotTimebarCheckboxClicked(const QString &date, bool check)
{
    // The bar reports its date rather than its index, so the day is found by dayOfDate; an unknown
    // date changes nothing.
    applyDay(dayOfDate(date), check);
    updateSelectAll();
    syncCurrentDateBox();
}

void CImageShowWid::SlotTimeCheckClicked(bool check)
{
    const bool value = clickedValue(checkBox_currentDatePhoto, check);
    // The box is set to a two-state value even when no day is selected, so the click never leaves
    // it partly checked.
    checkBox_currentDatePhoto->setCheckState(value ? Qt::Checked : Qt::Unchecked);
    const int day = comboBox->currentIndex();
    if (day < 0 || day >= m_days.size())
        return;
    // applyDay also updates the day's bar, so only select-all needs recounting here.
    applyDay(day, value);
    updateSelectAll();
}

void CImageShowWid::slotComboBox(int)
{
    syncCurrentDateBox();
}

void CImageShowWid::SlotCheckBoxStateChangeSync(const QString &date)
{
    // A tile reports only its date. The bar, the current-day box and select-all are all recounted
    // from the records.
    const int day = dayOfDate(date);
    if (day >= 0) {
        if (CPhotoTimeCheckBar *bar = m_bars.at(day))
            bar->SetCheckState(dayCheckState(day));
    }
    syncCurrentDateBox();
    updateSelectAll();
}

void CImageShowWid::slotCheckBoxSelectAll(bool check)
{
    // Both boxes are set directly, and updateSelectAll is not needed because every record is then
    // set to the same value. With no days, only the boxes change.
    checkBox_selectAll->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    checkBox_currentDatePhoto->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    for (int day = 0; day < m_days.size(); ++day)
        applyDay(day, check);
}

void CImageShowWid::SetSelectAll(bool check)
{
    slotCheckBoxSelectAll(check);
}

bool CImageShowWid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scrollAreaWidgetContents && event->type() == QEvent::Resize) {
        const int width = scrollAreaWidgetContents->width();
        for (CPhotoTimeCheckBar *bar : qAsConst(m_bars)) {
            if (bar)
                bar->resize(width, CPhotoTimeCheckBar::kHeight);
        }
    }
    // The resize is passed on to the base filter, so the contents widget still handles it.
    return QWidget::eventFilter(watched, event);
}
