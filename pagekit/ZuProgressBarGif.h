#pragma once

#include <QWidget>

namespace Ui {
class ZuProgressBarGif;
}
class QLabel;
class QMovie;
class QTimer;

// The progress panel of every page that shows a running device job. Two faces,
// chosen by the hosting page: a GIF with a minute forecast ("About %1
// Minute(s)") that falls by 1 a minute and stops at 1, or a thin bar with a
// percent text. No buttons, no signals: stopping the job is the page's business.
// Owns its form, both timers and the movie shown. GUI thread only.
class ZuProgressBarGif : public QWidget
{
    Q_OBJECT
public:
    explicit ZuProgressBarGif(QWidget *parent = nullptr);
    ~ZuProgressBarGif() override;

    // GIF phase with a forecast of one minute per whole GiB in use on the device,
    // plus two (two when the device's free space is unknown).
    void startGifProgress(const QString &gifFile);
    // GIF phase with a fixed forecast of 5 minutes.
    void startWithGif(const QString &gifFile);
    // Only the GIF: forecast, bar and percent hidden; no timer changes.
    void setGif(const QString &gifFile);
    void setForecastMinutes(int minutes);
    void setRemainingMinutes(int minutes);
    void setIntervalMinutes(int minutes);
    void startAnimation();
    // Percent phase: the countdown stops, bar and "%1%" show.
    void setProgressValue(int percent);
    void stopMovie();
    void stopTimer();
    void hideTimeLabel();
    void showTimeLabel();
    void hideProgressBar();
    int progressValue() const;
    // The bar and its percent text are on show (the percent phase).
    bool isProgressShown() const;

    int forecastMinutes() const { return m_forecastMinutes; }
    int remainingMinutes() const { return m_remainingMinutes; }
    int intervalMinutes() const { return m_intervalMinutes; }
    QTimer *minuteTimer() const { return m_minuteTimer; }
    QTimer *processTimer() const { return m_processTimer; }
    QMovie *movie() const { return m_movie; }

    // Whole GiB in use on the attached device (total - free of the scan data
    // store's device block); 0 when the free space is unknown (below 0 or above
    // the total).
    static int usedGiBOfDevice();

    // Plays a new movie of gifFile on label (its parent) and deletes previous,
    // the movie the label showed before. Returns the new movie.
    static QMovie *playOnLabel(QLabel *label, QMovie *previous, const QString &gifFile);

public slots:
    void slotProcessTimer();
    void SlotTimeoutdone();

private:
    void enterGifPhase(const QString &gifFile, int minutes);
    void playGif(const QString &gifFile);
    void showMinutes(int minutes);

    Ui::ZuProgressBarGif *m_ui;
    int m_intervalMinutes = 1;
    int m_remainingMinutes = 60;
    QTimer *m_processTimer;
    QMovie *m_movie = nullptr;
    int m_forecastMinutes = 0;
    QTimer *m_minuteTimer;
};
