/*
 * Builds the stopped-run page: a title, two step pictures with captions, three result lines and a
 * Home button that asks to switch to the first page. The pictures start as placeholder text.
 * SetResultImages() sets them to deletion done and erasure failed, while setStepResult() picks
 * each one from how its step ended, stores both flags and fills the three lines. The text getters
 * read those lines back and return an empty string for any line left hidden. Each time the page is
 * shown, the other tabs are enabled again.
 */
#include "ErasingReturnView.h"

#include "AppStyle.h"
#include "CEraseDataWid.h"
#include "EraseButtonLooks.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ErasingReturnView::ErasingReturnView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ErasingReturnView"));
    const QString colour = QStringLiteral("color: rgb(97, 108, 114);");
    auto *title = new QLabel(tr("Stopped by user"), this);
    title->setObjectName(QStringLiteral("label"));
    title->setStyleSheet(colour);
    // This placeholder text stays until SetResultImages() or setStepResult() sets a pixmap.
    m_deletionImage = new QLabel(QStringLiteral("data unrecovery imge1"), this);
    m_deletionImage->setObjectName(QStringLiteral("label_4"));
    m_deletionImage->setFixedSize(102, 137);
    m_erasureImage = new QLabel(QStringLiteral("data unrecovery imge2"), this);
    m_erasureImage->setObjectName(QStringLiteral("label_3"));
    m_erasureImage->setFixedSize(102, 137);
    auto *deletionCaption = new QLabel(tr("Data Deletion"), this);
    deletionCaption->setObjectName(QStringLiteral("label_6"));
    auto *erasureCaption = new QLabel(tr("Data Erasure"), this);
    erasureCaption->setObjectName(QStringLiteral("label_5"));
    for (QLabel *caption : {deletionCaption, erasureCaption}) {
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(colour);
    }
    m_erased = new QLabel(this);
    m_erased->setObjectName(QStringLiteral("label_erased"));
    m_notErased = new QLabel(this);
    m_notErased->setObjectName(QStringLiteral("label_notErased"));
    m_mayBeErased = new QLabel(this);
    m_mayBeErased->setObjectName(QStringLiteral("label_mayBeErased"));
    // Plain-text format shows names literally even if they contain "<". Every line starts hidden,
    // so a page that was never filled shows none of them and the getters return empty strings.
    for (QLabel *line : {m_erased, m_mayBeErased, m_notErased}) {
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        line->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
        line->hide();
    }
    auto *separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("label_2"));
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    auto *home = new ZuCustomNOButton(this);
    home->setObjectName(QStringLiteral("pushButton"));
    home->setText(tr("      Home"));
    home->setFixedSize(110, 30);
    home->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));

    connect(home, &QPushButton::clicked, this, &ErasingReturnView::OnClickedHomeBtn);
    const AppStyle &style = AppStyle::instance();
    title->setFont(style.fontForStyle(21));
    erasureCaption->setFont(style.fontForStyle(17));
    deletionCaption->setFont(style.fontForStyle(17));
    styleEraseBackButton(home, style.fontForStyle(10));
    m_erased->setFont(style.fontForStyle(8));
    m_notErased->setFont(style.fontForStyle(8));
    m_mayBeErased->setFont(style.fontForStyle(8));

    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch();
    titleRow->addWidget(title);
    titleRow->addStretch();
    // Equal stretches above and below keep the picture vertically centred in its column, with the
    // caption pinned beneath it.
    auto column = [](QLabel *image, QLabel *caption) {
        auto *box = new QVBoxLayout;
        box->addStretch(1);
        box->addWidget(image, 0, Qt::AlignHCenter);
        box->addStretch(1);
        box->addWidget(caption);
        return box;
    };
    auto *steps = new QHBoxLayout;
    steps->addStretch();
    steps->addLayout(column(m_deletionImage, deletionCaption));
    steps->addStretch();
    steps->addLayout(column(m_erasureImage, erasureCaption));
    steps->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(50, 0, 0, 0);
    buttons->addWidget(home);
    buttons->addStretch();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 10, 0, 30);
    page->setSpacing(0);
    page->addLayout(titleRow);
    page->addSpacing(30);
    page->addLayout(steps);
    page->addSpacing(30);
    auto *lines = new QVBoxLayout;
    lines->setContentsMargins(80, 0, 80, 0);
    lines->setSpacing(8);
    lines->addWidget(m_erased);
    lines->addWidget(m_mayBeErased);
    lines->addWidget(m_notErased);
    page->addLayout(lines);
    // The fixed spacing plus the stretch push the separator and Home to the bottom, however many
    // result lines are shown.
    page->addSpacing(60);
    page->addStretch();
    page->addWidget(separator);
    page->addSpacing(30);
    page->addLayout(buttons);
}

void ErasingReturnView::SetResultImages()
{
    // Setting a pixmap clears the placeholder text even when the file is missing.
    const QString skin = AppStyle::instance().skinPath();
    m_deletionImage->setPixmap(QPixmap(skin + QStringLiteral("data_deletion_success.png")));
    m_erasureImage->setPixmap(QPixmap(skin + QStringLiteral("data_erasure_failed.png")));
}

void ErasingReturnView::setStepResult(bool deletionDone, bool erasureDone, const QStringList &erased,
                                      const QStringList &notErased, const QStringList &mayBeErased)
{
    m_deletionDone = deletionDone;
    m_erasureDone = erasureDone;
    const QString skin = AppStyle::instance().skinPath();
    // With deletionDone true and erasureDone false, this gives the same two pictures as
    // SetResultImages(); with both true, both steps show success.
    m_deletionImage->setPixmap(QPixmap(
        skin
        + (deletionDone ? QStringLiteral("data_deletion_success.png") : QStringLiteral("data_deletion_failed.png"))));
    m_erasureImage->setPixmap(QPixmap(
        skin + (erasureDone ? QStringLiteral("data_erasure_success.png") : QStringLiteral("data_erasure_failed.png"))));
    // Each key becomes its shown text, simplified so line breaks and repeated spaces collapse into
    // single spaces, and the names are joined with ", ". For example, two keys whose shown texts
    // are A and B become "A, B".
    auto names = [](const QStringList &keys) {
        QStringList shown;
        for (const QString &key : keys)
            shown << CEraseDataWid::shownText(key).simplified();
        return shown.join(QStringLiteral(", "));
    };
    m_erased->setText(tr("Erased: %1").arg(names(erased)));
    // A line is shown only when its list has items. An empty list still sets the label text but
    // leaves the line hidden, which is why the getters test visibility rather than text.
    m_erased->setVisible(!erased.isEmpty());
    m_notErased->setText(tr("Not erased: %1").arg(names(notErased)));
    m_notErased->setVisible(!notErased.isEmpty());
    m_mayBeErased->setText(tr("May be erased: %1").arg(names(mayBeErased)));
    m_mayBeErased->setVisible(!mayBeErased.isEmpty());
}

QString ErasingReturnView::erasedText() const
{
    // isHidden() reflects the explicit hide or show, not whether the page is on screen, so a
    // filled line's text is returned even before the page appears.
    return m_erased->isHidden() ? QString() : m_erased->text();
}

QString ErasingReturnView::notErasedText() const
{
    return m_notErased->isHidden() ? QString() : m_notErased->text();
}

QString ErasingReturnView::mayBeErasedText() const
{
    return m_mayBeErased->isHidden() ? QString() : m_mayBeErased->text();
}

void ErasingReturnView::showEvent(QShowEvent *event)
{
    // Runs on every show, not only the first.
    Shell::services()->setOtherTabsEnabled(true);
    QWidget::showEvent(event);
}

void ErasingReturnView::OnClickedHomeBtn()
{
    // Home leaves the page through the signal alone; whoever is connected does the switch.
    emit SignalSwitchPage(ZuModel::kFirstPage);
}
