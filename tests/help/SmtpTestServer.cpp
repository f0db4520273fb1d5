/*
 * Runs the Python SMTP test server as a child process and reads back what it recorded. start
 * writes the password to an owner-only file in the temporary folder. It then launches the script
 * with the mode, that folder and an optional certificate, and blocks until the script prints its
 * port. The other methods only read files the script leaves in the same folder (events.log,
 * msg-N.eml, msg-N.json), so they show whatever the server has written so far. writeMailSettings
 * relies on a successful start for the port and user it writes.
 */
#include "SmtpTestServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>

SmtpTestServer::~SmtpTestServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel(); // the server ends when its input closes
    // Waits up to five seconds for the script to exit on its own; only if it has not is the
    // process killed and waited for once more.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool SmtpTestServer::start(const QString &mode, const QString &certPath, const QString &keyPath, const QString &user,
                           const QByteArray &password, QString *error)
{
    // Without a usable temporary folder there is nowhere for the password file or for the records
    // the server writes.
    if (!m_out.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    m_user = user;
    // The password reaches the server through a file, never its command line.
    const QString passwordFile = m_out.filePath(QStringLiteral("server-password"));
    QFile pw(passwordFile);
    // The permissions are narrowed to the owner before the password is written into the file.
    if (!pw.open(QIODevice::WriteOnly) || !pw.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    pw.write(password);
    pw.close();

    QStringList args = {QStringLiteral(VESTO_SOURCE_DIR "/tests/help/smtp_test_server.py"),
                        QStringLiteral("--mode"),
                        mode,
                        QStringLiteral("--out"),
                        m_out.path(),
                        QStringLiteral("--user"),
                        user,
                        QStringLiteral("--password-file"),
                        passwordFile};
    // The key path is passed only together with a certificate; an empty certPath starts the server
    // without TLS.
    if (!certPath.isEmpty())
        args << QStringLiteral("--cert") << certPath << QStringLiteral("--key") << keyPath;
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setReadChannel(QProcess::StandardOutput);
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("cannot start /usr/bin/python3: ") + m_process.errorString();
        return false;
    }
    // One twenty-second budget covers the wait for the first line. Each wait uses only what
    // remains of it, so partial reads cannot stretch it. On failure the script's standard error
    // becomes the error text.
    const QDeadlineTimer deadline(20000);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            *error = QStringLiteral("the SMTP test server did not start: ")
                     + QString::fromLocal8Bit(m_process.readAllStandardError());
            return false;
        }
    }
    const QByteArray line = m_process.readLine().trimmed();
    bool ok = false;
    // The first line must be "PORT <n>": for "PORT 2525", mid(5) gives "2525". A missing prefix, a
    // non-number or port 0 is rejected below.
    m_port = quint16(line.mid(5).toUInt(&ok));
    if (!line.startsWith("PORT ") || !ok || m_port == 0) {
        *error = QStringLiteral("unexpected first line: ") + QString::fromLatin1(line);
        return false;
    }
    return true;
}

QByteArray SmtpTestServer::readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList SmtpTestServer::events() const
{
    // A log that does not exist yet reads as an empty array, so the list is then empty rather than
    // an error.
    return QString::fromLatin1(readFile(m_out.filePath(QStringLiteral("events.log"))))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int SmtpTestServer::messageCount() const
{
    // Counts summaries, so a message counts once its msg-N.json exists; rawMessage and summary use
    // the same N, starting at 1.
    return QDir(m_out.path()).entryList({QStringLiteral("msg-*.json")}, QDir::Files).size();
}

QByteArray SmtpTestServer::rawMessage(int n) const
{
    return readFile(m_out.filePath(QStringLiteral("msg-%1.eml").arg(n)));
}

QJsonObject SmtpTestServer::summary(int n) const
{
    return QJsonDocument::fromJson(readFile(m_out.filePath(QStringLiteral("msg-%1.json").arg(n)))).object();
}

void SmtpTestServer::writeMailSettings(const QString &configIni, const QString &caPath, int timeoutSeconds,
                                       bool requireTls) const
{
    // QSettings writes the values out when config goes out of scope at the end of this method.
    QSettings config(configIni, QSettings::IniFormat);
    config.setValue(QStringLiteral("Mail/Host"), QStringLiteral("localhost"));
    config.setValue(QStringLiteral("Mail/Port"), m_port);
    config.setValue(QStringLiteral("Mail/Account"), m_user);
    config.setValue(QStringLiteral("Mail/Recipient"), QStringLiteral("support@localhost"));
    config.setValue(QStringLiteral("Mail/CaFile"), caPath);
    config.setValue(QStringLiteral("Mail/TimeoutSeconds"), timeoutSeconds);
    config.setValue(QStringLiteral("Mail/RequireTls"), requireTls);
}
