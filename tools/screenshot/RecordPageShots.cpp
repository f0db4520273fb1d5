// Pictures of the Safari cache page (two entries opened, one unpicked) and of the note
// page (a note with text and a picture), in English and in French.
#include "ScreenshotRegistry.h"

#include <AppStyle.h>
#include <DeviceTime.h>
#include <Note.h>
#include <SafariCache.h>

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTableView>

namespace {

// The page host of the results window is white.
void onWhite(QWidget *page)
{
    // Only the palette's Window colour changes. setAutoFillBackground makes the widget paint that
    // colour; otherwise its parent would show through.
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    page->setAutoFillBackground(true);
}

// Runs make while language's translation is installed.
template<typename Make> QImage inLanguage(const QString &language, Make make)
{
    // The translation stays installed until make has returned its image.
    const ShotLanguage translation(language);
    return make();
}

QImage cachePage(const QString &language)
{
    return inLanguage(language, [] {
        // entries is declared before page, so it outlives the page that was given its address.
        QList<SafariCacheRecord> entries;
        const char *sites[] = {"https://www.example.org/", "https://news.example.com/today", "https://cdn.example.net/",
                               "https://maps.example.fr/carte", "https://shop.example.de/warenkorb"};
        for (int i = 0; i < 5; ++i) {
            SafariCacheRecord entry;
            entry.m_id = i + 1;
            entry.m_item = QString::fromUtf8(sites[i]);
            // Sizes grow per entry. For example, the third entry (i = 2) gets 4096·3 + 74 = 12362.
            entry.m_size = 4096 * (i + 1) + 37 * i;
            entry.m_checked = i != 3;
            // File counts follow (i·2) % 5, giving 0, 2, 4, 1 and 3, so the first entry has no
            // files.
            for (int f = 0; f < (i * 2) % 5; ++f) {
                SafariCacheFileRecord file;
                file.m_number = 1024 * (f + 1);
                file.m_path = QStringLiteral("fsCachedData/%1-%2").arg(i + 1).arg(f + 1);
                entry.m_files << file;
            }
            entries << entry;
        }
        SafariCache page(1, &entries);
        page.resize(655, 494);
        page.ReloadData();
        // Opens the sub-items of records 1 and 2 from their first rows, then selects record 2's
        // first row.
        for (int entry : {1, 2})
            page.AddSubItemShow(page.model()->index(page.FirstRowOfRecord(entry), SafariCache::ItemColumn));
        page.table()->selectRow(page.FirstRowOfRecord(2));
        return shoot(&page);
    });
}

QImage notePage(const QString &language)
{
    return inLanguage(language, [] {
        // One picture in the temp folder, rewritten on every call.
        const QString picture = QDir::tempPath() + QStringLiteral("/vesto_note_shot.png");
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor(250, 214, 120));
        QPainter painter(&image);
        painter.setBrush(QColor(80, 140, 90));
        painter.setPen(Qt::NoPen);
        painter.drawRect(0, 170, 320, 70);
        painter.end();
        image.save(picture);

        // Wraps a text or a path in a shared attachment. Kind 1 carries the picture path and kind
        // 0 carries text.
        auto piece = [](int kind, const QString &text) {
            auto part = QSharedPointer<NoteAttachmentRecord>::create();
            part->m_kind = kind;
            part->m_text = text;
            return part;
        };
        QList<NoteRecord> notes;
        const char *titles[] = {"Einkaufsliste für das Wochenende", "王小明的笔记", "Réunion de lundi",
                                "Passwords? No.", "Ideas"};
        const char *bodies[] = {"Milch, Brot, Käse\n\nNicht vergessen: Blumen für Oma", "会议 at 10, 带上报告",
                                "Ordre du jour : budget, planning, questions diverses", "", "Buy a bigger phone"};
        for (int i = 0; i < 5; ++i) {
            NoteRecord note;
            note.m_id = i + 1;
            note.m_title = QString::fromUtf8(titles[i]);
            note.m_content = QString::fromUtf8(bodies[i]);
            // Shown as "03/0N/2024 1N:26:40" in local time.
            note.m_time = quint32(QDateTime(QDate(2024, 3, i + 1), QTime(10 + i + 1, 26, 40)).toSecsSinceEpoch()
                                  - DeviceTime::kOffsetFrom1970);
            // The second note is unpicked.
            note.m_checked = i != 1;
            // The fourth note has an empty body, so it gets no text part.
            if (!note.m_content.isEmpty())
                note.m_parts << piece(0, note.m_content);
            notes << note;
        }
        // The first note gets a picture part and then a further text part after its body.
        notes[0].m_parts << piece(1, picture) << piece(0, QStringLiteral("Und Kerzen."));
        Note page(1, &notes);
        page.resize(655, 494);
        page.ReloadData();
        // Applied after ReloadData, just before the shot.
        onWhite(&page);
        return shoot(&page);
    });
}

} // namespace

VESTO_SCREENSHOT(results_safari_cache)
{
    return sideBySide({cachePage(QStringLiteral("English")), cachePage(QStringLiteral("French"))});
}

VESTO_SCREENSHOT(results_note)
{
    return sideBySide({notePage(QStringLiteral("English")), notePage(QStringLiteral("French"))});
}
