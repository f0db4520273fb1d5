/*
 * Builds a title bar from an icon label, a title label, an expanding spacer and a close button,
 * all in one horizontal layout over the skin's title background. Pictures come from AppStyle's
 * skin path and the title font from its style 8. The close button's click goes to the inherited
 * slot that closes the move target.
 */
#include "ZuStyleWidgetTitle.h"

#include "AppStyle.h"
#include "ZuStyleButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

ZuStyleWidgetTitle::ZuStyleWidgetTitle(QWidget *parent)
    : ZuStyleWidget(parent)
{
    const AppStyle &style = AppStyle::instance();

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("label_icon"));
    m_iconLabel->setMinimumSize(18, 18);
    m_iconLabel->setMaximumSize(18, 18);
    // Scaled contents make any pixmap fill the fixed 18-pixel square.
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setAttribute(Qt::WA_TranslucentBackground);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("label_title"));
    m_titleLabel->setFont(style.fontForStyle(8));
    m_titleLabel->setAttribute(Qt::WA_TranslucentBackground);
    // The default title is a translated name followed by AppStyle's suffix; callers replace it
    // with setTitle.
    setTitle(tr("Tekmaro Vesto Free") + style.titleSuffix());

    m_closeButton = new ZuStyleButton(this);
    m_closeButton->setObjectName(QStringLiteral("pushButton_close"));
    m_closeButton->setMinimumSize(20, 20);
    m_closeButton->setMaximumSize(20, 20);
    m_closeButton->setFlat(true);

    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(12, 0, 8, 0);
    // The expanding spacer takes the free width, pushing the close button to the right edge.
    m_spacer = new QSpacerItem(217, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_layout->addWidget(m_iconLabel);
    m_layout->addWidget(m_titleLabel);
    m_layout->addItem(m_spacer);
    m_layout->addWidget(m_closeButton);

    const QString skin = style.skinPath();
    setBackgroundImage(skin + QStringLiteral("/title_bg.png"));
    m_iconLabel->setPixmap(QPixmap(skin + QStringLiteral("/vestofree_icon_22.png")));
    m_closeButton->setImages(skin + QStringLiteral("/win_close_icon_normal.png"),
                             skin + QStringLiteral("/win_icon_hover.png"),
                             skin + QStringLiteral("/win_close_icon_pressing.png"), QString());
    m_titleLabel->setStyleSheet(QStringLiteral("color: #484848; "));
    m_iconLabel->hide();

    connect(m_closeButton, &QPushButton::clicked, this, &ZuStyleWidget::slotClosePWidget);
}

void ZuStyleWidgetTitle::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void ZuStyleWidgetTitle::clearIcon()
{
    // Removes the pixmap only; the label's shown or hidden state is left as it was.
    m_iconLabel->clear();
}
