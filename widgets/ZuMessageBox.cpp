/*
 * Builds a skinned modal message box from a Designer form and moves its message label into a
 * frameless scroll area. Each time the box is shown, fitToText picks its width and height,
 * fitLabel sizes the label inside the scroll area and showEvent centres the box again. The button
 * slots store their code in m_result before closing, and callers read it after exec. A queue
 * shared by the whole file lets exec skip the window entirely and records what each box answered
 * that way said.
 */
#include "ZuMessageBox.h"

#include "ui_ZuMessageBox.h"

#include "AppStyle.h"
#include "ZuWindowShadow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPixmap>
#include <QQueue>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// The box's usual size, and the widths it grows through for a longer message.
const QSize kUsualSize(471, 206);
const int kWiderBoxes[] = {560, 660};
// The message height up to which a width is taken before the next wider one is tried.
const int kComfortableTextHeight = 220;

QQueue<int> &nextAnswers()
{
    // One queue for the whole program, shared by every box; the static local is built on first
    // use.
    static QQueue<int> answers;
    return answers;
}

QString &lastAnswered()
{
    static QString text;
    return text;
}

QString &lastAnsweredTitleText()
{
    static QString title;
    return title;
}

// The buttons share the hover and pressed pictures and use white text in every state but normal,
// so only the normal picture and the normal text colour differ from button to button.
void styleButton(ZuCustomNOButton *button, const QString &normalImage, const QColor &normalColor)
{
    const QColor white(255, 255, 255);
    button->setStateImages(normalImage, QStringLiteral("common_button_hover.png"),
                           QStringLiteral("common_button_pressing.png"), QString(), QString());
    button->setStateTextColors(normalColor, white, white, white, white);
    button->setTextRect(QRect(0, 0, 90, 30));
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, AppStyle::instance().colorForIndex(0));
    button->setPalette(pal);
    button->setFont(AppStyle::instance().fontForStyle(8));
}

} // namespace

ZuMessageBox::ZuMessageBox(const QString &text, const QString &title, int buttonMask, QWidget *parent)
    : ZuStyleDialog(parent)
    , m_title(title)
    , m_text(text)
    , m_buttonMask(buttonMask)
    , m_ui(new Ui::ZuMessageBox)
{
    m_ui->setupUi(this);
    const AppStyle &style = AppStyle::instance();

    m_ui->widget->setMoveTarget(this, 5, 5, true);
    m_ui->label_img->setPixmap(QPixmap(style.skinPath() + QStringLiteral("/tip_mark.png")));

    const QColor white(255, 255, 255);
    const QColor blue(41, 144, 255);
    styleButton(m_ui->pushButton_yes, QStringLiteral("common_button_normal.png"), white);
    styleButton(m_ui->pushButton_ok, QStringLiteral("common_button_normal.png"), white);
    styleButton(m_ui->pushButton_no, QStringLiteral("common2_button_normal.png"), blue);
    styleButton(m_ui->pushButton_cancel, QStringLiteral("common2_button_normal.png"), blue);

    // An empty title falls back to the translated program title plus the style's title suffix.
    if (m_title.isEmpty())
        m_title = tr("Tekmaro Vesto Free") + style.titleSuffix();
    m_ui->widget->setTitle(m_title);
    m_ui->widget->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));

    m_ui->label->setFont(style.fontForStyle(8));
    m_ui->label->setText(m_text);

    // The message sits in a scroll area that scrolls only when the screen is too small
    // for it; the label is sized to its whole text.
    m_scroll = new QScrollArea(m_ui->widget_2);
    m_scroll->setObjectName(QStringLiteral("scrollArea_message"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not resizable, so the label keeps the size fitLabel gives it instead of following the
    // viewport.
    m_scroll->setWidgetResizable(false);
    // The layout hands back the label's old item: ours to delete.
    delete m_ui->horizontalLayout_3->replaceWidget(m_ui->label, m_scroll);
    m_scroll->setWidget(m_ui->label);

    connect(m_ui->pushButton_yes, &QPushButton::clicked, this, &ZuMessageBox::slotClose_yes);
    connect(m_ui->pushButton_no, &QPushButton::clicked, this, &ZuMessageBox::slotClose_no);
    connect(m_ui->pushButton_ok, &QPushButton::clicked, this, &ZuMessageBox::slotClose_ok);
    connect(m_ui->pushButton_cancel, &QPushButton::clicked, this, &ZuMessageBox::slotClose_cancel);

    // Each button shows only if its bit is set: a mask of 5 (Yes | Ok) shows those two and hides
    // No and Cancel.
    m_ui->pushButton_yes->setVisible(m_buttonMask & Yes);
    m_ui->pushButton_no->setVisible(m_buttonMask & No);
    m_ui->pushButton_ok->setVisible(m_buttonMask & Ok);
    m_ui->pushButton_cancel->setVisible(m_buttonMask & Cancel);
}

ZuMessageBox::~ZuMessageBox()
{
    delete m_ui;
}

void ZuMessageBox::setButtonTexts(const QString &yes, const QString &no, const QString &ok, const QString &cancel)
{
    m_ui->pushButton_yes->setText(yes);
    m_ui->pushButton_no->setText(no);
    m_ui->pushButton_ok->setText(ok);
    m_ui->pushButton_cancel->setText(cancel);
}

int ZuMessageBox::getResult() const
{
    return m_result;
}

void ZuMessageBox::setIconImage(const QString &fileName)
{
    m_ui->label_img->setPixmap(QPixmap(AppStyle::instance().skinPath() + fileName));
}

void ZuMessageBox::setText(const QString &text)
{
    m_text = text;
    m_ui->label->setTextFormat(Qt::RichText);
    m_ui->label->setText(text);
}

void ZuMessageBox::setPlainText(const QString &text)
{
    m_text = text;
    m_ui->label->setTextFormat(Qt::PlainText);
    m_ui->label->setText(text);
}

QString ZuMessageBox::plain(const QString &deviceText)
{
    // Escaping comes first so the <br> tags added afterwards stay markup: "a<b\nc" becomes
    // "a&lt;b<br>c".
    return deviceText.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

void ZuMessageBox::setNextAnswer(int result)
{
    nextAnswers().enqueue(result);
}

void ZuMessageBox::clearNextAnswers()
{
    nextAnswers().clear();
}

int ZuMessageBox::pendingAnswers()
{
    return nextAnswers().size();
}

QString ZuMessageBox::lastAnsweredText()
{
    return lastAnswered();
}

QString ZuMessageBox::lastAnsweredTitle()
{
    return lastAnsweredTitleText();
}

int ZuMessageBox::exec()
{
    // A queued answer stands in for the user: no window is shown, the answer goes to getResult,
    // the text and title are recorded, and exec returns Rejected whatever the answer was.
    if (!nextAnswers().isEmpty()) {
        m_result = nextAnswers().dequeue();
        lastAnswered() = m_text;
        lastAnsweredTitleText() = m_title;
        return QDialog::Rejected;
    }
    return ZuStyleDialog::exec();
}

void ZuMessageBox::closeWith(int result)
{
    // The result is stored before close so it is already in place when exec returns.
    m_result = result;
    close();
}

void ZuMessageBox::slotClose_yes()
{
    closeWith(Yes);
}

void ZuMessageBox::slotClose_no()
{
    closeWith(No);
}

void ZuMessageBox::slotClose_ok()
{
    closeWith(Ok);
}

void ZuMessageBox::slotClose_cancel()
{
    closeWith(Cancel);
}

void ZuMessageBox::fitLabel()
{
    // The scroll area has no frame: without a scroll bar its viewport is its whole size.
    QLabel *label = m_ui->label;
    const QSize room = m_scroll->size();
    int width = room.width();
    int height = label->heightForWidth(width);
    if (height > room.height()) {
        // Too tall even so: the scroll bar takes its width and the text wraps again.
        width -= m_scroll->verticalScrollBar()->sizeHint().width();
        height = label->heightForWidth(width);
    }
    // The label is at least as tall as the viewport, so a short message still fills the area: a 90
    // px text in a 120 px area gets a 120 px label.
    label->resize(width, qMax(height, room.height()));
}

void ZuMessageBox::fitToText()
{
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // Keeps 20 x 60 pixels clear of the screen's available area; with no screen at all it assumes
    // 1920 x 1080.
    const QSize room = screen ? screen->availableGeometry().size() - QSize(20, 60) : QSize(1920, 1080);
    // The room around the message at the usual size.
    resize(kUsualSize);
    // The layout must run now so the scroll area has its size at 471 x 206; what is left of the
    // box around it is the chrome.
    layout()->activate();
    const QSize chrome = kUsualSize - m_scroll->size();
    QLabel *label = m_ui->label;
    QSize size = kUsualSize;
    // For example, a text 300 px tall at the usual width widens the box to 560, and if it is still
    // taller than 220 there, to 660; widening stops as soon as the text fits.
    for (int width : kWiderBoxes) {
        if (label->heightForWidth(size.width() - chrome.width()) <= kComfortableTextHeight)
            break;
        size.setWidth(qMin(width, room.width()));
    }
    const int textHeight = label->heightForWidth(size.width() - chrome.width());
    // The height is the text plus the chrome, no lower than 206 and no higher than the room,
    // unless the room itself is lower than 206.
    size.setHeight(qBound(kUsualSize.height(), textHeight + chrome.height(), qMax(kUsualSize.height(), room.height())));
    resize(size);
    layout()->activate();
    fitLabel();
}

void ZuMessageBox::showEvent(QShowEvent *event)
{
    const QSize placed = size();
    fitToText();
    if (!parentWidget() && size() != placed) {
        // Placed on its screen before it grew: centred again on the same point.
        move(pos() - QPoint((width() - placed.width()) / 2, (height() - placed.height()) / 2));
        if (const QScreen *screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            // Clamped inside the screen's available area. qMax keeps the bounds ordered when the
            // box is larger than the area, which pins it to the left or top edge.
            move(qBound(room.left(), x(), qMax(room.left(), room.right() - width())),
                 qBound(room.top(), y(), qMax(room.top(), room.bottom() - height())));
        }
    }
    if (QWidget *parent = parentWidget()) {
        // Centred over the parent in global coordinates, then kept 10 px from the left and top and
        // pulled back from the right and bottom of the virtual desktop.
        QPoint p = parent->mapToGlobal(QPoint((parent->width() - width()) / 2, (parent->height() - height()) / 2));
        if (p.x() < 0)
            p.setX(10);
        if (p.y() < 0)
            p.setY(10);
        QRect desktop;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            desktop = screen->virtualGeometry();
        if (p.x() + width() > desktop.width())
            p.setX(desktop.width() - width() - 10);
        if (p.y() + height() > desktop.height())
            p.setY(desktop.height() - height() - 40);
        move(p);
    }
    ZuStyleDialog::showEvent(event);
}

void ZuMessageBox::paintEvent(QPaintEvent *event)
{
    paintWindowShadow(this);
    ZuStyleDialog::paintEvent(event);
}
