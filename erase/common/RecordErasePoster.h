#pragma once

#include "EraseFlow.h"

#include <QMap>
#include <QString>

#include <functional>
#include <vector>

class EraseRun;
struct EraseCategory;

// The record erases of a run of "Erase Deleted Files" or "Erase Private Data": one erase
// task per category of the flow's list that was picked in its results window, posted in
// the flow's order, each as an item of the run (EraseRun::postItem, so the run knows when
// it begins). The picks are read from the flow's results window as the category's row of
// eraseCategory() names (the picked records, the whole kind, WeChat per account).
//
// WeChat is one item of as many jobs as it has picked accounts, so the run knows which
// accounts' erases began and ended.
//
// The selection maps the fixed, untranslated category keys ("Message", "WeChat", ...) of
// the flow's kinds the window shows to whether a task was posted. Built by the model for
// its flow; GUI thread only.
class RecordErasePoster
{
public:
    using EraseMode = CController::RecordEraseMode;

    explicit RecordErasePoster(const EraseFlow &flow);

    // Posts every picked kind of the flow into run (begun by the caller); the selection.
    QMap<QString, bool> postPicked(EraseRun &run);
    const QMap<QString, bool> &selection() const { return m_selection; }

private:
    // The request of a kind's category, in the way its row of eraseCategory() names.
    void postCategory(int kind, EraseMode mode);
    void postSelective(const EraseCategory &request, EraseMode mode);
    void postWholeKind(const EraseCategory &request);
    // WeChat: one job per account with picked conversations.
    void postPerAccount(EraseMode mode);
    // Posts the category's jobs (one, or one per part the library erases apart) as one
    // item of the run and notes it in the selection.
    void post(const EraseCategory &request, const std::vector<std::function<void()>> &jobs);

    const EraseFlow m_flow;
    EraseRun *m_run = nullptr;
    QMap<QString, bool> m_selection;
};
