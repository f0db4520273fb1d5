#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A framed picture with a name under it: one voice memo of a deleted-data result,
// where nothing is picked. The name is plain text, elided to 100 px with the whole
// name as tool tip. Owned by its table cell; GUI thread only.
class CommomImgCtrlLabel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNameWidth = 100;

    explicit CommomImgCtrlLabel(QWidget *parent = nullptr);
    CommomImgCtrlLabel(const QString &imagePath, const QString &name, QWidget *parent = nullptr);

    void setName(const QString &name);
    void loadImage();

    // The font names are measured with (Segoe UI, 14 px).
    static QFont nameFont();
    QLabel *nameLabel() const { return labelName; }
    QLabel *pictureLabel() const { return label; }

private:
    void BuildForm();

    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *labelName = nullptr;
    QString imagePath;
};
