/*
 * Installs a process-wide handler for five fatal signals. The handler writes a short text report
 * with a backtrace to a file in the working directory and then raises the signal again.
 * installCrashFilter prepares the unwinder, the alternate stack and the handler flags. The handler
 * itself uses only plain system calls and fixed buffers, through writeAll, writeText and
 * writeNumber, because it may run with the heap or the stack broken.
 */
#include "CrashFilter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

namespace {

const char kDumpName[] = "crashcore.dmp";
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
const int kMaxFrames = 128;

// A fixed alternate stack: a stack overflow must still find room for the handler.
alignas(16) char g_alternateStack[64 * 1024];

// Loops over partial writes; a write that returns zero or fails drops the rest of the text instead
// of spinning.
void writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t written = write(fd, data, length);
        if (written <= 0)
            return;
        data += written;
        length -= size_t(written);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, strlen(text));
}

void writeNumber(int fd, long value)
{
    char digits[24];
    int position = int(sizeof digits);
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also covers the most negative long. For -42, the digits 2
    // and then 4 are written from right to left, followed by the minus sign, giving "-42".
    unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[--position] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0 && position > 1);
    if (negative)
        digits[--position] = '-';
    writeAll(fd, digits + position, sizeof digits - size_t(position));
}

void crashFilter(int signalNumber, siginfo_t *info, void *)
{
    // O_TRUNC makes each later crash overwrite the earlier report.
    const int fd = open(kDumpName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        writeText(fd, "VestoFree crash\nsignal: ");
        writeNumber(fd, signalNumber);
        writeText(fd, "\ncode: ");
        writeNumber(fd, info ? info->si_code : 0);
        writeText(fd, "\naddress: 0x");
        const unsigned long address = info ? reinterpret_cast<unsigned long>(info->si_addr) : 0UL;
        // Two hex digits per byte, zero-padded: with an 8-byte long, the address 0x1f prints as
        // 000000000000001f.
        char hex[2 * sizeof address];
        for (size_t i = 0; i < sizeof hex; ++i)
            hex[i] = "0123456789abcdef"[(address >> (4 * (sizeof hex - 1 - i))) & 0xf];
        writeAll(fd, hex, sizeof hex);
        writeText(fd, "\npid: ");
        writeNumber(fd, long(getpid()));
        writeText(fd, "\nbacktrace:\n");
        void *frames[kMaxFrames];
        const int count = backtrace(frames, kMaxFrames);
        backtrace_symbols_fd(frames, count, fd);
        close(fd);
    }
    // SA_RESETHAND put the default action back: raising again ends the process by the
    // same signal, with the usual exit status and core dump.
    raise(signalNumber);
}

} // namespace

void installCrashFilter()
{
    // backtrace() loads its unwinder on first use, which allocates: do that now, not in
    // the handler.
    void *warmUp[1];
    backtrace(warmUp, 1);

    stack_t stack;
    memset(&stack, 0, sizeof stack);
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = crashFilter;
    // SA_NODEFER leaves the signal unblocked inside the handler, so its closing raise is delivered
    // at once, under the default action that SA_RESETHAND has restored.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals)
        sigaction(signalNumber, &action, nullptr);
}
