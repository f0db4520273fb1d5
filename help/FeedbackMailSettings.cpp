/*
 * Reads the feedback mail settings and hands them to a CSmtpMail. load takes the server, port,
 * account, recipient, TLS requirement, CA file and time-out from the Mail group of the
 * configuration INI, each bounded or trimmed. The password comes from an environment variable or
 * else from a per-user file that must be private to the user. applyTo copies everything into the
 * mail object and loads the extra CA certificates on each call.
 */
#include "FeedbackMailSettings.h"

#include "AppStyle.h"
#include "CSmtpMail.h"
#include "DeviceSettingsFiles.h"
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char kPasswordVariable[] = "VESTO_MAIL_PASSWORD";
constexpr int kMaxPasswordFile = 4096;

// A value that is not a number or lies outside low..high gives the fallback: a port of "70000"
// keeps the default.
int boundedInt(const QVariant &value, int fallback, int low, int high)
{
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    return ok && n >= low && n <= high ? n : fallback;
}
} // namespace

QString FeedbackMailSettings::passwordFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/VestoFree/mail-password");
}

QString FeedbackMailSettings::readPasswordFile(const QString &path)
{
    // Never a file beside the program, whatever the configuration folder is.
    const QString folder = QFileInfo(path).absoluteDir().canonicalPath();
    // canonicalPath is empty for a folder that does not exist, so the comparison needs the isEmpty
    // test.
    if (!folder.isEmpty() && folder == QDir(AppStyle::applicationFolder()).canonicalPath()) {
        writeLog("FeedbackMailSettings: a password file in the application folder is ignored");
        return QString();
    }
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QString();
    struct stat st
    {
    };
    QByteArray bytes;
    // fstat inspects the descriptor that was opened, so the checks concern the file that is read.
    // Any group or other permission bit fails, so a mode of 0640 is rejected.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        writeLog("FeedbackMailSettings: the password file must be the user's own and readable by no one else");
    } else {
        bytes.resize(kMaxPasswordFile);
        // A single read of at most 4096 bytes; an error or an empty file leaves no bytes.
        const ssize_t n = ::read(fd, bytes.data(), size_t(bytes.size()));
        bytes.resize(n > 0 ? int(n) : 0);
    }
    ::close(fd);
    // Only the first line is the password; a trailing CR from a CRLF file is dropped.
    const int end = bytes.indexOf('\n');
    QByteArray line = end >= 0 ? bytes.left(end) : bytes;
    if (line.endsWith('\r'))
        line.chop(1);
    const QString password = QString::fromUtf8(line);
    bytes.fill('\0');
    line.fill('\0');
    return password;
}

FeedbackMailSettings FeedbackMailSettings::load()
{
    FeedbackMailSettings s;
    QSettings ini(settingsFilePath(kConfigIniFileName), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Mail"));
    s.host = ini.value(QStringLiteral("Host")).toString().trimmed();
    s.port = boundedInt(ini.value(QStringLiteral("Port")), s.port, 1, 65535);
    s.account = ini.value(QStringLiteral("Account")).toString().trimmed();
    s.recipient = ini.value(QStringLiteral("Recipient")).toString().trimmed();
    const QString require = ini.value(QStringLiteral("RequireTls")).toString().trimmed().toLower();
    // Only "false", "0" or "no" turn TLS off; a missing or other value keeps it required.
    s.requireTls =
        !(require == QLatin1String("false") || require == QLatin1String("0") || require == QLatin1String("no"));
    s.caFile = ini.value(QStringLiteral("CaFile")).toString().trimmed();
    // The value is in seconds, 1 to 600: "45" gives 45000 ms, and "0" keeps the default.
    s.timeoutMs = boundedInt(ini.value(QStringLiteral("TimeoutSeconds")), s.timeoutMs / 1000, 1, 600) * 1000;
    ini.endGroup();

    const QByteArray fromEnvironment = qgetenv(kPasswordVariable);
    // A non-empty environment variable wins even when the file exists; an empty one falls back to
    // the file.
    s.password = !fromEnvironment.isEmpty() ? QString::fromUtf8(fromEnvironment) : readPasswordFile(passwordFilePath());
    return s;
}

QList<QSslCertificate> FeedbackMailSettings::extraCaCertificates() const
{
    if (caFile.isEmpty())
        return {};
    // A relative CA path is taken from the application folder, not the working directory.
    const QString path =
        QDir::isAbsolutePath(caFile) ? caFile : AppStyle::applicationFolder() + QLatin1Char('/') + caFile;
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
    if (certificates.isEmpty())
        writeLog("FeedbackMailSettings: no certificate in the CA file %s", qPrintable(caFile));
    return certificates;
}

void FeedbackMailSettings::applyTo(CSmtpMail *mail) const
{
    mail->SetPort(port);
    mail->SetHost(host);
    mail->SetUser(account);
    mail->SetPassword(password);
    mail->SetRecipient(recipient);
    mail->setRequireTls(requireTls);
    mail->setExtraCaCertificates(extraCaCertificates());
    mail->setTimeout(timeoutMs);
}
