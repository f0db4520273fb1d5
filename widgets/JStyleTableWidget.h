#pragma once

#include <QTableWidget>

// A table used as a grid of cell widgets: mouse presses never select or edit
// cells (the cell widgets still get their own clicks); a right press is
// reported. GUI thread only.
class JStyleTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit JStyleTableWidget(QWidget *parent = nullptr);

signals:
    void SglRightBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
