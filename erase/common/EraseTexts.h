#pragma once

#include <QString>
#include <QStringList>

// Texts more than one erase flow shows. Each keeps the translation context of the class
// that first showed it ("ZuEraseAllDataModel", "EraseScanFlowModel", "EraseDataView"), so
// every language keeps its rows; a shared page reads them here instead of reaching into a
// flow. Any thread that may translate (the GUI thread).
class EraseTexts
{
public:
    EraseTexts() = delete;

    // The "Data Analysis Failed" text of a backup error code (with "%1" for the code), and
    // the text for any code without its own.
    static QString backupFailure(int code);
    static QString unknownError();
    // A backup (or analysis) the device left: nothing was erased.
    static QString deviceLeftBeforeErase();
    // The device left mid-erase: the names (plain text, already shown as the user knows
    // them) of what was reported erased, what may be erased (running when it left) and what
    // was not (never started, or failed). afterStop: it left while a stop awaited the job
    // it ran. The lists come from the run's record (EraseRun).
    static QString deviceLeftMidErase(const QStringList &erased, const QStringList &mayBeErased,
                                      const QStringList &notErased, bool afterStop);
    // A page that awaits the job a stop ended.
    static QString cancelling();
    // The device left as a fill pass ran: its data was erased; the free space is overwritten
    // (complete) or its overwrite did not finish.
    static QString deviceLeftInFill(bool complete);
    // The device left once its data was erased and the restore had restarted it (a fill
    // pass may have run since): of the run's fill passes, fillPassesLeft had not done their
    // work. The free space was overwritten, its overwrite did not finish, or none was
    // asked for.
    static QString deviceLeftAfterErase(int fillPasses, int fillPassesLeft);
    // The Stop question of an erase in progress, and the No and OK of its box.
    static QString stopErasingQuestion();
    static QString stopErasingNo();
    static QString stopErasingOk();
};
