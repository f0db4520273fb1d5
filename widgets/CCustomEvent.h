#pragma once

#include <QEvent>

// A custom event with one integer; nothing posts or handles it yet.
class CCustomEvent : public QEvent
{
public:
    explicit CCustomEvent(QEvent::Type type);

    int m_value = 0;
};
