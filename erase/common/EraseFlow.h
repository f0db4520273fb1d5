#pragma once

#include "Controller.h"
#include "RunGuard.h"

#include <QMap>
#include <QString>
#include <QVector>

class ZuScanResultView;

// What the pages several erase flows share know of the flow that built them. Each flow's
// model fills one and hands it to its shared pages, beside their PageTargets and the run
// they show; a page asks these questions, never which flow or tab it is in. The model
// also posts its run's jobs by it (RecordErasePoster). A plain value, copied by each
// page; the results window belongs to the model and lives as long as its pages. GUI
// thread only.
struct EraseFlow
{
    // The FeatureModel index of the flow's tab: an answer or a late notification counts
    // only while it is shown. kAnyTab: always (the flow's guards read it the same way).
    int tab = RunGuard::kAnyTab;
    // The start page refuses while Find My iPhone is on.
    bool checksFindMyIPhone = false;
    // The results window the picks come from; none in a flow without one.
    ZuScanResultView *results = nullptr;
    // How the run erases the picked records, and the kinds it posts, in posting order
    // (ScanKind ids): every kind the results window shows, each in the way its erase
    // category names (RecordErasePoster).
    CController::RecordEraseMode eraseMode = CController::EraseGivenRecords;
    QVector<int> erasedKinds;
    // The title of the erase page's list of what was erased, and the list's icons of the
    // flow's items that are no erase category (key -> skin file; the fragment apps).
    QString eraseListTitle;
    QMap<QString, QString> eraseListIcons;
    // The log line of the flow's restore.
    const char *logTag = "";

    // Whether the flow's tab is the one shown, by RunGuard's rule.
    bool tabShown() const;
};
