#pragma once

#include "PageTargets.h"

#include <QWidget>

namespace Ui {
class ZuStyleScanProcessView;
}
class QMovie;
class RunGuard;

// The page one-key clean shows while a scan runs: the request not to use the
// device, the progress panel with its minute forecast, a Stop button and the
// scan's own GIF. A confirmed stop unlocks the other tabs, stops every device
// job and names the page to show next; the page never learns how the scan
// ends (the model switches away when the results arrive). Owns its form and
// movie; reads the scan's run guard (the model's) for its Stop box. GUI thread only.
class ZuStyleScanProcessView : public QWidget
{
    Q_OBJECT
public:
    // gifFile is a full path; pageIndex is the model's page number of this view.
    explicit ZuStyleScanProcessView(const QString &gifFile, QWidget *parent = nullptr, int pageIndex = 0);
    ~ZuStyleScanProcessView() override;

    // Progress panel with the fixed 5-minute forecast (junk-file and app scans).
    void startGif();
    // Progress panel with one minute per whole 3 GiB in use, plus two.
    void startGifWithForecast();
    void setLabelText(const QString &text);
    void showStopButton();

    int pageIndex() const { return m_pageIndex; }
    // Where a confirmed Stop leads (stopped); without one, the flow's first page.
    void setTargets(const PageTargets &targets) { m_targets = targets; }
    // The scan run whose Stop box this page asks; without one, the answer counts while
    // the page is visible.
    void setRunGuard(RunGuard *run) { m_run = run; }

signals:
    // The page the model is to show next after a confirmed Stop.
    void ShowNextView(int page);

public slots:
    void StartScan(int type);
    void StopScan();

private:
    Ui::ZuStyleScanProcessView *m_ui;
    QMovie *m_movie;
    int m_pageIndex;
    PageTargets m_targets;
    RunGuard *m_run = nullptr;
    int m_startCalls = 0;
    int m_startTypeSum = 0;
};
