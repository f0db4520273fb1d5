#include "ZuMovieGate.h"

#include <QLabel>
#include <QMovie>
#include <QStackedWidget>
#include <QTest>

// A gated movie runs only while its label is on screen: hidden pages decode no frames.
class TestZuMovieGate : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_pages = new QStackedWidget;
        m_label = new QLabel;
        m_other = new QLabel;
        m_pages->addWidget(m_other);
        m_pages->addWidget(m_label);
    }
    void cleanup() { delete m_pages; }

    void startedWhileHiddenWaitsForShow()
    {
        QMovie *movie = ZuMovieGate::playOnLabel(m_label, kGif);
        QVERIFY(movie->isValid());
        QVERIFY(movie->frameCount() > 1);
        QCOMPARE(movie->parent(), m_label);
        // Not even started (no frame decoded) while hidden.
        QCOMPARE(movie->state(), QMovie::NotRunning);

        m_pages->show();
        QCOMPARE(movie->state(), QMovie::NotRunning); // its page is not the current one
        m_pages->setCurrentWidget(m_label);
        QCOMPARE(movie->state(), QMovie::Running);
        const int frame = movie->currentFrameNumber();
        QTRY_VERIFY(movie->currentFrameNumber() != frame);

        m_pages->setCurrentWidget(m_other);
        QCOMPARE(movie->state(), QMovie::Paused);
        m_pages->setCurrentWidget(m_label);
        QCOMPARE(movie->state(), QMovie::Running);
        m_pages->hide(); // the whole window
        QCOMPARE(movie->state(), QMovie::Paused);
    }

    void playOnShownLabelStartsAtOnce()
    {
        m_pages->setCurrentWidget(m_label);
        m_pages->show();
        QMovie *movie = ZuMovieGate::playOnLabel(m_label, kGif);
        QCOMPARE(movie->state(), QMovie::Running);
        QCOMPARE(m_label->movie(), movie);
    }

    void ownerDecisionsHold()
    {
        auto *movie = new QMovie(kGif, QByteArray(), m_label);
        m_label->setMovie(movie);
        ZuMovieGate::attach(movie, m_label);
        m_pages->setCurrentWidget(m_label);
        m_pages->show();
        QCOMPARE(movie->state(), QMovie::NotRunning); // not started by the gate
        movie->start();
        QCOMPARE(movie->state(), QMovie::Running);

        // Paused by its owner: showing the page again does not resume it.
        movie->setPaused(true);
        m_pages->setCurrentWidget(m_other);
        m_pages->setCurrentWidget(m_label);
        QCOMPARE(movie->state(), QMovie::Paused);

        // Stopped while hidden: stays stopped when shown.
        movie->setPaused(false);
        m_pages->setCurrentWidget(m_other);
        movie->stop();
        m_pages->setCurrentWidget(m_label);
        QCOMPARE(movie->state(), QMovie::NotRunning);

        // Resumed by its owner while hidden: waits for the page.
        movie->start();
        QCOMPARE(movie->state(), QMovie::Running);
        m_pages->setCurrentWidget(m_other);
        movie->setPaused(false);
        QCOMPARE(movie->state(), QMovie::Paused);
        m_pages->setCurrentWidget(m_label);
        QCOMPARE(movie->state(), QMovie::Running);
    }

private:
    const QString kGif = QStringLiteral(VESTO_BIN_DIR "/skin/Scan.gif");
    QStackedWidget *m_pages = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_other = nullptr;
};

QTEST_MAIN(TestZuMovieGate)
#include "TestZuMovieGate.moc"
