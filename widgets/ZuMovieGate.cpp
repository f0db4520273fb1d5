/*
 * Ties a movie to whether its view is visible. An event filter on the view pauses the movie on
 * Hide and resumes or starts it on Show, and the movie's state signal pauses any start made while
 * the view is hidden. m_held marks the pauses the gate made, so only those are undone.
 */
#include "ZuMovieGate.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

ZuMovieGate::ZuMovieGate(QMovie *movie, QWidget *view)
    : QObject(movie)
    , m_movie(movie)
    , m_view(view)
{
    view->installEventFilter(this);
    connect(movie, &QMovie::stateChanged, this, [this](QMovie::MovieState state) { onStateChanged(state); });
    // Applies the rule to the movie's state at attach time, so a movie already running on a hidden
    // view pauses at once.
    onStateChanged(movie->state());
}

void ZuMovieGate::attach(QMovie *movie, QWidget *view)
{
    if (movie && view)
        new ZuMovieGate(movie, view);
}

QMovie *ZuMovieGate::playOnLabel(QLabel *label, const QString &gifFile)
{
    auto *movie = new QMovie(gifFile, QByteArray(), label);
    label->setMovie(movie);
    auto *gate = new ZuMovieGate(movie, label);
    if (label->isVisible())
        movie->start();
    else
        gate->m_held = true;
    return movie;
}

void ZuMovieGate::onStateChanged(int state)
{
    // A stop by the owner drops any hold, so a later Show does not restart the movie.
    if (state == QMovie::NotRunning) {
        m_held = false;
    } else if (state == QMovie::Running && m_view && !m_view->isVisible()) {
        m_held = true;
        m_movie->setPaused(true);
    }
}

bool ZuMovieGate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::Show && m_held) {
            m_held = false;
            if (m_movie->state() == QMovie::NotRunning)
                m_movie->start();
            else
                m_movie->setPaused(false);
        } else if (event->type() == QEvent::Hide && m_movie->state() == QMovie::Running) {
            m_held = true;
            m_movie->setPaused(true);
        }
    }
    return QObject::eventFilter(watched, event);
}
