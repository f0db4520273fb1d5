/*
 * Turns each mouse release on the label into a labelClicked signal.
 */
#include "WeChatContentLabel.h"

void WeChatContentLabel::mouseReleaseEvent(QMouseEvent *)
{
    emit labelClicked();
}
