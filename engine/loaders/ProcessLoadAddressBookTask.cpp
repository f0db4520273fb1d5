/*
 * Reads the device's contacts into the store, mostly as a side step of the message and
 * call-history loads. loadWith runs a loader of its own on the caller's stop token and skips the
 * read when the contacts-loaded flag is set. Otherwise it clears the list under the store's mutex,
 * reads, and restores the old list if the library reported an error. names runs loadWith and then
 * copies the store's contacts into a fresh ContactNameIndex. read joins first and last names,
 * cleans each number, and publishes the list and the flag together, only after a complete walk.
 */
#include "ProcessLoadAddressBookTask.h"

#include "ContactNameIndex.h"
#include "GlobalData.h"

#include <QLoggingCategory>

#include <zudriver.h>

#include <mutex>

// Enable this category's debug level through Qt logging rules to see the count that read logs.
Q_LOGGING_CATEGORY(vestoLoaders, "vesto.engine.loaders", QtWarningMsg)

CProcessLoadAddressBookTask::CProcessLoadAddressBookTask(VoidNotifyFunc)
    : CProcessLoadTask(nullptr)
{ }

// Shares the outer load's stop token, so stopping the outer load also ends the contacts walk.
CProcessLoadAddressBookTask::CProcessLoadAddressBookTask(VoidNotifyFunc, const StopToken &stop)
    : CProcessLoadTask(nullptr, stop)
{ }

bool CProcessLoadAddressBookTask::loadWith(IPrivacyDataManager *manager, const StopToken &stop, int *error)
{
    // This loader's error and lists stay apart from the outer load's; the caller learns of a
    // failure only through *error.
    CProcessLoadAddressBookTask contacts(nullptr, stop);
    if (contacts.isStopped())
        return false;
    if (!contacts.wantsLoad())
        return true;
    std::mutex &mutex = CGlobalData::GetInstance()->mutex();
    {
        std::lock_guard<std::mutex> locker(mutex);
        // Only the clearing holds the lock; the device read below runs without it.
        contacts.clearLists();
    }
    const bool complete = contacts.read(manager);
    // A nonzero error means the job failed, so the earlier contacts are put back. With no error, a
    // false from read means a stop ended it.
    if (contacts.error() != 0) {
        std::lock_guard<std::mutex> locker(mutex);
        contacts.restoreLists();
        if (error)
            *error = contacts.error();
        return false;
    }
    return complete;
}

std::unique_ptr<ContactNameIndex> CProcessLoadAddressBookTask::names(IPrivacyDataManager *manager,
                                                                     CProcessLoadTask &outer)
{
    int error = 0;
    // After a stop, error stays 0 and the outer load is not marked failed; it sees the stop
    // through its own token.
    if (!loadWith(manager, outer.Stop(), &error)) {
        if (error != 0)
            outer.fail(error);
        return nullptr;
    }
    // The copy is made under the mutex and the index is built from it, so the index never touches
    // the store.
    QList<ContactRecord> contacts;
    {
        std::lock_guard<std::mutex> locker(CGlobalData::GetInstance()->mutex());
        contacts = CGlobalData::GetInstance()->m_contacts;
    }
    return std::make_unique<ContactNameIndex>(contacts);
}

bool CProcessLoadAddressBookTask::wantsLoad()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    // Only a complete read sets the flag, so after a stopped or failed read the next load reads
    // again.
    return !store->m_contactsLoaded;
}

void CProcessLoadAddressBookTask::clearLists()
{
    takeList(CGlobalData::GetInstance()->m_contacts);
}

bool CProcessLoadAddressBookTask::read(IPrivacyDataManager *manager)
{
    IContactDatabase *database = nullptr;
    if (manager->GetContactDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true; // nothing read: the flag stays clear, so the next load tries again
    QList<ContactRecord> contacts;
    const int count = database->GetCount();
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        if (isStopped()) {
            complete = false;
            break;
        }
        const ContactItem *item = database->GetItem(i);
        if (!item)
            continue;
        // Example: "Ann" and "Lee" give "Ann Lee"; a last name alone gives "Lee" with no leading
        // space; neither gives an empty name.
        ContactRecord record;
        record.m_name = Text(item->firstName);
        const QString second = Text(item->lastName);
        if (!second.isEmpty()) {
            if (!record.m_name.isEmpty())
                record.m_name += QLatin1Char(' ');
            record.m_name += second;
        }
        record.m_deleted = item->deleted != 0;
        record.m_extraText = Text(item->organization);
        for (const ContactPhone *phone : item->phones) {
            if (!phone)
                continue;
            // Example: "+1 555-0100" is stored as "+15550100". Other punctuation, such as
            // parentheses, stays, and an empty number is still kept.
            QString number = Text(phone->number);
            number.remove(QChar(0x00A0));
            number.remove(QLatin1Char(' '));
            number.remove(QLatin1Char('-'));
            record.m_numbers << number;
        }
        contacts << record;
    }
    // Names and numbers are personal data: only the count goes to the (off by default)
    // debug category.
    qCDebug(vestoLoaders, "contacts read: %d", static_cast<int>(contacts.size()));
    CGlobalData *store = CGlobalData::GetInstance();
    // A stopped read hands over nothing and leaves the next load to read them again.
    if (!complete)
        return false;
    // The list and the flag change in one step, so no reader sees the flag set without the
    // contacts.
    return publish([&] {
        store->m_contacts.append(contacts);
        store->m_contactsLoaded = true;
    });
}
