#pragma once

#include <QWidget>

namespace Ui {
class ZuStyleTabelWidgetCheckBox;
}
class ZuStyleCheckBoxDH;

// The tri-state box put into a table cell (QTableWidget::setCellWidget). It
// remembers its cell and reports a user click with it. Owner-set states emit
// only stateChanged. Owns its form. GUI thread only.
class ZuStyleTabelWidgetCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit ZuStyleTabelWidgetCheckBox(QWidget *parent = nullptr);
    ~ZuStyleTabelWidgetCheckBox() override;

    void setIcon(const QString &filePath);
    void setBoxSize(const QSize &size);
    void setIconSize(const QSize &size);
    void setTextFont(const QFont &font);
    void setTextPalette(const QPalette &palette);
    void hideBox();

    int checkState() const;
    void setCheckState(int state);
    void setChecked(bool checked);

    void setCell(int row, int column);
    int row() const { return m_row; }
    int column() const { return m_column; }

    ZuStyleCheckBoxDH *checkBox() const;

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);
    void clickedTable(int row, int column);

private slots:
    void ClickedTable();

private:
    Ui::ZuStyleTabelWidgetCheckBox *m_ui;
    int m_row = 0;
    int m_column = 0;
};
