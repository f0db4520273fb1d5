/*
 * Builds the About dialog from its form. The constructor sets up the form and title bar, fills in
 * the texts, and then sets the logo and fonts. The form object is owned by the dialog and deleted
 * in the destructor.
 */
#include "ZuAbout.h"

#include "AppStyle.h"
#include "VersionHelper.h"
#include "ZuStyleWidgetTitle.h"
#include "ZuWindowShadow.h"
#include "ui_ZuAbout.h"

#include <QCoreApplication>
#include <QPixmap>

ZuAbout::ZuAbout(QWidget *parent)
    : ZuStyleDialog(parent)
    , ui(new Ui::ZuAbout)
{
    ui->setupUi(this);
    ui->widget->setMoveTarget(this, 5, 5, true);
    ui->widget->setTitle(tr("About"));
    InitTexts();
    InitIcon();
}

ZuAbout::~ZuAbout()
{
    delete ui;
}

void ZuAbout::InitTexts()
{
    // Read from the executable's own file each time the dialog is built.
    ui->label_ver->setText(VersionHelper().readFileVersion(QCoreApplication::applicationFilePath()));
    ui->label_APP_NAME->setText(tr("Permanently Erase Your Private Data from iPhone/iPad/iPod!"));
    ui->label_Zu_NAME->setText(QString::fromLatin1(kProductName));
    ui->label_APP_NAME2->setText(QString::fromLatin1(kProductName));
}

void ZuAbout::InitIcon()
{
    // A missing picture leaves the label empty.
    ui->label_logo_img->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("/vestofree_icon_40.png")));

    const AppStyle &style = AppStyle::instance();
    // The product name is set larger than the other labels, which all share one style.
    ui->label_Zu_NAME->setFont(style.fontForStyle(16));
    for (QLabel *label : {ui->label_APP_NAME, ui->label_2, ui->label_APP_NAME2, ui->label, ui->label_ver})
        label->setFont(style.fontForStyle(8));
    // The tag line may wrap onto a second line; the form's one-line height would cut it.
    ui->label_APP_NAME->setMaximumHeight(QWIDGETSIZE_MAX);
}

void ZuAbout::paintEvent(QPaintEvent *event)
{
    // The shadow is painted first, so the widget's own painting goes over it.
    paintWindowShadow(this);
    QWidget::paintEvent(event);
}
