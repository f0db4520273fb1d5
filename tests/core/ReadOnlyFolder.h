#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While one lives, the folder is read-only for the thread that made it: nothing can be
// created, renamed or removed in it (EACCES), as for a user without the right. Root
// passes any folder's mode, so the thread also gives up that power (CAP_DAC_OVERRIDE)
// and takes it back at the end. Files inside keep their own modes. Test thread only.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path)
        : m_path(path)
        , m_modes(QFile::permissions(path))
    {
        m_active =
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (syscall(SYS_capget, &m_header, m_caps) == 0 && (m_caps[0].effective & (1u << CAP_DAC_OVERRIDE))) {
            __user_cap_data_struct fewer[2] = {m_caps[0], m_caps[1]};
            fewer[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            m_dropped = syscall(SYS_capset, &m_header, fewer) == 0;
            m_active = m_active && m_dropped;
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_caps);
        QFile::setPermissions(m_path, m_modes);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool isActive() const { return m_active; }

private:
    QString m_path;
    QFileDevice::Permissions m_modes;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_caps[2]{};
    bool m_dropped = false;
    bool m_active = false;
};
