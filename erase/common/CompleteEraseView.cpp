/*
 * Builds the fill page from the shared progress band, plus a lower area with the fill animation,
 * the percentage label over it and two tips. The model drives the page: SetFillPercent moves both
 * the bar and the figure, and showRun switches between the running look and the cancelling look
 * using the run's stopping flag. Stop goes through OnFillDataStopBtn, which asks through a
 * RunStopBox and emits signalStopConfirmed only if the run is still not stopping. A real show or
 * hide resets the figures; a minimise leaves them as they are.
 */
#include "CompleteEraseView.h"

#include "AppStyle.h"
#include "EraseProgressBand.h"
#include "EraseRun.h"
#include "EraseTexts.h"
#include "RunStopBox.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuMovieGate.h"
#include "ZuProgressBarGif.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QMovie>
#include <QVBoxLayout>

CompleteEraseView::CompleteEraseView(const EraseFlow &flow, EraseRun *run, QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
    , m_run(run)
{
    setObjectName(QStringLiteral("CompleteEraseView"));
    setWindowTitle(QStringLiteral("CompleteEraseView"));
    // The band supplies the small device image with its movie, the info line, the progress panel
    // and the Stop button; the page keeps a pointer to each.
    const EraseProgressBand parts = EraseProgressBand::build(
        this, QSize(21, 42), QSize(60, 24), CompleteEraseView::tr("Start unrecoverable erasing               "),
        CompleteEraseView::tr("Stop"), true);
    m_imageMini = parts.imageMini;
    m_info = parts.info;
    m_info->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    m_progress = parts.progress;
    m_progress->setObjectName(QStringLiteral("widgetPro_2"));
    m_stop = parts.stop;
    m_stop->setStyleSheet(QStringLiteral("selection-color: rgb(255, 255, 255);\ncolor: rgb(116, 209, 65);"));
    m_deviceMovie = parts.deviceMovie;

    auto *lower = new QWidget(this);
    lower->setObjectName(QStringLiteral("widget_2"));
    auto *animation = new QWidget(lower);
    animation->setObjectName(QStringLiteral("widget_4"));
    animation->setFixedSize(360, 430);
    m_image = new QLabel(animation);
    m_image->setObjectName(QStringLiteral("label_image"));
    m_image->setGeometry(120, 10, 211, 411);
    m_image->setAttribute(Qt::WA_TranslucentBackground);
    auto *percentHost = new QWidget(animation);
    percentHost->setObjectName(QStringLiteral("widget_3"));
    // Placed over the middle of the animation so that the percentage sits inside the fill image.
    percentHost->setGeometry(172, 204, 50, 25);
    percentHost->setAttribute(Qt::WA_TranslucentBackground);
    m_percent = new QLabel(percentHost);
    m_percent->setObjectName(QStringLiteral("label"));
    m_percent->setGeometry(0, 0, 50, 20);
    m_percent->setAlignment(Qt::AlignCenter);
    m_percent->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
    auto *notes = new QVBoxLayout;
    notes->setSpacing(15);
    notes->addStretch();
    QLabel *first =
        addEraseTipRow(lower, notes, "label_image1", "label_warnning1",
                       tr("<html><head/><body><p>1. You may get the notice &quot;Storage Almost Full&quot; prompt "
                          "on the device. Please don't worry, tap &quot;Done&quot; to continue.</p></body></html>"),
                       QMargins(), true);
    first->setFixedWidth(400);
    addEraseTipRow(lower, notes, "label_image2", "label_warnning2", tr("2. Please don't disconnect the device."),
                   QMargins(), false);
    // Fixed space under the tips pushes them up beside the animation.
    notes->addSpacing(250);
    auto *lowerRow = new QHBoxLayout(lower);
    lowerRow->setContentsMargins(0, 0, 50, 0);
    lowerRow->setSpacing(0);
    lowerRow->addWidget(animation);
    lowerRow->addLayout(notes);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(50);
    page->addWidget(parts.band);
    page->addWidget(lower, 1);

    const AppStyle &style = AppStyle::instance();
    m_percent->setFont(style.fontForStyle(12));
    // Starts at 1 %, but the first real show resets both figures to 0 through showEvent.
    m_percent->setText(tr("1 %"));
    m_fillMovie = ZuMovieGate::playOnLabel(m_image, style.skinPath() + QStringLiteral("fill_process_gif.gif"));
    m_progress->setProgressValue(1);
    connect(m_stop, &QPushButton::clicked, this, &CompleteEraseView::OnFillDataStopBtn);
}

CompleteEraseView::~CompleteEraseView()
{
    // The page owns both movies, so they are stopped and deleted here.
    m_deviceMovie->stop();
    m_fillMovie->stop();
    delete m_deviceMovie;
    delete m_fillMovie;
}

QString CompleteEraseView::percentText() const
{
    return m_percent->text();
}

bool CompleteEraseView::figureShown() const
{
    return !m_percent->isHidden();
}

bool CompleteEraseView::barShown() const
{
    return m_progress->isProgressShown();
}

QString CompleteEraseView::infoText() const
{
    return m_info->text();
}

void CompleteEraseView::SetFillPercent(int percent)
{
    // Only the top is capped: 130 shows "100 %" and a bar at 100, while values below zero pass
    // through unchanged.
    percent = qMin(percent, 100);
    m_progress->setProgressValue(percent);
    m_percent->setText(tr("%1 %").arg(percent));
}

void CompleteEraseView::ResetPercentText()
{
    m_percent->setText(tr("0 %"));
}

void CompleteEraseView::showRun()
{
    const bool stopping = m_run->isStopping();
    // Stopping hides the Stop button, the figure and the bar. Running shows the button and figure
    // again and re-applies the panel's own current value, so the percentage is unchanged.
    m_info->setText(stopping ? EraseTexts::cancelling() : tr("Start unrecoverable erasing               "));
    m_stop->setVisible(!stopping);
    m_percent->setVisible(!stopping);
    if (stopping)
        m_progress->hideProgressBar();
    else
        m_progress->setProgressValue(m_progress->progressValue());
}

void CompleteEraseView::OnFillDataStopBtn()
{
    // The stopped pass is awaited: a second stop asks nothing and changes nothing.
    if (m_run->isStopping())
        return;
    // Ok and Cancel buttons with the box's default texts (the empty list).
    const RunStopBox question{tr("It may damage your data or device if you stop the unrecoverable erasing process. "
                                 "Are you sure you want to stop now?"),
                              tr("Warning"),
                              ZuMessageBox::Ok | ZuMessageBox::Cancel,
                              QStringLiteral("/tip_warning.png"),
                              {}};
    // The fill may have ended or failed while the box was open: that outcome stands.
    if (!question.confirm(this, &m_run->guard(), m_stop, m_flow.tab) || m_run->isStopping())
        return;
    // The model stops the pass and has the page show the stop it awaits.
    emit signalStopConfirmed();
}

void CompleteEraseView::showEvent(QShowEvent *event)
{
    // Coming back from a minimise keeps the figures of the running pass.
    if (!event->spontaneous()) {
        // A real show starts the figures at "0 %" and an empty bar.
        ResetPercentText();
        m_progress->setProgressValue(0);
    }
    QWidget::showEvent(event);
}

void CompleteEraseView::hideEvent(QHideEvent *event)
{
    // Only the bar is reset on a real hide; the figure's text is reset on the next real show.
    if (!event->spontaneous())
        m_progress->setProgressValue(0);
    QWidget::hideEvent(event);
}
