#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

// A stop that awaits the job the device ran at the stop, which ends whatever is asked:
// whether it is still awaited, and whether the device leaving cut that job off. begin()
// posts an EraseStopBarrier; its call comes once the job's reports have. cancel() or a
// later begin() turns an earlier barrier's call into nothing. Owned by the page or model
// that stops; GUI thread only.
class EraseStopWait
{
public:
    // ended runs on the GUI thread once the worker has passed the job, unless this wait
    // was cancelled or begun again meanwhile, or context is gone.
    void begin(QObject *context, std::function<void()> ended);
    void cancel() { m_awaiting = false; }
    bool isAwaiting() const { return m_awaiting; }
    // A failure reported by a job: true when a stop awaits it, which then notes whether the
    // device leaving cut it off (it may have erased before).
    bool noteFailure(int error);
    // The awaited job was cut off by the device leaving.
    bool isCutOff() const { return m_cutOff; }

private:
    bool m_awaiting = false;
    bool m_cutOff = false;
    quint64 m_ticket = 0;
};
