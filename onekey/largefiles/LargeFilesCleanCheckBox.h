#pragma once

#include <QWidget>

class QCheckBox;

// The check box in column 0 of a large-file table row. Reports every change of its
// state, by the user or by a setter, with the row and column it was placed at, so the
// page can copy the state into the row's record. Owned by the table (a cell widget);
// GUI thread only.
class LargeFilesCleanCheckBox : public QWidget
{
    Q_OBJECT

public:
    explicit LargeFilesCleanCheckBox(QWidget *parent = nullptr);
    ~LargeFilesCleanCheckBox() override;

    // A change of state emits clickedTable; the same state emits nothing.
    void setChecked(bool checked);
    Qt::CheckState checkState() const;
    void setPosition(int row, int column);
    int row() const { return m_row; }
    int column() const { return m_column; }
    QCheckBox *checkBox() const { return m_checkBox; }

    // The six indicator rules with the "checkbox2_" skin images and the indicator's size;
    // the page's select-all box wears them too.
    static QString indicatorStyleSheet();

signals:
    void clickedTable(int mRow, int mColumn);

private slots:
    void clickedTableCheckBox(int state);

private:
    QCheckBox *m_checkBox = nullptr;
    int m_row = 0;
    int m_column = 0;
};
