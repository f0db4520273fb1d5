#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A harmless stand-in for another program: a copy of /bin/sleep under the given file
// name, so that code ending processes by executable name can be tested.
class DummyProcess
{
public:
    explicit DummyProcess(const QString &fileName);
    ~DummyProcess();

    bool start(); // runs "sleep 600" under the dummy name
    bool isRunning() const;
    bool waitForEnd(int ms); // true when it ended (killed) within ms
    QProcess &process() { return m_process; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QProcess m_process;
};
