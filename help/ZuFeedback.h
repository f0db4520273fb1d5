// SCAFFOLD: replaced when this feature is built
#pragma once

#include "ZuStyleDialog.h"

class ZuStyleWidgetTitle;

// Stand-in for the feedback dialog so the main window's Feedback entry has a
// dialog to open. Modal, GUI thread only.
class ZuFeedback : public ZuStyleDialog
{
    Q_OBJECT
public:
    explicit ZuFeedback(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ZuStyleWidgetTitle *m_title;
};
