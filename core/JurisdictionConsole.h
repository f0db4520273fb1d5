#pragma once

namespace CONSOLE {

// Raises the right to end other programs. On this platform a process may already
// signal every process of its own user and no more, so there is nothing to raise.
// Short-lived stack object; any thread.
class CJurisdictionConsole
{
public:
    CJurisdictionConsole() = default;
    virtual ~CJurisdictionConsole();

    // True when the right is in place (always, here).
    virtual bool EnableDebugPrivilege();
};

} // namespace CONSOLE
