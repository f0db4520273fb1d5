#include "SingleInstanceGuard.h"

#include "Log.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleInstanceGuard::SingleInstanceGuard() = default;

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::lockFilePath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QLatin1Char('/') + name;
}

bool SingleInstanceGuard::Acquire(const QString &name)
{
    auto lock = std::make_unique<QLockFile>(lockFilePath(name));
    // A lock left by a process that no longer runs is taken over: QLockFile checks the
    // owner's process id and name before it reports the lock as held.
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return false;
    // The lock file cannot be made at all (no writable folder): run rather than refuse.
    writeLog("single-instance lock unavailable: %s", lockFilePath(name).toUtf8().constData());
    return true;
}

bool SingleInstanceGuard::Release()
{
    // The lock stays until the guard goes, at the very end of main, so a second instance
    // cannot slip in while the first one still shuts down.
    return true;
}
