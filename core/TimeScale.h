#pragma once

// Long waits of the program (device restart, minute ticks, lock re-check, page
// returns) read their interval here, so tests can run them in milliseconds.
// The scale comes from VESTO_TIME_SCALE (default 1; read only when the build has the
// test hooks, -DVESTO_TEST_HOOKS=ON) unless a test sets it.
namespace TimeScale {
double factor();
void setFactor(double factor); // test seam; <= 0 resets to the environment value
int scaled(int milliseconds);  // never below 1 ms for a positive interval

// Time-outs that end a wait in an error (the device's restart) scale by their own
// factor, which follows factor() unless a test sets it: a test that runs a restart at a
// tiny scale must not see the time-out fire because its machine is slow.
double timeoutFactor();
void setTimeoutFactor(double factor); // test seam; <= 0 follows factor() again
int scaledTimeout(int milliseconds);
} // namespace TimeScale
