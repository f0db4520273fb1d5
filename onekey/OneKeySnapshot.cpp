#include "OneKeySnapshot.h"

#include <mutex>

OneKeyScanResult oneKeySnapshot()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    return store->m_oneKeyResult;
}

DeviceInfoRecord deviceInfoSnapshot()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    return store->m_deviceInfo;
}
