#pragma once

#include <QString>

#include <memory>

class FlowDriver;
class MainView;
class ZuScanResultView;

// The real main window on the simulated device for the results window's flow tests:
// start() in a test's init, stop() in its cleanup, scan() to reach a finished scan.
// GUI thread only; owns the flow driver (and so the window) from start() to stop().
class ResultsFlow
{
public:
    static constexpr int kWait = 10000;

    ResultsFlow();
    ~ResultsFlow();

    // Clears the queued box answers and shows the window at 1000x720; false when the
    // window did not start.
    bool start();
    // Clears the device's faults and waits for its jobs to end, then closes the
    // window; false (the window left open) when the jobs did not end in time.
    bool stop();
    // Loads the device fixture, attaches the device, opens the feature's tab and runs
    // its scan to the end; null when a step fails.
    ZuScanResultView *scan(const QString &fixturePath, int feature);

    FlowDriver *flow() const { return m_flow.get(); }
    MainView *window() const;

private:
    std::unique_ptr<FlowDriver> m_flow;
};
