/*
 * Shows one legend line. setInfo restyles the label and sets the text and colour on every call,
 * and it keeps the brush so brush() can return it.
 */
#include "ImageTextWidget.h"

#include "AppStyle.h"
#include "ui_ImageTextWidget.h"

ImageTextWidget::ImageTextWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ImageTextWidget)
{
    m_ui->setupUi(this);
}

ImageTextWidget::~ImageTextWidget()
{
    delete m_ui;
}

void ImageTextWidget::setInfo(const QString &text, const QBrush &brush)
{
    // The font, transparency and text colour are applied on each call rather than once in the
    // constructor.
    m_ui->labelText->setFont(QFont(QStringLiteral("Segoe UI"), 8, -1, false));
    m_ui->labelText->setText(text);
    m_ui->labelText->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, AppStyle::instance().colorForIndex(5));
    m_ui->labelText->setPalette(pal);
    m_brush = brush;
    // The image child paints its dot with the same brush that the donut uses.
    m_ui->widgetImage->setBrush(brush);
    update();
}

QString ImageTextWidget::text() const
{
    return m_ui->labelText->text();
}
