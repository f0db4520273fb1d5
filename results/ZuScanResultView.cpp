#include "ZuScanResultView.h"

#include "BookMarkView.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "ContactView.h"
#include "MessageView.h"
#include "MediaKindPages.h"
#include "RecordTablePage.h"
#include "Note.h"
#include "SafariCache.h"
#include "SafariCookie.h"
#include "SafariHistory.h"
#include "ScanningData.h"
#include "ZuMovieGate.h"
#include "ZuWechatView.h"
#include "ZuWhatsappView.h"

#include <AppStyle.h>
#include <CStrangeCheckbox.h>
#include <Controller.h>
#include <GlobalData.h>
#include <Log.h>
#include <ShellServices.h>
#include <TaskCallback.h>
#include <TimeScale.h>
#include <ZuCustomNOButton.h>
#include <ZuMessageBox.h>
#include <ZuProgressBarGif.h>
#include <ZuStyleScrollArea.h>
#include <ZuStyleTreeWidget.h>

#include <QDebug>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QMovie>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

bool s_scanDataLoaded = false;

// Pause between the end of a scan and its results, so the last progress step is seen.
constexpr int kResultPauseMs = 1000;

QFont styleFont(int id)
{
    return AppStyle::instance().fontForStyle(id);
}

QFont pointFont(const char *family, int points, bool bold = false)
{
    QFont font{QLatin1String(family)};
    font.setPointSize(points);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

const char *showLogTag(int kind)
{
    switch (kind) {
    case ScanKind::Message: return "SHOW_MSG";
    case ScanKind::SmsAttachment: return "SHOW_SMSATTACHMENTS";
    case ScanKind::Photo: return "SHOW_IMAGE";
    case ScanKind::CallHistory: return "SHOW_CALLRECORD";
    case ScanKind::Calendar: return "SHOW_CALENDAR";
    case ScanKind::Contact: return "SHOW_CONTACT";
    case ScanKind::WhatsApp: return "SHOW_WHATSAPP";
    case ScanKind::WhatsAppAttachment: return "SHOW_WHATSAPPATTACHMENTS";
    case ScanKind::Note: return "SHOW_MEMO";
    case ScanKind::Bookmark: return "SHOW_BOOKMARK";
    case ScanKind::SafariHistory: return "SHOW_SAFARIHISTORY";
    case ScanKind::VoiceMemo: return "SHOW_VOICEMEMO";
    case ScanKind::WeChat: return "SHOW_WECHAT";
    case ScanKind::Kik: return "SHOW_KIK";
    case ScanKind::SafariCache: return "SHOW_SAFARICACHE";
    case ScanKind::SafariCookie: return "SHOW_SAFARICOOKIE";
    case ScanKind::NoteAttachment: return "SHOW_MEMOATTACHMENT";
    case ScanKind::Viber: return "SHOW_VIBER";
    case ScanKind::KikAttachment: return "SHOW_KIKATTACHMENT";
    default: return nullptr;
    }
}

const QString kWeChatAccountPrefix = QStringLiteral("WeChat_");

} // namespace

bool isScanDataLoaded()
{
    return s_scanDataLoaded;
}

void setScanDataLoaded(bool loaded)
{
    s_scanDataLoaded = loaded;
}

ZuScanResultView::ZuScanResultView(int viewMode, int loadMode, QWidget *parent)
    : QWidget(parent)
    , m_viewMode(viewMode)
    , m_loadMode(loadMode)
    , m_lists(CGlobalData::GetInstance())
    , m_endTimer(new QTimer(this))
{
    BuildForm();
    m_labelSizeCount->hide();
    m_skinFolder = AppStyle::instance().skinPath();
    ResetCounters();

    m_btnBack->setTextRect(QRect(0, 0, 110, 30));
    m_btnEraseNow->setTextRect(QRect(0, 0, 110, 30));
    m_btnStop->setTextRect(QRect(0, 0, 60, 21));
    m_btnEraseNow->setStateImages(QStringLiteral("button110_2_normal.png"), QStringLiteral("button110_hover.png"),
                                  QStringLiteral("button110_pressing.png"), QStringLiteral("button110_pressing.png"),
                                  QStringLiteral("button110_disable.png"));
    m_btnBack->setStateImages(QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                              QStringLiteral("back_button_pressing.png"), QString(), QString());
    m_btnStop->setStateImages(QStringLiteral("stop_button_normal.png"), QStringLiteral("stop_button_hover.png"),
                              QStringLiteral("stop_button_pressing.png"), QString(), QString());
    const QColor white(Qt::white);
    m_btnBack->setStateTextColors(QColor(41, 144, 255), white, white, white, white);
    m_btnEraseNow->setStateTextColors(white, white, white, white, white);
    m_btnStop->setStateTextColors(white, white, white, white, white);

    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(3);
    m_tree->setColumnWidth(0, 20);
    m_tree->setColumnWidth(1, 20);
    m_tree->setColumnWidth(2, 110);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setRootIsDecorated(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Inactive, QPalette::Text, AppStyle::instance().colorForIndex(1));
    // A light selection, as in the tab bar and the record lists: the blue kind icons stay
    // visible on it.
    palette.setColor(QPalette::Highlight, QColor(229, 242, 255));
    palette.setColor(QPalette::HighlightedText, QColor(41, 144, 255));
    m_tree->setPalette(palette);
    palette.setColor(QPalette::WindowText, AppStyle::instance().colorForIndex(1));
    m_labelScanType->setPalette(palette);
    // Rows keep their 10 px of air above and below; sideways the name needs every pixel.
    m_tree->setStyleSheet(QStringLiteral("QTreeView::item{margin:10px 0px 10px 0px;}"));
    // Long kind names (and translations) wrap in their column instead of being cut.
    m_tree->setWordWrap(true);

    NewScanningPage();
    ZuMovieGate::playOnLabel(m_deviceImage, m_skinFolder + QStringLiteral("device_mini.png"));
    m_progress->startGifProgress(m_skinFolder + QStringLiteral("cache_clean_process_540x6.gif"));

    connect(m_btnStop, &QPushButton::clicked, this, &ZuScanResultView::OnClickedStopBtn);
    connect(m_btnEraseNow, &QPushButton::clicked, this, &ZuScanResultView::OnClickedEraseNowBtn);
    connect(m_btnBack, &QPushButton::clicked, this, &ZuScanResultView::OnClickedBackBtn);
    connect(m_tree, &QTreeWidget::itemClicked, this, &ZuScanResultView::TreeItemClicked);

    m_btnBack->setFont(styleFont(10));
    m_btnEraseNow->setFont(styleFont(10));
    for (QWidget *widget :
         {static_cast<QWidget *>(m_labelScanType), static_cast<QWidget *>(m_labelSizeCount),
          static_cast<QWidget *>(m_labelInfo), static_cast<QWidget *>(m_btnStop), static_cast<QWidget *>(m_tree)})
        widget->setFont(styleFont(8));
    m_btnEraseNow->setButtonEnabled(false);

    BuildKindTree();
    if (m_viewMode == 1)
        m_labelScanType->setText(tr("    Private Data"));
    RefreshKindItems(false);

    m_endTimer->setSingleShot(true);
    connect(m_endTimer, &QTimer::timeout, this, &ZuScanResultView::FinishScanShown);
    ConnectLoads();
    connect(this, &ZuScanResultView::SignalScanOver, this, &ZuScanResultView::slotAllTaskEnd);
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadFailed, this,
            &ZuScanResultView::SlotScanLoadFailed);
}

ZuScanResultView::~ZuScanResultView()
{
    // The base destructor may still hide the widget: nothing is reset on the way out.
    m_destroying = true;
    // The pages' models read the window's lists: they go first, while the lists exist.
    DeletePages();
}

void ZuScanResultView::BuildForm()
{
    setObjectName(QStringLiteral("ZuScanResultView"));
    resize(898, 680);
    setWindowTitle(tr("ZuScanResultView"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(0, grid->contentsMargins().top(), 0, 0);
    auto *column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    grid->addLayout(column, 0, 0);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget_4"));
    auto *bodyGrid = new QGridLayout(body);
    bodyGrid->setObjectName(QStringLiteral("gridLayout_3"));
    bodyGrid->setSpacing(0);
    bodyGrid->setContentsMargins(0, 0, 0, 0);
    column->addWidget(body);

    // Header: device picture, count, status text and progress, Stop.
    auto *header = new QWidget(body);
    header->setObjectName(QStringLiteral("widget"));
    header->setFixedHeight(71);
    header->setAutoFillBackground(true);
    bodyGrid->addWidget(header, 0, 0);
    bodyGrid->setRowStretch(0, 1);
    auto *headerGrid = new QGridLayout(header);
    headerGrid->setObjectName(QStringLiteral("gridLayout_5"));
    headerGrid->setSpacing(6);
    headerGrid->setVerticalSpacing(0);
    headerGrid->setContentsMargins(0, 0, 0, 0);
    auto *headerRow = new QHBoxLayout();
    headerRow->setObjectName(QStringLiteral("horizontalLayout"));
    headerRow->setSpacing(6);
    headerRow->setContentsMargins(50, headerRow->contentsMargins().top(), 40, headerRow->contentsMargins().bottom());
    headerGrid->addLayout(headerRow, 0, 0);
    auto *pictureColumn = new QVBoxLayout();
    pictureColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    pictureColumn->setSpacing(6);
    pictureColumn->setContentsMargins(pictureColumn->contentsMargins().left(), 0,
                                      pictureColumn->contentsMargins().right(), 7);
    m_deviceImage = new QLabel(header);
    m_deviceImage->setObjectName(QStringLiteral("labelImageMini_2"));
    m_deviceImage->setFixedSize(31, 42);
    m_deviceImage->setAlignment(Qt::AlignCenter);
    m_deviceImage->setFont(QFont(QStringLiteral("Tahoma")));
    pictureColumn->addWidget(m_deviceImage);
    headerRow->addLayout(pictureColumn);
    auto *middle = new QVBoxLayout();
    middle->setObjectName(QStringLiteral("verticalLayout_2"));
    middle->setSpacing(0);
    middle->setContentsMargins(middle->contentsMargins().left(), 10, middle->contentsMargins().right(), 16);
    auto *countRow = new QHBoxLayout();
    countRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    countRow->setSpacing(6);
    m_labelSizeCount = new QLabel(header);
    m_labelSizeCount->setObjectName(QStringLiteral("label_SizeCount"));
    m_labelSizeCount->setStyleSheet(QStringLiteral("color:#f7961f;"));
    m_labelInfo = new QLabel(header);
    m_labelInfo->setObjectName(QStringLiteral("labelInfo_4"));
    m_labelInfo->setFont(pointFont("Segoe UI", 10));
    m_labelInfo->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    countRow->addWidget(m_labelSizeCount);
    countRow->addWidget(m_labelInfo);
    countRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    middle->addLayout(countRow);
    m_progress = new ZuProgressBarGif(header);
    m_progress->setObjectName(QStringLiteral("widget_6"));
    middle->addWidget(m_progress);
    headerRow->addLayout(middle, 1);
    auto *stopColumn = new QVBoxLayout();
    stopColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    stopColumn->setSpacing(6);
    stopColumn->setContentsMargins(stopColumn->contentsMargins().left(), stopColumn->contentsMargins().top(),
                                   stopColumn->contentsMargins().right(), 6);
    stopColumn->addItem(new QSpacerItem(20, 34, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_btnStop = new ZuCustomNOButton(header);
    m_btnStop->setObjectName(QStringLiteral("pushButton_2"));
    m_btnStop->setFixedSize(60, 21);
    m_btnStop->setFont(pointFont("Segoe UI", 10, true));
    m_btnStop->setFlat(true);
    m_btnStop->setStyleSheet(QStringLiteral("selection-color: rgb(255, 255, 255);\ncolor: rgb(116, 209, 65);"));
    stopColumn->addWidget(m_btnStop);
    stopColumn->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));
    headerRow->addLayout(stopColumn);
    auto *grey = new QLabel(header);
    grey->setObjectName(QStringLiteral("label_7"));
    grey->setFixedHeight(0);
    grey->setStyleSheet(QStringLiteral("background-color: rgb(238, 238, 238);"));
    headerGrid->addWidget(grey, 1, 0);
    auto *ruleBox = new QWidget(header);
    ruleBox->setObjectName(QStringLiteral("widget_7"));
    ruleBox->setStyleSheet(QStringLiteral("border:none;"));
    auto *ruleRow = new QHBoxLayout(ruleBox);
    ruleRow->setObjectName(QStringLiteral("horizontalLayout_11"));
    ruleRow->setSpacing(0);
    ruleRow->setContentsMargins(32, 0, 9, 0);
    auto *rule = new QLabel(ruleBox);
    rule->setObjectName(QStringLiteral("label"));
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
    ruleRow->addWidget(rule);
    headerGrid->addWidget(ruleBox, 2, 0);

    // Body: the kind column, a rule, the page host.
    auto *bodyRow = new QGridLayout();
    bodyRow->setObjectName(QStringLiteral("gridLayout_2"));
    bodyRow->setSpacing(6);
    bodyRow->setHorizontalSpacing(1);
    bodyRow->setVerticalSpacing(2);
    bodyRow->setContentsMargins(0, bodyRow->contentsMargins().top(), 0, bodyRow->contentsMargins().bottom());
    bodyGrid->addLayout(bodyRow, 1, 0);
    auto *scroll = new ZuStyleScrollArea(body);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFixedWidth(202);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 202, 535);
    auto *background = new QWidget(contents);
    background->setObjectName(QStringLiteral("widget_background"));
    background->setGeometry(0, 0, 202, 501);
    background->setMinimumWidth(202);
    background->setMaximumWidth(180); // the minimum wins: the column stays 202 wide
    auto *backgroundGrid = new QGridLayout(background);
    backgroundGrid->setObjectName(QStringLiteral("gridLayout_4"));
    backgroundGrid->setSpacing(6);
    backgroundGrid->setContentsMargins(9, backgroundGrid->contentsMargins().top(), 0,
                                       backgroundGrid->contentsMargins().bottom());
    auto *treeColumn = new QVBoxLayout();
    treeColumn->setObjectName(QStringLiteral("verticalLayout_5"));
    treeColumn->setSpacing(6);
    treeColumn->setContentsMargins(22, treeColumn->contentsMargins().top(), treeColumn->contentsMargins().right(),
                                   treeColumn->contentsMargins().bottom());
    backgroundGrid->addLayout(treeColumn, 0, 0);
    m_labelScanType = new QLabel(background);
    m_labelScanType->setObjectName(QStringLiteral("label_Scan_Type"));
    m_labelScanType->setFont(pointFont("Segoe UI", 11, true));
    treeColumn->addWidget(m_labelScanType);
    m_tree = new ZuStyleTreeWidget(background);
    m_tree->setObjectName(QStringLiteral("treeWidget_Scan_Type"));
    m_tree->setFixedHeight(420);
    m_tree->setFont(pointFont("Tahoma", 10));
    m_tree->headerItem()->setText(0, QStringLiteral("1"));
    m_tree->setHeaderHidden(true);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treeColumn->addWidget(m_tree);
    treeColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    scroll->setWidget(contents);
    bodyRow->addWidget(scroll, 1, 0);
    auto *divider = new QWidget(body);
    divider->setObjectName(QStringLiteral("widget_5"));
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background-color: rgb(238, 238, 238);"));
    bodyRow->addWidget(divider, 1, 1);
    m_pageHost = new QWidget(body);
    m_pageHost->setObjectName(QStringLiteral("widget_2"));
    m_pageHost->setMinimumHeight(200);
    m_pageHost->setFont(pointFont("Tahoma", 10));
    bodyRow->addWidget(m_pageHost, 1, 2);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setMaximumHeight(1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: rgb(238, 238, 238);"));
    column->addWidget(line);

    // Button bar: Back and Erase Now.
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget_3"));
    buttons->setFixedHeight(60);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(32, 0, 32, 0);
    m_btnBack = new ZuCustomNOButton(buttons);
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_btnBack->setFixedSize(110, 30);
    m_btnBack->setFont(pointFont("Segoe UI", 11, true));
    m_btnBack->setFlat(true);
    m_btnBack->setStyleSheet(m_btnStop->styleSheet());
    buttonRow->addWidget(m_btnBack);
    buttonRow->addItem(new QSpacerItem(597, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnEraseNow = new ZuCustomNOButton(buttons);
    m_btnEraseNow->setObjectName(QStringLiteral("btnEraseNow"));
    m_btnEraseNow->setFixedSize(110, 30);
    m_btnEraseNow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_btnEraseNow->setFont(pointFont("Segoe UI", 11, true));
    m_btnEraseNow->setFlat(true);
    m_btnEraseNow->setStyleSheet(QStringLiteral("selection-color: rgb(255, 255, 255);\ncolor: rgb(255, 255, 255);"));
    buttonRow->addWidget(m_btnEraseNow);
    column->addWidget(buttons);

    m_labelScanType->setText(tr("Deleted Data"));
    m_labelSizeCount->setText(tr("TextLabel"));
    m_labelInfo->setText(tr("Scanning, please wait..."));
    m_btnStop->setText(tr(" Stop"));
    m_btnBack->setText(tr("   Back"));
    m_btnEraseNow->setText(tr("Erase Now"));
}

QString ZuScanResultView::DisplayName(const ScanKindInfo &info) const
{
    return tr(info.display);
}

void ZuScanResultView::BuildKindTree()
{
    for (const ScanKindInfo *info : scanKindsOfMode(m_viewMode))
        AddKindItem(*info);
}

void ZuScanResultView::AddKindItem(const ScanKindInfo &info)
{
    auto *box = new CStrangeCheckbox(m_tree);
    box->setObjectName(QStringLiteral("kindBox_%1").arg(info.kind));
    box->setText(QString());
    box->setCheckState(0);
    box->setCheckEnabled(false);
    box->setIcon(m_skinFolder + QLatin1String(info.icon));
    const int kind = info.kind;
    connect(box, &CStrangeCheckbox::clicked, this, [this, kind](bool checked) { OnKindBoxClicked(kind, checked); });
    auto *item = new QTreeWidgetItem(0);
    item->setDisabled(true);
    item->setText(2, DisplayName(info) + tr(" (%1)").arg(0));
    item->setText(3, QLatin1String(info.key));
    item->setFont(2, styleFont(4));
    m_tree->insertTopLevelItem(m_viewMode == 0 ? info.deletedPosition : info.privatePosition, item);
    m_tree->setItemWidget(item, 0, box);
    m_boxes.insert(kind, box);
    m_items.insert(kind, item);
}

void ZuScanResultView::AddWeChatAccountItem(int account)
{
    if (account <= 0 || account >= m_lists.WeChatAccountCount())
        return;
    auto *box = new CStrangeCheckbox(m_tree);
    box->setObjectName(QStringLiteral("wechatAccountBox_%1").arg(account));
    box->setText(QString());
    box->setCheckState(2);
    box->setCheckEnabled(true);
    box->setIcon(m_skinFolder + QStringLiteral("erase_scan_wechat.png"));
    connect(box, &CStrangeCheckbox::clicked, this, &ZuScanResultView::SlotCheckBoxChangeWechatList);
    m_wechatAccountBoxes << box;
    auto *item = new QTreeWidgetItem(0);
    item->setDisabled(false);
    item->setText(2, tr("WeChat_%1").arg(account) + tr(" (%1)").arg(m_lists.WeChatConversationCount(account)));
    // The key names the account for the click dispatch: never translated.
    item->setText(3, kWeChatAccountPrefix + QString::number(account));
    item->setFont(2, styleFont(4));
    if (m_viewMode == 0)
        m_tree->insertTopLevelItem(account + 9, item);
    else
        m_tree->addTopLevelItem(item);
    m_tree->setItemWidget(item, 0, box);
    m_wechatAccountItems << item;
    m_tree->header()->setStretchLastSection(false);
    m_tree->setColumnWidth(0, 20);
    m_tree->setColumnWidth(1, 20);
    m_tree->setColumnWidth(2, 110);
}

void ZuScanResultView::ConnectLoads()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    using V = ZuScanResultView;
    if (m_loadMode == 2) {
        connect(hub, &CTaskCallback::signalLoadSMSData, this, &V::SlotScanMsgFinished);
        connect(hub, &CTaskCallback::signalLoadCallendarData, this, &V::SlotScanCalendarFinished);
        connect(hub, &CTaskCallback::signalLoadCallLogData, this, &V::SlotScanCallhistoryFinished);
        connect(hub, &CTaskCallback::signalLoadNoteData, this, &V::SlotScanNoteFinished);
        connect(hub, &CTaskCallback::signalLoadSafariHistoryData, this, &V::SlotScanSafariHistoryFinished);
        connect(hub, &CTaskCallback::signalLoadBookMarkData, this, &V::SlotScanBookmarkFinished);
        connect(hub, &CTaskCallback::signalLoadPhotoAndVideoData, this, &V::SlotScanPhotoFinished);
        connect(hub, &CTaskCallback::signalLoadVoiceMemosData, this, &V::SlotScanVoiceFinished);
        connect(hub, &CTaskCallback::signalLoadWeChatData, this, &V::SlotScanWeChatFinished);
    } else if (m_loadMode == 3) {
        connect(hub, &CTaskCallback::signalLoadSMSData, this, &V::SlotScanMsgFinished);
        connect(hub, &CTaskCallback::signalLoadPhotoAndVideoData, this, &V::SlotScanPhotoFinished);
        connect(hub, &CTaskCallback::signalLoadNoteData, this, &V::SlotScanNoteFinished);
        connect(hub, &CTaskCallback::signalLoadCallLogData, this, &V::SlotScanCallhistoryFinished);
        connect(hub, &CTaskCallback::signalLoadWhatsAppData, this, &V::SlotScanWhatappsFinished);
        connect(hub, &CTaskCallback::signalLoadSafariHistoryData, this, &V::SlotScanSafariHistoryFinished);
        connect(hub, &CTaskCallback::signalLoadSafariCookieData, this, &V::SlotScanSafariCookieFinished);
        connect(hub, &CTaskCallback::signalLoadSafariCacheData, this, &V::SlotScanSafariCacheFinished);
        connect(hub, &CTaskCallback::signalLoadViberData, this, &V::SlotScanViberFinished);
        connect(hub, &CTaskCallback::signalLoadKikData, this, &V::SlotScanKikFinished);
        connect(hub, &CTaskCallback::signalLoadWeChatData, this, &V::SlotScanWeChatFinished);
    }
}

// ---- Lifecycle ----

void ZuScanResultView::ResetCounters()
{
    std::fill(std::begin(m_loadDone), std::end(m_loadDone), false);
    m_eraseRequested = false;
    m_scanFinished = false;
    m_resultLoaded = false;
    s_scanDataLoaded = false;
    m_totalRecords = 0;
    m_scanProgress = 0;
    m_wechatAccountIndex = 0;
    m_currentItem = nullptr;
    m_pages.clear();
    m_scanningPage = nullptr;
    m_wechatAccountPages.clear();
    if (!m_pageHost->layout()) {
        m_pageLayout = new QHBoxLayout(m_pageHost);
        m_pageLayout->setObjectName(QStringLiteral("horiznalLayout"));
        m_pageLayout->setSpacing(0);
        m_pageLayout->setContentsMargins(0, 0, 0, 0);
    }
    m_labelInfo->setText(tr("records detected."));
    m_labelSizeCount->setText(QString::number(m_totalRecords));
}

void ZuScanResultView::DeletePages()
{
    qDeleteAll(m_pages);
    m_pages.clear();
    delete m_scanningPage;
    m_scanningPage = nullptr;
    qDeleteAll(m_wechatAccountPages);
    m_wechatAccountPages.clear();
    for (int i = m_wechatAccountItems.size() - 1; i >= 0; --i) {
        QTreeWidgetItem *item = m_wechatAccountItems.at(i);
        delete m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(item));
        delete m_wechatAccountBoxes.value(i);
    }
    m_wechatAccountItems.clear();
    m_wechatAccountBoxes.clear();
}

void ZuScanResultView::NewScanningPage()
{
    m_scanningPage = new ScanningData(m_pageHost);
    m_scanningPage->setGeometry(m_pageHost->rect());
    m_pageLayout->addWidget(m_scanningPage);
    m_scanningPage->SetMovie(m_skinFolder + QStringLiteral("erase_scanning_data.gif"), 1);
    m_scanningPage->show();
}

void ZuScanResultView::ClearScanLists()
{
    m_lists.ClearAll();
}

void ZuScanResultView::ResetForScan()
{
    if (m_scanRunning) {
        // Leaving a running scan stops its loads; their late signals find no scan open.
        m_scanRunning = false;
        CController::GetInstance()->StopAll();
    }
    m_endTimer->stop();
    DeletePages();
    ResetCounters();
    ClearScanLists();
    RefreshKindItems(false);
    NewScanningPage();
    m_btnEraseNow->setButtonEnabled(false);
    m_progress->show();
    m_progress->setProgressValue(0);
    m_btnStop->show();
}

void ZuScanResultView::StartScan()
{
    const bool used = m_scanRunning || m_scanFinished || m_endTimer->isActive() || m_totalRecords > 0
                      || std::any_of(std::begin(m_loadDone), std::end(m_loadDone), [](bool done) { return done; });
    if (used)
        ResetForScan();
    m_scanRunning = true;
}

bool ZuScanResultView::IsCurrentMode() const
{
    return Shell::services()->currentModelIndex() == m_loadMode;
}

void ZuScanResultView::OnLoadFinished(ScanLoad load)
{
    OnLoadReported(load, false);
}

void ZuScanResultView::SlotScanLoadFailed(int kind, int error)
{
    ScanLoad load = ScanLoad::Count;
    if (!scanLoadOfFailure(kind, &load) || !scanLoadsOfMode(m_loadMode).contains(load))
        return;
    writeLog("scan result: load %s failed, error %d", scanLoadTag(load), error);
    OnLoadReported(load, true);
}

void ZuScanResultView::OnLoadReported(ScanLoad load, bool failed)
{
    if (!IsCurrentMode())
        return;
    const int index = static_cast<int>(load);
    // A signal outside a running scan, or a second one of the same kind, belongs to a
    // load that was stopped or left: it must not count into this window.
    if (!m_scanRunning || m_loadDone[index]) {
        qDebug() << "dropped late load signal" << scanLoadTag(load);
        return;
    }
    m_loadDone[index] = true;
    // A failed load keeps nothing: its lists may hold an earlier, unfiltered load.
    if (failed)
        m_lists.DropLoad(load);
    else
        m_totalRecords += m_lists.ApplyLoad(load, m_viewMode);
    if (load == ScanLoad::WeChat && m_lists.WeChatAccountCount() > 1) {
        for (int account = 1; account < m_lists.WeChatAccountCount(); ++account) {
            AddWeChatAccountItem(account);
            auto *page = new ZuWechatView(m_viewMode, &m_lists.weChatAccounts, account, m_pageHost);
            connect(page, QOverload<int, int>::of(&ZuWechatView::checkCheckSignal), this,
                    &ZuScanResultView::synchronizeWechatListCheckSlot);
            connect(this, &ZuScanResultView::checkBoxChangeWechatListSignal, page,
                    QOverload<bool, int>::of(&ZuWechatView::receiveLeftCheckBoxState));
            page->setGeometry(m_pageHost->rect());
            m_pageLayout->addWidget(page);
            page->InitData();
            page->hide();
            m_wechatAccountPages << page;
        }
    }
    ShowHeaderCount();
    RefreshKindItems(true);
    AdvanceScanProgress();
    CheckScanOver();
    qDebug().noquote() << scanLoadTag(load) << m_totalRecords;
}

void ZuScanResultView::ShowHeaderCount()
{
    QString text = tr("records detected.");
    if (text.contains(QLatin1String("%1")))
        text = text.arg(m_totalRecords);
    if (m_totalRecords > 0) {
        m_labelSizeCount->setText(QString::number(m_totalRecords));
        m_labelSizeCount->show();
    }
    m_labelInfo->setText(text);
}

void ZuScanResultView::AdvanceScanProgress()
{
    if (m_viewMode == 0)
        m_scanProgress += 11;
    else if (m_viewMode == 1)
        m_scanProgress += 9;
    else
        return;
    m_scanProgress = qMin(m_scanProgress, 100);
    m_progress->setProgressValue(m_scanProgress);
}

void ZuScanResultView::CheckScanOver()
{
    const QList<ScanLoad> loads = scanLoadsOfMode(m_loadMode);
    if (loads.isEmpty())
        return;
    for (ScanLoad load : loads) {
        if (!m_loadDone[static_cast<int>(load)])
            return;
    }
    emit SignalScanOver();
}

void ZuScanResultView::slotAllTaskEnd()
{
    // The scan ends once: a Stop confirmed after the last kind arrived, or a late
    // signal, finds no running scan.
    if (m_scanRunning && IsCurrentMode()) {
        m_scanRunning = false;
        qDebug("load data End!");
        // A kind whose load did not end keeps nothing: a partial, unfiltered list must
        // never be offered for erasing.
        for (ScanLoad load : scanLoadsOfMode(m_loadMode)) {
            if (!m_loadDone[static_cast<int>(load)])
                m_lists.DropLoad(load);
        }
        m_endTimer->start(TimeScale::scaled(kResultPauseMs));
    }
    Shell::services()->setOtherTabsEnabled(true);
}

void ZuScanResultView::FinishScanShown()
{
    m_scanFinished = true;
    m_resultLoaded = true;
    s_scanDataLoaded = true;
    RefreshKindItems(true);
    m_btnBack->setEnabled(true);
    // The first kind's page is opened once: by the selection of the first kind, or else
    // by re-opening the kind that was current.
    QTreeWidgetItem *const current = m_currentItem;
    if (m_totalRecords > 0) {
        SelectFirstKind();
        m_btnEraseNow->setButtonEnabled(true);
    } else {
        m_btnEraseNow->setButtonEnabled(false);
    }
    ShowHeaderCount();
    m_btnStop->hide();
    m_progress->hide();
    m_progress->setProgressValue(0);
    m_progress->stopTimer();
    if (m_scanningPage)
        m_scanningPage->StopMovie();
    if (m_totalRecords == 0) {
        HideAllPages();
        if (m_scanningPage) {
            m_scanningPage->ShowNoDataImage(m_skinFolder + QStringLiteral("erase_scanning_no_data.png"), 1);
            m_scanningPage->show();
        }
    }
    if (QMovie *movie = m_deviceImage->movie())
        movie->stop();
    m_deviceImage->setPixmap(QPixmap(m_skinFolder + QStringLiteral("device_mini.png")));
    m_totalRecords = 0;
    if (current)
        TreeItemClicked(current, 0);
}

void ZuScanResultView::OnClickedStopBtn()
{
    ZuMessageBox box(tr("If you stop scanning, some data won't be detected. Are you sure to stop?"), QString(), 3,
                     this);
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    if (box.getResult() != 1)
        return;
    // While the box was open the scan may have ended by itself, or the window may have
    // been left (and reset): then there is nothing left to stop.
    if (!m_scanRunning || !m_shown)
        return;
    CController::GetInstance()->StopAll();
    slotAllTaskEnd();
    emit signalClickedStopBtn();
}

void ZuScanResultView::OnClickedBackBtn()
{
    ZuMessageBox box(tr("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
                     tr("Warning"), 3, this);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    if (box.getResult() == 1)
        emit SignalSwitchPage(0);
}

void ZuScanResultView::OnClickedEraseNowBtn()
{
    m_eraseRequested = true;
    emit SignalSwitchPage(3);
}

void ZuScanResultView::showEvent(QShowEvent *event)
{
    m_shown = true;
    m_eraseRequested = false;
    QWidget::showEvent(event);
}

void ZuScanResultView::hideEvent(QHideEvent *event)
{
    // A minimised main window hides nothing of the flow: only a real page change counts.
    if (!event->spontaneous() && !m_destroying) {
        m_shown = false;
        if (!m_eraseRequested) {
            const bool leftRunning = m_scanRunning;
            ResetForScan();
            // Leaving stops the loads, so no scan end will come to unlock the tabs.
            if (leftRunning)
                Shell::services()->setOtherTabsEnabled(true);
        }
    }
    QWidget::hideEvent(event);
}

// ---- Tree ----

void ZuScanResultView::RefreshKindTree(QTreeWidgetItem *item, bool loaded)
{
    if (!item)
        return;
    const ScanKindInfo *info = scanKindByKey(item->text(3));
    CStrangeCheckbox *box = info ? m_boxes.value(info->kind) : nullptr;
    if (!box)
        return; // WeChat account items keep the count they were made with
    QString name = item->text(2);
    const int paren = name.lastIndexOf(QLatin1Char('('));
    if (paren >= 0)
        name = name.left(qMax(0, paren - 1));
    // Only a kind whose load ended in this scan shows what its lists hold.
    const int count = loaded && m_loadDone[static_cast<int>(info->load)] ? m_lists.Count(info->kind) : 0;
    if (count > 0) {
        item->setDisabled(false);
        box->setCheckState(2);
        box->setCheckEnabled(true);
        box->setIcon(m_skinFolder + QLatin1String(info->icon));
    } else {
        box->setCheckState(0);
        box->setCheckEnabled(false);
        box->setIcon(m_skinFolder + QLatin1String(info->noDataIcon));
        item->setDisabled(true);
    }
    QString text = QStringLiteral("%1 (%2)").arg(name).arg(count);
    // A last line too long for the name column puts the count on a line of its own.
    const QFontMetrics metrics(item->font(2));
    const int visible = m_tree->viewport()->width() - m_tree->header()->sectionViewportPosition(2);
    const int room = qMin(m_tree->columnWidth(2), visible > 0 ? visible : m_tree->columnWidth(2)) - 8;
    if (metrics.horizontalAdvance(text.section(QLatin1Char('\n'), -1)) > room)
        text = QStringLiteral("%1\n(%2)").arg(name).arg(count);
    item->setText(2, text);
    if (info->tooltip)
        item->setToolTip(2, text);
}

void ZuScanResultView::RefreshKindItems(bool loaded)
{
    const int n = m_tree->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        RefreshKindTree(m_tree->topLevelItem(i), loaded);
    qDebug() << "ret ===============>" << n;
}

QTreeWidgetItem *ZuScanResultView::KindItem(int kind) const
{
    return m_items.value(kind);
}

CStrangeCheckbox *ZuScanResultView::WeChatAccountBox(int account) const
{
    return m_wechatAccountBoxes.value(account - 1);
}

QWidget *ZuScanResultView::WeChatAccountPage(int account) const
{
    return m_wechatAccountPages.value(account - 1);
}

void ZuScanResultView::SelectOnlyItem(QTreeWidgetItem *clicked, bool selected)
{
    const QString text = clicked->text(2);
    const int open = text.indexOf(QLatin1Char('('));
    const int close = text.indexOf(QLatin1Char(')'));
    const int count = open >= 0 && close > open ? text.mid(open + 1, close - open - 1).toInt() : 0;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        if (item != clicked) {
            if (item->isSelected() != selected)
                item->setSelected(selected);
        } else if (count > 0) {
            item->setSelected(true);
        }
    }
}

void ZuScanResultView::SelectFirstKind()
{
    if (m_currentItem)
        return;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        if (!item->isDisabled()) {
            TreeItemClicked(item, 0);
            item->setSelected(true);
            return;
        }
    }
}

void ZuScanResultView::TreeItemClicked(QTreeWidgetItem *item, int)
{
    // Qt reports clicks on disabled items too: a greyed kind opens nothing.
    if (!item || !m_scanFinished || item->isDisabled())
        return;
    SelectOnlyItem(item, false);
    m_currentItem = item;
    const QString key = item->text(3);
    if (key.startsWith(kWeChatAccountPrefix)) {
        m_wechatAccountIndex = key.mid(kWeChatAccountPrefix.size()).toInt() - 1;
        ShowKindPage(ScanKind::WeChatAccount);
        return;
    }
    // Only a kind whose load finished in this scan has records worth showing.
    const ScanKindInfo *info = scanKindByKey(key);
    if (info && m_loadDone[static_cast<int>(info->load)] && m_lists.HasRecords(info->kind))
        ShowKindPage(info->kind);
}

void ZuScanResultView::HideAllPages()
{
    for (QWidget *page : qAsConst(m_pages)) {
        if (page)
            page->hide();
    }
    if (m_scanningPage)
        m_scanningPage->hide();
    for (QWidget *page : qAsConst(m_wechatAccountPages)) {
        if (page)
            page->hide();
    }
}

RecordTablePage *ZuScanResultView::MakeRecordPage(int kind)
{
    ScanResultLists &l = m_lists;
    switch (kind) {
    case ScanKind::CallHistory: return new CallLogView(m_viewMode, &l.callLogs, m_pageHost);
    case ScanKind::Contact: return new ContactView(m_viewMode, &l.contacts, m_pageHost);
    case ScanKind::Calendar: return new CallendarView(m_viewMode, &l.calendar, m_pageHost);
    case ScanKind::Bookmark: return new BookMarkView(m_viewMode, &l.bookmarks, m_pageHost);
    case ScanKind::SafariHistory: return new SafariHistory(m_viewMode, &l.safariHistory, m_pageHost);
    case ScanKind::SafariCookie: return new SafariCookie(m_viewMode, &l.safariCookies, m_pageHost);
    case ScanKind::SafariCache: return new SafariCache(m_viewMode, &l.safariCache, m_pageHost);
    // The window's own list: the flags ticked on the page are those the erase reads.
    case ScanKind::Note: return new Note(m_viewMode, &l.notes, m_pageHost);
    default: return nullptr;
    }
}

QWidget *ZuScanResultView::MakeConversationPage(int kind)
{
    const auto fromTree = [this, kind](auto *page) {
        connect(this, &ZuScanResultView::kindBoxChanged, page, [page, kind](int changed, bool checked) {
            if (changed == kind)
                page->receiveLeftCheckBoxState(checked);
        });
    };
    const auto toTree = [this, kind](int check) {
        synchronizeKindCheck(kind, check);
    };
    if (kind == ScanKind::Message) {
        auto *page = new MessageView(m_viewMode, &m_lists.smsConversations, m_pageHost);
        connect(page, &MessageView::checkCheckSignal, this, toTree);
        fromTree(page);
        page->ReloadData();
        return page;
    }
    if (kind == ScanKind::WhatsApp || kind == ScanKind::Viber || kind == ScanKind::Kik) {
        const int app = kind == ScanKind::WhatsApp ? 0 : (kind == ScanKind::Viber ? 1 : 2);
        QList<WhatsAppSessionRecord> *sessions = kind == ScanKind::WhatsApp ? &m_lists.whatsAppSessions
                                                 : kind == ScanKind::Viber  ? &m_lists.viberSessions
                                                                            : &m_lists.kikSessions;
        auto *page = new ZuWhatsappView(app, m_viewMode, sessions, m_pageHost);
        connect(page, &ZuWhatsappView::checkCheckSignal, this, toTree);
        fromTree(page);
        page->ReloadData();
        return page;
    }
    if (kind == ScanKind::WeChat) {
        auto *page = new ZuWechatView(m_viewMode, &m_lists.weChatAccounts, m_pageHost);
        connect(page, QOverload<int, int>::of(&ZuWechatView::checkCheckSignal), this,
                &ZuScanResultView::synchronizeWechatCheckSlot);
        fromTree(page);
        page->InitData();
        return page;
    }
    return nullptr;
}

QWidget *ZuScanResultView::MakeKindPage(int kind)
{
    if (RecordTablePage *table = MakeRecordPage(kind)) {
        connect(table, &RecordTablePage::checkCheckSignal, this,
                [this, kind](int check) { synchronizeKindCheck(kind, check); });
        connect(this, &ZuScanResultView::kindBoxChanged, table, [table, kind](int changed, bool checked) {
            if (changed == kind)
                table->receiveLeftCheckBoxState(checked);
        });
        table->ReloadData();
        return table;
    }
    if (QWidget *page = MakeConversationPage(kind))
        return page;
    return MediaKindPages::Make(this, kind, m_pageHost);
}

void ZuScanResultView::ShowKindPage(int kind)
{
    HideAllPages();
    if (kind == ScanKind::WeChatAccount) {
        if (QWidget *page = m_wechatAccountPages.value(m_wechatAccountIndex))
            page->show();
        return;
    }
    const char *tag = showLogTag(kind);
    if (!tag)
        return;
    QWidget *page = m_pages.value(kind);
    if (!page) {
        page = MakeKindPage(kind);
        if (!page)
            return; // every kind with a log tag has a page; nothing to show otherwise
        page->setGeometry(m_pageHost->rect());
        m_pageLayout->addWidget(page);
        m_pages.insert(kind, page);
    }
    page->show();
    writeLog("%s", tag);
}

// ---- Check-state protocol ----

void ZuScanResultView::SetBox(CStrangeCheckbox *box, int state)
{
    if (!box)
        return;
    if (state == 0)
        m_btnEraseNow->setButtonEnabled(false);
    box->setCheckState(state);
}

void ZuScanResultView::OnKindBoxClicked(int kind, bool checked)
{
    CStrangeCheckbox *box = m_boxes.value(kind);
    if (!box)
        return;
    if (!s_scanDataLoaded) {
        // Before the results are shown a box shows what the last refresh gave it; no
        // record, page or Erase Now changes while the lists may still be filtered.
        RefreshKindTree(m_items.value(kind), true);
        return;
    }
    SetBox(box, checked ? 2 : 0);
    m_lists.SetChecked(kind, checked);
    UpdateEraseButton();
    emit kindBoxChanged(kind, checked);
}

void ZuScanResultView::SlotCheckBoxChangeWechatList(bool checked)
{
    auto *box = qobject_cast<CStrangeCheckbox *>(sender());
    const int i = m_wechatAccountBoxes.indexOf(box);
    if (i < 0 || i + 1 >= m_lists.WeChatAccountCount())
        return;
    if (!s_scanDataLoaded) {
        box->setCheckState(2);
        return;
    }
    SetBox(box, checked ? 2 : 0);
    m_lists.SetWeChatAccountChecked(i + 1, checked);
    UpdateEraseButton();
    emit checkBoxChangeWechatListSignal(checked, i + 1);
}

void ZuScanResultView::synchronizeKindCheck(int kind, int check)
{
    if (check >= 0 && check <= 2)
        SetBox(m_boxes.value(kind), check);
    UpdateEraseButton();
}

void ZuScanResultView::synchronizeWechatCheckSlot(int check, int indexID)
{
    if (indexID != 0)
        return;
    synchronizeKindCheck(ScanKind::WeChat, check);
}

void ZuScanResultView::synchronizeWechatListCheckSlot(int check, int indexID)
{
    if (indexID <= 0)
        return;
    if (check >= 0 && check <= 2)
        SetBox(m_wechatAccountBoxes.value(indexID - 1), check);
    UpdateEraseButton();
}

void ZuScanResultView::UpdateEraseButton()
{
    for (CStrangeCheckbox *box : qAsConst(m_boxes)) {
        if (box->checkState() != 0) {
            m_btnEraseNow->setButtonEnabled(true);
            return;
        }
    }
    for (CStrangeCheckbox *box : qAsConst(m_wechatAccountBoxes)) {
        if (box && box->checkState() != 0) {
            m_btnEraseNow->setButtonEnabled(true);
            return;
        }
    }
}

QList<ScanKindPick> ZuScanResultView::EraseSelection() const
{
    QList<ScanKindPick> picks;
    for (const ScanKindInfo *info : scanKindsOfMode(m_viewMode)) {
        if (info->kind == ScanKind::WeChat)
            continue;
        const CStrangeCheckbox *box = m_boxes.value(info->kind);
        if (box && box->isChecked() && m_loadDone[static_cast<int>(info->load)])
            picks << m_lists.Pick(info->kind);
    }
    if (!m_loadDone[static_cast<int>(ScanLoad::WeChat)])
        return picks;
    ScanKindPick wechat;
    wechat.kind = ScanKind::WeChat;
    for (int account = 0; account < m_lists.weChatAccounts.size(); ++account) {
        const CStrangeCheckbox *box =
            account == 0 ? m_boxes.value(ScanKind::WeChat) : m_wechatAccountBoxes.value(account - 1);
        if (!box || !box->isChecked())
            continue;
        for (const QSharedPointer<WeChatSessionRecord> &session : m_lists.weChatAccounts.at(account).m_conversations) {
            if (session && session->m_checked)
                wechat.ids << session->m_id;
        }
    }
    if (!wechat.ids.isEmpty())
        picks << wechat;
    return picks;
}
