#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class RunGuard;

// The Stop question of an erase page, asked while the page's run goes on. The box is
// handed to the run, so the run's end (finished, failed, the device gone) closes it
// unanswered; an answer that comes back counts only while the run that asked is the
// same, its tab is shown and the Stop button is still on screen (RunGuard::answerCounts).
// The texts come translated in the asking page's context. GUI thread only.
class EraseStopBox
{
public:
    QString text;
    QString title;
    // ZuMessageBox::Yes | No or Ok | Cancel: Yes, or else Ok, confirms.
    int buttons = 0;
    QString icon;            // none when empty
    QStringList buttonTexts; // yes, no, ok, cancel; the box's own when empty

    // Asks over page; true when the user confirmed and the answer still counts. run may
    // be null (a page used on its own): then only feature's tab and stop are checked.
    bool confirm(QWidget *page, RunGuard *run, const QWidget *stop, int feature) const;
};
