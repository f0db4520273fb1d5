#pragma once

#include "RecordTableModel.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class QTableView;
class ZuCheckStateDelegate;
class ZuHeaderCheckBox;

// The shape every record table page of the results window shares: a styled table over
// one of the store's record lists (a RecordTableModel, so rows are read only as they
// are painted and a long list opens at once), a painted check column 0 with the select-
// all box over its header, and the check protocol with the window:
//  - checkCheckSignal(int) gives the page's overall state (0 none, 1 some, 2 all) after
//    a user change on the page (a row box, the header box);
//  - receiveLeftCheckBoxState(bool) takes the kind box of the window's tree: every
//    record to that state, nothing emitted back.
// The states live in the records (or, for kinds erased as a whole, in the page), never
// in widgets, so rows not yet painted count by their records in every count.
//
// View mode 0 (deleted data) hides the check column and the header box: there the
// tree box alone selects all or nothing.
//
// GUI thread only. The page owns its table, model and boxes (Qt children); the list
// belongs to the store, which keeps it unchanged while the page exists.
class RecordTablePage : public QWidget
{
    Q_OBJECT
public:
    int viewMode() const { return m_viewMode; }
    QTableView *table() const { return m_table; }
    RecordTableModel *model() const { return m_model; }
    ZuCheckStateDelegate *checkDelegate() const { return m_delegate; }
    ZuHeaderCheckBox *headerBox() const { return m_headerBox; }

    // Reads the list again (the window calls it once, right after making the page).
    virtual void ReloadData();
    // The page's overall state over every record: 2 all (also with no record), 0 none,
    // 1 some.
    int CheckState() const;

    // text as it fits width pixels in font, cut at the right with an ellipsis.
    static QString ElideText(const QFont &font, const QString &text, int width);

signals:
    void checkCheckSignal(int check);

public slots:
    void receiveLeftCheckBoxState(bool checked);

protected:
    RecordTablePage(int viewMode, const QString &objectName, QWidget *parent);
    // Shows model (whose columns are set) in the table with the given column widths;
    // hidden lists the columns never shown (the key column). The check column shows
    // only when checkColumnShown and the view mode is not 0.
    void setUpTable(RecordTableModel *model, const QVector<int> &widths, const QVector<int> &hidden,
                    bool checkColumnShown = true);
    // The table's style sheet (the pages differ in their selection colour).
    void setTableStyle(const QString &styleSheet);
    // Where the table goes; a page with a side pane adds the pane beside it.
    QLayout *tableLayout() const { return m_layout; }

private:
    const int m_viewMode;
    QTableView *m_table;
    QLayout *m_layout;
    QPointer<RecordTableModel> m_model; // cleared should anything delete the model
    ZuCheckStateDelegate *m_delegate = nullptr;
    ZuHeaderCheckBox *m_headerBox = nullptr;
};
