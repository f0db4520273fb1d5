#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ZuCustomNOButton;
class ZuStyleWidgetTitle;

// The modal tip that tells why an erase cannot go on yet. Kind 1: Find My iPhone is
// on (start page of the erase of the whole device, confirmation pages of the others),
// with two help links and Try Again. Kind 2: the device's screen is locked (the main
// window while an erase waits for the device), with Continue. It decides nothing:
// every way out closes it and exec() returns 0; the caller asks the device again.
// GUI thread only.
class EraseTipDialog : public QDialog
{
    Q_OBJECT

public:
    EraseTipDialog(int kind, QWidget *parent = nullptr);

    int kind() const { return m_kind; }

public slots:
    void slotTryAgain();
    void slotContinue();
    void slotTurnOffFindMyiPhone(const QString &url);
    void slotPopupFindMyiPhone(const QString &url);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyKind();

    const int m_kind;
    ZuStyleWidgetTitle *m_title;
    QLabel *m_image;
    QLabel *m_heading;
    QLabel *m_text;
    QLabel *m_linkFindMyIPhone;
    QLabel *m_linkEncrypt;
    ZuCustomNOButton *m_continue;
    ZuCustomNOButton *m_tryAgain;
    QHBoxLayout *m_contentRow;
    QVBoxLayout *m_textColumn;
    QHBoxLayout *m_buttonRow;
};
