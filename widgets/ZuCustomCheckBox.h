#pragma once

#include <QCheckBox>

// A QCheckBox whose indicator is drawn from the six check-state images of the
// skin folder by a style sheet; clicks and painting are QCheckBox's own.
// GUI thread only.
class ZuCustomCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit ZuCustomCheckBox(QWidget *parent = nullptr);
    ~ZuCustomCheckBox() override;

    void setText(const QString &text);

    // The indicator sheet for six skin image names: unchecked, unchecked under
    // the pointer, checked, checked under the pointer, partial, partial under
    // the pointer.
    static QString indicatorStyleSheet(const QString &unchecked, const QString &uncheckedHover, const QString &checked,
                                       const QString &checkedHover, const QString &partial,
                                       const QString &partialHover);
};
