#pragma once

#include <QWidget>

class QLabel;
class ZuCustomNOButton;

// Result page of an erase run that did not fully succeed: an error, a stop by the user,
// or a run whose deletion finished while a later step did not. One class serves every
// erase model; each instance is put in one of four variants, and each variant call says
// whether the "Fill the empty space on the device" line is listed. The list names only the
// steps that did not finish: a variant whose deletion finished leaves out "Erase private
// data and system settings". Built by its model,
// lives as long as it. GUI thread only.
class EraseAllDataFailureView : public QWidget
{
    Q_OBJECT

public:
    explicit EraseAllDataFailureView(QWidget *parent = nullptr);

    void SetErrorVariant(bool showFillLine);
    // An error after every picked kind was erased (a failed restore): the deletion is ticked.
    void setErrorAfterDeletionVariant(bool showFillLine);
    void SetCompletedVariant(bool showFillLine);
    void SetStoppedVariant(bool showFillLine);
    void SetStoppedAfterDeletionVariant(bool showFillLine);

signals:
    void SignalSwitchPage(int page);

public slots:
    void slotWhyFialed(const QString &url);
    void TestClickedToHome();

private:
    void setVariant(const QString &title, bool deletionDone, bool showFillLine, bool stopped);

    QLabel *m_title;
    QLabel *m_link;
    QLabel *m_deletionImage;
    QLabel *m_erasureImage;
    QLabel *m_failedHeading;
    QLabel *m_privateLine;
    QLabel *m_fillLine;
    ZuCustomNOButton *m_home;
};
