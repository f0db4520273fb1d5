/*
 * Builds one app tile: a 48 px icon label with the pick box overlapping its lower right corner,
 * and a centred name label that shows the app's size. The pick box is styled from skin images and
 * is enabled only for a positive figure. Each user click is forwarded with the tile's app id
 * through signalAppIsChecked.
 */
#include "AppShowWidget.h"

#include "AppStyle.h"
#include "SizeText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

AppShowWidget::AppShowWidget(const QString &iconPath, const QString &appName, bool checked, int appId, int figure,
                             QWidget *parent)
    : QWidget(parent)
    , m_appId(appId)
    , m_appName(appName)
    , m_iconPath(iconPath)
    , m_figure(figure)
{
    setObjectName(QStringLiteral("AppShowWidget"));
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("widget"));
    top->setFixedHeight(48);
    m_icon = new QLabel(top);
    m_icon->setObjectName(QStringLiteral("label"));
    m_icon->setGeometry(35, 0, 48, 48);
    m_checkBox = new QCheckBox(top);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setGeometry(73, 28, 20, 20);
    m_checkBox->setIconSize(QSize(20, 20));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("lbAppName"));

    // A missing picture leaves the icon area empty; the tile still works.
    const QPixmap picture(iconPath);
    // The picture is first scaled to fit 80 x 80 with its aspect kept, then the label stretches it
    // to its 48 x 48 geometry.
    m_icon->setScaledContents(true);
    if (!picture.isNull())
        m_icon->setPixmap(picture.scaled(80, 80, Qt::KeepAspectRatio, Qt::FastTransformation));
    top->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);"
                                      "selection-background-color: rgb(207, 232, 250);gridline-color: rgb(238, "
                                      "238, 238);border-color: rgb(255, 255, 255);border: 1px solid #ffffff;"));

    const AppStyle &style = AppStyle::instance();
    m_name->setFont(style.fontForStyle(8));
    // The figure counts units of 10240 bytes: shown as a size with its unit.
    const quint64 bytes = figure > 0 ? quint64(figure) * 10240 : 0;
    m_name->setText(appName + QStringLiteral("(%1)").arg(formatSize(bytes, 0)));
    QPalette palette = m_name->palette();
    palette.setColor(QPalette::Text, QColor(72, 72, 72));
    palette.setColor(QPalette::WindowText, QColor(72, 72, 72));
    m_name->setPalette(palette);

    const QString skin = style.skinPath();
    auto image = [&skin](const char *rule, const char *file) {
        return QString::fromLatin1(rule).arg(skin + QLatin1String(file));
    };
    m_checkBox->setStyleSheet(
        image("QCheckBox::indicator:unchecked { image: url(%1);}", "checkbox1_normal.png")
        + image("QCheckBox::indicator:unchecked:hover {image: url(%1);}", "checkbox1_hover.png")
        + image("QCheckBox::indicator:checked {image: url(%1);}", "checkbox1_selected.png")
        + image("QCheckBox::indicator:checked:hover {image: url(%1);}", "checkbox1_selected_hover.png")
        + image("QCheckBox::indicator:indeterminate {image: url(%1);}", "checkbox1_half_selected.png")
        + image("QCheckBox::indicator:indeterminate:hover {image: url(%1);}", "checkbox1_half_selected_hover.png")
        + QStringLiteral("QCheckBox{background-color:transparent}QCheckBox{border:transparent}")
        + image("QCheckBox::indicator:unchecked:disabled{image: url(%1);}", "checkbox1_disable.png"));
    // A disabled box shows the disabled image when unchecked, so an app whose figure is 0 or less
    // cannot be picked by the user.
    m_checkBox->setEnabled(figure > 0);
    m_checkBox->setChecked(checked);
    // The box never takes keyboard focus, so only mouse clicks change it.
    m_checkBox->setFocusPolicy(Qt::NoFocus);
    connect(m_checkBox, &QCheckBox::clicked, this, &AppShowWidget::slotCheckBoxChange);

    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    // The stretches on both sides centre the name under the picture.
    nameRow->addStretch();
    nameRow->addWidget(m_name);
    nameRow->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(top);
    column->addLayout(nameRow);
}

void AppShowWidget::slotCheckBoxChange(bool checked)
{
    // Passes the clicked state on with the tile's id, so one slot on the grid page can serve every
    // tile.
    emit signalAppIsChecked(m_appId, checked);
}
