#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary application folder for a test of pages: the style record reads its
// settings there and images come from the skin the build generated. The style forgets
// the folder when this goes. GUI thread; one at a time.
class PageTestFolder
{
public:
    PageTestFolder();
    ~PageTestFolder();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
