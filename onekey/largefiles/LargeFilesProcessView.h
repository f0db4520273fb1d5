#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QMovie;
class RunGuard;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The one-key clean's progress page of the photo and large-file exports and deletions,
// one page per job, its kind being its OneKeyPage: PhotoExporting, PhotoExportDeleting,
// LargeExporting and LargeDeleting (the large-file back-up and delete). The large-file export
// shows a percentage of the files reported so far; the other three an animation with a
// forecast that starts again each time the page shows. The page never leaves by itself:
// the model switches away when the job ends, or when Stop, once confirmed, asks for the
// job's stopped page (onClickedCancel with the result page of the kind), as long as the
// job's run (its run guard, the model's) is the one that asked. Owns its children and its
// movie; GUI thread only.
class LargeFilesProcessView : public QWidget
{
    Q_OBJECT

public:
    LargeFilesProcessView(QWidget *parent, int kind);
    ~LargeFilesProcessView() override;

    // The LargeExporting page before each large-file export: the percent phase at 1 %.
    void ResetProgress();
    void SetExportTotal(int total) { m_exportTotal = total; }
    int exportTotal() const { return m_exportTotal; }

    // The finished page a Stop of this kind shows (PhotosExported, PhotosDeleted,
    // LargeExported, LargeDeleted; -1 for another kind).
    static int resultPageOf(int kind);
    // The percentage of n reported files out of total, 0 for a total of 0.
    static int exportPercent(int n, int total);

    int kind() const { return m_kind; }
    QString infoText() const;
    QString phonePicture() const { return m_phonePicture; }
    QString bigPicture() const { return m_bigPicture; }
    QMovie *movie() const { return m_movie; }
    ZuProgressBarGif *progressPanel() const { return widgetPro; }
    // The job's run; without one, Stop's answer counts while the page is visible.
    void setRunGuard(RunGuard *run) { m_run = run; }

signals:
    // Declared for the host; the page never emits it.
    void onShowNextView(int page);
    // Stop was confirmed: the model stops the job and shows this page.
    void onClickedCancel(int page);

public slots:
    void SetLargeFileView(int n);
    void clickedStop();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupForm();
    bool applyKind();
    void applyViewInfo(const QString &phone, const QString &gif, const QString &info);
    void startForecast();

    int m_kind;
    QString m_phonePicture;
    QString m_bigPicture;
    QString m_infoText;
    QMovie *m_movie = nullptr; // owned through labelImageMax
    int m_exportTotal = 0;

    QLabel *labelImageMini = nullptr;
    QLabel *labelInfo = nullptr;
    ZuProgressBarGif *widgetPro = nullptr;
    ZuCustomNOButton *btnStop = nullptr;
    QLabel *labelImageMax = nullptr;
    RunGuard *m_run = nullptr;
};
