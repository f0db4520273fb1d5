/*
 * Drives the device-job panel through two faces on one form: a GIF with a minute forecast label,
 * or a bar with percent text. enterGifPhase, behind startGifProgress and startWithGif, shows the
 * GIF and time, starts the per-minute m_minuteTimer and sets m_forecastMinutes, which
 * SlotTimeoutdone lowers on each tick. setProgressValue stops that timer and switches to the bar.
 * A second timer, m_processTimer, only counts m_remainingMinutes down and stops below 2; its slot
 * shows nothing. Each new GIF deletes the movie it replaces.
 */
#include "ZuProgressBarGif.h"

#include "AppStyle.h"
#include "GlobalData.h"
#include "ShellServices.h"
#include "TimeScale.h"
#include "ui_ZuProgressBarGif.h"
#include "ZuMovieGate.h"

#include <QMovie>
#include <QTimer>

#include <climits>
#include <mutex>

namespace {
// Every timer period passes through TimeScale::scaled, so the real period depends on that scale.
constexpr int kMinuteMs = 60000;
}

ZuProgressBarGif::ZuProgressBarGif(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ZuProgressBarGif)
    , m_processTimer(new QTimer(this))
    , m_minuteTimer(new QTimer(this))
{
    m_ui->setupUi(this);
    m_ui->label_gif->setAttribute(Qt::WA_TranslucentBackground);
    // German texts get a different font style for the time label.
    if (Shell::services()->currentLanguage() == QLatin1String("German"))
        m_ui->label_time->setFont(AppStyle::instance().fontForStyle(4));
    m_ui->label->setFont(AppStyle::instance().fontForStyle(8));
    m_ui->progressBar->hide();
    m_ui->label->hide();

    m_movie = new QMovie(AppStyle::instance().skinPath() + QStringLiteral("cache_clean_processBar.gif"), QByteArray(),
                         m_ui->label_gif);
    m_ui->label_gif->setMovie(m_movie);
    ZuMovieGate::attach(m_movie, m_ui->label_gif);

    // These match startAnimation's reset; the label shows 60 until a phase sets its own forecast.
    m_remainingMinutes = 60;
    m_intervalMinutes = 1;
    showMinutes(60);

    m_processTimer->setObjectName(QStringLiteral("processTimer"));
    // The process timer gets its period here but is not started; startAnimation or the minute
    // setters start it.
    m_processTimer->setInterval(TimeScale::scaled(m_intervalMinutes * kMinuteMs));
    connect(m_processTimer, &QTimer::timeout, this, &ZuProgressBarGif::slotProcessTimer);
    m_minuteTimer->setObjectName(QStringLiteral("minuteTimer"));
    connect(m_minuteTimer, &QTimer::timeout, this, &ZuProgressBarGif::SlotTimeoutdone);
}

ZuProgressBarGif::~ZuProgressBarGif()
{
    delete m_ui;
}

int ZuProgressBarGif::usedGiBOfDevice()
{
    CGlobalData *store = CGlobalData::GetInstance();
    qint64 freeSpace = 0;
    qint64 totalSpace = 0;
    {
        // Both fields are read under the store's mutex, so free and total come from the same
        // update.
        std::lock_guard<std::mutex> lock(store->mutex());
        freeSpace = store->m_deviceInfo.m_freeSpace;
        totalSpace = store->m_deviceInfo.m_totalSpace;
    }
    // Negative free space, or free space above the total, means the figures are unknown: 0 GiB, so
    // startGifProgress forecasts 2 minutes.
    if (freeSpace < 0 || freeSpace > totalSpace)
        return 0;
    // Shifting by 30 keeps whole GiB, e.g. 64 GiB total with 20.5 GiB free gives 43.
    const quint64 gib = static_cast<quint64>(totalSpace - freeSpace) >> 30;
    // The cap at INT_MAX / 2 keeps the later + 2 from overflowing int.
    return static_cast<int>(qMin<quint64>(gib, INT_MAX / 2));
}

void ZuProgressBarGif::showMinutes(int minutes)
{
    m_ui->label_time->setText(tr("About %1 Minute(s)").arg(minutes));
}

QMovie *ZuProgressBarGif::playOnLabel(QLabel *label, QMovie *previous, const QString &gifFile)
{
    QMovie *movie = ZuMovieGate::playOnLabel(label, gifFile);
    // previous is null on the first call, which delete accepts.
    delete previous;
    return movie;
}

void ZuProgressBarGif::playGif(const QString &gifFile)
{
    // The replaced movie goes with it: pages restart the panel on every job.
    m_movie = playOnLabel(m_ui->label_gif, m_movie, gifFile);
}

void ZuProgressBarGif::enterGifPhase(const QString &gifFile, int minutes)
{
    m_forecastMinutes = 0;
    m_ui->label_gif->show();
    m_ui->label_time->show();
    m_ui->progressBar->hide();
    m_ui->label->hide();
    // A running countdown keeps its period, so the next step may come sooner.
    if (!m_minuteTimer->isActive())
        m_minuteTimer->start(TimeScale::scaled(kMinuteMs));
    playGif(gifFile);
    showMinutes(minutes);
    m_forecastMinutes = minutes;
}

void ZuProgressBarGif::startGifProgress(const QString &gifFile)
{
    // E.g. 43 GiB in use gives a forecast of 45 minutes.
    enterGifPhase(gifFile, usedGiBOfDevice() + 2);
}

void ZuProgressBarGif::startWithGif(const QString &gifFile)
{
    enterGifPhase(gifFile, 5);
}

void ZuProgressBarGif::setGif(const QString &gifFile)
{
    m_ui->label_gif->show();
    m_ui->label_time->hide();
    m_ui->progressBar->hide();
    m_ui->label->hide();
    playGif(gifFile);
}

void ZuProgressBarGif::setForecastMinutes(int minutes)
{
    m_forecastMinutes = minutes;
    showMinutes(minutes);
}

void ZuProgressBarGif::setRemainingMinutes(int minutes)
{
    // Restarts with the current interval, so each call also resets the next tick.
    m_processTimer->start(TimeScale::scaled(m_intervalMinutes * kMinuteMs));
    m_remainingMinutes = minutes;
    showMinutes(minutes);
    m_ui->label_time->show();
    m_ui->label_gif->show();
}

void ZuProgressBarGif::setIntervalMinutes(int minutes)
{
    m_intervalMinutes = minutes;
    m_processTimer->start(TimeScale::scaled(minutes * kMinuteMs));
}

void ZuProgressBarGif::startAnimation()
{
    m_movie->start();
    // start() with no argument reuses the period from the last start, and the counters are reset
    // only after it.
    m_processTimer->start();
    m_remainingMinutes = 60;
    m_intervalMinutes = 1;
}

void ZuProgressBarGif::setProgressValue(int percent)
{
    // Stopping freezes the hidden forecast; a later enterGifPhase starts the timer afresh.
    if (m_minuteTimer->isActive())
        m_minuteTimer->stop();
    m_ui->label_gif->hide();
    m_ui->label_time->hide();
    m_ui->progressBar->show();
    m_ui->label->show();
    m_ui->label->setText(QStringLiteral("%1%").arg(percent));
    m_ui->progressBar->setValue(percent);
}

void ZuProgressBarGif::stopMovie()
{
    m_movie->stop();
}

void ZuProgressBarGif::stopTimer()
{
    m_processTimer->stop();
}

void ZuProgressBarGif::hideTimeLabel()
{
    m_ui->label_time->hide();
}

void ZuProgressBarGif::showTimeLabel()
{
    m_ui->label_time->show();
}

void ZuProgressBarGif::hideProgressBar()
{
    m_ui->progressBar->hide();
    m_ui->label->hide();
}

int ZuProgressBarGif::progressValue() const
{
    return m_ui->progressBar->value();
}

bool ZuProgressBarGif::isProgressShown() const
{
    // isHidden is used rather than isVisible, so the answer holds even while the panel itself is
    // hidden.
    return !m_ui->progressBar->isHidden() && !m_ui->label->isHidden();
}

void ZuProgressBarGif::slotProcessTimer()
{
    --m_remainingMinutes;
    // Counting stops once fewer than 2 minutes remain, e.g. from 60 it ticks 59 times, down to 1.
    if (m_remainingMinutes < 2)
        m_processTimer->stop();
}

void ZuProgressBarGif::SlotTimeoutdone()
{
    // The forecast floors at 1: at 1 or below, the timer stops and the label repeats the current
    // value.
    if (m_forecastMinutes > 1)
        --m_forecastMinutes;
    else
        m_minuteTimer->stop();
    showMinutes(m_forecastMinutes);
}
