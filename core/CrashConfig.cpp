/*
 * Encodes a crash-reporter configuration and writes it to a file: the module name, then the
 * description, then each file name, each followed by one 0x00 byte. save builds the whole buffer
 * before it opens the file.
 */
#include "CrashConfig.h"

#include <QFile>

#include <utility>

namespace {
const char kConfigFileName[] = "crash_config";
}

CrashConfig::CrashConfig()
    : m_path(kConfigFileName)
{ }

CrashConfig::CrashConfig(std::string moduleName, std::string description, std::vector<std::string> files)
    : m_path(kConfigFileName)
    , m_moduleName(std::move(moduleName))
    , m_description(std::move(description))
    , m_files(std::move(files))
{ }

bool CrashConfig::save() const
{
    QByteArray bytes;
    const auto put = [&bytes](const std::string &s) {
        bytes.append(s.data(), static_cast<int>(s.size()));
        bytes.append('\0');
    };
    put(m_moduleName);
    put(m_description);
    for (const std::string &f : m_files)
        put(f);

    QFile file(QFile::decodeName(m_path.c_str()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True only when every byte of the buffer was written and the flush succeeded.
    return file.write(bytes) == bytes.size() && file.flush();
}
