#pragma once

#include <QDialog>

// Base of the frameless modal dialogs: no system frame, a translucent
// background (subclasses paint their body with paintWindowShadow) and a faint
// blue drop shadow. GUI thread only.
class ZuStyleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZuStyleDialog(QWidget *parent = nullptr);
    ~ZuStyleDialog() override;
};
