#pragma once

#include <QPixmap>
#include <QPushButton>

// A flat button painting one of two images by its checked flag, with its text
// centred over it. A click only reports the id: the owner decides the flag.
// GUI thread only.
class ZuStyleCheckBoxButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZuStyleCheckBoxButton(QWidget *parent = nullptr);

    void setId(int id) { m_id = id; }
    int id() const { return m_id; }
    void setImages(const QString &normalPath, const QString &checkedPath);
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setTextTop(int top) { m_textTop = top; }
    void setTextMargin(int margin) { m_textMargin = margin; }

signals:
    void CheckChange(int id);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void ClickEvent();

private:
    int m_id = -1;
    int m_textTop = 0;
    int m_textMargin = 0;
    bool m_checked = false;
    QPixmap m_normal;
    QPixmap m_checkedImage;
};
