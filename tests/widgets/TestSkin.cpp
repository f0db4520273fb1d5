/*
 * Implements TestSkin and the free pixel and pointer helpers declared in TestSkin.h. The
 * constructor remembers the style record's skin path and points it at a fresh temporary folder;
 * the destructor puts the old path back, so nested skins must be destroyed in reverse order of
 * creation. Images are written as PNGs of one solid colour, widgets are grabbed as ARGB32, and
 * synthetic mouse, enter and leave events are delivered synchronously with sendEvent.
 */
#include "TestSkin.h"

#include "AppStyle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// m_dir is declared before m_previousSkin, so the temporary folder already exists when path() runs
// in the body.
TestSkin::TestSkin()
    : m_previousSkin(AppStyle::instance().skinPath())
{
    AppStyle::instance().setSkinPath(path());
}

TestSkin::~TestSkin()
{
    AppStyle::instance().setSkinPath(m_previousSkin);
}

QString TestSkin::path() const
{
    // The trailing "/" lets callers write path() + "own.png".
    return m_dir.path() + QStringLiteral("/");
}

void TestSkin::addImage(const QString &name, int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    // The format is given explicitly, so the file is a PNG whatever the name's extension.
    image.save(path() + name, "PNG");
}

QString TestSkin::add(const QString &name, const QColor &color, int width, int height)
{
    addImage(name, width, height, color);
    return path() + name;
}

void TestSkin::addCheckStates()
{
    for (int n = 1; n <= 6; ++n)
        addImage(QStringLiteral("checkState%1.png").arg(n), 12, 12, checkColor(n));
}

QColor TestSkin::checkColor(int n)
{
    static const QColor colors[6] = {QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),
                                     QColor(255, 255, 0), QColor(255, 0, 255), QColor(0, 255, 255)};
    // n outside 1..6 gives an invalid QColor, e.g. checkColor(0).
    return (n >= 1 && n <= 6) ? colors[n - 1] : QColor();
}

void TestSkin::addStateImages(const QString &prefix)
{
    for (int state = 0; state < 5; ++state)
        addImage(stateImage(prefix, state), 8, 8, stateColor(state));
}

QString TestSkin::stateImage(const QString &prefix, int state)
{
    static const char *const names[5] = {"normal", "hover", "pressed", "selected", "disabled"};
    // qBound clamps the state, so -1 names the "normal" file and 9 the "disabled" one, while
    // stateColor returns an invalid colour for both.
    return prefix + QLatin1Char('_') + QLatin1String(names[qBound(0, state, 4)]) + QStringLiteral(".png");
}

QColor TestSkin::stateColor(int state)
{
    static const QColor colors[5] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200), QColor(200, 200, 0),
                                     QColor(120, 120, 120)};
    return (state >= 0 && state < 5) ? colors[state] : QColor();
}

int countPixels(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color ? 1 : 0;
    return n;
}

QImage grabImage(QWidget *widget)
{
    // Converting to ARGB32 gives every grab the same pixel format before colours are compared.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QColor pixelAt(QWidget *widget, const QPoint &pos)
{
    return grabImage(widget).pixelColor(pos);
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position is mapped from pos with mapToGlobal; sendMouseGlobal takes it explicitly
    // instead.
    sendMouseGlobal(widget, type, pos, widget->mapToGlobal(pos), button, buttons);
}

void sendMouseGlobal(QWidget *widget, QEvent::Type type, const QPoint &pos, const QPoint &globalPos,
                     Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Modifiers are always NoModifier.
    QMouseEvent event(type, pos, globalPos, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendEnter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

bool playPointerAction(QWidget *widget, const QString &action)
{
    const QPoint inside = widget->rect().center();
    // 20 px beyond the bottom-right corner, e.g. (60, 40) for a 40 x 20 widget.
    const QPoint outside(widget->width() + 20, widget->height() + 20);
    if (action == QLatin1String("enter"))
        sendEnter(widget);
    else if (action == QLatin1String("leave"))
        sendLeave(widget);
    else if (action == QLatin1String("press"))
        sendMouse(widget, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    else if (action == QLatin1String("press-right"))
        sendMouse(widget, QEvent::MouseButtonPress, inside, Qt::RightButton, Qt::RightButton);
    else if (action == QLatin1String("release"))
        sendMouse(widget, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    else if (action == QLatin1String("release-out"))
        sendMouse(widget, QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
    else if (action == QLatin1String("release-right"))
        sendMouse(widget, QEvent::MouseButtonRelease, inside, Qt::RightButton, Qt::NoButton);
    else if (action == QLatin1String("move-out"))
        sendMouse(widget, QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
    else
        return false;
    // Reached only for a known word; an unknown one returns false above without sending anything.
    return true;
}
