#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

class QBoxLayout;
class QDialog;
class QLabel;
class QMovie;
class QWidget;
class ZuCustomNOButton;
class ZuProgressBarGif;
class ZuStyleWidgetTitle;

// The pieces the erase progress pages share. GUI thread only; every widget is a child
// of the page it is built for.

// The 85-pixel band at the top of the analysis, erase, restart and fill pages: the small
// device animation, the status text over the progress panel, and the Stop button
// (stop images, white caption, font style 8), with the 1-pixel line below when asked.
struct EraseProgressBand
{
    QWidget *band = nullptr;
    QLabel *imageMini = nullptr; // "labelImageMini_2", playing deviceMovie
    QLabel *info = nullptr;      // "labelInfo_2"
    ZuProgressBarGif *progress = nullptr;
    ZuCustomNOButton *stop = nullptr; // "pushButton_2"
    QMovie *deviceMovie = nullptr;    // "device_mini.png", started; its label is its parent

    static EraseProgressBand build(QWidget *page, const QSize &miniSize, const QSize &stopSize, const QString &info,
                                   const QString &stop, bool withLine);
};

// One note of a page: the "tip_erase.png" picture and a grey text beside it.
QLabel *addEraseTipRow(QWidget *parent, QBoxLayout *into, const char *imageName, const char *labelName,
                       const QString &text, const QMargins &margins, bool wordWrap);

// The frameless, shadowed look of the erase dialogs: flags, translucency and a 30-pixel
// draggable title bar ("widget_title"), which it returns for the dialog's layout.
ZuStyleWidgetTitle *setUpEraseDialogFrame(QDialog *dialog, const char *name, const QSize &size, const QSize &minimum,
                                          const QSize &maximum);
