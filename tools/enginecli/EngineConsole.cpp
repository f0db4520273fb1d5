/*
 * Drives the engine from a command queue and echoes each hub signal as a text line. The
 * constructor registers the commands, connects every hub signal to one of five slots by its
 * parameter signature, starts the device monitor and schedules runQueue. runQueue passes lines to
 * execute until one pauses the queue (wait, waitfor) or quits. print, which every hub slot calls,
 * writes the signal line and then either counts it towards a pending waitfor or banks it in
 * m_unclaimed. readStdin appends standard input lines to the same queue, and finish shuts the
 * controller down once and then quits the application.
 */
#include "EngineConsole.h"

#include <Controller.h>
#include <CtrlThread.h>
#include <ScanRecords.h>
#include <TaskCallback.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
// Parses with base 0, so "0x20" gives 32 and "010" gives 8; a missing index or text such as "abc"
// yields fallback.
int intArg(const QStringList &args, int index, int fallback = 0)
{
    bool ok = false;
    const int value = args.value(index).toInt(&ok, 0);
    return ok ? value : fallback;
}
} // namespace

EngineConsole::EngineConsole(const QStringList &commands, bool readStdin, QObject *parent)
    : QObject(parent)
    , m_queue(commands)
    , m_stdinOpen(readStdin)
    , m_out(stdout)
{
    addCommands();
    connectHub();
    CController *controller = CController::GetInstance();
    controller->SetDevConnectCallback(NotifyDevConnToPC, this);
    controller->SetDevDisconnectCallback(NotifyDevDisconnFromPC, this);
    // Device monitoring starts before the first command runs, so notifications can arrive before
    // any waitfor, and print banks them for later.
    controller->StartDeviceMonitor();
    if (m_stdinOpen) {
        m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_stdin, &QSocketNotifier::activated, this, &EngineConsole::readStdin);
    }
    // Deferred to the event loop, so the first commands run only after construction has finished
    // and the loop is running.
    QTimer::singleShot(0, this, &EngineConsole::runQueue);
}

void EngineConsole::connectHub()
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    const QMetaObject *meta = hub->metaObject();
    const QMetaObject *mine = metaObject();
    // Starting at methodOffset skips the signals inherited from QObject, so only the hub's own
    // signals are connected.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        const QByteArray params = signal.parameterTypes().join(',');
        // Any signature not listed falls back to the slot with no arguments, which Qt accepts
        // because a slot may take fewer arguments than its signal; such lines print empty
        // parentheses.
        const char *slot = "onVoid()";
        if (params == "qulonglong")
            slot = "onHandle(qulonglong)";
        else if (params == "int,DeviceHandle")
            slot = "onIntHandle(int,DeviceHandle)";
        else if (params == "int,int")
            slot = "onIntInt(int,int)";
        else if (params == "int,int,OneKeyClearItem")
            slot = "onIntIntItem(int,int,OneKeyClearItem)";
        // Queued, so every slot runs in this object's thread through the event loop, whichever
        // thread emits the signal.
        QObject::connect(hub, signal, this, mine->method(mine->indexOfSlot(slot)), Qt::QueuedConnection);
    }
}

void EngineConsole::print(const QString &args)
{
    // The name comes from sender(), so print must only be called from within a slot that a hub
    // signal invoked.
    const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
    const QString name = QString::fromLatin1(signal.name());
    m_out << name << '(' << args << ')' << '\n';
    m_out.flush();
    // An emission counts towards a waitfor only while the queue is paused on that exact name;
    // during a plain wait m_waitSignal is empty, so the emission is banked instead.
    if (!m_paused || m_waitSignal != name) {
        // Kept for a later waitfor: device notifications start before the first command
        // runs, so an arrival may come before the script waits for it.
        m_unclaimed[name] += 1;
        return;
    }
    // Example: waitfor X 2 with nothing banked sets m_waitCount to 2; the second X brings it to 0,
    // and the queue resumes on a later event-loop turn, after this slot returns.
    if (--m_waitCount <= 0) {
        m_waitSignal.clear();
        m_paused = false;
        QTimer::singleShot(0, this, &EngineConsole::runQueue);
    }
}

void EngineConsole::onVoid()
{
    print(QString());
}

void EngineConsole::onHandle(qulonglong handle)
{
    print(QString::number(handle));
}

void EngineConsole::onIntHandle(int a, DeviceHandle b)
{
    print(QStringLiteral("%1, %2").arg(a).arg(b));
}

void EngineConsole::onIntInt(int a, int b)
{
    print(QStringLiteral("%1, %2").arg(a).arg(b));
}

void EngineConsole::onIntIntItem(int a, int b, const OneKeyClearItem &c)
{
    // The first argument prints in hex, and a record that is neither an app nor an item prints as
    // null.
    QString item = QStringLiteral("null");
    if (c.kind == OneKeyClearItem::App)
        item = QStringLiteral("app \"%1\" size=%2").arg(c.app.name).arg(c.app.size);
    else if (c.kind == OneKeyClearItem::Item)
        item = QStringLiteral("item \"%1\" size=%2").arg(c.item.m_name).arg(c.item.m_size);
    print(QStringLiteral("0x%1, %2, %3").arg(a, 0, 16).arg(b).arg(item));
}

void EngineConsole::readStdin()
{
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // Zero means end of input and a negative value means an error; either one stops watching
    // stdin, and the runQueue call below may then finish the program.
    if (n <= 0) {
        m_stdin->setEnabled(false);
        m_stdinOpen = false;
    } else {
        // Bytes after the last newline wait here until a later read completes the line; lines are
        // trimmed and blank ones are dropped.
        static QByteArray pending;
        pending.append(buffer, static_cast<int>(n));
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLocal8Bit(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (!line.isEmpty())
                m_queue << line;
        }
    }
    runQueue();
}

void EngineConsole::runQueue()
{
    // A false return from execute means a pause or quit, so the loop returns before the finish
    // check.
    while (!m_paused && !m_quitting && !m_queue.isEmpty()) {
        if (!execute(m_queue.takeFirst()))
            return;
    }
    // Finishes only when nothing is queued or paused and stdin has ended; while stdin is open the
    // program keeps waiting for more lines.
    if (!m_paused && !m_quitting && m_queue.isEmpty() && !m_stdinOpen)
        finish();
}

bool EngineConsole::execute(const QString &line)
{
    // Runs of spaces count as one separator, and a line whose first word starts with # is a
    // comment and is not echoed.
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.first().startsWith(QLatin1Char('#')))
        return true;
    const QString name = words.first();
    const QStringList args = words.mid(1);
    m_out << "> " << line << '\n';
    m_out.flush();
    if (name == QLatin1String("quit")) {
        finish();
        return false;
    }
    if (name == QLatin1String("wait")) {
        m_paused = true;
        // A missing or non-numeric delay gives 0 ms, which still resumes only on a later
        // event-loop turn.
        QTimer::singleShot(intArg(args, 0, 0), this, [this] {
            m_paused = false;
            runQueue();
        });
        return false;
    }
    if (name == QLatin1String("waitfor")) {
        // Emissions seen before (and not claimed by an earlier waitfor) count first.
        const QString signal = args.value(0);
        // A count below 1 becomes 1. Example: with 3 banked X, waitfor X 2 claims 2, leaves 1 and
        // continues; with 1 banked and count 3, it claims 1 and pauses for 2 more.
        int wanted = qMax(1, intArg(args, 1, 1));
        int &seen = m_unclaimed[signal];
        const int claimed = qMin(seen, wanted);
        seen -= claimed;
        wanted -= claimed;
        if (wanted == 0)
            return true;
        m_waitSignal = signal;
        m_waitCount = wanted;
        m_paused = true;
        return false;
    }
    const auto command = m_commands.constFind(name);
    if (command == m_commands.constEnd()) {
        m_out << "unknown command: " << name << " (try help)\n";
        m_out.flush();
        return true;
    }
    (*command)(args);
    return true;
}

void EngineConsole::finish()
{
    // A second call, for example quit followed by the end of stdin, returns here and does not shut
    // the controller down again.
    if (m_quitting)
        return;
    m_quitting = true;
    // Ends device notifications, stops running jobs and joins the engine's threads.
    CController::GetInstance()->shutdown();
    QCoreApplication::quit();
}

void EngineConsole::addCommands()
{
    CController *c = CController::GetInstance();
    // Adding a name that already exists replaces its command and help text; m_help is a QMap, so
    // help lists the commands in name order.
    auto add = [this](const char *name, const char *help, Command command) {
        m_commands.insert(QString::fromLatin1(name), command);
        m_help.insert(QString::fromLatin1(name), QString::fromLatin1(help));
    };
    add("help", "list the commands", [this](const QStringList &) {
        m_out << "wait <ms> | waitfor <signal> [count] (emissions not claimed by an earlier waitfor count) | quit\n";
        for (auto it = m_help.constBegin(); it != m_help.constEnd(); ++it)
            m_out << it.key() << ": " << it.value() << '\n';
        m_out.flush();
    });
    add("connect", "post the connect task", [this, c](const QStringList &) {
        // This output is not flushed here; it is written at the next flush of m_out, such as the
        // echo of the next command.
        m_out << "posted: " << (c->PostConnectDevTask() ? "true" : "false") << '\n';
    });
    add("info", "read the device information", [this, c](const QStringList &) {
        const DeviceInfoRecord info = *c->ReadDeviceInfo();
        m_out << "device name=\"" << info.m_deviceName << "\" free=" << info.m_freeSpace
              << " total=" << info.m_totalSpace << " type=\"" << info.m_deviceType << "\" product=\""
              << info.m_productType << "\" id=\"" << info.m_deviceId << "\" activation=\"" << info.m_activationState
              << "\"\n";
    });
    add("locked", "ask whether the screen is locked",
        [this, c](const QStringList &) { m_out << "locked: " << (c->IsDeviceLocked() ? "true" : "false") << '\n'; });
    add("findmy", "ask whether Find My iPhone is on",
        [this, c](const QStringList &) { m_out << "findmy: " << (c->IsFindMyIPhoneOn() ? "true" : "false") << '\n'; });
    add("encrypted", "ask whether the backup is encrypted", [this, c](const QStringList &) {
        m_out << "encrypted: " << (c->IsBackupEncrypted() ? "true" : "false") << '\n';
    });
    add("password", "check a backup password: password <text>", [this, c](const QStringList &args) {
        // Because execute collapses repeated spaces, "password a  b" checks the text "a b".
        m_out << "password: " << (c->CheckBackupPassword(args.join(QLatin1Char(' '))) ? "true" : "false") << '\n';
    });
    // The console hands the typed codes on as they are, unknown ones included.
    add("stop", "stop a job: stop <type> (0 backup, 1 restore, 2 fill)",
        [c](const QStringList &args) { c->StopTask(CController::StopTaskType(intArg(args, 0, -1))); });
    add("stopall", "stop every job and load built so far", [c](const QStringList &) { c->StopAll(); });
    addJobCommands(c);
    addLoadCommands(c);
    addEraseCommands(c);
}
