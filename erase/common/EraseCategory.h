#pragma once

#include <EngineTypes.h>

// How the confirmation page erases a category.
enum class EraseWay {
    // The picked records through the kind's eraseRecords poster, with the flow's mode (the
    // deleted flow erases the kind's deleted records).
    PickedRecords,
    // The kind at once through its eraseWhole poster, once the kind lists a record.
    WholeKind,
    // The picked conversations of every account (WeChat), by a request of their own.
    PerAccount,
};

// The erase categories of "Erase Deleted Files" and "Erase Private Data": one row per
// category, read by the confirmation page (how it erases the kind, its log lines), the
// erase progress page (its selection, finish and failure) and the erase list box (icon and
// shown name). The engine's kinds table row of the category's kind gives the poster, the
// erased signal and the failure id. Plain data; any thread.
struct EraseCategory
{
    const char *key;         // the selection key, never translated ("Message")
    DataKind kind;           // its kind in the engine's kinds table and the results window
    EraseWay way;            // the confirmation page's request
    const char *icon;        // the erase list box's icon file
    const char *shownName;   // the list box's text, translated in "CEraseDataWid"; null: the key itself
    const char *selectedLog; // the progress page's log line for a selected category
    // The confirmation page's request; null for WeChat, whose request is its own.
    const char *postedLog; // after posting; "%d" the number of ids (whole kinds: none)
    const char *debugLine; // private flow only (whole kinds: null for no line)
    bool idsInDeletedFlow; // photos: the deleted flow sends the picked ids too
};

// The nineteen categories, in the order of the progress page (marked, tested, logged).
constexpr int kEraseCategoryCount = 19;
const EraseCategory &eraseCategory(int index);
// The row of an engine kind id, or null.
const EraseCategory *findEraseCategory(int kind);
