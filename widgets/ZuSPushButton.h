#pragma once

#include <QPushButton>

// Flat push button whose three pictures come from a style sheet. Kept for
// completeness; the program builds none. GUI thread only.
class ZuSPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ZuSPushButton(QWidget *parent = nullptr);

    void setImages(const QString &normal, const QString &hover, const QString &pressed);
};
