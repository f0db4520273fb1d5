#pragma once

#include "ZuStyleCheckBox.h"

// The check-box row the program builds: it takes the six standard check-state
// images of the skin folder on its first paint, so a row never shown never
// reads them. GUI thread only.
class ZuStyleCheckBoxDH : public ZuStyleCheckBox
{
    Q_OBJECT
public:
    explicit ZuStyleCheckBoxDH(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_imagesLoaded = false;
};
