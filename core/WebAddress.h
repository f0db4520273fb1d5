#pragma once

#include <QString>
#include <QUrl>

// Addresses that come from files and settings ("Version.ini", "config.ini") are
// handed to the desktop only when they are web pages: an http or https address
// with a host. Anything else ("file:", "javascript:", a bare path, a program)
// is refused. Stateless; any thread.
class WebAddress
{
public:
    // The text parsed tolerantly when it is a web address; an empty QUrl otherwise.
    static QUrl fromText(const QString &text);
    static bool isWebAddress(const QUrl &url);
};
