#pragma once

#include <QObject>

class QWidget;

// Kept as a member by each shadowed frameless dialog; it has no behaviour of
// its own (the painting is paintWindowShadow below).
class ZuWindowShadow : public QObject
{
    Q_OBJECT

public:
    explicit ZuWindowShadow(QObject *parent = nullptr);
};

// Paints the body and shadow of a frameless translucent window: white inside
// a 5-pixel margin and five rounded blue outlines fading outwards in the
// margin. Call it from the widget's own paintEvent, before the base class's.
void paintWindowShadow(QWidget *widget);
