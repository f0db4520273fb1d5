#pragma once

#include "ScanRecords.h"

#include <QList>
#include <QWidget>

class JStyleTableWidget;
class ZuCustomNOButton;

// The app page of the private-fragments erase: the scan result as a grid of fifteen app tiles
// (three rows of five). The user picks among the apps that have a figure; "Erase Now"
// is enabled while at least one is picked. The page shows a copy of the store's fragment
// app list that the model fills; a pick is written into its copy and, under the store's
// lock, into the store's item, where the model reads it. Made and owned by the model; GUI
// thread only.
class ZuFragmentAppView : public QWidget
{
    Q_OBJECT

public:
    explicit ZuFragmentAppView(QWidget *parent = nullptr);

    // Rebuilds the grid from a copy of the list.
    void SetAppList(const QList<PhotoRecord> &apps);
    const QList<PhotoRecord> &apps() const { return m_apps; }
    bool IsShown() const { return m_bShown; }

    JStyleTableWidget *table() const { return m_table; }
    ZuCustomNOButton *eraseNowButton() const { return m_eraseNow; }
    ZuCustomNOButton *backButton() const { return m_back; }

signals:
    void signalClickedErase(int page);
    void signalClickedBack(int page);

public slots:
    void slotCheckedSingleAppState(int aId, bool check);
    void checkEreaseButtonState();
    void slotClickedBackBtn();
    void slotClickedEraseNowBtn();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void InitView();
    void FillAppGrid();

    QList<PhotoRecord> m_apps;
    bool m_bShown = false;
    JStyleTableWidget *m_table;
    ZuCustomNOButton *m_eraseNow;
    ZuCustomNOButton *m_back;
};
