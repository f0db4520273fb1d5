#pragma once
// Finds cut-off text: walks the labels and buttons shown under a root widget and
// names every one whose text needs more room than its geometry gives it, or whose text
// reaches past the edge of a parent (a label wider than its page, a cell wider than its
// table). Lay the widget out first (show it, or call adjustSize/resize) in the language
// under test.
//
//     const QStringList cut = labelsThatDoNotFit(page);
//     QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
//
// or simply `checkLabelsFit(page);` inside a test function. Header only; GUI thread.
#include "ZuCustomNOButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QRadioButton>
#include <QStyle>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QtTest>

namespace LabelsFit {

inline QString describe(const QWidget *w, const QString &text, const QSize &needed, const QSize &given)
{
    return QStringLiteral("%1 \"%2\" (%3): needs %4x%5, has %6x%7")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             text.left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')))
        .arg(needed.width())
        .arg(needed.height())
        .arg(given.width())
        .arg(given.height());
}

// The size the label's text takes with the label's own font, wrapping and width.
inline QSize neededForLabel(const QLabel *label, const QRect &area)
{
    const QString text = label->text();
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap()) {
            doc.setTextWidth(area.width());
            return QSize(int(doc.idealWidth()), int(doc.size().height()));
        }
        return QSize(int(doc.idealWidth()), int(doc.size().height()));
    }
    const QFontMetrics fm(label->font());
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return fm.boundingRect(area, flags, text).size();
}

// The part of w that its parents up to root (and root itself) leave on screen, in w's
// coordinates: a label wider than its page is cut at the page's edge.
inline QRect visiblePart(const QWidget *w, const QWidget *root)
{
    QRect visible = w->rect();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        visible &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
        if (p == root)
            break;
    }
    return visible;
}

// edges: also name a label whose text reaches past the edge of a parent (a label wider
// than its page), which its own geometry does not show. On unless a test turns it off.
inline QStringList labelsThatDoNotFit(QWidget *root, bool edges = true)
{
    QStringList cut;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    // One pixel for rounding between the font metrics and the painted glyphs.
    const int slack = 1;
    for (QWidget *w : qAsConst(widgets)) {
        if (!w->isVisibleTo(root) && w != root)
            continue;
        w->ensurePolished();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            const QRect area =
                label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            const QSize needed = neededForLabel(label, area);
            // A label without word wrap may be cut only across; one with wrap also downwards.
            const bool tooWide = needed.width() > area.width() + slack;
            const bool tooHigh = needed.height() > area.height() + slack;
            // The text may fit the label while the label reaches past its page's edge.
            const QRect text =
                QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed.boundedTo(area.size()), area);
            const QRect shown = visiblePart(label, root).adjusted(-slack, -slack, slack, slack);
            if (tooWide || tooHigh)
                cut << describe(label, label->text(), needed, area.size());
            else if (edges && !shown.contains(text))
                cut << describe(label, label->text(), needed, shown.intersected(text).size());
        } else if (auto *nobutton = qobject_cast<ZuCustomNOButton *>(w)) {
            if (nobutton->text().isEmpty())
                continue;
            const ZuCustomNOButton::CaptionLayout caption = nobutton->captionLayout();
            const QRect area = nobutton->textRect().intersected(nobutton->rect());
            const QSize needed = QFontMetrics(caption.font).boundingRect(area, caption.flags, nobutton->text()).size();
            if (needed.width() > area.width() + slack || needed.height() > area.height() + slack)
                cut << describe(nobutton, nobutton->text(), needed, area.size());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QRect area = button->rect();
            if (qobject_cast<QCheckBox *>(button))
                area = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
            else if (qobject_cast<QRadioButton *>(button))
                area = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
            const QSize needed = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
            if (needed.width() > area.width() + slack || needed.height() > area.height() + slack)
                cut << describe(button, button->text(), needed, area.size());
        }
    }
    return cut;
}

} // namespace LabelsFit

// Fails the running test when a shown window (a box grown with its text) reaches past the
// free area of its screen.
inline void checkFitsScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    QVERIFY(screen);
    const QRect room = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1x%2 at %3,%4 in %5x%6")
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(room.width())
                                                  .arg(room.height())));
}

// Fails the running test, naming every label or button whose text is cut off. A helper
// function: after it the caller may stop with `if (QTest::currentTestFailed()) return;`.
inline void checkLabelsFit(QWidget *root, bool edges = true)
{
    const QStringList cut = LabelsFit::labelsThatDoNotFit(root, edges);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}
