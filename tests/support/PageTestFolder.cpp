/*
 * Points the style at a fresh temporary folder and at the build's skin images; the destructor
 * clears the folder.
 */
#include "PageTestFolder.h"

#include "AppStyle.h"

PageTestFolder::PageTestFolder()
{
    if (!m_dir.isValid())
        return;
    AppStyle::setApplicationFolder(m_dir.path());
    initAppStyle();
    AppStyle::instance().setSkinPath(QStringLiteral(VESTO_BIN_DIR "/skin/"));
}

PageTestFolder::~PageTestFolder()
{
    AppStyle::setApplicationFolder(QString());
}
