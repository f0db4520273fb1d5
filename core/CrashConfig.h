#pragma once

#include <string>
#include <vector>

// The description handed to the crash reporter: which module to watch, a text
// naming product and version, and the files a report is made of. Saved as
// "crash_config" in the working directory: each string's UTF-8 bytes followed
// by one 0x00 byte (module, description, then each file name); no header, no
// count. A plain value; GUI thread.
class CrashConfig
{
public:
    CrashConfig();
    CrashConfig(std::string moduleName, std::string description, std::vector<std::string> files);

    // Replaces the file at m_path. False when it cannot be written.
    bool save() const;

    std::string m_path; // always "crash_config", relative to the working directory
    std::string m_moduleName;
    std::string m_description;
    std::vector<std::string> m_files;
};
