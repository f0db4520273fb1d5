#pragma once

#include "zudriver.h"

#include <mutex>
#include <QString>
#include <QVector>

class SimDevice;
struct ContentRecord;

// One one-key category of a device (a junk kind, temporary files, large
// files, photos to export, photos to compress). Scans report the category's
// records; Clean removes them all; ProcessItems and ExportItems act on the
// items added since the last such job, writing real files into the backup
// folder. Thread-safe.
class SimCleanCategory final : public ICleanCategory
{
public:
    enum class Mode { Junk, LargeFiles, PhotoExport, PhotoCompress };

    SimCleanCategory(SimDevice *device, int category, const char *kind, Mode mode);
    ~SimCleanCategory() override = default;

    IDeviceJob *Scan(CCallBack *callback) override;
    IDeviceJob *Clean(CCallBack *callback) override;
    IDeviceJob *ProcessItems(CCallBack *callback) override;
    int AddItem(const CleanItem *item) override;
    IDeviceJob *ExportItems(CCallBack *callback) override;

    // The item the library reports for a record of this category.
    CleanItem itemFor(const ContentRecord &record) const;

private:
    bool belongs(const ContentRecord &record) const;
    QVector<CleanItem> takeAdded();
    // Copies the record's file into <backup>/<deviceId>/<sub>; false when it could not.
    bool writeBackup(const QString &deviceId, const QString &sub, const ContentRecord &record) const;

    SimDevice *m_device;
    const int m_category;
    const QString m_kind;
    const Mode m_mode;
    std::mutex m_mutex;
    QVector<CleanItem> m_added;
};

// The app manager of a device: lists the apps (writing each one's icon into
// the cache folder) and removes them.
class SimAppManager final : public IAppManager
{
public:
    explicit SimAppManager(SimDevice *device)
        : m_device(device)
    { }
    ~SimAppManager() override = default;

    IDeviceJob *Scan(CCallBack *callback) override;
    IDeviceJob *Uninstall(CCallBack *callback, const DeviceAppInfo *app) override;

    static DeviceAppInfo infoFor(const ContentRecord &record);

private:
    SimDevice *m_device;
};
