#pragma once

#include "RunItemRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

struct OneKeyItemRecord;

// An item of a one-key job that the phone reports by its key as it finishes it: a photo
// to compress, a photo or large file to export or delete. reported: the size the phone
// reported it done with (0 until then); listed: its size in the store's list when the job
// was posted. GUI thread only.
struct ReportedItem
{
    QString key;
    quint64 reported = 0;
    RunItemState state = RunItemState::NeverBegun;
    quint64 listed = 0;

    // The items a job of code (the compression or an export code) hands the phone, in the
    // order it takes them, read from the store's lists before the job is posted.
    static QList<ReportedItem> postedBy(int code);
    // The item the phone reported done in a job of code ends done in record with its
    // size (a report that names none of them ends the running one); goesOn: the phone
    // takes the next (false after a Stop). The index of the item, -1 when none waited.
    static int reportDone(RunItemRecord<ReportedItem> *record, int code, const OneKeyItemRecord &done,
                          bool goesOn = true);
    // The reported sizes of the items done.
    static quint64 doneSize(const RunItemRecord<ReportedItem> &record);
    // The key of the item a report of a job of code names.
    static QString keyOfReport(int code, const OneKeyItemRecord &done);
    // The items the store's list of category holds now (a junk kind, temporary files,
    // photos to export, large files, apps), by their keys as the items of a job name them
    // (an app by its identifier), with their sizes there.
    static QHash<QString, quint64> listedSizes(int category);
};
