#include "ZuStyleCheckBoxDH.h"

#include "AppStyle.h"

ZuStyleCheckBoxDH::ZuStyleCheckBoxDH(QWidget *parent)
    : ZuStyleCheckBox(parent)
{ }

void ZuStyleCheckBoxDH::paintEvent(QPaintEvent *)
{
    if (m_imagesLoaded)
        return;
    const QString skin = AppStyle::instance().skinPath();
    // Checked is checkState5 normally and checkState2 under the pointer, as in the tree.
    setStateImages(skin + QStringLiteral("checkState1.png"), skin + QStringLiteral("checkState3.png"),
                   skin + QStringLiteral("checkState5.png"), skin + QStringLiteral("checkState4.png"),
                   skin + QStringLiteral("checkState6.png"), skin + QStringLiteral("checkState2.png"));
    m_imagesLoaded = true;
}
