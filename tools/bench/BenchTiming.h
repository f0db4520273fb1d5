#pragma once
// Shared by the benchmarks: a step timed until the window has painted, the counts and
// count options of the command line, and a probe of how long the event loop keeps a 16 ms timer
// waiting. Header only; GUI thread.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Milliseconds of step, including the paint it causes.
template<typename Step> double timed(QWidget *window, Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    window->repaint();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// The count after name in args (at least 1), both taken out of args; fallback when the
// option is not there.
inline int takeCountOption(QStringList *args, const QString &name, int fallback)
{
    const int at = args->indexOf(name);
    if (at < 0 || at + 1 >= args->size())
        return fallback;
    const int count = qMax(1, args->at(at + 1).toInt());
    args->removeAt(at + 1);
    args->removeAt(at);
    return count;
}

// The record counts given on the command line; fallback alone when none is given.
inline QList<int> benchSizes(int argc, char *argv[], int fallback)
{
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes << fallback;
    return sizes;
}

// A 16 ms timer that records the longest gap between its ticks once started.
class LoopProbe
{
public:
    LoopProbe()
    {
        m_clock.start();
        m_timer.setInterval(16);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_worstGap = qMax(m_worstGap, now - m_lastTick);
            m_lastTick = now;
        });
    }
    void start()
    {
        m_lastTick = m_clock.elapsed();
        m_timer.start();
    }
    qint64 worstGap() const { return m_worstGap; }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_lastTick = 0;
    qint64 m_worstGap = 0;
};
