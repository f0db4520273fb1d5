#pragma once

#include "ZuImageButton.h"

#include <QWidget>

// ZuStyleButton's pictures and states on a plain widget, without text; a click is
// signalClicked. Kept for completeness; the program builds none. GUI thread only.
class ZuStyleButtonWidget : public ZuImageButton<QWidget>
{
    Q_OBJECT

public:
    explicit ZuStyleButtonWidget(QWidget *parent = nullptr);

    void refresh() override;

signals:
    void signalUpdate();
    void signalClicked();

protected:
    void clickedInside() override { emit signalClicked(); }
};
