/*
 * Loads message conversations and the database-wide attachment files into the store. read first
 * gets a contact-name index from the address book loader, and a null index ends the load with
 * false. It then runs the SMS database job and builds every conversation, with its messages and
 * their attachments, into local lists. Both lists go to the store in one publish call, so a stop
 * at any point adds nothing.
 */
#include "ProcessLoadSMSTask.h"

#include "ContactNameIndex.h"
#include "GlobalData.h"
#include "ProcessLoadAddressBookTask.h"

#include <zudriver.h>

#include <memory>

namespace {
// Participant names in the order of the addresses; an address without a contact stands
// for itself.
QString namesFor(const QString &addresses, const ContactNameIndex &contacts)
{
    // One name per address, joined by commas in the same order with duplicates kept: addresses
    // "a,b", where only b has a contact named B, give "a,B".
    QString names;
    for (const QString &address : addresses.split(QLatin1Char(','))) {
        const QString name = contacts.find(address);
        if (!names.isEmpty())
            names += QLatin1Char(',');
        names += name.isEmpty() ? address : name;
    }
    return names;
}
} // namespace

void CProcessLoadSMSTask::clearLists()
{
    CGlobalData *store = CGlobalData::GetInstance();
    takeList(store->m_smsConversations);
    takeList(store->m_smsAttachments);
}

bool CProcessLoadSMSTask::read(IPrivacyDataManager *manager)
{
    const std::unique_ptr<ContactNameIndex> names = CProcessLoadAddressBookTask::names(manager, *this);
    if (!names)
        return false;
    CGlobalData *store = CGlobalData::GetInstance();

    ISmsDatabase *database = nullptr;
    if (manager->GetSmsDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true;

    QList<SmsConversationRecord> conversations;
    QList<AttachmentFileRecord> attachments;

    const int count = database->GetConversationCount();
    for (int i = 0; i < count; ++i) {
        // Returning here drops every conversation built so far before anything is published.
        if (isStopped())
            return false;
        ISmsConversation *conversation = database->GetConversation(i);
        if (!conversation)
            continue;
        SmsConversationRecord record;
        record.m_id = static_cast<qint64>(conversation->GetHandle());
        std::string addresses;
        if (const std::string *filled = conversation->GetAddresses(&addresses))
            record.m_addresses = Text(*filled);
        record.m_names = namesFor(record.m_addresses, *names);
        const int messages = conversation->GetMessageCount();
        // A negative count reserves nothing and a huge count reserves at most 65536 entries; the
        // loop still runs over the reported count.
        record.m_messages.reserve(qBound(0, messages, 1 << 16)); // the library's word, not a promise
        for (int m = 0; m < messages; ++m) {
            ISmsMessage *message = conversation->GetMessage(m);
            if (!message)
                continue;
            SmsMessageRecord text;
            std::string body;
            if (const std::string *filled = message->GetText(&body))
                text.m_text = Text(*filled);
            // The replacement character stands for an attachment: no text to show.
            if (text.m_text.contains(QChar(0xFFFC)))
                text.m_text.clear();
            text.m_outgoing = message->IsOutgoing() != 0;
            text.m_deleted = message->IsDeleted() != 0;
            text.m_time = message->GetTime(); // the page writes the text
            if (const std::vector<SmsAttachmentItem *> *items = message->GetAttachments()) {
                for (const SmsAttachmentItem *item : *items) {
                    // Only the first file of an attachment item is used; items with no files or a
                    // null first file are skipped.
                    if (!item || item->files.empty() || !item->files.front())
                        continue;
                    SmsAttachmentRecord attachment;
                    attachment.m_fileText = Text(item->text);
                    attachment.m_path = Text(item->files.front()->path);
                    text.m_attachments << attachment;
                }
            }
            record.m_messages << text;
        }
        conversations << record;
    }

    // This list is read apart from the per-message attachments, and it checks for a stop on each
    // item.
    if (const std::vector<SmsAttachmentItem *> *items = database->GetAttachments()) {
        for (const SmsAttachmentItem *item : *items) {
            if (isStopped())
                return false;
            if (!item || item->files.empty() || !item->files.front())
                continue;
            AttachmentFileRecord file;
            file.m_id = static_cast<qint64>(item->handle);
            file.m_path = Text(item->files.front()->path);
            file.m_secondText = Text(item->files.front()->transferName);
            attachments << file;
        }
    }
    return publish([&] {
        store->m_smsConversations.append(conversations);
        store->m_smsAttachments.append(attachments);
    });
}
