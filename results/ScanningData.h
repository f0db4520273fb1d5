#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// The page of the results window's page host while a scan runs (the scanning GIF) and
// after a scan that found nothing (a still picture, a short text and a "click here"
// link that opens the feedback dialog). It holds no data and decides nothing: the
// results window makes it, tells it what to show and deletes it at its next reset.
// GUI thread only; the movie is a child of the picture label.
class ScanningData : public QWidget
{
    Q_OBJECT

public:
    explicit ScanningData(QWidget *parent = nullptr);
    ~ScanningData() override;

    // Plays the GIF; flag 1 also hides the text box.
    void SetMovie(const QString &path, int flag);
    // Stops and drops the current movie, then plays the new one (text box untouched).
    void ReplaceMovie(const QString &path);
    void StopMovie();
    // Stops the movie and shows the still picture; flag 1 shows the text box, any other
    // value hides it.
    void ShowNoDataImage(const QString &path, int flag);

    QMovie *movie() const { return m_movie; }
    QWidget *textBox() const { return m_textBox; }

public slots:
    // The link's action: the feedback dialog, whatever the link's target.
    void slotClickedHere(const QString &link);

private:
    QLabel *m_image;
    QWidget *m_textBox;
    QMovie *m_movie = nullptr;
};
