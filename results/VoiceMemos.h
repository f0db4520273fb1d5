#pragma once

#include <ScanRecords.h>

#include <QList>
#include <QVector>
#include <QWidget>

class JStyleTableWidget;
class ScanResultState;
class QAction;
class QGridLayout;
class QMenu;

// The voice memo page of the results window: the memos of the store's list as a grid
// of tiles, five to a row, each with the audio picture and the memo's name, and a
// right-click menu with "Check All" and "Uncheck All".
//
// Voice memos are erased as a whole kind: the page never writes a record. Its picks
// reach the erase only through checkCheckSignal, which sets the kind's box in the
// tree. View mode 1 gives every tile a check box; view mode 0 (deleted data, the only
// scan that loads memos) shows plain tiles and the menu sets the kind box alone.
//
// The memo list belongs to the store and is not reloaded while the page exists (the
// window deletes the page before a new scan). GUI thread only; owns its menu.
class VoiceMemos : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kColumns = 5;

    VoiceMemos(int viewMode, QList<VoiceMemoRecord> *memos, QWidget *parent = nullptr);
    ~VoiceMemos() override;

    void ReloadData();
    bool IsDataChanged() const;

    // The state of the window that made the page (null: used on its own, no results
    // shown): the menu changes nothing until the results are shown.
    void setResultState(const ScanResultState *state) { m_resultState = state; }

    JStyleTableWidget *table() const { return tableWidget; }
    QMenu *menu() const { return m_menu; }
    QAction *checkAllAction() const { return m_checkAll; }
    QAction *uncheckAllAction() const { return m_uncheckAll; }
    int shownCount() const { return m_shown.size(); }

signals:
    void checkCheckSignal(int check);

public slots:
    void receiveLeftCheckBoxState(bool check);

private slots:
    void SltSelectAllVoiceMemo();
    void SltUnSelectVoiceMemo();
    void slotCheckedSingleAppVideoState(const QString &key, bool checked);
    void ShowMenu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitView();
    void CopyRecords();
    bool InitTable();
    void FillTiles();
    void setAllBoxes(bool check);
    int countChecked() const;

    int m_viewMode;
    QList<VoiceMemoRecord> *m_memos;
    QVector<const VoiceMemoRecord *> m_shown;
    QString m_picture;
    QMenu *m_menu = nullptr;
    QAction *m_checkAll = nullptr;
    QAction *m_uncheckAll = nullptr;
    const ScanResultState *m_resultState = nullptr; // the window's

    QGridLayout *gridLayout = nullptr;
    JStyleTableWidget *tableWidget = nullptr;
};
