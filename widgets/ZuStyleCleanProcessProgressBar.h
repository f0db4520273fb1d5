#pragma once

#include "ZuStyleProgressBar.h"

// Like ZuStyleProgressBar, but its self-advance makes one step every "tick
// divider" ticks and ends its timer at 99 %. Text in the widget's own font.
// Nothing in the program builds it yet. GUI thread only.
class ZuStyleCleanProcessProgressBar : public ZuStyleProgressBar
{
    Q_OBJECT
public:
    explicit ZuStyleCleanProcessProgressBar(QWidget *parent = nullptr);

    void setTickDivider(int ticks);

protected:
    void advance() override;
    QFont textFont() const override;

private:
    int m_tickDivider = 2;
};
