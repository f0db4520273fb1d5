#pragma once

#include <QtGlobal>

// The stop generation behind CController::StopAll. Every job callback and record loader
// takes a token when it is built; the token reports a stop once StopAll has raised the
// generation after that moment. A job built after the stop gets a fresh token, so it
// neither revives a stopped job nor is stopped by it. Callable from any thread.
class StopToken
{
public:
    StopToken(); // captures the current generation
    bool isStopped() const;
    // The generation captured at construction.
    quint64 postedIn() const { return m_generation; }

    static void raiseAll(); // CController::StopAll
    static quint64 generation();

private:
    quint64 m_generation;
};
