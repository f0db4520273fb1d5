/*
 * Shows a modal warning with Yes and No and answers whether Yes was chosen; closing the box any
 * other way counts as No.
 */
#include "ScanResultLeaveBox.h"

#include "ZuMessageBox.h"

bool ScanResultLeaveBox::confirm(QWidget *page)
{
    ZuMessageBox box(tr("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
                     tr("Warning"), ZuMessageBox::Yes | ZuMessageBox::No, page);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    return box.getResult() == ZuMessageBox::Yes;
}
