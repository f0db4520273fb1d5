#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

// A widget that paints a background picture and, once setMoveTarget made it
// draggable, moves another window (the move target) while the left button
// drags it. The title strips of the shadowed windows sit at (5, 5) in their
// window and pass that offset. The desktop bounds are read once, at
// construction. GUI thread only; the target is not owned.
class ZuStyleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZuStyleWidget(QWidget *parent = nullptr);

    void setMoveTarget(QWidget *target, int offsetX, int offsetY, bool draggable);
    void setMoveTarget(QWidget *target, const QPoint &offset, bool draggable);
    // A path that does not load leaves no picture, and nothing is painted.
    void setBackgroundImage(const QString &path);
    void setBackgroundPixmap(const QPixmap &pixmap);

    QWidget *moveTarget() const { return m_moveTarget; }
    bool isDraggable() const { return m_draggable; }

public slots:
    // Closes the move target, if there is one.
    void slotClosePWidget();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_draggable = false;
    QPoint m_targetOffset;
    QPoint m_pressPos;
    bool m_pressed = false;
    QPixmap m_background;
    QWidget *m_moveTarget = nullptr;
    QString m_backgroundPath;
    int m_desktopWidth = 0;
    int m_desktopHeight = 0;
};
