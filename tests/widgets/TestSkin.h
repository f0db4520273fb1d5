#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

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
    // The six 12 x 12 check-state images, each in its own colour (see checkColor).
    void addCheckStates();
    // Colour of "checkState<n>.png", n = 1..6.
    static QColor checkColor(int n);

private:
    QTemporaryDir m_dir;
    QString m_previousSkin;
};
