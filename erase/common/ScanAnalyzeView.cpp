/*
 * Builds the analysis page from the shared progress band and a lower area holding a divider line
 * and a large animated picture. StartAnimation starts both movies and the panel's animation, and
 * backup progress arrives through slotUpdateBackupProcess. Stop asks through a RunStopBox tied to
 * the run's guard. Only a confirmed answer, given while the run is still running and not yet
 * stopping, emits signalStopConfirmed and switches to the cancelling look. Show and hide events
 * reset the band when the page is switched, but not when the window is minimised.
 */
#include "ScanAnalyzeView.h"

#include "AppStyle.h"
#include "EraseProgressBand.h"
#include "EraseRun.h"
#include "RunStopBox.h"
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
#include <QVBoxLayout>

ScanAnalyzeView::ScanAnalyzeView(const EraseFlow &flow, EraseRun *run, QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
    , m_run(run)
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
    // Row 1 takes all spare height, so the animated picture fills the space between the divider
    // and the filler.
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
}

ScanAnalyzeView::~ScanAnalyzeView()
{
    // The page deletes both movies, the one from playOnLabel and the band's, stopping each first.
    m_analysingMovie->stop();
    m_deviceMovie->stop();
    delete m_analysingMovie;
    delete m_deviceMovie;
}

bool ScanAnalyzeView::isRunning() const
{
    const EraseRun::Step step = m_run->step();
    // Only the Load and Backup steps of an active run count; an inactive run or any other step
    // gives false.
    return m_run->isActive() && (step == EraseRun::Step::Load || step == EraseRun::Step::Backup);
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

void ScanAnalyzeView::slotUpdateBackupProcess(int percent)
{
    // Capped at 99, e.g. a reported 100 shows as 99, so backup progress alone never shows the bar
    // as full.
    m_progress->setProgressValue(qMin(percent, 99));
}

void ScanAnalyzeView::OnClickedAnalyzeStopBtn()
{
    // The stopped backup is awaited: a second stop asks nothing.
    if (m_run->isStopping())
        return;
    const RunStopBox question{tr("If you stop analyzing, no data will be scanned. Are you sure to stop?"),
                              QString(),
                              ZuMessageBox::Yes | ZuMessageBox::No,
                              QString(),
                              {tr("Yes"), tr("No"), tr("OK"), tr("Cancel")}};
    // The backup may have ended (or failed) while the box was open: nothing to stop then.
    if (!question.confirm(this, &m_run->guard(), m_stop, m_flow.tab) || !isRunning() || m_run->isStopping())
        return;
    emit signalStopConfirmed();
    // The model's start page follows once the stopped backup has ended.
    m_progress->setGif(AppStyle::instance().skinPath() + QStringLiteral("cache_clean_processBar.gif"));
    m_info->setText(tr("Cancelling, please wait a moment ..."));
    m_stop->hide();
}

void ScanAnalyzeView::showEvent(QShowEvent *event)
{
    // Only a programmatic show, not a restore from minimised, resets the bar to 0.
    if (!event->spontaneous())
        m_progress->setProgressValue(0);
    QWidget::showEvent(event);
}

void ScanAnalyzeView::hideEvent(QHideEvent *event)
{
    // A minimise is not leaving the page: the run and its cancelling wait go on unchanged.
    if (!event->spontaneous()) {
        // Puts back the loading text, Stop and a value of 1, undoing the cancelling look for the
        // next time the page is shown.
        m_progress->setProgressValue(1);
        m_info->setText(tr("Loading data, please wait..."));
        m_stop->show();
    }
    QWidget::hideEvent(event);
}
