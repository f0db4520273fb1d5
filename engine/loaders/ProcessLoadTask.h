#pragma once

#include "StopToken.h"
#include "Task.h"
#include "TaskCallback.h"

#include <DeviceTime.h>

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class IBaseDevice;
class IPrivacyDataManager;
class IDeviceJob;

// Base of the record loaders: the frame every kind shares. A loader is built on the GUI
// thread inside its load task (taking a stop token at that moment) and runs once on the
// worker. Process() fetches device number 0 and hands it to LoadFrom; a stop raised
// after the loader was built ends the load without a signal and leaves its lists empty:
// records read before the stop are never handed to the store (see Publish).
//
// A load whose library job fails (the device left, or the library reported an error)
// puts the kind's lists back as the last complete load left them and reports the failure
// (CTaskCallback::signalLoadFailed) instead of its load signal.
//
// Store lists are changed with the store's mutex held. Records are built into local
// lists and handed to the store in one step (when the load ends or stops), so a load
// costs one lock and stays linear in the number of items.
class CProcessLoadTask : public CProcessTask
{
public:
    explicit CProcessLoadTask(VoidNotifyFunc notify);
    // For loads run inside another load: the inner one shares the outer one's stop token,
    // so it neither clears nor outlives a stop aimed at the outer load.
    CProcessLoadTask(VoidNotifyFunc notify, const StopToken &stop);

    void Process() override; // worker thread

    // The frame with an explicit device (worker thread, or a test's thread). A null
    // device loads nothing and reports nothing.
    void loadFrom(IBaseDevice *device);

    bool isStopped() const { return m_stop.isStopped(); }
    const StopToken &Stop() const { return m_stop; }
    // Hands records to the store: append() runs with the store's mutex held, unless the
    // load was stopped, so a stopped load adds nothing. Returns whether it ran.
    template<typename Append> bool publish(Append append) const
    {
        std::lock_guard<std::mutex> locker(storeMutex());
        if (isStopped())
            return false;
        append();
        return true;
    }

    // Where a failure is reported: kind is a CTaskCallback::FailedKind value; 0 (the
    // default) reports nothing.
    void setFailureReport(FailNotifyFunc notify, int kind);
    // The library's error of the first job that failed, 0 while none did.
    int error() const { return m_error; }
    // Marks the load failed (a side step's job failed).
    void fail(int error);

protected:
    // Empties the kind's store lists (frame step 3) through TakeList; called with the
    // store's mutex held.
    virtual void clearLists() = 0;
    // Empties one store list, keeping its records until the load has ended so that a
    // failed load can put them back. Store's mutex held.
    template<typename List> void takeList(List &list)
    {
        auto kept = std::make_shared<List>();
        kept->swap(list);
        m_restore.push_back([&list, kept] { list.swap(*kept); });
    }
    // Puts the taken lists back (store's mutex held) or lets them go.
    void restoreLists();
    void dropTakenLists() { m_restore.clear(); }
    // Reads the kind (frame steps 5 to 7). Returns true when the load ran to its end, so
    // that the frame may report it; false after a stop or where the kind's rules end the
    // load silently.
    virtual bool read(IPrivacyDataManager *manager) = 0;
    // Whether the kind loads at all this time (after the device check, before emptying).
    virtual bool wantsLoad() { return true; }

    // Runs a database's load job; false when the database handed out none (the kind then
    // reads as empty: its items of an earlier load are not read again) or when the job
    // failed (recorded, see Error: the frame then reports the failure).
    bool runJob(IDeviceJob *job);

    // Conversions shared by the kinds.
    static QString Text(const std::string &text); // UTF-8
    // A device time (seconds since 2001-01-01) in local time with a Qt pattern; the local
    // offsets are looked up once per day of the load's dates (see DeviceTime::Formatter).
    QString date(qint64 deviceSeconds, const QString &pattern) { return m_dates.format(deviceSeconds, pattern); }
    // The local calendar day Date writes (days since 1970-01-01), without writing it.
    qint64 localDay(qint64 deviceSeconds) { return m_dates.localDay(deviceSeconds); }
    // Seconds truncated toward zero; 0 for a value that is not finite or does not fit.
    static qint64 wholeSeconds(double seconds);
    // A time reported as decimal text: read as a number, truncated, low 32 bits.
    static quint32 timeFromText(const std::string &text);

private:
    static std::mutex &storeMutex();

    VoidNotifyFunc m_notify;
    StopToken m_stop;
    FailNotifyFunc m_failNotify = nullptr;
    int m_failedKind = 0;
    int m_error = 0;
    std::vector<std::function<void()>> m_restore; // worker thread; run under the store's mutex
    DeviceTime::Formatter m_dates;                // worker thread
};
