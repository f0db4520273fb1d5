#pragma once

#include <QString>
#include <QWidget>

// Common part of the image progress bars: a track and a fill image from the
// skin folder, a percent kept between 0 and 99 and a self-advance on a timer
// that needs no value from outside. Subclasses paint and pick the step rule.
// GUI thread only.
class ZuImageProgressBar : public QWidget
{
    Q_OBJECT
public:
    // Negative values and values above 98 are stored as 99.
    void setValue(int value);
    unsigned percent() const { return m_percent; }
    // Full paths; they take effect at the next repaint.
    void setImages(const QString &trackImage, const QString &fillImage);
    QString trackImage() const { return m_trackImage; }
    QString fillImage() const { return m_fillImage; }
    // While inactive, neither a value nor a tick repaints the bar.
    void setActive(bool active) { m_active = active; }
    // Id of the running self-advance timer, 0 when none.
    int timerId() const { return m_timerId; }

protected:
    ZuImageProgressBar(const QString &trackFile, const QString &fillFile, QWidget *parent);

    // Restarts the self-advance from 0 % with a coarse timer of the (time-scaled) interval.
    void startTicks(int intervalMs);
    void stopTicks();
    void timerEvent(QTimerEvent *event) override;
    // One timer tick of a shown bar. The default: a step after 1 tick below 75 %,
    // 3 ticks below 90 %, 10 below 99 %, and in practice never at 99 %.
    virtual void advance();

    bool m_active = true;
    int m_timerId = 0;
    int m_tickCountdown = 2;
    unsigned m_percent = 0;
    QString m_trackImage;
    QString m_fillImage;
};
