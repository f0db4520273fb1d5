#pragma once

#include "ZuImageButtonCore.h"

#include <QWidget>

// ZuStyleButton's state machine and pictures on a plain widget, without text.
// Kept for completeness; the program builds none. GUI thread only.
class ZuStyleButtonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZuStyleButtonWidget(QWidget *parent = nullptr);

    void setImages(const QString &normal, const QString &hover, const QString &pressed, const QString &disabled);
    void setIconImages(const QString &normal, const QString &hover, const QString &pressed);
    void setImageRect(const QRect &rect);

    virtual void refresh();

    int state() const { return m_core.state(); }

signals:
    void signalUpdate();
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ZuImageButtonCore m_core;
};
