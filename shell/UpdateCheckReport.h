#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class libAutoUpdate;
class QTimer;
class QWidget;

// The product's code on the update server.
inline constexpr char kProductCode[] = "w48";

// The update check where no updater program is installed: asks the update server
// itself and tells the user in a message box what it found (a newer version and where
// to get it, this version is current, or the check failed). Once a newer version is
// known, a failed or late request for its address still names it, with the product's
// download page. One check at a time; the report deletes itself once it has ended.
// Owned by the window it reports to (a child of it); GUI thread only.
class UpdateCheckReport : public QObject
{
    Q_OBJECT
public:
    // Starts a check unless one is already running for this window. From the menu
    // (no version given) it asks for the version and reports a failure too. With the
    // newer version the start-up check found, it asks only where to get it, and as the
    // user did not ask, a failed request shows nothing. A check from the menu while one
    // from the start-up runs makes that one report as the menu's would.
    static void start(QWidget *window, const QString &newerVersion = QString());

    // The finding shown in the box: the version found (empty when the check failed).
    static QString findingText(const QString &ownVersion, const QString &reply, const QString &downloadAddress);

signals:
    // After the box was closed; for tests.
    void reported(QString text);

private:
    UpdateCheckReport(QWidget *window, const QString &newerVersion);
    void onInfo(int type, const QString &body);
    // A request failed or did not answer in time.
    void onFailed();
    void askForLink();
    void report(const QString &text);

    QWidget *m_window;
    libAutoUpdate *m_client = nullptr;
    QTimer *m_timeout = nullptr;
    QString m_version;
    bool m_asked = true; // false for the start-up check until the menu asks too
    bool m_done = false;
};
