/*
 * Shows the languages of a fixed table, each row pairing the name shown in the list with the name
 * written to the language file. Construction sets up the form, buttons and notice, then fills the
 * list and preselects the row whose written name matches the file exactly. OK closes at once when
 * the row has not changed; otherwise it writes the new name and either emits the restart signal or
 * replaces the notice with the cause of the failure. Just before the dialog shows, its height is
 * fixed to the tallest notice it may display.
 */
#include "LanguageSelectView.h"

#include "AppStyle.h"
#include "Log.h"
#include "TextFile.h"
#include "ProgramStart.h"
#include "ZuWindowShadow.h"
#include "ui_LanguageSelectView.h"

#include <QDir>

namespace {

// shown is UTF-8 text for the list; written is read as Latin-1, which is enough for the plain
// names the table holds.
struct LanguageRow
{
    const char *shown; // UTF-8, never translated
    const char *written;
};

// A row's position is both its combo index and m_currentIndex; row 0 is the fallback when the file
// names no row.
const LanguageRow kLanguages[] = {
    {"English", "English"},
    {"\xe4\xb8\xad\xe6\x96\x87\xe7\xae\x80\xe4\xbd\x93", "Chinese"}, // 中文简体
    {"Espa\xc3\xb1ol", "Spanish"},
    {"Italiano", "Italian"},
    {"Fran\xc3\xa7"
     "ais",
     "French"},
    {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "Japanese"}, // 日本語
    {"Portugu\xc3\xaas", "Portuguese"},
    {"Nederlands", "Dutch"},
    {"Deutsch", "German"},
};
// Derived from the table, so adding a row changes languageCount() with no other edit.
constexpr int kLanguageCount = int(sizeof(kLanguages) / sizeof(kLanguages[0]));

} // namespace

LanguageSelectView::LanguageSelectView(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LanguageSelectView)
{
    ui->setupUi(this);
    initDialog();
    loadLanguages();
}

LanguageSelectView::~LanguageSelectView()
{
    delete ui;
}

int LanguageSelectView::languageCount()
{
    return kLanguageCount;
}

QString LanguageSelectView::shownName(int index)
{
    // An out-of-range index, such as -1 from an empty combo, gives an empty string instead of
    // reading past the table.
    return index >= 0 && index < kLanguageCount ? QString::fromUtf8(kLanguages[index].shown) : QString();
}

QString LanguageSelectView::writtenName(int index)
{
    return index >= 0 && index < kLanguageCount ? QString::fromLatin1(kLanguages[index].written) : QString();
}

void LanguageSelectView::initDialog()
{
    // Stays row 0 unless loadLanguages finds the file's name in the table.
    m_currentIndex = 0;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_TranslucentBackground);

    ui->widget_2->setMoveTarget(this, 5, 5, true);
    ui->widget_2->setTitle(tr("Language"));

    const QColor white(255, 255, 255);
    ui->pushButton->setStateImages(QStringLiteral("common_button_normal.png"),
                                   QStringLiteral("common_button_hover.png"),
                                   QStringLiteral("common_button_pressing.png"), QString(), QString());
    ui->pushButton->setTextRect(QRect(0, 0, 90, 30));
    ui->pushButton->setStateTextColors(white, white, white, white, white);
    ui->pushButton_2->setStateImages(QStringLiteral("common2_button_normal.png"),
                                     QStringLiteral("common_button_hover.png"),
                                     QStringLiteral("common_button_pressing.png"), QString(), QString());
    ui->pushButton_2->setTextRect(QRect(0, 0, 90, 30));
    ui->pushButton_2->setStateTextColors(QColor(41, 144, 255), white, white, white, white);

    connect(ui->pushButton, &QPushButton::clicked, this, &LanguageSelectView::writeText);
    // The second button closes without writing anything.
    connect(ui->pushButton_2, &QPushButton::clicked, this, &QDialog::close);

    // A translation may name the product as %1; the English text does not.
    QString notice = tr("The progam will restart to apply your changes. Please wait.");
    // Calling arg on a text with no placeholder would make Qt log a warning, so it is only called
    // when %1 is present.
    if (notice.contains(QLatin1String("%1")))
        notice = notice.arg(QStringLiteral("Vesto Free"));
    ui->label_3->setText(notice);

    const AppStyle &style = AppStyle::instance();
    for (QWidget *w :
         {static_cast<QWidget *>(ui->label), static_cast<QWidget *>(ui->comboBox), static_cast<QWidget *>(ui->label_4),
          static_cast<QWidget *>(ui->pushButton), static_cast<QWidget *>(ui->pushButton_2)})
        w->setFont(style.fontForStyle(8));
    ui->label_3->setFont(style.fontForStyle(6));
}

void LanguageSelectView::reserveNoticeHeight()
{
    // As tall as the longest notice it may show, from the start: the notice OK puts up
    // never needs the shown window to grow, so it cannot lose its last line to a window
    // that kept its old height. Measured as the dialog is shown, when its form has the
    // sizes it is shown with.
    const QString shown = ui->label_3->text();
    // On a later show, the minimum is the height fixed the time before, so the reserved height
    // never shrinks.
    int tallest = minimumHeight();
    // Lifts the maximum left by an earlier setFixedHeight, so the layout can report more height
    // than that.
    setMaximumHeight(QWIDGETSIZE_MAX);
    for (const QString &text :
         {notSavedText(TextFile::WriteFailure::DiskFull), notSavedText(TextFile::WriteFailure::NotWritable), shown}) {
        ui->label_3->setText(text);
        ui->widget->updateGeometry(); // the cached heights of the inner form go stale with the text
        layout()->activate();
        // For example, if the disk-full text needs 260 pixels at this width and the current notice
        // only 230, the result is 260.
        tallest = qMax(tallest, layout()->totalHeightForWidth(width()));
    }
    setFixedHeight(tallest);
}

void LanguageSelectView::loadLanguages()
{
    QStringList names;
    for (int i = 0; i < kLanguageCount; ++i)
        names << shownName(i);
    // Filled before the early returns, so the list always holds every row even when the folder or
    // the file is missing.
    ui->comboBox->setItemList(names);

    // Without the translations folder the file is not read and row 0 stays current.
    if (!QDir(translationFolderPath()).exists())
        return;
    QString name;
    if (!TextFile::readUtf8(languageFilePath(), &name))
        return;

    // Compared whole and untrimmed: "English\n" is no language and falls back to row 0.
    for (int i = 0; i < kLanguageCount; ++i) {
        if (name == writtenName(i)) {
            m_currentIndex = i;
            break;
        }
    }
    // Clamped to the last item, in case the combo holds fewer items than the table.
    ui->comboBox->setCurrentIndex(qMin(m_currentIndex, ui->comboBox->count() - 1));
}

void LanguageSelectView::writeText()
{
    const int row = ui->comboBox->currentIndex();
    // Nothing new to save: the dialog closes without writing and without emitting.
    if (row == m_currentIndex) {
        close();
        return;
    }
    // A combo with no selection reports -1, which falls back to row 0.
    const int index = row >= 0 && row < kLanguageCount ? row : 0;
    TextFile::WriteFailure failure = TextFile::WriteFailure::None;
    if (!writeLanguageName(writtenName(index), &failure)) {
        // The choice stays pending, so pressing OK again retries the write.
        showNotSaved(failure);
        return;
    }
    // Recorded only after a successful write, so a second OK on the same row just closes.
    m_currentIndex = index;
    emit LanguageChangeCloseService();
}

void LanguageSelectView::showNotSaved(TextFile::WriteFailure failure)
{
    ui->label_3->setText(notSavedText(failure));
}

QString LanguageSelectView::notSavedText(TextFile::WriteFailure failure)
{
    if (failure == TextFile::WriteFailure::DiskFull)
        return tr("The language could not be saved because the disk is full. Please free up some space on it, then "
                  "try again.");
    return tr("The language could not be saved. Please make sure the program folder is writable, then try again.");
}

bool LanguageSelectView::writeLanguageName(const QString &name, TextFile::WriteFailure *failure)
{
    const QString path = languageFilePath();
    // The caller always passes a non-null failure; it is read here for the log.
    if (!TextFile::writeAtomically(path, name.toUtf8(), failure)) {
        writeLog("language file cannot be written (%s): %s", TextFile::failureName(*failure),
                 path.toUtf8().constData());
        return false;
    }
    return true;
}

void LanguageSelectView::showEvent(QShowEvent *event)
{
    // Runs before the base showEvent, so the height is fixed before the window first appears.
    reserveNoticeHeight();
    QDialog::showEvent(event);
}

void LanguageSelectView::paintEvent(QPaintEvent *event)
{
    // The shadow is drawn first, then the base class paints over it.
    paintWindowShadow(this);
    QWidget::paintEvent(event);
}
