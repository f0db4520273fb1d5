/*
 * Each out-parameter getter writes into the caller's pointer and returns it, or returns 0 or -1 to
 * match whether it handed out something.
 */
#include "FakePrivacyDevice.h"

int FakeJob::Run()
{
    ++runs;
    return 0;
}

std::string *FakeSmsMessage::GetText(std::string *out)
{
    *out = text;
    return out;
}

std::string *FakeSmsConversation::GetAddresses(std::string *out)
{
    *out = addresses;
    return out;
}

int FakePhotoDatabase::GetItem(PhotoItem **out, int index)
{
    *out = list.at(index);
    return *out ? 0 : -1;
}

int FakePrivacyDevice::GetPrivacyDataManager(IPrivacyDataManager **out)
{
    *out = noManager ? nullptr : &manager;
    return noManager ? -1 : 0;
}
