#pragma once

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

class QWidget;

// A throw-away skin folder of solid-colour images, made the style record's
// skin path for the life of the object, so a pixel read tells which image a
// widget painted.
class TestSkin
{
public:
    TestSkin();
    ~TestSkin();

    bool isValid() const { return m_dir.isValid(); }
    // With the trailing "/" the style record uses.
    QString path() const;
    // Writes name (a PNG) of the given size filled with the colour.
    void addImage(const QString &name, int width, int height, const QColor &color);
    // The same, returning the image's full path (for widgets that take full paths).
    QString add(const QString &name, const QColor &color, int width = 8, int height = 8);
    // The six 12 x 12 check-state images, each in its own colour (see checkColor).
    void addCheckStates();
    // Colour of "checkState<n>.png", n = 1..6.
    static QColor checkColor(int n);
    // The five button-state images "<prefix>_normal.png", "_hover", "_pressed",
    // "_selected" and "_disabled", each in stateColor(state), state 0..4.
    void addStateImages(const QString &prefix);
    static QString stateImage(const QString &prefix, int state);
    static QColor stateColor(int state);

private:
    QTemporaryDir m_dir;
    QString m_previousSkin;
};

// The widget as it paints now.
QImage grabImage(QWidget *widget);
// The colour at pos of the widget as it paints now.
QColor pixelAt(QWidget *widget, const QPoint &pos);
// How many pixels of image are exactly color.
int countPixels(const QImage &image, const QColor &color);

// Delivers one mouse event to widget at pos (widget coordinates); the global
// position is mapped from pos, or given.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons);
void sendMouseGlobal(QWidget *widget, QEvent::Type type, const QPoint &pos, const QPoint &globalPos,
                     Qt::MouseButton button, Qt::MouseButtons buttons);
// The pointer entering or leaving widget.
void sendEnter(QWidget *widget);
void sendLeave(QWidget *widget);

// Plays pointer actions on widget: "enter", "leave", "press" (left, inside),
// "press-right", "release" (left, inside), "release-out" (left, outside),
// "release-right" (inside), "move-out" (left held). Returns false for a word
// it does not know, so a test can handle its own.
bool playPointerAction(QWidget *widget, const QString &action);
