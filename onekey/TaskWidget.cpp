/*
 * Builds one row of the junk result page and keeps the size and item count it is given, so that
 * each change of its check box reports those figures to the page. The constructor lays out the
 * box, the name over its description and the size badge, then connects the box only at the end.
 * SetSize stores the figures that UpdateView later emits, so it must come before the box changes
 * for the right figures to be reported. The box pictures and the badge are set through style
 * sheets.
 */
#include "TaskWidget.h"

#include "AppStyle.h"
#include "SizeText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TaskWidget::TaskWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TaskWidget"));
    resize(718, 114);
    setMinimumWidth(690);
    setMaximumWidth(718);
    const AppStyle &style = AppStyle::instance();

    auto *rowLayout = new QVBoxLayout(this);
    rowLayout->setSpacing(5);
    rowLayout->setContentsMargins(0, 1, 0, 1);
    auto *line = new QHBoxLayout;
    line->setSpacing(0);

    auto *boxColumn = new QWidget(this);
    boxColumn->setObjectName(QStringLiteral("widget"));
    boxColumn->setMinimumWidth(50);
    auto *boxLayout = new QVBoxLayout(boxColumn);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    m_checkBox = new QCheckBox(boxColumn);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setFixedSize(46, 34);
    m_checkBox->setIconSize(QSize(46, 34));
    m_checkBox->setFont(QFont(QStringLiteral("Tahoma")));
    m_checkBox->setAttribute(Qt::WA_TranslucentBackground);
    boxLayout->addWidget(m_checkBox);
    line->addWidget(boxColumn);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->setContentsMargins(16, 0, 0, 0);
    m_labelName = new QLabel(QStringLiteral("name"), this);
    m_labelName->setObjectName(QStringLiteral("labelName"));
    m_labelName->setFixedHeight(30);
    m_labelName->setFont(style.fontForStyle(8));
    m_labelName->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    m_labelName->setAttribute(Qt::WA_TranslucentBackground);
    // Plain text, so a category name is shown as written and never read as rich text.
    m_labelName->setTextFormat(Qt::PlainText);
    texts->addWidget(m_labelName);
    m_labelInfo = new QLabel(QStringLiteral("info"), this);
    m_labelInfo->setObjectName(QStringLiteral("labelInfo"));
    // Narrower than the form's 600 px: the row is at most 718 wide and the badge needs its
    // place beside the text.
    m_labelInfo->setMinimumSize(520, 28);
    m_labelInfo->setFont(style.fontForStyle(6));
    m_labelInfo->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    QPalette infoPalette = palette();
    infoPalette.setColor(QPalette::WindowText, style.colorForIndex(1));
    m_labelInfo->setPalette(infoPalette);
    m_labelInfo->setWordWrap(true);
    m_labelInfo->setAttribute(Qt::WA_TranslucentBackground);
    m_labelInfo->setTextFormat(Qt::PlainText);
    texts->addWidget(m_labelInfo);
    line->addLayout(texts, 1);
    line->addSpacing(12);

    m_labelSize = new QLabel(QStringLiteral("TextLabel"), this);
    m_labelSize->setObjectName(QStringLiteral("labelSize"));
    m_labelSize->setFixedSize(76, 20);
    m_labelSize->setFont(style.fontForStyle(5));
    m_labelSize->setAlignment(Qt::AlignCenter);
    QPalette sizePalette;
    sizePalette.setColor(QPalette::WindowText, Qt::white);
    m_labelSize->setPalette(sizePalette);
    m_labelSize->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    line->addWidget(m_labelSize);
    rowLayout->addLayout(line);

    auto *separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("label"));
    separator->setFixedHeight(1);
    separator->setMinimumWidth(680);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    rowLayout->addWidget(separator);

    // Connected only after the box is checked: construction reports nothing.
    m_checkBox->setChecked(true);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &TaskWidget::UpdateView);
}

void TaskWidget::SetInfo(const TaskInfo &info)
{
    m_info = info;
    m_labelName->setText(info.name);
    m_labelInfo->setText(info.info);
}

void TaskWidget::SetSize(const quint64 &size, const quint64 &count)
{
    // A size of 0 picks the no-item badge; any positive size picks the normal one.
    const QString badge = size > 0 ? QStringLiteral("label_size.png") : QStringLiteral("label_size_no_item.png");
    // The badge picture carries the white text; the colour stays with it.
    m_labelSize->setStyleSheet(QStringLiteral("background-image:url(%1); color: rgb(255, 255, 255);")
                                   .arg(AppStyle::instance().skinPath() + badge));
    m_labelSize->setText(formatSize(size, 2));
    // These stored figures are what UpdateView emits. Changing them while the box is checked emits
    // nothing, so listeners keep the old figures until the box next changes.
    m_nSize = size;
    m_nCount = count;
}

void TaskWidget::SetChecked(bool checked)
{
    // QCheckBox emits stateChanged only when the state really changes. Checking a box that is
    // already checked reports nothing, so the size is never added twice.
    m_checkBox->setChecked(checked);
}

void TaskWidget::SetCheckEnabled(bool enabled)
{
    // Enabling or disabling does not touch the check state, so it emits nothing.
    m_checkBox->setEnabled(enabled);
}

bool TaskWidget::IsSelected() const
{
    // A partially checked box, or a checked box that is disabled, does not count as selected.
    return m_checkBox->isEnabled() && m_checkBox->checkState() == Qt::Checked;
}

void TaskWidget::SetIndicatorImages(const QString &unchecked, const QString &uncheckedHover, const QString &checked,
                                    const QString &checkedHover, const QString &disabled)
{
    // The new sheet replaces any earlier one on the box, so all five states are set together. The
    // paths are put in exactly as given.
    m_checkBox->setStyleSheet(
        QStringLiteral("QCheckBox::indicator:unchecked { image: url(%1);}").arg(unchecked)
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {image: url(%1);}").arg(uncheckedHover)
        + QStringLiteral("QCheckBox::indicator:checked {image: url(%1);}").arg(checked)
        + QStringLiteral("QCheckBox::indicator:checked:hover {image: url(%1);}").arg(checkedHover)
        + QStringLiteral("QCheckBox::indicator:disabled {image: url(%1);}").arg(disabled));
}

void TaskWidget::UpdateView(int nType)
{
    // nType is the Qt::CheckState from stateChanged. Only Checked adds, while Unchecked and
    // PartiallyChecked both subtract. For example, a row holding 2048 bytes in 3 items that is
    // unchecked and then checked again emits del(2048, 3) and then add(2048, 3), a net change of
    // zero.
    if (nType == Qt::Checked)
        emit signalAddSize(m_nSize, m_nCount);
    else
        emit signalDelSize(m_nSize, m_nCount);
}
