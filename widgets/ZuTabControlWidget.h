#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QMenu;
class QSpacerItem;
class ZuCustomNOButton;

// A bar of ZuCustomNOButton tabs (vertical by default): the current tab is
// shown selected (state 3), the others normal. A tab's index in the bar is
// its id. Owns its buttons as Qt children; the context menus are not owned.
// GUI thread only.
class ZuTabControlWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZuTabControlWidget(QWidget *parent = nullptr);
    // orientation 0: horizontal; anything else: vertical.
    ZuTabControlWidget(QWidget *parent, int orientation);

    void initLayout(int orientation);
    // The size of tabs added afterwards.
    void setTabButtonSize(int width, int height);

    void addTabButton(const QString &text, const QString &normal, const QString &hover, const QString &pressed,
                      const QString &selected, const QString &disabled);
    void addTabButtonLow(const QString &text, const QString &normal, const QString &hover, const QString &pressed,
                         const QString &selected, const QString &disabled);
    void addListTabButton(const QString &text, const QString &normal, const QString &hover, const QString &pressed,
                          const QString &selected, const QString &disabled);
    void addTabButtonWithId(int id, const QString &text, QMenu *menu, const QString &normal, const QString &hover,
                            const QString &pressed, const QString &selected, const QString &disabled);
    void addStretchSpacer();
    void removeStretchSpacer();
    void addStretch();
    void addTextLabel(const QString &text);

    // Selects the tab without a signal.
    void switchToTab(int index);
    // Shows the tab selected and makes it current; the previous tab keeps its look.
    void markTabSelected(int index);
    void setTabEnabled(int index, bool enabled);

    int tabCount() const;
    int currentTabIndex() const;
    ZuCustomNOButton *tabButton(int index) const;

    void clearTabs();
    void removeTabLayoutItem(ZuCustomNOButton *button);
    void removeTab(int index);
    void fitHeightToTabs();
    void setContextMenu(QMenu *menu);

signals:
    void signalTabButtonSwitch(int index);
    void signalTextChange(void *button, const QString &text);

public slots:
    void slotChangeTabBtn(int nNewTabBtnIndex);
    void slotLineEditFocusout(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool isValidIndex(int index) const { return index >= 0 && index < m_buttons.size(); }
    ZuCustomNOButton *createTab(const QString &text, const QString &normal, const QString &hover,
                                const QString &pressed, const QString &selected, const QString &disabled);
    // The main window's tabs: caption centred below captionTop.
    void addCaptionTab(ZuCustomNOButton *button, int captionTop);
    // List tabs: caption left-aligned 40 pixels in, any mouse button clicks,
    // object name = caption.
    void addListTab(ZuCustomNOButton *button, int id);
    void appendTab(ZuCustomNOButton *button, int id);

    int m_buttonHeight = 100;
    int m_buttonWidth = 135;
    int m_currentIndex = 0;
    QBoxLayout *m_layout = nullptr;
    QSpacerItem *m_spacer = nullptr;
    QList<ZuCustomNOButton *> m_buttons;
    QMenu *m_contextMenu = nullptr;
};
