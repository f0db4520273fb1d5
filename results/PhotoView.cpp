/*
 * Shows a list of picture records as day groups of erase tiles in a scroll area, with a tri-state
 * "Select All" box, a current-date box and a day combo box above them. Construction builds the
 * form, then the day index, then one ImagePreviewControls per day, loading a first batch of
 * thumbnails. Scrolling and the combo box load more thumbnails later. Box clicks push picks down
 * into the groups while m_bulk is set. The box states are then read back from the groups' date
 * states through SyncCurrentDateCheckBox and UpdateSelectAllState, which also emits
 * checkCheckSignal. View mode 0 hides the header row, builds the groups with check mode 0, and
 * ignores or undoes box input.
 */
#include "PhotoView.h"

#include <AppStyle.h>
#include <CPhotoTimeCheckBar.h>
#include <ImagePreviewControls.h>
#include <ZuStyleComboBox.h>
#include <ZuStyleScrollArea.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// With tristate boxes, a click on an unchecked box lands on PartiallyChecked, and this turns that
// into true. The slots then set Checked, so the boxes toggle between checked and unchecked only.
bool clickedValue(const QCheckBox *box, bool check)
{
    return check || box->checkState() == Qt::PartiallyChecked;
}

} // namespace

PhotoView::PhotoView(int viewMode, QList<PhotoRecord> *photoList, QWidget *parent)
    : QWidget(parent)
    , m_viewMode(viewMode)
    , m_photoList(photoList)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PhotoView"));
    // The order matters: BuildDateGroups fills the combo box and sets the boxes that buildForm
    // creates, and CreateDateGroupWidgets needs both groupLayout and the built day index.
    buildForm();
    BuildDateGroups();
    CreateDateGroupWidgets();
    checkBox_selectAll->setFont(AppStyle::instance().fontForStyle(8));
    comboBox->setFont(AppStyle::instance().fontForStyle(8));
    const QString boxes = CPhotoTimeCheckBar::checkBoxStyleSheet();
    checkBox_selectAll->setStyleSheet(boxes + QStringLiteral("QCheckBox {color: rgb(76, 76, 76);}"));
    checkBox_currentDatePhoto->setStyleSheet(boxes);
}

PhotoView::~PhotoView() = default;

void PhotoView::buildForm()
{
    setWindowTitle(tr("PhotoView"));
    resize(802, 590);
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto *verticalLayout_9 = new QVBoxLayout();
    verticalLayout_9->setSpacing(0);
    gridLayout->addLayout(verticalLayout_9, 0, 0);

    widget_12 = new QWidget(this);
    widget_12->setObjectName(QStringLiteral("widget_12"));
    widget_12->setFixedHeight(30);
    auto *horizontalLayout_27 = new QHBoxLayout(widget_12);
    horizontalLayout_27->setSpacing(0);
    horizontalLayout_27->setContentsMargins(10, 0, 0, 0);
    checkBox_selectAll = new QCheckBox(tr("Select All"), widget_12);
    checkBox_selectAll->setObjectName(QStringLiteral("checkBox_selectAll"));
    checkBox_selectAll->setTristate(true);
    horizontalLayout_27->addWidget(checkBox_selectAll);
    horizontalLayout_27->addStretch(1);
    verticalLayout_9->addWidget(widget_12);

    auto *widget_13 = new QWidget(this);
    widget_13->setObjectName(QStringLiteral("widget_13"));
    widget_13->setAttribute(Qt::WA_StyledBackground, true);
    widget_13->setStyleSheet(QStringLiteral("QWidget#widget_13 {border: 1px solid #d6e4f2;}"));
    auto *verticalLayout_10 = new QVBoxLayout(widget_13);
    verticalLayout_10->setSpacing(0);
    verticalLayout_10->setContentsMargins(1, 1, 1, 1);
    auto *horizontalLayout_28 = new QHBoxLayout();
    horizontalLayout_28->setSpacing(0);
    horizontalLayout_28->setContentsMargins(9, 6, 9, 6);
    widget_14 = new QWidget(widget_13);
    widget_14->setObjectName(QStringLiteral("widget_14"));
    // As wide as the page allows: a fixed 680 px ran past narrower page hosts.
    widget_14->setFixedHeight(30);
    widget_14->setMaximumWidth(680);
    widget_14->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    widget_14->setAttribute(Qt::WA_StyledBackground, true);
    widget_14->setStyleSheet(QStringLiteral("QWidget#widget_14 {background-color: rgb(229, 239, 250);}"));
    auto *horizontalLayout_29 = new QHBoxLayout(widget_14);
    horizontalLayout_29->setSpacing(10);
    horizontalLayout_29->setContentsMargins(10, 0, 0, 0);
    checkBox_currentDatePhoto = new QCheckBox(widget_14);
    checkBox_currentDatePhoto->setObjectName(QStringLiteral("checkBox_currentDatePhoto"));
    checkBox_currentDatePhoto->setFont(QFont(QStringLiteral("Tahoma")));
    checkBox_currentDatePhoto->setTristate(true);
    comboBox = new ZuStyleComboBox(widget_14);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setFixedSize(120, 25);
    horizontalLayout_29->addWidget(checkBox_currentDatePhoto);
    horizontalLayout_29->addWidget(comboBox);
    horizontalLayout_29->addStretch(1);
    horizontalLayout_28->addWidget(widget_14);
    verticalLayout_10->addLayout(horizontalLayout_28);

    scrollArea = new ZuStyleScrollArea(widget_13);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 777, 515);
    // One style sheet for the groups and every tile.
    // The window's own label rules must not paint over the date bars.
    scrollAreaWidgetContents->setStyleSheet(ImagePreviewControls::tileStyleSheet()
                                            + QStringLiteral("ImagePreviewControls QLabel {background: transparent;}"));
    // Fixed-height groups at the tops the day index computed.
    groupLayout = new QVBoxLayout(scrollAreaWidgetContents);
    // slotComboBox scrolls straight to each day's computed top. That only lands on the group if
    // this margin and spacing are the ones PhotoDayIndex used.
    groupLayout->setContentsMargins(0, PhotoDayIndex::kTopMargin, 0, 0);
    groupLayout->setSpacing(PhotoDayIndex::kSpacing);
    // The stretch goes in first. Groups are inserted just before it, so it stays last and the
    // groups pack at the top.
    groupLayout->addStretch(1);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_10->addWidget(scrollArea);
    verticalLayout_9->addWidget(widget_13);

    // View mode 0 also collapses the header row to zero height, so the scroll area starts at the
    // top of the page.
    if (m_viewMode == 0) {
        widget_12->setFixedHeight(0);
        widget_12->hide();
        checkBox_currentDatePhoto->hide();
    }
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &PhotoView::onScrollValue);
    // The lambdas below pass clickedValue rather than the raw click flag.
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PhotoView::slotComboBox);
    connect(checkBox_currentDatePhoto, &QCheckBox::clicked, this,
            [this](bool check) { slotCheckBoxCurrentDate(clickedValue(checkBox_currentDatePhoto, check)); });
    connect(checkBox_selectAll, &QCheckBox::clicked, this,
            [this](bool check) { slotCheckBoxSelectAll(clickedValue(checkBox_selectAll, check)); });
}

void PhotoView::BuildDateGroups()
{
    // Old groups go first, so a combo signal raised while the list is refilled finds no groups,
    // and slotComboBox's range check makes it a no-op.
    DeleteDateGroupWidgets();
    m_lastScrollPos = 0;
    // Building picks every picture; the window's kind box may clear them again.
    m_days.build(m_photoList, true, PhotoTileKind::Erase, true);
    QStringList dates;
    for (const PhotoDayIndex::Day &day : m_days.days())
        dates << day.date;
    comboBox->setItemList(dates);
    // Both boxes start checked to match the build above, which picks every picture.
    checkBox_currentDatePhoto->setCheckState(Qt::Checked);
    checkBox_selectAll->setCheckState(Qt::Checked);
}

void PhotoView::DeleteDateGroupWidgets()
{
    // Deleting a group widget also takes it out of groupLayout; the stretch remains for the next
    // build.
    qDeleteAll(m_groups);
    m_groups.clear();
}

void PhotoView::CreateDateGroupWidgets()
{
    if (m_days.count() == 0)
        return;
    // First fill: whole days load until the running count reaches kFirstFill. A day with
    // kFirstFill or more pictures loads exactly kFirstFill and ends the fill. For example, days of
    // 8, 15 and 30 load 8, then 15 (23 in all), then nothing. A first day of 25 loads 20.
    int loaded = 0;
    bool filling = true;
    // Mode 0 groups are built with check mode 0; any other view mode uses 1.
    const int checkMode = m_viewMode == 0 ? 0 : 1;
    for (const PhotoDayIndex::Day &day : m_days.days()) {
        auto *group = new ImagePreviewControls(m_photoList, day.date, day.indices, this, scrollAreaWidgetContents,
                                               checkMode, PhotoTileKind::Erase);
        group->SetFixedHeight(day.height);
        groupLayout->insertWidget(groupLayout->count() - 1, group, 0, Qt::AlignTop);
        if (filling) {
            const int count = day.indices.size();
            if (count >= kFirstFill) {
                group->LoadThumbnails(0, kFirstFill);
                filling = false;
            } else {
                group->LoadThumbnails(0, count);
                loaded += count;
                filling = loaded < kFirstFill;
            }
        }
        m_groups.append(group);
    }
    scrollArea->verticalScrollBar()->setValue(0);
}

// The direction is stored before the empty check, so the next call compares against the latest
// position even when there are no groups.
void PhotoView::onScrollValue(int value)
{
    const bool down = value > m_lastScrollPos;
    m_lastScrollPos = value;
    if (m_groups.isEmpty())
        return;
    // The groups the viewport shows load their next pictures in the scroll direction.
    const int first = m_days.dayAt(value);
    // Every day overlapping the visible span from value to value plus the viewport height gets one
    // batch. A negative first index runs no iteration.
    const int last = m_days.dayAt(value + scrollArea->viewport()->height());
    for (int day = first; day >= 0 && day <= last; ++day) {
        ImagePreviewControls *group = m_groups.at(day);
        if (!group->IsAllLoaded())
            group->LoadNextBatch(down);
    }
}

// Jumps to the day's top, loads its next batch downward, and shows that day's state in the
// current-date box.
void PhotoView::slotComboBox(int index)
{
    if (index < 0 || index >= m_groups.size())
        return;
    scrollArea->verticalScrollBar()->setValue(m_days.days().at(index).top);
    m_groups.at(index)->LoadNextBatch(true);
    checkBox_currentDatePhoto->setCheckState(static_cast<Qt::CheckState>(m_groups.at(index)->DateCheckState()));
}

// Both boxes are set before the groups change. SetAllGroupsChecked then reads them back from the
// groups, so the final states come from the groups.
void PhotoView::slotCheckBoxSelectAll(bool checked)
{
    checkBox_currentDatePhoto->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    checkBox_selectAll->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    SetAllGroupsChecked(checked);
    update();
}

void PhotoView::SetAllGroupsChecked(bool value)
{
    // One report for the whole change, not one per group.
    m_bulk = true;
    for (ImagePreviewControls *group : qAsConst(m_groups)) {
        group->SetAllChecked(value);
        group->SetDateChecked(value);
    }
    m_bulk = false;
    SyncCurrentDateCheckBox();
}

void PhotoView::slotCheckBoxCurrentDate(bool checked)
{
    // In mode 0 the box is put back to checked and no pick changes.
    if (m_viewMode == 0) {
        checkBox_currentDatePhoto->setCheckState(Qt::Checked);
        return;
    }
    const int index = comboBox->currentIndex();
    if (index < 0 || index >= m_groups.size())
        return;
    checkBox_currentDatePhoto->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // The same m_bulk guard applies: the current day's group reports nothing until both calls are
    // done.
    m_bulk = true;
    m_groups.at(index)->SetDateChecked(checked);
    m_groups.at(index)->SetAllChecked(checked);
    m_bulk = false;
    UpdateSelectAllState();
}

// A change made inside one group (a tile or its date box) refreshes both header boxes, unless a
// bulk change is running.
void PhotoView::OnGroupStateChanged(ImagePreviewControls *)
{
    if (!m_bulk)
        SyncCurrentDateCheckBox();
}

void PhotoView::SyncCurrentDateCheckBox()
{
    const int index = comboBox->currentIndex();
    if (index < 0 || index >= m_groups.size())
        return;
    checkBox_currentDatePhoto->setCheckState(static_cast<Qt::CheckState>(m_groups.at(index)->DateCheckState()));
    UpdateSelectAllState();
}

// States 0, 1 and 2 are unchecked, partial and checked, as in Qt::CheckState. For example, group
// states 2, 2 and 0 give all=2 and none=1, so Select All becomes partial. With no groups, all
// equals the size of 0, so the state is checked. The signal fires on every call, even if the state
// did not change.
void PhotoView::UpdateSelectAllState()
{
    int none = 0;
    int all = 0;
    for (ImagePreviewControls *group : qAsConst(m_groups)) {
        const int state = group->DateCheckState();
        none += state == 0 ? 1 : 0;
        all += state == 2 ? 1 : 0;
    }
    const int state = all == m_groups.size() ? 2 : none == m_groups.size() ? 0 : 1;
    checkBox_selectAll->setCheckState(static_cast<Qt::CheckState>(state));
    emit checkCheckSignal(state);
}

void PhotoView::ApplyCategoryBoxState(bool checked)
{
    // A checked kind box needs nothing, because building already picked every picture.
    if (!checked && m_viewMode != 0)
        receiveLeftCheckBoxState(false);
}

void PhotoView::receiveLeftCheckBoxState(bool checked)
{
    // Mode 0 never changes a pick, so the window's box is ignored.
    if (m_viewMode == 0)
        return;
    slotCheckBoxSelectAll(checked);
}
