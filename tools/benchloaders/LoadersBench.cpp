// bench_loaders: how fast the record loaders turn a large device's records into the scan
// data store, and how much memory a record costs while and after it loads.
//
//   fixturegen --out /tmp/big.json --messages 100000 --photos 50000 ...
//   bench_loaders /tmp/big.json            (prints a Markdown table)
//
// Each kind: the library's own load job runs once to warm up (it writes media files) and
// is then timed alone; then the loader runs the whole load (the job again plus the
// conversion into records). "loader" figures leave the job's time out. Memory: peak resident growth during the load (the library's item
// view included) and resident growth kept after it, per record. bench/loaders.md holds
// the figures and the exact commands. Run without the sanitizers, on a quiet machine.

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
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>
#include <mutex>

namespace {
qint64 statusKb(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// CPU time of this thread: steadier than the wall clock on a machine other jobs share.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

template<typename List> int messagesOf(const List &sessions)
{
    int n = 0;
    for (const auto &session : sessions)
        n += session.m_messages.size();
    return n;
}

struct Kind
{
    const char *name;
    const char *unit;
    std::function<CProcessLoadTask *()> make;
    std::function<IDeviceJob *(IPrivacyDataManager *)> job; // the library's job alone
    std::function<int(CGlobalData *)> records;
    // The plain copy: every record read through the library's interface into a list of
    // the library's own item structs (deep copies), after the job ran. Returns the count.
    std::function<int(IPrivacyDataManager *)> copy;
};

template<typename Db> IDeviceJob *jobOf(IPrivacyDataManager *m, int (IPrivacyDataManager::*get)(Db **))
{
    Db *database = nullptr;
    return (m->*get)(&database) == 0 && database ? database->Load(nullptr) : nullptr;
}

template<typename Db> Db *databaseOf(IPrivacyDataManager *m, int (IPrivacyDataManager::*get)(Db **))
{
    Db *database = nullptr;
    return (m->*get)(&database) == 0 ? database : nullptr;
}

template<typename Db> int copyList(Db *database)
{
    using Item = std::remove_pointer_t<decltype(database->GetItem(0))>;
    std::vector<Item> items;
    const int count = database ? database->GetCount() : 0;
    for (int i = 0; i < count; ++i)
        if (const Item *item = database->GetItem(i))
            items.push_back(*item);
    return static_cast<int>(items.size());
}

template<typename Db> int copySessions(Db *database)
{
    using Session = std::remove_pointer_t<decltype(database->GetSession(0))>;
    using Message = std::remove_pointer_t<decltype(std::declval<Session &>().GetMessage(0))>;
    std::vector<Message> messages;
    const int sessions = database ? database->GetSessionCount() : 0;
    for (int s = 0; s < sessions; ++s) {
        Session *session = database->GetSession(s);
        for (int m = 0; session && m < session->GetMessageCount(); ++m)
            if (const Message *message = session->GetMessage(m))
                messages.push_back(*message);
    }
    return static_cast<int>(messages.size());
}

struct SmsCopy
{
    ZuHandle handle;
    uint32_t time;
    int outgoing;
    int deleted;
    std::string text;
    std::vector<SmsAttachmentItem> attachments;
};

int copySms(ISmsDatabase *database)
{
    std::vector<SmsCopy> messages;
    const int conversations = database ? database->GetConversationCount() : 0;
    for (int c = 0; c < conversations; ++c) {
        ISmsConversation *conversation = database->GetConversation(c);
        std::string addresses;
        if (conversation)
            conversation->GetAddresses(&addresses);
        for (int m = 0; conversation && m < conversation->GetMessageCount(); ++m) {
            ISmsMessage *message = conversation->GetMessage(m);
            if (!message)
                continue;
            SmsCopy copy{message->GetHandle(), message->GetTime(), message->IsOutgoing(), message->IsDeleted(), {}, {}};
            message->GetText(&copy.text);
            for (const SmsAttachmentItem *a : *message->GetAttachments())
                copy.attachments.push_back(*a);
            messages.push_back(std::move(copy));
        }
    }
    return static_cast<int>(messages.size());
}

int copyPhotos(IPhotoDatabase *database)
{
    std::vector<PhotoItem> items;
    const int count = database ? database->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        PhotoItem *item = nullptr;
        if (database->GetItem(&item, i) == 0 && item)
            items.push_back(*item);
    }
    return static_cast<int>(items.size());
}

int copyWeChat(IWeChatDatabase *database)
{
    // The loader runs each account's load job too; so does the copy.
    int n = 0;
    const int accounts = database ? database->GetAccountCount() : 0;
    for (int a = 0; a < accounts; ++a) {
        IWeChatAccount *account = database->GetAccount(a);
        IDeviceJob *job = account ? account->Load(nullptr) : nullptr;
        if (!job || job->Run() != 0)
            continue;
        n += copySessions(account);
    }
    return n;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_loaders <fixture.json>\n");
        return 2;
    }
    QTemporaryDir cache;
    ZuSimReset();
    ZuSimSetTimeScale(0);
    ZuSimSetCacheFolder(cache.path().toLocal8Bit().constData());
    QElapsedTimer parse;
    parse.start();
    if (!ZuSimLoadFixture(argv[1])) {
        std::fprintf(stderr, "bench_loaders: %s\n", ZuSimLastError());
        return 1;
    }
    const qint64 parseMs = parse.elapsed();
    const int handle = ZuSimDefaultHandle();
    ZuSimAttachDevice(handle, 0);
    IBaseDevice *device = nullptr;
    IPrivacyDataManager *manager = nullptr;
    if (GetiOSPrivacyCleanDevice(&device, handle) != 0 || !device || device->GetPrivacyDataManager(&manager) != 0) {
        std::fprintf(stderr, "bench_loaders: no device\n");
        return 1;
    }
    using M = IPrivacyDataManager;
    const Kind kinds[] = {
        {"contacts", "contacts", [] { return new CProcessLoadAddressBookTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetContactDatabase); }, [](CGlobalData *s) { return s->m_contacts.size(); },
         [](M *m) {
             return copyList(databaseOf(m, &M::GetContactDatabase));
         }},
        {"messages", "messages", [] { return new CProcessLoadSMSTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetSmsDatabase); },
         [](CGlobalData *s) { return messagesOf(s->m_smsConversations); },
         [](M *m) {
             return copySms(databaseOf(m, &M::GetSmsDatabase));
         }},
        {"calls", "calls", [] { return new CProcessLoadCallLogTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetCallLogDatabase); },
         [](CGlobalData *s) { return s->m_obLCallLogSession.size(); },
         [](M *m) {
             return copyList(databaseOf(m, &M::GetCallLogDatabase));
         }},
        {"notes", "notes", [] { return new CProcessLoadNoteTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetNoteDatabase); }, [](CGlobalData *s) { return s->m_notes.size(); },
         [](M *m) {
             return copyList(databaseOf(m, &M::GetNoteDatabase));
         }},
        {"safari history", "pages", [] { return new CProcessLoadSafariHistoryTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetSafariHistoryDatabase); },
         [](CGlobalData *s) { return s->m_safariHistory.size(); },
         [](M *m) {
             return copyList(databaseOf(m, &M::GetSafariHistoryDatabase));
         }},
        {"cookies", "cookies", [] { return new CProcessLoadSafariCookieTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetSafariCookieDatabase); },
         [](CGlobalData *s) { return s->m_safariCookies.size(); },
         [](M *m) {
             return copyList(databaseOf(m, &M::GetSafariCookieDatabase));
         }},
        {"safari cache", "entries", [] { return new CProcessLoadSafariCacheTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetSafariCacheDatabase); },
         [](CGlobalData *s) { return s->m_safariCache.size(); },
         [](M *m) {
             return copyList(databaseOf(m, &M::GetSafariCacheDatabase));
         }},
        {"photos", "photos", [] { return new CProcessLoadPhotoAndVideoTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetPhotoDatabase); }, [](CGlobalData *s) { return s->m_photos.size(); },
         [](M *m) {
             return copyPhotos(databaseOf(m, &M::GetPhotoDatabase));
         }},
        {"calendar", "events", [] { return new CProcessLoadCallendarTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetCalendarDatabase); }, [](CGlobalData *s) { return s->m_calendar.size(); },
         [](M *m) {
             return copyList(databaseOf(m, &M::GetCalendarDatabase));
         }},
        {"bookmarks", "bookmarks", [] { return new CProcessLoadBookMarkTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetBookmarkDatabase); }, [](CGlobalData *s) { return s->m_bookmarks.size(); },
         [](M *m) {
             return copyList(databaseOf(m, &M::GetBookmarkDatabase));
         }},
        {"voice memos", "memos", [] { return new CProcessLoadVoiceMemosTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetVoiceMemoDatabase); }, [](CGlobalData *s) { return s->m_voiceMemos.size(); },
         [](M *m) {
             return copyList(databaseOf(m, &M::GetVoiceMemoDatabase));
         }},
        {"whatsapp", "messages", [] { return new CProcessLoadWhatsAppTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetWhatsAppDatabase); },
         [](CGlobalData *s) { return messagesOf(s->m_whatsAppSessions); },
         [](M *m) {
             return copySessions(databaseOf(m, &M::GetWhatsAppDatabase));
         }},
        {"viber", "messages", [] { return new CProcessLoadViberTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetViberDatabase); },
         [](CGlobalData *s) { return messagesOf(s->m_viberSessions); },
         [](M *m) {
             return copySessions(databaseOf(m, &M::GetViberDatabase));
         }},
        {"kik", "messages", [] { return new CProcessLoadKikTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetKikDatabase); }, [](CGlobalData *s) { return messagesOf(s->m_kikSessions); },
         [](M *m) {
             return copySessions(databaseOf(m, &M::GetKikDatabase));
         }},
        {"wechat", "messages", [] { return new CProcessLoadWeChatTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetWeChatDatabase); },
         [](CGlobalData *s) {
             int n = 0;
             for (const WeChatAccountRecord &account : s->m_weChatAccounts)
                 for (const auto &conversation : account.m_conversations)
                     n += conversation->m_messages.size();
             return n;
         },
         [](M *m) {
             return copyWeChat(databaseOf(m, &M::GetWeChatDatabase));
         }},
    };

    std::printf("fixture: %s (parsed in %lld ms)\n\n", argv[1], static_cast<long long>(parseMs));
    std::printf("| kind | records | library job ms | whole load ms | loader ms | plain copy ms | loader / copy "
                "| records/s (whole) | records/s (loader) | peak bytes/record | kept bytes/record "
                "| loader CPU ms | copy CPU ms | CPU loader / copy | cold copy CPU ms | CPU loader / cold copy |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    CGlobalData *store = CGlobalData::GetInstance();
    for (const Kind &kind : kinds) {
        if (kind.name == QLatin1String("messages") || kind.name == QLatin1String("calls")) {
            // Measure the kind, not the contacts side step (its own row above).
            std::lock_guard<std::mutex> locker(store->Mutex());
            store->m_contactsLoaded = true;
        }
        // The first run of a job also writes the kind's media files; time a second one.
        if (IDeviceJob *job = kind.job(manager))
            job->Run();
        QElapsedTimer timer;
        timer.start();
        double cpu = threadCpuMs();
        if (IDeviceJob *job = kind.job(manager))
            job->Run();
        const double jobMs = timer.nsecsElapsed() / 1e6;
        const double jobCpuMs = threadCpuMs() - cpu;

        // The plain copy, after the job (WeChat: with its account jobs, as the loader).
        // Timed on both runs: the first ("cold") writes fresh heap, as a load does with the
        // records it keeps, but depends on what the kinds before had allocated and freed;
        // the second ("warm") reuses the pages the first one freed.
        cpu = threadCpuMs();
        kind.copy(manager);
        const double coldCopyCpuMs = threadCpuMs() - cpu;
        timer.restart();
        cpu = threadCpuMs();
        const int copied = kind.copy(manager);
        const double copyMs = timer.nsecsElapsed() / 1e6;
        const double copyCpuMs = threadCpuMs() - cpu;

        std::unique_ptr<CProcessLoadTask> loader(kind.make());
        resetPeak();
        const qint64 rssBefore = statusKb("VmRSS:");
        timer.restart();
        cpu = threadCpuMs();
        loader->LoadFrom(device);
        const double wholeMs = timer.nsecsElapsed() / 1e6;
        const double loaderCpuMs = qMax(threadCpuMs() - cpu - jobCpuMs, 0.0);
        const qint64 peak = statusKb("VmHWM:");
        const qint64 rssAfter = statusKb("VmRSS:");
        int records = 0;
        {
            std::lock_guard<std::mutex> locker(store->Mutex());
            records = kind.records(store);
        }
        const double loaderMs = qMax(wholeMs - jobMs, 0.001);
        const double perRecord = records > 0 ? 1024.0 / records : 0;
        Q_UNUSED(copied);
        std::printf("| %s | %d %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.0f | %.0f | %.0f | %.0f | %.1f | %.1f | %.1f "
                    "| %.1f | %.1f |\n",
                    kind.name, records, kind.unit, jobMs, wholeMs, loaderMs, copyMs, loaderMs / qMax(copyMs, 0.001),
                    records / (wholeMs / 1000), records / (loaderMs / 1000), (peak - rssBefore) * perRecord,
                    (rssAfter - rssBefore) * perRecord, loaderCpuMs, copyCpuMs, loaderCpuMs / qMax(copyCpuMs, 0.001),
                    coldCopyCpuMs, loaderCpuMs / qMax(coldCopyCpuMs, 0.001));
        std::fflush(stdout);
    }
    return 0;
}
