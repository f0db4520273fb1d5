#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Test seam: answers modal dialogs by clicking a button, found by object
// name, of QApplication::activeModalWidget(). Arm it before the code that
// opens the dialog; its timer checks from the event loop that the dialog's
// exec() runs. Names are used in order, one per dialog. GUI thread only.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswerer(QObject *parent = nullptr);
    ~ModalAnswerer() override;

    // Clicks buttonName (shown and enabled) in the next modal dialog that has
    // it. Looks at once, then every few milliseconds, and gives up after
    // maxChecks looks without such a dialog.
    void answer(const QString &buttonName, int maxChecks = 1000);
    void answer(const QStringList &buttonNames, int maxChecks = 1000);

    // Names clicked so far, and the object names of the dialogs they were in.
    QStringList clicked() const { return m_clicked; }
    QStringList dialogs() const { return m_dialogs; }
    bool isDone() const { return m_pending.isEmpty(); }

    // One-shot convenience: a self-deleting answerer.
    static void answerNext(const QString &buttonName);

signals:
    void answered(const QString &buttonName);
    void gaveUp(const QString &buttonName);

private:
    void check();

    static constexpr int kRetryMs = 10;

    QTimer m_timer;
    QStringList m_pending;
    QStringList m_clicked;
    QStringList m_dialogs;
    int m_checksLeft = 0;
    int m_maxChecks = 0;
    bool m_clickPosted = false;
};
