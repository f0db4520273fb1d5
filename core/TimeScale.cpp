/*
 * Turns intervals into scaled milliseconds: a factor set by a test wins, otherwise the environment
 * factor, read once on first need. Time-outs use their own override and otherwise fall back to
 * that factor. The overrides are atomics, so any thread may set or read them.
 */
#include "TimeScale.h"

#include <QString>

#include <atomic>
#include <cmath>

namespace {

double environmentFactor()
{
#ifdef VESTO_TEST_HOOKS
    bool ok = false;
    const double f = qEnvironmentVariable("VESTO_TIME_SCALE").toDouble(&ok);
    return (ok && std::isfinite(f) && f > 0) ? f : 1.0;
#else
    // A release build reads no test variable: real time unless a test sets the factor.
    return 1.0;
#endif
}

std::atomic<double> &overrideFactor()
{
    static std::atomic<double> f{0.0};
    return f;
}

std::atomic<double> &overrideTimeoutFactor()
{
    static std::atomic<double> f{0.0};
    return f;
}

// Zero and negative intervals pass unchanged. A positive one is rounded and held to 1..2147483647,
// so 3 ms at factor 0.1 gives round(0.3) = 0, which is raised to 1.
int scaledBy(int milliseconds, double factor)
{
    if (milliseconds <= 0)
        return milliseconds;
    const double v = std::round(milliseconds * factor);
    if (v < 1)
        return 1;
    if (v > 2147483647.0)
        return 2147483647;
    return static_cast<int>(v);
}

} // namespace

double TimeScale::factor()
{
    const double f = overrideFactor().load();
    if (f > 0)
        return f;
    static const double env = environmentFactor();
    return env;
}

void TimeScale::setFactor(double f)
{
    // A non-finite or non-positive factor stores 0, which factor() reads as no override.
    overrideFactor().store(std::isfinite(f) && f > 0 ? f : 0.0);
}

int TimeScale::scaled(int milliseconds)
{
    return scaledBy(milliseconds, factor());
}

double TimeScale::timeoutFactor()
{
    const double f = overrideTimeoutFactor().load();
    return f > 0 ? f : factor();
}

void TimeScale::setTimeoutFactor(double f)
{
    overrideTimeoutFactor().store(std::isfinite(f) && f > 0 ? f : 0.0);
}

int TimeScale::scaledTimeout(int milliseconds)
{
    return scaledBy(milliseconds, timeoutFactor());
}
