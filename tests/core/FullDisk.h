#pragma once

#include <csignal>
#include <sys/resource.h>

// While one lives, no file of this process can grow: every write that would add a
// byte fails the way it fails on a full disk (EFBIG instead of ENOSPC, and the
// signal that would end the process is ignored). Files keep what they had, so a
// writer that truncates first loses the old content and one that replaces the
// file in one step keeps it. Test thread only; nothing else may write meanwhile.
class FullDisk
{
public:
    FullDisk()
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit none = m_old;
        none.rlim_cur = 0;
        m_active = setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_active = false;
};
