#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QWidget>

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::check);
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::answer(const QString &buttonName, int maxChecks)
{
    answer(QStringList{buttonName}, maxChecks);
}

void ModalAnswerer::answer(const QStringList &buttonNames, int maxChecks)
{
    m_pending += buttonNames;
    m_maxChecks = maxChecks;
    m_checksLeft = maxChecks;
    if (!m_pending.isEmpty())
        m_timer.start(0);
}

void ModalAnswerer::answerNext(const QString &buttonName)
{
    auto *answerer = new ModalAnswerer(qApp);
    connect(answerer, &ModalAnswerer::answered, answerer, &QObject::deleteLater);
    connect(answerer, &ModalAnswerer::gaveUp, answerer, &QObject::deleteLater);
    answerer->answer(buttonName);
}

void ModalAnswerer::check()
{
    if (m_pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    if (m_clickPosted)
        return;
    const QString name = m_pending.first();
    QWidget *modal = QApplication::activeModalWidget();
    QAbstractButton *button = modal ? modal->findChild<QAbstractButton *>(name) : nullptr;
    if (!button || !modal->isVisible() || !button->isVisible() || !button->isEnabled()) {
        if (--m_checksLeft <= 0) {
            m_pending.clear();
            m_timer.stop();
            emit gaveUp(name);
        } else {
            // Not there at once: the dialog may wait for other work; look less often.
            m_timer.setInterval(kRetryMs);
        }
        return;
    }
    m_pending.removeFirst();
    m_checksLeft = m_maxChecks;
    m_timer.setInterval(0);
    m_clicked.append(name);
    m_dialogs.append(modal->objectName());
    if (m_pending.isEmpty())
        m_timer.stop();
    // The click may open the next dialog and run its event loop. Clicking from
    // a posted call keeps this timer free to fire in that loop (a timer never
    // fires again inside its own timeout).
    m_clickPosted = true;
    QPointer<QAbstractButton> target(button);
    QMetaObject::invokeMethod(
        this,
        [this, target, name] {
            m_clickPosted = false;
            emit answered(name);
            if (target)
                target->click();
        },
        Qt::QueuedConnection);
}
