#pragma once

#include <QCoreApplication>

class QWidget;
class RunGuard;

// The question a run's Stop asks ("... Are you sure you want to stop?"), with Yes and No.
// The answer counts only for the run that asked (see RunGuard): one that ended, or was
// replaced by another, while the box was up, or whose page the program left, is not
// stopped by a late Yes. GUI thread only.
class RunStopBox
{
    Q_DECLARE_TR_FUNCTIONS(RunStopBox)

public:
    // Asks text over asker (with the icon image, when given). True when the user answered
    // Yes and the answer still counts: with run, no run began or ended since the box
    // opened, the run's tab is shown and asker is visible; without one, asker is visible.
    static bool confirm(QWidget *asker, const QString &text, const RunGuard *run, const QString &icon = QString());
};
