/*
 * Builds the closing page of a one-key job and sets it up for the job kind given as its mode. The
 * constructor creates a centred column of widgets, skins the buttons, wires the signals and then
 * lets applyMode choose the texts, icon and visible rows for that mode. Callers then feed in the
 * outcome through setStopped, the size setters, the compressed-size sum and the folder path. Each
 * time a success page is shown it replays its animation. Done, Continue and the folder link hand
 * navigation back to the owner through signals or open the output folder.
 */
#include "ImageCompressionFinshed.h"

#include "AppStyle.h"
#include "OneKeyPage.h"
#include "QuickScanFlag.h"
#include "SizeText.h"
#include "WebLink.h"
#include "ZuCustomNOButton.h"
#include "ZuMovieGate.h"
#include "ZuStyleButton.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The box of one centred item of the column: an expanding spacer on both sides.
QHBoxLayout *centred(QWidget *widget)
{
    // Both spacers expand, so the widget keeps its size hint and sits in the middle however wide
    // the page grows.
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(widget);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}
} // namespace

ImageCompressionFinshed::ImageCompressionFinshed(QWidget *parent, int mode)
    : QWidget(parent)
    , m_mode(mode)
{
    // The widgets must exist before InitButtons skins them and before the connects below take
    // their addresses.
    setupForm();
    InitButtons();
    connect(m_pushButtonDone, &QPushButton::clicked, this, &ImageCompressionFinshed::SLOT_ShowEndView);
    connect(m_pushButtonContinue, &QPushButton::clicked, this, &ImageCompressionFinshed::slotShowNextView);
    connect(m_labelOpenBackupFolder, &QLabel::linkActivated, this, &ImageCompressionFinshed::SLOT_OpenBackupFolder);
    connect(m_facebookBtn, &QPushButton::clicked, this, &ImageCompressionFinshed::SLOT_facebookShare);
    connect(m_twitterBtn, &QPushButton::clicked, this, &ImageCompressionFinshed::SLOT_twitterShare);
    connect(m_googleBtn, &QPushButton::clicked, this, &ImageCompressionFinshed::SLOT_googleShare);

    const AppStyle &style = AppStyle::instance();
    // The labels paint no background of their own, so the page shows through behind them.
    for (QLabel *label : {m_labelRow1, m_labelResultText, m_labelCompressionSize})
        label->setAttribute(Qt::WA_TranslucentBackground);
    m_labelRow1->setFont(style.fontForStyle(29));
    m_labelResultText->setFont(style.fontForStyle(16));
    m_labelCompressionSize->setFont(style.fontForStyle(16));
    m_label2->setFont(style.fontForStyle(12));

    // Continue starts hidden and the folder label starts empty; applyMode runs last so that it can
    // show them again for the modes that need them.
    m_pushButtonContinue->hide();
    m_labelOpenBackupFolder->setText(QString());
    applyMode();
}

ImageCompressionFinshed::~ImageCompressionFinshed() = default;

void ImageCompressionFinshed::setupForm()
{
    setObjectName(QStringLiteral("ImageCompressionFinshed"));
    resize(779, 595);
    // This text colour is inherited by every child that sets no colour of its own; most labels and
    // both buttons set their own below.
    setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));

    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(12);
    column->setContentsMargins(20, 60, 20, 40);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFixedSize(100, 100);

    m_labelRow1 = new QLabel(this);
    m_labelRow1->setObjectName(QStringLiteral("label_row1"));
    m_labelRow1->setMaximumHeight(50);
    m_labelRow1->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    m_labelRow1->setTextFormat(Qt::PlainText);

    m_labelCompressionSize = new QLabel(this);
    m_labelCompressionSize->setObjectName(QStringLiteral("label_compression_size"));
    m_labelCompressionSize->setMaximumHeight(40);
    m_labelCompressionSize->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
    m_labelCompressionSize->setTextFormat(Qt::PlainText);
    m_labelResultText = new QLabel(this);
    m_labelResultText->setObjectName(QStringLiteral("label_result_text"));
    m_labelResultText->setMaximumHeight(40);
    m_labelResultText->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    m_labelResultText->setTextFormat(Qt::PlainText);
    // Puts the size and the result text side by side on one line, so a size like 1.2 GB reads next
    // to "has been released!".
    auto *sizeLine = new QWidget(this);
    sizeLine->setObjectName(QStringLiteral("widget_size"));
    auto *sizeRow = new QHBoxLayout(sizeLine);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(6);
    sizeRow->addWidget(m_labelCompressionSize);
    sizeRow->addWidget(m_labelResultText);

    m_labelOpenBackupFolder = new QLabel(this);
    m_labelOpenBackupFolder->setObjectName(QStringLiteral("label_open_backup_folder"));
    // The fixed height keeps the rows below from moving when the link text is empty.
    m_labelOpenBackupFolder->setFixedHeight(40);
    m_labelOpenBackupFolder->setAlignment(Qt::AlignCenter);
    m_labelOpenBackupFolder->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    m_labelOpenBackupFolder->setTextFormat(Qt::RichText);
    // Rich text that accepts mouse clicks on links is what lets linkActivated fire; plain text
    // would never emit it.
    m_labelOpenBackupFolder->setTextInteractionFlags(Qt::LinksAccessibleByMouse);

    m_pushButtonDone = new ZuCustomNOButton(this);
    m_pushButtonDone->setObjectName(QStringLiteral("pushButton_done"));
    m_pushButtonDone->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_pushButtonContinue = new ZuCustomNOButton(this);
    m_pushButtonContinue->setObjectName(QStringLiteral("pushButton_continue"));
    m_pushButtonContinue->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_pushButtonDone);
    buttons->addWidget(m_pushButtonContinue);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_label2->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    // Gives the three share buttons the same 30 by 30 size and hand cursor; the object name comes
    // from the literal passed in.
    auto makeShare = [this](const char *name) {
        auto *button = new ZuStyleButton(this);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(30, 30);
        button->setCursor(Qt::PointingHandCursor);
        return button;
    };
    m_facebookBtn = makeShare("m_facebookBtn");
    m_twitterBtn = makeShare("m_twitterBtn");
    m_googleBtn = makeShare("m_googleBtn");
    auto *share = new QHBoxLayout;
    share->setSpacing(8);
    share->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    share->addWidget(m_label2);
    share->addWidget(m_facebookBtn);
    share->addWidget(m_twitterBtn);
    share->addWidget(m_googleBtn);
    share->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    column->addLayout(centred(m_label));
    column->addLayout(centred(m_labelRow1));
    column->addLayout(centred(sizeLine));
    column->addWidget(m_labelOpenBackupFolder);
    column->addSpacing(10);
    column->addLayout(buttons);
    // The stretch takes up the spare height, which keeps the share row at the bottom of the page.
    column->addStretch();
    column->addLayout(share);

    m_pushButtonDone->setText(tr("Done"));
    m_pushButtonContinue->setText(tr("Continue"));
    m_label2->setText(tr("Share it with your friends:"));
}

void ImageCompressionFinshed::InitButtons()
{
    const QColor white(255, 255, 255);
    // Only the normal, hover and pressed images are given; the last two image slots are left
    // empty.
    m_pushButtonDone->setStateImages(QStringLiteral("common1_button_normal.png"),
                                     QStringLiteral("common_button_hover.png"),
                                     QStringLiteral("common_button_pressing.png"), QString(), QString());
    m_pushButtonDone->setStateTextColors(white, white, white, white, white);
    m_pushButtonDone->setTextRect(QRect(0, 0, 90, 30));
    m_pushButtonDone->setFixedSize(90, 30);
    m_pushButtonContinue->setStateImages(QStringLiteral("common2_button_normal.png"),
                                         QStringLiteral("common_button_hover.png"),
                                         QStringLiteral("common_button_pressing.png"), QString(), QString());
    // Continue draws blue text in its normal state and white in the others; Done is white in all
    // five states.
    m_pushButtonContinue->setStateTextColors(QColor(41, 144, 255), white, white, white, white);
    m_pushButtonContinue->setTextRect(QRect(0, 0, 90, 30));
    m_pushButtonContinue->setFixedSize(90, 30);
    const QString skin = AppStyle::instance().skinPath();
    m_facebookBtn->setImages(skin + QStringLiteral("/share_facebook_hover_normal.png"),
                             skin + QStringLiteral("/share_facebook_hover.png"),
                             skin + QStringLiteral("/share_facebook_hover.png"), QString());
    m_twitterBtn->setImages(skin + QStringLiteral("/share_twitter_hover_normal.png"),
                            skin + QStringLiteral("/share_twitter_hover_hover.png"),
                            skin + QStringLiteral("/share_twitter_hover_hover.png"), QString());
    m_googleBtn->setImages(skin + QStringLiteral("/share_google_hover_normal.png"),
                           skin + QStringLiteral("/share_google_hover_hover.png"),
                           skin + QStringLiteral("/share_google_hover_hover.png"), QString());
}

void ImageCompressionFinshed::setFolderLink(const QString &text)
{
    // The text is HTML-escaped, so a caption with "<" or "&" is shown literally. The href value is
    // never read: the slot opens m_strFolderPath whatever link was clicked.
    m_labelOpenBackupFolder->setText(
        QStringLiteral("<a href=\"folder\"><span style=\"text-decoration: underline; color:#5695e8;\">%1</span></a>")
            .arg(text.toHtmlEscaped()));
}

void ImageCompressionFinshed::applyMode()
{
    // The strings are translated once up front, so several modes can share them.
    const QString completed = tr("Congratulations! Cleanup completed.");
    const QString released = tr("has been released!");
    const QString releasedDot = tr("has been released.");
    const QString exported = tr("Congratulations! Exported successfully.");
    const QString deleted = tr("Congratulations! Deleted successfully.");
    // m_bSuccessPage decides whether showEvent plays the success animation. Stopped modes set
    // ShowStoppedLook instead, and any other mode value leaves the page with empty texts.
    switch (m_mode) {
    case OneKeyPage::JunkCleaned:
    case OneKeyPage::TempCleaned:
        // The size is the one the job measured, set when it ends; nothing stands in for it.
        SetResultTexts(completed, released);
        m_bSuccessPage = true;
        break;
    case OneKeyPage::JunkStopped:
    case OneKeyPage::TempStopped:
        // For the stopped clean the size reads 0 until the caller sets the figure it measured.
        SetResultTexts(tr("Cleanup stopped!"), released);
        SetReleasedSize(0);
        ShowStoppedLook();
        break;
    case OneKeyPage::PhotosCompressed:
        SetResultTexts(completed, released);
        SetReleasedSize(0);
        setFolderLink(tr("Open Backup Folder"));
        m_bSuccessPage = true;
        break;
    case OneKeyPage::CompressStopped:
        SetResultTexts(tr("Compress stopped!"), released);
        SetReleasedSize(0);
        ShowStoppedLook();
        setFolderLink(tr("Open Export Folder"));
        break;
    case OneKeyPage::PhotosDeleted:
        SetResultTexts(deleted, released);
        setFolderLink(tr("Open Export Folder"));
        m_bSuccessPage = true;
        break;
    case OneKeyPage::PhotosExported:
        SetResultTexts(exported, released);
        // Export pages show no released size, so the size line and its text are hidden.
        m_labelCompressionSize->hide();
        m_labelResultText->hide();
        setFolderLink(tr("Open Export Folder"));
        m_bSuccessPage = true;
        break;
    case OneKeyPage::NoLargeFile:
        SetResultTexts(tr("There is no large file to be deleted on your device."), releasedDot);
        m_labelCompressionSize->hide();
        m_labelResultText->hide();
        // Shows the stopped icon without ShowStoppedLook, so on this page the share row stays
        // visible.
        m_label->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("stopped_icon.png")));
        break;
    case OneKeyPage::LargeExported:
        SetResultTexts(exported, QString());
        m_labelCompressionSize->setText(QString());
        m_labelCompressionSize->hide();
        m_labelResultText->hide();
        setFolderLink(tr("Open Export Folder"));
        m_bSuccessPage = true;
        break;
    case OneKeyPage::LargeDeleted:
        SetResultTexts(deleted, releasedDot);
        // The size line is shown explicitly, so a size set later is visible without a call to
        // ShowReleasedSize.
        m_labelCompressionSize->show();
        setFolderLink(tr("Open Backup Folder"));
        m_bSuccessPage = true;
        break;
    case OneKeyPage::AppsRemoved:
        SetResultTexts(tr("All selected apps have been removed."), released);
        // Only this mode shows Continue, which leads on to the app manager.
        m_pushButtonContinue->show();
        m_bSuccessPage = true;
        break;
    default: break;
    }
}

void ImageCompressionFinshed::SetResultTexts(const QString &headline, const QString &resultText)
{
    m_labelRow1->setText(headline);
    m_labelResultText->setText(resultText);
    // Each time the texts change, the share buttons get the hand cursor again.
    for (ZuStyleButton *button : {m_facebookBtn, m_twitterBtn, m_googleBtn})
        button->setCursor(Qt::PointingHandCursor);
}

void ImageCompressionFinshed::SetReleasedSize(quint64 bytes)
{
    // Formats with formatSize at precision 2; a zero byte count still gives a size text rather
    // than an empty label.
    m_labelCompressionSize->setText(formatSize(bytes, 2));
}

void ImageCompressionFinshed::ShowReleasedSize(quint64 bytes)
{
    SetReleasedSize(bytes);
    m_labelCompressionSize->show();
}

void ImageCompressionFinshed::ShowStoppedLook()
{
    // The stopped icon replaces whatever pixmap or movie frame the icon label held.
    m_label->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("stopped_icon.png")));
    m_label2->hide();
    m_facebookBtn->hide();
    m_twitterBtn->hide();
    m_googleBtn->hide();
}

void ImageCompressionFinshed::setStopped(bool stopped)
{
    // Repeating the current state does nothing, so the mode is not reapplied and the texts are not
    // overwritten.
    if (stopped == m_stopped)
        return;
    m_stopped = stopped;
    if (stopped) {
        // Clearing the success flag keeps the next showEvent from replaying the success animation
        // over the stopped icon.
        m_bSuccessPage = false;
        if (m_pMovie)
            m_pMovie->stop();
        ShowStoppedLook();
        return;
    }
    for (QWidget *shared : {static_cast<QWidget *>(m_label2), static_cast<QWidget *>(m_facebookBtn),
                            static_cast<QWidget *>(m_twitterBtn), static_cast<QWidget *>(m_googleBtn)})
        shared->show();
    // Coming back runs applyMode again. Modes that set a zero size show 0 once more, so a real
    // size should be set after setStopped(false).
    applyMode();
}

void ImageCompressionFinshed::setSomeAppsStayed(bool stayed)
{
    // setStopped must come first: setStopped(false) reruns applyMode, which would overwrite any
    // headline set before it.
    setStopped(stayed);
    if (stayed)
        SetResultTexts(tr("Not all selected apps have been removed."), tr("has been released!"));
}

void ImageCompressionFinshed::SetFolderPath(const QString &path)
{
    m_strFolderPath = path;
}

void ImageCompressionFinshed::AddCompressedSize(quint64 size)
{
    // The first add after ShowCompressedTotal begins a new sum instead of adding to the old one.
    if (!m_bSumStarted) {
        m_nCompressedSum = 0;
        m_bSumStarted = true;
    }
    // Multiplying before dividing keeps the fraction; 1000 bytes add 750, while 1 byte adds 0
    // because the division truncates.
    m_nCompressedSum += size * 75 / 100;
}

void ImageCompressionFinshed::startCompressedSum()
{
    m_bSumStarted = true;
    m_nCompressedSum = 0;
}

void ImageCompressionFinshed::ShowCompressedTotal()
{
    // Clearing the flag makes the next AddCompressedSize start again from 0.
    m_bSumStarted = false;
    SetReleasedSize(m_nCompressedSum);
}

void ImageCompressionFinshed::startMovie(const QString &file)
{
    // The old movie is stopped and deleted first, so repeated shows never leave more than one
    // movie on the label.
    if (m_pMovie) {
        m_pMovie->stop();
        delete m_pMovie;
    }
    // The icon label is the parent, so the movie is destroyed along with the label if it is never
    // replaced.
    m_pMovie = new QMovie(AppStyle::instance().skinPath() + file, QByteArray(), m_label);
    // slotStopGif watches each frame so that the animation stops on its last one instead of
    // looping.
    connect(m_pMovie, &QMovie::frameChanged, this, &ImageCompressionFinshed::slotStopGif);
    m_label->setMovie(m_pMovie);
    ZuMovieGate::attach(m_pMovie, m_label);
    m_pMovie->start();
}

void ImageCompressionFinshed::PlayIconMovie(const QString &file)
{
    startMovie(file);
}

void ImageCompressionFinshed::showEvent(QShowEvent *event)
{
    // A success page plays its animation from the start every time it is shown.
    if (m_bSuccessPage)
        startMovie(QStringLiteral("succeed_icon.gif"));
    // The animation is started before the base handler runs, so the first frame is already set
    // when the page paints.
    QWidget::showEvent(event);
}

void ImageCompressionFinshed::slotStopGif(int nFrame)
{
    // Stopping on frame frameCount() − 1 leaves the last frame showing; a movie with 10 frames
    // stops at frame 9.
    if (m_pMovie && nFrame == m_pMovie->frameCount() - 1)
        m_pMovie->stop();
}

void ImageCompressionFinshed::SLOT_ShowEndView()
{
    // Emits whatever page takeReturnPage hands back, rather than a fixed page.
    emit onShowEndView(QuickScanFlag::takeReturnPage());
}

void ImageCompressionFinshed::slotShowNextView()
{
    emit onShowNextView(OneKeyPage::AppManager);
}

QString ImageCompressionFinshed::facebookShareLink()
{
    // Each link passes webLink a key and a default share address.
    return webLink(
        QStringLiteral("ShareFacebook"),
        QStringLiteral("https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fwww.tekmaro.com%2Fvesto-free%2F"));
}

QString ImageCompressionFinshed::twitterShareLink()
{
    return webLink(
        QStringLiteral("ShareTwitter"),
        QStringLiteral("https://twitter.com/intent/tweet?text=I%20just%20freed%20up%20space%20on%20my%20iPhone%20"
                       "with%20Tekmaro%20Vesto%20Free&url=https%3A%2F%2Fwww.tekmaro.com%2Fvesto-free%2F"));
}

QString ImageCompressionFinshed::googleShareLink()
{
    return webLink(QStringLiteral("ShareGoogle"),
                   QStringLiteral("https://plus.google.com/share?url=https%3A%2F%2Fwww.tekmaro.com%2Fvesto-free%2F"));
}

void ImageCompressionFinshed::SLOT_facebookShare()
{
    openWebLink(facebookShareLink());
}

void ImageCompressionFinshed::SLOT_twitterShare()
{
    openWebLink(twitterShareLink());
}

void ImageCompressionFinshed::SLOT_googleShare()
{
    openWebLink(googleShareLink());
}

// The link argument of linkActivated is ignored here; only the stored folder path matters.
void ImageCompressionFinshed::SLOT_OpenBackupFolder()
{
    // No device folder (no identifier) means no folder to open.
    if (m_strFolderPath.isEmpty())
        return;
    // cleanPath folds the joined path into one normal form; for example, backup "C:/Backup" and
    // "Dev1/Compress" give "C:/Backup/Dev1/Compress".
    const QString path = QDir::cleanPath(AppStyle::instance().backupPath() + QLatin1Char('/') + m_strFolderPath);
    // mkpath creates any missing folders on the way. If it fails, nothing is opened and no message
    // is shown.
    if (!QDir().mkpath(path))
        return;
    // A local-file URL makes the desktop open the folder in its file manager.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
