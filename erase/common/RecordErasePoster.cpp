/*
 * Turns the picks of a flow's results window into erase jobs posted into an EraseRun. postPicked()
 * holds the run only for the duration of the call. It walks the flow's erased kinds in order and
 * sends each, by its category row, to one of three posters: picked record ids, the whole kind, or
 * one job per account. Each posted category enters the run as one item and the selection as true,
 * while a category with nothing to erase enters the selection as false. The record and whole-kind
 * posters skip an unchecked or missing box without any entry.
 */
#include "RecordErasePoster.h"

#include "CStrangeCheckbox.h"
#include "Controller.h"
#include "EngineTypes.h"
#include "EraseCategory.h"
#include "EraseRun.h"
#include "Log.h"
#include "ScanKinds.h"
#include "ZuScanResultView.h"

#include <QDebug>
#include <QSet>

RecordErasePoster::RecordErasePoster(const EraseFlow &flow)
    : m_flow(flow)
{ }

QMap<QString, bool> RecordErasePoster::postPicked(EraseRun &run)
{
    // m_run is set only for this call and cleared afterwards, so post() is reachable only while
    // postPicked() runs. The selection is cleared first, so each call returns only this run's
    // picks.
    m_run = &run;
    m_selection.clear();
    for (int kind : m_flow.erasedKinds)
        postCategory(kind, m_flow.eraseMode);
    m_run = nullptr;
    return m_selection;
}

void RecordErasePoster::post(const EraseCategory &request, const std::vector<std::function<void()>> &jobs)
{
    const QString key = QLatin1String(request.key);
    // One call adds exactly one run item, however many jobs it carries.
    m_run->postItem(key, jobs);
    m_selection.insert(key, true);
}

void RecordErasePoster::postCategory(int kind, EraseMode mode)
{
    // Every kind the results window shows has its row, which says how it is erased.
    const EraseCategory *category = findEraseCategory(kind);
    // The assert stops debug builds on a kind with no row; other builds return, post nothing and
    // leave no selection entry.
    Q_ASSERT(category);
    if (!category)
        return;
    switch (category->way) {
    case EraseWay::PickedRecords: postSelective(*category, mode); break;
    case EraseWay::WholeKind: postWholeKind(*category); break;
    case EraseWay::PerAccount: postPerAccount(mode); break;
    }
}

void RecordErasePoster::postSelective(const EraseCategory &request, EraseMode mode)
{
    // The category's key and log texts come from its row, its poster from the engine's kinds table.
    const int kind = request.kind;
    ZuScanResultView *view = m_flow.results;
    CStrangeCheckbox *box = view ? view->kindBox(kind) : nullptr;
    // deletedFlow changes two things below: which ids are sent, and whether the qDebug line is
    // printed.
    const bool deletedFlow = mode == CController::EraseDeletedRecords;
    const bool callHistoryLog = kind == ScanKind::CallHistory && !deletedFlow;
    if (!box) {
        if (callHistoryLog)
            writeLog("(model != NULL) && (model->pScanPrivateFileResultView != NULL) && "
                     "(model->pScanPrivateFileResultView->callLogBox != NULL) = false");
        return;
    }
    if (!(box && box->isChecked())) {
        if (callHistoryLog)
            writeLog("!IsChecked(model->pScanPrivateFileResultView->callLogBox = false");
        return;
    }
    // count is the size of the kind's whole list, while ids holds only the picked records. For
    // example, 40 call records with 3 picked give count 40 and ids.size() 3.
    const int count = view->lists().count(kind);
    const QVector<qint64> ids = QVector<qint64>::fromList(view->lists().pick(kind).ids);
    if (callHistoryLog) {
        writeLog("CGlobalData::GetInstance()->m_obLCallLogSession -_- size = %d", count);
        if (count > 0)
            writeLog("PostEraseCallHistoryTask -_- size = %d", ids.size());
    }
    // Nothing picked records the key as false. For SMS attachments, when records exist but none
    // are picked, the category's posted-log text is still written with 0.
    if (ids.isEmpty()) {
        if (kind == ScanKind::SmsAttachment && count > 0)
            writeLog(request.postedLog, 0);
        m_selection.insert(QLatin1String(request.key), false);
        return;
    }
    // In the deleted-records flow, a category whose row leaves idsInDeletedFlow unset gets an
    // empty id list, so the engine receives only the mode. The log below still counts the picked
    // ids.
    const QVector<qint64> sent = deletedFlow && !request.idsInDeletedFlow ? QVector<qint64>() : ids;
    // The job captures kind, mode and the id vector by value, so it does not depend on this poster
    // or the results window when it runs. It looks up the kind's erase member through findDataKind
    // only at that point.
    post(request, {[kind, mode, sent] {
             (CController::GetInstance()->*findDataKind(kind)->eraseRecords)(mode, sent);
         }});
    if (!deletedFlow)
        qDebug() << request.debugLine << ids.size();
    writeLog(request.postedLog, ids.size());
}

void RecordErasePoster::postWholeKind(const EraseCategory &request)
{
    const int kind = request.kind;
    ZuScanResultView *view = m_flow.results;
    CStrangeCheckbox *box = view ? view->kindBox(kind) : nullptr;
    const bool contacts = kind == ScanKind::Contact;
    if (!box) {
        if (contacts)
            writeLog("(model != NULL) && (model->pScanDeleteFileResultView != NULL) && "
                     "(model->pScanDeleteFileResultView->contactBox != NULL) false");
        return;
    }
    if (!(box && box->isChecked())) {
        if (contacts)
            writeLog("contactBox IsChecked false");
        return;
    }
    const int count = view->lists().count(kind);
    // A checked box over zero records posts nothing and records false.
    if (count <= 0) {
        if (contacts)
            writeLog("size = %d", count);
        m_selection.insert(QLatin1String(request.key), false);
        return;
    }
    // The whole-kind job takes no ids: it erases every record of the kind.
    post(request, {[kind] {
             (CController::GetInstance()->*findDataKind(kind)->eraseWhole)();
         }});
    if (request.debugLine)
        qDebug() << request.debugLine;
    writeLog("%s", request.postedLog);
}

void RecordErasePoster::postPerAccount(EraseMode mode)
{
    QMap<qint64, QVector<qint64>> accounts;
    ZuScanResultView *view = m_flow.results;
    if (view) {
        // The conversations the results window hands on: checked, of accounts whose box is checked.
        QSet<qint64> picked;
        // Only the picks of the per-account kind are kept; if eraseSelection() lists that kind
        // more than once, the last list replaces the earlier ones.
        for (const ScanKindPick &pick : view->eraseSelection()) {
            if (pick.kind == ScanKind::WeChat)
                picked = QSet<qint64>(pick.ids.begin(), pick.ids.end());
        }
        for (const WeChatAccountRecord &account : view->lists().weChatAccounts) {
            QVector<qint64> ids;
            for (const QSharedPointer<WeChatSessionRecord> &session : account.m_conversations) {
                // A conversation is kept only when its pointer is set and its id was picked. An
                // account left with no kept ids gets no job.
                if (session && picked.contains(session->m_id))
                    ids << session->m_id;
            }
            if (!ids.isEmpty())
                accounts.insert(account.m_id, ids);
        }
    }
    const EraseCategory &request = *findEraseCategory(ScanKind::WeChat);
    if (accounts.isEmpty()) {
        m_selection.insert(QLatin1String(request.key), false);
        return;
    }
    // One job per account, each reporting its own end: a stop between them leaves the
    // first erased and the next never begun, and the run knows it.
    std::vector<std::function<void()>> jobs;
    // QMap iterates in key order, so jobs are posted by ascending account id: accounts 7 and 3
    // give the job for 3 first, then 7.
    for (auto it = accounts.constBegin(); it != accounts.constEnd(); ++it) {
        QMap<qint64, QVector<qint64>> one;
        one.insert(it.key(), it.value());
        // Each job captures its own one-entry map by value, so it erases exactly one account.
        jobs.push_back([mode, one] { CController::GetInstance()->PostEraseWeChatDataTask(mode, one); });
    }
    post(request, jobs);
}
