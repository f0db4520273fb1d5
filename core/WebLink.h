#pragma once

#include <QString>

// Web addresses the program opens are settings: group "Links" of "config.ini" beside the
// executable may override each key; otherwise, or when the setting is not an http or
// https address, the built-in default is used. GUI thread only.
QString webLink(const QString &key, const QString &defaultUrl);

// Hands the address to the desktop when it is an http or https address; false, and
// nothing opened, otherwise.
bool openWebLink(const QString &address);
