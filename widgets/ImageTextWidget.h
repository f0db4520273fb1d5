#pragma once

#include <QBrush>
#include <QWidget>

namespace Ui {
class ImageTextWidget;
}

// One legend line of the storage panel: a coloured dot and a text. Owns its
// form. GUI thread only.
class ImageTextWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImageTextWidget(QWidget *parent = nullptr);
    ~ImageTextWidget() override;

    void setInfo(const QString &text, const QBrush &brush);
    QString text() const;
    QBrush brush() const { return m_brush; }

private:
    Ui::ImageTextWidget *m_ui;
    QBrush m_brush;
};
