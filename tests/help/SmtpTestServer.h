#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A real local SMTP server for one test: tests/help/smtp_test_server.py run by
// Debian's /usr/bin/python3 with python3-aiosmtpd, bound to 127.0.0.1 on a free
// port. Modes: "normal" (STARTTLS required before AUTH), "notls",
// "refuse-mail", "refuse-rcpt", "refuse-data", "never-greet", and the scripted
// peers without TLS that misbehave as the script's header tells: "early-250",
// "echo-login", "dribble", "slow-steps", "refuse-tls", "refuse-tls-5xx",
// "close-at-once", "drop-in-message", "drop-at-end".
// The server ends with this object.
// Test thread only.
class SmtpTestServer
{
public:
    SmtpTestServer() = default;
    ~SmtpTestServer();

    // certPath/keyPath may be empty for the modes without TLS.
    bool start(const QString &mode, const QString &certPath, const QString &keyPath, const QString &user,
               const QByteArray &password, QString *error);
    quint16 port() const { return m_port; }
    // Points group "Mail" of the settings file at this server: host "localhost",
    // the account started with, recipient "support@localhost", the CA file.
    // requireTls false for the scripted peers, which offer no TLS.
    void writeMailSettings(const QString &configIni, const QString &caPath, int timeoutSeconds,
                           bool requireTls = true) const;

    // Command names the server saw, in order ("EHLO", "STARTTLS", "AUTH", "AUTH-OK",
    // "AUTH-FAIL", "MAIL", "RCPT", "DATA", "QUIT"; "CONNECT" of a silent peer,
    // "MESSAGE" for a message a scripted peer accepted).
    QStringList events() const;
    int messageCount() const;
    // Message n (from 1) as received, and what Python's e-mail parser made of it:
    // {mail_from, rcpt_tos, defects[], headers{}, parts[{content_type, charset,
    // filename, encoding, payload (a file path)}]}.
    QByteArray rawMessage(int n) const;
    QJsonObject summary(int n) const;
    static QByteArray readFile(const QString &path);

private:
    QProcess m_process;
    QTemporaryDir m_out;
    quint16 m_port = 0;
    QString m_user;
};
