#include "ScanAnalyzeView.h"

#include "AppStyle.h"
#include "Controller.h"
#include "EraseNotify.h"
#include "EraseProgressBand.h"
#include "EraseTexts.h"
#include "RunStopBox.h"
#include "ScanKinds.h"
#include "ShellServices.h"
#include "TaskCallback.h"
#include "TimeScale.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuMovieGate.h"
#include "ZuProgressBarGif.h"
#include "ZuScanResultView.h"

#include <QDebug>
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
const int kReturnHomeMs = 5000;
} // namespace

ScanAnalyzeView::ScanAnalyzeView(const EraseFlow &flow, QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
    , m_backup(flow.tab)
    , m_returnTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("ScanAnalyzeView"));
    setStyleSheet(QStringLiteral("border:none;"));
    const EraseProgressBand parts = EraseProgressBand::build(this, QSize(27, 45), QSize(60, 21),
                                                             ScanAnalyzeView::tr("Loading data, please wait..."),
                                                             ScanAnalyzeView::tr("Stop"), false);
    QWidget *band = parts.band;
    m_imageMini = parts.imageMini;
    m_info = parts.info;
    m_info->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    m_progress = parts.progress;
    m_progress->setObjectName(QStringLiteral("widget_3"));
    m_stop = parts.stop;
    m_deviceMovie = parts.deviceMovie;

    auto *lower = new QWidget(this);
    lower->setObjectName(QStringLiteral("widget_2"));
    auto *lineHost = new QWidget(lower);
    lineHost->setObjectName(QStringLiteral("widget_4"));
    auto *line = new QLabel(lineHost);
    line->setObjectName(QStringLiteral("label"));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
    auto *lineLayout = new QVBoxLayout(lineHost);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->addWidget(line);
    m_imageMax = new QLabel(lower);
    m_imageMax->setObjectName(QStringLiteral("labelImageMax_2"));
    m_imageMax->setAlignment(Qt::AlignCenter);
    auto *filler = new QWidget(lower);
    filler->setObjectName(QStringLiteral("widgetRB_2"));
    auto *grid = new QGridLayout(lower);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lineHost, 0, 0);
    grid->addWidget(m_imageMax, 1, 0);
    grid->addWidget(filler, 2, 0);
    grid->setRowStretch(1, 1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(band);
    page->addWidget(lower, 1);

    const QString skin = AppStyle::instance().skinPath();
    m_analysingMovie = ZuMovieGate::playOnLabel(m_imageMax, skin + QStringLiteral("erase_analyzing.gif"));

    m_progress->setProgressValue(1);
    connect(m_stop, &QPushButton::clicked, this, &ScanAnalyzeView::OnClickedAnalyzeStopBtn);
    if (m_flow.pagesRunJobs) {
        connect(this, &ScanAnalyzeView::signalUpdateBackupProcess, this, &ScanAnalyzeView::slotUpdateBackupProcess,
                Qt::UniqueConnection);
        connect(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData, this,
                &ScanAnalyzeView::ShowDevTaskInitEnd, Qt::UniqueConnection);
    }
    m_returnTimer->setSingleShot(true);
    connect(m_returnTimer, &QTimer::timeout, this, &ScanAnalyzeView::SlotReturnHome);
}

ScanAnalyzeView::~ScanAnalyzeView()
{
    m_analysingMovie->stop();
    m_deviceMovie->stop();
    delete m_analysingMovie;
    delete m_deviceMovie;
}

QString ScanAnalyzeView::infoText() const
{
    return m_info->text();
}

void ScanAnalyzeView::StartAnimation()
{
    m_analysingMovie->start();
    m_deviceMovie->start();
    m_progress->startAnimation();
    m_progress->startGifProgress(AppStyle::instance().skinPath() + QStringLiteral("cacheCleanProcess_500_8.gif"));
    m_progress->setProgressValue(1);
}

void ScanAnalyzeView::postLoads()
{
    ZuScanResultView *results = m_flow.results;
    if (!results)
        return;
    // The window accepts the loads' signals from now on; a stale result is emptied first.
    results->StartScan();
    // The window's loads, in its order, each posted by its engine kind.
    CController *controller = CController::GetInstance();
    for (ScanLoad load : scanLoadsOfMode(results->loadMode()))
        (controller->*scanLoadKind(load)->load)();
}

void ScanAnalyzeView::ShowDevTaskInitEnd(int type, int nParam)
{
    // Only a flow whose pages run its jobs has a backup of the page's own.
    if (!m_backup.isActive() || !m_backup.tabShown())
        return;
    qDebug() << "=======================type:" << type << "===========================nParam:" << nParam;
    if (type == BackupDone) {
        m_backup.end();
        Shell::services()->setOtherTabsEnabled(true);
        Shell::services()->setOtherTabsEnabled(false);
        postLoads();
        emit SignalSwitchPage(m_targets.next);
        return;
    }
    if (type == BackupFailed) {
        m_backup.end();
        Shell::services()->setOtherTabsEnabled(true);
        emit SignalSwitchPage(ZuModel::kFirstPage);
        if (nParam == kBackupStopped)
            return;
        ZuMessageBox box(QString(), tr("Data Analysis Failed"), ZuMessageBox::Ok, this);
        // The device leaving is no fault of iTunes.
        box.setText(RunGuard::deviceLeft(nParam) ? EraseTexts::deviceLeftBeforeErase()
                                                 : EraseTexts::backupFailure(nParam).arg(nParam));
        box.exec();
        return;
    }
    emit signalUpdateBackupProcess(nParam);
}

void ScanAnalyzeView::slotUpdateBackupProcess(int percent)
{
    m_progress->setProgressValue(qMin(percent, 99));
}

void ScanAnalyzeView::OnClickedAnalyzeStopBtn()
{
    const RunStopBox question{tr("If you stop analyzing, no data will be scanned. Are you sure to stop?"),
                              QString(),
                              ZuMessageBox::Yes | ZuMessageBox::No,
                              QString(),
                              {tr("Yes"), tr("No"), tr("OK"), tr("Cancel")}};
    // The backup may have ended (or failed) while the box was open: nothing to stop then.
    if (!question.confirm(this, m_run, m_stop, m_flow.tab) || (m_flow.pagesRunJobs && !m_backup.isActive()))
        return;
    // From here on the stopped backup's notifications change nothing.
    m_backup.end();
    emit signalStopConfirmed();
    m_progress->setGif(AppStyle::instance().skinPath() + QStringLiteral("cache_clean_processBar.gif"));
    m_info->setText(tr("Cancelling, please wait a moment ..."));
    m_stop->hide();
    CController::GetInstance()->StopTask(CController::StopBackupTask);
    m_returnTimer->start(TimeScale::scaled(kReturnHomeMs));
}

void ScanAnalyzeView::SlotReturnHome()
{
    Shell::services()->setOtherTabsEnabled(true);
    m_progress->setProgressValue(1);
    emit SignalSwitchPage(ZuModel::kFirstPage);
}

void ScanAnalyzeView::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        m_progress->setProgressValue(0);
        if (m_flow.pagesRunJobs)
            m_backup.begin();
    }
    QWidget::showEvent(event);
}

void ScanAnalyzeView::hideEvent(QHideEvent *event)
{
    // A minimise is not leaving the page: the run and its cancelling wait go on unchanged.
    if (!event->spontaneous()) {
        m_backup.end();
        m_returnTimer->stop();
        m_progress->setProgressValue(1);
        m_info->setText(tr("Loading data, please wait..."));
        m_stop->show();
    }
    QWidget::hideEvent(event);
}
