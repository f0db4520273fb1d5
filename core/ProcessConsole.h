#pragma once

#include <QString>

#include <cstdint>

namespace CONSOLE {

// Ends other processes of the same user, by process id or by executable file name.
// Short-lived stack object holding no state; any thread. Nothing is reported: a
// process that is gone or belongs to another user is skipped silently.
class CProcessConsole
{
public:
    CProcessConsole() = default;
    virtual ~CProcessConsole();

    // Sends SIGKILL to the process when it runs under our user and is not us.
    virtual void TerminateProcessById(std::uint32_t processId);

    // Ends every process whose executable file name equals name exactly
    // (case-sensitive, bare file name). name is zero-terminated UTF-16.
    virtual void KillProcessByName(const char16_t *name);

    // The executable file name of a process: the file name of its /proc/<pid>/exe
    // target, or of the first command-line element when that link cannot be read
    // (the 15-character comm is never used). Empty when neither can be read.
    static QString executableName(std::uint32_t processId);
};

} // namespace CONSOLE
