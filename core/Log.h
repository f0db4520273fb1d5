#pragma once

// The diagnostic log: "./kelo.log" in the working directory, one line per call,
// "*******[hh:mm:ss:ms threadid:0x%08x]" then the message. Safe from any thread.
// Pass composed text through "%s", never as the format.
void writeLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The same line, written to stderr in one write (the debugger-output twin), only when
// the user asked for debug lines (debugOutputWanted). No lock.
void writeDebugLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The terminal shows only warnings and errors unless VESTO_DEBUG is set (and not "0"):
// then debug lines too. The log file is written either way.
bool debugOutputWanted();

// The program's Qt message handler: debug and info messages go where writeDebugLog's
// lines go; warnings, criticals and fatals always reach stderr, in Qt's own format.
void installLogMessageHandler();
