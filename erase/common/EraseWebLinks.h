#pragma once

#include <QString>

// Web pages the erase pages open. The addresses are settings: group "Links" of
// "config.ini" beside the executable may override each key; a value that is not an
// http or https address falls back to the built-in one. GUI thread only.
namespace EraseWebLinks {
QString technicalFaq(); // the support site's technical questions page
// A page of the main web site, or of the French one when french is set; path starts
// with "/".
QString sitePage(const QString &path, bool french);
QString productPage();   // the product's web page, carried by the share links
QString shareSentence(); // the promotional sentence of the tweet
// Hands a web address to the desktop; anything else is logged and dropped.
void open(const QString &address);
} // namespace EraseWebLinks
