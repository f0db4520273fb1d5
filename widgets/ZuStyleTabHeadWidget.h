#pragma once

#include <QWidget>

class QVBoxLayout;

// A vertical column meant for 135 x 100 check-box buttons that reports the
// page picked. No window builds it today. GUI thread only.
class ZuStyleTabHeadWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZuStyleTabHeadWidget(QWidget *parent = nullptr);

signals:
    void onClickPage(int page);

private slots:
    void ClickPage(int page);

private:
    QVBoxLayout *m_layout;
};
