#pragma once

#include <QTreeWidget>

// A plain tree whose vertical scroll bar has the toolkit's slim look.
// GUI thread only.
class ZuStyleTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ZuStyleTreeWidget(QWidget *parent = nullptr);
};
