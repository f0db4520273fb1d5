/*
 * Wraps a callback in a worker task whose only work is to queue that callback onto the application
 * object's thread. The callback therefore runs after any report the worker queued there before it.
 */
#include "EraseStopBarrier.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace {
class PassedProcess : public CProcessTask
{
public:
    PassedProcess(QObject *context, std::function<void()> passed)
        : m_context(context)
        , m_passed(std::move(passed))
    { }
    void Process() override
    {
        // Queued behind the job's own reports; the context's thread checks it still lives.
        QPointer<QObject> context = m_context;
        std::function<void()> passed = m_passed;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context, passed] {
                // The QPointer turns null once its object is destroyed, so a context deleted while
                // the task waited gets no call.
                if (context)
                    passed();
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_passed;
};
} // namespace

EraseStopBarrier::EraseStopBarrier(QObject *context, std::function<void()> passed)
{
    setProcess(new PassedProcess(context, std::move(passed)));
}
