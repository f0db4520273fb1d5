#pragma once

// The diagnostic log: "./kelo.log" in the working directory, one line per call,
// "*******[hh:mm:ss:ms threadid:0x%08x]" then the message. Safe from any thread.
// Pass composed text through "%s", never as the format.
void writeLog(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The same line, written to stderr in one write (the debugger-output twin). No lock.
void writeDebugLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
