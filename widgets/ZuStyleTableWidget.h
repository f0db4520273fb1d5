#pragma once

#include <QTableWidget>

// The record table: blue header at least 40 px high, slim scroll bars, white
// rows without focus frame, no editing, one whole row selected at a time.
// Pages may lay their own style sheet, delegate and selection over this.
// GUI thread only.
class ZuStyleTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit ZuStyleTableWidget(QWidget *parent = nullptr);
};
