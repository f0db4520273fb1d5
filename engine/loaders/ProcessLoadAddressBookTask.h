#pragma once

#include "ProcessLoadTask.h"

#include <memory>

class ContactNameIndex;

// Contacts. Run as a side step of the message and call-history loads (then without a
// notify function, sharing their stop token); reads the device only while the store's
// contacts-loaded flag is clear, and sets the flag only after a complete read.
class CProcessLoadAddressBookTask : public CProcessLoadTask
{
public:
    // The notify function is not kept: the contacts loader reports nothing, it only
    // prepares the names of the other loads.
    explicit CProcessLoadAddressBookTask(VoidNotifyFunc notify);
    CProcessLoadAddressBookTask(VoidNotifyFunc notify, const StopToken &stop);

    // The side step of the message and call-history loads: reads the contacts unless
    // they are loaded already, with the caller's stop token. False when a stop ended it or
    // its job failed (then *error holds the library's error and the store's contacts are
    // those of before).
    static bool loadWith(IPrivacyDataManager *manager, const StopToken &stop, int *error = nullptr);
    // LoadWith with the outer load's stop token, then an index of the store's contacts for
    // naming numbers; null when a stop ended the contacts step or its job failed (the
    // outer load is then marked failed).
    static std::unique_ptr<ContactNameIndex> names(IPrivacyDataManager *manager, CProcessLoadTask &outer);

protected:
    void clearLists() override;
    bool read(IPrivacyDataManager *manager) override;
    bool wantsLoad() override;
};
