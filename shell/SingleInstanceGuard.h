#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Lets one instance of the program run per user: a lock file named after the instance
// name in the runtime folder (the temp folder when there is none). A lock left behind
// by a crashed instance is taken over. The lock is held until the guard is destroyed or
// the process ends, whichever comes first. GUI thread only.
class SingleInstanceGuard
{
public:
    SingleInstanceGuard();
    ~SingleInstanceGuard();

    // False only when another live instance holds the lock.
    bool Acquire(const QString &name);
    // Kept for the start sequence; the lock itself is dropped by the destructor.
    bool Release();

    static QString lockFilePath(const QString &name);

private:
    std::unique_ptr<QLockFile> m_lock;
};
