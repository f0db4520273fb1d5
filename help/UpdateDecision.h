#pragma once

#include <QString>

// Whether an update server's answer offers a newer program. Versions compare
// as numbers, so "1.10" is newer than "1.9"; an answer counts only when it is
// a plain version string (digits and dots, surrounding blanks allowed), never
// an HTML page or an error text.
class UpdateDecision
{
public:
    static bool isVersionString(const QString &text);
    // False when either side is not a version string.
    static bool offersNewerVersion(const QString &ownVersion, const QString &reply);
};
