/*
 * Finds and kills processes through the /proc file system. KillProcessByName walks the numeric
 * /proc entries, names each one with executableName and hands each match to TerminateProcessById.
 * That method reads the process's uids from its status file and sends SIGKILL only when both its
 * real and its effective uid equal our effective uid. Our own process is skipped at both steps.
 */
#include "ProcessConsole.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace CONSOLE {

namespace {

QString procPath(std::uint32_t pid, const char *entry)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

QString fileNameOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // With no slash the whole path is the name; "/usr/bin/foo" gives "foo".
    return slash < 0 ? path : path.mid(slash + 1);
}

// Real and effective uid of a process, from the "Uid:" line of its status file.
bool processUids(std::uint32_t pid, uid_t *real, uid_t *effective)
{
    QFile status(procPath(pid, "status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        // The line holds the real, effective, saved and filesystem uids; simplified turns the tabs
        // into single spaces, so split returns them in that order.
        const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
        if (fields.size() < 2)
            return false;
        bool okReal = false;
        bool okEffective = false;
        *real = static_cast<uid_t>(fields.at(0).toUInt(&okReal));
        *effective = static_cast<uid_t>(fields.at(1).toUInt(&okEffective));
        return okReal && okEffective;
    }
    return false;
}

} // namespace

CProcessConsole::~CProcessConsole() = default;

QString CProcessConsole::executableName(std::uint32_t processId)
{
    const QByteArray link = QFile::encodeName(procPath(processId, "exe"));
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(link.constData(), target.data(), static_cast<size_t>(target.size()));
    // readlink does not zero-terminate and returns a byte count; a result that fills the whole
    // buffer may be cut short, so that case falls through to cmdline.
    if (n > 0 && n < target.size()) {
        target.truncate(static_cast<int>(n));
        // A program whose file was replaced or removed while running keeps its name.
        static const QByteArray deleted(" (deleted)");
        if (target.endsWith(deleted))
            target.chop(deleted.size());
        return fileNameOf(QFile::decodeName(target));
    }

    // The program name is the text before the first zero byte; an empty or unreadable cmdline
    // gives an empty name, which never matches.
    QFile cmdline(procPath(processId, "cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray args = cmdline.read(4096);
    const int end = args.indexOf('\0');
    return fileNameOf(QFile::decodeName(end < 0 ? args : args.left(end)));
}

void CProcessConsole::TerminateProcessById(std::uint32_t processId)
{
    const pid_t pid = static_cast<pid_t>(processId);
    // kill with 0 or a negative pid would signal a process group or every process; a uint32 too
    // large for pid_t becomes negative here and is refused too.
    if (pid <= 0 || pid == ::getpid())
        return;
    uid_t real = 0;
    uid_t effective = 0;
    if (!processUids(processId, &real, &effective))
        return;
    const uid_t us = ::geteuid();
    // Both uids must match, so a set-uid program that we started is left alone.
    if (real != us || effective != us)
        return;
    // EPERM and ESRCH (gone meanwhile) are expected outcomes, not errors.
    ::kill(pid, SIGKILL);
}

void CProcessConsole::KillProcessByName(const char16_t *name)
{
    if (!name)
        return;
    const QString wanted = QString::fromUtf16(name);
    if (wanted.isEmpty())
        return;

    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const std::uint32_t self = static_cast<std::uint32_t>(::getpid());
    for (const QString &entry : entries) {
        bool isPid = false;
        const std::uint32_t pid = entry.toUInt(&isPid);
        // Non-numeric entries such as "self" or "net" are not processes.
        if (!isPid || pid == 0 || pid == self)
            continue;
        if (executableName(pid) == wanted)
            TerminateProcessById(pid);
    }
}

} // namespace CONSOLE
