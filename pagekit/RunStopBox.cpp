#include "RunStopBox.h"

#include "RunGuard.h"
#include "ZuMessageBox.h"

bool RunStopBox::confirm(QWidget *asker, const QString &text, const RunGuard *run, const QString &icon)
{
    const quint64 ticket = run ? run->ticket() : 0;
    ZuMessageBox box(text, QString(), ZuMessageBox::Yes | ZuMessageBox::No, asker);
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    if (!icon.isEmpty())
        box.setIconImage(icon);
    box.exec();
    if (box.getResult() != ZuMessageBox::Yes)
        return false;
    return RunGuard::answerCounts(run, ticket, asker, run ? run->feature() : RunGuard::kAnyTab);
}
