#pragma once

// What a scan results window tells the pages it made about its scan: whether the
// finished scan's results are shown. Set when the window shows them, cleared by its reset
// before the next scan; until then kind boxes and record pages ignore check changes.
//
// Owned by the window, which hands its pages a pointer; a page never outlives its window.
// A page with no state (used on its own) sees no results shown. GUI thread only.
class ScanResultState
{
public:
    bool isLoaded() const { return m_loaded; }
    void setLoaded(bool loaded) { m_loaded = loaded; }

    // Whether state says the results are shown (false without a state).
    static bool loaded(const ScanResultState *state) { return state && state->isLoaded(); }

private:
    bool m_loaded = false;
};
