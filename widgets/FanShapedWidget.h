#pragma once

#include "FanShapeInfo.h"

#include <QWidget>

// The 100 x 100 donut of used against free space: the used colour all round,
// the free share from 12 o'clock counter-clockwise, a white hole. Draws
// nothing while the total is 0. GUI thread only.
class FanShapedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FanShapedWidget(QWidget *parent = nullptr);

    void setFanInfo(const FanShapeInfo &info);
    FanShapeInfo fanInfo() const { return m_info; }
    // The free pie's span in 1/16 degree; a free count above the total covers the circle.
    int freeSpan() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FanShapeInfo m_info;
};
