/*
 * Builds the scan results window's widget tree by hand in three passes. build lays out the header
 * and hands over to buildBody for the kind column, page host and button bar. setupUi then adds the
 * host's layout and calls style, which sets images, palettes, tree columns and fonts. Last,
 * setupUi sets the translated texts. Every widget is created with a parent in the window, so Qt's
 * parent ownership frees them with the window. The public pointers stay null until setupUi has
 * run.
 */
#include "ScanResultForm.h"

#include <AppStyle.h>
#include <ZuCustomNOButton.h>
#include <ZuMovieGate.h>
#include <ZuProgressBarGif.h>
#include <ZuStyleScrollArea.h>
#include <ZuStyleTreeWidget.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Font picked by AppStyle's numeric style id; style() uses it last, so these fonts win over the
// point fonts set during build.
QFont formStyleFont(int id)
{
    return AppStyle::instance().fontForStyle(id);
}

// A family and point size font; weight is raised to bold only on request, otherwise the family's
// default weight stays.
QFont formPointFont(const char *family, int points, bool bold = false)
{
    QFont font{QLatin1String(family)};
    font.setPointSize(points);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

} // namespace

// The texts keep the window's translation context, as a generated form would.

void ScanResultForm::setupUi(QWidget *view, int viewMode)
{
    // Order matters: build creates every widget the later steps use. style() needs the buttons,
    // tree and labels, and the text calls need them too.
    build(view);
    // Created only here because pageHost exists only after build. The window adds each kind page
    // to this layout, and zero spacing and margins let the page fill the host.
    pageLayout = new QHBoxLayout(pageHost);
    pageLayout->setObjectName(QStringLiteral("horiznalLayout"));
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // The count label starts hidden; setupUi only gives it a placeholder text.
    labelSizeCount->hide();
    style(view);
    labelScanType->setText(QCoreApplication::translate("ZuScanResultView", "Deleted Data"));
    labelSizeCount->setText(QCoreApplication::translate("ZuScanResultView", "TextLabel"));
    labelInfo->setText(QCoreApplication::translate("ZuScanResultView", "Scanning, please wait..."));
    btnStop->setText(QCoreApplication::translate("ZuScanResultView", " Stop"));
    btnBack->setText(QCoreApplication::translate("ZuScanResultView", "   Back"));
    btnEraseNow->setText(QCoreApplication::translate("ZuScanResultView", "Erase Now"));
    // Overwrites the "Deleted Data" title set just above. Any view mode other than 1 keeps the
    // deleted-data title.
    if (viewMode == 1)
        labelScanType->setText(QCoreApplication::translate("ZuScanResultView", "    Private Data"));
}

void ScanResultForm::build(QWidget *view)
{
    view->setObjectName(QStringLiteral("ZuScanResultView"));
    view->resize(898, 680);
    view->setWindowTitle(QCoreApplication::translate("ZuScanResultView", "ZuScanResultView"));
    auto *grid = new QGridLayout(view);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    // Only the top margin keeps the style's default; the other sides are zeroed so the content
    // reaches the window edges.
    grid->setContentsMargins(0, grid->contentsMargins().top(), 0, 0);
    auto *column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    grid->addLayout(column, 0, 0);

    auto *body = new QWidget(view);
    body->setObjectName(QStringLiteral("widget_4"));
    auto *bodyGrid = new QGridLayout(body);
    bodyGrid->setObjectName(QStringLiteral("gridLayout_3"));
    bodyGrid->setSpacing(0);
    bodyGrid->setContentsMargins(0, 0, 0, 0);
    column->addWidget(body);

    // Header: device picture, count, status text and progress, Stop.
    auto *header = new QWidget(body);
    header->setObjectName(QStringLiteral("widget"));
    // A fixed 71 px header. Row stretch 1 on row 0 is set while the body row has none.
    header->setFixedHeight(71);
    header->setAutoFillBackground(true);
    bodyGrid->addWidget(header, 0, 0);
    bodyGrid->setRowStretch(0, 1);
    auto *headerGrid = new QGridLayout(header);
    headerGrid->setObjectName(QStringLiteral("gridLayout_5"));
    headerGrid->setSpacing(6);
    headerGrid->setVerticalSpacing(0);
    headerGrid->setContentsMargins(0, 0, 0, 0);
    auto *headerRow = new QHBoxLayout();
    headerRow->setObjectName(QStringLiteral("horizontalLayout"));
    headerRow->setSpacing(6);
    // Left 50 and right 40 inset the picture and the Stop button; top and bottom keep the
    // defaults.
    headerRow->setContentsMargins(50, headerRow->contentsMargins().top(), 40, headerRow->contentsMargins().bottom());
    headerGrid->addLayout(headerRow, 0, 0);
    auto *pictureColumn = new QVBoxLayout();
    pictureColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    pictureColumn->setSpacing(6);
    pictureColumn->setContentsMargins(pictureColumn->contentsMargins().left(), 0,
                                      pictureColumn->contentsMargins().right(), 7);
    deviceImage = new QLabel(header);
    deviceImage->setObjectName(QStringLiteral("labelImageMini_2"));
    deviceImage->setFixedSize(31, 42);
    deviceImage->setAlignment(Qt::AlignCenter);
    deviceImage->setFont(QFont(QStringLiteral("Tahoma")));
    pictureColumn->addWidget(deviceImage);
    headerRow->addLayout(pictureColumn);
    auto *middle = new QVBoxLayout();
    middle->setObjectName(QStringLiteral("verticalLayout_2"));
    middle->setSpacing(0);
    middle->setContentsMargins(middle->contentsMargins().left(), 10, middle->contentsMargins().right(), 16);
    auto *countRow = new QHBoxLayout();
    countRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    countRow->setSpacing(6);
    // The orange count label sits left of the status text in the same row; the spacer after them
    // pushes both to the left.
    labelSizeCount = new QLabel(header);
    labelSizeCount->setObjectName(QStringLiteral("label_SizeCount"));
    labelSizeCount->setStyleSheet(QStringLiteral("color:#f7961f;"));
    labelInfo = new QLabel(header);
    labelInfo->setObjectName(QStringLiteral("labelInfo_4"));
    labelInfo->setFont(formPointFont("Segoe UI", 10));
    labelInfo->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    countRow->addWidget(labelSizeCount);
    countRow->addWidget(labelInfo);
    countRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    middle->addLayout(countRow);
    // The animated progress bar sits under the count row, inside the middle column, which gets
    // stretch 1 in the header row.
    progress = new ZuProgressBarGif(header);
    progress->setObjectName(QStringLiteral("widget_6"));
    middle->addWidget(progress);
    headerRow->addLayout(middle, 1);
    auto *stopColumn = new QVBoxLayout();
    stopColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    stopColumn->setSpacing(6);
    stopColumn->setContentsMargins(stopColumn->contentsMargins().left(), stopColumn->contentsMargins().top(),
                                   stopColumn->contentsMargins().right(), 6);
    // The spacers above (34) and below (13) the 21 px Stop button center it vertically in the
    // header's right column.
    stopColumn->addItem(new QSpacerItem(20, 34, QSizePolicy::Minimum, QSizePolicy::Expanding));
    btnStop = new ZuCustomNOButton(header);
    btnStop->setObjectName(QStringLiteral("pushButton_2"));
    btnStop->setFixedSize(60, 21);
    btnStop->setFont(formPointFont("Segoe UI", 10, true));
    btnStop->setFlat(true);
    btnStop->setStyleSheet(QStringLiteral("selection-color: rgb(255, 255, 255);\ncolor: rgb(116, 209, 65);"));
    stopColumn->addWidget(btnStop);
    stopColumn->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));
    headerRow->addLayout(stopColumn);
    auto *grey = new QLabel(header);
    grey->setObjectName(QStringLiteral("label_7"));
    // A zero-height grey label fills grid row 1, between the header row and the rule in row 2.
    grey->setFixedHeight(0);
    grey->setStyleSheet(QStringLiteral("background-color: rgb(238, 238, 238);"));
    headerGrid->addWidget(grey, 1, 0);
    auto *ruleBox = new QWidget(header);
    ruleBox->setObjectName(QStringLiteral("widget_7"));
    ruleBox->setStyleSheet(QStringLiteral("border:none;"));
    auto *ruleRow = new QHBoxLayout(ruleBox);
    ruleRow->setObjectName(QStringLiteral("horizontalLayout_11"));
    ruleRow->setSpacing(0);
    // The 1 px rule under the header starts 32 px in from the left and ends 9 px from the right.
    ruleRow->setContentsMargins(32, 0, 9, 0);
    auto *rule = new QLabel(ruleBox);
    rule->setObjectName(QStringLiteral("label"));
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
    ruleRow->addWidget(rule);
    headerGrid->addWidget(ruleBox, 2, 0);
    // The body grid, its owning widget and the outer column are handed on, so buildBody adds its
    // rows below the header in the same layouts.
    buildBody(view, body, bodyGrid, column);
}

void ScanResultForm::buildBody(QWidget *view, QWidget *body, QGridLayout *bodyGrid, QVBoxLayout *column)
{
    // Body: the kind column, a rule, the page host.
    auto *bodyRow = new QGridLayout();
    bodyRow->setObjectName(QStringLiteral("gridLayout_2"));
    bodyRow->setSpacing(6);
    bodyRow->setHorizontalSpacing(1);
    bodyRow->setVerticalSpacing(2);
    bodyRow->setContentsMargins(0, bodyRow->contentsMargins().top(), 0, bodyRow->contentsMargins().bottom());
    bodyGrid->addLayout(bodyRow, 1, 0);
    auto *scroll = new ZuStyleScrollArea(body);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    // The kind column has a fixed width of 202 px with no horizontal scroll bar, so long names
    // must wrap (style turns word wrap on) rather than scroll sideways.
    scroll->setFixedWidth(202);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Because the area resizes its widget, the contents' initial 202×535 geometry only serves
    // until the first layout pass.
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget();
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The geometries here are starting values; setWidget below hands the contents to the scroll
    // area.
    contents->setGeometry(0, 0, 202, 535);
    auto *background = new QWidget(contents);
    background->setObjectName(QStringLiteral("widget_background"));
    background->setGeometry(0, 0, 202, 501);
    background->setMinimumWidth(202);
    background->setMaximumWidth(180); // the minimum wins: the column stays 202 wide
    auto *backgroundGrid = new QGridLayout(background);
    backgroundGrid->setObjectName(QStringLiteral("gridLayout_4"));
    backgroundGrid->setSpacing(6);
    backgroundGrid->setContentsMargins(9, backgroundGrid->contentsMargins().top(), 0,
                                       backgroundGrid->contentsMargins().bottom());
    auto *treeColumn = new QVBoxLayout();
    treeColumn->setObjectName(QStringLiteral("verticalLayout_5"));
    treeColumn->setSpacing(6);
    treeColumn->setContentsMargins(22, treeColumn->contentsMargins().top(), treeColumn->contentsMargins().right(),
                                   treeColumn->contentsMargins().bottom());
    backgroundGrid->addLayout(treeColumn, 0, 0);
    labelScanType = new QLabel(background);
    labelScanType->setObjectName(QStringLiteral("label_Scan_Type"));
    labelScanType->setFont(formPointFont("Segoe UI", 11, true));
    treeColumn->addWidget(labelScanType);
    tree = new ZuStyleTreeWidget(background);
    tree->setObjectName(QStringLiteral("treeWidget_Scan_Type"));
    // A fixed tree height of 420 px; the spacer below it takes any leftover height of the column.
    tree->setFixedHeight(420);
    tree->setFont(formPointFont("Tahoma", 10));
    tree->headerItem()->setText(0, QStringLiteral("1"));
    tree->setHeaderHidden(true);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treeColumn->addWidget(tree);
    treeColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Called after the label and tree are in place, so the scroll area takes over a complete
    // contents widget.
    scroll->setWidget(contents);
    bodyRow->addWidget(scroll, 1, 0);
    auto *divider = new QWidget(body);
    divider->setObjectName(QStringLiteral("widget_5"));
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background-color: rgb(238, 238, 238);"));
    bodyRow->addWidget(divider, 1, 1);
    // The page host sits in column 2, right of the 1 px divider. Its layout is created later in
    // setupUi, and its Tahoma font reaches any page added without a font of its own.
    pageHost = new QWidget(body);
    pageHost->setObjectName(QStringLiteral("widget_2"));
    pageHost->setMinimumHeight(200);
    pageHost->setFont(formPointFont("Tahoma", 10));
    bodyRow->addWidget(pageHost, 1, 2);

    auto *line = new QFrame(view);
    line->setObjectName(QStringLiteral("line"));
    line->setMaximumHeight(1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: rgb(238, 238, 238);"));
    column->addWidget(line);

    // Button bar: Back and Erase Now.
    auto *buttons = new QWidget(view);
    buttons->setObjectName(QStringLiteral("widget_3"));
    buttons->setFixedHeight(60);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(32, 0, 32, 0);
    btnBack = new ZuCustomNOButton(buttons);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setFixedSize(110, 30);
    btnBack->setFont(formPointFont("Segoe UI", 11, true));
    btnBack->setFlat(true);
    // Copies Stop's style sheet, so btnStop must already exist. build creates it before calling
    // buildBody.
    btnBack->setStyleSheet(btnStop->styleSheet());
    buttonRow->addWidget(btnBack);
    // The expanding spacer pushes Back to the left edge and Erase Now to the right.
    buttonRow->addItem(new QSpacerItem(597, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnEraseNow = new ZuCustomNOButton(buttons);
    btnEraseNow->setObjectName(QStringLiteral("btnEraseNow"));
    btnEraseNow->setFixedSize(110, 30);
    // An expanding size policy, but setFixedSize above already pins the button at 110×30.
    btnEraseNow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    btnEraseNow->setFont(formPointFont("Segoe UI", 11, true));
    btnEraseNow->setFlat(true);
    btnEraseNow->setStyleSheet(QStringLiteral("selection-color: rgb(255, 255, 255);\ncolor: rgb(255, 255, 255);"));
    buttonRow->addWidget(btnEraseNow);
    column->addWidget(buttons);
}

void ScanResultForm::style(QWidget *view)
{
    const QString skin = AppStyle::instance().skinPath();
    // The text rectangles match each button's fixed size (110×30 and 60×21), so the label covers
    // the whole button face.
    btnBack->setTextRect(QRect(0, 0, 110, 30));
    btnEraseNow->setTextRect(QRect(0, 0, 110, 30));
    btnStop->setTextRect(QRect(0, 0, 60, 21));
    // Five images, one per button state; Erase Now supplies a disabled image because it starts
    // disabled at the end of style. Back and Stop pass empty paths for the last two states.
    btnEraseNow->setStateImages(QStringLiteral("button110_2_normal.png"), QStringLiteral("button110_hover.png"),
                                QStringLiteral("button110_pressing.png"), QStringLiteral("button110_pressing.png"),
                                QStringLiteral("button110_disable.png"));
    btnBack->setStateImages(QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                            QStringLiteral("back_button_pressing.png"), QString(), QString());
    btnStop->setStateImages(QStringLiteral("stop_button_normal.png"), QStringLiteral("stop_button_hover.png"),
                            QStringLiteral("stop_button_pressing.png"), QString(), QString());
    const QColor white(Qt::white);
    // Back shows blue text in its first state and white in the others. Erase Now and Stop stay
    // white in every state.
    btnBack->setStateTextColors(QColor(41, 144, 255), white, white, white, white);
    btnEraseNow->setStateTextColors(white, white, white, white, white);
    btnStop->setStateTextColors(white, white, white, white, white);

    tree->setHeaderHidden(true);
    // Three columns sized 20, 20 and 110. The tree's 420 px height and the 202 px scroll column
    // leave the name column little room, so wrapping is needed.
    tree->setColumnCount(3);
    tree->setColumnWidth(0, 20);
    tree->setColumnWidth(1, 20);
    tree->setColumnWidth(2, 110);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setFocusPolicy(Qt::NoFocus);
    tree->setRootIsDecorated(false);
    // Starts from the window's palette, so everything not set here keeps the window's colors.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Text, AppStyle::instance().colorForIndex(1));
    // A light selection, as in the tab bar and the record lists: the blue kind icons stay
    // visible on it.
    palette.setColor(QPalette::Highlight, QColor(229, 242, 255));
    palette.setColor(QPalette::HighlightedText, QColor(41, 144, 255));
    tree->setPalette(palette);
    // The palette is copied by value, so this WindowText change reaches the kind column title but
    // not the tree set above.
    palette.setColor(QPalette::WindowText, AppStyle::instance().colorForIndex(1));
    labelScanType->setPalette(palette);
    // Rows keep their 10 px of air above and below; sideways the name needs every pixel.
    tree->setStyleSheet(QStringLiteral("QTreeView::item{margin:10px 0px 10px 0px;}"));
    // Long kind names (and translations) wrap in their column instead of being cut.
    tree->setWordWrap(true);
    // The skin path is prefixed directly onto the file names for the device picture and the
    // progress animation.
    ZuMovieGate::playOnLabel(deviceImage, skin + QStringLiteral("device_mini.png"));
    progress->startGifProgress(skin + QStringLiteral("cache_clean_process_540x6.gif"));
    // These calls replace the point fonts given during build: Back and Erase Now take style font
    // 10, and the five listed widgets take style font 8. Only deviceImage and pageHost keep their
    // build fonts.
    btnBack->setFont(formStyleFont(10));
    btnEraseNow->setFont(formStyleFont(10));
    for (QWidget *widget :
         {static_cast<QWidget *>(labelScanType), static_cast<QWidget *>(labelSizeCount),
          static_cast<QWidget *>(labelInfo), static_cast<QWidget *>(btnStop), static_cast<QWidget *>(tree)})
        widget->setFont(formStyleFont(8));
    // Erase Now starts disabled, so it stays unusable until the window enables it.
    btnEraseNow->setButtonEnabled(false);
}
