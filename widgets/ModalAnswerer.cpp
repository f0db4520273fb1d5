#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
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
        m_timer.start();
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
    const QString name = m_pending.first();
    QWidget *modal = QApplication::activeModalWidget();
    QAbstractButton *button = modal ? modal->findChild<QAbstractButton *>(name) : nullptr;
    if (!button || !modal->isVisible()) {
        if (--m_checksLeft <= 0) {
            m_pending.clear();
            m_timer.stop();
            emit gaveUp(name);
        }
        return;
    }
    m_pending.removeFirst();
    m_checksLeft = m_maxChecks;
    m_clicked.append(name);
    m_dialogs.append(modal->objectName());
    if (m_pending.isEmpty())
        m_timer.stop();
    // click() may run a nested event loop (the next dialog); this check is over.
    button->click();
    emit answered(name);
}
