/*
 * Builds and drives the erase-all progress page: a header with a device image and status text, a
 * fixed-size progress bar, a centred animation between two rules, and a Stop button.
 * SetScanningMode or SetRestartingMode picks the look and sets m_scanningMode. showRun, slotStop
 * and the restart-wait time-out handler read that flag to choose the text and whether Stop is
 * offered. setRun links the page to an EraseRun: while it is stopping, showRun switches to the
 * cancelling look, and its restart wait's time-out refreshes the page in restarting mode. The
 * percent slots move the bar and text, and hideEvent may clear the main window's program state.
 */
#include "EraseAllDataProcessView.h"

#include "AppStyle.h"
#include "EraseButtonLooks.h"
#include "EraseRun.h"
#include "RunStopBox.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuProgressBarGif.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {
// Builds a one-pixel-high light grey label that serves as a horizontal rule, under the given
// object name.
QLabel *separator(QWidget *parent, const char *name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    return line;
}
} // namespace

EraseAllDataProcessView::EraseAllDataProcessView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseAllDataProcessView"));
    m_deviceImage = new QLabel(this);
    m_deviceImage->setObjectName(QStringLiteral("labelImageMini_2"));
    m_info = new QLabel(tr("Scanning, please wait..."), this);
    m_info->setObjectName(QStringLiteral("labelInfo_2"));
    m_info->setStyleSheet(QStringLiteral("color: #484848;"));
    m_progress = new ZuProgressBarGif(this);
    m_progress->setObjectName(QStringLiteral("widget_3"));
    m_progress->setFixedSize(688, 59); // the panel places its parts at fixed positions
    m_image = new QLabel(QStringLiteral("TextLabel"), this);
    m_image->setObjectName(QStringLiteral("label_image"));
    // Translucent, so the transparent parts of the animation show the page behind it.
    m_image->setAttribute(Qt::WA_TranslucentBackground);
    m_image->setAlignment(Qt::AlignCenter);
    m_stop = new ZuCustomNOButton(this);
    m_stop->setObjectName(QStringLiteral("pushButton_stop"));
    m_stop->setText(tr("Stop"));
    m_stop->setFixedSize(90, 30);

    connect(m_stop, &QPushButton::clicked, this, &EraseAllDataProcessView::slotStop);
    const AppStyle &style = AppStyle::instance();
    m_info->setFont(style.fontForStyle(8));
    m_stop->setFont(style.fontForStyle(10));

    // The device image sits left and the info text takes the rest of the row (stretch 1).
    auto *header = new QHBoxLayout;
    header->setContentsMargins(30, 20, 30, 10);
    header->addWidget(m_deviceImage);
    header->addWidget(m_info, 1);
    auto *imageRow = new QHBoxLayout;
    imageRow->addStretch();
    imageRow->addWidget(m_image);
    imageRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 30, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_stop);

    // Top to bottom: header, centred bar, rule, image row between two stretches that keep it
    // vertically centred, rule, button row, with 20 px below.
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 20);
    page->addLayout(header);
    page->addWidget(m_progress, 0, Qt::AlignHCenter);
    page->addWidget(separator(this, "label_2"));
    page->addStretch();
    page->addLayout(imageRow);
    page->addStretch();
    page->addWidget(separator(this, "label_spe"));
    page->addLayout(buttonRow);
}

void EraseAllDataProcessView::styleStopButton()
{
    // Width 90 matches the fixed size given to Stop in the constructor.
    styleEraseActionButton(m_stop, AppStyle::instance().fontForStyle(10), 90);
}

void EraseAllDataProcessView::SetScanningMode()
{
    const QString skin = AppStyle::instance().skinPath();
    // Scanning starts the bar at 1.
    m_progress->setProgressValue(1);
    // playOnLabel is handed the movie kept from the last call and returns the one to keep, so each
    // mode switch replaces the label's animation.
    m_deviceMovie =
        ZuProgressBarGif::playOnLabel(m_deviceImage, m_deviceMovie, skin + QStringLiteral("/device_mini.png"));
    m_info->setText(tr("Scanning, please wait..."));
    // The image label is sized per mode: 652x335 here, 174x349 in restarting mode.
    m_image->setFixedSize(652, 335);
    styleStopButton();
    m_processMovie =
        ZuProgressBarGif::playOnLabel(m_image, m_processMovie, skin + QStringLiteral("/erase_analyzing.gif"));
    // The mode flag is set last, after the whole look has been switched.
    m_scanningMode = true;
}

void EraseAllDataProcessView::SetRestartingMode()
{
    const QString skin = AppStyle::instance().skinPath();
    m_deviceMovie =
        ZuProgressBarGif::playOnLabel(m_deviceImage, m_deviceMovie, skin + QStringLiteral("/device_mini.png"));
    m_info->setText(tr("Restarting device, please wait..."));
    // Restarting shows a looping gif bar with a ten-minute forecast instead of a percent.
    m_progress->startGifProgress(skin + QStringLiteral("/cache_clean_processBar.gif"));
    m_progress->setRemainingMinutes(10);
    m_image->setFixedSize(174, 349);
    m_processMovie =
        ZuProgressBarGif::playOnLabel(m_image, m_processMovie, skin + QStringLiteral("/erase_process.gif"));
    styleStopButton();
    // Stop starts hidden in restarting mode. showRun shows it only once the restart wait has timed
    // out at least once.
    m_stop->hide();
    m_scanningMode = false;
}

void EraseAllDataProcessView::SetInfoText(const QString &text)
{
    m_info->setText(text);
}

void EraseAllDataProcessView::SetClearProgramStateOnHide(bool clear)
{
    m_clearOnHide = clear;
}

void EraseAllDataProcessView::setRun(EraseRun *run)
{
    m_run = run;
    // A time-out of the wait for the restarting device offers the way out.
    if (run) {
        // A time-out refreshes the page only in restarting mode; in scanning mode it is ignored.
        connect(&run->restartWait(), &EraseRestartWait::timedOut, this, [this] {
            if (!m_scanningMode)
                showRun();
        });
    }
}

bool EraseAllDataProcessView::runStopping() const
{
    // False when no run is linked.
    return m_run && m_run->isStopping();
}

void EraseAllDataProcessView::showRun()
{
    // The stopping check comes first, so the cancelling look wins in either mode.
    if (runStopping()) {
        showCancelling();
        return;
    }
    if (!m_scanningMode) {
        // Stop is visible only with a run still waiting for the device and at least one time-out.
        // For example, after the first time-out the count is 1 and Stop appears; with no run it
        // stays hidden.
        m_stop->setVisible(m_run && m_run->restartWait().isWaiting() && m_run->restartWait().timeoutCount() > 0);
        return;
    }
    // Leaving the cancelling look in scanning mode resets the bar to 1 and the scanning text
    // before Stop comes back.
    if (m_cancelling) {
        m_cancelling = false;
        m_progress->setProgressValue(1);
        m_info->setText(tr("Scanning, please wait..."));
    }
    m_stop->show();
}

void EraseAllDataProcessView::showCancelling()
{
    // The flag is what isCancelling reports and what showRun uses to restore the scanning look
    // later.
    m_cancelling = true;
    m_progress->setGif(AppStyle::instance().skinPath() + QStringLiteral("cache_clean_processBar.gif"));
    m_info->setText(tr("Cancelling, please wait a moment ..."));
    m_stop->hide();
}

void EraseAllDataProcessView::slotScanDataProcess(int percent)
{
    // At exactly 100 the scan part is over: the text turns to erasing and the bar drops back to 1
    // for the next phase. Any other value just moves the bar.
    m_progress->setProgressValue(percent);
    if (percent == 100) {
        m_info->setText(tr("Erasing, please wait..."));
        m_progress->setProgressValue(1);
    }
}

void EraseAllDataProcessView::slotEraseDataProcess(int percent)
{
    m_progress->setProgressValue(percent);
    // The text says scanning only at exactly 100; every other value shows erasing.
    m_info->setText(percent == 100 ? tr("Scanning, please wait...") : tr("Erasing, please wait..."));
}

void EraseAllDataProcessView::slotStop()
{
    // Stopping already: the device ends what it runs, a second stop changes nothing.
    if (runStopping())
        return;
    // The warning depends on the mode: the restarting text names the restart.
    const QString text =
        m_scanningMode
            ? tr("It may damage your data or device, if you stop. Are you sure you want to stop now?")
            : tr("It may damage your data or device if you stop restarting. Are you sure you want to stop now?");
    // Ok and Cancel are shown as Yes and No.
    const RunStopBox question{text,
                              tr("Warning"),
                              ZuMessageBox::Ok | ZuMessageBox::Cancel,
                              QStringLiteral("/tip_warning.png"),
                              {tr("Yes"), tr("No"), tr("OK"), tr("Cancel")}};
    // The run may have finished or reached the restart while the box was open.
    if (!question.confirm(this, m_run ? &m_run->guard() : nullptr, m_stop, int(FeatureModel::EraseAllData))
        || runStopping())
        return;
    // Reached only after consent while the run is not stopping. showRun then shows whatever the
    // receiver did to the run, such as the cancelling look once it is stopping.
    emit signalStopConfirmed();
    showRun();
}

void EraseAllDataProcessView::hideEvent(QHideEvent *event)
{
    // A minimise hides the page too, but the device is still restarting.
    if (m_clearOnHide && !event->spontaneous())
        Shell::services()->setProgramState(false);
    // The base handler runs on every hide, whether or not the state was cleared.
    QWidget::hideEvent(event);
}
