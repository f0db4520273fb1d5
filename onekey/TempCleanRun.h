#pragma once

#include "FreedSpaceLedger.h"
#include "RunGuard.h"

#include <QObject>

class QTimer;
class ZuOneKeyClearModel;
struct DeviceInfoRecord;

// The temporary-file clean, one run at a time. Released space is what was measured: after
// the clean's end a single-shot timer waits a minute (a device change or the window going
// away cancels it), then counts the rise of the device's free space that no other run
// counted (a stopped run's last item finished meanwhile); no rise counts nothing, a fall
// is a failed clean. A stopped clean counts the rise so far at once and
// the rest once the worker has passed it (a barrier posted after the stop) and its minute
// has passed, with the tabs locked until then. Owned by the model; GUI thread only.
class TempCleanRun : public QObject
{
    Q_OBJECT

public:
    explicit TempCleanRun(ZuOneKeyClearModel *model);

    // The start page or the overall page asks for the clean: posted, progress page, tabs
    // locked; with no device nothing runs and the start page says so.
    void start(int page);
    // error: the failure's error code (0 otherwise).
    void notified(int notify, int error = 0);
    // The progress page's Stop was confirmed.
    void stop(int page);
    void barrierPassed(const OneKeyClearItem &result);
    // Another run takes the pages over: its notifications change no page.
    void supersede() { m_run.end(); }
    // A new run starts: the stopped run's measurement still to come is dropped.
    void dropStoppedMeasurement();
    // The device left while the clean ran or its measurement was still to come: mark
    // receives where the clean started; false when none was going on.
    bool endWithDevice(FreedSpaceLedger::Mark *mark);
    // A device change or a new clean: no measurement is still to come.
    void cancelMeasurement();

    // The progress page asks it whether its Stop box still counts.
    RunGuard &guard() { return m_run; }
    bool isRunning() const { return m_run.isActive(); }
    bool isCurrent() const { return m_run.isCurrent(); }
    // The minute's wait before measuring, or the end of a stopped clean, is still to come.
    bool isMeasurePending() const;

private:
    void measure();
    void measureStopped();
    void failed();
    void count(quint64 released);
    void recordUsedSpace(const DeviceInfoRecord &info);

    ZuOneKeyClearModel *const m_model;
    RunGuard m_run;
    // The stopped clean waiting for the worker to pass it, then for its minute.
    RunGuard m_stoppedWait;
    FreedSpaceLedger::Mark m_mark;
    quint64 m_counted = 0;            // what this clean counted
    QTimer *m_measureTimer = nullptr; // owned through the QObject tree
};
