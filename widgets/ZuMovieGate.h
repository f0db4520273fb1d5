#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class QMovie;
class QWidget;

// Runs a movie only while the widget that shows it is on screen. The pages build their
// animations up front, and a QMovie running on a hidden page decodes a frame on every
// tick for nothing. The owner starts and stops the movie as before; a start while the
// view is hidden waits for the view to be shown, and hiding the view pauses the movie
// until it is shown again. A movie the owner paused itself stays paused.
// playOnLabel on a hidden label does not even decode the first frame until it is shown.
// GUI thread only. The gate is a child of the movie and goes with it.
class ZuMovieGate : public QObject
{
public:
    static void attach(QMovie *movie, QWidget *view);

    // A gated movie of gifFile shown and started on label, owned by label.
    static QMovie *playOnLabel(QLabel *label, const QString &gifFile);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZuMovieGate(QMovie *movie, QWidget *view);
    void onStateChanged(int state);

    QMovie *m_movie;
    QPointer<QWidget> m_view;
    // Paused (or, from playOnLabel, not yet started) by the gate, not by the owner:
    // runs when the view is shown.
    bool m_held = false;
};
