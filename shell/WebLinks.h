#pragma once

#include <QString>

// Web addresses the program opens are settings: group "Links" of "config.ini" beside the
// executable may override each key; otherwise the built-in default is used.
// GUI thread only.
QString webLink(const QString &key, const QString &defaultUrl);

// The technical FAQ page, in French when the interface language is French (any case).
QString technicalFaqLink(const QString &language);
