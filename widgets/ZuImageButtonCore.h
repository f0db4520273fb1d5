#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// The state machine and painting of the picture buttons (ZuImageButton, under
// ZuStyleButton and ZuStyleButtonWidget). State 0 means "no images": the owner paints as its
// plain base class. The disabled picture is chosen at paint time.
class ZuImageButtonCore
{
public:
    enum State { NoImages = 0, Normal = 1, Hover = 2, Pressed = 3, Disabled = 4 };

    void setImages(const QString &normal, const QString &hover, const QString &pressed, const QString &disabled);
    void setIconImages(const QString &normal, const QString &hover, const QString &pressed);
    void setImageRect(const QRect &rect) { m_imageRect = rect; }

    int state() const { return m_state; }
    bool hasImages() const { return m_state != NoImages; }

    // Each returns true when the state changed and the owner should refresh.
    bool enter();
    bool leave();
    bool press(bool enabled, bool leftButton);
    bool release();

    // The state's picture filling the widget (or, in icon mode, at its own
    // size on the left); then, when text is given, the text over or beside it
    // in the widget's font and the palette's button-text colour.
    void paint(QPainter &painter, const QWidget *widget, const QString *text) const;

private:
    int m_state = NoImages;
    QString m_images[5];
    QRect m_imageRect;
    bool m_iconMode = false;
};
