#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

class CSmtpMail;

// Where the feedback mail goes: group "Mail" of "config.ini" in the application
// folder (Host, Port, Account, Recipient, RequireTls, CaFile, TimeoutSeconds).
// The defaults name no server and no account, so nothing is sent until the
// settings are filled in. The password is never a setting beside the
// executable: it comes from the environment variable VESTO_MAIL_PASSWORD or
// from the per-user file passwordFilePath(), which must be a regular file of
// the current user that no one else may read. Read on the GUI thread; the
// record is a plain value that may then go to any thread.
struct FeedbackMailSettings
{
    QString host;
    int port = 25;
    QString account;
    QString password;
    QString recipient;
    bool requireTls = true; // false lets the login go out on a server without TLS
    QString caFile;         // PEM certificates trusted besides the system's
    int timeoutMs = 30000;  // per step of the conversation

    static FeedbackMailSettings load();

    // "<user config folder>/VestoFree/mail-password" (XDG_CONFIG_HOME honoured).
    static QString passwordFilePath();
    // The first line of the password file, or empty (with a log line) when the
    // file is missing, not the user's own, or readable by others.
    static QString readPasswordFile(const QString &path);

    // The certificates of caFile (relative to the application folder); empty
    // when unset or unreadable.
    QList<QSslCertificate> extraCaCertificates() const;

    // Server, port, account, password, recipient, TLS rule, CAs and time-out.
    void applyTo(CSmtpMail *mail) const;
};
