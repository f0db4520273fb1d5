/*
 * Registers the console commands that read the shared record store and post loads and erases
 * through the controller. A load or erase argument is resolved to a `DataKindInfo` entry by exact
 * name, and the entry's controller member-function pointer is then called. The `records` and
 * `show` commands read `CGlobalData` directly and hold its mutex for the whole printout, so all
 * counts and rows come from one state of the store. The `show` kinds are a separate literal list,
 * so a new record kind needs its own branch there and in the help text.
 */
#include "EngineConsole.h"

#include <Controller.h>
#include <DeviceTime.h>
#include <EngineTypes.h>
#include <GlobalData.h>

#include <mutex>

namespace {
// Scans `dataKinds()` in order and returns the first entry whose name equals the argument exactly,
// case included.
const DataKindInfo *kindNamed(const QString &name)
{
    for (const DataKindInfo &kind : dataKinds()) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    // Null means no kind matched; each caller prints "unknown kind" instead of dereferencing.
    return nullptr;
}

// Builds the space-separated list of kind names that the `load` and `erase` help texts insert with
// `arg()`.
QString kindNames()
{
    QStringList names;
    for (const DataKindInfo &kind : dataKinds())
        names << QString::fromLatin1(kind.name);
    return names.join(QLatin1Char(' '));
}
} // namespace

void EngineConsole::addLoadCommands(CController *controller)
{
    m_commands.insert(QStringLiteral("load"), [this, controller](const QStringList &args) {
        // Calls the kind's `load` member through the pointer on the captured controller; extra
        // arguments are ignored.
        if (const DataKindInfo *kind = kindNamed(args.value(0)))
            (controller->*kind->load)();
        else
            m_out << "unknown kind: " << args.value(0) << '\n';
    });
    m_help.insert(QStringLiteral("load"),
                  QStringLiteral("post the load of a record kind: load <kind> (%1; contacts report nothing, see "
                                 "records)")
                      .arg(kindNames()));
    // The store is read only under its mutex, and the lock is released when the lambda returns,
    // after the last line is written.
    m_commands.insert(QStringLiteral("records"), [this](const QStringList &) {
        CGlobalData *s = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(s->mutex());
        // The `KindWeChatAccount` entry is skipped in the loop below; this total of conversations
        // over all accounts is printed in its place as `wechatconversations`.
        int weChatConversations = 0;
        for (const WeChatAccountRecord &account : s->m_weChatAccounts)
            weChatConversations += account.m_conversations.size();
        m_out << "records";
        for (const DataKindInfo &kind : dataKinds()) {
            if (kind.id != KindWeChatAccount)
                m_out << ' ' << kind.name << '=' << kind.count(*s);
        }
        m_out << " wechatconversations=" << weChatConversations << '\n';
    });
    m_help.insert(QStringLiteral("records"), QStringLiteral("print how many records of each kind the store holds"));

    // One line per record: its handle (what the erase commands take) and the fields the
    // pages show. Device texts are quoted as they are.
    m_commands.insert(QStringLiteral("show"), [this](const QStringList &args) {
        // These names are matched here as literals, not through `dataKinds()`, so they need not
        // equal the names `load` and `erase` accept.
        const QString kind = args.value(0);
        CGlobalData *s = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(s->mutex());
        // Wraps a text in double quotes and nothing else, so a quote inside the text ends up
        // unescaped in the output.
        auto q = [](const QString &text) {
            return QLatin1Char('"') + text + QLatin1Char('"');
        };
        // Yields a suffix with its own leading space, e.g. " checked=1 deleted=0", so it is
        // appended right after the previous field.
        auto flags = [](bool checked, bool deleted) {
            return QStringLiteral(" checked=%1 deleted=%2").arg(checked ? 1 : 0).arg(deleted ? 1 : 0);
        };
        if (kind == QLatin1String("contacts")) {
            for (const ContactRecord &r : s->m_contacts)
                m_out << "contact name=" << q(r.m_name) << " numbers=" << q(r.m_numbers.join(QLatin1Char(',')))
                      << " deleted=" << (r.m_deleted ? 1 : 0) << '\n';
        } else if (kind == QLatin1String("sms")) {
            // The sms, notes, whatsapp and kik branches print two lists each, the records first
            // and then their attachment files, each with its own line prefix.
            for (const SmsConversationRecord &r : s->m_smsConversations)
                m_out << "sms id=" << r.m_id << " addresses=" << q(r.m_addresses) << " names=" << q(r.m_names)
                      << " messages=" << r.m_messages.size() << " checked=" << (r.m_checked ? 1 : 0) << '\n';
            for (const AttachmentFileRecord &r : s->m_smsAttachments)
                m_out << "smsattachment id=" << r.m_id << " path=" << q(r.m_path) << '\n';
        } else if (kind == QLatin1String("calls")) {
            // One formatter is made per branch and reused for every row, since only the calls,
            // notes, cookies, wechat and calendar branches format times.
            DeviceTime::Formatter dates;
            for (const CallLogRecord &r : s->m_obLCallLogSession)
                m_out << "call id=" << r.m_id << " number=" << q(r.m_number) << " name=" << q(r.m_name)
                      << " date=" << q(dates.listDateTime(r.m_time))
                      << " duration=" << q(CallLogRecord::durationText(r.m_duration)) << flags(r.m_checked, r.m_deleted)
                      << '\n';
        } else if (kind == QLatin1String("notes")) {
            DeviceTime::Formatter dates;
            for (const NoteRecord &r : s->m_notes)
                m_out << "note id=" << r.m_id << " title=" << q(r.m_title)
                      << " date=" << q(dates.listDateTime(r.m_time)) << flags(r.m_checked, r.m_deleted) << '\n';
            for (const AttachmentFileRecord &r : s->m_noteAttachments)
                m_out << "noteattachment id=" << r.m_id << " path=" << q(r.m_path) << '\n';
        } else if (kind == QLatin1String("history")) {
            for (const SafariHistoryRecord &r : s->m_safariHistory)
                m_out << "history id=" << r.m_id << " title=" << q(r.m_title) << " url=" << q(r.m_url)
                      << flags(r.m_checked, r.m_deleted) << '\n';
        } else if (kind == QLatin1String("cookies")) {
            DeviceTime::Formatter dates;
            for (const SafariCookieRecord &r : s->m_safariCookies)
                m_out << "cookie id=" << r.m_id << " size=" << r.m_size
                      << " created=" << q(dates.isoDateTime(r.m_createdTime))
                      << " expires=" << q(dates.isoDateTime(r.m_expiresTime)) << " checked=" << (r.m_checked ? 1 : 0)
                      << '\n';
        } else if (kind == QLatin1String("cache")) {
            for (const SafariCacheRecord &r : s->m_safariCache)
                m_out << "cache id=" << r.m_id << " address=" << q(r.m_item) << " size=" << r.m_size
                      << " files=" << r.m_files.size() << " checked=" << (r.m_checked ? 1 : 0) << '\n';
        } else if (kind == QLatin1String("photos")) {
            for (const PhotoRecord &r : s->m_photos)
                m_out << "photo id=" << r.m_id << " name=" << q(r.m_deviceName) << " date=" << q(r.m_date)
                      << " size=" << r.m_size << flags(r.m_checked, r.m_deleted) << '\n';
        } else if (kind == QLatin1String("whatsapp")) {
            for (const WhatsAppSessionRecord &r : s->m_whatsAppSessions)
                m_out << "whatsapp id=" << r.m_id << " name=" << q(r.m_name) << " messages=" << r.m_messages.size()
                      << flags(r.m_checked, r.m_deleted) << '\n';
            for (const WhatsAppAttachmentRecord &r : s->m_whatsAppAttachments)
                m_out << "whatsappattachment id=" << r.m_id << " name=" << q(r.m_devicePath) << " size=" << r.m_size
                      << '\n';
        } else if (kind == QLatin1String("wechat")) {
            DeviceTime::Formatter dates;
            // Rows are nested: an account line, then each of its conversations, and right after
            // each conversation all of its messages.
            for (const WeChatAccountRecord &account : s->m_weChatAccounts) {
                m_out << "wechataccount id=" << account.m_id << " conversations=" << account.m_conversations.size()
                      << '\n';
                for (const auto &c : account.m_conversations) {
                    m_out << "wechatsession account=" << c->m_accountId << " id=" << c->m_id
                          << " name=" << q(c->m_firstText) << " nick=" << q(c->m_text1)
                          << " messages=" << c->m_messages.size() << " checked=" << (c->m_checked ? 1 : 0) << '\n';
                    for (const auto &m : c->m_messages)
                        m_out << "wechatmessage session=" << c->m_id << " id=" << m->m_id
                              << " date=" << q(dates.isoDateTime(static_cast<quint32>(m->m_time)))
                              << " text=" << q(m->m_text) << flags(m->m_checked, m->m_deleted) << '\n';
                }
            }
        } else if (kind == QLatin1String("viber")) {
            for (const ViberSessionRecord &r : s->m_viberSessions)
                m_out << "viber id=" << r.m_id << " name=" << q(r.m_name.isEmpty() ? r.m_fallbackName : r.m_name)
                      << " messages=" << r.m_messages.size() << " checked=" << (r.m_checked ? 1 : 0) << '\n';
        } else if (kind == QLatin1String("kik")) {
            for (const KikSessionRecord &r : s->m_kikSessions)
                m_out << "kik id=" << r.m_id << " name=" << q(r.m_firstText) << " messages=" << r.m_messages.size()
                      << '\n';
            for (const KikAttachmentRecord &r : s->m_kikAttachments)
                m_out << "kikattachment id=" << r.m_id << " name=" << q(r.m_firstText) << '\n';
        } else if (kind == QLatin1String("calendar")) {
            DeviceTime::Formatter dates;
            for (const CalendarRecord &r : s->m_calendar)
                m_out << "event id=" << r.m_id << " title=" << q(r.m_title)
                      << " start=" << q(dates.eventTime(r.m_startTime)) << " end=" << q(dates.eventTime(r.m_endTime))
                      << flags(r.m_checked, r.m_deleted) << '\n';
        } else if (kind == QLatin1String("bookmarks")) {
            for (const BookmarkRecord &r : s->m_bookmarks)
                m_out << "bookmark title=" << q(r.m_secondText) << " url=" << q(r.m_firstText)
                      << flags(r.m_checked, r.m_deleted) << '\n';
        } else if (kind == QLatin1String("voicememos")) {
            for (const VoiceMemoRecord &r : s->m_voiceMemos)
                m_out << "voicememo title=" << q(r.m_firstText) << flags(r.m_checked, r.m_deleted) << '\n';
        } else if (kind == QLatin1String("appsizes")) {
            // `appsizes` walks the key/value map in the map's own iteration order, one line per
            // key.
            for (auto it = s->m_appDataSizes.constBegin(); it != s->m_appDataSizes.constEnd(); ++it)
                m_out << "appsize name=" << q(it.key()) << " data=" << it.value() << '\n';
        } else {
            m_out << "unknown kind: " << kind << '\n';
        }
        // Flushes after every branch, including the unknown-kind one, so the output appears before
        // the next command is read.
        m_out.flush();
    });
    m_help.insert(QStringLiteral("show"),
                  QStringLiteral("print a kind's records with their handles: show <contacts|sms|calls|notes|history|"
                                 "cookies|cache|photos|whatsapp|wechat|viber|kik|calendar|bookmarks|voicememos|"
                                 "appsizes>"));
    // Uses `CController::GetInstance()` rather than the captured controller.
    m_commands.insert(QStringLiteral("wechatcheck"), [](const QStringList &args) {
        // Base 0 lets the id be given as decimal, as 0x-prefixed hex or as 0-prefixed octal; text
        // that does not parse gives 0. The flag defaults to "1", and any value other than "0"
        // counts as checked.
        CController::GetInstance()->setWeChatMessageChecked(args.value(0).toLongLong(nullptr, 0),
                                                            args.value(1, QStringLiteral("1")) != QLatin1String("0"));
    });
    m_help.insert(QStringLiteral("wechatcheck"),
                  QStringLiteral("hand a WeChat message's selection to the library: wechatcheck <id> <0|1>"));
}

void EngineConsole::addEraseCommands(CController *controller)
{
    m_commands.insert(QStringLiteral("erase"), [this, controller](const QStringList &args) {
        // A kind either takes a mode and ids (`eraseRecords`) or is erased whole (`eraseWhole`);
        // `eraseRecords` is tried first.
        const DataKindInfo *kind = kindNamed(args.value(0));
        if (kind && kind->eraseRecords) {
            QVector<qint64> ids;
            // Ids start at the third argument: `erase sms 1 5 0x10` passes mode 1 and ids {5, 16}.
            for (int i = 2; i < args.size(); ++i)
                ids << args.at(i).toLongLong(nullptr, 0);
            (controller->*kind->eraseRecords)(RecordEraseMode(args.value(1).toInt(nullptr, 0)), ids);
        } else if (kind && kind->eraseWhole) {
            (controller->*kind->eraseWhole)();
        } else {
            // Also reached for a known kind that has neither erase pointer.
            m_out << "unknown kind: " << args.value(0) << " (WeChat: erasewechat)\n";
        }
    });
    m_help.insert(QStringLiteral("erase"),
                  QStringLiteral("post a record erase: erase <kind> <mode> [id ...] (%1; the kinds erased whole "
                                 "take no mode)")
                      .arg(kindNames()));
}
