#pragma once

#include <QScrollArea>

// A frameless scroll area with the slim bar. It sums every content move (Qt's
// sign: scrolling down gives a negative dy) and reports the sums before the
// contents move; the sums are never reset, so minus the vertical one is the
// scroll position. GUI thread only.
class ZuStyleScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit ZuStyleScrollArea(QWidget *parent = nullptr);

    int scrollX() const { return m_scrollX; }
    int scrollY() const { return m_scrollY; }

signals:
    void signalScrollPoint(int x, int y);

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    int m_scrollX = 0;
    int m_scrollY = 0;
};
