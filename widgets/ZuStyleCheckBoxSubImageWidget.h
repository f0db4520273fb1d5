#pragma once

#include <QMap>
#include <QPixmap>
#include <QWidget>

// The painted tri-state box: holds the check state (0 none, 1 some, 2 all),
// paints the image of that state (another set while the pointer is over it)
// and turns a click into the program's rule: any state but 2 becomes 2, and 2
// becomes 0. State 1 comes only from the owner. GUI thread only.
class ZuStyleCheckBoxSubImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZuStyleCheckBoxSubImageWidget(QWidget *parent = nullptr);

    // Full paths: normal none, some, all, then pointer-over none, some, all. A file
    // that does not load leaves that state without an image.
    void setStateImages(const QString &normalNone, const QString &normalSome, const QString &normalAll,
                        const QString &hoverNone, const QString &hoverSome, const QString &hoverAll);

    int state() const { return m_state; }
    // Emits stateChanged even when the value is unchanged; schedules a repaint.
    void setState(int state);
    void setHover(bool hover);
    bool isHovering() const { return m_hovering; }
    void setHoverEnabled(bool enabled) { m_hoverEnabled = enabled; }

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void slotClicked();

private:
    int m_state = 0;
    QMap<int, QPixmap> m_normalImages;
    QMap<int, QPixmap> m_hoverImages;
    bool m_pressed = false;
    bool m_hovering = false;
    bool m_hoverEnabled = true;
};
