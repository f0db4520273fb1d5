/*
 * Reads Kik conversations, then the database's attachment list, into two store lists; both walks
 * go through readItems with stop tests. A session is kept only if at least one of its messages has
 * text or an attachment. Short texts and paths go through the two caches in Texts, shared by both
 * walks, so a file named in a message and again in the attachment list is converted once. The
 * attachment walk runs only after a complete session walk.
 */
#include "ProcessLoadKikTask.h"

#include "BytesTable.h"
#include "ItemLoop.h"

#include <zudriver.h>

#include <limits>

namespace {
// Names, sources and types repeat; an attachment's file comes up twice, in its message
// and in the attachment list: each converted once.
struct Texts
{
    SharedTexts shortTexts;
    SharedTexts paths{std::numeric_limits<size_t>::max()};
};

// Used by both the message walk and the attachment walk, so the two give the same fields for one
// attachment.
void fillAttachment(const KikAttachmentItem &item, KikAttachmentRecord &record, Texts &texts)
{
    record.m_id = static_cast<qint64>(item.handle);
    record.m_value = item.size;
    record.m_number = item.kind;
    record.m_firstText = texts.shortTexts.Text(item.fileName);
    record.m_secondText = texts.paths.Text(item.localFile);
    record.m_source = texts.shortTexts.Text(item.source); // even when empty
    record.m_fourthText = texts.shortTexts.Text(item.contentType);
    record.m_checked = true;
}
} // namespace

void CProcessLoadKikTask::clearLists()
{
    CGlobalData *store = CGlobalData::GetInstance();
    takeList(store->m_kikSessions);
    takeList(store->m_kikAttachments);
}

bool CProcessLoadKikTask::read(IPrivacyDataManager *manager)
{
    IKikDatabase *database = nullptr;
    if (manager->GetKikDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return true;
    Texts texts;
    CGlobalData *store = CGlobalData::GetInstance();
    const bool complete = readItems(
        *this, database->GetSessionCount(), true, store->m_kikSessions,
        [database](int i) { return database->GetSession(i); },
        [&](IKikSession &session, KikSessionRecord &record) {
            record.m_id = static_cast<qint64>(session.GetHandle());
            if (const KikSessionInfo *info = session.GetInfo()) {
                record.m_firstNumber = info->unreadCount;
                record.m_secondNumber = info->memberCount;
                record.m_firstText = Text(info->userName);
                record.m_firstValue = info->lastActivity;
                record.m_text1 = Text(info->displayName);
                record.m_text2 = Text(info->firstName);
                record.m_text3 = Text(info->lastName);
                record.m_text4 = Text(info->profilePicture);
                record.m_secondValue = info->createdTime;
                record.m_lastText = Text(info->jid);
            }
            const int count = session.GetMessageCount();
            record.m_messages.reserve(qBound(0, count, 1 << 16)); // the library's word, not a promise
            for (int m = 0; m < count; ++m) {
                const KikMessageItem *item = session.GetMessage(m);
                // A message with no text and no attachment is skipped; a session made only of such
                // messages is then dropped by the return below.
                if (!item || (item->text.empty() && !item->attachment))
                    continue;
                // Filled in place (see ReadItems).
                record.m_messages.append(KikMessageRecord());
                KikMessageRecord &message = record.m_messages.last();
                message.m_time = timeFromText(item->timeText); // the page writes the text
                message.m_firstNumber = item->outgoing;
                message.m_value = item->messageId;
                message.m_text = texts.shortTexts.Text(item->text);
                message.m_secondText = texts.shortTexts.Text(item->senderJid);
                message.m_deleted = item->deleted != 0;
                // Only a message with an attachment fills m_attachment; the others keep the
                // record's default.
                if (item->attachment)
                    fillAttachment(*item->attachment, message.m_attachment, texts);
                message.m_thirdText = texts.shortTexts.Text(item->statusText);
                message.m_lastValue = item->readTime;
            }
            // A false here makes readItems remove the session record it has just appended.
            return !record.m_messages.isEmpty();
        });
    // A stop in the session walk ends the read here, before the attachment list is touched.
    if (!complete)
        return false;
    const std::vector<KikAttachmentItem *> *attachments = database->GetAttachments();
    // With no attachment list, the sessions stand alone and the read counts as complete.
    if (!attachments)
        return true;
    // The vector's size is narrowed to int for readItems, which skips null entries.
    return readItems(
        *this, static_cast<int>(attachments->size()), true, store->m_kikAttachments,
        [attachments](int i) { return attachments->at(i); },
        [&texts](const KikAttachmentItem &item, KikAttachmentRecord &record) {
            fillAttachment(item, record, texts);
            return true;
        });
}
