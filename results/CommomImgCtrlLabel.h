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
    // Shared by the two memo tiles: the tile's window title, size and outer layout with
    // the grey picture frame on top (the picture label at pictureRect inside it) ...
    static QVBoxLayout *buildFrame(QWidget *tile, const QRect &pictureRect, QWidget **frame, QLabel **picture);
    // ... the white frame style that replaces the grey one ...
    static QString frameStyleSheet();
    // ... and the picture of a file, scaled to fit 120 x 131 (nothing when unreadable).
    static void showPicture(QLabel *picture, const QString &path);
    QLabel *nameLabel() const { return labelName; }
    QLabel *pictureLabel() const { return label; }

private:
    void buildForm();

    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *labelName = nullptr;
    QString imagePath;
};
