#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class ScanProcessWidget;
}
class QMovie;

// What ScanProcessWidget::setContent shows.
struct ScanProcessContent
{
    QString gifFile; // full path
    QString nameText;
    QString buttonText;
};

// An older one-row scan panel: GIF, name, size, progress bar and a (hidden)
// button whose click hides the panel. The program does not build it. Owns its
// form and movie. GUI thread only.
class ScanProcessWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScanProcessWidget(QWidget *parent = nullptr);
    ~ScanProcessWidget() override;

    void setContent(const ScanProcessContent &content);
    void setSizeText(qint64 bytes);
    void setProgress(int percent);
    void reset();

signals:
    void onClickedStop();

private:
    void playGif(const QString &gifFile);

    Ui::ScanProcessWidget *m_ui;
    QMovie *m_movie = nullptr;
};
