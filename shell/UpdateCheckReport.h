#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class libAutoUpdate;
class QTimer;
class QWidget;

// The product's code on the update server.
inline constexpr char kProductCode[] = "w48";

// "Check for updates" where no updater program is installed: asks the update server
// itself and tells the user in a message box what it found (a newer version and where
// to get it, this version is current, or the check failed). One check at a time; the
// report deletes itself once the box is closed. Owned by the window it reports to (a
// child of it); GUI thread only.
class UpdateCheckReport : public QObject
{
    Q_OBJECT
public:
    // Starts a check unless one is already running for this window.
    static void start(QWidget *window);

    // The finding shown in the box: the version found (empty when the check failed).
    static QString findingText(const QString &ownVersion, const QString &reply, const QString &downloadAddress);

signals:
    // After the box was closed; for tests.
    void reported(QString text);

private:
    explicit UpdateCheckReport(QWidget *window);
    void onInfo(int type, const QString &body);
    void report(const QString &text);

    QWidget *m_window;
    libAutoUpdate *m_client = nullptr;
    QTimer *m_timeout = nullptr;
    QString m_version;
    bool m_done = false;
};
