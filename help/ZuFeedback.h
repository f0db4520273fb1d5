#pragma once

#include "ZuWindowShadow.h"

#include <QDialog>

#include <atomic>
#include <memory>

class CSmtpMail;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QThread;
class ZuCustomNOButton;
class ZuStyleWidgetTitle;

// The feedback dialog: the user's address and text, optionally the crash dump
// or the device library's log, sent as one mail with CSmtpMail to the mailbox
// of FeedbackMailSettings. Callers make one with a parent and run exec(); it
// closes after the result box and is not reused.
//
// GUI thread only. The mail conversation runs on a worker thread the dialog
// owns; while it runs the dialog is disabled, shows that it is sending and
// cannot be closed, and every step of the conversation is bounded by the
// settings' time-out. The widgets belong to the dialog.
class ZuFeedback : public QDialog
{
    Q_OBJECT
public:
    explicit ZuFeedback(QWidget *parent = nullptr);
    ~ZuFeedback() override;

    // True from the start of a send until its result box.
    bool isSending() const { return m_sendThread != nullptr; }

    // The attachment a submission would carry with the box checked: the crash
    // dump of the application folder, else the device library's log, else none.
    static QString attachmentPath();
    // The mail's text: address, file version and text (or the stand-in), one per line.
    static QByteArray composeBody(const QString &address, const QString &version, const QString &text);
    // Where the dialog goes: the centred point, moved 10 px inside a desktop
    // edge it would cross (40 px above the bottom edge).
    static QPoint placement(const QPoint &centred, const QSize &dialog, const QSize &desktop);

public slots:
    void senda();
    // Refused while a mail is being sent.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupForm();
    void InitStyle();
    void applyFonts();
    void setBusy(bool busy);
    void sendFinished();

    ZuWindowShadow m_shadow;
    ZuStyleWidgetTitle *m_title = nullptr;
    QLabel *m_prompt = nullptr;           // label_3
    QLabel *m_emailLabel = nullptr;       // label_2
    QLabel *m_textLabel = nullptr;        // label
    QLineEdit *m_email = nullptr;         // lineEdit_email
    QPlainTextEdit *m_text = nullptr;     // textEdit
    QCheckBox *m_attach = nullptr;        // checkBox
    ZuCustomNOButton *m_submit = nullptr; // pushButton
    QString m_submitText;

    std::unique_ptr<CSmtpMail> m_mail;
    QThread *m_sendThread = nullptr;
    std::atomic<int> m_sendResult{1};
};
