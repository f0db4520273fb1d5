#include "TestSkin.h"

#include "AppStyle.h"

#include <QImage>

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
    return m_dir.path() + QStringLiteral("/");
}

void TestSkin::addImage(const QString &name, int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    image.save(path() + name, "PNG");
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
    return (n >= 1 && n <= 6) ? colors[n - 1] : QColor();
}
