// bench_scan_memory: where the memory of a full private-data scan goes, per record: the
// library's item views (its load jobs), the scan data store's records (the loaders), and
// the scan results window (tree, counts, one page per kind with its model and widgets,
// each page shown once).
//
//     fixturegen --out /tmp/big.json --messages 100000 --calls 100000 ... (100,000 per kind)
//     cmake --build build-release --target bench_scan_memory skins
//     QT_QPA_PLATFORM=offscreen build-release/tools/bin/bench_scan_memory /tmp/big.json
//
// Figures are the heap in use (glibc's mallinfo2) and the resident size, before and after
// each stage, divided by the records of the private-data kinds (messages of the chat
// kinds, items of the others, attachments counted as their own kinds).
#include "BenchPictures.h"

#include <GlobalData.h>
#include <ScanKinds.h>
#include <ShellServices.h>
#include <TaskCallback.h>
#include <ZuScanResultView.h>
#include <loaders/ProcessLoadPhotoAndVideoTask.h>
#include <loaders/ProcessLoadNoteTask.h>
#include <loaders/ProcessLoadSMSTask.h>
#include <loaders/ProcessLoadCallLogTask.h>
#include <loaders/ProcessLoadWhatsAppTask.h>
#include <loaders/ProcessLoadSafariHistoryTask.h>
#include <loaders/ProcessLoadSafariCookieTask.h>
#include <loaders/ProcessLoadSafariCacheTask.h>
#include <loaders/ProcessLoadViberTask.h>
#include <loaders/ProcessLoadKikTask.h>
#include <loaders/ProcessLoadWeChatTask.h>

#include <zudriver.h>
#include <zudriver_sim.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <mutex>

namespace {

// Reads the VmRSS line of /proc/self/status and returns its first number in kB; for example,
// "VmRSS:   123456 kB" gives 123456. It returns 0 when the file cannot be opened or has no such
// line, so resident figures come out as zero on systems without procfs.
qint64 residentKb()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

qint64 heapBytes()
{
    // mallinfo2 uses size_t fields, so a heap larger than 4 GB does not wrap the way it would with
    // the older mallinfo.
    const struct mallinfo2 info = mallinfo2();
    // uordblks covers chunks handed out from the arenas, while hblkhd covers large blocks that
    // malloc served directly with mmap. Both are summed so that big vectors and buffers are
    // counted as well.
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// The window of the private-data flow, as the shell would answer for it.
class Services : public ShellServices
{
public:
    // The fixed answers keep the view on one model. They also report no connected device, fail any
    // wait for unlock, and give no parent window.
    int currentModelIndex() const override { return 3; }
    void switchModel(int) override { }
    void setOtherTabsEnabled(bool) override { }
    void setProgramState(bool) override { }
    bool programState() const override { return false; }
    qulonglong connectedDevice() const override { return 0; }
    bool waitForDeviceUnlock(QWidget *) override { return false; }
    QWidget *window() const override { return nullptr; }
    QString currentLanguage() const override { return QStringLiteral("English"); }
};

// One snapshot taken by mark(): the heap is in bytes, and the resident size is already converted
// from kB to bytes.
struct Stage
{
    const char *name;
    qint64 heap;
    qint64 resident;
};

// Records of each load, in the order of the loaders below (chat kinds count their
// messages; attachment lists count with their load).
std::vector<int> recordsByLoad(const CGlobalData &store)
{
    // The generic lambda sums m_messages over any container of sessions. WeChat is counted
    // separately because its conversations sit under accounts and are reached through pointers.
    auto messagesOf = [](const auto &sessions) {
        int n = 0;
        for (const auto &session : sessions)
            n += session.m_messages.size();
        return n;
    };
    int weChat = 0;
    for (const WeChatAccountRecord &account : store.m_weChatAccounts)
        for (const auto &conversation : account.m_conversations)
            weChat += conversation->m_messages.size();
    // The order must match loaders, loadNames and loadSignals, because every table is indexed by
    // the same i. Entry 3, for example, is the call log. The container sizes are narrowed to int.
    return {messagesOf(store.m_smsConversations) + store.m_smsAttachments.size(),
            store.m_photos.size(),
            store.m_notes.size() + store.m_noteAttachments.size(),
            store.m_obLCallLogSession.size(),
            messagesOf(store.m_whatsAppSessions) + store.m_whatsAppAttachments.size(),
            store.m_safariHistory.size(),
            store.m_safariCookies.size(),
            store.m_safariCache.size(),
            messagesOf(store.m_viberSessions),
            messagesOf(store.m_kikSessions) + store.m_kikAttachments.size(),
            weChat};
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    // The application object comes first so the usage error still has a valid Qt context. Widgets
    // below need it to exist.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_scan_memory <fixture.json>\n");
        return 2;
    }
    initBenchStyle();
    Services services;
    // services lives on main's stack and main never returns normally; it ends with _Exit. The
    // installed pointer therefore stays valid for the whole run.
    Shell::installServices(&services);
    QTemporaryDir cache;
    ZuSimReset();
    ZuSimSetTimeScale(0);
    ZuSimSetCacheFolder(cache.path().toLocal8Bit().constData());
    // On failure the simulator's last error text is printed and the process exits with 1, while a
    // missing argument exits with 2.
    if (!ZuSimLoadFixture(argv[1])) {
        std::fprintf(stderr, "bench_scan_memory: %s\n", ZuSimLastError());
        return 1;
    }
    const int handle = ZuSimDefaultHandle();
    ZuSimAttachDevice(handle, 0);
    QElapsedTimer waited;
    waited.start();
    // Polls every millisecond until the device is attached and the simulator has no pending
    // events, giving up after 10 s. After a timeout, the lookup below reports the missing device.
    while ((!ZuSimIsAttached(handle) || ZuSimPendingEvents() > 0) && waited.elapsed() < 10000)
        QThread::msleep(1);
    IBaseDevice *device = nullptr;
    IPrivacyDataManager *manager = nullptr;
    // The checks short-circuit left to right, so the manager is requested only from a device that
    // was actually returned.
    if (GetiOSPrivacyCleanDevice(&device, handle) != 0 || !device || device->GetPrivacyDataManager(&manager) != 0) {
        std::fprintf(stderr, "bench_scan_memory: no device\n");
        return 1;
    }
    CGlobalData *store = CGlobalData::GetInstance();
    {
        // The flag is written under the store's own mutex, like other writers of the shared store.
        std::lock_guard<std::mutex> locker(store->mutex());
        store->m_contactsLoaded = true; // the private-data scan reads no address book
    }
    std::vector<Stage> stages;
    auto mark = [&](const char *name) {
        // Trimming first hands freed memory back, so each snapshot shows memory still held rather
        // than what malloc keeps cached.
        malloc_trim(0);
        stages.push_back({name, heapBytes(), residentKb() * 1024});
    };

    // The window is built, shown, settled and put into scan mode before the first mark. stages[0]
    // is therefore the baseline of the whole-scan row.
    auto view = std::make_unique<ZuScanResultView>(1, 3);
    view->resize(898, 680);
    view->show();
    settle();
    view->StartScan();
    settle();
    mark("window, empty");

    // The library's item views: every kind's load job once (they stay with the library).
    const std::vector<std::function<CProcessLoadTask *()>> loaders = {
        [] { return new CProcessLoadSMSTask(nullptr); },
        [] { return new CProcessLoadPhotoAndVideoTask(nullptr); },
        [] { return new CProcessLoadNoteTask(nullptr); },
        [] { return new CProcessLoadCallLogTask(nullptr); },
        [] { return new CProcessLoadWhatsAppTask(nullptr); },
        [] { return new CProcessLoadSafariHistoryTask(nullptr); },
        [] { return new CProcessLoadSafariCookieTask(nullptr); },
        [] { return new CProcessLoadSafariCacheTask(nullptr); },
        [] { return new CProcessLoadViberTask(nullptr); },
        [] { return new CProcessLoadKikTask(nullptr); },
        [] { return new CProcessLoadWeChatTask(nullptr); },
    };
    // The library's item views first: every kind's load jobs alone (the views stay with
    // the library and are replaced, not added to, by the loaders' own runs below).
    auto run = [](IDeviceJob *job) {
        // A null job counts as a failure and is not run; otherwise success means Run() returned
        // zero or more.
        return job && job->Run() >= 0;
    };
    {
        ISmsDatabase *sms = nullptr;
        IPhotoDatabase *photos = nullptr;
        INoteDatabase *notes = nullptr;
        ICallLogDatabase *calls = nullptr;
        IWhatsAppDatabase *whatsApp = nullptr;
        ISafariHistoryDatabase *history = nullptr;
        ISafariCookieDatabase *cookies = nullptr;
        ISafariCacheDatabase *cacheDb = nullptr;
        IViberDatabase *viber = nullptr;
        IKikDatabase *kik = nullptr;
        IWeChatDatabase *weChat = nullptr;
        // The getters fill the pointers above, and the Load calls below dereference each one.
        manager->GetSmsDatabase(&sms);
        manager->GetPhotoDatabase(&photos);
        manager->GetNoteDatabase(&notes);
        manager->GetCallLogDatabase(&calls);
        manager->GetWhatsAppDatabase(&whatsApp);
        manager->GetSafariHistoryDatabase(&history);
        manager->GetSafariCookieDatabase(&cookies);
        manager->GetSafariCacheDatabase(&cacheDb);
        manager->GetViberDatabase(&viber);
        manager->GetKikDatabase(&kik);
        manager->GetWeChatDatabase(&weChat);
        run(sms->Load(nullptr));
        run(photos->Load(nullptr));
        run(notes->Load(nullptr));
        run(calls->Load(nullptr));
        run(whatsApp->Load(nullptr));
        run(history->Load(nullptr));
        run(cookies->Load(nullptr));
        run(cacheDb->Load(nullptr));
        run(viber->Load(nullptr));
        run(kik->Load(nullptr));
        // Each WeChat account has its own load job, which runs only after the database job
        // succeeded.
        if (run(weChat->Load(nullptr)))
            for (int a = 0; a < weChat->GetAccountCount(); ++a)
                if (IWeChatAccount *account = weChat->GetAccount(a))
                    run(account->Load(nullptr));
    }
    // This mark is stages[1]. The last summary row measures from it, leaving out the library's own
    // views.
    mark("library load jobs (its item views)");
    // Per kind: the loader's heap growth, then the window's for the same load's signal.
    const char *const loadNames[] = {"messages (and their attachments)",
                                     "photos",
                                     "notes (and their attachments)",
                                     "calls",
                                     "WhatsApp (and its attachments)",
                                     "Safari history",
                                     "Safari cookies",
                                     "Safari cache",
                                     "Viber",
                                     "Kik (and its attachments)",
                                     "WeChat"};
    // Growth for each load is measured between two trims in the same order as recordsByLoad, so
    // loaderGrowth[i] lines up with loadRecords[i].
    std::vector<qint64> loaderGrowth;
    for (const auto &make : loaders) {
        malloc_trim(0);
        const qint64 before = heapBytes();
        // The task is destroyed at the end of this statement, so the growth is only what stays
        // behind in the store.
        std::unique_ptr<CProcessLoadTask>(make())->loadFrom(device);
        malloc_trim(0);
        loaderGrowth.push_back(heapBytes() - before);
    }
    mark("records in the store (the loaders)");
    // Counted once after every loader has run, so each entry is the final size that load left in
    // the store.
    const std::vector<int> loadRecords = recordsByLoad(*store);

    CTaskCallback *hub = CTaskCallback::GetInstance();
    // Same order as loaders, so windowGrowth[i] belongs to the same load as loaderGrowth[i].
    const std::vector<std::function<void()>> loadSignals = {
        [hub] { hub->emitLoadSMSData(); },          [hub] { hub->emitLoadPhotoAndVideoData(); },
        [hub] { hub->emitLoadNoteData(); },         [hub] { hub->emitLoadCallLogData(); },
        [hub] { hub->emitLoadWhatsAppData(); },     [hub] { hub->emitLoadSafariHistoryData(); },
        [hub] { hub->emitLoadSafariCookieData(); }, [hub] { hub->emitLoadSafariCacheData(); },
        [hub] { hub->emitLoadViberData(); },        [hub] { hub->emitLoadKikData(); },
        [hub] { hub->emitLoadWeChatData(); },
    };
    std::vector<qint64> windowGrowth;
    for (const auto &emitLoad : loadSignals) {
        malloc_trim(0);
        const qint64 before = heapBytes();
        // settle() follows so that the window handles the signal and builds its data before the
        // heap is read again.
        emitLoad();
        settle();
        malloc_trim(0);
        windowGrowth.push_back(heapBytes() - before);
    }
    std::printf("| load | records | store B/record | scan reported B/record |\n|---|---:|---:|---:|\n");
    for (size_t i = 0; i < loaderGrowth.size(); ++i) {
        // max(1, …) keeps a load with no records from dividing by zero; its whole growth is then
        // printed as the per-record figure.
        const int n = std::max(1, loadRecords[i]);
        std::printf("| %s | %d | %.0f | %.0f |\n", loadNames[i], loadRecords[i], double(loaderGrowth[i]) / n,
                    double(windowGrowth[i]) / n);
    }
    std::printf("\n");
    waited.restart();
    // Waits at most 60 s for the view to report its result, then goes on either way.
    while (!view->isResultLoaded() && waited.elapsed() < 60000)
        settle();
    mark("scan reported (tree, counts, window lists)");

    // Attachments have pages of their own, so there are fifteen kinds here against eleven loads
    // above.
    const int kinds[] = {ScanKind::Message,
                         ScanKind::SmsAttachment,
                         ScanKind::CallHistory,
                         ScanKind::SafariCookie,
                         ScanKind::SafariCache,
                         ScanKind::SafariHistory,
                         ScanKind::Photo,
                         ScanKind::Note,
                         ScanKind::NoteAttachment,
                         ScanKind::WhatsApp,
                         ScanKind::WhatsAppAttachment,
                         ScanKind::Viber,
                         ScanKind::Kik,
                         ScanKind::KikAttachment,
                         ScanKind::WeChat};
    std::printf("| kind page | records | heap growth B/record |\n|---|---:|---:|\n");
    int records = 0;
    for (int kind : kinds) {
        // There is no trim here, so each page's figure also includes freed memory that malloc
        // still holds.
        const qint64 before = heapBytes();
        view->ShowKindPage(kind);
        view->repaint();
        settle();
        const int count = view->lists().count(kind);
        // WeChat rows are shown in the table but left out of this sum.
        records += kind == ScanKind::WeChat ? 0 : count;
        // A page with no rows prints 0 instead of dividing.
        std::printf("| %d | %d | %.0f |\n", kind, count, count > 0 ? double(heapBytes() - before) / count : 0.0);
    }
    mark("every kind page shown once");

    // Records: chat kinds count their messages.
    int messages = 0;
    for (const auto &c : store->m_smsConversations)
        messages += c.m_messages.size();
    int chats = 0;
    for (const auto &c : store->m_whatsAppSessions)
        chats += c.m_messages.size();
    for (const auto &c : store->m_viberSessions)
        chats += c.m_messages.size();
    for (const auto &c : store->m_kikSessions)
        chats += c.m_messages.size();
    for (const WeChatAccountRecord &account : store->m_weChatAccounts)
        for (const auto &conversation : account.m_conversations)
            chats += conversation->m_messages.size();
    // The same counting rule as recordsByLoad: messages for the chat kinds, items for the rest,
    // attachments on their own. This total divides every stage row below.
    const int total = messages + chats + store->m_smsAttachments.size() + store->m_photos.size() + store->m_notes.size()
                      + store->m_noteAttachments.size() + store->m_obLCallLogSession.size()
                      + store->m_whatsAppAttachments.size() + store->m_safariHistory.size()
                      + store->m_safariCookies.size() + store->m_safariCache.size() + store->m_kikAttachments.size();
    std::printf("\nrecords in the store: %d (kind rows counted by the pages: %d)\n\n", total, records);
    std::printf("| stage | heap in use MB | resident MB | heap growth B/record | resident growth B/record |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    for (size_t i = 0; i < stages.size(); ++i) {
        const Stage &s = stages[i];
        // The first stage is compared with itself, so its growth columns are 0.
        const Stage &p = i > 0 ? stages[i - 1] : s;
        std::printf("| %s | %.1f | %.1f | %.0f | %.0f |\n", s.name, s.heap / 1048576.0, s.resident / 1048576.0,
                    double(s.heap - p.heap) / total, double(s.resident - p.resident) / total);
    }
    const Stage &first = stages.front();
    const Stage &last = stages.back();
    std::printf("| whole scan, window empty to every page shown | | | %.0f | %.0f |\n",
                double(last.heap - first.heap) / total, double(last.resident - first.resident) / total);
    // stages[1] is the snapshot after the library's load jobs, so this row covers only the store,
    // the report and the pages.
    std::printf("| the same without the library's item views | | | %.0f | %.0f |\n",
                double(last.heap - stages[1].heap) / total, double(last.resident - stages[1].resident) / total);
    // Flushed by hand because _Exit skips the normal flushing of stdio buffers at exit.
    std::fflush(stdout);
    std::_Exit(0); // the figures are in; tearing down 1.5 million records is no part of them
}
