/*
 * Builds the note page: a table with one two-line summary per note and, beside it, a detail pane
 * with the note's time, its title and a scrolling column of bubbles. A row click reaches
 * UpdateDetailForClicked, which rebuilds the pane only when the clicked note's key differs from
 * the one shown last. showNote drives every rebuild: clearPane deletes the old bubbles, then one
 * text or picture label is added per usable part. The date formatter is shared between the summary
 * column and the pane, so both write dates the same way.
 */
#include "Note.h"

#include "RecordTableModel.h"

#include <AppStyle.h>
#include <DeviceTime.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char *const kNotePaneLine = "color: rgb(97, 108, 114);\nborder-top:none;\nborder-left: none;\nborder-right: "
                                  "none;\nborder-bottom: 1px solid  #e0dfe4; \n";

// Plain text, so a device title that looks like markup is shown as typed. The shared line style
// gives each pane label a bottom rule, and the 25 px height keeps the caption rows even.
QLabel *notePaneLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QLatin1String(kNotePaneLine));
    label->setFont(font);
    label->setFixedHeight(25);
    return label;
}

// A caption and its value side by side, the value taking the room left.
QHBoxLayout *paneRow(QLabel *caption, QLabel *value)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(caption);
    row->addWidget(value, 1);
    return row;
}

// The decimal id is both the key column's text and the value UpdateDetailForClicked compares, so
// two notes with the same id count as the same note there.
QString noteKey(const NoteRecord &note)
{
    return QString::number(note.m_id);
}

} // namespace

Note::Note(int viewMode, QList<NoteRecord> *records, QWidget *parent)
    : RecordTablePage(viewMode, QStringLiteral("Note"), parent)
    , m_records(records)
    , m_dates(std::make_shared<DeviceTime::Formatter>())
{
    QList<NoteRecord> &list = *records;
    // Three columns in Column order: the check column with no cell text, the key, and the summary,
    // which alone gets left, vertically centred alignment.
    auto *model = RecordTableModel::overRecords(list, this);
    RecordTableModel::Look summary;
    summary.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    model->addRecordColumn(QString(), {});
    model->addRecordColumn(QString(), RecordTableModel::cell(list, &noteKey));
    // Dates written when shown: the records keep the device time.
    std::shared_ptr<DeviceTime::Formatter> dates = m_dates;
    model->addRecordColumn(
        QString(), RecordTableModel::cell(list, [dates](const NoteRecord &note) { return summaryText(note, *dates); }),
        summary);
    setTableStyle(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(207, 232, "
        "250);gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, 238);border: 1px solid #eeeeee;"));
    // Widths 40, 20 and 205 px for the check, key and summary columns.
    setUpTable(model, {40, 20, 205}, {KeyColumn});
    // One summary per row, no header: the page picks no note as a whole from here.
    table()->horizontalHeader()->hide();
    // 44 px leaves room for the summary's two lines.
    table()->verticalHeader()->setDefaultSectionSize(44);
    table()->setAlternatingRowColors(false);
    table()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The detail column.
    const QFont captionFont = AppStyle::instance().fontForStyle(6);
    auto *pane = new QVBoxLayout;
    pane->setSpacing(6);
    pane->setContentsMargins(0, 10, 8, 0);
    auto *detailCaption = new QLabel(tr("Detail"), this);
    detailCaption->setObjectName(QStringLiteral("label_44"));
    QFont bold(QStringLiteral("Segoe UI"), 10);
    bold.setWeight(QFont::Bold);
    detailCaption->setFont(bold);
    detailCaption->setMinimumHeight(20);
    detailCaption->setStyleSheet(QLatin1String(kNotePaneLine));
    m_time = notePaneLabel(this, "label_4", QString(), captionFont);
    m_title = notePaneLabel(this, "label_2", QString(), captionFont);
    QLabel *spare = notePaneLabel(this, "label_6", QString(), captionFont);
    pane->addWidget(detailCaption);
    pane->addLayout(paneRow(notePaneLabel(this, "label_9", tr("Time: "), captionFont), m_time));
    pane->addLayout(paneRow(notePaneLabel(this, "label", tr("Title: "), captionFont), m_title));
    pane->addLayout(paneRow(notePaneLabel(this, "label_3", tr("Note: "), captionFont), spare));

    // The detail pane is 360 px wide and its contents follow that width. Text bubbles are fixed at
    // BubbleWidth, so a horizontal bar is never needed.
    m_detail = new QScrollArea(this);
    m_detail->setObjectName(QStringLiteral("table_Detail"));
    m_detail->setFixedWidth(360);
    m_detail->setWidgetResizable(true);
    m_detail->setFrameShape(QFrame::NoFrame);
    m_detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detail->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);\nborder-color: rgb(97, 108, 114);\n"));
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The bubbles stand on white, whatever window hosts the page.
    QPalette white = contents->palette();
    white.setColor(QPalette::Window, Qt::white);
    contents->setPalette(white);
    contents->setAutoFillBackground(true);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setSpacing(5);
    contentsLayout->setContentsMargins(9, 5, 0, 5);
    auto *bubbleHost = new QWidget(contents);
    bubbleHost->setObjectName(QStringLiteral("widget_4"));
    bubbleHost->setFont(QFont(QStringLiteral("Tahoma"), 10));
    m_bubbleLayout = new QVBoxLayout(bubbleHost);
    m_bubbleLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_bubbleLayout->setSpacing(2);
    m_bubbleLayout->setContentsMargins(2, 0, 0, 0);
    // Stretch factor 1 lets the bubble host take all the height below the caption rows.
    contentsLayout->addWidget(bubbleHost, 1);
    m_detail->setWidget(contents);
    pane->addWidget(m_detail, 1);
    // The cast holds only if the page's table layout is a QBoxLayout; the pane then sits to the
    // right of the table.
    static_cast<QBoxLayout *>(tableLayout())->addLayout(pane);

    // The clicked row and column are passed on, but UpdateDetailForClicked reads the table's
    // current index instead.
    connect(table(), &QTableView::clicked, this,
            [this](const QModelIndex &index) { UpdateDetailForClicked(index.row(), index.column()); });
}

// Example: content "  milk\n\n eggs " becomes "milk eggs" after simplified(). The second line is
// the first ten characters of listDateTime's text, a space, and that text. U+FFFC marks the places
// of pictures inside the text; it is dropped before simplifying.
QString Note::summaryText(const NoteRecord &note, DeviceTime::Formatter &dates)
{
    QString text = note.m_content.isEmpty() ? note.m_title : note.m_content;
    text.remove(QChar(0xFFFC)); // the places of the pictures
    return note.m_title + QLatin1Char('\n') + dates.listDateTime(note.m_time).left(10) + QLatin1Char(' ')
           + text.simplified();
}

// Shows the first note without setting m_currentNoteId, so the key stays whatever the last click
// left.
void Note::ReloadData()
{
    RecordTablePage::ReloadData();
    // The first note, with no row selected.
    if (!m_records->isEmpty())
        showNote(m_records->first());
}

void Note::UpdateDetailForClicked(int, int)
{
    const QModelIndex current = table()->currentIndex();
    // The row is checked against the list because the model and the list could differ in length;
    // such a row is ignored.
    if (!current.isValid() || current.row() >= m_records->size())
        return;
    const NoteRecord &note = m_records->at(current.row());
    const QString key = noteKey(note);
    if (key == m_currentNoteId)
        return;
    m_currentNoteId = key;
    showNote(note);
}

// The bubbles are removed from the layout before they are deleted, newest first. After that the
// layout holds only the stretch added by the previous showNote, and the takeAt loop deletes it.
// Without that loop each rebuild would stack one more stretch.
void Note::clearPane()
{
    for (int i = m_bubbles.size() - 1; i >= 0; --i) {
        m_bubbleLayout->removeWidget(m_bubbles.at(i));
        delete m_bubbles.at(i);
    }
    m_bubbles.clear();
    // A new note starts at the top, not at the old note's scroll position.
    m_detail->verticalScrollBar()->setValue(0);
    while (QLayoutItem *left = m_bubbleLayout->takeAt(0))
        delete left; // last time's stretch
}

void Note::showNote(const NoteRecord &note)
{
    // The title is cut to TitleWidth pixels as measured in 13 px Segoe UI.
    QFont measure(QStringLiteral("Segoe UI"));
    measure.setPixelSize(13);
    m_title->setText(ElideText(measure, note.m_title, TitleWidth));
    m_time->setText(m_dates->listDateTime(note.m_time));
    clearPane();
    for (const QSharedPointer<NoteAttachmentRecord> &part : note.m_parts) {
        // Null parts and empty text parts get no bubble. Kind 0 is text; any other kind is treated
        // as a picture whose m_text holds the file path.
        if (!part || (part->m_kind == 0 && part->m_text.isEmpty()))
            continue;
        QLabel *bubble = part->m_kind == 0 ? textBubble(part->m_text) : pictureBubble(part->m_text);
        m_bubbles << bubble;
        m_bubbleLayout->addWidget(bubble, 0, Qt::AlignLeft);
    }
    // A short note stays at the top of the pane.
    m_bubbleLayout->addStretch(1);
}

QLabel *Note::textBubble(const QString &text)
{
    // simplified() folds the piece's line breaks into single spaces, so each piece shows as one
    // wrapped paragraph.
    auto *bubble = new QLabel(text.simplified(), m_bubbleLayout->parentWidget());
    bubble->setObjectName(QStringLiteral("noteText"));
    bubble->setTextFormat(Qt::PlainText);
    bubble->setWordWrap(true);
    bubble->setFixedWidth(BubbleWidth);
    bubble->setMargin(5);
    bubble->setStyleSheet(QStringLiteral("background-color:%1;border-radius:10px;color: rgb(97, 108, 114);")
                              .arg(QLatin1String(TextBubbleColor)));
    return bubble;
}

// An empty path skips the read, and an unreadable file gives a null image; both use the skin's
// default photo. A readable image is only ever shrunk. For example, 400x300 is bounded to 90x120
// and then kept at its ratio as 90x67, while 60x40 stays 60x40.
QLabel *Note::pictureBubble(const QString &path)
{
    auto *bubble = new QLabel(m_bubbleLayout->parentWidget());
    bubble->setObjectName(QStringLiteral("notePicture"));
    bubble->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); border-radius:10px;"));
    QImageReader reader(path);
    const QImage image = path.isEmpty() ? QImage() : reader.read();
    QPixmap picture;
    if (!image.isNull()) {
        // Its own size, but no larger than the box.
        const QSize box = image.size().boundedTo(QSize(PictureWidth, PictureHeight));
        picture = QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        picture = QPixmap(AppStyle::instance().skinPath() + QStringLiteral("default_photo.png"))
                      .scaled(PictureWidth, PictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    bubble->setPixmap(picture);
    // If even the default photo fails to load, the pixmap has no size, and the label still takes
    // the full 90x120 box.
    bubble->setFixedSize(picture.size().isEmpty() ? QSize(PictureWidth, PictureHeight) : picture.size());
    return bubble;
}
