#pragma once

#include "PageTestFolder.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class MainView;
class QWidget;

// One temporary application folder (also the working directory) for an offscreen test
// of the main window, with the crash reporter stub as "Pondrex.exe" and the simulated
// device library reset to no device.
class ShellTestEnv
{
public:
    ShellTestEnv();
    ~ShellTestEnv();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // A new shown window; the device library holds no device. The iTunes watcher is off
    // (switchOffITunesWatcher); its notices, emitted by a test, reach the window only when
    // asked for.
    MainView *createWindow(bool iTunesNotices = false);
    // Removes every simulated device the test attached (with removal notices, so the
    // engine forgets them) and deletes the window.
    void destroyWindow(MainView *window);

    // Attaches a simulated device and remembers it for destroyWindow.
    void attach(int handle);

    // A stand-in sibling program name in the folder that appends a line to the file
    // marker beside it each time it runs.
    void installSiblingStub(const QString &name, const QString &marker) const;

private:
    // A modal box nobody answers blocks the test inside its event loop until the test
    // runner kills it; this closes one left up for kUnansweredModalMs and says which.
    void checkUnansweredModal();

    PageTestFolder m_dir;
    QString m_previousCurrent;
    QList<int> m_handles;
    QTimer m_modalWatch;
    QPointer<QWidget> m_watchedModal;
    QElapsedTimer m_watchedSince;
};

// Catches the links the program opens through QDesktopServices.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;
    QList<QUrl> urls;
public slots:
    void handle(const QUrl &url);
};

// Runs action once the next modal dialog is up, on the event loop.
void onNextModal(std::function<void(QWidget *)> action);

// The model at index as ZuModel's current page index.
int currentPage(MainView *window, int model);
