/*
 * Keeps one process-wide atomic counter; a token reports a stop once the counter differs from the
 * value it captured.
 */
#include "StopToken.h"

#include <atomic>

namespace {
std::atomic<quint64> g_stopGeneration{0};
}

StopToken::StopToken()
    : m_generation(g_stopGeneration.load())
{ }

bool StopToken::isStopped() const
{
    return g_stopGeneration.load() != m_generation;
}

void StopToken::raiseAll()
{
    ++g_stopGeneration;
}

quint64 StopToken::generation()
{
    return g_stopGeneration.load();
}
