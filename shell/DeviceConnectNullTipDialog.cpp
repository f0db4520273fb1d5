/*
 * Builds the help dialog for a device that is connected but not recognized: a draggable title bar
 * over a white body listing a lead, a condition, three numbered methods and two links. The
 * constructor lays out the body, then addMethods and addLinks create the labels in order and hand
 * them back. The constructor can then give them one font and wire the links by position. The first
 * link opens the technical help page for the current language; the second, which is hidden, starts
 * a helper program. paintEvent draws the window shadow beneath the normal painting.
 */
#include "DeviceConnectNullTipDialog.h"

#include "AppStyle.h"
#include "ProgramStart.h"
#include "SiblingProgram.h"
#include "WebLinks.h"
#include "ZuStyleWidgetTitle.h"
#include "ZuWindowShadow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DeviceConnectNullTipDialog::DeviceConnectNullTipDialog(QWidget *parent)
    : ZuStyleDialog(parent)
{
    setObjectName(QStringLiteral("DeviceConnectNullTipDialog"));
    // The width is pinned to 570. The height of 328 is only a starting value, because adjustSize
    // at the end fits the dialog to the wrapped text.
    resize(570, 328);
    setMinimumWidth(570);
    setMaximumWidth(570);
    QFont dialogFont = font();
    dialogFont.setUnderline(false);
    setFont(dialogFont);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_6"));
    outer->setSpacing(0);
    // The 5-pixel margins match the offsets passed to setMoveTarget below.
    outer->setContentsMargins(5, 5, 5, 5);

    m_title = new ZuStyleWidgetTitle(this);
    m_title->setObjectName(QStringLiteral("widget"));
    m_title->setFixedHeight(32);
    m_title->setFont(QFont(QStringLiteral("Tahoma")));
    outer->addWidget(m_title);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget_2"));
    body->setMinimumSize(530, 286);
    body->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    outer->addWidget(body);

    auto *layoutWidget = new QWidget(body);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // Laid out rather than placed, so wrapped lines in longer languages make the dialog grow.
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(40, 18, 9, 7);
    bodyLayout->addWidget(layoutWidget);
    auto *column = new QVBoxLayout(layoutWidget);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 0, 20);

    // Methods come first and links second, so the links row sits under the method list in the
    // column.
    const QList<QLabel *> texts = addMethods(layoutWidget, column);
    const QList<QLabel *> linkLabels = addLinks(layoutWidget, column);

    m_title->setMoveTarget(this, 5, 5, true);
    const QFont textFont = AppStyle::instance().fontForStyle(8);
    // The separator and the two icon labels are in neither list, so they keep their own font.
    for (QLabel *text : texts + linkLabels)
        text->setFont(textFont);
    // The indices follow the return order of addLinks: 0 is More Methods and 1 is the fix-tool
    // link. Reordering that list would swap the two actions.
    connect(linkLabels.at(1), &QLabel::linkActivated, this, &DeviceConnectNullTipDialog::OnClickedStartFixTool);
    connect(linkLabels.at(0), &QLabel::linkActivated, this, &DeviceConnectNullTipDialog::OpenUrlAboutFixOS);
    // The fix link stays connected but hidden, and addLinks hides its icon too, so only More
    // Methods shows.
    linkLabels.at(1)->hide();
    // Runs after the hiding, so the hidden row adds no height.
    adjustSize();
}

DeviceConnectNullTipDialog::~DeviceConnectNullTipDialog() = default;

// The lead, the condition and the three methods, in reading order.
QList<QLabel *> DeviceConnectNullTipDialog::addMethods(QWidget *layoutWidget, QVBoxLayout *column)
{
    auto *lead = new QVBoxLayout;
    lead->setObjectName(QStringLiteral("verticalLayout_2"));
    lead->setSpacing(16);
    QLabel *label = addLabel(layoutWidget, "label",
                             tr("Your device is connected but unrecognized? Please try the following methods:"),
                             QStringLiteral("color: rgb(72, 72, 72);"));
    label->setWordWrap(true);
    lead->addWidget(label);
    // An empty label with a 1-pixel fixed height and a grey background draws the divider line.
    QLabel *separator = addLabel(layoutWidget, "label_6", QString(), QStringLiteral("background-color: #d8d8d8;"));
    separator->setFixedHeight(1);
    lead->addWidget(separator);
    QLabel *condition = addLabel(layoutWidget, "label_2", tr("If your device boots up and is plugged via USB in PC"),
                                 QStringLiteral("color: rgb(41, 144, 255);"));
    QFont bold = condition->font();
    bold.setBold(true);
    condition->setFont(bold);
    condition->setWordWrap(true);
    lead->addWidget(condition);
    column->addLayout(lead);

    auto *methods = new QVBoxLayout;
    methods->setObjectName(QStringLiteral("verticalLayout"));
    methods->setSpacing(5);
    const QString grey = QStringLiteral("color: rgb(120, 120, 120);");
    QLabel *method1 = addLabel(layoutWidget, "label_3",
                               tr("1. Ensure the latest version of iTunes is installed. Check if iTunes could "
                                  "recognize your device. Try to uninstall and reinstall iTunes. "),
                               grey);
    QLabel *method2 = addLabel(layoutWidget, "label_4",
                               tr("2. Unplug and re-plug in the device. Reboot the device and plug in again."), grey);
    QLabel *method3 = addLabel(layoutWidget, "label_5",
                               tr("3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the "
                                  "back of your computer."),
                               grey);
    for (QLabel *method : {method1, method2, method3}) {
        method->setWordWrap(true);
        methods->addWidget(method);
    }
    column->addLayout(methods);
    // Returns five labels in reading order, leaving out the separator.
    return {label, condition, method1, method2, method3};
}

// "More Methods>>" and the hidden fix-tool link, in that order.
QList<QLabel *> DeviceConnectNullTipDialog::addLinks(QWidget *layoutWidget, QVBoxLayout *column)
{
    auto *links = new QHBoxLayout;
    links->setObjectName(QStringLiteral("horizontalLayout_4"));
    links->setSpacing(30);
    // The leading expanding spacer pushes both links to the right edge.
    links->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *moreRow = new QHBoxLayout;
    moreRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    moreRow->setSpacing(10);
    QLabel *question = addLabel(layoutWidget, "label_7", QString(), QString());
    question->setFixedSize(16, 16);
    moreRow->addWidget(question);
    QLabel *moreLink = addLabel(layoutWidget, "label_9",
                                tr("<html><head/><body><p><a href=\"11\"><span style=\" font-weight:400; "
                                   "text-decoration: underline; color:#2990ff;\">More Methods&gt;&gt;</span></a>"
                                   "</p></body></html>"),
                                QStringLiteral("color: #2990ff;"));
    moreLink->setCursor(Qt::PointingHandCursor);
    // With external links turned off, a click emits linkActivated instead of opening the
    // placeholder href.
    moreLink->setOpenExternalLinks(false);
    moreLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    moreRow->addWidget(moreLink);
    links->addLayout(moreRow);
    auto *fixRow = new QHBoxLayout;
    fixRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    fixRow->setSpacing(10);
    QLabel *fixPicture = addLabel(layoutWidget, "label_8", QString(), QString());
    fixPicture->setFixedSize(16, 16);
    fixRow->addWidget(fixPicture);
    QLabel *fixLink = addLabel(layoutWidget, "label_10",
                               tr("<html><head/><body><p><a href=\"11\"><span style=\" font-size:9pt; "
                                  "font-weight:400; text-decoration: none; color:#2990ff;\">Resolve Connection "
                                  "Issues>></span></a></p></body></html>"),
                               QString());
    fixLink->setMouseTracking(true);
    fixLink->setOpenExternalLinks(false);
    fixLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    fixRow->addWidget(fixLink);
    links->addLayout(fixRow);
    column->addLayout(links);
    // Only the question icon gets a picture; the fix row's icon is left empty and hidden.
    question->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("question_mark.png")));
    fixPicture->hide();
    return {moreLink, fixLink};
}

QLabel *DeviceConnectNullTipDialog::addLabel(QWidget *parent, const char *name, const QString &text,
                                             const QString &sheet)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // An empty sheet leaves the label without a style sheet of its own, so it takes its look from
    // its parents.
    if (!sheet.isEmpty())
        label->setStyleSheet(sheet);
    return label;
}

void DeviceConnectNullTipDialog::paintEvent(QPaintEvent *event)
{
    // The shadow is painted first, so the normal widget painting lands on top of it.
    paintWindowShadow(this);
    QWidget::paintEvent(event);
}

void DeviceConnectNullTipDialog::OpenUrlAboutFixOS(QString url)
{
    Q_UNUSED(url)
    openWebLink(technicalFaqLink(currentLanguage));
}

void DeviceConnectNullTipDialog::OnClickedStartFixTool(QString url)
{
    // Hands the relative module path to SiblingProgram and does not wait for it; the link's target
    // is ignored.
    Q_UNUSED(url)
    SiblingProgram::startDetached(QStringLiteral("module/ZuCheckItunesConnect.exe"));
}
