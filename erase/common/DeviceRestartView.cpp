#include "DeviceRestartView.h"

#include "AppStyle.h"
#include "CEraseDataWid.h"
#include "Controller.h"
#include "EngineTypes.h"
#include "EraseCategory.h"
#include "EraseNotify.h"
#include "EraseProgressBand.h"
#include "EraseRestartWait.h"
#include "EraseTexts.h"
#include "EraseStopWait.h"
#include "RunStopBox.h"
#include "Log.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuMovieGate.h"
#include "ZuProgressBarGif.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QMovie>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using namespace EraseNotify;
const int kRestartTimeoutMs = 300000;
const int kCancelReturnMs = 6000;

QString skinFile(const char *name)
{
    return AppStyle::instance().skinPath() + QLatin1String(name);
}
} // namespace

const char *DeviceRestartView::categoryKey(int category)
{
    return category >= 0 && category < kCategoryCount ? eraseCategory(category).key : "";
}

DeviceRestartView::DeviceRestartView(const EraseFlow &flow, Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
    , m_kind(kind)
    , m_ownRun(flow.tab)
    , m_returnTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("DeviceRestartView"));
    std::fill(std::begin(m_finished), std::end(m_finished), true);
    std::fill(std::begin(m_selected), std::end(m_selected), false);
    const EraseProgressBand parts = EraseProgressBand::build(this, QSize(27, 45), QSize(60, 24),
                                                             tr("Erase data, please wait..."), tr("Stop"), true);
    QWidget *band = parts.band;
    m_imageMini = parts.imageMini;
    m_info = parts.info;
    m_progress = parts.progress;
    m_progress->setObjectName(QStringLiteral("widget_3"));
    m_stop = parts.stop;
    m_deviceMovie = parts.deviceMovie;

    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("widget_2"));
    m_imageMax = new QLabel(centre);
    m_imageMax->setObjectName(QStringLiteral("labelImageMax_2"));
    m_imageMax->setAlignment(Qt::AlignCenter);
    m_eraseList = new CEraseDataWid(centre);
    m_eraseList->addIcons(m_flow.eraseListIcons);
    m_eraseList->setObjectName(QStringLiteral("widget_restart"));
    m_topSpacer = new QSpacerItem(20, 50, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_leftSpacer = new QSpacerItem(110, 60, QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *grid = new QGridLayout(centre);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addItem(m_topSpacer, 0, 1);
    grid->addItem(m_leftSpacer, 1, 0);
    grid->addWidget(m_imageMax, 1, 1);
    grid->addWidget(m_eraseList, 1, 2);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    grid->setColumnStretch(2, 1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(band);
    page->addWidget(centre, 1);

    m_eraseMovie = ZuMovieGate::playOnLabel(m_imageMax, skinFile("erase_process.gif"));
    m_progress->startGifProgress(skinFile("/cacheCleanProcess_500_8.gif"));
    m_progress->setProgressValue(1);
    m_info->setText(tr("Erasing data, please wait..."));

    connect(m_stop, &QPushButton::clicked, this, &DeviceRestartView::OnRestartStopBtn);
    applyLook(false);
    m_returnTimer->setSingleShot(true);
    connect(m_returnTimer, &QTimer::timeout, this, &DeviceRestartView::SlotRestoreReturn);

    CTaskCallback *hub = CTaskCallback::GetInstance();
    if (m_kind == Restarting) {
        m_restartTimer = new QTimer(this);
        connect(m_restartTimer, &QTimer::timeout, this, &DeviceRestartView::SlotTimeoutDone);
        SetAnalysingState();
        // A model that runs the jobs posts its restore before this page shows and hears it
        // itself; it drives this page, so a failure shows one box.
        if (m_flow.pagesRunJobs)
            connect(hub, &CTaskCallback::signalRestoreDevData, this, &DeviceRestartView::slotResatrProcess);
        connect(this, &DeviceRestartView::signalUpdateRestoreProcess, this,
                &DeviceRestartView::slotUpdateBackupProcess);
    } else {
        m_info->setText(tr("Erasing data..."));
        m_progress->startGifProgress(skinFile("cache_clean_processBar.gif"));
        for (int category = 0; category < kCategoryCount; ++category)
            connect(hub, findDataKind(eraseCategory(category).kind)->erased, this,
                    [this, category] { markFinished(category); });
        connect(hub, &CTaskCallback::signalEraseFailed, this, &DeviceRestartView::eraseFailed);
        connect(this, &DeviceRestartView::signEraseFinished, this, &DeviceRestartView::slotEraseFinished);
    }
}

DeviceRestartView::~DeviceRestartView()
{
    m_deviceMovie->stop();
    m_eraseMovie->stop();
    delete m_deviceMovie;
    delete m_eraseMovie;
}

void DeviceRestartView::applyLook(bool restart)
{
    m_imageMax->setVisible(restart);
    m_eraseList->setVisible(!restart);
    const QSizePolicy::Policy policy = restart ? QSizePolicy::Expanding : QSizePolicy::Fixed;
    m_topSpacer->changeSize(20, restart ? 190 : 50, policy, policy);
    m_leftSpacer->changeSize(restart ? 334 : 110, restart ? 20 : 60, policy, policy);
    if (layout())
        layout()->invalidate();
}

QString DeviceRestartView::infoText() const
{
    return m_info->text();
}

bool DeviceRestartView::isReconnectTimerRunning() const
{
    return m_restartTimer && m_restartTimer->isActive();
}

void DeviceRestartView::SetEraseSelection(const QMap<QString, bool> &selection, int estimatedMinutes)
{
    std::fill(std::begin(m_finished), std::end(m_finished), true);
    std::fill(std::begin(m_selected), std::end(m_selected), false);
    for (int category = 0; category < kCategoryCount; ++category) {
        if (selection.value(QLatin1String(eraseCategory(category).key), false)) {
            m_finished[category] = false;
            m_selected[category] = true;
            writeLog("%s", eraseCategory(category).selectedLog);
        }
    }
    m_eraseList->SetEraseList(m_flow.eraseListTitle, selection);
    // Each run gets its own forecast from the device's figures as they now stand.
    m_progress->startGifProgress(skinFile("cache_clean_processBar.gif"));
    // The user was just told how long the run takes: the page says the same.
    if (estimatedMinutes > 0)
        m_progress->setForecastMinutes(estimatedMinutes);
    m_stop->show();
    m_running = true;
    m_stopped = false;
    m_stopWait.cancel();
    m_stopUnsettled = false;
    if (m_kind == Erasing) {
        m_info->setText(tr("Erasing data..."));
        m_run->begin();
    }
}

QStringList DeviceRestartView::erasedKeys() const
{
    QStringList keys;
    for (int category = 0; category < kCategoryCount; ++category) {
        if (m_selected[category] && m_finished[category])
            keys << QLatin1String(eraseCategory(category).key);
    }
    return keys;
}

QStringList DeviceRestartView::notErasedKeys() const
{
    QStringList keys;
    for (int category = 0; category < kCategoryCount; ++category) {
        if (m_selected[category] && !m_finished[category])
            keys << QLatin1String(eraseCategory(category).key);
    }
    return keys;
}

void DeviceRestartView::markFinished(int category)
{
    if (m_stopped && m_selected[category] && !m_finished[category]) {
        // The job ran before the stop reached it: what the page tells must say so.
        m_finished[category] = true;
        emit signalErasedAfterStop();
        return;
    }
    if (!m_running || !m_run->tabShown())
        return;
    m_finished[category] = true;
    CheckAllEraseFinished();
}

void DeviceRestartView::CheckAllEraseFinished()
{
    if (std::all_of(std::begin(m_finished), std::end(m_finished), [](bool done) { return done; }))
        emit signEraseFinished();
}

void DeviceRestartView::eraseFailed(int failedKind, int error)
{
    // The erase a stop awaits was cut off by the device leaving: it may have erased its
    // kind before.
    if (m_stopWait.noteFailure(error))
        return;
    if (!m_running || !m_run->tabShown())
        return;
    int category = -1;
    for (int i = 0; i < kCategoryCount; ++i) {
        if (findDataKind(eraseCategory(i).kind)->eraseFailure == failedKind)
            category = i;
    }
    if (category < 0 || m_finished[category])
        return;
    // The run has failed: what it still has queued must not run on, and no restore follows.
    m_running = false;
    writeLog("erase %s failed. error code:%d", eraseCategory(category).key, error);
    CController::GetInstance()->StopAll();
    Shell::services()->setOtherTabsEnabled(true);
    if (RunGuard::deviceLeft(error)) {
        emit signalDeviceLeft();
        return;
    }
    // Over before the box: the device leaving while it is up is no news.
    m_run->end();
    ZuMessageBox box(QString(), tr("Data Erasing Failed"), ZuMessageBox::Ok, this);
    box.setText(tr("Some of the selected data could not be erased. Please reconnect your device and try it again. "
                   "(error code: %1)")
                    .arg(error));
    box.exec();
    if (m_run->tabShown())
        emit SignalSwitchPage(m_targets.failed);
}

void DeviceRestartView::slotEraseFinished()
{
    if (!m_running || !m_run->tabShown())
        return;
    m_running = false;
    CController::GetInstance()->PostRestoreTask(CController::RestoreLastBackup);
    writeLog("%s", m_flow.logTag);
    emit SignalSwitchPage(m_targets.next);
}

void DeviceRestartView::SetAnalysingState()
{
    m_progress->setProgressValue(1);
    m_info->setText(tr("Analying data,please wait..."));
    applyLook(true);
    m_stop->show();
    if (m_restartTimer)
        m_restartTimer->stop();
    m_restarting = false;
}

void DeviceRestartView::slotResatrProcess(int type, int value)
{
    if (!m_running || !m_run->tabShown())
        return;
    if (type == RestoreProgress) {
        emit signalUpdateRestoreProcess(value);
        return;
    }
    if (type == RestoreRestarts) {
        onDeviceRestarting();
        return;
    }
    m_running = false;
    writeLog("restore failed. error code:%d", value);
    Shell::services()->setOtherTabsEnabled(true);
    if (RunGuard::deviceLeft(value)) {
        emit signalDeviceLeft();
        return;
    }
    m_run->end();
    ZuMessageBox box(EraseRestartWait::restoreFailureText(value), tr("Data Erasing Failed"), ZuMessageBox::Ok, this);
    box.exec();
    if (m_run->tabShown())
        emit SignalSwitchPage(m_targets.failed);
}

void DeviceRestartView::onDeviceRestarting()
{
    m_info->setText(tr("Restarting device,please wait..."));
    m_running = true;
    m_restarting = true;
    // Known by its id: the library may hand the device a new handle when it is back.
    m_restartDevice = CController::GetInstance()->lastDeviceId();
    m_otherDeviceTold = false;
    Shell::services()->setProgramState(true);
    m_progress->setGif(skinFile("cache_clean_processBar.gif"));
    m_stop->hide();
    if (m_restartTimer)
        m_restartTimer->start(TimeScale::scaledTimeout(kRestartTimeoutMs));
}

void DeviceRestartView::slotUpdateBackupProcess(int nValue)
{
    m_progress->setProgressValue(qMin(nValue, 99));
}

void DeviceRestartView::OnDeviceReconnected()
{
    // The device is back: what follows is its connect (and maybe the unlock tip), not a
    // time-out; leaving again starts the countdown afresh.
    if (m_restartTimer)
        m_restartTimer->stop();
}

void DeviceRestartView::OnDeviceStateChanged()
{
    if (m_restarting && m_restartTimer)
        m_restartTimer->start(TimeScale::scaledTimeout(kRestartTimeoutMs));
}

bool DeviceRestartView::isAwaitedDevice() const
{
    return !m_restartDevice.isEmpty() && CController::GetInstance()->lastDeviceId() == m_restartDevice;
}

void DeviceRestartView::SlotTimeoutDone()
{
    if (m_timeoutBoxOpen)
        return;
    ++m_timeouts;
    // Another device in place of the one that restarted: reconnecting cannot help, and it
    // is said once.
    const bool other = EraseRestartWait::otherDeviceInstead(m_restartDevice);
    if (other && m_otherDeviceTold)
        return;
    m_otherDeviceTold = m_otherDeviceTold || other;
    m_timeoutBoxOpen = true;
    ZuMessageBox box(other ? EraseRestartWait::otherDeviceText()
                           : tr("Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly "
                                "wait for it to continue."),
                     tr("Warning"), ZuMessageBox::Yes, this);
    box.setIconImage(QStringLiteral("/tip_warning.png"));
    box.exec();
    m_timeoutBoxOpen = false;
}

void DeviceRestartView::OnRestartStopBtn()
{
    // Stopping already: a second stop asks nothing and changes nothing.
    if (m_stopWait.isAwaiting() || m_returnTimer->isActive())
        return;
    // The erase progress page erases; only the restore page restarts the device. The
    // erase texts are the fragment erase page's.
    const QString text =
        m_kind == Erasing
            ? EraseTexts::stopErasingQuestion()
            : tr("It may damage your data or device if you stop restarting. Are you sure you want to stop now?");
    const RunStopBox question{text,
                              tr("Warning"),
                              ZuMessageBox::Yes | ZuMessageBox::No,
                              QStringLiteral("tip_warning.png"),
                              {tr("Yes"), EraseTexts::stopErasingNo(), EraseTexts::stopErasingOk(), tr("Cancel")}};
    // The run may have finished, failed or reached the device's restart while the box was
    // open: then there is nothing left to stop.
    if (!question.confirm(this, m_run, m_stop, m_flow.tab) || !m_running)
        return;
    // The run's late notifications change no page from here on.
    m_running = false;
    m_stopped = m_kind == Erasing;
    emit signalStopConfirmed();
    if (m_kind == Erasing) {
        CController::GetInstance()->StopAll();
        // The erase the device runs now ends whatever is asked, and may erase its kind after
        // all: the page stays cancelling, with no Stop and the tabs held, until the worker has
        // passed it; then the stopped page tells what was erased.
        showCancelling();
        m_stopUnsettled = true;
        writeLog("erase waits for the running erase after the stop.");
        m_stopWait.begin(this, [this] { stoppedEraseEnded(); });
        return;
    }
    CController::GetInstance()->StopTask(CController::StopRestoreTask);
    // A model that drives the flow gives the tabs back with the stopped page.
    if (!m_flow.pagesRunJobs) {
        showCancelling();
        m_returnTimer->start(TimeScale::scaled(kCancelReturnMs));
        return;
    }
    Shell::services()->setOtherTabsEnabled(true);
    emit SignalSwitchPage(m_targets.stopped);
}

void DeviceRestartView::showCancelling()
{
    m_progress->setGif(skinFile("cache_clean_processBar.gif"));
    m_info->setText(tr("Cancelling, please wait a moment ..."));
    m_stop->hide();
}

void DeviceRestartView::stoppedEraseEnded()
{
    Shell::services()->setOtherTabsEnabled(true);
    if (m_stopWait.isCutOff()) {
        emit signalDeviceLeft();
        return;
    }
    m_stopUnsettled = false;
    emit SignalSwitchPage(m_targets.stopped);
}

void DeviceRestartView::SlotRestoreReturn()
{
    emit SignalSwitchPage(m_targets.stopped);
}

void DeviceRestartView::endRun()
{
    m_running = false;
    m_stopWait.cancel();
    m_returnTimer->stop();
    if (m_kind == Restarting)
        SetAnalysingState();
}

void DeviceRestartView::showEvent(QShowEvent *event)
{
    // The restore was posted right before this page was asked for.
    if (m_kind == Restarting && !event->spontaneous())
        m_running = true;
    QWidget::showEvent(event);
}

void DeviceRestartView::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous()) {
        endRun();
        Shell::services()->setProgramState(false);
    }
    QWidget::hideEvent(event);
}
