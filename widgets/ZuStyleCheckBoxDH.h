#pragma once

#include "ZuStyleCheckBox.h"

#include <QStringList>

// The check-box row the program builds: it takes the six standard check-state
// images of the skin folder on its first paint, so a row never shown never
// reads them. GUI thread only.
class ZuStyleCheckBoxDH : public ZuStyleCheckBox
{
    Q_OBJECT
public:
    explicit ZuStyleCheckBoxDH(QWidget *parent = nullptr);

    // The six check-state images under skin (which ends with "/"), in the order
    // setStateImages takes them: normal none, some, all, then under the pointer.
    // Checked is checkState5 normally and checkState2 under the pointer, as in the tree.
    static QStringList stateImagePaths(const QString &skin);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_imagesLoaded = false;
};
