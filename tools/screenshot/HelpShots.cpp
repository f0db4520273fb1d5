// Pictures of the feedback dialog and its result box.

#include "ScreenshotRegistry.h"

#include "AppStyle.h"
#include "ZuFeedback.h"
#include "ZuMessageBox.h"
#include "ShellServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QImage feedbackIn(const QString &language, bool filled, bool sending = false)
{
    const ShotLanguage translation(language);
    ZuFeedback dialog;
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
        submit->setText(QCoreApplication::translate("ZuFeedback", "Sending..."));
    }
    return shoot(&dialog);
}

} // namespace

VESTO_SCREENSHOT(help_feedback)
{
    return sideBySide({feedbackIn(QStringLiteral("English"), false), feedbackIn(QStringLiteral("English"), true)});
}

VESTO_SCREENSHOT(help_feedback_french)
{
    return feedbackIn(QStringLiteral("French"), true);
}

VESTO_SCREENSHOT(help_feedback_sending)
{
    return sideBySide(
        {feedbackIn(QStringLiteral("English"), true, true), feedbackIn(QStringLiteral("French"), true, true)});
}

VESTO_SCREENSHOT(help_feedback_results)
{
    ZuMessageBox ok(QObject::tr("Submitted successfully."), QString(), ZuMessageBox::Ok, nullptr);
    ok.setIconImage(QStringLiteral("/tip_succeed.png"));
    ZuMessageBox failed(QObject::tr("Failed"), QString(), ZuMessageBox::Ok, nullptr);
    return sideBySide({shoot(&ok), shoot(&failed)});
}
