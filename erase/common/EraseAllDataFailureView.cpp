/*
 * Builds the result page of the erase-all flow: a title, a link, two step images with captions
 * (data deletion and data erasure) and a list of the parts that failed, above a Home button. Every
 * look goes through setVariant, which sets the title, picks the deletion image, hides the link for
 * stopped runs and shows only the list lines that apply. The five public variants fix its
 * arguments, and the erasure image always shows failure. The link opens the technical FAQ, and
 * Home emits SignalSwitchPage for the first page.
 */
#include "EraseAllDataFailureView.h"

#include "AppStyle.h"
#include "EraseButtonLooks.h"
#include "EraseWebLinks.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QString &style)
{
    // Each label gets its object name and style sheet here; an empty style string is passed
    // through as it is.
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    return label;
}

QPixmap skinPixmap(const char *name)
{
    return QPixmap(AppStyle::instance().skinPath() + QLatin1String(name));
}
} // namespace

EraseAllDataFailureView::EraseAllDataFailureView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseAllDataFailureView"));
    const QString titleColour = QStringLiteral("color: rgb(97, 108, 114);");
    const QString textColour = QStringLiteral("color: rgb(76, 76, 76);");
    m_title = makeLabel(this, "label_title", tr("Operation error"), titleColour);
    m_title->setAlignment(Qt::AlignCenter);
    m_link = makeLabel(this, "label_link",
                       QStringLiteral("<p><a href=\"#\"><span style=\"text-decoration: underline; color:#0000ff;\">%1"
                                      "</span></a></p>")
                           .arg(tr("Why failed?").toHtmlEscaped()),
                       QString());
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setMinimumWidth(118);
    m_link->setTextFormat(Qt::RichText);
    // With a mouse-accessible link the label emits linkActivated rather than following the
    // placeholder target itself.
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_deletionImage = makeLabel(this, "label_image1", QString(), QString());
    m_deletionImage->setFixedSize(102, 136);
    m_erasureImage = makeLabel(this, "label_image2", QString(), QString());
    m_erasureImage->setFixedSize(102, 136);
    auto *deletionCaption = makeLabel(this, "label", tr("Data Deletion"), titleColour);
    auto *erasureCaption = makeLabel(this, "label_2", tr("Data Erasure"), titleColour);
    deletionCaption->setAlignment(Qt::AlignCenter);
    erasureCaption->setAlignment(Qt::AlignCenter);
    m_failedHeading = makeLabel(this, "label_3", tr("        Failed to erase some of the data: "), textColour);
    m_failedHeading->setMinimumWidth(310);
    m_privateLine = makeLabel(this, "label_5", tr("             Erase private data and system settings"), textColour);
    m_privateLine->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    m_fillLine = makeLabel(this, "label_warnning3", tr("             Fill the empty space on the device"), textColour);
    for (QLabel *line : {m_failedHeading, m_privateLine, m_fillLine})
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *separator = makeLabel(this, "label_spe2", QString(), QStringLiteral("background-color: rgb(232, 232, 232);"));
    separator->setFixedHeight(1);
    m_home = new ZuCustomNOButton(this);
    m_home->setObjectName(QStringLiteral("pushButton_home"));
    m_home->setText(tr("   Home"));
    m_home->setFixedSize(110, 30);
    m_home->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));

    connect(m_home, &QPushButton::clicked, this, &EraseAllDataFailureView::TestClickedToHome);
    connect(m_link, &QLabel::linkActivated, this, &EraseAllDataFailureView::slotWhyFialed);

    // Set once here: no variant changes the erasure image.
    m_erasureImage->setPixmap(skinPixmap("data_erasure_failed.png"));
    const AppStyle &style = AppStyle::instance();
    styleEraseBackButton(m_home, style.fontForStyle(8));
    m_title->setFont(style.fontForStyle(27));
    m_link->setFont(style.fontForStyle(9));
    deletionCaption->setFont(style.fontForStyle(17));
    erasureCaption->setFont(style.fontForStyle(17));
    m_failedHeading->setFont(style.fontForStyle(8));
    m_fillLine->setFont(style.fontForStyle(8));

    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch();
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    auto *linkRow = new QHBoxLayout;
    linkRow->addStretch();
    linkRow->addWidget(m_link);
    linkRow->addStretch();
    auto *titleBlock = new QVBoxLayout;
    titleBlock->addLayout(titleRow);
    titleBlock->addSpacing(10);
    titleBlock->addLayout(linkRow);

    auto column = [](QLabel *image, QLabel *caption) {
        auto *box = new QVBoxLayout;
        box->addWidget(image, 0, Qt::AlignHCenter);
        box->addSpacing(10);
        box->addWidget(caption);
        return box;
    };
    auto *steps = new QHBoxLayout;
    steps->setContentsMargins(30, 0, 30, 0);
    steps->addStretch();
    steps->addLayout(column(m_deletionImage, deletionCaption));
    steps->addStretch();
    steps->addLayout(column(m_erasureImage, erasureCaption));
    steps->addStretch();

    auto *list = new QGridLayout;
    list->setContentsMargins(0, 0, 100, 20);
    list->setSpacing(6);
    // Column 0 is empty but stretches, pushing the three lines toward the right, where the grid
    // keeps a 100-pixel margin.
    list->setColumnStretch(0, 1);
    list->addWidget(m_failedHeading, 0, 1);
    list->addWidget(m_privateLine, 1, 1);
    list->addWidget(m_fillLine, 2, 1);

    auto *block = new QVBoxLayout;
    block->setContentsMargins(50, 0, 0, 0);
    block->setSpacing(40);
    block->addLayout(titleBlock);
    block->addLayout(steps);
    block->addLayout(list);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(60, 0, 0, 0);
    buttons->addWidget(m_home);
    buttons->addStretch();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 83, 0, 31);
    page->setSpacing(0);
    page->addLayout(block);
    page->addStretch();
    page->addSpacing(6);
    page->addWidget(separator);
    page->addSpacing(26);
    page->addLayout(buttons);

    // The page starts as an error with the fill line shown.
    SetErrorVariant(true);
}

void EraseAllDataFailureView::setVariant(const QString &title, bool deletionDone, bool showFillLine, bool stopped)
{
    m_title->setText(title);
    // Only stopped variants, when the shell reports Portuguese, give Home a fixed width of 160
    // pixels.
    if (stopped && Shell::services()->currentLanguage() == QLatin1String("Portuguese")) {
        m_home->setMinimumWidth(160);
        m_home->setMaximumWidth(160);
    }
    m_deletionImage->setPixmap(skinPixmap(deletionDone ? "data_deletion_success.png" : "data_deletion_failed.png"));
    if (stopped)
        m_link->hide();
    // The lines follow the variant. SetCompletedVariant(false) hides all three;
    // SetStoppedVariant(true) shows the heading, the private-data line and the fill line;
    // setErrorAfterDeletionVariant(true) shows the heading and the fill line only.
    m_privateLine->setVisible(!deletionDone);
    m_fillLine->setVisible(showFillLine);
    // The heading is shown whenever at least one line under it is shown.
    m_failedHeading->setVisible(!deletionDone || showFillLine);
}

void EraseAllDataFailureView::SetErrorVariant(bool showFillLine)
{
    // Deletion failed; the link stays as it is.
    setVariant(tr("Operation error"), false, showFillLine, false);
}

void EraseAllDataFailureView::setErrorAfterDeletionVariant(bool showFillLine)
{
    setVariant(tr("Operation error"), true, showFillLine, false);
}

void EraseAllDataFailureView::SetCompletedVariant(bool showFillLine)
{
    // Deletion succeeded, so only the fill line can appear, and only if asked.
    setVariant(tr("Completed"), true, showFillLine, false);
}

void EraseAllDataFailureView::SetStoppedVariant(bool showFillLine)
{
    // Stopped before the deletion finished: the failed deletion image and no link.
    setVariant(tr("Operation stopped by user"), false, showFillLine, true);
}

void EraseAllDataFailureView::SetStoppedAfterDeletionVariant(bool showFillLine)
{
    // Stopped after the deletion: the success deletion image, no link and no private-data line.
    setVariant(tr("Operation stopped by user"), true, showFillLine, true);
}

void EraseAllDataFailureView::slotWhyFialed(const QString &)
{
    // The link's own target is a placeholder: the page is a setting.
    EraseWebLinks::open(EraseWebLinks::technicalFaq());
}

void EraseAllDataFailureView::TestClickedToHome()
{
    // The page only emits the target; the receiver does the switch.
    emit SignalSwitchPage(ZuModel::kFirstPage);
}
