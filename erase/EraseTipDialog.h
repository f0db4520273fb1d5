// SCAFFOLD: replaced when this feature is built
#pragma once

#include <QDialog>

// Modal tip dialog of the erase flows; kind 2 asks the user to unlock the device's screen.
// Its opener runs it with exec() and ends it with close().
class EraseTipDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EraseTipDialog(int kind, QWidget *parent = nullptr);

    int kind() const { return m_kind; }

private:
    int m_kind;
};
