/*
 * Paints a button from one skin picture per state, with the caption in that state's colour inside
 * a set rectangle, and shrinks the font when the caption will not fit. Two fields work together:
 * m_state is what is drawn now, and m_heldState is what leaving the pointer returns to; setState
 * and setButtonEnabled set both. A left release inside emits clicked, as does any button's release
 * once any-button clicks are on, and clicked is turned into signalClickBtn carrying the id. With
 * rename enabled, a double click opens a child line edit that reports its text when it loses
 * focus.
 */
#include "ZuCustomNOButton.h"

#include "AppStyle.h"
#include "ZuSkinPixmap.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

ZuCustomNOButton::ZuCustomNOButton(QWidget *parent)
    : ZuFixedSizeButton(parent)
{
    // Both click paths reach this, including the clicked emitted by mouseReleaseEvent, so
    // signalClickBtn carries m_id, which is -1 until setId is called.
    connect(this, &QPushButton::clicked, this, &ZuCustomNOButton::slotClickBtn);
    setFont(AppStyle::instance().fontForStyle(6));
}

void ZuCustomNOButton::setStateImages(const QString &normal, const QString &hover, const QString &pressed,
                                      const QString &selected, const QString &disabled)
{
    m_images[Normal] = normal;
    m_images[Hover] = hover;
    m_images[Pressed] = pressed;
    m_images[Selected] = selected;
    m_images[Disabled] = disabled;
}

void ZuCustomNOButton::setStateTextColors(const QColor &normal, const QColor &hover, const QColor &pressed,
                                          const QColor &selected, const QColor &disabled)
{
    m_textColors[Normal] = normal;
    m_textColors[Hover] = hover;
    m_textColors[Pressed] = pressed;
    m_textColors[Selected] = selected;
    m_textColors[Disabled] = disabled;
}

void ZuCustomNOButton::setTextRect(const QRect &rect)
{
    m_textRect = rect;
}

void ZuCustomNOButton::setTextAlignment(Qt::Alignment alignment)
{
    m_textAlignment = alignment;
}

void ZuCustomNOButton::setTextFont(const QFont &font)
{
    setFont(font);
}

void ZuCustomNOButton::setTextColor(const QColor &color)
{
    QPalette pal;
    pal.setColor(QPalette::ButtonText, color);
    setPalette(pal);
}

void ZuCustomNOButton::setFixedButtonSize(int width, int height)
{
    m_fixedWidth = width;
    m_fixedHeight = height;
    // Equal minimum and maximum sizes make ZuFixedSizeButton report this size as the size hint.
    setMinimumSize(width, height);
    setMaximumSize(width, height);
}

void ZuCustomNOButton::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_heldState = state;
    update();
}

void ZuCustomNOButton::setButtonEnabled(bool enabled)
{
    setEnabled(enabled);
    // Enabling clears any selected state back to Normal, both the shown and the held one.
    m_state = enabled ? Normal : Disabled;
    m_heldState = m_state;
    update();
}

void ZuCustomNOButton::setId(int id)
{
    m_id = id;
}

void ZuCustomNOButton::setRightClickEnabled(bool enabled)
{
    m_anyButtonClick = enabled;
}

void ZuCustomNOButton::setRenameEnabled(bool enabled)
{
    m_renameEnabled = enabled;
}

void ZuCustomNOButton::setContextMenu(QMenu *menu)
{
    m_contextMenu = menu;
}

QString ZuCustomNOButton::stateImage(int state) const
{
    // A state outside 0 to 4 gives an empty name, which paintEvent treats as having no picture.
    return isValidState(state) ? m_images[state] : QString();
}

QColor ZuCustomNOButton::stateTextColor(int state) const
{
    return isValidState(state) ? m_textColors[state] : QColor();
}

void ZuCustomNOButton::slotClickBtn()
{
    emit signalClickBtn(m_id);
}

bool ZuCustomNOButton::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true marks the key as handled, so QPushButton never sees it.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Escape)
            return true;
    }
    return QPushButton::event(event);
}

void ZuCustomNOButton::enterEvent(QEvent *event)
{
    // The default m_features has both feedback bits set. Hover is shown only when the held state
    // is Normal, so a selected button keeps its picture under the pointer.
    if ((m_features & kHoverFeedback) && m_heldState == Normal) {
        m_state = Hover;
        update();
    }
    QPushButton::enterEvent(event);
}

void ZuCustomNOButton::leaveEvent(QEvent *event)
{
    if (m_state != Disabled) {
        // Any held state other than Normal comes back as Selected, so setState(Hover) also leaves
        // as Selected. A disabled button is left as it is.
        m_state = m_heldState != Normal ? Selected : Normal;
        update();
    }
    QPushButton::leaveEvent(event);
}

void ZuCustomNOButton::mousePressEvent(QMouseEvent *event)
{
    if ((m_features & kPressFeedback) && event->button() == Qt::LeftButton) {
        m_state = Pressed;
        update();
    }
    QPushButton::mousePressEvent(event);
}

void ZuCustomNOButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->pos());
    // A release outside the button, or with another button while any-button clicks are off, goes
    // to QPushButton and its own click rules.
    if (inside && (event->button() == Qt::LeftButton || m_anyButtonClick)) {
        // QPushButton's release handling is skipped, so the press's "down"
        // flag is cleared here; left set, a later Space release would click.
        setDown(false);
        emit clicked(false);
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void ZuCustomNOButton::mouseDoubleClickEvent(QMouseEvent *)
{
    // The base handler is not called, so with rename off a double click does nothing.
    if (m_renameEnabled)
        startRename();
}

void ZuCustomNOButton::contextMenuEvent(QContextMenuEvent *)
{
    if (m_contextMenu)
        m_contextMenu->exec(QCursor::pos());
}

void ZuCustomNOButton::paintEvent(QPaintEvent *event)
{
    const QString image = stateImage(m_state);
    if (image.isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // A button without a picture of its own for the disabled state fades its normal one,
    // so a disabled tab cannot be taken for an enabled one.
    if (m_state == Disabled && image == m_images[Normal])
        painter.setOpacity(0.45);
    // The name is joined to the skin path with a slash. If the file fails to load, no picture is
    // drawn, but the caption still is.
    const QPixmap pixmap = ZuSkinPixmap::load(AppStyle::instance().skinPath() + QLatin1Char('/') + image);
    if (!pixmap.isNull())
        painter.drawPixmap(rect(), pixmap);
    painter.setPen(m_textColors[m_state]);
    if (!text().isEmpty()) {
        const CaptionLayout caption = captionLayout();
        painter.setFont(caption.font);
        painter.drawText(m_textRect, caption.flags, text());
    }
}

ZuCustomNOButton::CaptionLayout ZuCustomNOButton::captionLayout() const
{
    const int oneLine = int(m_textAlignment);
    const int wrapped = oneLine | Qt::TextWordWrap;
    const auto fits = [this](const QFont &f, int flags) {
        // The text is measured inside the text rectangle with the same flags drawText uses, so the
        // fit test matches what is painted.
        const QRect needed = QFontMetrics(f).boundingRect(m_textRect, flags, text());
        return needed.width() <= m_textRect.width() && needed.height() <= m_textRect.height();
    };
    QFont f = font();
    if (fits(f, oneLine))
        return {f, oneLine};
    if (fits(f, wrapped))
        return {f, wrapped};
    // Smaller sizes of the same family, down to a size that can still be read.
    const bool pixels = f.pixelSize() > 0;
    // pixelSize() is -1 for a font sized in points, so its sign decides which size to step.
    const qreal start = pixels ? f.pixelSize() : f.pointSizeF();
    const qreal smallest = pixels ? 9 : 7;
    // Example: a 14 px font tries 13, 12, 11, 10 and 9 px, wrapped, and a 10 pt font tries 9, 8
    // and 7 pt. When nothing fits, the last size tried is returned. A font already at or below the
    // floor skips the loop and comes back unchanged, wrapped.
    for (qreal size = start - 1; size >= smallest; size -= 1) {
        if (pixels)
            f.setPixelSize(int(size));
        else
            f.setPointSizeF(size);
        if (fits(f, wrapped))
            return {f, wrapped};
    }
    return {f, wrapped};
}

void ZuCustomNOButton::startRename()
{
    // A second rename reuses the existing editor and keeps its text as it stands.
    if (m_renameEditor) {
        m_renameEditor->setFocus();
        m_renameEditor->selectAll();
        m_renameEditor->show();
        return;
    }
    m_renameEditor = new QLineEdit(text(), this);
    m_renameEditor->setObjectName(QStringLiteral("lineEdit_rename"));
    m_renameEditor->setContextMenuPolicy(Qt::NoContextMenu);
    m_renameEditor->setStyleSheet(
        QStringLiteral("border: 1px solid rgb(228, 253, 198);border-radius: 5px; padding: 0px 0px 0px 0px;"
                       "background:white;selection-background-color: rgb(228, 253, 198);selection-color: black;"));
    m_renameEditor->setFont(AppStyle::instance().fontForStyle(1));
    // Return and the focus changes of the editor are handled in this button's eventFilter.
    m_renameEditor->installEventFilter(this);
    // The editor covers the button from x 30 to its right edge, leaving the first 30 px uncovered.
    m_renameEditor->setGeometry(30, 0, width() - 30, height());
    m_renameEditor->setFocus();
    m_renameEditor->selectAll();
    m_renameEditor->show();
}

void ZuCustomNOButton::hideRenameEditor()
{
    if (m_renameEditor)
        m_renameEditor->hide();
}

void ZuCustomNOButton::focusRenameEditor()
{
    if (!m_renameEditor)
        return;
    m_renameEditor->setFocus();
    m_renameEditor->selectAll();
    m_renameEditor->deselect();
}

bool ZuCustomNOButton::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_renameEditor || watched != m_renameEditor)
        return QPushButton::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return) {
            // Clearing focus sends FocusOut, which commits the text below.
            m_renameEditor->clearFocus();
            return true;
        }
        return false;
    case QEvent::FocusIn: return true;
    case QEvent::FocusOut:
        if (m_renameEditor->isModified())
            setText(m_renameEditor->text());
        m_renameEditor->deselect();
        emit signalTextChange(m_renameEditor->text());
        return true;
    default: return false;
    }
}
