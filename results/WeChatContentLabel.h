#pragma once

#include <QLabel>

// The label that holds a WeChat message's bubble: a click on it is reported (and the
// row toggles its check box). GUI thread only.
class WeChatContentLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void labelClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
