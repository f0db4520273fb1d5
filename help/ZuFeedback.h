#pragma once

#include "CSmtpMail.h"
#include "ZuWindowShadow.h"

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTemporaryDir;
class QThread;
class ZuCustomNOButton;
class ZuStyleWidgetTitle;

// The feedback dialog: the user's address and text, optionally the crash dump,
// the program's log and the device library's log, sent as one mail with
// CSmtpMail to the mailbox of FeedbackMailSettings. Callers make one with a
// parent and run exec(); it closes after a successful submission, which tells
// what was attached, and is not reused.
//
// A failed submission keeps everything the user entered: the dialog stays open,
// says why the mail did not go, and offers to submit again or to copy the text.
//
// GUI thread only. The mail conversation runs on a worker thread the dialog
// owns; while it runs the form is disabled and shows that it is sending, every
// reply and the whole conversation are bounded by time-outs, and closing the
// dialog cancels the send at once. The widgets belong to the dialog.
class ZuFeedback : public QDialog
{
    Q_OBJECT
public:
    explicit ZuFeedback(QWidget *parent = nullptr);
    ~ZuFeedback() override;

    // True from the start of a send until its worker has ended.
    bool isSending() const { return m_sendThread != nullptr; }

    // The files a submission carries with the box checked, those that exist: the
    // crash dump (the working folder's, else the application folder's), the
    // program's log ("kelo.log" in the working folder) and the device library's
    // log ("log/zudriver.log").
    static QStringList attachmentPaths();
    // What the dialog tells the user about a failed send: the reason, and the
    // line that stays beside the buttons.
    static QString failureText(CSmtpMail::Failure failure);
    static QString statusText(CSmtpMail::Failure failure);
    // The mail's text: address, file version and text (or the stand-in), one per line.
    static QByteArray composeBody(const QString &address, const QString &version, const QString &text);
    // Where the dialog goes: the centred point, moved 10 px inside a desktop
    // edge it would cross (40 px above the bottom edge).
    static QPoint placement(const QPoint &centred, const QSize &dialog, const QSize &desktop);

public slots:
    void senda();
    // Also cancels a send that is running.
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
    // Ends a running send without a result; the worker ends on its own.
    void cancelSend();
    void showFailure(CSmtpMail::Failure failure);
    void copyReport();
    // The files to attach, logs as copies of their ends taken now; their names.
    QStringList prepareAttachments();

    ZuWindowShadow m_shadow;
    ZuStyleWidgetTitle *m_title = nullptr;
    QLabel *m_prompt = nullptr;           // label_3
    QLabel *m_emailLabel = nullptr;       // label_2
    QLabel *m_textLabel = nullptr;        // label
    QLineEdit *m_email = nullptr;         // lineEdit_email
    QPlainTextEdit *m_text = nullptr;     // textEdit
    QCheckBox *m_attach = nullptr;        // checkBox
    QWidget *m_form = nullptr;            // widget_2
    QLabel *m_status = nullptr;           // labelStatus: why the last send failed
    ZuCustomNOButton *m_copy = nullptr;   // pushButtonCopy, shown after a failure
    ZuCustomNOButton *m_submit = nullptr; // pushButton
    QString m_submitText;

    std::unique_ptr<CSmtpMail> m_mail;
    std::unique_ptr<QTemporaryDir> m_snapshots; // the log copies of the running send
    QStringList m_attached;                     // their names, as the mail shows them
    QThread *m_sendThread = nullptr;
    std::atomic<int> m_sendResult{1};
    bool m_sendCancelled = false;
};
