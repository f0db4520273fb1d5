#pragma once

#include <QDialog>

class QLineEdit;
class ZuCustomNOButton;
class ZuStyleWidgetTitle;

// The modal dialog in which the user types the password of the device's encrypted
// backup. Submitting hands the text to the device (CController::CheckBackupPassword)
// and returns 1; closing returns 0. Whether the password was right is judged by the
// start page, which asks the device again. The password is kept only in the field,
// never logged or written anywhere. Built by the start page for one press of its
// button. GUI thread only.
class CDecodingCheckDig : public QDialog
{
    Q_OBJECT

public:
    explicit CDecodingCheckDig(QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return m_lineEdit; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Return and the keypad's Enter both submit (the title bar's close button would
    // otherwise take Enter as the default button).
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void SlotButtonClicked(bool checked);

private:
    ZuStyleWidgetTitle *m_title;
    QLineEdit *m_lineEdit;
    ZuCustomNOButton *m_button;
};
