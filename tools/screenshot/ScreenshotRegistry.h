#pragma once

#include <QImage>
#include <QString>
#include <QTranslator>
#include <QVector>

#include <functional>

class QWidget;

// The screenshots the tool can take. Each source file registers its own with
// VESTO_SCREENSHOT; the tool runs them in name order. A shot builds its
// widgets, returns one image and deletes what it built.
struct Screenshot
{
    QString name; // file name without ".png"
    std::function<QImage()> take;
};

class ScreenshotRegistry
{
public:
    static void add(const QString &name, std::function<QImage()> take);
    // Sorted by name.
    static QVector<Screenshot> all();
};

struct ScreenshotRegistrar
{
    ScreenshotRegistrar(const char *name, QImage (*take)()) { ScreenshotRegistry::add(QString::fromUtf8(name), take); }
};

// VESTO_SCREENSHOT(message_box_yes_no) { ...; return shoot(&box); }
#define VESTO_SCREENSHOT(id) \
    static QImage vestoScreenshot_##id(); \
    static const ScreenshotRegistrar vestoScreenshotRegistrar_##id(#id, &vestoScreenshot_##id); \
    static QImage vestoScreenshot_##id()

// Lays out and paints widget (shown off screen) and returns it over a light
// backdrop, so translucent margins and shadows show as they would on a desktop.
QImage shoot(QWidget *widget);
// Draws the images side by side (top-aligned, with a gap) over the backdrop.
QImage sideBySide(const QVector<QImage> &images, int gap = 16);
// The same backdrop colour the tool uses everywhere.
QColor backdropColor();
// The path of a painted skin image (bin/skin/<name>).
QString skinFile(const QString &name);

// The program's translation for language (as the language dialog names it) installed,
// and the current language set, until it goes out of scope; English installs none.
class ShotLanguage
{
public:
    explicit ShotLanguage(const QString &language);
    ~ShotLanguage();
    ShotLanguage(const ShotLanguage &) = delete;
    ShotLanguage &operator=(const ShotLanguage &) = delete;

private:
    QTranslator m_translator;
    bool m_installed = false;
    QString m_previous;
};
