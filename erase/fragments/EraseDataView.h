#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class CEraseDataWid;
class EraseRun;
class QLabel;
class QMovie;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The erase page of the private-fragments erase: shown while the picked apps' data is erased,
// after the fill passes and before the restore. Passive: it listens to no device signal
// and switches no page; the model drives it and hears of a confirmed stop through
// signalEraseDataClickedStopBtn. Built by the model's page stack, lives as long as it;
// owns its movie. GUI thread only.
class EraseDataView : public QWidget
{
    Q_OBJECT

public:
    explicit EraseDataView(QWidget *parent = nullptr);
    ~EraseDataView() override;

    // Restarts the device picture and the panel's animation with a one-minute forecast,
    // with the running look and its Stop.
    void StartEraseAnimation();
    // A stop awaits the app erase the device runs: "Cancelling", no Stop.
    void showCancelling();
    // Hands the run's picks (app name -> picked) to the erase list box, under title.
    void SetEraseList(const QString &title, const QMap<QString, bool> &apps);

    // The flow's run: its end closes the Stop box, a Stop answered after the run moved on
    // changes nothing, and while it awaits a stop a second Stop asks nothing.
    void setRun(EraseRun *run) { m_run = run; }
    CEraseDataWid *eraseList() const { return m_list; }
    ZuProgressBarGif *progress() const { return m_progress; }
    QMovie *movie() const { return m_movie; }

signals:
    // The user confirmed the stop; always 0 (the start page).
    void signalEraseDataClickedStopBtn(int page);

private slots:
    void OnClickedEraseDataStopBtn();

private:
    QMovie *m_movie = nullptr;
    QLabel *m_picture;
    ZuProgressBarGif *m_progress;
    QLabel *m_info;
    ZuCustomNOButton *m_stop;
    CEraseDataWid *m_list;
    EraseRun *m_run = nullptr;
};
