#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A small file system of its own (tmpfs) mounted on a folder while one lives, so a
// write can meet a really full disk (ENOSPC), which FullDisk's size limit (EFBIG)
// cannot show. Mounting takes the right to mount (root); without it isMounted() is
// false and whyNot() says what the system refused. The folder shows the new, empty
// file system until the end; fill() then takes every free byte, makeRoom() gives
// them back. Test thread only.
class FullFileSystem
{
public:
    explicit FullFileSystem(const QString &folder)
        : m_folder(QFile::encodeName(folder))
    {
        m_mounted = ::mount("vesto-full", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
        if (!m_mounted)
            m_whyNot = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~FullFileSystem()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }

    // Writes a filler file until the file system says it is full; true once it did.
    bool fill()
    {
        const int fd = ::open(fillerPath().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        // A partial write takes the last free bytes; the write after it fails.
        int error = 0;
        for (int i = 0; i < 1000 && error == 0; ++i) {
            if (::write(fd, block.constData(), size_t(block.size())) < 0)
                error = errno;
        }
        ::close(fd);
        return error == ENOSPC;
    }
    bool makeRoom() { return ::unlink(fillerPath().constData()) == 0; }

private:
    QByteArray fillerPath() const { return m_folder + "/filler"; }

    QByteArray m_folder;
    QString m_whyNot;
    bool m_mounted = false;
};
