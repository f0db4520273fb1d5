#pragma once

#include <TaskCallback.h>

#include <QObject>
#include <QHash>
#include <QMap>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextStream>

#include <functional>

class CController;

// Headless driver of the engine: runs commands (one per command-line argument, then one
// per line of standard input) against CController, and prints every signal of the hub as
// one line "name(arg, ...)". "wait <ms>" and "waitfor <signal> [count]" pause the command
// queue; waitfor counts the emissions since the start that no earlier waitfor claimed, so
// a signal that came before the script asked for it (an early arrival) is not missed.
// The program ends after "quit", or when standard input has ended and the queue is empty.
class EngineConsole : public QObject
{
    Q_OBJECT
public:
    explicit EngineConsole(const QStringList &commands, bool readStdin, QObject *parent = nullptr);

public slots:
    void onVoid();
    void onHandle(qulonglong handle);
    void onIntHandle(int a, DeviceHandle b);
    void onIntInt(int a, int b);
    void onIntIntItem(int a, int b, const OneKeyClearItem &c);

private slots:
    void readStdin();
    void runQueue();

private:
    using Command = std::function<void(const QStringList &args)>;
    void addCommands();
    void addJobCommands(CController *controller);   // the posting commands of the jobs
    void addLoadCommands(CController *controller);  // the record loads and the store's counts
    void addEraseCommands(CController *controller); // the record erases, by the kinds table
    void connectHub();
    void print(const QString &args);
    void finish();
    bool execute(const QString &line); // false: the queue pauses

    QMap<QString, Command> m_commands;
    QMap<QString, QString> m_help;
    QStringList m_queue;
    QSocketNotifier *m_stdin = nullptr;
    bool m_stdinOpen = false;
    bool m_paused = false;
    bool m_quitting = false;
    QString m_waitSignal;
    int m_waitCount = 0;
    QHash<QString, int> m_unclaimed; // emissions no waitfor has claimed yet, by signal name
    QTextStream m_out;
};
