#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// A box answered late: once the next real modal box is open, whileOpen runs (a test
// delivers the run's notification there, or lets the run go on), and the box's button
// (object name) is clicked only when ready holds. Arm it before the click that opens the
// box; that click returns after the answer. GUI thread only.
class LateBoxAnswer : public QObject
{
public:
    LateBoxAnswer(const QString &buttonName, std::function<bool()> ready, std::function<void()> whileOpen = {});

    bool opened() const { return m_opened; }
    bool answered() const { return m_answered; }

private:
    void check();

    QString m_button;
    std::function<bool()> m_ready;
    std::function<void()> m_whileOpen;
    QTimer m_timer;
    bool m_opened = false;
    bool m_answered = false;
};
