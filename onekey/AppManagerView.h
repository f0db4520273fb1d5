#pragma once

#include "AppResultInfo.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QMovie;
class ZuCustomNOButton;
class ZuStyleTableWidget;

// The app page of the one-key model (OneKeyPage::AppManager): the apps of the last app
// scan, one row each in the order the device reported them, ticked one by one or all at
// once; Remove asks for a confirmation and the model's run removes the ticked apps one after
// another. While a run lasts the row being removed shows the busy marker and each removed
// row the done marker, as the model reports them (showAppEnded). Table row i, apps()[i] and entry
// i of the store's app list describe the same app between a fill and the next removal; the
// tick boxes and Remove stay disabled during a run, so no second request can be built from
// the store's flags while they are out of step. Owns its children and the busy movie; GUI
// thread only.
class AppManagerView : public QWidget
{
    Q_OBJECT

public:
    enum Column { CheckColumn, NameColumn, VersionColumn, SizeColumn, MarkerColumn, ColumnCount };

    explicit AppManagerView(QWidget *parent);
    ~AppManagerView() override;

    // Unticks the select-all box without a signal.
    void ClearSelectAll();
    // Fills the table from the list (every row unticked); Remove disabled.
    void SetApps(const QList<AppResultInfo> &apps);
    // A removal runs, first the app with this id: its row busy, Remove, Back and the ticks
    // disabled.
    void showRemoving(const QString &first);
    // The app's removal ended: its row marked done when removed, else unmarked; next (when
    // not empty) is removed now.
    void showAppEnded(const QString &identifier, bool removed, const QString &next);
    // Nothing was posted (no device): the page says so and stays as it was.
    void tellNotStarted();
    // The page, its table and Back enabled again.
    void ReenableView();

    // The icon file of an app: its name and ".png" in "appIconTemp/" under the temp folder, else the
    // skin's "app_default.png" (also for a name that could leave that folder).
    static QString iconPathFor(const QString &name);

    const QList<AppResultInfo> &apps() const { return m_apps; }
    bool isRemoving() const { return m_removing; }
    ZuStyleTableWidget *table() const { return m_tableWidget; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    ZuCustomNOButton *removeButton() const { return m_pushButtonUninstall; }
    ZuCustomNOButton *backButton() const { return m_pushButtonBack; }
    // "busy", "done" or "" for the row's column 4.
    QString markerOf(int row) const;

signals:
    void onShowBackView(int page);
    // The user confirmed the removal of the ticked apps (the store's checked apps).
    void removeRequested();

public slots:
    void SetAppChecked(bool check);
    void SetUnintallPushButtonState(bool check);
    void SLOT_UninstallCheckedApp();
    void slotShowBackView();

private:
    enum class Marker { Busy, Done, None };

    void setupForm();
    void setupTable();
    void appendRow(const AppResultInfo &app, const QString &iconPath);
    void setRemoveEnabled(bool enabled);
    // The select-all box and every row's box.
    void setTicksEnabled(bool enabled);
    int rowOf(const QString &identifier) const;
    void markRow(int row, Marker marker);
    // Writes a tick into apps()[row] and into the store's entry row while it exists.
    void writeChecked(int row, bool checked);

    ZuStyleTableWidget *m_tableWidget = nullptr;
    ZuCustomNOButton *m_pushButtonBack = nullptr;
    ZuCustomNOButton *m_pushButtonUninstall = nullptr;
    QCheckBox *m_selectAll = nullptr;
    QMovie *m_busyMovie = nullptr;
    QList<AppResultInfo> m_apps;
    bool m_removing = false;
};
