/*
 * Drives the erase and restore progress page of the three erase flows, in one of two kinds fixed
 * at construction. The constructor builds the shared progress band and a centre grid that holds
 * either the large erase animation (restart look) or the erase list box (erase look). applyLook
 * swaps the two and resizes the spacers around them. As the run moves, the model calls
 * SetEraseSelection, SetAnalysingState, onDeviceRestarting or showCancelling. Stop goes through a
 * RunStopBox and emits signalStopConfirmed only if isRunning still holds afterwards; a real hide
 * returns the page to its starting look.
 */
#include "DeviceRestartView.h"

#include "AppStyle.h"
#include "CEraseDataWid.h"
#include "EraseCategory.h"
#include "EraseProgressBand.h"
#include "EraseTexts.h"
#include "RunStopBox.h"
#include "Log.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuMovieGate.h"
#include "ZuProgressBarGif.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {
QString skinFile(const char *name)
{
    // Resolves a skin file name against the style's current skin path.
    return AppStyle::instance().skinPath() + QLatin1String(name);
}
} // namespace

DeviceRestartView::DeviceRestartView(const EraseFlow &flow, Kind kind, EraseRun *run, QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
    , m_kind(kind)
    , m_run(run)
{
    setObjectName(QStringLiteral("DeviceRestartView"));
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
    // The flow's app icons are added before the first list so that its app keys have icons.
    m_eraseList->addIcons(m_flow.eraseListIcons);
    m_eraseList->setObjectName(QStringLiteral("widget_restart"));
    // Kept as members so that applyLook can resize them later.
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
    // Overwritten right after in both branches: the restart kind takes the analysing text, the
    // erase kind "Erasing data...".
    m_info->setText(tr("Erasing data, please wait..."));

    connect(m_stop, &QPushButton::clicked, this, &DeviceRestartView::OnRestartStopBtn);
    // Starts in the erase look; the restart kind switches to the restart look at once through
    // SetAnalysingState.
    applyLook(false);
    if (m_kind == Restarting) {
        SetAnalysingState();
    } else {
        m_info->setText(tr("Erasing data..."));
        m_progress->startGifProgress(skinFile("cache_clean_processBar.gif"));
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
    // Restart look: spacers of 20x190 and 334x20, expanding. Erase look: 20x50 and 110x60, fixed.
    const QSizePolicy::Policy policy = restart ? QSizePolicy::Expanding : QSizePolicy::Fixed;
    m_topSpacer->changeSize(20, restart ? 190 : 50, policy, policy);
    m_leftSpacer->changeSize(restart ? 334 : 110, restart ? 20 : 60, policy, policy);
    // changeSize alone does not redo the layout, so the layout is invalidated to apply the new
    // sizes.
    if (layout())
        layout()->invalidate();
}

bool DeviceRestartView::isRunning() const
{
    // The restore page shows the app erases too (the fragment flow), and the restart.
    const EraseRun::Step step = m_run->step();
    // Erase counts for both kinds, but Restore and Restart count only for the restore page. An
    // erase page in Restore reports false, as does any run that is inactive or stopping.
    const bool shown =
        step == EraseRun::Step::Erase
        || (m_kind == Restarting && (step == EraseRun::Step::Restore || step == EraseRun::Step::Restart));
    return m_run->isActive() && !m_run->isStopping() && shown;
}

QString DeviceRestartView::infoText() const
{
    return m_info->text();
}

void DeviceRestartView::SetEraseSelection(const QMap<QString, bool> &selection, int estimatedMinutes)
{
    // Logs the fixed log line of each picked erase category; app keys are not logged here.
    for (int category = 0; category < kEraseCategoryCount; ++category) {
        if (selection.value(QLatin1String(eraseCategory(category).key), false))
            writeLog("%s", eraseCategory(category).selectedLog);
    }
    m_eraseList->SetEraseList(m_flow.eraseListTitle, selection);
    // Each run gets its own forecast from the device's figures as they now stand.
    m_progress->startGifProgress(skinFile("cache_clean_processBar.gif"));
    // The user was just told how long the run takes: the page says the same.
    if (estimatedMinutes > 0)
        m_progress->setForecastMinutes(estimatedMinutes);
    // A previous cancelling or restart look may have hidden Stop.
    m_stop->show();
    if (m_kind == Erasing)
        m_info->setText(tr("Erasing data..."));
}

void DeviceRestartView::SetAnalysingState()
{
    m_progress->setProgressValue(1);
    m_info->setText(tr("Analying data,please wait..."));
    applyLook(true);
    m_stop->show();
}

void DeviceRestartView::onDeviceRestarting()
{
    m_info->setText(tr("Restarting device,please wait..."));
    m_progress->setGif(skinFile("cache_clean_processBar.gif"));
    m_stop->hide();
}

void DeviceRestartView::slotUpdateBackupProcess(int nValue)
{
    // Capped at 99, so a reported 100 still shows as 99.
    m_progress->setProgressValue(qMin(nValue, 99));
}

void DeviceRestartView::OnRestartStopBtn()
{
    // Stopping already: a second stop asks nothing and changes nothing.
    if (m_run->isStopping())
        return;
    // The erase progress page erases; only the restore page restarts the device. The
    // erase texts are the fragment erase page's.
    const QString text =
        m_kind == Erasing
            ? EraseTexts::stopErasingQuestion()
            : tr("It may damage your data or device if you stop restarting. Are you sure you want to stop now?");
    // Yes and No buttons, with four custom button texts handed to the box.
    const RunStopBox question{text,
                              tr("Warning"),
                              ZuMessageBox::Yes | ZuMessageBox::No,
                              QStringLiteral("tip_warning.png"),
                              {tr("Yes"), EraseTexts::stopErasingNo(), EraseTexts::stopErasingOk(), tr("Cancel")}};
    // The run may have finished, failed or reached the device's restart while the box was
    // open: then there is nothing left to stop.
    if (!question.confirm(this, &m_run->guard(), m_stop, m_flow.tab) || !isRunning())
        return;
    emit signalStopConfirmed();
}

void DeviceRestartView::showCancelling()
{
    // The same bar gif as the erase look; Stop stays hidden until the model changes the look
    // again.
    m_progress->setGif(skinFile("cache_clean_processBar.gif"));
    m_info->setText(tr("Cancelling, please wait a moment ..."));
    m_stop->hide();
}

void DeviceRestartView::endRun()
{
    // Only the restart kind has a starting look to return to; an erase page keeps its current
    // look.
    if (m_kind == Restarting)
        SetAnalysingState();
}

void DeviceRestartView::hideEvent(QHideEvent *event)
{
    // A spontaneous hide such as a minimise leaves the page and the shell alone. A real hide
    // resets the look and reports program state false to the shell services.
    if (!event->spontaneous()) {
        endRun();
        Shell::services()->setProgramState(false);
    }
    QWidget::hideEvent(event);
}
