// Pictures of the widget toolkit: buttons in each state, the tab bar, the
// title bar, message boxes and a dialog with a message box over it.

#include "ScreenshotRegistry.h"

#include "AppStyle.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuStyleButton.h"
#include "ZuStyleDialog.h"
#include "ZuStyleWidgetTitle.h"
#include "ZuTabControlWidget.h"
#include "ZuWindowShadow.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Delivers a bare Enter event so the widget takes its pointer-over state without a real cursor;
// the hover columns and the hovered tab depend on it.
void enter(QWidget *w)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(w, &event);
}

// A frameless shadowed dialog like the program's: title bar at (5, 5).
class SampleDialog : public ZuStyleDialog
{
public:
    SampleDialog()
    {
        // 600 by 400 is the size that the backdrop arithmetic in the dialog shot adds 40 to.
        resize(600, 400);
        auto *layout = new QVBoxLayout(this);
        // Five-pixel margins on every side place the title bar at (5, 5), the same offset handed
        // to setMoveTarget.
        layout->setContentsMargins(5, 5, 5, 5);
        layout->setSpacing(0);
        auto *title = new ZuStyleWidgetTitle(this);
        title->setFixedHeight(32);
        title->setMoveTarget(this, 5, 5, true);
        layout->addWidget(title);
        auto *body = new QLabel(QStringLiteral("A frameless dialog with its own title bar and shadow."), this);
        body->setAlignment(Qt::AlignCenter);
        body->setFont(AppStyle::instance().fontForStyle(8));
        layout->addWidget(body, 1);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The shadow goes down first and the base class paints over it.
        paintWindowShadow(this);
        ZuStyleDialog::paintEvent(event);
    }
};

// mask is a set of ZuMessageBox button flags passed as is; an empty icon skips setIconImage and
// leaves the icon as the box sets it.
QImage messageBox(int mask, const QString &text, const QString &icon = QString())
{
    ZuMessageBox box(text, QString(), mask, nullptr);
    if (!icon.isEmpty())
        box.setIconImage(icon);
    return shoot(&box);
}

} // namespace

VESTO_SCREENSHOT(widgets_style_buttons)
{
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("QWidget { background: white; }"));
    auto *grid = new QGridLayout(&panel);
    grid->setSpacing(12);
    const QStringList states{QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                             QStringLiteral("selected"), QStringLiteral("disabled")};
    // Column 0 stays free for the row names, so state headings start at column 1.
    for (int s = 0; s < states.size(); ++s) {
        auto *label = new QLabel(states.at(s), &panel);
        label->setFont(AppStyle::instance().fontForStyle(1));
        grid->addWidget(label, 0, s + 1, Qt::AlignCenter);
    }
    grid->addWidget(new QLabel(QStringLiteral("ZuCustomNOButton"), &panel), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("ZuCustomNOButton (no)"), &panel), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("ZuStyleButton"), &panel), 3, 0);

    // Each of the five state columns gets two ZuCustomNOButtons, one per row, then, except in the
    // selected column, one ZuStyleButton in row 3.
    for (int s = 0; s < 5; ++s) {
        for (int row = 0; row < 2; ++row) {
            auto *b = new ZuCustomNOButton(&panel);
            // Only the first image and the first text colour differ between the Yes and NO rows;
            // the rest are shared.
            b->setStateImages(row == 0 ? QStringLiteral("common_button_normal.png")
                                       : QStringLiteral("common2_button_normal.png"),
                              QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
                              QStringLiteral("common_button_normal.png"), QString());
            const QColor white(255, 255, 255);
            b->setStateTextColors(row == 0 ? white : QColor(41, 144, 255), white, white, white, white);
            b->setFixedButtonSize(90, 30);
            b->setTextRect(QRect(0, 0, 90, 30));
            b->setTextFont(AppStyle::instance().fontForStyle(8));
            b->setText(row == 0 ? QStringLiteral("Yes") : QStringLiteral("NO"));
            // Column 0 is left untouched as normal. Column 1 is entered, columns 2 and 3 are
            // forced with setState, and column 4 is disabled.
            if (s == 1)
                enter(b);
            else if (s == 2)
                b->setState(2);
            else if (s == 3)
                b->setState(3);
            else if (s == 4)
                b->setButtonEnabled(false);
            grid->addWidget(b, row + 1, s + 1);
        }
        if (s == 3)
            continue; // ZuStyleButton has no selected state
        // Skipping s == 3 leaves the ZuStyleButton row blank under the selected heading.
        auto *sb = new ZuStyleButton(&panel);
        sb->setImages(skinFile(QStringLiteral("common_button_normal.png")),
                      skinFile(QStringLiteral("common_button_hover.png")),
                      skinFile(QStringLiteral("common_button_pressing.png")),
                      skinFile(QStringLiteral("common2_button_normal.png")));
        sb->setFixedSize(90, 30);
        sb->setText(QStringLiteral("Start"));
        if (s == 1) {
            enter(sb);
        } else if (s == 2) {
            enter(sb);
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(sb, &press);
        } else if (s == 4) {
            sb->setEnabled(false);
        }
        grid->addWidget(sb, 3, s + 1);
    }
    return shoot(&panel);
}

VESTO_SCREENSHOT(widgets_tab_bar)
{
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("QWidget { background: white; }"));
    auto *layout = new QHBoxLayout(&panel);
    auto *vertical = new ZuTabControlWidget(&panel);
    vertical->setTabButtonSize(135, 60);
    const QStringList names{QStringLiteral("1-Click"), QStringLiteral("Erase All Data"),
                            QStringLiteral("Erase Deleted Files"), QStringLiteral("Erase Private Data"),
                            QStringLiteral("Disabled")};
    for (const QString &name : names)
        vertical->addTabButton(name, QStringLiteral("common2_button_normal.png"),
                               QStringLiteral("common_button_hover.png"), QStringLiteral("common_button_pressing.png"),
                               QStringLiteral("common2_button_normal.png"), QString());
    vertical->addStretchSpacer();
    // Tab 0 is marked, slotChangeTabBtn(1) runs after it, tab 4 is disabled and tab 2 gets an
    // Enter, so one bar shows several tab states at once.
    vertical->markTabSelected(0);
    vertical->slotChangeTabBtn(1);
    vertical->setTabEnabled(4, false);
    // Text rects are set once every button exists, each covering the full 135 by 60 button.
    for (int i = 0; i < vertical->tabCount(); ++i)
        vertical->tabButton(i)->setTextRect(QRect(0, 0, 135, 60));
    enter(vertical->tabButton(2));
    layout->addWidget(vertical);

    auto *horizontal = new ZuTabControlWidget(&panel, 0);
    horizontal->setTabButtonSize(100, 40);
    for (const QString &name : {QStringLiteral("Photos"), QStringLiteral("Videos"), QStringLiteral("Files")})
        horizontal->addTabButton(
            name, QStringLiteral("common2_button_normal.png"), QStringLiteral("common_button_hover.png"),
            QStringLiteral("common_button_pressing.png"), QStringLiteral("common2_button_normal.png"), QString());
    for (int i = 0; i < horizontal->tabCount(); ++i)
        horizontal->tabButton(i)->setTextRect(QRect(0, 0, 100, 40));
    horizontal->markTabSelected(0);
    layout->addWidget(horizontal, 0, Qt::AlignTop);
    return shoot(&panel);
}

VESTO_SCREENSHOT(widgets_title_bar)
{
    ZuStyleWidgetTitle title;
    // 461 by 32 gives the title bar a fixed size on its own, outside any dialog.
    title.resize(461, 32);
    return shoot(&title);
}

VESTO_SCREENSHOT(widgets_message_box_yes_no)
{
    return messageBox(ZuMessageBox::Yes | ZuMessageBox::No,
                      QObject::tr("If you stop scanning, some data won't be detected. Are you sure you want to stop?"));
}

VESTO_SCREENSHOT(widgets_message_box_ok_cancel)
{
    return messageBox(
        ZuMessageBox::Ok | ZuMessageBox::Cancel,
        QStringLiteral("Erasing cannot be undone. Read the <a href=\"https://example.com\">help page</a> first."),
        QStringLiteral("tip_mark.png"));
}

VESTO_SCREENSHOT(widgets_message_box_ok)
{
    return messageBox(ZuMessageBox::Ok, QStringLiteral("The device was disconnected."));
}

VESTO_SCREENSHOT(widgets_message_box_no_buttons)
{
    // A mask of 0 sets no button flags.
    return messageBox(0, QStringLiteral("A box without buttons closes from its title bar."));
}

// The dialog with a message box over it, as the desktop would show them.
VESTO_SCREENSHOT(widgets_dialog_with_message_box)
{
    SampleDialog dialog;
    dialog.move(40, 40);
    dialog.show();
    // Events are processed so the dialog is shown and placed before the box, which is parented to
    // it, appears.
    QApplication::processEvents();
    ZuMessageBox box(QStringLiteral("Are you sure you want to exit?"), QString(), ZuMessageBox::Yes | ZuMessageBox::No,
                     &dialog);
    box.show();
    QApplication::processEvents();

    // With the dialog at (40, 40), origin is (20, 20), so the dialog lands 20 pixels in and gets a
    // 20-pixel backdrop border on each side: 600 by 400 gives 640 by 440.
    const QPoint origin = dialog.pos() - QPoint(20, 20);
    QImage out(dialog.width() + 40, dialog.height() + 40, QImage::Format_ARGB32);
    out.fill(backdropColor());
    QPainter painter(&out);
    painter.drawImage(dialog.pos() - origin, dialog.grab().toImage());
    // The box is drawn at its own position against the same origin, so it lands where it sits over
    // the dialog; any part outside the image is clipped.
    painter.drawImage(box.pos() - origin, box.grab().toImage());
    painter.end();
    // Closed before return; the box and the dialog are then destroyed in reverse order of
    // construction as the function exits.
    box.close();
    return out;
}
