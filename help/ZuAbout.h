#pragma once

#include "ZuStyleDialog.h"

namespace Ui {
class ZuAbout;
}

// The About box: product icon, name, tag line and the version read once from
// the running executable. Modal, GUI thread only; closed by the title bar's
// close button. Owns its form.
class ZuAbout : public ZuStyleDialog
{
    Q_OBJECT
public:
    explicit ZuAbout(QWidget *parent = nullptr);
    ~ZuAbout() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void InitTexts();
    void InitIcon();

    Ui::ZuAbout *ui;
};
