#pragma once

#include "ZuImageProgressBar.h"

// The image bar with its percent written at the right end (the bar takes the
// width less twice the height). signalUpdate may be emitted from any thread
// to have the bar repaint on the GUI thread. GUI thread otherwise.
class ZuStyleProgressBar : public ZuImageProgressBar
{
    Q_OBJECT
public:
    explicit ZuStyleProgressBar(QWidget *parent = nullptr);
    ~ZuStyleProgressBar() override;

    void start() { startTicks(1000); }
    void start(int intervalMs) { startTicks(intervalMs); }
    void stop() { stopTicks(); }
    int value() const { return static_cast<int>(m_percent); }

    // Where the track goes at the current size and track image height.
    QRect trackRect(int trackImageHeight) const;

signals:
    void signalUpdate();

public slots:
    void slotUpdate();

protected:
    void paintEvent(QPaintEvent *event) override;
    // The text font; the clean-process bar uses the widget's own.
    virtual QFont textFont() const;
};
