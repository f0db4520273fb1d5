#include "ZuScanResultView.h"

#include "ScanningData.h"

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
#include <ZuModel.h>
#include <ZuProgressBarGif.h>
#include <ZuStyleTreeWidget.h>

#include <QDebug>
#include <QHideEvent>
#include <QLabel>
#include <QMovie>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// Pause between the end of a scan and its results, so the last progress step is seen.
constexpr int kResultPauseMs = 1000;

} // namespace

ZuScanResultView::ZuScanResultView(int viewMode, int loadMode, QWidget *parent)
    : QWidget(parent)
    , m_viewMode(viewMode)
    , m_loadMode(loadMode)
    , m_lists(CGlobalData::GetInstance())
    , m_pageSet(this)
    , m_scan(loadMode)
    , m_tally(viewMode, loadMode)
    , m_endTimer(new QTimer(this))
{
    m_form.setupUi(this, m_viewMode);
    m_skinFolder = AppStyle::instance().skinPath();
    m_kinds.setup(m_form.tree, m_viewMode, m_skinFolder);
    m_pageSet.setup(m_form.pageHost, m_form.pageLayout, m_skinFolder);
    ResetCounters();
    m_pageSet.newScanningPage();

    connect(m_form.btnStop, &QPushButton::clicked, this, &ZuScanResultView::OnClickedStopBtn);
    connect(m_form.btnEraseNow, &QPushButton::clicked, this, &ZuScanResultView::OnClickedEraseNowBtn);
    connect(m_form.btnBack, &QPushButton::clicked, this, &ZuScanResultView::OnClickedBackBtn);
    connect(m_form.tree, &QTreeWidget::itemClicked, this, &ZuScanResultView::TreeItemClicked);

    for (const ScanKindInfo *info : scanKindsOfMode(m_viewMode)) {
        const int kind = info->kind;
        connect(m_kinds.addKind(*info), &CStrangeCheckbox::clicked, this,
                [this, kind](bool checked) { onKindBoxClicked(kind, checked); });
    }
    RefreshKindItems(false);

    m_endTimer->setSingleShot(true);
    connect(m_endTimer, &QTimer::timeout, this, &ZuScanResultView::finishScanShown);
    connectLoads();
    connect(this, &ZuScanResultView::SignalScanOver, this, &ZuScanResultView::slotAllTaskEnd);
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadFailed, this,
            &ZuScanResultView::slotScanLoadFailed);
}

ZuScanResultView::~ZuScanResultView()
{
    // The base destructor may still hide the widget: nothing is reset on the way out.
    m_destroying = true;
    // The pages' models read the window's lists: they go first, while the lists exist.
    DeletePages();
}

void ZuScanResultView::connectLoads()
{
    for (ScanLoad load : scanLoadsOfMode(m_loadMode))
        connect(CTaskCallback::GetInstance(), scanLoadSignal(load), this,
                [this, load] { onLoadReported(load, false); });
}

// ---- Lifecycle ----

void ZuScanResultView::ResetCounters()
{
    m_tally.reset();
    m_eraseRequested = false;
    m_scanFinished = false;
    m_resultLoaded = false;
    m_state.setLoaded(false);
    m_totalRecords = 0;
    m_wechatAccountIndex = 0;
    m_currentItem = nullptr;
    m_form.labelInfo->setText(tr("records detected."));
    m_form.labelSizeCount->setText(QString::number(m_totalRecords));
}

void ZuScanResultView::DeletePages()
{
    m_pageSet.deleteAll();
    m_kinds.removeWeChatAccounts();
}

void ZuScanResultView::ClearScanLists()
{
    m_lists.clearAll();
}

void ZuScanResultView::ResetForScan()
{
    if (m_scan.isActive()) {
        // Leaving a running scan stops its loads; their late signals find no scan open.
        m_scan.end();
        CController::GetInstance()->StopAll();
    }
    m_endTimer->stop();
    DeletePages();
    ResetCounters();
    ClearScanLists();
    RefreshKindItems(false);
    m_pageSet.newScanningPage();
    m_form.btnEraseNow->setButtonEnabled(false);
    m_form.progress->show();
    m_form.progress->setProgressValue(0);
    m_form.btnStop->show();
}

void ZuScanResultView::StartScan()
{
    if (m_scan.isActive() || m_scanFinished || m_endTimer->isActive() || m_totalRecords > 0 || m_tally.anyDone())
        ResetForScan();
    m_scan.begin();
}

void ZuScanResultView::slotScanLoadFailed(int kind, int error)
{
    ScanLoad load = ScanLoad::Count;
    if (!scanLoadOfFailure(kind, &load) || !scanLoadsOfMode(m_loadMode).contains(load))
        return;
    writeLog("scan result: load %s failed, error %d", scanLoadTag(load), error);
    onLoadReported(load, true);
}

void ZuScanResultView::onLoadReported(ScanLoad load, bool failed)
{
    // A signal outside a running scan of the tab shown, or a second one of the same kind,
    // belongs to a load that was stopped or left: it must not count into this window.
    if (!m_scan.tabShown())
        return;
    if (!m_scan.isActive() || !m_tally.report(load)) {
        qDebug() << "dropped late load signal" << scanLoadTag(load);
        return;
    }
    // A failed load keeps nothing: its lists may hold an earlier, unfiltered load.
    if (failed)
        m_lists.dropLoad(load);
    else
        m_totalRecords += m_lists.applyLoad(load, m_viewMode);
    // Every WeChat account past the first gets an item and a page of its own.
    for (int account = 1; load == ScanLoad::WeChat && account < m_lists.weChatAccountCount(); ++account) {
        connect(m_kinds.addWeChatAccount(account, m_lists.weChatConversationCount(account)), &CStrangeCheckbox::clicked,
                this, &ZuScanResultView::SlotCheckBoxChangeWechatList);
        m_pageSet.addWeChatAccount(account);
    }
    showHeaderCount();
    RefreshKindItems(true);
    m_form.progress->setProgressValue(m_tally.progress());
    if (m_tally.allDone())
        emit SignalScanOver();
    qDebug().noquote() << scanLoadTag(load) << m_totalRecords;
}

void ZuScanResultView::showHeaderCount()
{
    QString text = tr("records detected.");
    if (text.contains(QLatin1String("%1")))
        text = text.arg(m_totalRecords);
    if (m_totalRecords > 0) {
        m_form.labelSizeCount->setText(QString::number(m_totalRecords));
        m_form.labelSizeCount->show();
    }
    m_form.labelInfo->setText(text);
}

void ZuScanResultView::slotAllTaskEnd()
{
    // The scan ends once: a Stop confirmed after the last kind arrived, or a late
    // signal, finds no running scan.
    if (m_scan.isActive() && m_scan.tabShown()) {
        m_scan.end();
        qDebug("load data End!");
        // A kind whose load did not end keeps nothing: a partial, unfiltered list must
        // never be offered for erasing.
        for (ScanLoad load : m_tally.missing())
            m_lists.dropLoad(load);
        m_endTimer->start(TimeScale::scaled(kResultPauseMs));
    }
    Shell::services()->setOtherTabsEnabled(true);
}

void ZuScanResultView::finishScanShown()
{
    m_scanFinished = true;
    m_resultLoaded = true;
    m_state.setLoaded(true);
    RefreshKindItems(true);
    m_form.btnBack->setEnabled(true);
    // The first kind's page is opened once: by the selection of the first kind, or else
    // by re-opening the kind that was current.
    QTreeWidgetItem *const current = m_currentItem;
    if (m_totalRecords > 0) {
        SelectFirstKind();
        m_form.btnEraseNow->setButtonEnabled(true);
    } else {
        m_form.btnEraseNow->setButtonEnabled(false);
    }
    showHeaderCount();
    m_form.btnStop->hide();
    m_form.progress->hide();
    m_form.progress->setProgressValue(0);
    m_form.progress->stopTimer();
    ScanningData *scanning = m_pageSet.scanningPage();
    if (scanning)
        scanning->StopMovie();
    if (m_totalRecords == 0) {
        HideAllPages();
        if (scanning) {
            scanning->ShowNoDataImage(m_skinFolder + QStringLiteral("erase_scanning_no_data.png"), 1);
            scanning->show();
        }
    }
    if (QMovie *movie = m_form.deviceImage->movie())
        movie->stop();
    m_form.deviceImage->setPixmap(QPixmap(m_skinFolder + QStringLiteral("device_mini.png")));
    m_totalRecords = 0;
    if (current)
        TreeItemClicked(current, 0);
}

void ZuScanResultView::OnClickedStopBtn()
{
    ZuMessageBox box(tr("If you stop scanning, some data won't be detected. Are you sure to stop?"), QString(), 3,
                     this);
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    const quint64 ticket = m_scan.ticket();
    box.exec();
    if (box.getResult() != 1)
        return;
    // While the box was open the scan may have ended by itself, or the window may have
    // been left (and reset): then there is nothing left to stop.
    if (!m_scan.isActive() || !m_scan.answerCounts(ticket) || !m_shown)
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
        emit SignalSwitchPage(ZuModel::kFirstPage);
}

void ZuScanResultView::OnClickedEraseNowBtn()
{
    m_eraseRequested = true;
    emit SignalSwitchPage(m_targets.next);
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
            const bool leftRunning = m_scan.isActive();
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
    if (!info || !m_kinds.box(info->kind))
        return; // WeChat account items keep the count they were made with
    // Only a kind whose load ended in this scan shows what its lists hold.
    const int count = loaded && m_tally.isDone(info->load) ? m_lists.count(info->kind) : 0;
    m_kinds.showCount(item, *info, count);
}

void ZuScanResultView::RefreshKindItems(bool loaded)
{
    const int n = m_form.tree->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        RefreshKindTree(m_form.tree->topLevelItem(i), loaded);
    qDebug() << "ret ===============>" << n;
}

void ZuScanResultView::SelectFirstKind()
{
    if (m_currentItem)
        return;
    if (QTreeWidgetItem *item = m_kinds.firstEnabled()) {
        TreeItemClicked(item, 0);
        item->setSelected(true);
    }
}

void ZuScanResultView::TreeItemClicked(QTreeWidgetItem *item, int)
{
    // Qt reports clicks on disabled items too: a greyed kind opens nothing.
    if (!item || !m_scanFinished || item->isDisabled())
        return;
    m_kinds.selectOnly(item, false);
    m_currentItem = item;
    const QString key = item->text(3);
    int account = 0;
    if (ScanKindTree::accountOfKey(key, &account)) {
        m_wechatAccountIndex = account - 1;
        ShowKindPage(ScanKind::WeChatAccount);
        return;
    }
    // Only a kind whose load finished in this scan has records worth showing.
    const ScanKindInfo *info = scanKindByKey(key);
    if (info && m_tally.isDone(info->load) && m_lists.hasRecords(info->kind))
        ShowKindPage(info->kind);
}

void ZuScanResultView::HideAllPages()
{
    m_pageSet.hideAll();
}

void ZuScanResultView::ShowKindPage(int kind)
{
    if (kind == ScanKind::WeChatAccount)
        m_pageSet.showWeChatAccount(m_wechatAccountIndex);
    else
        m_pageSet.show(kind);
}

// ---- Check-state protocol ----

void ZuScanResultView::setBox(CStrangeCheckbox *box, int state)
{
    if (!box)
        return;
    if (state == 0)
        m_form.btnEraseNow->setButtonEnabled(false);
    box->setCheckState(state);
}

void ZuScanResultView::onKindBoxClicked(int kind, bool checked)
{
    CStrangeCheckbox *box = m_kinds.box(kind);
    if (!box)
        return;
    if (!m_state.isLoaded()) {
        // Before the results are shown a box shows what the last refresh gave it; no
        // record, page or Erase Now changes while the lists may still be filtered.
        RefreshKindTree(m_kinds.item(kind), true);
        return;
    }
    setBox(box, checked ? 2 : 0);
    m_lists.SetChecked(kind, checked);
    if (kind == ScanKind::WeChat)
        setWeChatAccountsChecked(checked);
    UpdateEraseButton();
    emit kindBoxChanged(kind, checked);
}

void ZuScanResultView::setWeChatAccountsChecked(bool checked)
{
    // Account entry 0 is the kind's own; the others are rows of their own the kind carries.
    for (int account = 1; account < m_lists.weChatAccountCount(); ++account) {
        CStrangeCheckbox *box = m_kinds.accountBox(account);
        if (!box)
            continue;
        setBox(box, checked ? 2 : 0);
        m_lists.setWeChatAccountChecked(account, checked);
        emit checkBoxChangeWechatListSignal(checked, account);
    }
}

void ZuScanResultView::SlotCheckBoxChangeWechatList(bool checked)
{
    auto *box = qobject_cast<CStrangeCheckbox *>(sender());
    const int i = m_kinds.accountOfBox(box) - 1;
    if (i < 0 || i + 1 >= m_lists.weChatAccountCount())
        return;
    if (!m_state.isLoaded()) {
        box->setCheckState(2);
        return;
    }
    setBox(box, checked ? 2 : 0);
    m_lists.setWeChatAccountChecked(i + 1, checked);
    UpdateEraseButton();
    emit checkBoxChangeWechatListSignal(checked, i + 1);
}

void ZuScanResultView::synchronizeKindCheck(int kind, int check)
{
    if (check >= 0 && check <= 2)
        setBox(m_kinds.box(kind), check);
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
        setBox(m_kinds.accountBox(indexID), check);
    UpdateEraseButton();
}

void ZuScanResultView::UpdateEraseButton()
{
    // Erase Now is on exactly while a box picks something of the shown results.
    m_form.btnEraseNow->setButtonEnabled(m_state.isLoaded() && m_kinds.anyChecked());
}

QList<ScanKindPick> ZuScanResultView::eraseSelection() const
{
    QList<ScanKindPick> picks;
    for (const ScanKindInfo *info : scanKindsOfMode(m_viewMode)) {
        if (info->kind == ScanKind::WeChat)
            continue;
        const CStrangeCheckbox *box = m_kinds.box(info->kind);
        if (box && box->isChecked() && m_tally.isDone(info->load))
            picks << m_lists.pick(info->kind);
    }
    if (!m_tally.isDone(ScanLoad::WeChat))
        return picks;
    ScanKindPick wechat;
    wechat.kind = ScanKind::WeChat;
    for (int account = 0; account < m_lists.weChatAccounts.size(); ++account) {
        const CStrangeCheckbox *box = account == 0 ? m_kinds.box(ScanKind::WeChat) : m_kinds.accountBox(account);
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
