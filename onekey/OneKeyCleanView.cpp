/*
 * Builds the start page of the one-key cleaner and keeps its figures current. setupForm lays out,
 * on the left, the title, the five category buttons, the Quick Scan button and the last-clean
 * rows, and puts the device's storage panel on the right. The constructor then connects the
 * buttons and sets their images and texts. Each show runs refresh, which reads the device figures
 * and the saved clean records again. The button slots do no device work: they only emit signals,
 * except that Quick Scan first hides the page and the temp-files button first checks whether
 * anything can be freed.
 */
#include "OneKeyCleanView.h"

#include "AppStyle.h"
#include "Controller.h"
#include "DeviceInfoWidget.h"
#include "DeviceSettingsFiles.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"
#include "QuickScanFlag.h"
#include "ReleasableSpace.h"
#include "SeparatorLine.h"
#include "ShellServices.h"
#include "SizeText.h"
#include "ZuMessageBox.h"
#include "ZuStyleButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// What the junk and large-file buttons send: the model's scan slots take no argument.
const int kIgnoredValue = 1;
} // namespace

OneKeyCleanView::OneKeyCleanView(QWidget *parent)
    : QWidget(parent)
{
    // setupForm must run first: every member pointer starts as nullptr, and the connects,
    // setImages and setText calls below all dereference widgets that it creates.
    setupForm();

    connect(m_pushButton, &QPushButton::clicked, this, &OneKeyCleanView::ClickedNextButton);
    connect(m_pushButtonJunk, &QPushButton::clicked, this, &OneKeyCleanView::slotScanJunk);
    connect(m_pushButtonTemporary, &QPushButton::clicked, this, &OneKeyCleanView::slotScanCache);
    connect(m_pushButtonPhotos, &QPushButton::clicked, this, &OneKeyCleanView::slotScanImage);
    connect(m_pushButtonLarge, &QPushButton::clicked, this, &OneKeyCleanView::slotScanLargeFile);
    connect(m_pushButtonApps, &QPushButton::clicked, this, &OneKeyCleanView::slotScanApps);

    const QString skin = AppStyle::instance().skinPath();
    m_pushButton->setImages(skin + QStringLiteral("big_button160_normal.png"),
                            skin + QStringLiteral("big_button160_hover.png"),
                            skin + QStringLiteral("big_button160_pressing.png"), QString());
    // Pairs each category button with the base of its image names. For example, "junk_files" gives
    // junk_files_button_normal.png, junk_files_button_hover.png and junk_files_button_pressing.png
    // under the skin folder. The fourth image is left empty.
    const struct
    {
        ZuStyleButton *button;
        const char *base;
    } categories[] = {{m_pushButtonJunk, "junk_files"},
                      {m_pushButtonTemporary, "temp_files"},
                      {m_pushButtonPhotos, "photos"},
                      {m_pushButtonLarge, "large_files"},
                      {m_pushButtonApps, "apps"}};
    for (const auto &category : categories) {
        const QString base = skin + QLatin1Char('/') + QLatin1String(category.base);
        category.button->setImages(base + QStringLiteral("_button_normal.png"),
                                   base + QStringLiteral("_button_hover.png"),
                                   base + QStringLiteral("_button_pressing.png"), QString());
    }
    m_labelDateImage->setPixmap(QPixmap(skin + QStringLiteral("/last_use.png")));
    m_labelSizeImage->setPixmap(QPixmap(skin + QStringLiteral("/total_space.png")));

    m_labelTitle->setText(tr("Refresh Your Mobile!"));
    m_labelText->setText(tr("Free up space for your iOS device easily."));
    m_pushButton->setText(tr("Quick Scan"));
    m_labelDate1->setText(tr("Last use"));
    m_labelSize->setText(tr("Total space released"));
    // The last-clean values start empty and are filled by refresh, which runs on every show.
    m_labelDate2->setText(QString());
    m_labelSize2->setText(QString());
}

OneKeyCleanView::~OneKeyCleanView() = default;

void OneKeyCleanView::setupForm()
{
    setObjectName(QStringLiteral("OneKeyCleanView"));
    resize(875, 699);
    const AppStyle &style = AppStyle::instance();

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // The content widget is placed at a fixed position and size instead of through a layout on the
    // page, so it does not grow or shrink with the page.
    layoutWidget->setGeometry(30, 62, 769, 500);
    auto *main = new QHBoxLayout(layoutWidget);
    main->setObjectName(QStringLiteral("horizontalLayout_3"));
    main->setSpacing(6);
    main->setContentsMargins(0, 0, 0, 0);

    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout_3"));
    left->setSpacing(0);
    left->setContentsMargins(0, 0, 24, 0);

    // The order of these calls is the top-to-bottom order on screen. The expanding spacer takes
    // the leftover height, so the Quick Scan row and the last-clean rows sit low. buildTitle must
    // run before the attribute calls below, which use the labels it creates.
    left->addLayout(buildTitle(layoutWidget));
    left->addLayout(buildCategories(layoutWidget));
    left->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Quick Scan.
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(23, 0, 0, 30);
    m_pushButton = new ZuStyleButton(layoutWidget);
    m_pushButton->setObjectName(QStringLiteral("pushButton"));
    m_pushButton->setFixedSize(190, 49);
    m_pushButton->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_pushButton->setFlat(true);
    m_pushButton->setFont(style.fontForStyle(20));
    buttonRow->addWidget(m_pushButton);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    left->addLayout(buttonRow);

    left->addLayout(buildLastClean(layoutWidget));
    // These calls must come after buildTitle and buildCategories, which create these two labels;
    // before that the pointers are still nullptr.
    m_labelTitle->setAttribute(Qt::WA_TranslucentBackground);
    m_labelText->setAttribute(Qt::WA_TranslucentBackground);

    // Storage panel.
    auto *right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_10"));
    right->setSpacing(6);
    m_widget11 = new DeviceInfoWidget(layoutWidget);
    m_widget11->setObjectName(QStringLiteral("widget11"));
    right->addWidget(m_widget11);
    right->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Stretch factor 1 gives all spare width to the left column, so the storage panel keeps its
    // preferred width.
    main->addLayout(left, 1);
    main->addLayout(right);
}

// Title block: the title and the text under it.
QVBoxLayout *OneKeyCleanView::buildTitle(QWidget *layoutWidget)
{
    const AppStyle &style = AppStyle::instance();
    auto *title = new QVBoxLayout;
    title->setObjectName(QStringLiteral("verticalLayout_2"));
    title->setSpacing(20);
    title->setContentsMargins(23, 0, 0, 0);
    auto *titleInner = new QVBoxLayout;
    titleInner->setObjectName(QStringLiteral("verticalLayout"));
    titleInner->setSpacing(16);
    titleInner->setContentsMargins(0, 40, 0, 0);
    m_labelTitle = new QLabel(layoutWidget);
    m_labelTitle->setObjectName(QStringLiteral("labelTitle"));
    m_labelTitle->setMaximumSize(745, 615);
    m_labelTitle->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    m_labelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labelTitle->setWordWrap(true);
    m_labelTitle->setFont(style.fontForStyle(29));
    m_labelText = new QLabel(layoutWidget);
    m_labelText->setObjectName(QStringLiteral("labelText"));
    m_labelText->setMinimumHeight(20);
    m_labelText->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
    m_labelText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelText->setWordWrap(true);
    m_labelText->setFont(style.fontForStyle(12));
    titleInner->addWidget(m_labelTitle);
    titleInner->addWidget(m_labelText);
    title->addLayout(titleInner);
    title->addWidget(separatorLine(layoutWidget, "label_2", QLatin1String(kSeparatorRule)));
    return title;
}

// Category row: one button and caption per category.
QHBoxLayout *OneKeyCleanView::buildCategories(QWidget *layoutWidget)
{
    const AppStyle &style = AppStyle::instance();
    auto *categories = new QHBoxLayout;
    categories->setObjectName(QStringLiteral("horizontalLayout_10"));
    categories->setSpacing(0);
    categories->setContentsMargins(0, 20, 0, 0);
    // The four arrays share the index i, so entry i of each array belongs to the same category.
    // That order must match the assignments to the button members after the loop: 0 is junk, 1
    // temp, 2 photos, 3 large files and 4 apps.
    const char *widgetNames[] = {"widget_junk", "widget_temp", "widget_photo", "widget_large", "widget_app"};
    const char *buttonNames[] = {"pushButton_Junk", "pushButton_Temporary", "pushButton_Photos", "pushButton_Large",
                                 "pushButton_Apps"};
    const char *labelNames[] = {"label_junk", "label_temp", "label_photo", "label_large", "label_apps"};
    const QString labelTexts[] = {tr("Junk Files"), tr("Temp Files"), tr("Photos"), tr("Large Files"), tr("Apps")};
    ZuStyleButton *buttons[5] = {};
    for (int i = 0; i < 5; ++i) {
        auto *box = new QWidget(layoutWidget);
        box->setObjectName(QLatin1String(widgetNames[i]));
        box->setFixedWidth(110);
        box->setMinimumHeight(80);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->setSpacing(0);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        auto *buttonRow = new QHBoxLayout;
        buttonRow->setSpacing(6);
        // One expanding spacer on each side centres the 50x50 button inside its 110-pixel-wide
        // box.
        buttonRow->addItem(new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        buttons[i] = new ZuStyleButton(box);
        buttons[i]->setObjectName(QLatin1String(buttonNames[i]));
        buttons[i]->setFixedSize(50, 50);
        buttons[i]->setCursor(Qt::PointingHandCursor);
        buttonRow->addWidget(buttons[i]);
        buttonRow->addItem(new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        boxLayout->addLayout(buttonRow);
        m_categoryLabels[i] = new QLabel(labelTexts[i], box);
        m_categoryLabels[i]->setObjectName(QLatin1String(labelNames[i]));
        m_categoryLabels[i]->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
        m_categoryLabels[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_categoryLabels[i]->setWordWrap(true);
        m_categoryLabels[i]->setFont(style.fontForStyle(8));
        boxLayout->addWidget(m_categoryLabels[i]);
        categories->addWidget(box);
    }
    // The trailing stretch keeps the five boxes packed to the left instead of spreading across the
    // row.
    categories->addStretch();
    m_pushButtonJunk = buttons[0];
    m_pushButtonTemporary = buttons[1];
    m_pushButtonPhotos = buttons[2];
    m_pushButtonLarge = buttons[3];
    m_pushButtonApps = buttons[4];
    return categories;
}

// Last clean of the device: its date and the size it released.
QVBoxLayout *OneKeyCleanView::buildLastClean(QWidget *layoutWidget)
{
    const AppStyle &style = AppStyle::instance();
    auto *bottom = new QVBoxLayout;
    bottom->setObjectName(QStringLiteral("verticalLayout_9"));
    bottom->setSpacing(12);
    bottom->setContentsMargins(23, 50, 0, 0);
    bottom->addWidget(separatorLine(layoutWidget, "label_3", QLatin1String(kSeparatorRule)));
    // Creates one icon–caption–value row and appends it to the bottom layout. The three new labels
    // are written through the pointer-to-pointer arguments, so the caller's members end up holding
    // them. The lambda captures style and bottom by reference, which is fine because it only runs
    // inside this function.
    auto makeRow = [&](const char *widgetName, const char *layoutName, QLabel **image, const char *imageName,
                       QLabel **caption, const char *captionName, QLabel **value, const char *valueName) {
        auto *row = new QWidget(layoutWidget);
        row->setObjectName(QLatin1String(widgetName));
        row->setAttribute(Qt::WA_TranslucentBackground);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setObjectName(QLatin1String(layoutName));
        rowLayout->setSpacing(8);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        *image = new QLabel(row);
        (*image)->setObjectName(QLatin1String(imageName));
        (*image)->setFixedSize(22, 22);
        (*image)->setScaledContents(true);
        *caption = new QLabel(row);
        (*caption)->setObjectName(QLatin1String(captionName));
        (*caption)->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);"));
        (*caption)->setFont(style.fontForStyle(8));
        *value = new QLabel(row);
        (*value)->setObjectName(QLatin1String(valueName));
        (*value)->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
        (*value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*value)->setFont(style.fontForStyle(8));
        (*value)->setTextFormat(Qt::PlainText);
        (*value)->setAttribute(Qt::WA_TranslucentBackground);
        rowLayout->addWidget(*image);
        // The caption takes the spare width, which pushes the right-aligned value to the row's
        // right edge.
        rowLayout->addWidget(*caption, 1);
        rowLayout->addWidget(*value);
        bottom->addWidget(row);
        return row;
    };
    makeRow("widget_3", "horizontalLayout_4", &m_labelDateImage, "labelDateImage", &m_labelDate1, "labelDate1",
            &m_labelDate2, "labelDate2");
    QWidget *sizeRow = makeRow("widget", "horizontalLayout_2", &m_labelSizeImage, "labelSizeImage", &m_labelSize,
                               "labelSize", &m_labelSize2, "labelSize2");
    // Only the size row gets a fixed height; the date row keeps the height its layout gives it.
    sizeRow->setFixedHeight(22);
    return bottom;
}

void OneKeyCleanView::showEvent(QShowEvent *event)
{
    // Refreshing before the base class handles the show means the page never displays the figures
    // of an earlier show.
    refresh();
    QWidget::showEvent(event);
}

// Fills the storage panel and the last-clean row. The panel's name is built as device name, a
// space, then the type in brackets: name "A" and type "B" give "A (B)". The same figures are kept
// in m_space, which shownSpace returns. Without a connected device the snapshot is used as it
// stands.
void OneKeyCleanView::refresh()
{
    // The device's free space changes with every clean: the connect's figures go stale.
    if (Shell::services()->connectedDevice() != 0)
        CController::GetInstance()->ReadDeviceInfo();
    const DeviceInfoRecord info = deviceInfoSnapshot();
    DeviceSpaceInfo space;
    space.name = info.m_deviceName + QStringLiteral(" (") + info.m_deviceType + QStringLiteral(")");
    space.free = quint64(info.m_freeSpace);
    space.total = quint64(info.m_totalSpace);
    m_widget11->SetDeviceInfo(space);
    m_space = space;
    m_widget11->repaint();

    std::vector<CleanSizeRecord> records;
    readCleanSizeConfig(&records);
    // These are the defaults when the settings file has no group for this device: the date shows
    // "None" and the size shows 0 bytes.
    QString date = tr("None");
    quint64 released = 0;
    for (const CleanSizeRecord &record : records) {
        if (record.m_deviceId == info.m_deviceId) {
            released = CleanSizeRecord::byteCount(record.m_allCleanSize); // not a number, or out of range: 0
            // A group written by a temporary-file clean that freed nothing holds "0": no clean yet.
            if (!record.m_lastAllCleanDate.isEmpty() && record.m_lastAllCleanDate != QLatin1String("0"))
                date = record.m_lastAllCleanDate;
            // Only the first record with the device's id is used; any later record with the same
            // id is ignored.
            break;
        }
    }
    // The released total is shown even when the date stays "None", for example when a group holds
    // a size but a date of "0".
    m_labelSize2->setText(formatSize(released, 2));
    m_labelDate2->setText(date);
    repaint();
}

void OneKeyCleanView::ClickedNextButton()
{
    // The page hides itself so that a second click before the scanning page shows does
    // not post a second scan.
    if (isHidden())
        return;
    hide();
    emit ShowNextView(OneKeyPage::QuickScanning);
}

void OneKeyCleanView::slotScanJunk()
{
    emit onScanJunk(kIgnoredValue);
}

void OneKeyCleanView::slotScanCache()
{
    // When the estimate of releasable space is 0, a modal box says there is nothing to clean and
    // no signal is emitted. exec blocks until the user closes the box.
    if (estimateReleasableSize() == 0) {
        ZuMessageBox box(tr("Scan completed! No need for further cleaning."), QString(), ZuMessageBox::Ok, this);
        box.setIconImage(QStringLiteral("/tip_succeed.png"));
        box.exec();
        return;
    }
    // This is the only scan slot that reads device info and clears the quick-scan flag, and both
    // happen before the signal goes out.
    CController::GetInstance()->ReadDeviceInfo();
    QuickScanFlag::set(false);
    emit onScanCache(OneKeyPage::TempCleaning);
}

void OneKeyCleanView::slotScanImage()
{
    // The photo and app slots send a page id as their argument, while the junk and large-file
    // slots send kIgnoredValue.
    emit onScanImage(OneKeyPage::PhotoScanning);
}

void OneKeyCleanView::slotScanLargeFile()
{
    emit onScanLargeFile(kIgnoredValue);
}

void OneKeyCleanView::slotScanApps()
{
    // OneKeyPage::AppScanning travels in the signal's value parameter, so whatever receives
    // onScanApps gets a page id.
    emit onScanApps(OneKeyPage::AppScanning);
}
