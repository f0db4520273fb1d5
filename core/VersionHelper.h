#pragma once

#include <QString>

// The file version lives in the executable itself as the readable marker
// "VESTOFREE_FILE_VERSION=<version>" followed by a zero byte. Every executable
// that links core carries it; VESTO_EMBED_FILE_VERSION() puts it into one that
// does not (use it once, at namespace scope).
#define VESTO_FILE_VERSION_MARKER "VESTOFREE_FILE_VERSION="
#define VESTO_EMBED_FILE_VERSION() \
    namespace { \
    __attribute__((used)) const char vestoEmbeddedFileVersion[] = VESTO_FILE_VERSION_MARKER VESTO_VERSION_STRING; \
    }

// Stateless: make one on the stack, ask, drop it. Any thread.
class VersionHelper
{
public:
    VersionHelper() = default;
    ~VersionHelper() = default;

    // The version embedded in the file at path (e.g. "1.0.0.0"); empty when the
    // file cannot be read or carries no version. Reads the file up to the marker.
    QString readFileVersion(const QString &path) const;
};
