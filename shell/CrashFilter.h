#pragma once

// Installs the crash handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. On such a
// signal it writes "crashcore.dmp" in the working directory (the signal and a backtrace,
// with async-signal-safe calls only, on an alternate stack) and then lets the signal's
// default action end the process. Call once, on the GUI thread, at start-up.
void installCrashFilter();
