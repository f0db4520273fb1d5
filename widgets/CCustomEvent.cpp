/*
 * Builds a plain QEvent of the given type; m_value starts at 0.
 */
#include "CCustomEvent.h"

CCustomEvent::CCustomEvent(QEvent::Type type)
    : QEvent(type)
{ }
