/*
 * Builds a list cell of three plain-text labels, name and date side by side above the content, and
 * fits their texts to the cell. setTexts and setNoteTexts first cap the texts at fixed pixel
 * widths and keep the result in m_nameText and m_contentText. fitTexts then elides those stored
 * texts again to the cell's current width on every resize, so a cell that grows back shows up to
 * the capped text.
 */
#include "ZuMessageListShowWidget.h"

#include "MyMessageControl.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

namespace {

// Each label starts 16 px high with a placeholder text and an emoji-capable 9 pt font; listFont
// replaces that font once texts are set.
QLabel *listLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(16);
    label->setTextFormat(Qt::PlainText); // device text: never markup
    label->setText(QStringLiteral("TextLabel"));
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(9);
    label->setFont(MyMessageControl::withEmojiFallback(font));
    return label;
}

} // namespace

ZuMessageListShowWidget::ZuMessageListShowWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZuMessageListShowWidget"));
    // 301 px is only the starting width: a table that hosts the cell resizes it, and resizeEvent
    // then re-fits the texts.
    resize(301, 52);
    setWindowTitle(QStringLiteral("ZuMessageListShowWidget"));
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(5, 6, 5, 6);
    auto *firstLine = new QHBoxLayout();
    firstLine->setObjectName(QStringLiteral("horizontalLayout"));
    firstLine->setSpacing(0);
    m_name = listLabel(this, "label_name");
    m_date = listLabel(this, "label_date");
    m_content = listLabel(this, "label_content");
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Their texts are elided to the cell (fitTexts): a long text never pushes the row wider.
    m_name->setMinimumWidth(1);
    m_content->setMinimumWidth(1);
    // The name takes the room the date leaves (its text is elided to it).
    firstLine->addWidget(m_name, 1);
    firstLine->addWidget(m_date);
    column->addLayout(firstLine);
    column->addWidget(m_content);
    // The row's selection colour shows through the cell.
    setAttribute(Qt::WA_TranslucentBackground);
}

// The returned font is used for measuring, and the labels get the same 12 px font, so measured and
// shown widths match; the content label keeps the emoji fallback on top of it.
QFont ZuMessageListShowWidget::listFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setPixelSize(12);
    for (QLabel *label : {m_name, m_date})
        label->setFont(font);
    m_content->setFont(MyMessageControl::withEmojiFallback(font));
    return font;
}

void ZuMessageListShowWidget::setTexts(const QString &name, const QString &date, const QString &content)
{
    // listFont must run before any measuring, because it also sets the label fonts that fitTexts
    // reads. Example: a 250 px content text is cut to 180 px with an ellipsis, while a 200 px one
    // stays whole.
    const QFontMetrics metrics(listFont());
    QString shownContent = content;
    if (metrics.horizontalAdvance(shownContent) >= 210)
        shownContent = metrics.elidedText(shownContent, Qt::ElideRight, 180);
    QString shownName = name;
    if (metrics.horizontalAdvance(shownName) >= 160)
        shownName = metrics.elidedText(shownName, Qt::ElideRight, 160);
    m_contentText = shownContent;
    m_nameText = shownName;
    m_date->setText(date.left(10));
    fitTexts();
    for (QLabel *label : {m_content, m_name, m_date})
        label->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
}

void ZuMessageListShowWidget::setNoteTexts(const QString &title, const QString &date, const QString &body)
{
    const QFontMetrics metrics(listFont());
    // An empty body falls back to the title, and line breaks are removed so the text fits on one
    // line; date "D" with body "a\nb" gives "D ab".
    QString line = date + QLatin1Char(' ') + (body.isEmpty() ? title : body);
    line.remove(QLatin1Char('\n'));
    if (metrics.horizontalAdvance(line) >= 220)
        line = metrics.elidedText(line, Qt::ElideRight, 220);
    QString shownTitle = title;
    if (metrics.horizontalAdvance(shownTitle) >= 220)
        shownTitle = metrics.elidedText(shownTitle, Qt::ElideRight, 220);
    m_contentText = line;
    m_nameText = shownTitle;
    // With the date hidden, fitTexts gives the title the whole row width.
    m_date->hide();
    fitTexts();
}

void ZuMessageListShowWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitTexts();
}

void ZuMessageListShowWidget::fitTexts()
{
    // Name and date share the plain row font, so the name's metrics measure the name; the content
    // is measured with its own font.
    const QFontMetrics metrics(m_name->font());
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    // The date keeps its whole width and a small gap before it.
    const int dateRoom = m_date->isHidden() ? 0 : m_date->sizeHint().width() + 6;
    // qMax keeps the target width at 0 or more when the cell is narrower than its margins plus the
    // date.
    auto fit = [&metrics](const QString &text, int width) {
        return metrics.horizontalAdvance(text) > width ? metrics.elidedText(text, Qt::ElideRight, qMax(width, 0))
                                                       : text;
    };
    // Example: a 301 px cell leaves 291 px inside its 5 px margins; with a 70 px date hint, the
    // name gets 291 − 76 = 215 px.
    m_name->setText(fit(m_nameText, room - dateRoom));
    m_content->setText(QFontMetrics(m_content->font()).horizontalAdvance(m_contentText) > room
                           ? QFontMetrics(m_content->font()).elidedText(m_contentText, Qt::ElideRight, qMax(room, 0))
                           : m_contentText);
}
