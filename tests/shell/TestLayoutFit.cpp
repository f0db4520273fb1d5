// No cut-off text: the shell's window, pages and dialogs laid out in every language the
// build has a translation for, each label and button measured against its geometry; and
// the boxes that say what ending the program leaves undone keep that paragraph apart from
// their question in every language.
#include "../core/FullDisk.h"
#include "../core/ReadOnlyFolder.h"
#include "EraseCategory.h"
#include "EraseRestartWait.h"
#include "ShellTestEnv.h"

#include "LabelsFit.h"
#include "LanguageScope.h"

#include "AppStyle.h"
#include "CEraseDataWid.h"
#include "DeviceRestartView.h"
#include "EraseTexts.h"
#include "EraseAllDataProcessView.h"
#include "EraseDataView.h"
#include "FragmentAppTable.h"
#include "DeviceConnectModel.h"
#include "DeviceConnectNullTipDialog.h"
#include "DeviceConnectTipDialog.h"
#include "LanguageSelectView.h"
#include "MainView.h"
#include "ProgramStart.h"
#include "SafeLevelSettingDialog.h"
#include "UpdateCheckReport.h"
#include "ZuAbout.h"
#include "ZuEraseAllDataModel.h"
#include "ZuFeedback.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuStyleComboBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMap>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace {

// Folder of the compiled translations, fixed at build time by pasting VESTO_BIN_DIR in front of
// the literal. Every .qm file in it becomes a language row. If the folder is absent, QDir lists
// nothing and only English would be tested, which is why initTestCase checks it first.
const QString kTranslations = QStringLiteral(VESTO_BIN_DIR "/language/main");

// Builds the widget to check (already shown); the env gives the application folder.
using Builder = std::function<QWidget *(ShellTestEnv &)>;

// Shows the widget and runs the pending events once, so layouts and deferred resizes have settled
// before anything is measured. It hands back the same pointer, so a call can be nested straight
// into checkLabelsFit; ownership stays with the caller.
QWidget *shown(QWidget *w)
{
    w->show();
    QApplication::processEvents();
    return w;
}

// The exit and language-restart boxes of the rows, by what ending the program leaves
// undone on the device.
const QMap<QString, ZuModel::DeviceWork> kUndoneWorkBoxes = {
    {QStringLiteral("exit confirmation during an erase"), ZuModel::ErasingOnDevice | ZuModel::OverwriteDue},
    {QStringLiteral("exit confirmation, overwrite due"), ZuModel::OverwriteDue},
    {QStringLiteral("exit confirmation, erase due"), ZuModel::EraseDue},
    {QStringLiteral("language restart during an erase"), ZuModel::ErasingOnDevice | ZuModel::OverwriteDue},
    {QStringLiteral("language restart, erase and overwrite due"), ZuModel::EraseDue | ZuModel::OverwriteDue},
    {QStringLiteral("exit confirmation during a one-key job"), ZuModel::CleaningOnDevice},
    {QStringLiteral("language restart during a one-key job"), ZuModel::CleaningOnDevice},
};

// Every language the build translates, plus the source texts.
QStringList builtLanguages()
{
    // English comes first and is always present, as the source texts need no .qm file. The folder
    // is read as plain files sorted by name, and baseName stops at the first dot. So an
    // English.qm, or two files sharing a base name, add no second row: each language is tested
    // once.
    QStringList languages{QStringLiteral("English")};
    for (const QFileInfo &qm : QDir(kTranslations).entryInfoList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        if (!languages.contains(qm.baseName()))
            languages << qm.baseName();
    return languages;
}

// The box's question for the row, with what ending leaves undone first.
QString undoneWorkQuestion(const QString &widget, ZuModel::DeviceWork work)
{
    // The row's name alone picks the question: any name starting with "language" gets the restart
    // question, every other name the exit question. For example, "language restart during an
    // erase" yields languageRestartQuestion(ErasingOnDevice | OverwriteDue), so a new entry in
    // kUndoneWorkBoxes must be named to match.
    return widget.startsWith(QLatin1String("language")) ? MainView::languageRestartQuestion(work)
                                                        : MainView::exitQuestion(work);
}

// The text a label shows, as the reader sees it: markup read as the label reads it, a
// line break as a line feed.
QString shownText(const QLabel *label)
{
    // Plain text, or auto text in which Qt's markup guess finds nothing, is returned as set, so a
    // literal line feed stays one. Anything else is parsed as HTML and flattened: toPlainText
    // turns paragraph and line breaks into line feeds and non-breaking spaces into spaces, so two
    // <br> in a row come out as two line feeds.
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

} // namespace

// Both test slots are data-driven: QTest runs labelsFit once per language and widget name, and
// undoneWorkIsAParagraph once per language and kUndoneWorkBoxes entry, each row with its own
// environment and language.
class TestLayoutFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void labelsFit_data();
    void labelsFit();
    void undoneWorkIsAParagraph_data();
    void undoneWorkIsAParagraph();
};

void TestLayoutFit::initTestCase()
{
    installFontSubstitutions();
    // Stops the whole run, printing the path looked in, when the translation folder is missing,
    // rather than letting every translated row quietly disappear.
    QVERIFY2(QDir(kTranslations).exists(), qPrintable(kTranslations));
}

void TestLayoutFit::labelsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("widget");

    const QStringList languages = builtLanguages();
    // labelsFit tells these names apart by exact string comparison. A name it does not recognise
    // falls through to its last branch and is measured as the plain exit confirmation, so a
    // misspelt name here would pass while checking the wrong box. The names shared with
    // kUndoneWorkBoxes must match its keys letter for letter.
    const QStringList widgets{QStringLiteral("main window"),
                              QStringLiteral("connecting page"),
                              QStringLiteral("help dialog"),
                              QStringLiteral("about"),
                              QStringLiteral("language dialog"),
                              QStringLiteral("language dialog, not saved"),
                              QStringLiteral("security level dialog"),
                              QStringLiteral("security level not saved"),
                              QStringLiteral("exit confirmation"),
                              QStringLiteral("exit confirmation during an erase"),
                              QStringLiteral("exit confirmation, overwrite due"),
                              QStringLiteral("exit confirmation, erase due"),
                              QStringLiteral("language restart during an erase"),
                              QStringLiteral("language restart, erase and overwrite due"),
                              QStringLiteral("exit confirmation during a one-key job"),
                              QStringLiteral("language restart during a one-key job"),
                              QStringLiteral("trust notice"),
                              QStringLiteral("update finding"),
                              QStringLiteral("illustrated help dialog"),
                              QStringLiteral("feedback dialog"),
                              QStringLiteral("feedback dialog after a failure"),
                              QStringLiteral("device left box, every kind"),
                              QStringLiteral("device left box, 15 apps"),
                              QStringLiteral("device left box after a stop, every kind"),
                              QStringLiteral("device left box, one may be erased, every kind"),
                              QStringLiteral("device left box after a stop, one may be erased, every kind"),
                              QStringLiteral("erase all progress, stop awaited"),
                              QStringLiteral("fragment erase page, stop awaited"),
                              QStringLiteral("erase refused, device id unread"),
                              QStringLiteral("another device while one restarts"),
                              QStringLiteral("erase all complete as the device left")};
    // One row per language and widget, named "<language> <widget>": with English and two
    // translations, the 31 names give 93 rows.
    for (const QString &language : qAsConst(languages))
        for (const QString &widget : widgets)
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + widget)) << language << widget;
}

void TestLayoutFit::labelsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, widget);

    // The scope is held until the row returns, so every widget below is built while it is alive;
    // even English must report that it is loaded.
    const LanguageScope inLanguage(language, kTranslations);
    QVERIFY(inLanguage.isLoaded());

    // A new environment per row, so a folder made read-only or a file written by one row never
    // reaches the next.
    ShellTestEnv env;
    QVERIFY(env.isValid());
    MainView *window = nullptr;
    // Holds the standalone widget of most rows. Declared after env, it is destroyed first when the
    // row returns, even after an early failed check, so each widget goes before its environment
    // and language scope.
    std::unique_ptr<QWidget> owned;
    if (widget == QLatin1String("main window") || widget == QLatin1String("connecting page")) {
        window = env.createWindow();
        QWidget *root = window;
        if (widget == QLatin1String("connecting page")) {
            // Model 5 of the window is the connection model; only that model's widget tree is
            // passed on for this row, not the whole window.
            auto *model = qobject_cast<ZuModel *>(window->model(5));
            QVERIFY(model);
            model->SwitchPage(DeviceConnectModel::ConnectingPage);
            // Lets the switched page lay itself out before its labels are measured.
            QApplication::processEvents();
            root = model;
        }
        checkLabelsFit(root);
        env.destroyWindow(window);
        return;
    }
    if (widget == QLatin1String("help dialog"))
        owned.reset(new DeviceConnectNullTipDialog);
    else if (widget == QLatin1String("about"))
        owned.reset(new ZuAbout);
    else if (widget == QLatin1String("language dialog"))
        owned.reset(new LanguageSelectView);
    else if (widget == QLatin1String("language dialog, not saved")) {
        // Opened from the window's menu, as the user meets it; each cause in the notice as OK
        // shows it: a read-only folder, then a full disk.
        QVERIFY(QDir(env.path()).mkpath(QStringLiteral("language")));
        window = env.createWindow();
        // Starts true and is ANDed with each blocker's isActive, so one blocker that could not
        // take effect fails the row. Without that, the save might succeed and the notice checked
        // would not be the one for that cause.
        bool blocked = true;
        // Counts the causes whose notice matched; with two causes it must reach 2, and each bool
        // added is 0 or 1.
        int told = 0;
        QStringList problems;
        // The callback captures these locals by reference, and they are read only after trigger
        // returns, so it has to run during that trigger while the dialog is modal. Closing the
        // dialog at its end is what lets trigger return.
        onNextModal([&](QWidget *modal) {
            modal->findChild<ZuStyleComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(4);
            auto *ok = modal->findChild<QAbstractButton *>(QStringLiteral("pushButton"));
            auto *notice = modal->findChild<QLabel *>(QStringLiteral("label_3"));
            // Each blocker lives only inside its branch and is destroyed right after the click, so
            // the second cause starts with the first one gone. The order is read-only folder
            // first, then full disk.
            for (const TextFile::WriteFailure failure :
                 {TextFile::WriteFailure::NotWritable, TextFile::WriteFailure::DiskFull}) {
                if (failure == TextFile::WriteFailure::DiskFull) {
                    FullDisk full;
                    blocked = blocked && full.isActive();
                    ok->click();
                } else {
                    // The folder made read-only is the language folder created with mkpath above;
                    // without that call there would be no folder to block.
                    ReadOnlyFolder readOnly(env.filePath(QStringLiteral("language")));
                    blocked = blocked && readOnly.isActive();
                    ok->click();
                }
                QApplication::processEvents();
                told += notice->text() == LanguageSelectView::notSavedText(failure);
                if (notice->text() != LanguageSelectView::notSavedText(failure))
                    problems << QStringLiteral("notice shows \"%1\"").arg(notice->text());
                // Labels are measured after each cause, as the two notices differ in text and
                // length.
                problems << LabelsFit::labelsThatDoNotFit(modal);
            }
            modal->close();
        });
        window->toolsMenu()->findChild<QAction *>(QStringLiteral("actionLanguage"))->trigger();
        // The window is destroyed before any result is checked, so a failing check cannot leave it
        // behind.
        env.destroyWindow(window);
        QVERIFY(blocked);
        QCOMPARE(told, 2);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        return;
    } else if (widget == QLatin1String("security level dialog"))
        owned.reset(new SafeLevelSettingDialog);
    else if (widget == QLatin1String("security level not saved")) {
        for (const TextFile::WriteFailure failure :
             {TextFile::WriteFailure::DiskFull, TextFile::WriteFailure::NotWritable}) {
            ZuMessageBox box(SafeLevelSettingDialog::notSavedText(failure), SafeLevelSettingDialog::notSavedTitle(),
                             ZuMessageBox::Ok);
            box.setIconImage(QStringLiteral("tip_warning.png"));
            checkLabelsFit(shown(&box));
            // A failed check inside checkLabelsFit only leaves that helper, so the row stops here
            // by hand. The first box's failure is then the one reported, and the second box is not
            // measured.
            if (QTest::currentTestFailed())
                return;
        }
        return;
    } else if (widget == QLatin1String("illustrated help dialog"))
        owned.reset(new DeviceConnectTipDialog);
    else if (widget == QLatin1String("feedback dialog"))
        owned.reset(new ZuFeedback);
    else if (widget == QLatin1String("feedback dialog after a failure")) {
        // No mail server in the test's folder: the send fails at once and says why.
        auto *dialog = new ZuFeedback;
        // Owned before anything is checked, so the dialog is deleted however the row ends.
        owned.reset(dialog);
        shown(dialog);
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_email"))->setText(QStringLiteral("jane@example.org"));
        // Queues the answer for the message box the failed send raises, so the click does not wait
        // on a user.
        ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
        dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton"))->click();
        // QTRY_VERIFY polls, handling events between tries, until the send has finished failing or
        // its timeout passes.
        QTRY_VERIFY(!dialog->isSending());
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("pushButtonCopy"))->isVisible());
        // Every reason the line beside the buttons can give, in the place it is given.
        auto *status = dialog->findChild<QLabel *>(QStringLiteral("labelStatus"));
        QVERIFY(status && status->isVisible());
        // Walks every Failure value from NotConfigured to Cancelled by integer, counting on those
        // values being consecutive in that order; a value outside that range is never shown. The
        // branch has no return, so after the loop the dialog is measured once more at the bottom,
        // still showing the Cancelled text.
        for (int failure = int(CSmtpMail::Failure::NotConfigured); failure <= int(CSmtpMail::Failure::Cancelled);
             ++failure) {
            status->setText(ZuFeedback::statusText(CSmtpMail::Failure(failure)));
            QApplication::processEvents(); // lays the row out again
            checkLabelsFit(dialog);
            if (QTest::currentTestFailed())
                return;
        }
    } else if (widget.startsWith(QLatin1String("device left box"))) {
        // The longest lists the erase flows name when the device leaves mid-erase: what was
        // erased, what may be (running when it left) and what was not.
        QStringList erased;
        QStringList mayBe;
        QStringList notErased;
        const bool afterStop = widget.contains(QLatin1String("after a stop"));
        const bool oneRunning = widget.contains(QLatin1String("one may be erased"));
        if (widget.endsWith(QLatin1String("every kind"))) {
            for (int category = 0; category < kEraseCategoryCount; ++category) {
                // simplified trims the shown name and folds its inner whitespace, line breaks
                // included, into single spaces, so each name is one line in the list.
                const QString name = CEraseDataWid::shownText(QLatin1String(eraseCategory(category).key)).simplified();
                // Categories 0 to 2 are always erased. From 3 on, "one may be erased" puts only
                // category 3 in mayBe and the rest in notErased, whatever afterStop says.
                // Otherwise, after a stop all of them go to mayBe, and without one to notErased.
                // So "device left box, every kind" lists three erased and the rest not erased.
                if (category < 3)
                    erased << name;
                else if (oneRunning ? category == 3 : afterStop)
                    mayBe << name;
                else
                    notErased << name;
            }
        } else {
            notErased = fragmentAppNames();
            // Guards that the app list still holds 15 names, the number the row is named for.
            QCOMPARE(notErased.size(), 15);
        }
        const QString text = EraseTexts::deviceLeftMidErase(erased, mayBe, notErased, afterStop);
        auto *box = new ZuMessageBox(text, DeviceRestartView::tr("Data Erasing Failed"), ZuMessageBox::Ok);
        box->setIconImage(QStringLiteral("tip_warning.png"));
        owned.reset(box);
        checkLabelsFit(shown(box));
        if (QTest::currentTestFailed())
            return;
        // Every name is on screen, the last one too.
        auto *message = box->findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(message && message->isVisible());
        // The visible part of the label is as tall as the label itself, so no parent clips its
        // bottom and the last name is on screen.
        QVERIFY(message->visibleRegion().boundingRect().height() >= message->height());
        checkFitsScreen(box);
        return;
    } else if (widget == QLatin1String("erase all progress, stop awaited")) {
        // The stop awaits the step still running on the device.
        auto *page = new EraseAllDataProcessView;
        owned.reset(page);
        page->SetScanningMode();
        page->resize(825, 585);
        // This branch and the next only build the page; it is shown and measured at the bottom of
        // the function.
        page->showCancelling();
    } else if (widget == QLatin1String("fragment erase page, stop awaited")) {
        auto *page = new EraseDataView;
        owned.reset(page);
        page->showCancelling();
    } else if (widget == QLatin1String("erase refused, device id unread")
               || widget == QLatin1String("another device while one restarts")) {
        // Two rows share one box; the name's prefix picks which text it carries.
        auto *box =
            new ZuMessageBox(widget.startsWith(QLatin1String("erase refused")) ? EraseRestartWait::unknownDeviceText()
                                                                               : EraseRestartWait::otherDeviceText(),
                             DeviceRestartView::tr("Warning"), ZuMessageBox::Ok);
        box->setIconImage(QStringLiteral("tip_warning.png"));
        owned.reset(box);
    } else if (widget == QLatin1String("erase all complete as the device left")) {
        auto *box = new ZuMessageBox(ZuEraseAllDataModel::completeWhenDeviceLeftText(), QString(), ZuMessageBox::Ok);
        owned.reset(box);
    } else if (widget == QLatin1String("trust notice")) {
        auto *box = new ZuMessageBox(
            MainView::tr("Please unlock the device and trust the connection if needed. Then click Continue."),
            MainView::tr("Notice"), ZuMessageBox::Ok);
        // Button labels are set from MainView's translations, so they too are measured in the
        // row's language.
        box->setButtonTexts(MainView::tr("Yes"), MainView::tr("No"), MainView::tr("Continue"), MainView::tr("Cancel"));
        owned.reset(box);
    } else if (widget == QLatin1String("update finding")) {
        // Fixed version strings keep the finding's text, and so its length, the same on every run.
        owned.reset(new ZuMessageBox(
            UpdateCheckReport::findingText(QStringLiteral("1.0.0.0"), QStringLiteral("2.0"),
                                           QStringLiteral("https://www.tekmaro.com/vesto-free/download/")),
            QString(), ZuMessageBox::Ok));
    } else if (kUndoneWorkBoxes.contains(widget)) {
        const ZuModel::DeviceWork work = kUndoneWorkBoxes.value(widget);
        // Only the language restart boxes have a title; the exit boxes show none.
        auto *box = new ZuMessageBox(undoneWorkQuestion(widget, work),
                                     widget.startsWith(QLatin1String("language")) ? MainView::tr("Warning") : QString(),
                                     ZuMessageBox::Ok | ZuMessageBox::Cancel);
        box->setIconImage(QStringLiteral("tip_warning.png"));
        owned.reset(box);
        // Measured and then checked against the screen, returning before the generic measurement
        // at the bottom so the box is not measured twice.
        checkLabelsFit(shown(box));
        if (QTest::currentTestFailed())
            return;
        checkFitsScreen(box);
        return;
    } else
        owned.reset(new ZuMessageBox(MainView::tr("Are you sure you want to exit the program?"), QString(),
                                     ZuMessageBox::Ok | ZuMessageBox::Cancel));
    // Every branch that does not return ends here, where the owned widget is shown and measured.
    // For the feedback row after a failure this is a second pass over the last status text.
    checkLabelsFit(shown(owned.get()));
}

void TestLayoutFit::undoneWorkIsAParagraph_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("widget");
    const QStringList languages = builtLanguages();
    // QMap iterates its keys in sorted order, so these rows run alphabetically by name, not in the
    // order the map was written.
    for (const QString &language : languages)
        for (auto it = kUndoneWorkBoxes.cbegin(); it != kUndoneWorkBoxes.cend(); ++it)
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + it.key())) << language << it.key();
}

// What ending the program leaves undone, a blank line, then the question: two paragraphs
// on screen, not one run of text.
void TestLayoutFit::undoneWorkIsAParagraph()
{
    QFETCH(QString, language);
    QFETCH(QString, widget);
    const LanguageScope inLanguage(language, kTranslations);
    QVERIFY(inLanguage.isLoaded());
    ShellTestEnv env;
    QVERIFY(env.isValid());

    ZuMessageBox box(undoneWorkQuestion(widget, kUndoneWorkBoxes.value(widget)), QString(),
                     ZuMessageBox::Ok | ZuMessageBox::Cancel);
    box.show();
    auto *label = box.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(label && label->isVisible());
    // The bare question, asked for NoDeviceWork, is put through a label of the same text format,
    // so both sides of the comparison pass through the same conversion in shownText.
    QLabel alone;
    alone.setTextFormat(label->textFormat());
    alone.setText(undoneWorkQuestion(widget, ZuModel::NoDeviceWork));
    const QString question = shownText(&alone);

    const QString shown = shownText(label);
    // Exactly one blank-line break must separate the two parts. For "A", two line feeds and "B",
    // the split gives A and B. With three line feeds it gives A and a line feed followed by B,
    // which then fails the comparison with the question.
    const QStringList paragraphs = shown.split(QStringLiteral("\n\n"));
    QVERIFY2(paragraphs.size() == 2, qPrintable(shown));
    // The undone-work part must hold text and stay on one line.
    QVERIFY2(!paragraphs.at(0).trimmed().isEmpty() && !paragraphs.at(0).contains(QLatin1Char('\n')), qPrintable(shown));
    // The second part must equal the bare question exactly, with no added spacing.
    QCOMPARE(paragraphs.at(1), question);
}

QTEST_MAIN(TestLayoutFit)
#include "TestLayoutFit.moc"
