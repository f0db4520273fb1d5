/*
 * Polls the active modal widget every millisecond. The first time a visible dialog is found,
 * whileOpen runs once. On each later tick the helper waits for ready and for a visible button with
 * the given object name in that dialog, then clicks it.
 */
#include "LateBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

LateBoxAnswer::LateBoxAnswer(const QString &buttonName, std::function<bool()> ready, std::function<void()> whileOpen)
    : m_button(buttonName)
    , m_ready(std::move(ready))
    , m_whileOpen(std::move(whileOpen))
{
    connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
    m_timer.start(1);
}

void LateBoxAnswer::check()
{
    auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    if (!m_opened) {
        m_opened = true;
        if (m_whileOpen)
            m_whileOpen();
    }
    if (m_ready && !m_ready())
        return;
    auto *button = box->findChild<QAbstractButton *>(m_button);
    if (!button || !button->isVisible())
        return;
    // The timer stops before the click, so the button is clicked at most once.
    m_timer.stop();
    m_answered = true;
    button->click();
}
