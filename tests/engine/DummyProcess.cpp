/*
 * Copies /bin/sleep into a temporary directory under the given name and runs it for 600 seconds,
 * so tests can end it by name. The destructor kills it if it is still running.
 */
#include "DummyProcess.h"

#include <QFile>

DummyProcess::DummyProcess(const QString &fileName)
    : m_path(m_dir.filePath(fileName))
{
    QFile::copy(QStringLiteral("/bin/sleep"), m_path);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

DummyProcess::~DummyProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool DummyProcess::start()
{
    m_process.start(m_path, {QStringLiteral("600")});
    return m_process.waitForStarted(10000);
}

bool DummyProcess::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

bool DummyProcess::waitForEnd(int ms)
{
    // If the process has already ended, this reports success, because waitForFinished gives false
    // when nothing is running.
    if (m_process.state() == QProcess::NotRunning)
        return true;
    return m_process.waitForFinished(ms);
}
