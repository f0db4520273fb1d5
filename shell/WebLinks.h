#pragma once

#include "WebLink.h"

#include <QString>

// The technical FAQ page, in French when the interface language is French (any case).
QString technicalFaqLink(const QString &language);
