/*
 * Builds one row of the overall scan result page in code (image, caption, value prefix, value
 * label and a styled button) and refills it in place. The three public fill methods all go through
 * fill(), which undoes any earlier failed look and stores the size before it picks the texts by
 * kind. setFailedInfo puts the row into the failed state instead. Each refill ends by applying the
 * button look again and repainting. A click on the button reaches ShowNextView through
 * clickedNext.
 */
#include "OneScanResultSubWidget.h"

#include "AppStyle.h"
#include "SizeText.h"
#include "ZuCustomNOButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

OneScanResultSubWidget::OneScanResultSubWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OneScanResultSubWidget"));
    setWindowTitle(QStringLiteral("OneScanResultSubWidget"));
    resize(400, 43);
    const AppStyle &style = AppStyle::instance();

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(10);
    // The 50 left and 120 right margins place the row's contents; the expanding spacer added later
    // pushes the button toward the right edge.
    layout->setContentsMargins(50, 0, 120, 0);

    m_labelImage = new QLabel(this);
    m_labelImage->setObjectName(QStringLiteral("labelImage"));
    m_labelImage->setFixedSize(34, 34);
    m_labelImage->setScaledContents(true);
    m_labelText = new QLabel(this);
    m_labelText->setObjectName(QStringLiteral("labelText"));
    m_labelValue = new QLabel(this);
    m_labelValue->setObjectName(QStringLiteral("labelValue"));
    // The caption and the value prefix share one gray colour, one font and plain-text format, so a
    // caption with markup characters is shown exactly as given.
    for (QLabel *label : {m_labelText, m_labelValue}) {
        label->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
        label->setMargin(0);
        label->setFont(style.fontForStyle(8));
        label->setTextFormat(Qt::PlainText);
    }
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
    m_label->setFont(style.fontForStyle(8));
    m_label->setTextFormat(Qt::PlainText);

    m_pushButton = new ZuCustomNOButton(this);
    m_pushButton->setObjectName(QStringLiteral("pushButton"));
    m_pushButton->setFixedSize(90, 30);
    m_pushButton->setFlat(true);
    m_pushButton->setFont(style.fontForStyle(8));
    m_pushButton->setTextFont(style.fontForStyle(8));
    // The palette gives the button text one colour when it is enabled and another when it is
    // disabled.
    QPalette palette = m_pushButton->palette();
    palette.setColor(QPalette::ButtonText, style.colorForIndex(6));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, style.colorForIndex(7));
    m_pushButton->setPalette(palette);
    // applyButtonLook runs here and again at the end of every fill, so the state images, text
    // colours and text rect are set after each change of text and enabled state.
    applyButtonLook();

    layout->addWidget(m_labelImage);
    layout->addWidget(m_labelText);
    layout->addWidget(m_labelValue);
    layout->addWidget(m_label);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_pushButton);

    connect(m_pushButton, &QPushButton::clicked, this, &OneScanResultSubWidget::clickedNext);
}

void OneScanResultSubWidget::SetJunkInfo(const QString &imagePath, const QString &caption, quint64 size,
                                         const QString &buttonText, bool enabled)
{
    fill(Fill::Junk, imagePath, caption, size, buttonText, enabled);
}

void OneScanResultSubWidget::SetCacheInfo(const QString &imagePath, const QString &caption, quint64 size,
                                          const QString &buttonText, bool enabled)
{
    fill(Fill::Cache, imagePath, caption, size, buttonText, enabled);
}

void OneScanResultSubWidget::SetSaveInfo(const QString &imagePath, const QString &caption, quint64 size,
                                         const QString &buttonText, bool enabled)
{
    fill(Fill::Save, imagePath, caption, size, buttonText, enabled);
}

void OneScanResultSubWidget::fill(Fill kind, const QString &imagePath, const QString &caption, quint64 size,
                                  const QString &buttonText, bool enabled)
{
    m_labelImage->setPixmap(QPixmap(imagePath));
    m_labelText->setText(caption);
    // A row that failed before had its prefix hidden and its value red. Any fill shows the prefix
    // again, restores orange and clears m_failed, so a later fill fully undoes setFailedInfo.
    m_labelValue->show();
    m_label->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
    m_failed = false;
    // GetSize returns this for the page's total. For a Cache fill with size 0 it stays 0, so that
    // row adds nothing to the total.
    m_size = size;
    switch (kind) {
    case Fill::Junk:
        m_labelValue->setText(tr("About"));
        m_label->setText(formatSize(size, 2));
        break;
    case Fill::Save:
        m_labelValue->setText(tr("You can save up to "));
        m_label->setText(formatSize(size, 2));
        break;
    case Fill::Cache:
        m_labelValue->setText(tr("About"));
        // Only Cache treats zero specially; Junk and Save show formatSize(0, 2) as an ordinary
        // figure.
        if (size != 0) {
            m_label->setText(formatSize(size, 2));
        } else {
            // Hiding the "About" prefix lets the "too few" sentence stand on its own.
            m_labelValue->hide();
            m_label->setText(tr("Too few temporary files on your iPhone to clean."));
        }
        break;
    }
    m_pushButton->setText(buttonText);
    m_pushButton->setButtonEnabled(enabled);
    applyButtonLook();
    // repaint() draws the row immediately rather than scheduling an update.
    repaint();
}

void OneScanResultSubWidget::setFailedInfo(const QString &imagePath, const QString &caption, const QString &failedText,
                                           const QString &buttonText)
{
    m_labelImage->setPixmap(QPixmap(imagePath));
    m_labelText->setText(caption);
    m_labelValue->hide();
    m_label->setStyleSheet(QStringLiteral("color: rgb(230, 67, 67);"));
    m_label->setText(failedText);
    // A failed row reports size 0, so it adds nothing to the page's total.
    m_failed = true;
    m_size = 0;
    m_pushButton->setText(buttonText);
    // The failed row's button is always enabled, whatever the last fill passed as enabled.
    m_pushButton->setButtonEnabled(true);
    applyButtonLook();
    repaint();
}

void OneScanResultSubWidget::applyButtonLook()
{
    m_pushButton->setStateImages(QStringLiteral("common2_button_normal.png"), QStringLiteral("common_button_hover.png"),
                                 QStringLiteral("common_button_pressing.png"), QString(),
                                 QStringLiteral("common_button_disable.png"));
    const QColor white(255, 255, 255);
    m_pushButton->setStateTextColors(QColor(41, 144, 255), white, white, white, white);
    m_pushButton->setTextRect(QRect(0, 0, 90, 30));
}

void OneScanResultSubWidget::clickedNext()
{
    emit ShowNextView();
}
