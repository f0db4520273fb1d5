// Device library figures on a large fixture: how long parsing it, loading the
// biggest databases and erasing many records take at time scale 0.
//
//   fixturegen --messages 100000 --photos 50000 --calls 20000 --out /tmp/big.json
//   bench_device_library /tmp/big.json

#include "zudriver.h"
#include "zudriver_sim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <thread>

namespace {

QTextStream &out()
{
    // Created on first use and shared by measure and main, so every line of output goes through
    // one stream.
    static QTextStream stream(stdout);
    return stream;
}

class Arrivals : public CDeviceConnectCallBack
{
public:
    // Ignores every event except arrival; main spins on arrived until this sets it.
    int AppleDevCallback(int connectType, int, void *) override
    {
        if (connectType == ZU_DEVICE_ARRIVED)
            arrived = true;
        return 0;
    }
    // Atomic because main polls it in a loop while the manager's callback writes it.
    std::atomic<bool> arrived{false};
};

// Times f from just before the call to just after it, prints "what: N ms" and returns the same N.
template<typename F> qint64 measure(const char *what, F f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    const qint64 ms = timer.elapsed();
    out() << what << ": " << ms << " ms" << Qt::endl;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Exits with 2 for a usage error, kept apart from 1 for a fixture that fails to load.
    if (argc < 2) {
        out() << "usage: bench_device_library <fixture.json>" << Qt::endl;
        return 2;
    }
    // The simulator's cache folder lives under this directory, which is removed when main returns.
    QTemporaryDir dir;
    ZuSimReset();
    ZuSimSetTimeScale(0);
    ZuSimSetCacheFolder(dir.filePath(QStringLiteral("cache")).toUtf8().constData());
    bool loaded = false;
    // Only the load sits inside the timed lambda, so the reset and settings above are not counted.
    measure("parse fixture", [&] { loaded = ZuSimLoadFixture(argv[1]); });
    if (!loaded) {
        out() << ZuSimLastError() << Qt::endl;
        return 1;
    }
    Arrivals arrivals;
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->Start(&arrivals, nullptr);
    ZuSimAttachDevice(ZuSimDefaultHandle(), 0);
    // The device handle is only fetched after the arrival callback has fired.
    while (!arrivals.arrived)
        std::this_thread::yield();
    IBaseDevice *device = nullptr;
    GetiOSPrivacyCleanDevice(&device, ZuSimDefaultHandle());
    IPrivacyDataManager *privacy = nullptr;
    device->GetPrivacyDataManager(&privacy);

    ISmsDatabase *sms = nullptr;
    privacy->GetSmsDatabase(&sms);
    measure("load messages", [&] { sms->Load(nullptr)->Run(); });
    ZuHandleList ids;
    for (int c = 0; c < sms->GetConversationCount(); ++c) {
        ISmsConversation *conversation = sms->GetConversation(c);
        // Takes every second message, capped at 10000 handles overall: a conversation of 5
        // messages gives m = 0, 2, 4.
        for (int m = 0; m < conversation->GetMessageCount() && ids.size() < 10000; m += 2)
            ids.push_back(conversation->GetMessage(m)->GetHandle());
    }
    out() << "  conversations " << sms->GetConversationCount() << Qt::endl;
    measure("erase 10000 messages", [&] { sms->EraseItems(ids, nullptr)->Run(); });

    IPhotoDatabase *photos = nullptr;
    privacy->GetPhotoDatabase(&photos);
    measure("load photos", [&] { photos->Load(nullptr)->Run(); });
    out() << "  photos " << photos->GetCount() << Qt::endl;

    ICallLogDatabase *calls = nullptr;
    privacy->GetCallLogDatabase(&calls);
    measure("load calls", [&] { calls->Load(nullptr)->Run(); });
    out() << "  calls " << calls->GetCount() << Qt::endl;

    DeviceInfo *info = nullptr;
    measure("device information x100", [&] {
        // Each call writes into the same info pointer; the loop only measures the repeated lookup.
        for (int i = 0; i < 100; ++i)
            device->GetDeviceInfo(&info);
    });
    IDeviceBackup *backup = nullptr;
    device->GetBackup(&backup);
    measure("backup snapshot", [&] { backup->Backup(nullptr)->Run(); });
    // Clears the simulator's state before exiting.
    ZuSimReset();
    return 0;
}
