/*
 * Builds the standard check-box row, which reads the skin's six check-state pictures on its first
 * paint and never again.
 */
#include "ZuStyleCheckBoxDH.h"

#include "AppStyle.h"

ZuStyleCheckBoxDH::ZuStyleCheckBoxDH(QWidget *parent)
    : ZuStyleCheckBox(parent)
{ }

QStringList ZuStyleCheckBoxDH::stateImagePaths(const QString &skin)
{
    QStringList paths;
    // The order maps normal none, some and all to pictures 1, 3 and 5, and the pointer-over ones
    // to 4, 6 and 2.
    for (int n : {1, 3, 5, 4, 6, 2})
        paths.append(skin + QStringLiteral("checkState%1.png").arg(n));
    return paths;
}

void ZuStyleCheckBoxDH::paintEvent(QPaintEvent *)
{
    // The flag makes the skin folder read once, on the first paint; later paints return at once.
    if (m_imagesLoaded)
        return;
    const QStringList paths = stateImagePaths(AppStyle::instance().skinPath());
    setStateImages(paths.at(0), paths.at(1), paths.at(2), paths.at(3), paths.at(4), paths.at(5));
    m_imagesLoaded = true;
}
