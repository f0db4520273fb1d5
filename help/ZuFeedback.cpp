/*
 * Mails the user's address, the program version and the typed text to the server named by
 * FeedbackMailSettings, optionally with a crash dump and copies of the log tails. senda checks the
 * address, builds a CSmtpMail and its attachments, then runs the blocking Send on a QThread of its
 * own. sendFinished runs on the GUI thread once that thread ends; it frees the thread, the mail
 * and the log copies, then reports success or failure. Closing or rejecting the dialog mid-send
 * calls cancelSend. The destructor cancels a send that is still running, waits for it and frees
 * it. m_sendThread being set means a send is running, and senda then does nothing.
 */
#include "ZuFeedback.h"

#include "AppStyle.h"
#include "CSmtpMail.h"
#include "FeedbackMailSettings.h"
#include "Log.h"
#include "VersionHelper.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ShellServices.h"
#include "ZuStyleWidgetTitle.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

namespace {
const char kSubject[] = "Tekmaro Vesto Pro for Win Feedback!";
// Looked up in the current working folder, not the application folder.
const char kProgramLog[] = "kelo.log";
// A log grows without end; its last part is what a report needs.
constexpr qint64 kMaxLogBytes = 1024 * 1024;

// The last kMaxLogBytes of a log (from a line start) into folder, under the
// log's own name; the copy's path, or empty when the log cannot be read.
QString logTail(const QString &path, const QString &folder)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    // Read up to what the log holds now: lines written meanwhile wait for the next report.
    const qint64 size = log.size();
    QByteArray bytes;
    // Example: a 3 MiB log seeks to 2 MiB and reads the last 1 MiB, then drops the bytes up to and
    // including the first newline, which may be a cut line. With no newline, indexOf gives -1 and
    // remove(0, 0) keeps everything. When the seek fails, the whole log is read instead.
    if (size > kMaxLogBytes && log.seek(size - kMaxLogBytes)) {
        bytes = log.read(kMaxLogBytes);
        const int lineStart = bytes.indexOf('\n');
        bytes.remove(0, lineStart + 1);
    } else {
        bytes = log.read(size);
    }
    const QString copy = folder + QLatin1Char('/') + QFileInfo(path).fileName();
    QFile out(copy);
    // A short write counts as a failure, so a truncated copy is never attached; the caller skips
    // that log.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return copy;
}
} // namespace

ZuFeedback::ZuFeedback(QWidget *parent)
    : QDialog(parent)
{
    // Every widget pointer used below is set in setupForm, so it must run first.
    setupForm();
    // Frameless and translucent, so the title widget built in setupForm takes the place of the
    // system title bar.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_title->setMoveTarget(this, 5, 5, true);
    m_title->setTitle(tr("Feedback"));
    InitStyle();
    m_prompt->setWordWrap(true);
    m_prompt->setText(tr("Send us your comments or technical problems about %1.").arg(QLatin1String(kProductName)));
    m_email->setFocus();
    connect(m_submit, &QPushButton::clicked, this, &ZuFeedback::senda);
    connect(m_copy, &QPushButton::clicked, this, &ZuFeedback::copyReport);
    // The box starts checked, so attachments go along unless the user clears it.
    m_attach->setChecked(true);
    // Runs after InitStyle and replaces several of its fonts, including the language-specific
    // sizes.
    applyFonts();
}

ZuFeedback::~ZuFeedback()
{
    // A cancelled send ends at its next wait, so this wait is short.
    if (m_sendThread) {
        // Disconnected first, so the thread's finished signal cannot call sendFinished while the
        // dialog is being destroyed.
        m_sendThread->disconnect(this);
        m_mail->cancel();
        // This blocks the GUI thread until Send returns. The worker writes m_sendResult into this
        // object, so the dialog must not be gone before that.
        m_sendThread->wait();
        // m_mail is freed afterwards by its unique_ptr, once the thread no longer uses it.
        delete m_sendThread;
    }
}

void ZuFeedback::setupForm()
{
    setObjectName(QStringLiteral("ZuFeedback"));
    setWindowTitle(QStringLiteral("ZuFeedback"));
    resize(553, 358);
    setMinimumSize(552, 358);
    setMaximumSize(553, 358);

    // The 5-pixel outer margins surround the title bar and the white body.
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(5, 5, 5, 5);

    m_title = new ZuStyleWidgetTitle(this);
    m_title->setObjectName(QStringLiteral("widget"));
    m_title->setFixedHeight(32);
    QFont titleFont(QStringLiteral("Segoe UI"));
    titleFont.setPointSize(10);
    m_title->setFont(titleFont);
    outer->addWidget(m_title);

    auto *body = new QWidget(this);
    // setBusy disables m_form, which leaves the title bar outside it usable while a send runs.
    m_form = body;
    body->setObjectName(QStringLiteral("widget_2"));
    body->setMaximumSize(543, 316);
    body->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    outer->addWidget(body);

    auto *column = new QVBoxLayout(body);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(8);
    column->setContentsMargins(30, 15, 30, 15);

    m_prompt = new QLabel(body);
    m_prompt->setObjectName(QStringLiteral("label_3"));
    m_prompt->setWordWrap(true);
    m_prompt->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    column->addWidget(m_prompt);

    auto *emailRow = new QHBoxLayout;
    emailRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    emailRow->setSpacing(8);
    emailRow->setContentsMargins(0, 0, 165, 0);
    m_emailLabel = new QLabel(tr("E-mail:"), body);
    m_emailLabel->setObjectName(QStringLiteral("label_2"));
    m_emailLabel->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    emailRow->addWidget(m_emailLabel);
    m_email = new QLineEdit(body);
    m_email->setObjectName(QStringLiteral("lineEdit_email"));
    m_email->setFixedWidth(270);
    m_email->setPlaceholderText(tr("Enter your email address"));
    emailRow->addWidget(m_email);
    column->addLayout(emailRow);

    auto *textColumn = new QVBoxLayout;
    textColumn->setObjectName(QStringLiteral("verticalLayout"));
    textColumn->setSpacing(5);
    auto *textHeading = new QHBoxLayout;
    textHeading->setObjectName(QStringLiteral("horizontalLayout_2"));
    textHeading->setSpacing(6);
    textHeading->setContentsMargins(0, 15, 0, 0);
    m_textLabel = new QLabel(tr("Content:"), body);
    m_textLabel->setObjectName(QStringLiteral("label"));
    m_textLabel->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    textHeading->addWidget(m_textLabel);
    textHeading->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    textColumn->addLayout(textHeading);
    m_text = new QPlainTextEdit(body);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setFixedWidth(480);
    m_text->setMinimumHeight(100);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setUndoRedoEnabled(false);
    m_text->setPlaceholderText(tr("If you have any comments or suggestions, please write directly to us."));
    textColumn->addWidget(m_text);
    column->addLayout(textColumn);

    auto *attachRow = new QWidget(body);
    attachRow->setObjectName(QStringLiteral("widget_3"));
    auto *attachLayout = new QHBoxLayout(attachRow);
    attachLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    attachLayout->setSpacing(0);
    attachLayout->setContentsMargins(0, 0, 0, 0);
    m_attach = new QCheckBox(tr("Attach the log file (check the box to send automatically)."), attachRow);
    m_attach->setObjectName(QStringLiteral("checkBox"));
    attachLayout->addWidget(m_attach);
    column->addWidget(attachRow);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setSpacing(6);
    // Why the last send failed, beside the buttons that copy the text or try again.
    m_status = new QLabel(body);
    m_status->setObjectName(QStringLiteral("labelStatus"));
    m_status->setWordWrap(true);
    // Plain text, so a failure reason or status line is never read as markup.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setStyleSheet(QStringLiteral("color: rgb(220, 60, 50);"));
    m_status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Two short lines beside the buttons; never taller, so the text field keeps its room.
    m_status->setMaximumHeight(32);
    m_status->hide();
    buttonRow->addWidget(m_status, 1);
    buttonRow->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_copy = new ZuCustomNOButton(body);
    m_copy->setObjectName(QStringLiteral("pushButtonCopy"));
    m_copy->setText(tr("Copy text"));
    m_copy->setFixedSize(110, 30);
    // Shown only once a send has failed (see showFailure).
    m_copy->hide();
    buttonRow->addWidget(m_copy);
    m_submit = new ZuCustomNOButton(body);
    m_submit->setObjectName(QStringLiteral("pushButton"));
    // Kept so setBusy can put the label back after "Sending...".
    m_submitText = tr("Submit");
    m_submit->setText(m_submitText);
    m_submit->setFixedSize(90, 30);
    m_submit->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
    buttonRow->addWidget(m_submit);
    column->addLayout(buttonRow);
}

void ZuFeedback::InitStyle()
{
    const AppStyle &style = AppStyle::instance();
    m_submit->setStateImages(QStringLiteral("big_button160_normal.png"), QStringLiteral("big_button160_hover.png"),
                             QStringLiteral("big_button160_pressing.png"), QString(), QString());
    const QColor white(255, 255, 255, 255);
    m_submit->setStateTextColors(white, white, white, white, white);
    m_submit->setTextRect(QRect(0, 0, 90, 30));
    m_submit->setTextColor(QColor(94, 162, 14, 255));
    m_submit->setFont(style.fontForStyle(8));
    m_copy->setStateImages(QStringLiteral("big_button160_normal.png"), QStringLiteral("big_button160_hover.png"),
                           QStringLiteral("big_button160_pressing.png"), QString(), QString());
    m_copy->setStateTextColors(white, white, white, white, white);
    m_copy->setTextRect(QRect(0, 0, 110, 30));
    m_copy->setTextColor(QColor(94, 162, 14, 255));

    for (QWidget *w : {static_cast<QWidget *>(m_textLabel), static_cast<QWidget *>(m_emailLabel),
                       static_cast<QWidget *>(m_prompt), static_cast<QWidget *>(m_attach)})
        w->setFont(style.fontForStyle(8));
    m_email->setFont(style.fontForStyle(0));
    m_text->setFont(style.fontForStyle(0));

    m_email->setStyleSheet(QStringLiteral(
        "QLineEdit{border: 1px solid rgb(198, 198, 198); color: rgb(72, 72, 72);}QLineEdit{border-radius: 2px; "
        "padding: 0px 0px 0px 0px;}QLineEdit{background:white;}QLineEdit{height: 28px;}QLineEdit{selection-background-"
        "color: rgb(178, 215, 253);}QLineEdit{selection-color: rgb(72, 72, 72);}QLineEdit:hover{border-color:rgb(41, "
        "144, 255);}"));
    m_text->setStyleSheet(QStringLiteral("border: 1px solid #c6c6c6; border-radius: 2px;"));
    m_text->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar{background:transparent; width: 10px;}QScrollBar::handle{background:lightgray; border:2px solid "
        "transparent; border-radius:5px;}QScrollBar::handle:hover{background:gray;}QScrollBar::sub-line{background:"
        "transparent;}QScrollBar::add-line{background:transparent;}"));

    const QString skin = style.skinPath();
    // Each checked, unchecked and hover state of the indicator gets its own image from the skin
    // folder.
    m_attach->setStyleSheet(QStringLiteral("QCheckBox{color: #787878;}")
                            + QStringLiteral("QCheckBox::indicator:checked:hover {image: url(%1);}")
                                  .arg(skin + QStringLiteral("checkbox2_selected_hover.png"))
                            + QStringLiteral("QCheckBox::indicator:checked {image: url(%1);}")
                                  .arg(skin + QStringLiteral("checkbox2_selected.png"))
                            + QStringLiteral("QCheckBox::indicator:unchecked:hover {image: url(%1);}")
                                  .arg(skin + QStringLiteral("checkbox2_hover.png"))
                            + QStringLiteral("QCheckBox::indicator:unchecked { image: url(%1);}")
                                  .arg(skin + QStringLiteral("checkbox2_normal.png")));
}

void ZuFeedback::applyFonts()
{
    const AppStyle &style = AppStyle::instance();
    for (QWidget *w :
         {static_cast<QWidget *>(m_prompt), static_cast<QWidget *>(m_emailLabel), static_cast<QWidget *>(m_textLabel),
          static_cast<QWidget *>(m_attach), static_cast<QWidget *>(m_submit), static_cast<QWidget *>(m_copy)})
        w->setFont(style.fontForStyle(8));
    m_email->setFont(style.fontForStyle(0));
    m_text->setFont(style.fontForStyle(0));
    m_status->setFont(style.fontForStyle(4));

    // These tweaks replace the fonts set just above. German gets style 6 for both input fields.
    // French gets style 6 for the checkbox and style 4 for the inputs. Any other language keeps
    // the defaults.
    const QString language = Shell::services()->currentLanguage();
    if (language == QLatin1String("German")) {
        m_text->setFont(style.fontForStyle(6));
        m_email->setFont(style.fontForStyle(6));
    } else if (language == QLatin1String("French")) {
        m_attach->setFont(style.fontForStyle(6));
        m_text->setFont(style.fontForStyle(4));
        m_email->setFont(style.fontForStyle(4));
    }
}

QStringList ZuFeedback::attachmentPaths()
{
    const QString folder = AppStyle::applicationFolder();
    const auto isFile = [](const QString &path) {
        const QFileInfo info(path);
        // Directories of the same name are rejected too.
        return info.exists() && info.isFile();
    };
    QStringList paths;
    // The crash filter writes its dump in the working folder; one left beside the
    // program is taken when there is none there.
    for (const QString &dump : {QDir::current().absoluteFilePath(QStringLiteral("crashcore.dmp")),
                                folder + QStringLiteral("/crashcore.dmp")}) {
        if (isFile(dump)) {
            paths << dump;
            // Only the first dump found is taken.
            break;
        }
    }
    // Each log is added when present. The result order is dump, then logs; the list is empty when
    // none of the files exist.
    for (const QString &path :
         {QDir::current().absoluteFilePath(QLatin1String(kProgramLog)), folder + QStringLiteral("/log/zudriver.log")}) {
        if (isFile(path))
            paths << path;
    }
    return paths;
}

QStringList ZuFeedback::prepareAttachments()
{
    // Deletes the temporary folder of an earlier attempt, and its copies, before new ones are
    // made.
    m_snapshots.reset();
    QStringList names;
    for (const QString &path : attachmentPaths()) {
        QString sent = path;
        // The logs keep growing while the mail goes out: a copy of their end goes instead.
        if (path.endsWith(QLatin1String(".log"))) {
            // The folder is created only when there is a log to copy, and at most once per send.
            if (!m_snapshots)
                m_snapshots = std::make_unique<QTemporaryDir>();
            // If the temporary folder is invalid, every log is skipped rather than sent from its
            // growing original.
            sent = m_snapshots->isValid() ? logTail(path, m_snapshots->path()) : QString();
            if (sent.isEmpty()) {
                writeLog("ZuFeedback: the log %s cannot be copied for the mail",
                         qPrintable(QFileInfo(path).fileName()));
                // A skipped log is also left out of the names, so the success message lists only
                // what was sent.
                continue;
            }
        }
        // The dump is not a .log file and goes out from its own path.
        m_mail->AddAttachment(sent);
        // Original file names, not the copies' paths, for the success message.
        names << QFileInfo(path).fileName();
    }
    return names;
}

QString ZuFeedback::statusText(CSmtpMail::Failure failure)
{
    // The mail may have arrived: no "Not sent" before the reason.
    if (failure == CSmtpMail::Failure::ConnectionLost)
        return failureText(failure);
    // Example: TimedOut gives "Not sent: The mail server did not answer in time."
    return tr("Not sent: %1").arg(failureText(failure));
}

QString ZuFeedback::failureText(CSmtpMail::Failure failure)
{
    switch (failure) {
    case CSmtpMail::Failure::NotConfigured: return tr("No mail server is set up for feedback.");
    case CSmtpMail::Failure::NoConnection: return tr("The mail server could not be reached.");
    case CSmtpMail::Failure::ConnectionLost:
        return tr("The connection to the mail server was lost; the mail may not have been sent.");
    case CSmtpMail::Failure::NoTls: return tr("No secure connection to the mail server could be made.");
    case CSmtpMail::Failure::LoginRefused: return tr("The mail server refused the login.");
    case CSmtpMail::Failure::Refused: return tr("The mail server refused the mail.");
    case CSmtpMail::Failure::TimedOut: return tr("The mail server did not answer in time.");
    case CSmtpMail::Failure::AttachmentUnreadable: return tr("An attached file could not be read.");
    // None, ProtocolError and Cancelled fall through to the generic text below, as does any value
    // not listed.
    case CSmtpMail::Failure::None:
    case CSmtpMail::Failure::ProtocolError:
    case CSmtpMail::Failure::Cancelled: break;
    }
    return tr("The mail server's answer was not understood.");
}

QByteArray ZuFeedback::composeBody(const QString &address, const QString &version, const QString &text)
{
    // Only an empty text is replaced; a text of blanks is sent as typed. Example: address "a@b",
    // version "1.2" and no text give "a@b", then "1.2", then the product name, its title suffix
    // and " Feedback." on three lines.
    const QString shown = text.isEmpty() ? QLatin1String(kProductName) + AppStyle::instance().titleSuffix()
                                               + QStringLiteral(" ") + QStringLiteral("Feedback.")
                                         : text;
    return (address + QLatin1Char('\n') + version + QLatin1Char('\n') + shown).toUtf8();
}

void ZuFeedback::senda()
{
    // A second click while a send is running does nothing.
    if (m_sendThread)
        return;
    // The dialog is disabled while the address is checked and the mail is built, and enabled again
    // on every path out of this method.
    setEnabled(false);
    const QString address = m_email->text();
    if (address.isEmpty()) {
        setEnabled(true);
        ZuMessageBox box(tr("Please enter your email address."), QString(), ZuMessageBox::Ok, this);
        box.exec();
        m_email->setFocus();
        return;
    }
    // Only an '@' is required, so "x@" passes.
    if (!address.contains(QLatin1Char('@'))) {
        ZuMessageBox box(tr("Please enter a valid email address."), QString(), ZuMessageBox::Ok, this);
        box.exec();
        setEnabled(true);
        m_email->setFocus();
        return;
    }

    const QString version = VersionHelper().readFileVersion(QCoreApplication::applicationFilePath());
    const QByteArray body = composeBody(address, version, m_text->toPlainText());
    // Loaded on each send, not once per dialog.
    const FeedbackMailSettings settings = FeedbackMailSettings::load();
    // A new mail for each attempt; the one before was freed in sendFinished.
    m_mail = std::make_unique<CSmtpMail>(settings.port, settings.host, settings.account, settings.password,
                                         settings.recipient, QString::fromLatin1(kSubject), body);
    settings.applyTo(m_mail.get());
    // Cleared first, so an unchecked box never shows names from an earlier try.
    m_attached.clear();
    if (m_attach->isChecked())
        m_attached = prepareAttachments();
    // The count comes from the mail itself, so logs that could not be copied are not counted.
    writeLog("ZuFeedback: sending feedback with %d attachment(s)", int(m_mail->attachments().size()));

    // The conversation blocks: it runs on a thread of its own while the dialog
    // shows that it is busy.
    setEnabled(true);
    m_status->hide();
    m_copy->hide();
    setBusy(true);
    m_sendCancelled = false;
    // The thread gets a raw pointer while m_mail keeps ownership. m_mail is reset only after the
    // thread has been waited for, in sendFinished or the destructor.
    CSmtpMail *mail = m_mail.get();
    // m_sendResult is written on the worker thread and read in sendFinished after wait(), which
    // orders the write before the read.
    m_sendThread = QThread::create([this, mail] { m_sendResult = mail->Send(); });
    // The dialog lives on the GUI thread, so the signal from the worker arrives there queued.
    connect(m_sendThread, &QThread::finished, this, &ZuFeedback::sendFinished);
    m_sendThread->start();
}

void ZuFeedback::sendFinished()
{
    // finished is emitted just before the thread ends; waiting first makes the delete below valid.
    m_sendThread->wait();
    delete m_sendThread;
    m_sendThread = nullptr;
    // Read before the mail is destroyed on the next line.
    const CSmtpMail::Failure failure = m_mail->failure();
    m_mail.reset();
    // The log copies are deleted whether or not the mail went out.
    m_snapshots.reset();
    const int result = m_sendResult;
    // The busy state ends before the branches, even when the send was cancelled.
    setBusy(false);
    writeLog("ZuFeedback: feedback mail result %d", result);
    // Closed while sending: the user has left; nothing more to say.
    if (m_sendCancelled)
        return;
    if (result == CSmtpMail::Sent) {
        QString text = tr("Submitted successfully.");
        // The attachment line appears only when the box is checked. The names are HTML-escaped
        // because the message text uses <br> markup.
        if (m_attach->isChecked()) {
            text += QStringLiteral("<br>")
                    + (m_attached.isEmpty()
                           ? tr("No log file was found to attach.")
                           : tr("Attached: %1").arg(m_attached.join(QStringLiteral(", "))).toHtmlEscaped());
        }
        ZuMessageBox box(text, QString(), ZuMessageBox::Ok, this);
        box.setIconImage(QStringLiteral("/tip_succeed.png"));
        box.exec();
        // close() reaches closeEvent, where cancelSend finds no thread and does nothing.
        close();
        return;
    }
    showFailure(failure);
}

void ZuFeedback::showFailure(CSmtpMail::Failure failure)
{
    // The report stays as typed, with its attachment choice, for another try.
    const QString why = failureText(failure);
    // The label keeps the reason after the box is closed; ConnectionLost has no "Not sent" prefix
    // (see statusText).
    m_status->setText(statusText(failure));
    m_status->show();
    // Copying the report is offered only once a send has failed.
    m_copy->show();
    ZuMessageBox box(tr("Failed") + QStringLiteral("<br>") + why.toHtmlEscaped(), QString(), ZuMessageBox::Ok, this);
    box.exec();
    m_text->setFocus();
}

void ZuFeedback::copyReport()
{
    // Only the address and the text; the version and attachments are not part of the copy.
    const QString report = m_email->text() + QLatin1Char('\n') + m_text->toPlainText();
    QGuiApplication::clipboard()->setText(report);
    m_status->setText(tr("The text has been copied."));
    m_status->show();
}

void ZuFeedback::cancelSend()
{
    // Does nothing without a running send or when already cancelled, so closeEvent and reject may
    // both call it.
    if (!m_sendThread || m_sendCancelled)
        return;
    m_sendCancelled = true;
    // This only asks the send to stop. The thread ends at its next wait, and sendFinished still
    // runs but returns before showing anything.
    m_mail->cancel();
    writeLog("ZuFeedback: sending cancelled by closing the dialog");
}

void ZuFeedback::setBusy(bool busy)
{
    // The title bar stays usable: closing the dialog cancels the send.
    m_form->setEnabled(!busy);
    // The stored label is restored when the send ends.
    m_submit->setText(busy ? tr("Sending...") : m_submitText);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void ZuFeedback::paintEvent(QPaintEvent *event)
{
    // The shadow is painted first, so the widget's own painting goes over it.
    paintWindowShadow(this);
    QWidget::paintEvent(event);
}

QPoint ZuFeedback::placement(const QPoint &centred, const QSize &dialog, const QSize &desktop)
{
    // Negative coordinates move to 10. An overflow on the right puts the dialog 10 pixels from
    // that edge, and one at the bottom 40 pixels from it. Example: centred (-30, 700), dialog
    // 553×358, desktop 1920×1000: x becomes 10, and 700+358 > 1000 so y = 1000-358-40 = 602. The
    // right and bottom checks run last, so on a desktop smaller than the dialog they win and a
    // coordinate can end up negative.
    QPoint p = centred;
    if (p.x() < 0)
        p.setX(10);
    if (p.y() < 0)
        p.setY(10);
    if (p.x() + dialog.width() > desktop.width())
        p.setX(desktop.width() - dialog.width() - 10);
    if (p.y() + dialog.height() > desktop.height())
        p.setY(desktop.height() - dialog.height() - 40);
    return p;
}

void ZuFeedback::showEvent(QShowEvent *event)
{
    if (QWidget *parent = parentWidget()) {
        // The centre over the parent, in global coordinates; without a parent the dialog is not
        // moved.
        const QPoint centred =
            parent->mapToGlobal(QPoint((parent->width() - width()) / 2, (parent->height() - height()) / 2));
        // Without a primary screen the desktop size is taken as the dialog's own size, which
        // placement then checks against.
        QSize desktop = size();
        if (QScreen *screen = QGuiApplication::primaryScreen())
            desktop = screen->virtualSize();
        move(placement(centred, size(), desktop));
    }
    QDialog::showEvent(event);
}

void ZuFeedback::closeEvent(QCloseEvent *event)
{
    // Closing the window during a send cancels it; the dialog does not wait for the thread here.
    cancelSend();
    QDialog::closeEvent(event);
}

void ZuFeedback::reject()
{
    // Escape and other rejections come here rather than through closeEvent, so this path cancels
    // the send too.
    cancelSend();
    QDialog::reject();
}
