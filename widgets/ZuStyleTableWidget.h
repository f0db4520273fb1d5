#pragma once

#include <QPointer>
#include <QTableWidget>

class ZuCheckStateDelegate;
class ZuHeaderCheckBox;

// The record table: blue header at least 40 px high, slim scroll bars, white
// rows without focus frame, no editing, one whole row selected at a time.
// Pages may lay their own style sheet, delegate and selection over this.
// GUI thread only.
class ZuStyleTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit ZuStyleTableWidget(QWidget *parent = nullptr);

    // Shows column's check state (the items' Qt::CheckStateRole, e.g.
    // QTableWidgetItem::setCheckState) as painted skin boxes, with a select-all
    // box over the column's header section (with headerBox). Once per table;
    // a second call returns the first delegate. The table owns both.
    ZuCheckStateDelegate *useCheckColumn(int column = 0, bool headerBox = true);
    ZuCheckStateDelegate *checkDelegate() const;
    ZuHeaderCheckBox *headerCheckBox() const;

private:
    QPointer<ZuCheckStateDelegate> m_checkDelegate;
    QPointer<ZuHeaderCheckBox> m_headerCheckBox;
};
