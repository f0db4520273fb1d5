/*
 * Draws placeholder skin images for manifest entries in one flat blue-and-grey look built from a
 * few fixed colours. paint() picks a drawing routine from the entry's kind and draws into a
 * transparent premultiplied ARGB image, returning one frame, or twelve when the file name ends in
 * .gif so that GifWriter can animate them. Words from the label or the file name choose a line
 * glyph through glyphFor and, for icons and strips, a State whose colours come from lookFor or
 * iconInk. Kinds it does not recognise still get a framed box with the label, but *known is
 * cleared so the caller can tell. Strip images are cut into equal frames whose count comes from
 * stripFrames.
 */
#include "SkinPainter.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>

namespace {

// The fixed colours of the look; the accent comes in pale, light, base and dark shades.
const QColor kWhite(255, 255, 255);
const QColor kAccent(0x33, 0x96, 0xff);
const QColor kAccentLight(0x6c, 0xb4, 0xff);
const QColor kAccentPale(0xe6, 0xf1, 0xff);
const QColor kAccentDark(0x1f, 0x6f, 0xcc);
const QColor kText(0x78, 0x78, 0x78);
const QColor kLine(0xdc, 0xdc, 0xdc);
const QColor kDisabledFill(0xe4, 0xe4, 0xe4);
const QColor kDisabledText(0xa8, 0xa8, 0xa8);
const QColor kTrack(0xe6, 0xe6, 0xe6);

// Five button looks; the order used for frames no label names is set in defaultStripState, not by
// this enum.
enum class State { Normal, Hover, Pressed, Disabled, Selected };

// Colours of one button state: the body fill, the 1-pixel outline and the ink for its caption or
// glyph.
struct Look
{
    QColor fill;
    QColor border;
    QColor ink; // text and glyphs
};

// Normal gives a white body with accent outline and ink; hover lightens, pressed and selected fill
// solid with white ink, and disabled greys everything.
Look lookFor(State s)
{
    switch (s) {
    case State::Hover: return {kAccentPale, kAccentLight, kAccentLight};
    case State::Pressed: return {kAccentDark, kAccentDark, kWhite};
    case State::Disabled: return {kDisabledFill, kDisabledFill.darker(110), kDisabledText};
    case State::Selected: return {kAccent, kAccent, kWhite};
    case State::Normal: break;
    }
    return {kWhite, kAccent, kAccent};
}

// Icons stand on whatever is behind them: only the ink changes with the state.
QColor iconInk(State s)
{
    switch (s) {
    case State::Hover: return kAccentLight;
    case State::Pressed: return kAccentDark;
    case State::Disabled: return kDisabledText;
    case State::Normal:
    case State::Selected: break;
    }
    return kAccent;
}

// Matches ignoring case and writes *s only on success, so callers can keep a default; synonyms
// share a state, so "down" and "press" both give Pressed.
bool stateFromWord(const QString &word, State *s)
{
    static const QHash<QString, State> words = {
        {"normal", State::Normal},     {"hover", State::Hover},      {"pressed", State::Pressed},
        {"pressing", State::Pressed},  {"press", State::Pressed},    {"down", State::Pressed},
        {"disabled", State::Disabled}, {"disable", State::Disabled}, {"selected", State::Selected},
        {"checked", State::Selected},  {"select", State::Selected},
    };
    const auto it = words.find(word.toLower());
    if (it == words.end())
        return false;
    *s = it.value();
    return true;
}

// Words that name the image: the label, else the file name split at separators.
QStringList nameWords(const SkinEntry &e)
{
    // A label wins over the file name: label "Wipe Junk" gives the words Wipe and Junk.
    if (!e.label.isEmpty())
        return e.label;
    // Any run of non-letters splits, so "close_hover2.png" gives close and hover; digits never
    // form a word.
    static const QRegularExpression sep(QStringLiteral("[^A-Za-z]+"));
    return QFileInfo(e.name).completeBaseName().split(sep, Qt::SkipEmptyParts);
}

// The state an icon's file name hints at ("close_hover.png").
State stateFromName(const SkinEntry &e)
{
    static const QRegularExpression sep(QStringLiteral("[^A-Za-z]+"));
    State s = State::Normal;
    // "..._no_data.png" is the greyed twin of an icon shown when its kind holds nothing.
    if (QFileInfo(e.name).completeBaseName().endsWith(QLatin1String("_no_data")))
        s = State::Disabled;
    // A state word anywhere in the name overrides the _no_data default: "photo_hover_no_data.png"
    // ends up Hover.
    for (const QString &w : QFileInfo(e.name).completeBaseName().split(sep, Qt::SkipEmptyParts)) {
        State found;
        if (stateFromWord(w, &found))
            s = found;
    }
    return s;
}

// Line drawings drawGlyph knows; None draws a ringed letter instead.
enum class Glyph {
    None,
    Close,
    Minimize,
    Maximize,
    Menu,
    Left,
    Right,
    Up,
    Down,
    Tick,
    Warning,
    Info,
    Question,
    Plus,
    Minus,
    Search,
    Refresh,
    Phone,
    Trash,
    Photo,
    Apps,
    Lock,
    Folder,
    Mail,
    Home,
    Gear,
    Video,
    Music,
    Document,
    Archive
};

// The first word with an entry decides, ignoring case, so "back_close" gives Left; "down" picks
// the Down arrow here while stateFromWord reads it as Pressed.
Glyph glyphFor(const QStringList &words)
{
    static const QHash<QString, Glyph> names = {
        {"close", Glyph::Close},      {"x", Glyph::Close},
        {"exit", Glyph::Close},       {"cancel", Glyph::Close},
        {"min", Glyph::Minimize},     {"minimize", Glyph::Minimize},
        {"max", Glyph::Maximize},     {"maximize", Glyph::Maximize},
        {"restore", Glyph::Maximize}, {"menu", Glyph::Menu},
        {"more", Glyph::Menu},        {"list", Glyph::Menu},
        {"back", Glyph::Left},        {"left", Glyph::Left},
        {"prev", Glyph::Left},        {"previous", Glyph::Left},
        {"next", Glyph::Right},       {"right", Glyph::Right},
        {"forward", Glyph::Right},    {"up", Glyph::Up},
        {"down", Glyph::Down},        {"arrow", Glyph::Down},
        {"drop", Glyph::Down},        {"combo", Glyph::Down},
        {"check", Glyph::Tick},       {"ok", Glyph::Tick},
        {"done", Glyph::Tick},        {"success", Glyph::Tick},
        {"finish", Glyph::Tick},      {"finished", Glyph::Tick},
        {"complete", Glyph::Tick},    {"warn", Glyph::Warning},
        {"warning", Glyph::Warning},  {"alert", Glyph::Warning},
        {"error", Glyph::Warning},    {"fail", Glyph::Warning},
        {"failed", Glyph::Warning},   {"info", Glyph::Info},
        {"tip", Glyph::Info},         {"mark", Glyph::Info},
        {"help", Glyph::Question},    {"question", Glyph::Question},
        {"faq", Glyph::Question},     {"add", Glyph::Plus},
        {"plus", Glyph::Plus},        {"minus", Glyph::Minus},
        {"remove", Glyph::Minus},     {"search", Glyph::Search},
        {"find", Glyph::Search},      {"scan", Glyph::Search},
        {"refresh", Glyph::Refresh},  {"reload", Glyph::Refresh},
        {"rescan", Glyph::Refresh},   {"retry", Glyph::Refresh},
        {"phone", Glyph::Phone},      {"device", Glyph::Phone},
        {"iphone", Glyph::Phone},     {"mobile", Glyph::Phone},
        {"ipad", Glyph::Phone},       {"delete", Glyph::Trash},
        {"trash", Glyph::Trash},      {"erase", Glyph::Trash},
        {"clean", Glyph::Trash},      {"junk", Glyph::Trash},
        {"photo", Glyph::Photo},      {"photos", Glyph::Photo},
        {"image", Glyph::Photo},      {"picture", Glyph::Photo},
        {"pic", Glyph::Photo},        {"app", Glyph::Apps},
        {"apps", Glyph::Apps},        {"lock", Glyph::Lock},
        {"private", Glyph::Lock},     {"privacy", Glyph::Lock},
        {"locked", Glyph::Lock},      {"folder", Glyph::Folder},
        {"backup", Glyph::Folder},    {"export", Glyph::Folder},
        {"file", Glyph::Folder},      {"mail", Glyph::Mail},
        {"feedback", Glyph::Mail},    {"email", Glyph::Mail},
        {"home", Glyph::Home},        {"settings", Glyph::Gear},
        {"setting", Glyph::Gear},     {"gear", Glyph::Gear},
        {"option", Glyph::Gear},      {"tools", Glyph::Menu},
        {"mini", Glyph::Minimize},    {"video", Glyph::Video},
        {"movie", Glyph::Video},      {"music", Glyph::Music},
        {"audio", Glyph::Music},      {"document", Glyph::Document},
        {"pdf", Glyph::Document},     {"archive", Glyph::Archive},
        {"zip", Glyph::Archive},
    };
    for (const QString &w : words) {
        const auto it = names.find(w.toLower());
        if (it != names.end())
            return it.value();
    }
    return Glyph::None;
}

QFont fontFor(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Open Sans"));
    // The pixel size never drops below 6, so tiny boxes still get a usable font.
    f.setPixelSize(qMax(6, pixels));
    f.setBold(bold);
    return f;
}

void drawText(QPainter &p, const QRectF &r, const QString &text, const QColor &ink)
{
    // Boxes under 6 pixels either way get no text at all.
    if (text.isEmpty() || r.height() < 6 || r.width() < 6)
        return;
    // Text is half the box height, capped at 14 px: a 40 px high button gets 14 px, a 20 px one 10
    // px.
    const QFont f = fontFor(int(qMin(r.height() * 0.5, 14.0)));
    p.setFont(f);
    p.setPen(ink);
    // Too wide text is cut with an ellipsis at 4 px less than the box width, keeping it off the
    // border.
    const QString shown = QFontMetrics(f).elidedText(text, Qt::ElideRight, int(r.width()) - 4);
    p.drawText(r, Qt::AlignCenter, shown);
}

// A simple line glyph inside r, in the ink colour.
void drawGlyph(QPainter &p, const QRectF &box, Glyph g, const QColor &ink, const QString &fallback)
{
    // The glyph sits in the largest square centred in the box and is drawn inside it with an 18%
    // inset per side: a 50x30 box gives a 30 px square and a 19.2 px drawing area.
    const qreal side = qMin(box.width(), box.height());
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const QRectF in = r.adjusted(side * 0.18, side * 0.18, -side * 0.18, -side * 0.18);
    // The stroke is a twelfth of the square's side but never under 1 px: a 30 px square gives 2.5.
    const qreal w = qMax<qreal>(1.0, side / 12.0);
    QPen pen(ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = in.center();
    switch (g) {
    case Glyph::Close:
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
        break;
    case Glyph::Minimize: p.drawLine(QPointF(in.left(), c.y()), QPointF(in.right(), c.y())); break;
    case Glyph::Maximize: p.drawRect(in); break;
    case Glyph::Menu:
        for (int i = 0; i < 3; ++i) {
            // Three bars at 15%, 50% and 85% of the height.
            const qreal y = in.top() + in.height() * (0.15 + 0.35 * i);
            p.drawLine(QPointF(in.left(), y), QPointF(in.right(), y));
        }
        break;
    case Glyph::Left:
        p.drawPolyline(
            QPolygonF({QPointF(in.right() - in.width() * 0.25, in.top()), QPointF(in.left() + in.width() * 0.25, c.y()),
                       QPointF(in.right() - in.width() * 0.25, in.bottom())}));
        break;
    case Glyph::Right:
        p.drawPolyline(
            QPolygonF({QPointF(in.left() + in.width() * 0.25, in.top()), QPointF(in.right() - in.width() * 0.25, c.y()),
                       QPointF(in.left() + in.width() * 0.25, in.bottom())}));
        break;
    case Glyph::Up:
        p.drawPolyline(QPolygonF({QPointF(in.left(), in.bottom() - in.height() * 0.25),
                                  QPointF(c.x(), in.top() + in.height() * 0.25),
                                  QPointF(in.right(), in.bottom() - in.height() * 0.25)}));
        break;
    case Glyph::Down:
        p.drawPolyline(QPolygonF({QPointF(in.left(), in.top() + in.height() * 0.25),
                                  QPointF(c.x(), in.bottom() - in.height() * 0.25),
                                  QPointF(in.right(), in.top() + in.height() * 0.25)}));
        break;
    case Glyph::Tick:
        p.drawPolyline(QPolygonF({QPointF(in.left(), c.y()),
                                  QPointF(in.left() + in.width() * 0.4, in.bottom() - in.height() * 0.1),
                                  QPointF(in.right(), in.top() + in.height() * 0.1)}));
        break;
    case Glyph::Warning: {
        p.drawPolygon(
            QPolygonF({QPointF(c.x(), in.top()), QPointF(in.right(), in.bottom()), QPointF(in.left(), in.bottom())}));
        p.drawLine(QPointF(c.x(), in.top() + in.height() * 0.35), QPointF(c.x(), in.top() + in.height() * 0.65));
        // With round caps a zero-length point shows as a dot as wide as the pen.
        p.drawPoint(QPointF(c.x(), in.top() + in.height() * 0.82));
        break;
    }
    case Glyph::Info:
    case Glyph::Question: {
        p.drawEllipse(in);
        // Info and Question share the ring and differ only in the bold letter.
        QFont f = fontFor(int(in.height() * 0.7), true);
        p.setFont(f);
        p.drawText(in, Qt::AlignCenter, g == Glyph::Info ? QStringLiteral("i") : QStringLiteral("?"));
        break;
    }
    case Glyph::Plus:
        p.drawLine(QPointF(in.left(), c.y()), QPointF(in.right(), c.y()));
        p.drawLine(QPointF(c.x(), in.top()), QPointF(c.x(), in.bottom()));
        break;
    case Glyph::Minus: p.drawLine(QPointF(in.left(), c.y()), QPointF(in.right(), c.y())); break;
    case Glyph::Search: {
        const QRectF lens(in.left(), in.top(), in.width() * 0.65, in.height() * 0.65);
        p.drawEllipse(lens);
        // An offset of 0.35 along both axes is about 0.49 of the lens width, so the handle starts
        // on the rim and runs to the bottom-right corner.
        p.drawLine(lens.center() + QPointF(lens.width() * 0.35, lens.height() * 0.35), in.bottomRight());
        break;
    }
    case Glyph::Refresh: {
        // Qt angles are in sixteenths of a degree: the arc starts at 60° and sweeps 300°
        // counter-clockwise, leaving the gap between 0° and 60° for the arrow head.
        p.drawArc(in, 60 * 16, 300 * 16);
        // The arc's starting point at 60°, with the sine subtracted because screen y grows
        // downward.
        const QPointF tip(c.x() + in.width() / 2 * qCos(qDegreesToRadians(60.0)),
                          c.y() - in.height() / 2 * qSin(qDegreesToRadians(60.0)));
        p.drawLine(tip, tip + QPointF(in.width() * 0.25, 0));
        p.drawLine(tip, tip + QPointF(0, in.height() * 0.25));
        break;
    }
    case Glyph::Phone: {
        // A body 60% of the width and full height, with a short bar near its bottom edge.
        const QRectF body(c.x() - in.width() * 0.3, in.top(), in.width() * 0.6, in.height());
        p.drawRoundedRect(body, side * 0.08, side * 0.08);
        p.drawLine(QPointF(c.x() - body.width() * 0.15, body.bottom() - body.height() * 0.1),
                   QPointF(c.x() + body.width() * 0.15, body.bottom() - body.height() * 0.1));
        break;
    }
    case Glyph::Trash: {
        // A lid line at 15% of the height, the can below it 70% wide, and a 20% wide handle at the
        // top.
        p.drawLine(QPointF(in.left(), in.top() + in.height() * 0.15),
                   QPointF(in.right(), in.top() + in.height() * 0.15));
        p.drawRect(
            QRectF(in.left() + in.width() * 0.15, in.top() + in.height() * 0.15, in.width() * 0.7, in.height() * 0.85));
        p.drawLine(QPointF(c.x() - in.width() * 0.1, in.top()), QPointF(c.x() + in.width() * 0.1, in.top()));
        break;
    }
    case Glyph::Photo: {
        p.drawRect(in);
        p.drawPolyline(QPolygonF({QPointF(in.left(), in.bottom() - in.height() * 0.1),
                                  QPointF(in.left() + in.width() * 0.4, c.y()),
                                  QPointF(in.left() + in.width() * 0.65, in.bottom() - in.height() * 0.3),
                                  QPointF(in.right(), in.top() + in.height() * 0.45)}));
        p.drawEllipse(QPointF(in.left() + in.width() * 0.3, in.top() + in.height() * 0.3), side * 0.06, side * 0.06);
        break;
    }
    case Glyph::Apps: {
        const qreal s = in.width() * 0.42;
        // Four filled tiles at the corners, column i % 2 and row i / 2; each is 42% of the width,
        // leaving a 16% gap between them.
        p.setBrush(ink);
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(
                QRectF(in.left() + (i % 2) * (in.width() - s), in.top() + (i / 2) * (in.height() - s), s, s), s * 0.2,
                s * 0.2);
        break;
    }
    case Glyph::Lock: {
        // The body is the lower half; the shackle is the upper half of an ellipse 60% wide, swept
        // from 0° to 180°.
        p.drawRect(QRectF(in.left(), c.y(), in.width(), in.height() / 2));
        p.drawArc(QRectF(in.left() + in.width() * 0.2, in.top(), in.width() * 0.6, in.height() * 0.8), 0, 180 * 16);
        break;
    }
    case Glyph::Folder:
        // An outline whose top edge steps down from 15% to 30% of the height between 40% and 50%
        // of the width, forming the tab.
        p.drawPolygon(QPolygonF({QPointF(in.left(), in.top() + in.height() * 0.15),
                                 QPointF(in.left() + in.width() * 0.4, in.top() + in.height() * 0.15),
                                 QPointF(in.left() + in.width() * 0.5, in.top() + in.height() * 0.3),
                                 QPointF(in.right(), in.top() + in.height() * 0.3),
                                 QPointF(in.right(), in.bottom() - in.height() * 0.1),
                                 QPointF(in.left(), in.bottom() - in.height() * 0.1)}));
        break;
    case Glyph::Mail: {
        const QRectF env(in.left(), in.top() + in.height() * 0.15, in.width(), in.height() * 0.7);
        p.drawRect(env);
        // The flap runs from both top corners down to the envelope's centre.
        p.drawPolyline(QPolygonF({env.topLeft(), QPointF(env.center().x(), env.center().y()), env.topRight()}));
        break;
    }
    case Glyph::Home:
        p.drawPolyline(QPolygonF({QPointF(in.left(), c.y()), QPointF(c.x(), in.top()), QPointF(in.right(), c.y())}));
        p.drawPolyline(QPolygonF({QPointF(in.left() + in.width() * 0.15, c.y() - in.height() * 0.1),
                                  QPointF(in.left() + in.width() * 0.15, in.bottom()),
                                  QPointF(in.right() - in.width() * 0.15, in.bottom()),
                                  QPointF(in.right() - in.width() * 0.15, c.y() - in.height() * 0.1)}));
        break;
    case Glyph::Gear:
        p.drawEllipse(in.adjusted(in.width() * 0.15, in.height() * 0.15, -in.width() * 0.15, -in.height() * 0.15));
        // Eight teeth, one every 45°, drawn from 35% to 50% of the width out from the centre, so
        // each starts on the ring whose radius is 35%.
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(45.0 * i);
            p.drawLine(c + QPointF(qCos(a), qSin(a)) * in.width() * 0.35,
                       c + QPointF(qCos(a), qSin(a)) * in.width() * 0.5);
        }
        break;
    case Glyph::Video: {
        // A film frame with a play mark.
        p.drawRoundedRect(in.adjusted(0, in.height() * 0.12, 0, -in.height() * 0.12), side * 0.06, side * 0.06);
        p.setBrush(ink);
        // A solid play triangle pointing right, centred on the frame.
        p.drawPolygon(QPolygonF({QPointF(c.x() - in.width() * 0.14, c.y() - in.height() * 0.18),
                                 QPointF(c.x() + in.width() * 0.2, c.y()),
                                 QPointF(c.x() - in.width() * 0.14, c.y() + in.height() * 0.18)}));
        break;
    }
    case Glyph::Music: {
        // Two beamed notes.
        const qreal r = in.width() * 0.13;
        const QPointF left(in.left() + in.width() * 0.25, in.bottom() - r);
        const QPointF right(in.right() - in.width() * 0.12, in.bottom() - r * 1.6);
        p.drawLine(left + QPointF(r, 0), QPointF(left.x() + r, in.top() + in.height() * 0.2));
        p.drawLine(right + QPointF(r, 0), QPointF(right.x() + r, in.top()));
        p.drawLine(QPointF(left.x() + r, in.top() + in.height() * 0.2), QPointF(right.x() + r, in.top()));
        p.setBrush(ink);
        p.drawEllipse(left, r, r * 0.8);
        p.drawEllipse(right, r, r * 0.8);
        break;
    }
    case Glyph::Document: {
        // A page with a folded corner and three lines of text.
        const qreal fold = in.width() * 0.28;
        const QRectF page = in.adjusted(in.width() * 0.12, 0, -in.width() * 0.12, 0);
        p.drawPolygon(QPolygonF({page.topLeft(), QPointF(page.right() - fold, page.top()),
                                 QPointF(page.right(), page.top() + fold), page.bottomRight(), page.bottomLeft()}));
        p.drawPolyline(
            QPolygonF({QPointF(page.right() - fold, page.top()), QPointF(page.right() - fold, page.top() + fold),
                       QPointF(page.right(), page.top() + fold)}));
        for (int i = 0; i < 3; ++i) {
            const qreal y = page.top() + page.height() * (0.45 + 0.17 * i);
            p.drawLine(QPointF(page.left() + page.width() * 0.2, y), QPointF(page.right() - page.width() * 0.2, y));
        }
        break;
    }
    case Glyph::Archive: {
        // A box with a zip down its middle.
        const QRectF box = in.adjusted(0, in.height() * 0.1, 0, -in.height() * 0.05);
        p.drawRoundedRect(box, side * 0.04, side * 0.04);
        p.drawLine(QPointF(box.left(), box.top() + box.height() * 0.25),
                   QPointF(box.right(), box.top() + box.height() * 0.25));
        for (int i = 0; i < 5; ++i) {
            const qreal y = box.top() + box.height() * (0.08 + 0.12 * i);
            // Five zip teeth alternate right and left of the centre line, from 8% to 56% of the
            // box height.
            const qreal dx = (i % 2 ? 1 : -1) * box.width() * 0.05;
            p.drawLine(QPointF(c.x(), y), QPointF(c.x() + dx, y));
        }
        // The zip's pull sits below the teeth.
        p.drawRect(QRectF(c.x() - box.width() * 0.08, box.top() + box.height() * 0.62, box.width() * 0.16,
                          box.height() * 0.18));
        break;
    }
    case Glyph::None: {
        // A letter in a ring stands for anything without a glyph of its own.
        p.drawEllipse(in);
        // Only the first character shows, upper-cased; with no words at all the ring holds "?".
        const QString letter = fallback.isEmpty() ? QStringLiteral("?") : fallback.left(1).toUpper();
        p.setFont(fontFor(int(in.height() * 0.6), true));
        p.drawText(in, Qt::AlignCenter, letter);
        break;
    }
    }
}

QImage blank(const QSize &size, const QColor &fill = Qt::transparent)
{
    // Every image starts fully transparent unless a fill is given; GifWriter converts the
    // premultiplied pixels back before building its palette.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QRectF inner(const QRect &r)
{
    // A half-pixel inset puts a 1 px pen on whole pixels, so the outline is crisp and stays inside
    // the image.
    return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
}

void paintPlain(QPainter &p, const QRect &r, const QString &label, const QColor &fill)
{
    p.setPen(QPen(kLine, 1));
    p.setBrush(fill);
    p.drawRect(inner(r));
    // Plain boxes, which unknown kinds also get, show the label in grey.
    drawText(p, r, label, kText);
}

// Buttons carry their label as text; strip frames may carry a glyph instead.
void paintButton(QPainter &p, const QRect &r, State s, const QStringList &words, bool glyphs)
{
    const Look look = lookFor(s);
    // The corner radius is 4 px, or half the shorter side on thin buttons: a 6 px high button gets
    // 3.
    const qreal radius = qMin<qreal>(4.0, qMin(r.width(), r.height()) / 2.0);
    p.setPen(QPen(look.border, 1));
    p.setBrush(look.fill);
    p.drawRoundedRect(inner(r), radius, radius);
    // Only strips pass glyphs as true; a strip frame whose words name no glyph falls back to text.
    const Glyph g = glyphs ? glyphFor(words) : Glyph::None;
    if (g != Glyph::None)
        drawGlyph(p, QRectF(r).adjusted(3, 3, -3, -3), g, look.ink, QString());
    else
        drawText(p, r, words.join(QLatin1Char(' ')), look.ink);
}

// A feature tab of the main window's column: the caption is drawn by the button below a
// glyph band at the top, so the tile stays light and the selected one is marked in blue.
void paintTab(QPainter &p, const QRect &r, bool selected, const QStringList &words)
{
    // Unselected tabs are white with only a bottom rule; the selected one is pale with a 4 px
    // accent bar along its left edge.
    p.fillRect(r, selected ? kAccentPale : kWhite);
    p.setPen(QPen(kLine, 1));
    p.drawLine(QPointF(r.left(), r.bottom() + 0.5), QPointF(r.right() + 1, r.bottom() + 0.5));
    if (selected)
        p.fillRect(QRect(r.left(), r.top(), 4, r.height()), kAccent);
    const Glyph g = glyphFor(words);
    // The glyph square is 45% of the tile height, capped at 44 px, 10 px below the top: a 120 px
    // tile gets 44, an 80 px tile 36.
    const qreal band = qMin<qreal>(r.height() * 0.45, 44.0);
    const QRectF glyphBox(r.center().x() - band / 2, r.top() + 10, band, band);
    if (g != Glyph::None)
        drawGlyph(p, glyphBox, g, selected ? kAccent : kText, QString());
}

// A title-strip button: a bare line glyph that a soft tile comes up behind under the
// pointer; the close button turns red, as window close buttons do.
void paintTitleButton(QPainter &p, const QRect &r, State s, const QStringList &words)
{
    const Glyph g = glyphFor(words);
    // Close gets red tiles on hover and press; every other glyph uses the accent colours.
    const bool close = g == Glyph::Close;
    QColor tile = Qt::transparent;
    QColor ink = kText;
    if (s == State::Hover) {
        tile = close ? QColor(0xe8, 0x4c, 0x3d) : kAccentPale;
        ink = close ? kWhite : kAccent;
    } else if (s == State::Pressed) {
        tile = close ? QColor(0xc0, 0x39, 0x2b) : kAccent;
        ink = kWhite;
    }
    // Normal, disabled and selected states leave the tile transparent, so only the grey glyph is
    // drawn.
    if (tile.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(tile);
        p.drawRoundedRect(inner(r), 3, 3);
    }
    // The margin is an eighth of the width, at least 2 px, before drawGlyph's own inset: a 32 px
    // button loses 4 px per side.
    const qreal m = qMax<qreal>(2.0, r.width() / 8.0);
    drawGlyph(p, QRectF(r).adjusted(m, m, -m, -m), g, ink, QString());
}

// Exclusive choices: a ring, filled with a dot when chosen.
void paintRadio(QPainter &p, const QRect &r, bool on, bool hover)
{
    // The ring is a centred square of the shorter side less 1 px; the 0.6 inset keeps the 1.2 px
    // pen inside it.
    const qreal side = qMin(r.width(), r.height()) - 1.0;
    const QRectF ring(r.x() + (r.width() - side) / 2.0, r.y() + (r.height() - side) / 2.0, side, side);
    p.setPen(QPen(on || hover ? kAccent : QColor(0xb4, 0xb4, 0xb4), 1.2));
    p.setBrush(hover && !on ? kAccentPale : kWhite);
    p.drawEllipse(ring.adjusted(0.6, 0.6, -0.6, -0.6));
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(hover ? kAccentLight : kAccent);
        // The dot is inset 26% per side, so it spans 48% of the ring.
        const qreal d = side * 0.26;
        p.drawEllipse(ring.adjusted(d, d, -d, -d));
    }
}

void paintCheck(QPainter &p, const QRect &r, const QString &kind)
{
    // Kinds are check-off, check-partial or check-on with an optional "-hover"; dropping the
    // six-character suffix gives the base.
    const bool hover = kind.endsWith(QLatin1String("-hover"));
    const QString base = hover ? kind.left(kind.size() - 6) : kind;
    const qreal side = qMin(r.width(), r.height());
    const QRectF box(r.x() + (r.width() - side) / 2.0 + 0.5, r.y() + (r.height() - side) / 2.0 + 0.5, side - 1,
                     side - 1);
    const qreal radius = qMax<qreal>(1.0, side / 8.0);
    // The on box is filled solid and carries a white tick whose stroke is an eighth of the side,
    // at least 1.2 px.
    if (base == QLatin1String("check-on")) {
        const QColor fill = hover ? kAccentLight : kAccent;
        p.setPen(QPen(fill, 1));
        p.setBrush(fill);
        p.drawRoundedRect(box, radius, radius);
        p.setPen(QPen(kWhite, qMax<qreal>(1.2, side / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(box.left() + side * 0.22, box.top() + side * 0.5),
                                  QPointF(box.left() + side * 0.42, box.top() + side * 0.7),
                                  QPointF(box.left() + side * 0.78, box.top() + side * 0.28)}));
        return;
    }
    // Off and partial share one box: partial or hover gets an accent border, plain off a grey one,
    // and partial adds a square inset 27% per side.
    p.setPen(QPen(hover || base == QLatin1String("check-partial") ? kAccent : QColor(0xb4, 0xb4, 0xb4), 1));
    p.setBrush(hover ? kAccentPale : kWhite);
    p.drawRoundedRect(box, radius, radius);
    if (base == QLatin1String("check-partial")) {
        p.setPen(Qt::NoPen);
        p.setBrush(hover ? kAccentLight : kAccent);
        const qreal m = side * 0.27;
        p.drawRect(box.adjusted(m, m, -m, -m));
    }
}

void paintBar(QPainter &p, const QRect &r, bool fill, int phase, int phases)
{
    // Fully rounded ends: the radius is half the shorter side.
    const qreal radius = qMin(r.width(), r.height()) / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(fill ? kAccent : kTrack);
    p.drawRoundedRect(QRectF(r), radius, radius);
    if (fill && phases > 1) {
        // Moving light stripes show that work goes on.
        QPainterPath clip;
        clip.addRoundedRect(QRectF(r), radius, radius);
        p.setClipPath(clip);
        p.setBrush(kAccentLight);
        // The stripe period is twice the bar height, at least 8 px, and each frame shifts by
        // period·phase/phases, so after all frames the stripes have moved one period and the loop
        // has no jump: a 10 px bar over 12 frames shifts 20·f/12 px.
        const qreal step = qMax(8.0, r.height() * 2.0);
        const qreal shift = step * phase / phases;
        // Starting two periods to the left covers the bar's left end whatever the shift; each
        // stripe is half a period wide at its foot and leans right by the bar's height.
        for (qreal x = r.left() - step * 2 + shift; x < r.right() + step; x += step) {
            p.drawPolygon(QPolygonF({QPointF(x, r.bottom() + 1), QPointF(x + step / 2, r.bottom() + 1),
                                     QPointF(x + step / 2 + r.height(), r.top()), QPointF(x + r.height(), r.top())}));
        }
        // Clipping is switched off again so nothing drawn later is cut to the rounded bar.
        p.setClipping(false);
    }
}

void paintSpinner(QPainter &p, const QRect &r, int phase, int phases)
{
    const qreal side = qMin(r.width(), r.height());
    const QPointF c = QRectF(r).center();
    const int dots = 12;
    for (int i = 0; i < dots; ++i) {
        // The brightest dot walks round once per cycle.
        const int age = ((phase * dots / qMax(1, phases)) - i + dots) % dots;
        // Opaque fading towards a pale blue, so GIF frames keep every dot.
        const qreal t = qreal(age) / dots;
        // The colour moves from full accent at age 0 towards the pale accent, halfway there at age
        // 6.
        const QColor col = QColor::fromRgbF(kAccent.redF() + (kAccentPale.redF() - kAccent.redF()) * t,
                                            kAccent.greenF() + (kAccentPale.greenF() - kAccent.greenF()) * t,
                                            kAccent.blueF() + (kAccentPale.blueF() - kAccent.blueF()) * t);
        // Dot 0 sits at the top (-90°) and the indices run clockwise on screen because y grows
        // downward.
        const qreal a = 2 * M_PI * i / dots - M_PI / 2;
        // Dots sit on a circle of 36% of the side, each with a radius of 8%.
        const QPointF at = c + QPointF(qCos(a), qSin(a)) * side * 0.36;
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawEllipse(at, side * 0.08, side * 0.08);
    }
}

// Frames follow the image buttons' state numbers unless the label names them.
State defaultStripState(int index, int count)
{
    // Frames 0 to 4 take Normal, Hover, Pressed, Selected and Disabled and a sixth frame starts
    // over at Normal; two-frame strips are a Normal/Selected pair.
    static const State order[] = {State::Normal, State::Hover, State::Pressed, State::Selected, State::Disabled};
    if (count == 2)
        return index == 0 ? State::Normal : State::Selected;
    return order[index % 5];
}

} // namespace

int SkinPainter::stripFrames(const SkinEntry &entry)
{
    bool ok = false;
    // A leading number in the label fixes the frame count when it lies between 1 and the width;
    // otherwise frames are taken as square, so a 120x40 strip gets 3.
    const int n = entry.label.isEmpty() ? 0 : entry.label.first().toInt(&ok);
    if (ok && n >= 1 && n <= entry.size.width())
        return n;
    // qMax avoids dividing by zero, and the bound gives at least one frame to a strip narrower
    // than it is tall.
    return qBound(1, entry.size.width() / qMax(1, entry.size.height()), entry.size.width());
}

QVector<QImage> SkinPainter::paint(const SkinEntry &e, bool *known)
{
    *known = true;
    // Names ending in .gif, in any case, get 12 frames for GifWriter; every other name gets one.
    const bool gif = e.name.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
    const int frames = gif ? 12 : 1;
    const QRect full(QPoint(0, 0), e.size);
    const QString label = e.label.join(QLatin1Char(' '));
    QVector<QImage> out;
    // Each frame is drawn from scratch into its own blank image, so frames share no pixels.
    for (int f = 0; f < frames; ++f) {
        QImage img = blank(e.size);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        const QString &k = e.kind;
        // state is only written by the stateFromWord calls below and only read after one of them
        // returned true.
        State state;
        if (k == QLatin1String("plain")) {
            paintPlain(p, full, label, kWhite);
        } else if (k == QLatin1String("bg")) {
            p.fillRect(full, kWhite);
            p.setPen(QPen(QColor(0xe6, 0xe6, 0xe6), 1));
            p.drawRect(inner(full));
        } else if (k == QLatin1String("icon")) {
            const QStringList words = nameWords(e);
            // An animated icon grows into place: the last frame, where a once-played
            // animation stays, is the icon alone.
            const qreal inset = gif ? (frames - 1 - f) * qMin(e.size.width(), e.size.height()) / 100.0 : 0.0;
            // The ink comes from state words in the file name even when a label supplies the glyph
            // words.
            drawGlyph(p, QRectF(full).adjusted(inset, inset, -inset, -inset), glyphFor(words),
                      iconInk(stateFromName(e)), words.value(0));
        } else if (k == QLatin1String("button-hover-solid")) {
            // Filled buttons whose caption, drawn by the widget, stays white under the pointer.
            p.setPen(QPen(kAccentLight, 1));
            p.setBrush(kAccentLight);
            const qreal radius = qMin<qreal>(4.0, qMin(full.width(), full.height()) / 2.0);
            p.drawRoundedRect(inner(full), radius, radius);
            drawText(p, full, label, kWhite);
        } else if (k == QLatin1String("tab-normal") || k == QLatin1String("tab-selected")) {
            paintTab(p, full, k == QLatin1String("tab-selected"), nameWords(e));
        } else if (k.startsWith(QLatin1String("button-")) && stateFromWord(k.mid(7), &state)) {
            paintButton(p, full, state, e.label, false);
        } else if (k.startsWith(QLatin1String("title-")) && stateFromWord(k.mid(6), &state)) {
            // Title buttons take their glyph from the label, else the file name: kind title-hover
            // on close.png gives a red tile with a white cross.
            paintTitleButton(p, full, state, nameWords(e));
        } else if (k.startsWith(QLatin1String("radio-"))) {
            const bool hover = k.endsWith(QLatin1String("-hover"));
            // After the optional "-hover" is removed, the base must be exactly radio-on or
            // radio-off.
            const QString base = hover ? k.left(k.size() - 6) : k;
            if (base != QLatin1String("radio-on") && base != QLatin1String("radio-off")) {
                *known = false;
                paintPlain(p, full, label, kWhite);
            } else {
                paintRadio(p, full, base == QLatin1String("radio-on"), hover);
            }
        } else if (k.startsWith(QLatin1String("check-"))) {
            // Only these six kinds reach paintCheck, whose tests assume one of them.
            static const QStringList checks = {"check-off",       "check-partial",       "check-on",
                                               "check-off-hover", "check-partial-hover", "check-on-hover"};
            if (!checks.contains(k)) {
                *known = false;
                paintPlain(p, full, label, kWhite);
            } else {
                paintCheck(p, full, k);
            }
        } else if (k == QLatin1String("bar-track") || k == QLatin1String("bar-fill")) {
            // The frame index drives the stripes; a single-frame image gets a plain filled bar.
            paintBar(p, full, k == QLatin1String("bar-fill"), f, frames);
        } else if (k == QLatin1String("spinner")) {
            paintSpinner(p, full, f, frames);
        } else if (k == QLatin1String("strip")) {
            // A strip label holds an optional frame count, then one state word per frame, then
            // content words: "3 normal pressed close" on 90x30 gives three 30 px frames in Normal,
            // Pressed and the default Pressed, each with a cross.
            const int n = stripFrames(e);
            QStringList words = e.label;
            bool numbered = false;
            // Any integer first word is dropped, even one stripFrames refused as out of range, so
            // a count never shows as text.
            if (!words.isEmpty())
                words.first().toInt(&numbered);
            if (numbered)
                words.removeFirst();
            // Leading state words name the frames in order; the rest is the content.
            QVector<State> states;
            // State words are taken only from the front; the first non-state word ends them, and
            // later state words stay content.
            while (!words.isEmpty() && stateFromWord(words.first(), &state)) {
                states << state;
                words.removeFirst();
            }
            for (int i = 0; i < n; ++i) {
                // Frame edges come from integer division over the whole width, so uneven widths
                // spread the extra pixels: 100 px in 3 frames gives 33, 33 and 34.
                const int x0 = e.size.width() * i / n;
                const int x1 = e.size.width() * (i + 1) / n;
                const State s = i < states.size() ? states.at(i) : defaultStripState(i, n);
                paintButton(p, QRect(x0, 0, x1 - x0, e.size.height()), s, words, true);
            }
        } else {
            *known = false;
            paintPlain(p, full, label, kWhite);
        }
        // Any other animated image shows a sweep along its foot.
        if (gif && k != QLatin1String("spinner") && k != QLatin1String("bar-fill") && k != QLatin1String("icon")) {
            // The band is a twelfth of the image height, at least 2 px, and a quarter of the
            // width, at least 4 px.
            const int band = qMax(2, e.size.height() / 12);
            const int w = qMax(4, e.size.width() / 4);
            // The band enters from the left and moves (width + w) / frames per frame: on a 120 px
            // image w is 30, so x runs -30, -18, and so on up to 107 on frame 11.
            const int x = (e.size.width() + w) * f / frames - w;
            p.fillRect(QRect(x, e.size.height() - band, w, band), kAccent);
        }
        // Painting is finished before the image joins the result, so the stored frame holds every
        // stroke.
        p.end();
        out << img;
    }
    return out;
}
