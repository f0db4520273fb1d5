#pragma once

#include <QBrush>
#include <QWidget>

// A filled circle of the widget's size: the legend's coloured dot. GUI thread only.
class RoundWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RoundWidget(QWidget *parent = nullptr);

    // Takes effect at the next repaint.
    void setBrush(const QBrush &brush) { m_brush = brush; }
    QBrush brush() const { return m_brush; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QBrush m_brush;
};
