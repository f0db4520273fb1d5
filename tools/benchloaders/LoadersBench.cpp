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
#include <functional>
#include <memory>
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
};

template<typename Db> IDeviceJob *jobOf(IPrivacyDataManager *m, int (IPrivacyDataManager::*get)(Db **))
{
    Db *database = nullptr;
    return (m->*get)(&database) == 0 && database ? database->Load(nullptr) : nullptr;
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
         [](M *m) { return jobOf(m, &M::GetContactDatabase); },
         [](CGlobalData *s) {
             return s->m_contacts.size();
         }},
        {"messages", "messages", [] { return new CProcessLoadSMSTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetSmsDatabase); },
         [](CGlobalData *s) {
             return messagesOf(s->m_smsConversations);
         }},
        {"calls", "calls", [] { return new CProcessLoadCallLogTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetCallLogDatabase); },
         [](CGlobalData *s) {
             return s->m_obLCallLogSession.size();
         }},
        {"notes", "notes", [] { return new CProcessLoadNoteTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetNoteDatabase); },
         [](CGlobalData *s) {
             return s->m_notes.size();
         }},
        {"safari history", "pages", [] { return new CProcessLoadSafariHistoryTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetSafariHistoryDatabase); },
         [](CGlobalData *s) {
             return s->m_safariHistory.size();
         }},
        {"cookies", "cookies", [] { return new CProcessLoadSafariCookieTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetSafariCookieDatabase); },
         [](CGlobalData *s) {
             return s->m_safariCookies.size();
         }},
        {"safari cache", "entries", [] { return new CProcessLoadSafariCacheTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetSafariCacheDatabase); },
         [](CGlobalData *s) {
             return s->m_safariCache.size();
         }},
        {"photos", "photos", [] { return new CProcessLoadPhotoAndVideoTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetPhotoDatabase); },
         [](CGlobalData *s) {
             return s->m_photos.size();
         }},
        {"calendar", "events", [] { return new CProcessLoadCallendarTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetCalendarDatabase); },
         [](CGlobalData *s) {
             return s->m_calendar.size();
         }},
        {"bookmarks", "bookmarks", [] { return new CProcessLoadBookMarkTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetBookmarkDatabase); },
         [](CGlobalData *s) {
             return s->m_bookmarks.size();
         }},
        {"voice memos", "memos", [] { return new CProcessLoadVoiceMemosTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetVoiceMemoDatabase); },
         [](CGlobalData *s) {
             return s->m_voiceMemos.size();
         }},
        {"whatsapp", "messages", [] { return new CProcessLoadWhatsAppTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetWhatsAppDatabase); },
         [](CGlobalData *s) {
             return messagesOf(s->m_whatsAppSessions);
         }},
        {"viber", "messages", [] { return new CProcessLoadViberTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetViberDatabase); },
         [](CGlobalData *s) {
             return messagesOf(s->m_viberSessions);
         }},
        {"kik", "messages", [] { return new CProcessLoadKikTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetKikDatabase); },
         [](CGlobalData *s) {
             return messagesOf(s->m_kikSessions);
         }},
        {"wechat", "messages", [] { return new CProcessLoadWeChatTask(nullptr); },
         [](M *m) { return jobOf(m, &M::GetWeChatDatabase); },
         [](CGlobalData *s) {
             int n = 0;
             for (const WeChatAccountRecord &account : s->m_weChatAccounts)
                 for (const auto &conversation : account.m_conversations)
                     n += conversation->m_messages.size();
             return n;
         }},
    };

    std::printf("fixture: %s (parsed in %lld ms)\n\n", argv[1], static_cast<long long>(parseMs));
    std::printf(
        "| kind | records | library job ms | whole load ms | loader ms | records/s (whole) | records/s (loader) "
        "| peak bytes/record | kept bytes/record |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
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
        if (IDeviceJob *job = kind.job(manager))
            job->Run();
        const double jobMs = timer.nsecsElapsed() / 1e6;

        std::unique_ptr<CProcessLoadTask> loader(kind.make());
        resetPeak();
        const qint64 rssBefore = statusKb("VmRSS:");
        timer.restart();
        loader->LoadFrom(device);
        const double wholeMs = timer.nsecsElapsed() / 1e6;
        const qint64 peak = statusKb("VmHWM:");
        const qint64 rssAfter = statusKb("VmRSS:");
        int records = 0;
        {
            std::lock_guard<std::mutex> locker(store->Mutex());
            records = kind.records(store);
        }
        const double loaderMs = qMax(wholeMs - jobMs, 0.001);
        const double perRecord = records > 0 ? 1024.0 / records : 0;
        std::printf("| %s | %d %s | %.1f | %.1f | %.1f | %.0f | %.0f | %.0f | %.0f |\n", kind.name, records, kind.unit,
                    jobMs, wholeMs, loaderMs, records / (wholeMs / 1000), records / (loaderMs / 1000),
                    (peak - rssBefore) * perRecord, (rssAfter - rssBefore) * perRecord);
        std::fflush(stdout);
    }
    return 0;
}
