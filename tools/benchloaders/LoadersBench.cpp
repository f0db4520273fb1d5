// bench_loaders: how fast the record loaders turn a large device's records into the scan
// data store against the least a load must do, and what a record costs in memory.
//
//   fixturegen --out /tmp/big.json --messages 100000 --photos 100000 ...
//   bench_loaders [--runs N] /tmp/big.json [kind...]     (prints a Markdown table)
//
// Each kind, after one warm-up run of its jobs (the first run writes media files): N
// interleaved runs of the floor (the kind's jobs plus a deep copy of the fields the
// loader keeps, held as the store holds records; see floorList) and of the loader's whole
// load, each timed in CPU time of this thread (the library's jobs run on their own
// threads). Printed: medians, best, the ratio of the medians and the range of the runs'
// own ratios; resident growth per record kept after the first floor copy and the first
// load, and the peak growth during the load. bench/loaders.md holds the figures and the
// exact commands. Release build, no sanitizers.

#include "GlobalData.h"
#include "loaders/ProcessLoadAddressBookTask.h"
#include "loaders/ProcessLoadBookMarkTask.h"
#include "loaders/ProcessLoadCallLogTask.h"
#include "loaders/ProcessLoadCallendarTask.h"
#include "loaders/ProcessLoadKikTask.h"
#include "loaders/ProcessLoadNoteTask.h"
#include "loaders/ProcessLoadPhotoAndVideoTask.h"
#include "loaders/ProcessLoadSMSTask.h"
#include "loaders/ProcessLoadSafariCacheTask.h"
#include "loaders/ProcessLoadSafariCookieTask.h"
#include "loaders/ProcessLoadSafariHistoryTask.h"
#include "loaders/ProcessLoadViberTask.h"
#include "loaders/ProcessLoadVoiceMemosTask.h"
#include "loaders/ProcessLoadWeChatTask.h"
#include "loaders/ProcessLoadWhatsAppTask.h"

#include <zudriver_sim.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <mutex>

namespace {
// Reads one field of the process status file and returns its value in kB, or 0 when the file
// cannot be opened, the key is absent or the value is not a number. Callers pass the key with its
// colon, because the code cuts exactly the key's length off the line. For example, the line
// "VmRSS:    20480 kB" with key "VmRSS:" leaves "    20480 kB", which trims to "20480 kB", and its
// first space-separated token gives 20480.
qint64 statusKb(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The whole file is read at once and split on newlines, so the first line that starts with the
    // key wins.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// CPU time of this thread: steadier than the wall clock on a machine other jobs share.
double threadCpuMs()
{
    // Zero-initialised so the fields have a defined value before clock_gettime fills them.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds become one millisecond figure: 2 s and 500,000,000 ns give 2000 +
    // 500 = 2500 ms. Only the difference between two readings on the same thread is used, so the
    // starting point does not matter.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Writing "5" to clear_refs is the Linux way to reset the peak resident size (VmHWM) to the
// current resident size, so a later VmHWM read gives the peak since this call. If the file cannot
// be opened nothing is reset, and VmHWM still holds the older peak.
void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// Installed as the Qt message handler in main: debug messages are dropped and every other type
// goes to stderr as a bare line, without the context, so the Markdown table on stdout stays
// readable.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Counts the records of a chat kind by adding up m_messages over every session of the store's
// list. Any container whose elements have an m_messages member with size() works.
template<typename List> int messagesOf(const List &sessions)
{
    int n = 0;
    for (const auto &session : sessions)
        n += session.m_messages.size();
    return n;
}

// The floor: what a load cannot do without. The kind's job runs, and every field the
// loader keeps is deep-copied from the library's items into the store's text type (one
// conversion per text, nothing shared), numbers and times as numbers (no date texts, no
// name look-ups), with the records the loader skips skipped too. The copy is held in
// lists as the store holds records (a heap node per record of a QList; messages, and
// the files of a cache entry, by value in a QVector) and kept until the next run
// of the same kind has built its own, then freed, as a load frees the lists it replaced.
using Kept = std::shared_ptr<void>;

// One flat copied record: Texts strings and four zero-initialised 64-bit numbers. Callers that
// have more than four numbers pack two or three of them into one number with shifts or small
// multipliers, so every kind fits this shape.
template<int Texts> struct Flat
{
    QString text[Texts];
    qint64 number[4] = {};
};

// The list is moved, not copied, into a shared_ptr and handed back as shared_ptr<void>.
// make_shared keeps the real type's deleter, so dropping the last Kept destroys the QList and its
// records properly.
template<typename Record> Kept keep(QList<Record> &&list)
{
    return std::make_shared<QList<Record>>(std::move(list));
}

// QString::fromStdString reads the bytes as UTF-8 and builds a new string, which is the one text
// conversion per field the floor allows.
QString utf8(const std::string &bytes)
{
    return QString::fromStdString(bytes);
}

// A time the library hands over as decimal text, kept as a number.
qint64 seconds(const std::string &text)
{
    return static_cast<qint64>(std::strtod(text.c_str(), nullptr));
}

// A job counts as run only when it exists and Run returns a non-negative status. Every floor
// returns null when its database's load job fails this test.
bool runJob(IDeviceJob *job)
{
    return job && job->Run() >= 0;
}

// First name, last name and organisation are in texts 0 to 2, the deleted flag is number 0, and
// every phone number is a separate entry in a string list.
struct ContactCopy
{
    Flat<3> fields;
    QStringList numbers;
};

// Returns null when there is no database or its load job fails. Otherwise it copies every non-null
// item, so the list has one entry per contact the database hands out.
Kept floorContacts(IContactDatabase *db)
{
    QList<ContactCopy> list;
    if (!db || !runJob(db->Load(nullptr)))
        return nullptr;
    // GetCount is called again on each pass, so the bound follows the database if its count
    // changes.
    for (int i = 0; i < db->GetCount(); ++i) {
        const ContactItem *item = db->GetItem(i);
        if (!item)
            continue;
        // A default record is appended first and then filled through last(), so its texts are
        // built where the list keeps them and never copied again.
        list.append(ContactCopy());
        ContactCopy &copy = list.last();
        copy.fields.text[0] = utf8(item->firstName);
        copy.fields.text[1] = utf8(item->lastName);
        copy.fields.text[2] = utf8(item->organization);
        copy.fields.number[0] = item->deleted;
        // Phones that are null are skipped, so a contact may keep fewer numbers than it lists.
        for (const ContactPhone *phone : item->phones)
            if (phone)
                copy.numbers << utf8(phone->number);
    }
    return keep(std::move(list));
}

// The body text is text 0; the time and the outgoing and deleted flags are numbers 0 to 2; each
// usable attachment adds a caption and path pair.
struct SmsCopy
{
    Flat<1> fields;
    QList<Flat<2>> attachments;
};

// Messages by value, as the store keeps them.
struct SmsConversationCopy
{
    // Filled only when the conversation hands back an address text; otherwise it stays empty.
    QString addresses;
    qint64 handle = 0;
    // Messages are held by value in a QVector, unlike the conversations, which a QList holds.
    QVector<SmsCopy> messages;
};

// Keeps a pair: the conversations with their messages first, and the database-wide attachment list
// second.
Kept floorSms(ISmsDatabase *db)
{
    if (!db || !runJob(db->Load(nullptr)))
        return nullptr;
    auto kept = std::make_shared<std::pair<QList<SmsConversationCopy>, QList<Flat<2>>>>();
    for (int c = 0; c < db->GetConversationCount(); ++c) {
        ISmsConversation *conversation = db->GetConversation(c);
        if (!conversation)
            continue;
        kept->first.append(SmsConversationCopy());
        SmsConversationCopy &copy = kept->first.last();
        copy.handle = static_cast<qint64>(conversation->GetHandle());
        // GetAddresses is given this buffer and returns a pointer to the text, or null. Only a
        // non-null result is copied.
        std::string bytes;
        if (const std::string *addresses = conversation->GetAddresses(&bytes))
            copy.addresses = utf8(*addresses);
        // The reservation is clamped to 0 to 65,536: a negative count reserves nothing, and a
        // conversation of 100,000 messages reserves 65,536 and then grows as append passes that.
        copy.messages.reserve(qBound(0, conversation->GetMessageCount(), 1 << 16));
        for (int m = 0; m < conversation->GetMessageCount(); ++m) {
            ISmsMessage *message = conversation->GetMessage(m);
            if (!message)
                continue;
            copy.messages.append(SmsCopy());
            SmsCopy &text = copy.messages.last();
            std::string body;
            // A message with no text keeps an empty body but is still counted and kept.
            if (const std::string *filled = message->GetText(&body))
                text.fields.text[0] = utf8(*filled);
            text.fields.number[0] = message->GetTime();
            text.fields.number[1] = message->IsOutgoing();
            text.fields.number[2] = message->IsDeleted();
            // An attachment is kept only if the item is non-null and has at least one file with a
            // non-null first entry. Only that first file's path is copied.
            if (const std::vector<SmsAttachmentItem *> *items = message->GetAttachments())
                for (const SmsAttachmentItem *item : *items) {
                    if (!item || item->files.empty() || !item->files.front())
                        continue;
                    Flat<2> attachment;
                    attachment.text[0] = utf8(item->text);
                    attachment.text[1] = utf8(item->files.front()->path);
                    text.attachments << attachment;
                }
        }
    }
    // Database-wide attachments keep the handle, the first file's path and its transfer name,
    // under the same rule that the item and its first file must exist.
    if (const std::vector<SmsAttachmentItem *> *items = db->GetAttachments())
        for (const SmsAttachmentItem *item : *items) {
            if (!item || item->files.empty() || !item->files.front())
                continue;
            kept->second.append(Flat<2>());
            Flat<2> &file = kept->second.last();
            file.number[0] = static_cast<qint64>(item->handle);
            file.text[0] = utf8(item->files.front()->path);
            file.text[1] = utf8(item->files.front()->transferName);
        }
    return kept;
}

// A kind with one list: Fill(item, record) copies the kept fields, false skips the item.
template<int Texts, typename Db, typename GetItem, typename Fill> Kept floorList(Db *db, GetItem get, Fill fill)
{
    // The same precondition as the other floors: a missing database or a failed load job gives
    // null, and the caller keeps nothing for that run.
    if (!db || !runJob(db->Load(nullptr)))
        return nullptr;
    QList<Flat<Texts>> list;
    // The count is read once, unlike the hand-written floors, which read it on every pass.
    const int count = db->GetCount();
    for (int i = 0; i < count; ++i) {
        const auto *item = get(db, i);
        if (!item)
            continue;
        // The slot is appended before fill runs. When fill returns false the slot is removed
        // again, so a skipped item leaves no entry; for example, a photo with no thumbnail path.
        list.append(Flat<Texts>());
        if (!fill(*item, list.last()))
            list.removeLast();
    }
    return keep(std::move(list));
}

// Lets floorList fetch items through the same get(db, i) form as photoOf. Its instantiations are
// passed by explicit template argument in the kinds table.
template<typename Db> auto itemOf(Db *db, int i)
{
    return db->GetItem(i);
}

// The photo database returns its item through an out pointer and gives a status. Any non-zero
// status turns into null, and floorList then skips that index.
const PhotoItem *photoOf(IPhotoDatabase *db, int i)
{
    PhotoItem *item = nullptr;
    return db->GetItem(&item, i) == 0 ? item : nullptr;
}

// Notes and their attachment files are two separate lists, as the database hands them out.
struct NotesCopy
{
    QList<Flat<2>> notes;
    QList<Flat<2>> files;
};

Kept floorNotes(INoteDatabase *db)
{
    if (!db || !runJob(db->Load(nullptr)))
        return nullptr;
    auto kept = std::make_shared<NotesCopy>();
    for (int i = 0; i < db->GetCount(); ++i) {
        const NoteItem *item = db->GetItem(i);
        // A note whose title and content are both empty is skipped, so it adds nothing to the
        // copy.
        if (!item || (item->title.empty() && item->content.empty()))
            continue;
        kept->notes.append(Flat<2>());
        Flat<2> &note = kept->notes.last();
        note.text[0] = utf8(item->title);
        note.text[1] = utf8(item->content);
        // The handle, the time and the deleted flag are numbers 0 to 2.
        note.number[0] = static_cast<qint64>(item->handle);
        note.number[1] = item->time;
        note.number[2] = item->deleted;
    }
    if (const std::vector<NoteAttachmentItem *> *attachments = db->GetAttachments())
        for (const NoteAttachmentItem *attachment : *attachments) {
            if (!attachment)
                continue;
            kept->files.append(Flat<2>());
            Flat<2> &file = kept->files.last();
            file.number[0] = static_cast<qint64>(attachment->handle);
            // The full path is used when there is one; otherwise the plain path is kept.
            file.text[0] = utf8(attachment->fullPath.empty() ? attachment->path : attachment->fullPath);
            file.text[1] = utf8(attachment->typeIdentifier);
        }
    return kept;
}

struct CacheCopy
{
    Flat<1> fields;
    // Files are kept by value, so each cache entry owns a contiguous block of them.
    QVector<Flat<1>> files; // by value, as the store keeps them
};

// Copies every non-null cache entry with its address, four numbers and its non-null files.
Kept floorSafariCache(ISafariCacheDatabase *db)
{
    if (!db || !runJob(db->Load(nullptr)))
        return nullptr;
    QList<CacheCopy> list;
    for (int i = 0; i < db->GetCount(); ++i) {
        const SafariCacheItem *item = db->GetItem(i);
        if (!item)
            continue;
        list.append(CacheCopy());
        CacheCopy &copy = list.last();
        copy.fields.text[0] = utf8(item->address);
        copy.fields.number[0] = static_cast<qint64>(item->handle);
        copy.fields.number[1] = item->entryId;
        copy.fields.number[2] = item->version;
        copy.fields.number[3] = item->size;
        // The size_t count is clamped to 65,536 before the cast to int, so a very large file list
        // cannot overflow the reservation's int.
        copy.files.reserve(static_cast<int>(qMin<size_t>(item->files.size(), 1 << 16)));
        for (const SafariCacheFile *file : item->files) {
            if (!file)
                continue;
            Flat<1> entry;
            entry.number[0] = file->number;
            // The cache file path is a wide string, so it goes through fromStdWString instead of
            // the UTF-8 helper.
            entry.text[0] = QString::fromStdWString(file->path);
            copy.files << entry;
        }
    }
    return keep(std::move(list));
}

// Messages by value, as the store keeps them.
template<typename Message> struct ChatCopy
{
    // Number 0 is always the session handle. The names go into texts, in an order each kind
    // chooses, and unused slots stay empty.
    Flat<6> info;
    // Each kind chooses its message type: WhatsApp uses a record with an optional shared
    // attachment, Viber a plain Flat<6>, Kik a record with an inline attachment, WeChat a Flat<4>.
    QVector<Message> messages;
};

// The attachment made only for messages that have one, as the store does.
struct WhatsAppMessageCopy
{
    // The text and the sender are texts 0 and 1; the time in seconds, the outgoing flag, the
    // message id and the deleted flag are numbers 0 to 3.
    Flat<2> fields;
    // Stays null unless the message's attachment passes isAttachment, so messages without media
    // cost one null pointer.
    QSharedPointer<Flat<6>> attachment;
};

// Fills texts 0 to 4 and all four numbers. The time text is turned into whole seconds in number 3.
// Text 5 is left empty here; the caller sets it only for the database-wide list.
void copyAttachment(const WhatsAppAttachmentItem &item, Flat<6> &copy)
{
    copy.text[0] = utf8(item.title);
    copy.text[1] = utf8(item.devicePath);
    copy.text[2] = utf8(item.mimeType);
    copy.text[3] = utf8(item.localFile);
    copy.text[4] = utf8(item.mediaUrl);
    copy.number[0] = static_cast<qint64>(item.handle);
    copy.number[1] = item.kind;
    copy.number[2] = static_cast<qint64>(item.size);
    copy.number[3] = static_cast<qint64>(seconds(item.timeText));
}

Kept floorWhatsApp(IWhatsAppDatabase *db)
{
    if (!db || !runJob(db->Load(nullptr)))
        return nullptr;
    auto kept = std::make_shared<std::pair<QList<ChatCopy<WhatsAppMessageCopy>>, QList<Flat<6>>>>();
    // An attachment counts only when it exists and both its kind and its size are non-zero. The
    // same test picks message attachments and database-wide ones.
    auto isAttachment = [](const WhatsAppAttachmentItem *item) {
        return item && item->kind != 0 && item->size != 0;
    };
    for (int s = 0; s < db->GetSessionCount(); ++s) {
        IWhatsAppSession *session = db->GetSession(s);
        if (!session)
            continue;
        kept->first.append(ChatCopy<WhatsAppMessageCopy>());
        ChatCopy<WhatsAppMessageCopy> &chat = kept->first.last();
        chat.info.number[0] = static_cast<qint64>(session->GetHandle());
        if (const WhatsAppSessionInfo *info = session->GetInfo()) {
            chat.info.text[0] = utf8(info->name);
            chat.info.text[1] = utf8(info->contactJid);
            chat.info.number[1] = info->deleted;
        }
        chat.messages.reserve(qBound(0, session->GetMessageCount(), 1 << 16));
        for (int m = 0; m < session->GetMessageCount(); ++m) {
            const WhatsAppMessageItem *item = session->GetMessage(m);
            // A message is skipped only when it has no text and no attachment pointer. A message
            // whose attachment pointer fails isAttachment is still kept, with a null attachment.
            if (!item || (item->text.empty() && !item->attachment))
                continue;
            chat.messages.append(WhatsAppMessageCopy());
            WhatsAppMessageCopy &message = chat.messages.last();
            message.fields.text[0] = utf8(item->text);
            message.fields.text[1] = utf8(item->senderJid);
            message.fields.number[0] = seconds(item->timeText);
            message.fields.number[1] = item->outgoing;
            message.fields.number[2] = static_cast<qint64>(item->messageId);
            message.fields.number[3] = item->deleted;
            if (isAttachment(item->attachment)) {
                message.attachment = QSharedPointer<Flat<6>>::create();
                copyAttachment(*item->attachment, *message.attachment);
            }
        }
        // A session whose every message was skipped is dropped again, so the list holds only
        // sessions that kept at least one message.
        if (chat.messages.isEmpty())
            kept->first.removeLast();
    }
    if (const std::vector<WhatsAppAttachmentItem *> *attachments = db->GetAttachments())
        for (const WhatsAppAttachmentItem *item : *attachments)
            if (isAttachment(item)) {
                kept->second.append(Flat<6>());
                copyAttachment(*item, kept->second.last());
                // The database-wide copies also keep the raw time text in text 5, beside the
                // seconds in number 3.
                kept->second.last().text[5] = utf8(item->timeText);
            }
    return kept;
}

// Copies sessions with their messages by value as Flat<6>. A message with empty text is skipped,
// and a session left with no messages is dropped.
Kept floorViber(IViberDatabase *db)
{
    if (!db || !runJob(db->Load(nullptr)))
        return nullptr;
    QList<ChatCopy<Flat<6>>> list;
    for (int s = 0; s < db->GetSessionCount(); ++s) {
        IViberSession *session = db->GetSession(s);
        if (!session)
            continue;
        list.append(ChatCopy<Flat<6>>());
        ChatCopy<Flat<6>> &chat = list.last();
        chat.info.number[0] = static_cast<qint64>(session->GetHandle());
        if (const ViberSessionInfo *info = session->GetInfo()) {
            chat.info.text[0] = utf8(info->fallbackName);
            chat.info.text[1] = utf8(info->name);
            chat.info.text[2] = utf8(info->phoneNumber);
            chat.info.text[3] = utf8(info->groupName);
            // The chat id is number 1, beside the handle in number 0.
            chat.info.number[1] = static_cast<qint64>(info->chatId);
        }
        chat.messages.reserve(qBound(0, session->GetMessageCount(), 1 << 16));
        for (int m = 0; m < session->GetMessageCount(); ++m) {
            const ViberMessageItem *item = session->GetMessage(m);
            if (!item || item->text.empty())
                continue;
            chat.messages.append(Flat<6>());
            Flat<6> &message = chat.messages.last();
            message.text[0] = utf8(item->senderName);
            message.text[1] = utf8(item->senderNumber);
            message.text[2] = utf8(item->location);
            message.text[3] = utf8(item->mediaPath);
            message.text[4] = utf8(item->text);
            message.text[5] = utf8(item->stickerId);
            message.number[0] = static_cast<qint64>(item->messageId);
            message.number[1] = seconds(item->timeText);
            message.number[2] = item->outgoing;
            // The message id, the time in seconds, the outgoing flag and the status fill numbers 0
            // to 3.
            message.number[3] = item->status;
        }
        if (chat.messages.isEmpty())
            list.removeLast();
    }
    return keep(std::move(list));
}

struct KikMessageCopy
{
    // The text, the sender and the status text are texts 0 to 2.
    Flat<3> fields;
    // Held inline by value, so every message carries one; it stays empty when the message has
    // none.
    Flat<4> attachment;
};

// The file name, local file, source and content type are texts 0 to 3; the handle, size and kind
// are numbers 0 to 2.
void copyKikAttachment(const KikAttachmentItem &item, Flat<4> &copy)
{
    copy.text[0] = utf8(item.fileName);
    copy.text[1] = utf8(item.localFile);
    copy.text[2] = utf8(item.source);
    copy.text[3] = utf8(item.contentType);
    copy.number[0] = static_cast<qint64>(item.handle);
    copy.number[1] = static_cast<qint64>(item.size);
    copy.number[2] = item.kind;
}

// Keeps the sessions with their messages, and the database-wide attachments as a second list. A
// session left with no messages is dropped.
Kept floorKik(IKikDatabase *db)
{
    if (!db || !runJob(db->Load(nullptr)))
        return nullptr;
    auto kept = std::make_shared<std::pair<QList<ChatCopy<KikMessageCopy>>, QList<Flat<4>>>>();
    for (int s = 0; s < db->GetSessionCount(); ++s) {
        IKikSession *session = db->GetSession(s);
        if (!session)
            continue;
        kept->first.append(ChatCopy<KikMessageCopy>());
        ChatCopy<KikMessageCopy> &chat = kept->first.last();
        chat.info.number[0] = static_cast<qint64>(session->GetHandle());
        if (const KikSessionInfo *info = session->GetInfo()) {
            chat.info.text[0] = utf8(info->userName);
            chat.info.text[1] = utf8(info->displayName);
            chat.info.text[2] = utf8(info->firstName);
            chat.info.text[3] = utf8(info->lastName);
            chat.info.text[4] = utf8(info->profilePicture);
            chat.info.text[5] = utf8(info->jid);
            // The unread count goes in the low half and the member count is shifted into the high
            // half: 3 unread and 5 members give 3 + 5 × 2^32 = 21474836483.
            chat.info.number[1] = info->unreadCount + (qint64(info->memberCount) << 32);
            chat.info.number[2] = static_cast<qint64>(info->lastActivity);
            chat.info.number[3] = static_cast<qint64>(info->createdTime);
        }
        chat.messages.reserve(qBound(0, session->GetMessageCount(), 1 << 16));
        for (int m = 0; m < session->GetMessageCount(); ++m) {
            const KikMessageItem *item = session->GetMessage(m);
            if (!item || (item->text.empty() && !item->attachment))
                continue;
            chat.messages.append(KikMessageCopy());
            KikMessageCopy &message = chat.messages.last();
            message.fields.text[0] = utf8(item->text);
            message.fields.text[1] = utf8(item->senderJid);
            message.fields.text[2] = utf8(item->statusText);
            message.fields.number[0] = seconds(item->timeText);
            // The outgoing flag is in the low half and the deleted flag is shifted 32 bits up, in
            // the same packing as the session numbers.
            message.fields.number[1] = item->outgoing + (qint64(item->deleted) << 32);
            message.fields.number[2] = static_cast<qint64>(item->messageId);
            message.fields.number[3] = static_cast<qint64>(item->readTime);
            // The inline attachment is filled only when the message points to one.
            if (item->attachment)
                copyKikAttachment(*item->attachment, message.attachment);
        }
        if (chat.messages.isEmpty())
            kept->first.removeLast();
    }
    // Database-wide attachments are kept whenever the item is non-null, with no kind or size test,
    // unlike WhatsApp.
    if (const std::vector<KikAttachmentItem *> *attachments = db->GetAttachments())
        for (const KikAttachmentItem *item : *attachments)
            if (item) {
                kept->second.append(Flat<4>());
                copyKikAttachment(*item, kept->second.last());
            }
    return kept;
}

Kept floorWeChat(IWeChatDatabase *db)
{
    // The loader runs each account's load job too; so does the floor.
    if (!db || !runJob(db->Load(nullptr)))
        return nullptr;
    // The message type codes the floor treats as media. A message of one of these types needs a
    // media path to be kept.
    auto isMedia = [](int type) {
        return type == 3 || type == 43 || type == 62;
    };
    // One list of sessions per account, nested, so the copy keeps the store's split by account.
    QList<QList<ChatCopy<Flat<4>>>> accounts;
    for (int a = 0; a < db->GetAccountCount(); ++a) {
        IWeChatAccount *account = db->GetAccount(a);
        // An account that is null or whose own load job fails is skipped, and that account's
        // sessions are never read.
        if (!account || !runJob(account->Load(nullptr)))
            continue;
        accounts.append(QList<ChatCopy<Flat<4>>>());
        QList<ChatCopy<Flat<4>>> &sessions = accounts.last();
        for (int s = 0; s < account->GetSessionCount(); ++s) {
            IWeChatSession *session = account->GetSession(s);
            // A session is skipped only when its message count is zero or less. A session whose
            // messages are all skipped later is still kept, with an empty message list.
            if (!session || session->GetMessageCount() <= 0)
                continue;
            sessions.append(ChatCopy<Flat<4>>());
            ChatCopy<Flat<4>> &chat = sessions.last();
            chat.info.number[0] = static_cast<qint64>(session->GetHandle());
            if (const WeChatSessionInfo *info = session->GetInfo()) {
                chat.info.text[0] = utf8(info->userName);
                chat.info.text[1] = utf8(info->nickName);
                chat.info.text[2] = utf8(info->remark);
                chat.info.text[3] = utf8(info->avatarPath);
                chat.info.text[4] = utf8(info->lastMessage);
                chat.info.text[5] = utf8(info->lastTimeText);
                chat.info.number[1] = info->chatType;
            }
            chat.messages.reserve(qBound(0, session->GetMessageCount(), 1 << 16));
            for (int m = 0; m < session->GetMessageCount(); ++m) {
                const WeChatMessageItem *item = session->GetMessage(m);
                if (!item || (isMedia(item->type) && item->mediaPath.empty()))
                    continue;
                chat.messages.append(Flat<4>());
                Flat<4> &message = chat.messages.last();
                message.text[0] = utf8(item->sender);
                message.text[1] = utf8(item->text);
                message.text[2] = utf8(item->mediaPath);
                message.text[3] = utf8(item->mediaInfo);
                message.number[0] = static_cast<qint64>(item->handle);
                // The direction is the low half and the type is shifted into the high half.
                message.number[1] = item->direction + (qint64(item->type) << 32);
                message.number[2] = static_cast<qint64>(item->time);
                // The deleted flag, twice the checked flag and four times the message's index
                // share one number: deleted 1, checked 0 at index 3 give 1 + 0 + 12 = 13.
                message.number[3] = item->deleted + 2 * item->checked + 4 * m;
            }
        }
        // An account left with no sessions is dropped, so the outer list holds only accounts that
        // kept at least one session.
        if (sessions.isEmpty())
            accounts.removeLast();
    }
    return keep(std::move(accounts));
}
// Calls the manager's getter through a member-function pointer that writes the database into an
// out parameter. A status of 0 gives the database and anything else gives null, which the floors
// turn into a null Kept.
template<typename Db> Db *databaseOf(IPrivacyDataManager *m, int (IPrivacyDataManager::*get)(Db **))
{
    Db *database = nullptr;
    return (m->*get)(&database) == 0 ? database : nullptr;
}

// One row of the table: the name matched against the command line and printed, the unit shown
// beside the record count, a factory for a fresh loader, a record counter over the store, and the
// floor.
struct Kind
{
    const char *name;
    const char *unit;
    std::function<CProcessLoadTask *()> make;
    // Called while the store's mutex is held, after the kind's runs.
    std::function<int(CGlobalData *)> records;
    std::function<Kept(IPrivacyDataManager *)> floor;
};

// Taken by value so that sorting leaves the caller's samples alone. An even count averages the two
// middle values: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5. An empty list gives
// 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The arrival is reported from the library's thread: a load before it finds no device.
bool waitForDevice(int handle)
{
    QElapsedTimer waited;
    waited.start();
    // Polls every millisecond until the device is attached and the library has no events left to
    // deliver. After 10,000 ms it returns false, and main then stops.
    while (!ZuSimIsAttached(handle) || ZuSimPendingEvents() > 0) {
        if (waited.elapsed() > 10000)
            return false;
        QThread::msleep(1);
    }
    return true;
}
} // namespace

// Loads the fixture into the simulator, attaches its device, and then for each selected kind does
// one warm-up floor, interleaved timed runs of floor and loader, and one table row.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QStringList args = app.arguments().mid(1);
    // Seven runs unless --runs N comes as the first two arguments. qMax turns zero, a negative
    // value or text that is not a number into 1.
    int runs = 7;
    if (args.size() >= 2 && args.first() == QLatin1String("--runs")) {
        runs = qMax(1, args.at(1).toInt());
        args = args.mid(2);
    }
    // Without a fixture path the program prints its usage and ends with status 2; fixture and
    // device failures end with status 1.
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_loaders [--runs N] <fixture.json> [kind...]\n");
        return 2;
    }
    const QByteArray fixture = args.first().toLocal8Bit();
    // The remaining arguments are kind names, matched exactly. An empty list means every kind
    // runs.
    const QStringList only = args.mid(1);
    // The media files the jobs write go into this folder, which QTemporaryDir deletes when main
    // returns.
    QTemporaryDir cache;
    ZuSimReset();
    ZuSimSetTimeScale(0);
    ZuSimSetCacheFolder(cache.path().toLocal8Bit().constData());
    QElapsedTimer parse;
    parse.start();
    // The parse time is wall-clock time and appears only in the heading line, not in the table.
    if (!ZuSimLoadFixture(fixture.constData())) {
        std::fprintf(stderr, "bench_loaders: %s\n", ZuSimLastError());
        return 1;
    }
    const qint64 parseMs = parse.elapsed();
    const int handle = ZuSimDefaultHandle();
    ZuSimAttachDevice(handle, 0);
    if (!waitForDevice(handle)) {
        std::fprintf(stderr, "bench_loaders: the device did not arrive\n");
        return 1;
    }
    IBaseDevice *device = nullptr;
    IPrivacyDataManager *manager = nullptr;
    // Any non-zero status or null result on the way to the privacy data manager ends the program
    // with status 1 before any kind runs.
    if (GetiOSPrivacyCleanDevice(&device, handle) != 0 || !device || device->GetPrivacyDataManager(&manager) != 0) {
        std::fprintf(stderr, "bench_loaders: no device\n");
        return 1;
    }
    using M = IPrivacyDataManager;
    // The order here is the order of the table's rows.
    const Kind kinds[] = {
        {"contacts", "contacts", [] { return new CProcessLoadAddressBookTask(nullptr); },
         [](CGlobalData *s) { return s->m_contacts.size(); },
         [](M *m) {
             return floorContacts(databaseOf(m, &M::GetContactDatabase));
         }},
        {"messages", "messages", [] { return new CProcessLoadSMSTask(nullptr); },
         [](CGlobalData *s) { return messagesOf(s->m_smsConversations); },
         [](M *m) {
             return floorSms(databaseOf(m, &M::GetSmsDatabase));
         }},
        {"calls", "calls", [] { return new CProcessLoadCallLogTask(nullptr); },
         [](CGlobalData *s) { return s->m_obLCallLogSession.size(); },
         [](M *m) {
             // Calls are kept as one Flat<1>: the number text, the handle, the time, the duration,
             // and the call type with the deleted flag shifted into the high half.
             return floorList<1>(databaseOf(m, &M::GetCallLogDatabase), itemOf<ICallLogDatabase>,
                                 [](const CallLogItem &item, Flat<1> &copy) {
                                     copy.text[0] = utf8(item.number);
                                     copy.number[0] = static_cast<qint64>(item.handle);
                                     copy.number[1] = item.time;
                                     copy.number[2] = item.duration;
                                     copy.number[3] = item.callType + (qint64(item.deleted) << 32);
                                     return true;
                                 });
         }},
        {"notes", "notes", [] { return new CProcessLoadNoteTask(nullptr); },
         [](CGlobalData *s) { return s->m_notes.size(); },
         [](M *m) {
             return floorNotes(databaseOf(m, &M::GetNoteDatabase));
         }},
        {"safari history", "pages", [] { return new CProcessLoadSafariHistoryTask(nullptr); },
         [](CGlobalData *s) { return s->m_safariHistory.size(); },
         [](M *m) {
             return floorList<2>(databaseOf(m, &M::GetSafariHistoryDatabase), itemOf<ISafariHistoryDatabase>,
                                 [](const SafariHistoryItem &item, Flat<2> &copy) {
                                     // A page whose title and URL are both empty is skipped in the
                                     // floor, so it is not counted as kept.
                                     if (item.title.empty() && item.url.empty())
                                         return false;
                                     copy.text[0] = utf8(item.title);
                                     copy.text[1] = utf8(item.url);
                                     copy.number[0] = static_cast<qint64>(item.handle);
                                     copy.number[1] = item.deleted;
                                     return true;
                                 });
         }},
        {"cookies", "cookies", [] { return new CProcessLoadSafariCookieTask(nullptr); },
         [](CGlobalData *s) { return s->m_safariCookies.size(); },
         [](M *m) {
             return floorList<3>(databaseOf(m, &M::GetSafariCookieDatabase), itemOf<ISafariCookieDatabase>,
                                 [](const SafariCookieItem &item, Flat<3> &copy) {
                                     copy.text[0] = utf8(item.domain);
                                     copy.text[1] = utf8(item.name);
                                     copy.text[2] = utf8(item.path);
                                     copy.number[0] = static_cast<qint64>(item.handle);
                                     copy.number[1] = item.size;
                                     copy.number[2] = static_cast<qint64>(item.created);
                                     copy.number[3] = static_cast<qint64>(item.expires);
                                     return true;
                                 });
         }},
        {"safari cache", "entries", [] { return new CProcessLoadSafariCacheTask(nullptr); },
         [](CGlobalData *s) { return s->m_safariCache.size(); },
         [](M *m) {
             return floorSafariCache(databaseOf(m, &M::GetSafariCacheDatabase));
         }},
        {"photos", "photos", [] { return new CProcessLoadPhotoAndVideoTask(nullptr); },
         [](CGlobalData *s) { return s->m_photos.size(); },
         [](M *m) {
             // Photos use photoOf in place of itemOf because their GetItem takes an out pointer
             // and returns a status.
             return floorList<2>(databaseOf(m, &M::GetPhotoDatabase), photoOf,
                                 [](const PhotoItem &item, Flat<2> &copy) {
                                     // A photo without a thumbnail path is skipped in the floor.
                                     if (item.thumbnailPath.empty())
                                         return false;
                                     copy.text[0] = utf8(item.thumbnailPath);
                                     copy.text[1] = utf8(item.name);
                                     copy.number[0] = static_cast<qint64>(item.handle);
                                     copy.number[1] = static_cast<qint64>(item.size);
                                     copy.number[2] = static_cast<qint64>(item.time);
                                     copy.number[3] = item.mediaKind + (qint64(item.deleted) << 32);
                                     return true;
                                 });
         }},
        {"calendar", "events", [] { return new CProcessLoadCallendarTask(nullptr); },
         [](CGlobalData *s) { return s->m_calendar.size(); },
         [](M *m) {
             return floorList<5>(databaseOf(m, &M::GetCalendarDatabase), itemOf<ICalendarDatabase>,
                                 [](const CalendarItem &item, Flat<5> &copy) {
                                     copy.text[0] = utf8(item.calendarName);
                                     copy.text[1] = utf8(item.description);
                                     copy.text[2] = utf8(item.location);
                                     copy.text[3] = utf8(item.url);
                                     copy.text[4] = utf8(item.title);
                                     copy.number[0] = static_cast<qint64>(item.handle);
                                     copy.number[1] = item.startTime;
                                     copy.number[2] = item.endTime;
                                     // The kind, twice the all-day flag and four times the deleted
                                     // flag share number 3: kind 1, all-day 1 and deleted 0 give 1
                                     // + 2 + 0 = 3.
                                     copy.number[3] = item.itemKind + 2 * item.allDay + 4 * item.deleted;
                                     return true;
                                 });
         }},
        {"bookmarks", "bookmarks", [] { return new CProcessLoadBookMarkTask(nullptr); },
         [](CGlobalData *s) { return s->m_bookmarks.size(); },
         [](M *m) {
             return floorList<2>(databaseOf(m, &M::GetBookmarkDatabase), itemOf<IBookmarkDatabase>,
                                 [](const BookmarkItem &item, Flat<2> &copy) {
                                     copy.text[0] = utf8(item.url);
                                     copy.text[1] = utf8(item.title);
                                     copy.number[0] = item.deleted;
                                     return true;
                                 });
         }},
        {"voice memos", "memos", [] { return new CProcessLoadVoiceMemosTask(nullptr); },
         [](CGlobalData *s) { return s->m_voiceMemos.size(); },
         [](M *m) {
             return floorList<2>(databaseOf(m, &M::GetVoiceMemoDatabase), itemOf<IVoiceMemoDatabase>,
                                 [](const VoiceMemoItem &item, Flat<2> &copy) {
                                     copy.text[0] = utf8(item.title);
                                     copy.text[1] = utf8(item.path);
                                     copy.number[0] = item.duration;
                                     copy.number[1] = item.size;
                                     copy.number[2] = item.deleted;
                                     return true;
                                 });
         }},
        {"whatsapp", "messages", [] { return new CProcessLoadWhatsAppTask(nullptr); },
         [](CGlobalData *s) { return messagesOf(s->m_whatsAppSessions); },
         [](M *m) {
             return floorWhatsApp(databaseOf(m, &M::GetWhatsAppDatabase));
         }},
        {"viber", "messages", [] { return new CProcessLoadViberTask(nullptr); },
         [](CGlobalData *s) { return messagesOf(s->m_viberSessions); },
         [](M *m) {
             return floorViber(databaseOf(m, &M::GetViberDatabase));
         }},
        {"kik", "messages", [] { return new CProcessLoadKikTask(nullptr); },
         [](CGlobalData *s) { return messagesOf(s->m_kikSessions); },
         [](M *m) {
             return floorKik(databaseOf(m, &M::GetKikDatabase));
         }},
        {"wechat", "messages", [] { return new CProcessLoadWeChatTask(nullptr); },
         [](CGlobalData *s) {
             // WeChat records are counted across every account and every conversation; the
             // conversations are reached through pointers.
             int n = 0;
             for (const WeChatAccountRecord &account : s->m_weChatAccounts)
                 for (const auto &conversation : account.m_conversations)
                     n += conversation->m_messages.size();
             return n;
         },
         [](M *m) {
             return floorWeChat(databaseOf(m, &M::GetWeChatDatabase));
         }},
    };

    std::printf("fixture: %s (parsed in %lld ms), %d interleaved runs per kind\n\n", fixture.constData(),
                static_cast<long long>(parseMs), runs);
    std::printf("| kind | records | floor CPU ms, median (best) | loader CPU ms, median (best) | loader / floor, "
                "medians | loader / floor, runs (min-max) | floor kept B/record | loader kept B/record "
                "| loader peak B/record |\n");
    // The alignment row right-aligns every column after the kind's name.
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    // The loaders fill this singleton. The record counts are read from it under its mutex.
    CGlobalData *store = CGlobalData::GetInstance();
    // Each kind's floor copy lives on beside the store's lists, as the records do.
    std::vector<Kept> floors;
    for (const Kind &kind : kinds) {
        if (!only.isEmpty() && !only.contains(QLatin1String(kind.name)))
            continue;
        if (kind.name == QLatin1String("messages") || kind.name == QLatin1String("calls")) {
            // Measure the kind, not the contacts side step (its own row above).
            std::lock_guard<std::mutex> locker(store->mutex());
            // Set once, under the store's mutex, before this kind's warm-up. Only the contacts
            // kind clears it again.
            store->m_contactsLoaded = true;
        }
        // The first run of a job also writes the kind's media files: once before timing.
        kind.floor(manager);

        // Holds the floor copy from the run before. It is null until the first timed floor,
        // because the warm-up's copy is dropped at once.
        Kept floorKept;
        std::vector<double> floorCpu, loaderCpu, ratios;
        // The byte figures come only from run 0. Later runs give the times alone.
        double floorKeptBytes = 0, loaderKeptBytes = 0, loaderPeakBytes = 0;
        for (int run = 0; run < runs; ++run) {
            // Interleaved, each first in turn; the new copy is built before the old one is
            // freed, as a load builds its lists before it drops the ones it replaced.
            double floorMs = 0, loaderMs = 0;
            for (int step = 0; step < 2; ++step) {
                // Even runs do the floor first and odd runs do the loader first. Run 0 goes floor
                // then loader, run 1 goes loader then floor, and so on, so neither side always
                // runs after the other.
                if ((step == 0) == (run % 2 == 0)) {
                    const qint64 rssBefore = statusKb("VmRSS:");
                    const double cpu = threadCpuMs();
                    // The swap puts the new copy in floorKept, and reset then frees the previous
                    // one inside the timed span, so the floor pays for dropping its old lists as a
                    // load does.
                    Kept fresh = kind.floor(manager);
                    floorKept.swap(fresh);
                    fresh.reset();
                    floorMs = threadCpuMs() - cpu;
                    // Run 0 always does its floor first with no older copy held, so the growth is
                    // the new copy alone. The kB figure is multiplied by 1024 to give bytes.
                    if (run == 0)
                        floorKeptBytes = double(statusKb("VmRSS:") - rssBefore) * 1024;
                } else {
                    if (kind.name == QLatin1String("contacts")) {
                        // The address book loads once per scan: read it again each run.
                        std::lock_guard<std::mutex> locker(store->mutex());
                        store->m_contactsLoaded = false;
                    }
                    // A new loader for every run. The unique_ptr deletes it when the block ends,
                    // after the time has been taken, so the deletion is not timed.
                    std::unique_ptr<CProcessLoadTask> loader(kind.make());
                    // The peak is reset before the baseline is read, so VmHWM afterwards gives the
                    // highest resident size reached during this load.
                    resetPeak();
                    const qint64 rssBefore = statusKb("VmRSS:");
                    const double cpu = threadCpuMs();
                    loader->loadFrom(device);
                    loaderMs = threadCpuMs() - cpu;
                    if (run == 0) {
                        // Kept growth is the resident size after the load minus before; peak
                        // growth uses the high-water mark reset just above. Both are in kB and
                        // become bytes.
                        loaderKeptBytes = double(statusKb("VmRSS:") - rssBefore) * 1024;
                        loaderPeakBytes = double(statusKb("VmHWM:") - rssBefore) * 1024;
                    }
                }
            }
            floorCpu.push_back(floorMs);
            loaderCpu.push_back(loaderMs);
            // The floor time is raised to at least 1e-6 ms so that a zero floor cannot divide by
            // zero: 0 ms against 2 ms gives a ratio of 2,000,000.
            ratios.push_back(loaderMs / qMax(floorMs, 1e-6));
        }
        // The last floor copy stays alive in floors for the rest of main, so later kinds are
        // measured with it still held, beside the loaded records.
        floors.push_back(floorKept);
        int records = 0;
        {
            std::lock_guard<std::mutex> locker(store->mutex());
            // Counted after all runs, so the count is what the last load left in the store.
            records = kind.records(store);
        }
        // With no records the factor is 0, so the byte columns print 0 and nothing is divided by
        // zero.
        const double perRecord = records > 0 ? 1.0 / records : 0;
        std::printf("| %s | %d %s | %.2f (%.2f) | %.2f (%.2f) | %.2f | %.2f-%.2f | %.0f | %.0f | %.0f |\n", kind.name,
                    records, kind.unit, median(floorCpu), *std::min_element(floorCpu.begin(), floorCpu.end()),
                    median(loaderCpu), *std::min_element(loaderCpu.begin(), loaderCpu.end()),
                    median(loaderCpu) / qMax(median(floorCpu), 1e-6), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()), floorKeptBytes * perRecord,
                    loaderKeptBytes * perRecord, loaderPeakBytes * perRecord);
        // Flushed after each row, so finished kinds are visible while later kinds are still
        // running.
        std::fflush(stdout);
    }
    return 0;
}
