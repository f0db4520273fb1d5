// Pictures of the feedback dialog and its result box.

#include "ScreenshotRegistry.h"

#include "AppStyle.h"
#include "ZuFeedback.h"
#include "ZuMessageBox.h"
#include "ShellServices.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Builds one dialog per call with up to three independent looks: failed runs a real send first,
// filled then writes the form text, and sending fakes the busy state. The flags combine, so
// help_feedback_failed gets the failed send followed by the filled form.
QImage feedbackIn(const QString &language, bool filled, bool sending = false, bool failed = false)
{
    // Held until the function returns, so the translation is still installed when the dialog is
    // shot.
    const ShotLanguage translation(language);
    ZuFeedback dialog;
    if (failed) {
        // The picture's folder has no mail server set up: the send fails at once.
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_email"))->setText(QStringLiteral("jane@example.org"));
        // Queues Ok for the next message box, so a box raised during the send is answered without
        // blocking.
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        // Waits at most 10000 ms, pumping events in slices of up to 50 ms. If the send is still
        // running then, the picture is taken anyway.
        const QDeadlineTimer deadline(10000);
        while (dialog.isSending() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Drops any unused queued answer, so it cannot answer a later box.
        ZuMessageBox::clearNextAnswers();
    }
    if (filled) {
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_email"))->setText(QStringLiteral("jane@example.org"));
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("textEdit"))
            ->setPlainText(QStringLiteral("The scan of my iPhone found no messages, although I deleted some "
                                          "yesterday.\nThe log is attached."));
    }
    if (sending) {
        // How the dialog looks while its mail goes out (disabled, caption changed).
        dialog.setEnabled(false);
        auto *submit = dialog.findChild<QPushButton *>(QStringLiteral("pushButton"));
        // Translated in the ZuFeedback context, so the caption follows the language installed
        // above.
        submit->setText(QCoreApplication::translate("ZuFeedback", "Sending..."));
    }
    return shoot(&dialog);
}

} // namespace

VESTO_SCREENSHOT(help_feedback)
{
    // The empty form on the left and the filled one on the right, in the order of the list.
    return sideBySide({feedbackIn(QStringLiteral("English"), false), feedbackIn(QStringLiteral("English"), true)});
}

VESTO_SCREENSHOT(help_feedback_french)
{
    return feedbackIn(QStringLiteral("French"), true);
}

VESTO_SCREENSHOT(help_feedback_german)
{
    return sideBySide({feedbackIn(QStringLiteral("German"), false), feedbackIn(QStringLiteral("German"), true)});
}

// After a failed send: the report is kept, the reason shown, the text can be copied.
VESTO_SCREENSHOT(help_feedback_failed)
{
    return sideBySide({feedbackIn(QStringLiteral("English"), true, false, true),
                       feedbackIn(QStringLiteral("German"), true, false, true)});
}

VESTO_SCREENSHOT(help_feedback_sending)
{
    return sideBySide(
        {feedbackIn(QStringLiteral("English"), true, true), feedbackIn(QStringLiteral("French"), true, true)});
}

VESTO_SCREENSHOT(help_feedback_results)
{
    // Uses the ZuFeedback context, so both boxes carry the dialog's own translations of whatever
    // language is installed. None is installed in this shot.
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("ZuFeedback", text);
    };
    ZuMessageBox ok(tr("Submitted successfully.") + QStringLiteral("<br>")
                        + tr("Attached: %1").arg(QStringLiteral("crashcore.dmp, kelo.log, zudriver.log")),
                    QString(), ZuMessageBox::Ok, nullptr);
    ok.setIconImage(QStringLiteral("/tip_succeed.png"));
    // The reason is HTML-escaped because the text around it uses <br> markup, and a < or & in the
    // reason would otherwise be read as markup.
    ZuMessageBox failed(tr("Failed") + QStringLiteral("<br>")
                            + ZuFeedback::failureText(CSmtpMail::Failure::NoTls).toHtmlEscaped(),
                        QString(), ZuMessageBox::Ok, nullptr);
    return sideBySide({shoot(&ok), shoot(&failed)});
}
