#include "EraseStopBox.h"

#include "RunGuard.h"
#include "ZuMessageBox.h"

bool EraseStopBox::confirm(QWidget *page, RunGuard *run, const QWidget *stop, int feature) const
{
    ZuMessageBox box(text, title, buttons, page);
    if (!icon.isEmpty())
        box.setIconImage(icon);
    if (buttonTexts.size() == 4)
        box.setButtonTexts(buttonTexts.at(0), buttonTexts.at(1), buttonTexts.at(2), buttonTexts.at(3));
    const quint64 ticket = run ? run->ticket() : 0;
    if (run)
        run->closeOnEnd(&box);
    box.exec();
    const int yes = (buttons & ZuMessageBox::Yes) ? ZuMessageBox::Yes : ZuMessageBox::Ok;
    if (box.getResult() != yes)
        return false;
    // The run may have finished, failed or moved on to a step without a Stop meanwhile.
    return RunGuard::answerCounts(run, ticket, stop, feature);
}
