#pragma once

#include "ZuImageProgressBar.h"

// The bar of the fill-free-space page (placed at 132 x 6): the track over the
// width less 4 px on each side and the fill over the share the percent gives.
// No text. GUI thread only.
class ZuFillDataProgressBar : public ZuImageProgressBar
{
    Q_OBJECT
public:
    explicit ZuFillDataProgressBar(QWidget *parent = nullptr);
    ~ZuFillDataProgressBar() override;

    // Self-advance from 0 % once a second (time-scaled); a second start restarts it.
    void start() { startTicks(1000); }
    void stop() { stopTicks(); }

    // Track width = width - 8 (0 when narrower); fill width = track width * percent / 100.
    int trackWidth() const;
    int fillWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
