#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;
class RunGuard;

// The Stop question a page asks while its run goes on. An answer that comes back counts
// only while the run that asked is the same, its tab is shown and the widget that asked
// (the Stop button or the page) is still on screen (RunGuard::answerCounts): a run that
// finished, failed, moved on to a step without a Stop or was replaced while the box was
// up is not stopped by a late Yes. A box handed to its run (confirm with a run the page
// may change) is closed unanswered by the run's end. GUI thread only.
class RunStopBox
{
    Q_DECLARE_TR_FUNCTIONS(RunStopBox)

public:
    QString text;
    QString title;
    // ZuMessageBox::Yes | No or Ok | Cancel: Yes, or else Ok, confirms.
    int buttons = 0;
    QString icon;            // none when empty
    QStringList buttonTexts; // yes, no, ok, cancel; the box's own when empty

    // Asks over page; true when the user confirmed and the answer still counts. The box
    // closes with run's end. run may be null (a page used on its own): then only
    // feature's tab and stop are checked.
    bool confirm(QWidget *page, RunGuard *run, const QWidget *stop, int feature) const;

    // "... Are you sure?" with Yes and No over asker (with the icon image, when given).
    // True when the user answered Yes and the answer still counts: with run, no run began
    // or ended since the box opened, the run's tab is shown and asker is visible; without
    // one, asker is visible. The box closes unanswered with run's end.
    static bool confirm(QWidget *asker, const QString &text, RunGuard *run, const QString &icon = QString());

private:
    bool ask(QWidget *page, const RunGuard *run, RunGuard *closeWith, const QWidget *stop, int feature) const;
};
