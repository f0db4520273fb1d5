#pragma once

#include <QWidget>

class QLabel;

// The page a stopped erase run of the deleted-files, private-data and fragment flows ends
// on: "Stopped by user", the two step pictures and Home. Showing it gives the other tabs
// back. No device work, no timers. Built by its model, lives as long as it. GUI thread only.
class ErasingReturnView : public QWidget
{
    Q_OBJECT

public:
    explicit ErasingReturnView(QWidget *parent = nullptr);

    // Sets the two step pictures (deletion done, erasure failed).
    void SetResultImages();

signals:
    void SignalSwitchPage(int page);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void OnClickedHomeBtn();

private:
    QLabel *m_deletionImage;
    QLabel *m_erasureImage;
};
