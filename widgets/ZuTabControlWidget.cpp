/*
 * Lays out a bar of picture tabs and tracks which one is current. Each add method builds a
 * ZuCustomNOButton through createTab and gives it caption placement and a font. It then hands the
 * button to appendTab, which sets its id, adds it to the layout and list, and routes its click
 * signal to slotChangeTabBtn. That slot looks the id up as an index in m_buttons, moves the
 * Selected look from the old current tab to the new one and emits signalTabButtonSwitch;
 * switchToTab does the same without the signal. Spacers, stretches and labels can sit between tabs
 * in the layout but are not in m_buttons.
 */
#include "ZuTabControlWidget.h"

#include "AppStyle.h"
#include "ZuCustomNOButton.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>

ZuTabControlWidget::ZuTabControlWidget(QWidget *parent)
    : ZuTabControlWidget(parent, 1)
{ }

ZuTabControlWidget::ZuTabControlWidget(QWidget *parent, int orientation)
    : QWidget(parent)
{
    initLayout(orientation);
}

void ZuTabControlWidget::initLayout(int orientation)
{
    // The constructors already build the layout, so later calls return here; a widget holds only
    // one layout.
    if (m_layout)
        return;
    if (orientation == 0) {
        m_layout = new QHBoxLayout(this);
        m_layout->setSpacing(20);
        m_layout->setContentsMargins(20, 0, 0, 0);
        m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    } else {
        m_layout = new QVBoxLayout(this);
        m_layout->setSpacing(0);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setObjectName(QStringLiteral("verticalLayout"));
    }
}

void ZuTabControlWidget::setTabButtonSize(int width, int height)
{
    m_buttonWidth = width;
    m_buttonHeight = height;
}

ZuCustomNOButton *ZuTabControlWidget::createTab(const QString &text, const QString &normal, const QString &hover,
                                                const QString &pressed, const QString &selected,
                                                const QString &disabled)
{
    auto *button = new ZuCustomNOButton(this);
    button->setStateImages(normal, hover, pressed, selected, disabled);
    button->setFixedButtonSize(m_buttonWidth, m_buttonHeight);
    button->setText(text);
    return button;
}

void ZuTabControlWidget::appendTab(ZuCustomNOButton *button, int id)
{
    button->setId(id);
    m_layout->addWidget(button);
    m_buttons.append(button);
    connect(button, &ZuCustomNOButton::signalClickBtn, this, &ZuTabControlWidget::slotChangeTabBtn);
}

void ZuTabControlWidget::addTabButton(const QString &text, const QString &normal, const QString &hover,
                                      const QString &pressed, const QString &selected, const QString &disabled)
{
    // The caption starts 30 pixels down; addTabButtonLow uses 50.
    addCaptionTab(createTab(text, normal, hover, pressed, selected, disabled), 30);
}

void ZuTabControlWidget::addTabButtonLow(const QString &text, const QString &normal, const QString &hover,
                                         const QString &pressed, const QString &selected, const QString &disabled)
{
    addCaptionTab(createTab(text, normal, hover, pressed, selected, disabled), 50);
}

void ZuTabControlWidget::addCaptionTab(ZuCustomNOButton *button, int captionTop)
{
    const QColor grey(QStringLiteral("#787878"));
    const QColor blue(QStringLiteral("#2990ff"));
    button->setStateTextColors(grey, grey, blue, blue, grey);
    button->setTextFont(AppStyle::instance().fontForStyle(8));
    // With the default 135 by 100 tab and captionTop 30, the caption area spans from y 30 to the
    // bottom edge.
    button->setTextRect(QRect(QPoint(0, captionTop), QPoint(m_buttonWidth, m_buttonHeight)));
    // The id is the tab's position at the moment it is added.
    appendTab(button, m_buttons.size());
}

void ZuTabControlWidget::addListTabButton(const QString &text, const QString &normal, const QString &hover,
                                          const QString &pressed, const QString &selected, const QString &disabled)
{
    ZuCustomNOButton *button = createTab(text, normal, hover, pressed, selected, disabled);
    button->setTextFont(AppStyle::instance().fontForStyle(0));
    // Renamed captions come back out through signalTextChange, with the button as sender.
    connect(button, &ZuCustomNOButton::signalTextChange, this, &ZuTabControlWidget::slotLineEditFocusout);
    addListTab(button, m_buttons.size());
}

void ZuTabControlWidget::addTabButtonWithId(int id, const QString &text, QMenu *menu, const QString &normal,
                                            const QString &hover, const QString &pressed, const QString &selected,
                                            const QString &disabled)
{
    ZuCustomNOButton *button = createTab(text, normal, hover, pressed, selected, disabled);
    button->setRenameEnabled(false);
    if (menu)
        button->setContextMenu(menu);
    // slotChangeTabBtn uses the id as an index into m_buttons, so the id should equal the tab's
    // position for a click to select this tab.
    addListTab(button, id);
}

void ZuTabControlWidget::addListTab(ZuCustomNOButton *button, int id)
{
    // For the default 135-pixel width, the caption area is 75 pixels wide and starts at x 40.
    button->setTextRect(QRect(40, 0, m_buttonWidth - 60, m_buttonHeight));
    button->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    button->setRightClickEnabled(true);
    button->setObjectName(button->text());
    appendTab(button, id);
}

void ZuTabControlWidget::addStretchSpacer()
{
    m_spacer = new QSpacerItem(5, 5, QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_layout->addItem(m_spacer);
}

void ZuTabControlWidget::removeStretchSpacer()
{
    if (!m_spacer)
        return;
    // removeItem does not delete the item, so it is freed here.
    m_layout->removeItem(m_spacer);
    delete m_spacer;
    m_spacer = nullptr;
}

void ZuTabControlWidget::addStretch()
{
    m_layout->addStretch(0);
}

void ZuTabControlWidget::addTextLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setStyleSheet(QStringLiteral("QLabel{padding-left: 8px;padding-top: 0px}"));
    label->setFixedSize(m_buttonWidth, m_buttonHeight);
    label->setFont(AppStyle::instance().fontForStyle(1));
    m_layout->addWidget(label);
}

void ZuTabControlWidget::switchToTab(int index)
{
    // Since m_currentIndex starts at 0, asking for tab 0 on a new bar returns here without showing
    // it selected; markTabSelected has no such early return.
    if (index == m_currentIndex || !isValidIndex(index))
        return;
    if (isValidIndex(m_currentIndex))
        m_buttons.at(m_currentIndex)->setState(ZuCustomNOButton::Normal);
    m_buttons.at(index)->setState(ZuCustomNOButton::Selected);
    m_currentIndex = index;
}

void ZuTabControlWidget::markTabSelected(int index)
{
    if (!isValidIndex(index))
        return;
    m_buttons.at(index)->setState(ZuCustomNOButton::Selected);
    m_currentIndex = index;
}

void ZuTabControlWidget::setTabEnabled(int index, bool enabled)
{
    if (isValidIndex(index))
        m_buttons.at(index)->setButtonEnabled(enabled);
}

int ZuTabControlWidget::tabCount() const
{
    return m_buttons.size();
}

int ZuTabControlWidget::currentTabIndex() const
{
    return m_currentIndex;
}

ZuCustomNOButton *ZuTabControlWidget::tabButton(int index) const
{
    return isValidIndex(index) ? m_buttons.at(index) : nullptr;
}

void ZuTabControlWidget::slotChangeTabBtn(int nNewTabBtnIndex)
{
    if (nNewTabBtnIndex == m_currentIndex || !isValidIndex(nNewTabBtnIndex))
        return;
    if (isValidIndex(m_currentIndex))
        m_buttons.at(m_currentIndex)->setState(ZuCustomNOButton::Normal);
    m_buttons.at(nNewTabBtnIndex)->setState(ZuCustomNOButton::Selected);
    m_currentIndex = nNewTabBtnIndex;
    emit signalTabButtonSwitch(nNewTabBtnIndex);
}

void ZuTabControlWidget::slotLineEditFocusout(const QString &text)
{
    // sender() is the button whose signalTextChange called this slot.
    emit signalTextChange(sender(), text);
}

void ZuTabControlWidget::clearTabs()
{
    // takeAt frees only the layout's wrapper items; the buttons themselves are deleted just after,
    // through m_buttons.
    while (QLayoutItem *item = m_layout->takeAt(0))
        delete item;
    // The spacer went with the layout items.
    m_spacer = nullptr;
    qDeleteAll(m_buttons);
    m_buttons.clear();
}

void ZuTabControlWidget::removeTabLayoutItem(ZuCustomNOButton *button)
{
    const int at = m_layout->indexOf(button);
    if (at < 0)
        return;
    delete m_layout->takeAt(at);
}

void ZuTabControlWidget::removeTab(int index)
{
    if (!isValidIndex(index))
        return;
    ZuCustomNOButton *button = m_buttons.takeAt(index);
    removeTabLayoutItem(button);
    // The button is hidden at once because the layout no longer places it. deleteLater defers
    // destruction to the event loop, so a call made while the button is emitting does not destroy
    // it mid-signal.
    button->hide();
    button->deleteLater();
    // Later tabs shift down one place, so their ids are renumbered to match their new indexes.
    for (int i = index; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setId(i);
}

void ZuTabControlWidget::fitHeightToTabs()
{
    // One 30-pixel row per tab, plus one row. For example, 10 tabs give 330, which is below 525,
    // so the bar takes 176 by 524; 17 tabs give 540, so the bar is 166 wide and 540 high.
    const int h = (m_buttons.size() + 1) * 30;
    if (h < 525)
        setGeometry(0, 0, 176, 524);
    else
        setGeometry(0, 0, 166, h);
}

void ZuTabControlWidget::setContextMenu(QMenu *menu)
{
    m_contextMenu = menu;
}

void ZuTabControlWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Drawing PE_Widget lets a style-sheet background show on this plain QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ZuTabControlWidget::contextMenuEvent(QContextMenuEvent *)
{
    // exec shows the menu at the cursor's global position and blocks until the menu closes.
    if (m_contextMenu)
        m_contextMenu->exec(QCursor::pos());
}
