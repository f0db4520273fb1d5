#pragma once

#include <QWidget>

class QLabel;

// The page a stopped erase run of the deleted-files, private-data and fragment flows ends
// on: "Stopped by user", the two step pictures, what was erased and what was not, and
// Home. Showing it gives the other tabs back. No device work, no timers. Built by its
// model, lives as long as it. GUI thread only.
class ErasingReturnView : public QWidget
{
    Q_OBJECT

public:
    explicit ErasingReturnView(QWidget *parent = nullptr);

    // Sets the two step pictures (deletion done, erasure failed).
    void SetResultImages();
    // How the stopped run really ended: each step (the deletion, the overwrite of the free
    // space) is ticked only when it finished; the erased, the may-be-erased (begun, some of
    // it perhaps erased) and the not erased items (category keys or app names) are listed.
    void setStepResult(bool deletionDone, bool erasureDone, const QStringList &erased, const QStringList &notErased,
                       const QStringList &mayBeErased = QStringList());
    bool deletionDone() const { return m_deletionDone; }
    bool erasureDone() const { return m_erasureDone; }
    QString erasedText() const;
    QString notErasedText() const;
    QString mayBeErasedText() const;

signals:
    void SignalSwitchPage(int page);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void OnClickedHomeBtn();

private:
    QLabel *m_deletionImage;
    QLabel *m_erasureImage;
    QLabel *m_erased;
    QLabel *m_notErased;
    QLabel *m_mayBeErased;
    bool m_deletionDone = true;
    bool m_erasureDone = false;
};
