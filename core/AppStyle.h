#pragma once

#include <QString>

// The product's name as title bars and dialogs show it: a name, never translated.
inline constexpr char kProductName[] = "Tekmaro Vesto Free";

class QColor;
class QFont;

// The process-wide style record: font family and the folders every image and
// file is taken from. Filled once by initAppStyle() on the GUI thread before
// any other thread starts; read-only afterwards, so it needs no lock.
class AppStyle
{
public:
    // Fonts and colours need Qt Gui: they are defined in the coregui library.
    QFont fontForStyle(int styleId) const;
    QColor colorForIndex(int colorId) const;

    QString skinPath() const { return m_skinPath; }
    QString backupPath() const { return m_backupPath; }
    QString tempPath() const { return m_tempPath; }
    QString titleSuffix() const { return m_titleSuffix; }

    void setFontFamily(const QString &family) { m_fontFamily = family; }
    void setSkinPath(const QString &path) { m_skinPath = path; }
    void setBackupPath(const QString &path) { m_backupPath = path; }
    void setTempPath(const QString &path) { m_tempPath = path; }
    void setTitleSuffix(const QString &suffix) { m_titleSuffix = suffix; }

    static QString emailPattern();

    // The one instance.
    static AppStyle &instance();

    // The application folder: QCoreApplication::applicationDirPath(), unless a
    // test pointed it elsewhere. No trailing separator.
    static QString applicationFolder();
    static void setApplicationFolder(const QString &folder); // test seam; empty resets

private:
    QString m_fontFamily;
    QString m_skinPath;
    QString m_backupPath;
    QString m_tempPath;
    QString m_titleSuffix;
};

// Fills the instance from the application folder: "Segoe UI", skin/, backup/, temp/.
void initAppStyle();

// "Segoe UI" and "Tahoma" are not installed here: map them to the installed fonts
// (coregui).
void installFontSubstitutions();
