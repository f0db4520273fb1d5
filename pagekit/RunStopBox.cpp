/*
 * Runs a modal ZuMessageBox for a Stop question and filters its answer through RunGuard. Both
 * confirm overloads go through ask, which hands the box to the run so the run's end closes it,
 * then blocks in exec and accepts only Yes, or Ok when there is no Yes button.
 */
#include "RunStopBox.h"

#include "RunGuard.h"
#include "ZuMessageBox.h"

bool RunStopBox::confirm(QWidget *page, RunGuard *run, const QWidget *stop, int feature) const
{
    return ask(page, run, run, stop, feature);
}

bool RunStopBox::confirm(QWidget *asker, const QString &text, RunGuard *run, const QString &icon)
{
    const RunStopBox question{
        text, QString(), ZuMessageBox::Yes | ZuMessageBox::No, icon, {tr("Yes"), tr("No"), tr("OK"), tr("Cancel")}};
    return question.ask(asker, run, run, asker, run ? run->feature() : RunGuard::kAnyTab);
}

bool RunStopBox::ask(QWidget *page, const RunGuard *run, RunGuard *closeWith, const QWidget *stop, int feature) const
{
    ZuMessageBox box(text, title, buttons, page);
    if (!icon.isEmpty())
        box.setIconImage(icon);
    if (buttonTexts.size() == 4)
        box.setButtonTexts(buttonTexts.at(0), buttonTexts.at(1), buttonTexts.at(2), buttonTexts.at(3));
    // The ticket is noted before exec, so a begin or end while the box is up voids the answer.
    // Without a run it is 0, and answerCounts ignores it then.
    const quint64 ticket = run ? run->ticket() : 0;
    if (closeWith)
        closeWith->closeOnEnd(&box);
    box.exec();
    const int yes = (buttons & ZuMessageBox::Yes) ? ZuMessageBox::Yes : ZuMessageBox::Ok;
    if (box.getResult() != yes)
        return false;
    // The run may have finished, failed or moved on to a step without a Stop meanwhile.
    return RunGuard::answerCounts(run, ticket, stop, feature);
}
