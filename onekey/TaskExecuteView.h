#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QMovie;
class ZuCustomNOButton;
class ZuProgressBarGif;

// The texts and pictures of one progress page.
struct TaskPageTexts
{
    QString devicePicture;
    QString gifPath;
    QString infoText;
    QString buttonText;
};

// Progress page of a one-key job: OneKeyPage::JunkCleaning, PhotoBackingUp (the backup
// before a photo compression) and PhotoCompressing. The page chooses its texts and picture.
// The two photo pages show a counter and a percent driven by the model; the junk page shows
// its animation. Stop stops every device job at once and asks for the stopped page
// (JunkStopped from the junk page, CompressStopped from the others). Owns its children and
// its movie; GUI thread only.
class TaskExecuteView : public QWidget
{
    Q_OBJECT

public:
    TaskExecuteView(QWidget *parent, int page);
    ~TaskExecuteView() override;

    // The bar at 1 %: called before each compression.
    void StartPercentPhase();
    void ApplyPageTexts(const TaskPageTexts &texts);
    void ResetView();
    void InitStopButton();
    void HideStopButton();
    void DisableStopButton();
    void SetAutoFinish() { m_autoFinish = true; }
    void SetShowCount() { m_showCount = true; }
    void SetIgnoreData() { m_ignoreData = true; }
    void SetValueRate(int rate) { m_valueRate = quint32(qMax(0, rate)); }
    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool IsCancelled() const { return m_cancelled; }
    int GetResultCode() const { return m_resultCode; }

    int page() const { return m_page; }
    int totalCount() const { return m_totalCount; }
    quint64 maxValue() const { return m_maxValue; }
    quint64 doneCount() const { return m_doneCount; }
    quint64 accumulated() const { return m_accumulated; }
    QLabel *infoLabel() const { return m_labelInfo; }
    ZuProgressBarGif *progressPanel() const { return m_widgetPro; }
    ZuCustomNOButton *stopButton() const { return m_pushButton; }
    QMovie *movie() const { return m_movie; }

    // The percent of done out of total: 0 for a total of 0 or less, never above 100.
    static int percentOf(qint64 done, qint64 total);

signals:
    void onShowNextView();
    void onShowResultView(qulonglong accumulated);
    void onClickedCancel(int page);
    void ShowNextView(int page);

public slots:
    void SetMaxValue(qulonglong value);
    void SetMaxSize(int nCount);
    void SetViewData(int id, qulonglong value);
    void SetExportData(int nCountNum);
    void SetExpressionData(int times, qulonglong value);

private slots:
    void ShowResultView();
    void ClickedCancel();

private:
    void setupForm();
    // labelInfo as "<html>...": the pieces in order around a figure in orange.
    void showCounter(const QString &lead, const QString &leadStyle, const QString &figure);

    QLabel *m_labelImageMini = nullptr;
    QLabel *m_labelInfo = nullptr;
    ZuProgressBarGif *m_widgetPro = nullptr;
    ZuCustomNOButton *m_pushButton = nullptr;
    QLabel *m_labelImageMax = nullptr;
    QWidget *m_widget2 = nullptr;

    bool m_autoFinish = false;
    bool m_showCount = false;
    bool m_ignoreData = false;
    quint32 m_valueRate = 100;
    quint64 m_maxValue = 0;
    quint64 m_doneCount = 0;
    int m_totalCount = 0;
    quint64 m_accumulated = 0;
    int m_resultCode = 0;
    bool m_cancelled = false;
    QMovie *m_movie = nullptr; // child of m_labelImageMax
    TaskPageTexts m_pageTexts;
    int m_page;
};
