/*
 * Builds the one-row scan panel from its form, applies the app style's fonts, colours and button
 * images, and starts the default Scan.gif. setContent swaps the GIF, the name and the button text.
 * setSizeText and setProgress feed the size label and the bar, and reset zeroes both. Each playGif
 * replaces m_movie and deletes the previous movie.
 */
#include "ScanProcessWidget.h"

#include "AppStyle.h"
#include "SizeText.h"
#include "ZuProgressBarGif.h"
#include "ui_ScanProcessWidget.h"

ScanProcessWidget::ScanProcessWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ScanProcessWidget)
{
    m_ui->setupUi(this);
    const AppStyle &style = AppStyle::instance();
    playGif(style.skinPath() + QStringLiteral("/Scan.gif"));

    m_ui->labelName->setFont(style.fontForStyle(2));
    QPalette namePalette = m_ui->labelName->palette();
    namePalette.setColor(QPalette::WindowText, style.colorForIndex(1));
    m_ui->labelName->setPalette(namePalette);
    m_ui->labelInfo->setFont(style.fontForStyle(2));
    QPalette infoPalette = m_ui->labelInfo->palette();
    // The size text is red, while the name takes style colour 1.
    infoPalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_ui->labelInfo->setPalette(infoPalette);

    ZuStyleButton *button = m_ui->pushButton;
    button->setFont(style.fontForStyle(8));
    button->setImages(style.skinPath() + QStringLiteral("/btn1.png"), style.skinPath() + QStringLiteral("/btn2.png"),
                      style.skinPath() + QStringLiteral("/btn3.png"), QString());
    // The button starts hidden, and nothing in this class shows it.
    button->hide();
    connect(button, &QPushButton::clicked, this, [this] {
        // Stop is emitted before the panel hides itself.
        emit onClickedStop();
        hide();
    });
}

ScanProcessWidget::~ScanProcessWidget()
{
    delete m_ui;
}

void ScanProcessWidget::playGif(const QString &gifFile)
{
    m_movie = ZuProgressBarGif::playOnLabel(m_ui->labelImage, m_movie, gifFile);
}

void ScanProcessWidget::setContent(const ScanProcessContent &content)
{
    playGif(content.gifFile);
    m_ui->labelName->setText(content.nameText);
    m_ui->pushButton->setText(content.buttonText);
}

void ScanProcessWidget::setSizeText(qint64 bytes)
{
    m_ui->labelInfo->setText(formatSize(static_cast<quint64>(bytes), 2));
}

void ScanProcessWidget::setProgress(int percent)
{
    m_ui->widgetPro->setValue(percent);
}

void ScanProcessWidget::reset()
{
    setSizeText(0);
    m_ui->widgetPro->setValue(0);
}
