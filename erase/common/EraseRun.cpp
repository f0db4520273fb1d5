#include "EraseRun.h"

#include "EraseStopBarrier.h"
#include "Log.h"

#include <algorithm>

EraseRun::EraseRun(int tab, QObject *parent)
    : QObject(parent)
    , m_guard(tab)
{ }

void EraseRun::begin()
{
    ++m_run;
    m_items.clear();
    m_stopping = false;
    m_stopped = false;
    m_cutOff = false;
    m_leftDuringStop = false;
    m_outcome = Outcome::None;
    m_failure = 0;
    m_restartWait.end();
    m_guard.begin();
}

EraseRun::Item *EraseRun::find(const QString &key)
{
    auto it = std::find_if(m_items.begin(), m_items.end(), [&key](const Item &item) { return item.key == key; });
    return it == m_items.end() ? nullptr : &*it;
}

const EraseRun::Item *EraseRun::find(const QString &key) const
{
    return const_cast<EraseRun *>(this)->find(key);
}

void EraseRun::addItem(const QString &key, ItemState state)
{
    if (Item *item = find(key))
        item->state = state;
    else
        m_items.push_back({key, state});
}

void EraseRun::postItem(const QString &key, const std::function<void()> &post)
{
    addItem(key);
    const quint64 run = m_run;
    const bool hasJob = bool(post);
    CController::GetInstance()->PostTask(new EraseStopBarrier(this, [this, run, key, hasJob] {
        Item *item = find(key);
        if (run != m_run || !item || item->state != ItemState::NotStarted)
            return;
        item->state = hasJob ? ItemState::Running : ItemState::Done;
        emit itemsChanged();
    }));
    if (post)
        post();
}

void EraseRun::itemDone(const QString &key)
{
    Item *item = find(key);
    if (!item || item->state == ItemState::Done)
        return;
    item->state = ItemState::Done;
    emit itemsChanged();
}

void EraseRun::itemFailed(const QString &key, int error)
{
    Item *item = find(key);
    if (!item)
        return;
    if (RunGuard::deviceLeft(error)) {
        // Cut off: it may have erased before the phone went. One never begun stays so.
        if (item->state == ItemState::NotStarted)
            return;
        item->state = ItemState::Running;
        if (m_stopping)
            m_cutOff = true;
    } else {
        item->state = ItemState::Failed;
    }
    emit itemsChanged();
}

EraseRun::ItemState EraseRun::state(const QString &key) const
{
    const Item *item = find(key);
    return item ? item->state : ItemState::NotStarted;
}

bool EraseRun::hasItem(const QString &key) const
{
    return find(key) != nullptr;
}

QStringList EraseRun::keysWhere(const std::function<bool(ItemState)> &test) const
{
    QStringList keys;
    for (const Item &item : m_items) {
        if (test(item.state))
            keys << item.key;
    }
    return keys;
}

QStringList EraseRun::items() const
{
    return keysWhere([](ItemState) { return true; });
}

QStringList EraseRun::erased() const
{
    return keysWhere([](ItemState state) { return state == ItemState::Done; });
}

QStringList EraseRun::mayBeErased() const
{
    return keysWhere([](ItemState state) { return state == ItemState::Running; });
}

QStringList EraseRun::notErased() const
{
    return keysWhere([](ItemState state) { return state == ItemState::NotStarted || state == ItemState::Failed; });
}

bool EraseRun::allErased() const
{
    return std::all_of(m_items.begin(), m_items.end(), [](const Item &item) { return item.state == ItemState::Done; });
}

bool EraseRun::anyStarted() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const Item &item) {
        return item.state == ItemState::Running || item.state == ItemState::Done;
    });
}

void EraseRun::stopAll()
{
    if (m_stopping || !m_guard.isActive())
        return;
    CController::GetInstance()->StopAll();
    awaitStop();
}

void EraseRun::stopTask(CController::StopTaskType type)
{
    if (m_stopping || !m_guard.isActive())
        return;
    CController::GetInstance()->StopTask(type);
    awaitStop();
}

void EraseRun::stopAfterJob()
{
    if (m_stopping || !m_guard.isActive())
        return;
    awaitStop();
}

void EraseRun::stopNow()
{
    if (m_stopping || !m_guard.isActive())
        return;
    m_stopped = true;
    end(Outcome::Stopped);
}

void EraseRun::awaitStop()
{
    m_stopping = true;
    m_stopped = true;
    m_cutOff = false;
    writeLog("erase waits for the stopped job after the stop.");
    const quint64 run = m_run;
    // Posted after the stop: the worker reaches it once the job it ran has ended and
    // reported (the tasks queued before a StopAll never start).
    CController::GetInstance()->PostTask(new EraseStopBarrier(this, [this, run] {
        if (run != m_run || !m_stopping)
            return;
        m_stopping = false;
        if (m_cutOff) {
            m_leftDuringStop = true;
            end(Outcome::DeviceLeft);
            return;
        }
        end(Outcome::Stopped);
    }));
}

bool EraseRun::endAsDeviceLeft()
{
    if (m_outcome != Outcome::None || !m_guard.isActive())
        return false;
    m_leftDuringStop = m_stopping;
    m_stopping = false;
    end(Outcome::DeviceLeft);
    return true;
}

void EraseRun::finish()
{
    if (m_outcome == Outcome::None && m_guard.isActive())
        end(Outcome::Finished);
}

void EraseRun::fail(int error)
{
    if (m_outcome != Outcome::None || !m_guard.isActive())
        return;
    m_failure = error;
    end(Outcome::Failed);
}

void EraseRun::abandon()
{
    m_stopping = false;
    m_restartWait.end();
    m_guard.end();
}

void EraseRun::end(Outcome outcome)
{
    m_outcome = outcome;
    m_restartWait.end();
    m_guard.end();
    emit ended(outcome);
}
