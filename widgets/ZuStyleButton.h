#pragma once

#include "ZuFixedSizeButton.h"
#include "ZuImageButton.h"

// Image push button: one picture per state (normal, pointer over, pressed,
// disabled) with its text drawn over it in the palette's button-text colour
// (white). Paths are full paths built by the caller from the skin folder.
// Without images it paints as a plain QPushButton. GUI thread only.
class ZuStyleButton : public ZuImageButton<ZuFixedSizeButton>
{
    Q_OBJECT

public:
    explicit ZuStyleButton(QWidget *parent = nullptr);

    void refresh() override;

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();

protected:
    void clickedInside() override { emit clicked(false); }
    void pointerEntered() override { emit mouseEnter(); }
    void pointerLeft() override { emit mouseLeave(); }
    std::optional<QString> caption() const override { return text(); }
};
