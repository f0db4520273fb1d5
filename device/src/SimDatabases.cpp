/*
 * Serves the simulated device's privacy databases (messages, contacts, calls, notes, photos,
 * calendar, bookmarks, chat apps, WeChat, voice memos, Safari data) from its content records. A
 * load is a job that copies the readable content, waits for a time that grows with the record
 * count, passes the Simulator's load gate and reports done; only after that does it build a fresh
 * view, whose objects live in the view's arena, and swap it in under a mutex. Getters read the
 * last view swapped in. Erase jobs hand a per-database lambda, by handles or by the deleted mark,
 * to the device's editContentAndBackup. Build functions copy record fields into the library's item
 * structs and take media paths from MediaCache. SimPrivacyDataManager owns one database of each
 * kind and hands them out through the device.
 */
#include "SimDatabases.h"

#include "MediaCache.h"
#include "SimDevice.h"
#include "Simulator.h"

#include <QJsonArray>
#include <QSet>

namespace {

// Durations at time scale 1.
const int kLoadMs = 600;
// The load pause is kLoadMs plus count * kLoadPerThousandMs / 1000: 2000 records give 600 + 300 =
// 900 ms at scale 1, and 6 records give 600, because the integer division drops the rest.
const int kLoadPerThousandMs = 150;
const int kEraseMs = 900;

// A negative index or one past the end gives nullptr instead of reading outside the vector: index
// 3 of three items gives nullptr.
template<typename T> T *at(std::vector<T *> &items, int index)
{
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : nullptr;
}

std::string utf8(const ContentRecord &record, const char *key)
{
    return record.text(key).toStdString();
}

// Counts nested children too: a conversation with two messages, each holding one attachment,
// counts 1 + 2 + 2 = 5.
int recordCount(const QVector<ContentRecord> &records)
{
    int n = records.size();
    for (const ContentRecord &r : records)
        n += recordCount(r.children);
    return n;
}

// The record's time in plain decimal digits, as chat items carry it.
QString timeText(const ContentRecord &record)
{
    return QString::number(record.number("time"));
}

// The picture kind comes from the MIME type or file name, and the seed is the record's handle, so
// the same record always maps to the same cached file.
QString picture(const ContentRecord &record, const QString &mimeOrName, int width = 160, int height = 120)
{
    return MediaCache::instance().picture(MediaCache::kindFor(mimeOrName), record.handle, width, height);
}

} // namespace

// ---------------------------------------------------------------------------

template<typename View>
IDeviceJob *SimDatabaseBase<View>::loadJob(CCallBack *callback,
                                           std::function<void(const DeviceContent &, View &)> build)
{
    return m_device->makeJob(ZU_SIM_JOB_LOAD, callback, ZU_NOTIFY_JOB_FAILED, 0, [this, build](JobContext &job) {
        const DeviceContent content = job.device()->readableContent();
        // The pause and the done count both use this recursive count.
        const int count = recordCount(content.list(m_kind));
        job.pause(kLoadMs + count * kLoadPerThousandMs / 1000);
        SimDevice *device = job.device();
        // The gate receives a check that reports whether the device is still attached.
        Simulator::instance().loadGate(m_kind, [device] { return device->isAttached(); });
        // A failed load (the device left, a fault) changes nothing: the items of the last
        // complete load stay readable, and Run reports the failure.
        if (!job.notify(ZU_NOTIFY_JOB_DONE, count))
            return;
        // The view is built fresh, so the previous view is never changed while it is being read.
        // The build runs only after notify returned true.
        auto fresh = std::make_shared<View>();
        build(content, *fresh);
        // Only the swap happens under the mutex; the build itself runs outside the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_view = fresh;
    });
}

template<typename View>
IDeviceJob *SimDatabaseBase<View>::eraseJob(CCallBack *callback, std::function<int(DeviceContent &)> erase)
{
    // The kind is copied into the lambda, so the erase job does not capture this.
    const QString kind = m_kind;
    return m_device->makeJob(ZU_SIM_JOB_ERASE_RECORDS, callback, ZU_NOTIFY_JOB_FAILED, 0,
                             [erase, kind](JobContext &job) {
                                 job.pause(kEraseMs);
                                 // A detached device fails the job before anything is edited.
                                 if (!job.device()->isAttached()) {
                                     job.fail(ZU_ERROR_DEVICE_GONE);
                                     return;
                                 }
                                 // An erase that fails, or that the device leaves, erased nothing.
                                 if (job.endsAtNextNotification()) {
                                     // Done is reported with 0, and the content stays as it was.
                                     job.notify(ZU_NOTIFY_JOB_DONE, 0);
                                     return;
                                 }
                                 // The count comes from the database's erase lambda. It is also
                                 // passed to shrinkAppData for this kind.
                                 const int erased = job.device()->editContentAndBackup(erase);
                                 job.device()->shrinkAppData(kind, erased);
                                 // Called before the done notification, after the edit has
                                 // happened.
                                 job.workDone();
                                 job.notify(ZU_NOTIFY_JOB_DONE, erased);
                             });
}

template<typename View> IDeviceJob *SimDatabaseBase<View>::eraseHandlesJob(ZuHandleList ids, CCallBack *callback)
{
    const QString kind = m_kind;
    // The handles are copied into a QVector, which the erase lambda captures by value.
    const QVector<ZuHandle> handles(ids.begin(), ids.end());
    return eraseJob(callback, [kind, handles](DeviceContent &content) { return content.eraseHandles(kind, handles); });
}

template<typename View> IDeviceJob *SimDatabaseBase<View>::eraseDeletedJob(CCallBack *callback)
{
    const QString kind = m_kind;
    return eraseJob(callback, [kind](DeviceContent &content) { return content.eraseDeleted(kind); });
}

// ---------------------------------------------------------------------------
// Plain item databases

namespace {

void buildContact(const ContentRecord &record, ContactItem *item, ItemArena &arena)
{
    item->firstName = utf8(record, "firstName");
    item->lastName = utf8(record, "lastName");
    item->organization = utf8(record, "organization");
    item->deleted = record.deleted ? 1 : 0;
    const QJsonArray phones = record.fields.value(QStringLiteral("phones")).toArray();
    for (int i = 0; i < phones.size(); ++i) {
        // Every phone gets property type 3. The first phone gets label 1 and every later phone
        // label 2, so a contact without "phones" has no phone entries.
        ContactPhone *phone = arena.make<ContactPhone>();
        phone->propertyType = 3;
        phone->labelType = i == 0 ? 1 : 2; // mobile, then home
        phone->number = phones.at(i).toString().toStdString();
        item->phones.push_back(phone);
    }
}

void buildCall(const ContentRecord &record, CallLogItem *item, ItemArena &)
{
    item->number = utf8(record, "number");
    // The time is truncated to 32 bits unsigned.
    item->time = static_cast<uint32_t>(record.number("time"));
    item->duration = static_cast<int32_t>(record.number("duration"));
    item->callType = static_cast<int32_t>(record.number("callType"));
    item->deleted = record.deleted ? 1 : 0;
}

void buildHistory(const ContentRecord &record, SafariHistoryItem *item, ItemArena &)
{
    item->title = utf8(record, "title");
    item->url = utf8(record, "url");
    item->deleted = record.deleted ? 1 : 0;
}

void buildCookie(const ContentRecord &record, SafariCookieItem *item, ItemArena &)
{
    // Cookies carry no deleted mark.
    item->size = static_cast<int32_t>(record.number("size"));
    item->created = record.real("created");
    item->expires = record.real("expires");
    item->domain = utf8(record, "domain");
    item->name = utf8(record, "name");
    item->path = utf8(record, "path");
}

void buildCacheEntry(const ContentRecord &record, SafariCacheItem *item, ItemArena &arena)
{
    // The entry id is the handle's low 31 bits, as in the clean categories.
    item->entryId = static_cast<int32_t>(record.handle & 0x7fffffff);
    item->version = 1;
    item->size = static_cast<int32_t>(record.number("size"));
    item->address = utf8(record, "address");
    const QJsonArray files = record.fields.value(QStringLiteral("files")).toArray();
    for (int i = 0; i < files.size(); ++i) {
        SafariCacheFile *file = arena.make<SafariCacheFile>();
        // A file is its name, or an object with its name and size in bytes.
        const QJsonObject described = files.at(i).toObject();
        // A plain string entry gets its index as number and the string as path. An object gets its
        // "size" and "path". An empty object counts as a plain entry, so its path is "".
        file->number = described.isEmpty() ? i : described.value(QStringLiteral("size")).toInt();
        file->path = (described.isEmpty() ? files.at(i).toString() : described.value(QStringLiteral("path")).toString())
                         .toStdWString();
        item->files.push_back(file);
    }
}

void buildEvent(const ContentRecord &record, CalendarItem *item, ItemArena &)
{
    item->calendarName = utf8(record, "calendar");
    // A record flagged "reminder" becomes kind 1; every other record kind 0.
    item->itemKind = record.flag("reminder") ? 1 : 0;
    item->description = utf8(record, "description");
    item->endTime = record.number("end");
    item->location = utf8(record, "location");
    item->startTime = record.number("start");
    item->url = utf8(record, "url");
    item->title = utf8(record, "title");
    item->allDay = record.flag("allDay") ? 1 : 0;
    item->deleted = record.deleted ? 1 : 0;
}

void buildBookmark(const ContentRecord &record, BookmarkItem *item, ItemArena &)
{
    item->url = utf8(record, "url");
    item->title = utf8(record, "title");
    item->deleted = record.deleted ? 1 : 0;
}

void buildVoiceMemo(const ContentRecord &record, VoiceMemoItem *item, ItemArena &)
{
    item->title = utf8(record, "title");
    // Each memo's sound is a cached WAV file seeded by its handle.
    item->path = MediaCache::instance().audio(record.handle).toStdString();
    item->duration = record.number("duration");
    item->size = record.size;
    item->deleted = record.deleted ? 1 : 0;
}

} // namespace

template<typename Interface, typename Item> IDeviceJob *SimListDatabase<Interface, Item>::Load(CCallBack *callback)
{
    // The kind and the build function are copied, so the lambda reads no member of the database
    // while the job runs.
    const QString kind = this->m_kind;
    const Build build = m_build;
    return this->loadJob(callback, [kind, build](const DeviceContent &content, ItemView<Item> &view) {
        for (const ContentRecord &record : content.list(kind)) {
            Item *item = view.arena.template make<Item>();
            item->handle = record.handle;
            // The handle is set before build, so build functions never need to set it.
            build(record, item, view.arena);
            view.items.push_back(item);
        }
    });
}

template<typename Interface, typename Item> int SimListDatabase<Interface, Item>::GetCount()
{
    // Counts the items of the last view swapped in, not the content as it is now.
    return static_cast<int>(this->view()->items.size());
}

template<typename Interface, typename Item> Item *SimListDatabase<Interface, Item>::GetItem(int index)
{
    return at(this->view()->items, index);
}

template<typename Interface, typename Item>
IDeviceJob *SimListDatabase<Interface, Item>::EraseDeleted(CCallBack *callback)
{
    return this->eraseDeletedJob(callback);
}

template<typename Interface, typename Item>
IDeviceJob *SimListDatabase<Interface, Item>::EraseItems(ZuHandleList ids, CCallBack *callback)
{
    return this->eraseHandlesJob(std::move(ids), callback);
}

// ---------------------------------------------------------------------------
// Messages

class SimSmsMessage final : public ISmsMessage
{
public:
    ZuHandle handle = 0;
    std::vector<SmsAttachmentItem *> attachments;
    uint32_t time = 0;
    int outgoing = 0;
    std::string text;
    int deleted = 0;

    ~SimSmsMessage() override = default;
    ZuHandle GetHandle() override { return handle; }
    const std::vector<SmsAttachmentItem *> *GetAttachments() override { return &attachments; }
    uint32_t GetTime() override { return time; }
    int IsOutgoing() override { return outgoing; }
    // Copies the text into the caller's string and returns that pointer; a null out gives null and
    // copies nothing.
    std::string *GetText(std::string *out) override
    {
        if (out)
            *out = text;
        return out;
    }
    int IsDeleted() override { return deleted; }
};

class SimSmsConversation final : public ISmsConversation
{
public:
    ZuHandle handle = 0;
    std::string addresses;
    std::vector<SimSmsMessage *> messages;

    ~SimSmsConversation() override = default;
    int GetMessageCount() override { return static_cast<int>(messages.size()); }
    ISmsMessage *GetMessage(int index) override { return at(messages, index); }
    std::string *GetAddresses(std::string *out) override
    {
        if (out)
            *out = addresses;
        return out;
    }
    ZuHandle GetHandle() override { return handle; }
};

IDeviceJob *SimSmsDatabase::Load(CCallBack *callback)
{
    return loadJob(callback, [](const DeviceContent &content, SmsView &view) {
        // Three levels: a conversation record holds message records, and each message holds
        // attachment records.
        for (const ContentRecord &record : content.list(QStringLiteral("messages"))) {
            SimSmsConversation *conversation = view.arena.make<SimSmsConversation>();
            conversation->handle = record.handle;
            conversation->addresses = utf8(record, "addresses");
            for (const ContentRecord &m : record.children) {
                SimSmsMessage *message = view.arena.make<SimSmsMessage>();
                message->handle = m.handle;
                message->time = static_cast<uint32_t>(m.number("time"));
                message->outgoing = m.flag("outgoing") ? 1 : 0;
                message->text = utf8(m, "text");
                message->deleted = m.deleted ? 1 : 0;
                for (const ContentRecord &a : m.children) {
                    SmsAttachmentItem *attachment = view.arena.make<SmsAttachmentItem>();
                    attachment->handle = a.handle;
                    // The attachment's text field carries the MIME type, which also picks the kind
                    // of its picture.
                    attachment->text = utf8(a, "mime");
                    SmsFileElement *file = view.arena.make<SmsFileElement>();
                    file->path = picture(a, a.text("mime")).toStdString();
                    file->transferName = utf8(a, "name");
                    attachment->files.push_back(file);
                    message->attachments.push_back(attachment);
                    // Each attachment object sits both in its message and in the view's flat list;
                    // it is one arena object, not a copy.
                    view.attachments.push_back(attachment);
                }
                conversation->messages.push_back(message);
            }
            view.conversations.push_back(conversation);
        }
    });
}

int SimSmsDatabase::GetConversationCount()
{
    return static_cast<int>(view()->conversations.size());
}

ISmsConversation *SimSmsDatabase::GetConversation(int index)
{
    return at(view()->conversations, index);
}

IDeviceJob *SimSmsDatabase::EraseDeleted(CCallBack *callback)
{
    return eraseDeletedJob(callback);
}

IDeviceJob *SimSmsDatabase::EraseItems(ZuHandleList ids, CCallBack *callback)
{
    return eraseHandlesJob(std::move(ids), callback);
}

const std::vector<SmsAttachmentItem *> *SimSmsDatabase::GetAttachments()
{
    return &view()->attachments;
}

IDeviceJob *SimSmsDatabase::EraseAttachments(ZuHandleList ids, CCallBack *callback)
{
    // Attachments are erased by handle, the same way EraseItems erases conversations or messages.
    return eraseHandlesJob(std::move(ids), callback);
}

// ---------------------------------------------------------------------------
// Notes

IDeviceJob *SimNoteDatabase::Load(CCallBack *callback)
{
    return loadJob(callback, [](const DeviceContent &content, NoteView &view) {
        for (const ContentRecord &record : content.list(QStringLiteral("notes"))) {
            NoteItem *item = view.arena.make<NoteItem>();
            item->handle = record.handle;
            item->title = utf8(record, "title");
            item->content = utf8(record, "content");
            item->time = static_cast<uint32_t>(record.number("time"));
            item->deleted = record.deleted ? 1 : 0;
            for (const ContentRecord &a : record.children) {
                NoteAttachmentItem *attachment = view.arena.make<NoteAttachmentItem>();
                attachment->handle = a.handle;
                attachment->path = picture(a, a.text("name")).toStdString();
                // The thumbnail (160x120) and the full picture (640x480) share the seed, and the
                // kind is taken from the attachment's name.
                attachment->fullPath = picture(a, a.text("name"), 640, 480).toStdString();
                attachment->typeIdentifier = utf8(a, "type");
                item->attachments.push_back(attachment);
                view.attachments.push_back(attachment);
            }
            view.items.push_back(item);
        }
    });
}

int SimNoteDatabase::GetCount()
{
    return static_cast<int>(view()->items.size());
}

NoteItem *SimNoteDatabase::GetItem(int index)
{
    return at(view()->items, index);
}

IDeviceJob *SimNoteDatabase::EraseDeleted(CCallBack *callback)
{
    return eraseDeletedJob(callback);
}

IDeviceJob *SimNoteDatabase::EraseItems(ZuHandleList ids, CCallBack *callback)
{
    return eraseHandlesJob(std::move(ids), callback);
}

const std::vector<NoteAttachmentItem *> *SimNoteDatabase::GetAttachments()
{
    return &view()->attachments;
}

IDeviceJob *SimNoteDatabase::EraseAttachments(ZuHandleList ids, CCallBack *callback)
{
    return eraseHandlesJob(std::move(ids), callback);
}

// ---------------------------------------------------------------------------
// Photos

IDeviceJob *SimPhotoDatabase::Load(CCallBack *callback)
{
    return loadJob(callback, [](const DeviceContent &content, ItemView<PhotoItem> &view) {
        for (const ContentRecord &record : content.list(QStringLiteral("photos"))) {
            PhotoItem *item = view.arena.make<PhotoItem>();
            const bool video = record.flag("video");
            const QString path = record.text("path");
            item->handle = record.handle;
            // The path is preferred as the photo's name; the name is used only when the path is
            // empty.
            item->name = (path.isEmpty() ? record.text("name") : path).toStdString();
            item->time = static_cast<uint64_t>(qMax<qint64>(0, record.number("time")));
            item->size = static_cast<uint64_t>(record.size);
            item->thumbnailPath = MediaCache::instance()
                                      .picture(video ? QStringLiteral("video") : QStringLiteral("photo"), record.handle)
                                      .toStdString();
            item->mediaKind = video ? 1 : 0;
            item->deleted = record.deleted ? 1 : 0;
            view.items.push_back(item);
        }
    });
}

int SimPhotoDatabase::GetCount()
{
    return static_cast<int>(view()->items.size());
}

// A null out returns -1. An index out of range sets *out to null and also returns -1.
int SimPhotoDatabase::GetItem(PhotoItem **out, int index)
{
    if (!out)
        return -1;
    *out = at(view()->items, index);
    return *out ? 0 : -1;
}

IDeviceJob *SimPhotoDatabase::EraseItems(ZuHandleList ids, CCallBack *callback)
{
    return eraseHandlesJob(std::move(ids), callback);
}

// ---------------------------------------------------------------------------
// WhatsApp, Viber, Kik

namespace {

using WhatsAppView = SimWhatsAppDatabase::View;
using ViberView = SimViberDatabase::View;
using KikView = SimKikDatabase::View;

void buildWhatsAppSession(const ContentRecord &record, SimWhatsAppSession *session, WhatsAppView &view)
{
    session->info.name = utf8(record, "name");
    session->info.contactJid = utf8(record, "jid");
    session->info.deleted = record.deleted ? 1 : 0;
    for (const ContentRecord &m : record.children) {
        WhatsAppMessageItem *message = view.arena.make<WhatsAppMessageItem>();
        message->handle = m.handle;
        message->timeText = timeText(m).toStdString();
        message->outgoing = m.flag("outgoing") ? 1 : 0;
        // The message id is the handle's low 32 bits.
        message->messageId = m.handle & 0xffffffffu;
        message->text = utf8(m, "text");
        // Outgoing messages have an empty sender; incoming ones carry the conversation's JID.
        message->senderJid = message->outgoing ? std::string() : session->info.contactJid;
        message->deleted = m.deleted ? 1 : 0;
        // Only the first child becomes the attachment; further children are not read.
        if (!m.children.isEmpty()) {
            const ContentRecord &a = m.children.first();
            WhatsAppAttachmentItem *attachment = view.arena.make<WhatsAppAttachmentItem>();
            attachment->handle = a.handle;
            attachment->title = utf8(a, "name");
            // The attachment kind defaults to 1 when the record has none.
            attachment->kind = static_cast<int32_t>(a.number("kind", 1));
            attachment->size = static_cast<uint64_t>(a.size);
            attachment->devicePath = QStringLiteral("Media/%1").arg(a.text("name")).toStdString();
            attachment->mimeType = utf8(a, "mime");
            attachment->localFile = picture(a, a.text("mime")).toStdString();
            // The media URL embeds the handle's low 32 bits in hex: handle 0x1000000FF gives "ff".
            attachment->mediaUrl =
                QStringLiteral("https://mmg.whatsapp.net/d/f/%1.enc").arg(a.handle & 0xffffffffu, 0, 16).toStdString();
            attachment->timeText = message->timeText;
            message->attachment = attachment;
            view.attachments.push_back(attachment);
        }
        session->messages.push_back(message);
    }
}

void buildViberSession(const ContentRecord &record, SimViberSession *session, ViberView &view)
{
    // Both the fallback name and the phone number come from the "number" field.
    session->info.fallbackName = utf8(record, "number");
    session->info.chatId = record.handle & 0xffffffffu;
    session->info.name = utf8(record, "name");
    session->info.phoneNumber = utf8(record, "number");
    session->info.groupName = utf8(record, "group");
    for (const ContentRecord &m : record.children) {
        ViberMessageItem *message = view.arena.make<ViberMessageItem>();
        message->handle = m.handle;
        message->messageId = m.handle & 0xffffffffu;
        message->timeText = timeText(m).toStdString();
        message->outgoing = m.flag("outgoing") ? 1 : 0;
        message->senderName = message->outgoing ? std::string() : session->info.name;
        message->senderNumber = utf8(m, "senderNumber");
        // A message gets a media picture only when "media" is non-empty; the kind is then taken
        // from that text.
        message->mediaPath = m.text("media").isEmpty() ? std::string() : picture(m, m.text("media")).toStdString();
        message->text = utf8(m, "text");
        // Outgoing messages get status 2 and incoming ones status 1.
        message->status = message->outgoing ? 2 : 1;
        message->deleted = m.deleted ? 1 : 0;
        session->messages.push_back(message);
    }
}

void buildKikSession(const ContentRecord &record, SimKikSession *session, KikView &view)
{
    session->info.memberCount = 2;
    session->info.userName = utf8(record, "userName");
    session->info.displayName = utf8(record, "displayName");
    session->info.firstName = utf8(record, "firstName");
    session->info.lastName = utf8(record, "lastName");
    session->info.profilePicture = picture(record, QStringLiteral("image/jpeg"), 60, 60).toStdString();
    // The JID is the user name plus a fixed domain suffix.
    session->info.jid = session->info.userName + "@talk.kik.com";
    for (const ContentRecord &m : record.children) {
        KikMessageItem *message = view.arena.make<KikMessageItem>();
        message->handle = m.handle;
        message->timeText = timeText(m).toStdString();
        message->outgoing = m.flag("outgoing") ? 1 : 0;
        message->messageId = m.handle & 0xffffffffu;
        message->text = utf8(m, "text");
        message->senderJid = message->outgoing ? std::string() : session->info.jid;
        message->deleted = m.deleted ? 1 : 0;
        message->statusText = message->outgoing ? "read" : "delivered";
        message->readTime = static_cast<uint64_t>(m.number("time"));
        // After the loop, lastActivity holds the largest message time in the session.
        session->info.lastActivity = qMax<uint64_t>(session->info.lastActivity, message->readTime);
        if (!m.children.isEmpty()) {
            const ContentRecord &a = m.children.first();
            KikAttachmentItem *attachment = view.arena.make<KikAttachmentItem>();
            attachment->handle = a.handle;
            attachment->size = static_cast<uint64_t>(a.size);
            attachment->kind = 1;
            attachment->fileName = utf8(a, "name");
            attachment->localFile = picture(a, a.text("mime")).toStdString();
            attachment->source = utf8(a, "source");
            attachment->contentType = utf8(a, "mime");
            message->attachment = attachment;
            view.attachments.push_back(attachment);
        }
        session->messages.push_back(message);
    }
}

} // namespace

template<typename Interface, typename Session, typename Attachment>
IDeviceJob *SimChatDatabase<Interface, Session, Attachment>::Load(CCallBack *callback)
{
    const QString kind = this->m_kind;
    const Build build = m_build;
    return this->loadJob(callback, [kind, build](const DeviceContent &content, View &view) {
        for (const ContentRecord &record : content.list(kind)) {
            Session *session = view.arena.template make<Session>();
            session->handle = record.handle;
            // The build function receives the whole view, so it can add attachments to the view's
            // flat list.
            build(record, session, view);
            view.sessions.push_back(session);
        }
    });
}

template<typename Interface, typename Session, typename Attachment>
int SimChatDatabase<Interface, Session, Attachment>::GetSessionCount()
{
    return static_cast<int>(this->view()->sessions.size());
}

template<typename Interface, typename Session, typename Attachment>
Session *SimChatDatabase<Interface, Session, Attachment>::GetSession(int index)
{
    return at(this->view()->sessions, index);
}

template<typename Interface, typename Session, typename Attachment>
IDeviceJob *SimChatDatabase<Interface, Session, Attachment>::EraseDeleted(CCallBack *callback)
{
    return this->eraseDeletedJob(callback);
}

template<typename Interface, typename Session, typename Attachment>
IDeviceJob *SimChatDatabase<Interface, Session, Attachment>::EraseItems(ZuHandleList ids, CCallBack *callback)
{
    return this->eraseHandlesJob(std::move(ids), callback);
}

template<typename Interface, typename Session, typename Attachment>
const std::vector<Attachment *> *SimChatDatabase<Interface, Session, Attachment>::GetAttachments()
{
    return &this->view()->attachments;
}

template<typename Interface, typename Session, typename Attachment>
IDeviceJob *SimChatDatabase<Interface, Session, Attachment>::EraseAttachments(ZuHandleList ids, CCallBack *callback)
{
    return this->eraseHandlesJob(std::move(ids), callback);
}

// ---------------------------------------------------------------------------
// WeChat

namespace {
bool isMediaType(int type)
{
    // The load below treats 34 as audio, 3 as an image, and the other two as video.
    return type == 3 || type == 34 || type == 43 || type == 62;
}
} // namespace

IDeviceJob *SimWeChatAccount::Load(CCallBack *callback)
{
    using View = ChatView<SimWeChatSession, int>;
    const ZuHandle account = m_handle;
    const QString owner = m_name;
    return loadJob(callback, [this, account, owner](const DeviceContent &content, View &view) {
        for (const ContentRecord &a : content.list(QStringLiteral("wechat"))) {
            // Only the children of this account's own record are loaded.
            if (a.handle != account)
                continue;
            for (const ContentRecord &record : a.children) {
                SimWeChatSession *session = view.arena.make<SimWeChatSession>();
                session->handle = record.handle;
                session->info.userName = utf8(record, "userName");
                session->info.chatType = record.flag("group") ? 1 : 0;
                session->info.nickName = utf8(record, "nickName");
                session->info.remark = utf8(record, "remark");
                session->info.avatarPath = picture(record, QStringLiteral("image/png"), 60, 60).toStdString();
                for (const ContentRecord &m : record.children) {
                    WeChatMessageItem *message = view.arena.make<WeChatMessageItem>();
                    message->handle = m.handle;
                    message->direction = static_cast<int32_t>(m.number("direction"));
                    message->type = static_cast<int32_t>(m.number("type", 1));
                    message->time = static_cast<uint64_t>(m.number("time"));
                    // Direction 0 marks the owner's messages; every other direction gets the
                    // session's user name.
                    message->sender = message->direction == 0 ? owner.toStdString() : session->info.userName;
                    message->text = utf8(m, "text");
                    message->deleted = m.deleted ? 1 : 0;
                    // "noMedia" suppresses the path even for a media type.
                    if (isMediaType(message->type) && !m.flag("noMedia")) {
                        const QString kind = message->type == 34  ? QStringLiteral("audio/amr")
                                             : message->type == 3 ? QStringLiteral("image/jpeg")
                                                                  : QStringLiteral("video/mp4");
                        message->mediaPath =
                            (message->type == 34 ? MediaCache::instance().audio(m.handle) : picture(m, kind))
                                .toStdString();
                    }
                    // The selection is read while the load runs, so later calls to
                    // setMessageChecked show only after the next load.
                    message->checked = checkedValue(m.handle);
                    session->messages.push_back(message);
                }
                if (!session->messages.empty()) {
                    // The session preview is the last message's text, and its time is written as
                    // decimal digits.
                    session->info.lastMessage = session->messages.back()->text;
                    session->info.lastTimeText = std::to_string(session->messages.back()->time);
                }
                view.sessions.push_back(session);
            }
        }
    });
}

int SimWeChatAccount::GetSessionCount()
{
    return static_cast<int>(view()->sessions.size());
}

IWeChatSession *SimWeChatAccount::GetSession(int index)
{
    return at(view()->sessions, index);
}

IDeviceJob *SimWeChatAccount::EraseDeleted(CCallBack *callback)
{
    const ZuHandle account = m_handle;
    return eraseJob(callback, [account](DeviceContent &content) {
        // Only deleted records under this account are erased.
        return content.eraseDeletedUnder(QStringLiteral("wechat"), account);
    });
}

IDeviceJob *SimWeChatAccount::EraseItems(ZuHandleList ids, CCallBack *callback)
{
    const ZuHandle account = m_handle;
    const QVector<ZuHandle> handles(ids.begin(), ids.end());
    return eraseJob(callback, [this, account, handles](DeviceContent &content) {
        // A named conversation loses its selected messages (every message the program
        // did not unselect) and goes once none is left; a named message goes.
        const QSet<ZuHandle> wanted(handles.cbegin(), handles.cend());
        int erased = 0;
        for (ContentRecord &a : content.list(QStringLiteral("wechat"))) {
            if (a.handle != account)
                continue;
            QVector<ContentRecord> kept;
            for (ContentRecord &session : a.children) {
                // Set when the conversation's own handle was named.
                const bool whole = wanted.contains(session.handle);
                QVector<ContentRecord> messages;
                for (const ContentRecord &m : qAsConst(session.children)) {
                    // A message in a named conversation goes only while it is checked. With three
                    // messages of which one is unchecked, two are erased and the conversation
                    // stays holding one. With all three checked, the count is 3 + 1 = 4, the
                    // conversation included.
                    if (wanted.contains(m.handle) || (whole && checkedValue(m.handle) != 0))
                        ++erased;
                    else
                        messages.append(m);
                }
                session.children.swap(messages);
                if (whole && session.children.isEmpty())
                    ++erased;
                else
                    kept.append(session);
            }
            a.children.swap(kept);
        }
        return erased;
    });
}

int SimWeChatAccount::checkedValue(ZuHandle message) const
{
    std::lock_guard<std::mutex> lock(m_selectionMutex);
    const auto it = m_selection.find(message);
    // A message never set counts as checked (1); otherwise the stored choice decides.
    return it == m_selection.end() || it->second ? 1 : 0;
}

bool SimWeChatAccount::setMessageChecked(ZuHandle message, bool checked)
{
    // Only a message the account holds (on the device or in the backup) is known.
    const DeviceContent content = m_device->readableContent();
    bool known = false;
    for (const ContentRecord &a : content.list(QStringLiteral("wechat"))) {
        if (a.handle != m_handle)
            continue;
        for (const ContentRecord &session : a.children)
            for (const ContentRecord &m : session.children)
                known = known || m.handle == message;
    }
    // An unknown handle returns false, so SetMessageChecked can try the next account.
    if (!known)
        return false;
    std::lock_guard<std::mutex> lock(m_selectionMutex);
    m_selection[message] = checked;
    return true;
}

std::string *SimWeChatAccount::GetName(std::string *out)
{
    if (out)
        *out = m_name.toStdString();
    return out;
}

SimWeChatAccount *SimWeChatDatabase::accountFor(ZuHandle handle, const QString &name)
{
    std::lock_guard<std::mutex> lock(m_accountsMutex);
    // One object per handle, created at first sight and kept for the database's life. Its name is
    // fixed at creation, and selections survive later loads.
    std::unique_ptr<SimWeChatAccount> &account = m_accounts[handle];
    if (!account)
        account = std::make_unique<SimWeChatAccount>(m_device, handle, name);
    return account.get();
}

IDeviceJob *SimWeChatDatabase::Load(CCallBack *callback)
{
    return loadJob(callback, [this](const DeviceContent &content, WeChatAccountView &view) {
        for (const ContentRecord &record : content.list(QStringLiteral("wechat")))
            view.accounts.push_back(accountFor(record.handle, record.text("name")));
    });
}

int SimWeChatDatabase::GetAccountCount()
{
    return static_cast<int>(view()->accounts.size());
}

IWeChatAccount *SimWeChatDatabase::GetAccount(int index)
{
    return at(view()->accounts, index);
}

int SimWeChatDatabase::SetMessageChecked(ZuHandle message, int checked)
{
    // Pointers are copied under the lock and used after it is released, so setMessageChecked reads
    // device content without holding m_accountsMutex.
    std::vector<SimWeChatAccount *> accounts;
    {
        std::lock_guard<std::mutex> lock(m_accountsMutex);
        for (auto &entry : m_accounts)
            accounts.push_back(entry.second.get());
    }
    for (SimWeChatAccount *account : accounts)
        if (account->setMessageChecked(message, checked != 0))
            return 0;
    // No account knew the message, which is also the case before any load created accounts.
    return -1;
}

IWeChatAccount *SimWeChatDatabase::FindAccount(ZuHandle handle)
{
    // Finds only accounts that a load has created; any other handle gives nullptr.
    std::lock_guard<std::mutex> lock(m_accountsMutex);
    auto it = m_accounts.find(handle);
    return it == m_accounts.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------------------

SimPrivacyDataManager::SimPrivacyDataManager(SimDevice *device)
    : m_device(device)
    , m_sms(device)
    , m_contacts(device, "contacts", buildContact)
    , m_calls(device, "calls", buildCall)
    , m_notes(device)
    , m_photos(device)
    , m_calendar(device, "calendar", buildEvent)
    , m_bookmarks(device, "bookmarks", buildBookmark)
    , m_whatsapp(device, "whatsapp", buildWhatsAppSession)
    , m_voiceMemos(device, "voiceMemos", buildVoiceMemo)
    , m_history(device, "safariHistory", buildHistory)
    , m_wechat(device)
    , m_kik(device, "kik", buildKikSession)
    , m_cookies(device, "safariCookies", buildCookie)
    , m_cache(device, "safariCache", buildCacheEntry)
    , m_viber(device, "viber", buildViberSession)
{ }

// Each getter forwards to the device's handOut with the ZU_SIM_GET_DATABASE tag and the address of
// its member database.
#define ZU_DATABASE_GETTER(Getter, Interface, member) \
    int SimPrivacyDataManager::Getter(Interface **out) \
    { \
        return m_device->handOut(ZU_SIM_GET_DATABASE, out, &member); \
    }

ZU_DATABASE_GETTER(GetSmsDatabase, ISmsDatabase, m_sms)
ZU_DATABASE_GETTER(GetContactDatabase, IContactDatabase, m_contacts)
ZU_DATABASE_GETTER(GetCallLogDatabase, ICallLogDatabase, m_calls)
ZU_DATABASE_GETTER(GetNoteDatabase, INoteDatabase, m_notes)
ZU_DATABASE_GETTER(GetPhotoDatabase, IPhotoDatabase, m_photos)
ZU_DATABASE_GETTER(GetCalendarDatabase, ICalendarDatabase, m_calendar)
ZU_DATABASE_GETTER(GetBookmarkDatabase, IBookmarkDatabase, m_bookmarks)
ZU_DATABASE_GETTER(GetWhatsAppDatabase, IWhatsAppDatabase, m_whatsapp)
ZU_DATABASE_GETTER(GetVoiceMemoDatabase, IVoiceMemoDatabase, m_voiceMemos)
ZU_DATABASE_GETTER(GetSafariHistoryDatabase, ISafariHistoryDatabase, m_history)
ZU_DATABASE_GETTER(GetWeChatDatabase, IWeChatDatabase, m_wechat)
ZU_DATABASE_GETTER(GetKikDatabase, IKikDatabase, m_kik)
ZU_DATABASE_GETTER(GetSafariCookieDatabase, ISafariCookieDatabase, m_cookies)
ZU_DATABASE_GETTER(GetSafariCacheDatabase, ISafariCacheDatabase, m_cache)
ZU_DATABASE_GETTER(GetViberDatabase, IViberDatabase, m_viber)

#undef ZU_DATABASE_GETTER
