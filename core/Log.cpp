#include "Log.h"

#include <QByteArray>
#include <QMutex>
#include <QtGlobal>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

// Taken before the lock, so a line carries the time of the call, not of the write.
std::string linePrefix()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    tm local{};
    time_t secs = tv.tv_sec;
    localtime_r(&secs, &local);
    const unsigned tid = static_cast<unsigned>(syscall(SYS_gettid));
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "*******[%02d:%02d:%02d:%02d threadid:0x%08x]", local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<int>(tv.tv_usec / 1000), tid);
    return prefix;
}

std::string formatMessage(const char *format, va_list args)
{
    if (!format)
        return {};
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(n));
    return text;
}

// Prefix, message and line end: the whole line either function writes.
std::string composeLine(const char *format, va_list args)
{
    std::string line = linePrefix();
    line += formatMessage(format, args);
    line += '\n';
    return line;
}

} // namespace

void writeLog(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = composeLine(format, args);
    va_end(args);

    QMutexLocker lock(&logMutex());
    // Opened and closed per line: every line is on disk when the call returns.
    FILE *file = std::fopen("./kelo.log", "a");
    if (!file)
        return; // an unwritable folder must not fail the caller
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}

bool debugOutputWanted()
{
    const QByteArray value = qgetenv("VESTO_DEBUG");
    return !value.isEmpty() && value != "0";
}

void writeDebugLog(const char *format, ...)
{
    if (!debugOutputWanted())
        return;
    va_list args;
    va_start(args, format);
    const std::string line = composeLine(format, args);
    va_end(args);
    // One write, so lines of different threads never interleave.
    ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
    (void)ignored;
}

namespace {
QtMessageHandler g_qtHandler = nullptr;

void routeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtDebugMsg || type == QtInfoMsg) && !debugOutputWanted())
        return;
    if (g_qtHandler) {
        g_qtHandler(type, context, message);
        return;
    }
    const std::string line = qFormatLogMessage(type, context, message).toStdString() + '\n';
    ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
    (void)ignored;
}
} // namespace

void installLogMessageHandler()
{
    QtMessageHandler previous = qInstallMessageHandler(routeMessage);
    if (previous != routeMessage)
        g_qtHandler = previous;
}
