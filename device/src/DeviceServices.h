#pragma once

#include "zudriver.h"
#include "zudriver_sim.h"

class SimDevice;

// The job factories of a device for backup, restore, erase-all and fill. Each
// is a member of its SimDevice and builds jobs that work on it.

class SimBackup final : public IDeviceBackup
{
public:
    explicit SimBackup(SimDevice *device)
        : m_device(device)
    { }
    ~SimBackup() override = default;
    // 66 with the percent, then 20; a stop gives (24, 1003).
    IDeviceJob *Backup(CCallBack *callback) override;

private:
    SimDevice *m_device;
};

class SimRestore final : public IDeviceRestore
{
public:
    explicit SimRestore(SimDevice *device)
        : m_device(device)
    { }
    ~SimRestore() override = default;
    // 68 with the percent, then 22, after which the device restarts; 23 on failure.
    IDeviceJob *Restore(int restoreType, CCallBack *callback) override;

private:
    SimDevice *m_device;
};

class SimEraser final : public IDeviceEraser
{
public:
    explicit SimEraser(SimDevice *device)
        : m_device(device)
    { }
    ~SimEraser() override = default;
    // One notification each: 30, 28 (the content is gone), 29, 31.
    IDeviceJob *EraseStep1(CCallBack *callback) override;
    IDeviceJob *EraseStep2(CCallBack *callback) override;
    IDeviceJob *EraseStep3(CCallBack *callback) override;
    IDeviceJob *EraseStep4(CCallBack *callback) override;

private:
    IDeviceJob *step(ZuSimJob which, int doneCode, int durationMs, bool wipes, CCallBack *callback);
    SimDevice *m_device;
};

class SimFiller final : public IDataFiller
{
public:
    explicit SimFiller(SimDevice *device)
        : m_device(device)
    { }
    ~SimFiller() override = default;
    // 14 with (bytes written, bytes in all), then 12.
    IDeviceJob *Fill(CCallBack *callback) override;

private:
    SimDevice *m_device;
};
