/*
 * Presents the three erase security levels as exclusive radio options in a frameless, shadowed
 * dialog. It preselects the level stored in the level file and, on OK, saves the checked id to
 * that file before updating the process-wide level. The constructor builds the widgets first, then
 * wires the button group, styles, preselection and fonts, and each of these relies on the widgets
 * that buildForm creates. Radio array index, button group id, file content and SecurityLevel value
 * are the same number, 0 to 2. A failed save is logged and reported in a modal box, and the dialog
 * stays open.
 */
#include "SafeLevelSettingDialog.h"

#include "AppStyle.h"
#include "Log.h"
#include "ShellServices.h"
#include "SecurityLevel.h"
#include "TextFile.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuStyleWidgetTitle.h"
#include "ZuWindowShadow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Exact, case-sensitive match on the language name: 470 for Spanish, French and Portuguese, 450
// for Italian, Japanese, Dutch and German, and 433 for any other name, an empty one included.
int heightForLanguage(const QString &language)
{
    if (language == QLatin1String("Spanish") || language == QLatin1String("French")
        || language == QLatin1String("Portuguese"))
        return 470;
    if (language == QLatin1String("Italian") || language == QLatin1String("Japanese")
        || language == QLatin1String("Dutch") || language == QLatin1String("German"))
        return 450;
    return 433;
}

} // namespace

SafeLevelSettingDialog::SafeLevelSettingDialog(QWidget *parent)
    : QDialog(parent)
{
    // Must run first: every later step here dereferences the title, radio and button pointers it
    // creates.
    buildForm();
    // 590 is the 580-wide content plus the outer layout's 5 px margins on each side.
    setFixedSize(590, heightForLanguage(Shell::services()->currentLanguage()));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_title->setMoveTarget(this, 5, 5, true);
    m_title->setTitle(tr("Set security level"));

    m_group = new QButtonGroup(this);
    // Ids equal the array index, so checkedId() returns 0, 1 or 2 in SecurityLevel order, or -1
    // when no option is checked.
    for (int id = 0; id < 3; ++id)
        m_group->addButton(m_radio[id], id);
    connect(m_okButton, &QPushButton::clicked, this, &SafeLevelSettingDialog::slotSettinLevel);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    m_group->setExclusive(true);

    styleButtons();
    styleRadioButtons();
    // Runs after buildForm's default check of Medium, so a stored level that matches an id
    // overrides it.
    preCheckFromFile();
    setFonts();
}

SafeLevelSettingDialog::~SafeLevelSettingDialog() = default;

void SafeLevelSettingDialog::buildForm()
{
    setObjectName(QStringLiteral("SafeLevelSettingDialog"));
    setWindowTitle(tr("SafeLevelSettingDialog"));

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(5, 5, 5, 5);

    m_title = new ZuStyleWidgetTitle(this);
    m_title->setObjectName(QStringLiteral("widget_title"));
    m_title->setFixedHeight(35);
    QFont titleFont(QStringLiteral("Segoe UI"));
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    outer->addWidget(m_title);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget_content"));
    content->setFixedWidth(580);
    content->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    outer->addWidget(content);

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(30, 10, 40, 20);
    column->setSpacing(15);
    // The stretches before and after the option groups share the spare height, keeping the options
    // centred between the title and the buttons.
    column->addStretch();

    // Shown from the fastest to the most thorough, as the form has them.
    const char *radioTexts[3] = {
        QT_TR_NOOP("High Level (2 Times)"),
        QT_TR_NOOP("Medium Level (1 Time, Recommended)"),
        QT_TR_NOOP("Low Level (Quick Erasure)"),
    };
    const char *descriptions[3] = {
        QT_TR_NOOP("<html><head/><body><p>This option is highly recommended if you saved any "
                   "private files (e.g. bank records, passwords, financial data, etc.) on your "
                   "device. The applied security standard is according to the U.S. DoD "
                   "5220.22-M.</p></body></html>"),
        QT_TR_NOOP("<html><head/><body><p>Tekmaro Vesto Pro will totally overwrite your private "
                   "data to make sure that the files are 100% unrecoverable.</p></body></html>"),
        QT_TR_NOOP("The fastest channel to permanently delete your data, it's twice faster than "
                   "the others. It will destroy your data to make sure that the files are not "
                   "recoverable."),
    };
    const char *labelNames[3] = {"label_2", "label_3", "label_4"};
    // Counting down puts id 2 at the top and id 0 at the bottom, yet each radio and label is
    // stored at its own id's index, which the group and preselection rely on.
    for (int id = 2; id >= 0; --id) {
        auto *group = new QVBoxLayout;
        group->setSpacing(6);
        m_radio[id] = new QRadioButton(tr(radioTexts[id]), content);
        m_radio[id]->setObjectName(QStringLiteral("radioButton_%1").arg(id));
        m_description[id] = new QLabel(tr(descriptions[id]), content);
        m_description[id]->setObjectName(QLatin1String(labelNames[id]));
        m_description[id]->setWordWrap(true);
        m_description[id]->setStyleSheet(QStringLiteral("color: #787878;"));
        group->addWidget(m_radio[id]);
        group->addWidget(m_description[id]);
        column->addLayout(group);
    }
    m_radio[1]->setChecked(true);
    column->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addStretch();
    m_okButton = new ZuCustomNOButton(content);
    m_okButton->setObjectName(QStringLiteral("pushButton_ok"));
    m_okButton->setText(tr("OK"));
    m_cancelButton = new ZuCustomNOButton(content);
    m_cancelButton->setObjectName(QStringLiteral("pushButton_cancel"));
    m_cancelButton->setText(tr("Cancel"));
    for (ZuCustomNOButton *button : {m_okButton, m_cancelButton}) {
        button->setFixedButtonSize(90, 30);
        button->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
}

void SafeLevelSettingDialog::styleButtons()
{
    const AppStyle &style = AppStyle::instance();
    const QColor white(Qt::white);

    m_okButton->setTextFont(style.fontForStyle(16));
    m_okButton->setFont(style.fontForStyle(8));
    m_okButton->setStateImages(QStringLiteral("common_button_normal.png"), QStringLiteral("common_button_hover.png"),
                               QStringLiteral("common_button_pressing.png"), QString(), QString());
    // The text rectangle spans the whole 90 x 30 button set in buildForm, so AlignCenter centres
    // the label on the button.
    m_okButton->setTextRect(QRect(0, 0, 90, 30));
    m_okButton->setTextAlignment(Qt::AlignCenter);
    m_okButton->setStateTextColors(white, white, white, white, white);

    m_cancelButton->setTextFont(style.fontForStyle(16));
    m_cancelButton->setFont(style.fontForStyle(8));
    // Cancel differs from OK only in its normal-state image and its blue normal-state text; OK
    // keeps white text in all five states.
    m_cancelButton->setStateImages(QStringLiteral("common2_button_normal.png"),
                                   QStringLiteral("common_button_hover.png"),
                                   QStringLiteral("common_button_pressing.png"), QString(), QString());
    m_cancelButton->setTextRect(QRect(0, 0, 90, 30));
    m_cancelButton->setTextAlignment(Qt::AlignCenter);
    m_cancelButton->setStateTextColors(QColor(41, 144, 255), white, white, white, white);
}

void SafeLevelSettingDialog::styleRadioButtons()
{
    // One sheet serves all three radios: a 14 px grey label and a skin image for each indicator
    // state, with the checked hover state using the pressing image.
    const QString skin = AppStyle::instance().skinPath();
    const QString sheet = QStringLiteral("QRadioButton {spacing: 5px;font-size: 14px;  color: rgb(97, 108, 114);}")
                          + QStringLiteral("QRadioButton::indicator:unchecked { image: url(%1);}")
                                .arg(skin + QStringLiteral("radio_normal.png"))
                          + QStringLiteral("QRadioButton::indicator:unchecked:hover {image: url(%1);}")
                                .arg(skin + QStringLiteral("radio_hover.png"))
                          + QStringLiteral("QRadioButton::indicator:checked {image: url(%1);}")
                                .arg(skin + QStringLiteral("radio_selected.png"))
                          + QStringLiteral("QRadioButton::indicator:checked:hover {image: url(%1);}")
                                .arg(skin + QStringLiteral("radio_pressing.png"));
    for (QRadioButton *radio : m_radio)
        radio->setStyleSheet(sheet);
}

void SafeLevelSettingDialog::preCheckFromFile()
{
    // Starts as "1" so that Medium remains when nothing else is stored. The match is exact: "2"
    // checks Low, while text such as "2\n", " 1" or "5" matches no id and leaves buildForm's
    // Medium checked.
    QString stored = QStringLiteral("1");
    TextFile::readUtf8(securityLevelFilePath(), &stored);
    for (int id = 0; id < 3; ++id) {
        if (stored == QString::number(id))
            m_radio[id]->setChecked(true);
    }
}

void SafeLevelSettingDialog::setFonts()
{
    const AppStyle &style = AppStyle::instance();
    for (QRadioButton *radio : m_radio)
        radio->setFont(style.fontForStyle(9));
    for (QLabel *label : m_description)
        label->setFont(style.fontForStyle(8));
}

int SafeLevelSettingDialog::checkedLevel() const
{
    return m_group->checkedId();
}

void SafeLevelSettingDialog::slotSettinLevel()
{
    const int level = m_group->checkedId();
    // Guards against -1, which the group returns when nothing is checked; any checked id passes.
    if (level < 0 || level > 2)
        return;
    // In one step: a failed write keeps the last confirmed level on disk and in force.
    TextFile::WriteFailure failure = TextFile::WriteFailure::None;
    // Writes the id as plain digits, e.g. level 2 becomes the single byte "2", which
    // preCheckFromFile matches exactly the next time the dialog opens.
    if (!TextFile::writeAtomically(securityLevelFilePath(), QByteArray::number(level), &failure)) {
        tellNotSaved(failure);
        return;
    }
    // The global, the signal and the close follow only a successful write, so listeners never hear
    // of a level that the file does not hold.
    securityLevel = level;
    emit onSettingLevel(level);
    close();
}

QString SafeLevelSettingDialog::notSavedText(TextFile::WriteFailure failure)
{
    // DiskFull gets its own advice; every other failure, None included, gets the writable-folder
    // message.
    if (failure == TextFile::WriteFailure::DiskFull)
        return tr("The security level could not be saved because the disk is full. Please free up some space on it, "
                  "then try again.");
    return tr("The security level could not be saved. Please make sure the program folder is writable, then try "
              "again.");
}

QString SafeLevelSettingDialog::notSavedTitle()
{
    return tr("Warning");
}

void SafeLevelSettingDialog::tellNotSaved(TextFile::WriteFailure failure)
{
    // Logs the failure's name and the file path before the box, so the cause is recorded even if
    // the user just dismisses it.
    writeLog("level file cannot be written (%s): %s", TextFile::failureName(failure),
             securityLevelFilePath().toUtf8().constData());
    // The dialog stays open with the choice, so OK tries again once the cause is mended.
    ZuMessageBox box(notSavedText(failure), notSavedTitle(), ZuMessageBox::Ok, this);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void SafeLevelSettingDialog::paintEvent(QPaintEvent *event)
{
    // The shadow is painted before QDialog's own painting, so the dialog's contents draw over it.
    paintWindowShadow(this);
    QDialog::paintEvent(event);
}
