// The erase-all start and progress pages and the shared result, return and finished
// pages: the typed word, the level mapping and "Level" file, the result variants, the
// return page's unlock, the fill percentages and the stop boxes.
#include "AppStyle.h"
#include "CompleteEraseView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "ErasePageSetup.h"
#include "EraseRun.h"
#include "EraseTexts.h"
#include "ErasingReturnView.h"
#include "FillDataProcessView.h"
#include "LabelsFit.h"
#include "SecurityLevel.h"
#include "ZuEraseAllDataModel.h"
#include "ZuMessageBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <memory>

namespace {
// The last tab call: 1 unlocked, 0 locked, -1 none.
int lastTabs(const RecordingShellServices &shell)
{
    // Only the latest call counts, so a lock followed by an unlock reads as 1. An empty record
    // gives -1, which lets a test tell "never called" apart from "locked".
    return shell.tabsCalls.isEmpty() ? -1 : int(shell.tabsCalls.last());
}

// While its run awaits the stop, a page's Stop asks nothing and stops nothing.
template<typename StopPage> void secondStopIgnored(StopPage &page, const QSignalSpy &confirmed)
{
    // The count is taken first so confirmations the same spy saw earlier in the test do not matter
    // here.
    const int before = confirmed.count();
    // Queues an Ok answer that would confirm a stop if any box were shown.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    page.slotStop();
    // The answer is still pending, so no message box was opened to take it.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 1);
    // The unused answer is dropped here; left queued, it would answer the next box another step
    // shows.
    ZuMessageBox::clearNextAnswers();
    // No new confirmation was emitted, so the run's awaited stop is not asked for twice.
    QCOMPARE(confirmed.count(), before);
}
} // namespace

// Qt Test case class. QTEST_MAIN runs each private slot as a test function, calls init and cleanup
// around every test and every data row, and each *_data slot feeds rows to the test of the same
// name.
class TestEraseAllPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and before each of its data rows, so every row gets a new
    // set-up.
    void init();
    void cleanup();

    void confirmWord_data();
    void confirmWord();
    void eraseNowAsksAndStarts_data();
    void eraseNowAsksAndStarts();
    void levelMapping_data();
    void levelMapping();
    void levelFileUntilFirstShown_data();
    void levelFileUntilFirstShown();
    void resultVariants_data();
    void resultVariants();
    void resultPageBeforeAnyVariant();
    void returnPageUnlocksTheTabs();
    void fillPercent_data();
    void fillPercent();
    void fillPageShowsAndStops();
    void progressPageLooks();
    void stopShowsTheAwaitedStop();
    void finishedPage();
    void labelsFit_data();
    void labelsFit();

private:
    void writeLevelFile(const QByteArray &content);

    // Owns the folder and the recording shell that m_dir and m_shell point into, so those pointers
    // are valid only while m_setup lives.
    std::unique_ptr<ErasePageSetup> m_setup;
    PageTestFolder *m_dir = nullptr;           // the set-up's
    RecordingShellServices *m_shell = nullptr; // the set-up's
};

void TestEraseAllPages::init()
{
    // A new set-up per row, so tab calls recorded by one row never show up in the next row's
    // checks.
    m_setup = std::make_unique<ErasePageSetup>(FeatureModel::EraseAllData, 0);
    // A failed QVERIFY here returns from init and marks the test as failed.
    QVERIFY(m_setup->isValid());
    m_dir = &m_setup->folder();
    m_shell = &m_setup->shell();
}

void TestEraseAllPages::cleanup()
{
    // The borrowed pointers are cleared before the set-up that owns their targets is destroyed, so
    // none is left dangling.
    m_shell = nullptr;
    m_dir = nullptr;
    m_setup.reset();
}

void TestEraseAllPages::writeLevelFile(const QByteArray &content)
{
    // Truncate makes the new content replace the whole file, so "0" written over an older "12"
    // reads back as "0". A failed QVERIFY returns only from this helper, but the failure is still
    // recorded.
    QFile file(securityLevelFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void TestEraseAllPages::confirmWord_data()
{
    // The rows show the rule: surrounding blanks are trimmed and case is ignored, but a blank
    // inside the word or an extra letter is rejected.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("word") << "delete" << true;
    QTest::newRow("capitals") << "DELETE" << true;
    QTest::newRow("mixed case") << "DeLeTe" << true;
    QTest::newRow("blanks around") << "  delete \t" << true;
    QTest::newRow("blank inside") << "de lete" << false;
    QTest::newRow("letter added") << "deletes" << false;
    // Empty and blank-only input are both rejected, because once trimmed they are the same empty
    // text.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only blanks") << "   " << false;
}

void TestEraseAllPages::confirmWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // isConfirmWord is static, so the rule is tested without building a page.
    QCOMPARE(EraseAllDataView::isConfirmWord(typed), accepted);
}

void TestEraseAllPages::eraseNowAsksAndStarts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("boxText");
    // Each row names the box it expects: the consent question when the word is right, the retry
    // notice when it is wrong.
    const QString consent =
        QStringLiteral("This will completely erase all data of your device. Are you sure you want to continue?");
    const QString wrong = QStringLiteral("Sorry, the input is not correct. Please type \"delete\" again.");
    // " Delete " passes the trimmed, case-free check. Yes starts the erase and empties the field.
    QTest::newRow("consent given") << " Delete " << int(ZuMessageBox::Yes) << true << "" << consent;
    QTest::newRow("consent refused") << "delete" << int(ZuMessageBox::No) << false << "delete" << consent;
    // An answer of 0 stands for the box closed by the window button, which counts as a refusal and
    // keeps the typed text.
    QTest::newRow("consent box closed") << "delete" << 0 << false << "delete" << consent;
    // After a wrong word, OK empties the field for a new try, while closing the box leaves the
    // text in place.
    QTest::newRow("wrong word, OK") << "de lete" << int(ZuMessageBox::Ok) << false << "" << wrong;
    QTest::newRow("wrong word, box closed") << "dele" << 0 << false << "dele" << wrong;
}

void TestEraseAllPages::eraseNowAsksAndStarts()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, started);
    QFETCH(QString, textAfter);
    QFETCH(QString, boxText);
    EraseAllDataView page;
    // InitPage builds the page's widgets and state, and the lookups below depend on it.
    page.InitPage();
    // The spy counts onErase emissions, which mark the start of an erase.
    QSignalSpy erase(&page, &EraseAllDataView::onErase);
    auto *edit = page.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    edit->setText(typed);
    // The queued answer is consumed by the next message box that the click opens.
    ZuMessageBox::setNextAnswer(answer);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_erase"))->click();
    // No answer is left pending, so exactly one box was shown for each row.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    // The box's text tells which path the click took: consent or wrong word.
    QCOMPARE(ZuMessageBox::lastAnsweredText(), boxText);
    QCOMPARE(erase.count(), started ? 1 : 0);
    if (started)
        QCOMPARE(erase.first().first().toInt(), 2);
    // The model starts the run (its backup, the tab lock): the page locks nothing.
    QCOMPARE(lastTabs(*m_shell), -1);
    // Checks whether the field was emptied or kept, following the rows above.
    QCOMPARE(edit->text(), textAfter);
}

void TestEraseAllPages::levelMapping_data()
{
    // Levels 0, 1 and 2 give 2, 1 and 0 fill passes. Any other value, for example 7 or -1, is
    // treated like level 1.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("word");
    QTest::newRow("0 High") << 0 << 2 << "High";
    QTest::newRow("1 Medium") << 1 << 1 << "Medium";
    QTest::newRow("2 Low") << 2 << 0 << "Low";
    QTest::newRow("7 counts as Medium") << 7 << 1 << "Medium";
    QTest::newRow("-1 counts as Medium") << -1 << 1 << "Medium";
}

void TestEraseAllPages::levelMapping()
{
    QFETCH(int, level);
    QFETCH(int, passes);
    QFETCH(QString, word);
    EraseAllDataView page;
    page.InitPage();
    page.slotSettingLevel(level);
    // After a level is set, the total and the remaining passes are equal, since no pass has run
    // yet.
    QCOMPARE(page.nTotalFillPasses, passes);
    QCOMPARE(page.nRemainingFillPasses, passes);
    const QString link = page.findChild<QLabel *>(QStringLiteral("label_level_link"))->text();
    // The level word must appear as the link's own text between tags, so ">Medium<" matches but a
    // word inside an attribute would not.
    QVERIFY2(link.contains(QStringLiteral(">%1<").arg(word)), qPrintable(link));
    // The link also keeps its underlined style whatever the level.
    QVERIFY(link.contains(QLatin1String("text-decoration: underline; color:#2990ff;")));
}

void TestEraseAllPages::levelFileUntilFirstShown_data()
{
    // A null file means no file is written beforehand. InitPage then creates one holding "1". An
    // unreadable "x" reads as level 0, and the file is left as it was.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("before");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::newRow("missing: created with 1") << QByteArray() << 1 << QByteArray("1");
    QTest::newRow("0") << QByteArray("0") << 0 << QByteArray("0");
    QTest::newRow("2") << QByteArray("2") << 2 << QByteArray("2");
    QTest::newRow("not a number") << QByteArray("x") << 0 << QByteArray("x");
}

void TestEraseAllPages::levelFileUntilFirstShown()
{
    QFETCH(QByteArray, file);
    QFETCH(int, before);
    QFETCH(QByteArray, fileAfter);
    // isNull tells "no file" apart from a given content. Every row with content is non-empty.
    if (!file.isNull())
        writeLevelFile(file);
    EraseAllDataView page;
    page.InitPage();
    // Before the page is shown, the level comes from the file.
    QCOMPARE(page.level(), before);
    QFile stored(securityLevelFilePath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // InitPage writes the file only when it is missing, so existing content, even "x", stays as it
    // was.
    QCOMPARE(stored.readAll(), fileAfter);
    // Shown, the page takes the process-wide level, which the file never sets.
    page.show();
    // After show, level 1 gives 1 fill pass, as in levelMapping's level 1 row.
    QCOMPARE(page.level(), 1);
    QCOMPARE(page.nTotalFillPasses, 1);
}

void TestEraseAllPages::resultVariants_data()
{
    // The variant numbers follow the switch in resultVariants, where 3 goes to the default branch.
    // The home button is 160 wide only on the stopped variants with the language exactly
    // "Portuguese". Lower-case "portuguese" gives 110, so the match is case-sensitive, and the
    // fill line has no effect on the width.
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("fillLine");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("linkShown");
    QTest::addColumn<int>("homeWidth");
    const QString stopped = QStringLiteral("Operation stopped by user");
    QTest::newRow("error") << 0 << true << "Portuguese"
                           << "Operation error" << true << 110;
    QTest::newRow("completed, no fill") << 1 << false << "English"
                                        << "Completed" << true << 110;
    QTest::newRow("stopped") << 2 << true << "English" << stopped << false << 110;
    QTest::newRow("stopped, Portuguese") << 2 << true << "Portuguese" << stopped << false << 160;
    QTest::newRow("stopped, portuguese lower case") << 2 << false << "portuguese" << stopped << false << 110;
    QTest::newRow("stopped after deletion") << 3 << false << "Portuguese" << stopped << false << 160;
    QTest::newRow("error after deletion") << 4 << true << "English"
                                          << "Operation error" << true << 110;
}

void TestEraseAllPages::resultVariants()
{
    QFETCH(int, variant);
    QFETCH(bool, fillLine);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(bool, linkShown);
    QFETCH(int, homeWidth);
    ::currentLanguage = language;
    EraseAllDataFailureView page;
    // A fixed size and show come before the checks. isVisible is true only for a shown window, and
    // widths are final only after layout.
    page.resize(855, 626);
    page.show();
    // Variant 3 has no case of its own and uses the default stopped-after-deletion call.
    switch (variant) {
    case 0: page.SetErrorVariant(fillLine); break;
    case 1: page.SetCompletedVariant(fillLine); break;
    case 2: page.SetStoppedVariant(fillLine); break;
    case 4: page.setErrorAfterDeletionVariant(fillLine); break;
    default: page.SetStoppedAfterDeletionVariant(fillLine); break;
    }
    auto label = [&page](const char *name) {
        return page.findChild<QLabel *>(QLatin1String(name));
    };
    QCOMPARE(label("label_title")->text(), title);
    QCOMPARE(label("label_link")->isVisible(), linkShown);
    QCOMPARE(label("label_warnning3")->isVisible(), fillLine);
    QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("pushButton_home"))->width(), homeWidth);
    // The deletion picture tells the stopped-after-deletion and completed variants apart.
    const bool deleted = variant == 1 || variant == 3 || variant == 4;
    // Only the steps that did not finish are listed: a finished deletion is not.
    QCOMPARE(label("label_5")->isVisible(), !deleted);
    // label_3 is hidden only when the deletion finished and there is no fill line. Variant 1
    // without a fill line hides it, and variant 4 with one shows it.
    QCOMPARE(label("label_3")->isVisible(), !deleted || fillLine);
    // The expected picture is loaded from the skin folder. Finished deletions use the success
    // image and the others use the failed one.
    const QImage expected(
        AppStyle::instance().skinPath()
        + (deleted ? QStringLiteral("data_deletion_success.png") : QStringLiteral("data_deletion_failed.png")));
    // The file must load, otherwise the comparison below would only compare null images.
    QVERIFY(!expected.isNull());
    // The pixmap is converted to the file image's format so that pixel data, not storage format,
    // is compared.
    QCOMPARE(label("label_image1")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(expected.format()), expected);

    // Home sends page 0. Afterwards the title is checked again to show the click does not reset
    // the variant.
    QSignalSpy home(&page, &EraseAllDataFailureView::SignalSwitchPage);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_home"))->click();
    QCOMPARE(home.count(), 1);
    QCOMPARE(home.first().first().toInt(), 0);
    QCOMPARE(label("label_title")->text(), title);
}

void TestEraseAllPages::resultPageBeforeAnyVariant()
{
    // Before any variant is set, the page looks like the error variant with its fill line and link
    // shown.
    EraseAllDataFailureView page;
    page.show();
    auto label = [&page](const char *name) {
        return page.findChild<QLabel *>(QLatin1String(name));
    };
    QCOMPARE(label("label_title")->text(), QStringLiteral("Operation error"));
    QVERIFY(label("label_link")->isVisible());
    QVERIFY(label("label_warnning3")->isVisible());
    // label_image2 already has a picture without any variant call.
    QVERIFY(!label("label_image2")->pixmap(Qt::ReturnByValue).isNull());
}

void TestEraseAllPages::returnPageUnlocksTheTabs()
{
    // label_4 holds placeholder text until SetResultImages replaces it with a pixmap.
    ErasingReturnView page;
    auto *first = page.findChild<QLabel *>(QStringLiteral("label_4"));
    QCOMPARE(first->text(), QStringLiteral("data unrecovery imge1"));
    page.SetResultImages();
    QVERIFY(first->text().isEmpty());
    QVERIFY(!first->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!page.findChild<QLabel *>(QStringLiteral("label_3"))->pixmap(Qt::ReturnByValue).isNull());

    // Each show unlocks the tabs once, and hide records nothing, so two shows give two true
    // entries.
    page.show();
    QCOMPARE(m_shell->tabsCalls, QList<bool>({true}));
    page.hide();
    page.show();
    QCOMPARE(m_shell->tabsCalls, QList<bool>({true, true}));

    QSignalSpy home(&page, &ErasingReturnView::SignalSwitchPage);
    // The page's button sends page 0, the same target as the result page's home button.
    page.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QCOMPARE(home.count(), 1);
    QCOMPARE(home.first().first().toInt(), 0);
}

void TestEraseAllPages::fillPercent_data()
{
    // The expected values follow (done passes × 100 + pass percent) / total passes, with done
    // passes = total - remaining. For example, 2, 1, 51 gives (100 + 51) / 2 = 75, so the half is
    // dropped. The pass percent is held to 0..100, done passes never go below 0, and a total of 0
    // returns the pass percent unchanged.
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("pass");
    QTest::addColumn<int>("percent");
    QTest::newRow("two passes, first at 0") << 2 << 2 << 0 << 0;
    QTest::newRow("two passes, first done") << 2 << 2 << 100 << 50;
    QTest::newRow("two passes, second at 0") << 2 << 1 << 0 << 50;
    QTest::newRow("two passes, second at 51") << 2 << 1 << 51 << 75;
    QTest::newRow("two passes, second done") << 2 << 1 << 100 << 100;
    QTest::newRow("one pass") << 1 << 1 << 37 << 37;
    QTest::newRow("no pass: no division by zero") << 0 << 0 << 40 << 40;
    QTest::newRow("percent above 100") << 1 << 1 << 250 << 100;
    QTest::newRow("percent below 0") << 2 << 1 << -7 << 50;
    QTest::newRow("remaining above total") << 1 << 3 << 20 << 20;
}

void TestEraseAllPages::fillPercent()
{
    QFETCH(int, total);
    QFETCH(int, remaining);
    QFETCH(int, pass);
    QFETCH(int, percent);
    // fillPercentOf is static, so the arithmetic is tested without any page or run.
    QCOMPARE(EraseRun::fillPercentOf(total, remaining, pass), percent);
}

void TestEraseAllPages::fillPageShowsAndStops()
{
    FillDataProcessView page;
    page.show();
    auto *percent = page.findChild<QLabel *>(QStringLiteral("label_percent"));
    auto *title = page.findChild<QLabel *>(QStringLiteral("label_title"));
    // The opening title is kept so it can be compared once a new run begins.
    const QString overwriting = title->text();
    page.SetFillPercent(100);
    // The figure is written with a space before the percent sign.
    QCOMPARE(percent->text(), QStringLiteral("100 %"));
    page.SetFillPercent(99);
    QCOMPARE(percent->text(), QStringLiteral("99 %"));

    QSignalSpy stop(&page, &FillDataProcessView::signalStopConfirmed);
    // Cancel and a closed box (0) both leave the stop unconfirmed and the figure unchanged.
    for (int answer : {int(ZuMessageBox::Cancel), 0}) {
        ZuMessageBox::setNextAnswer(answer);
        page.slotStop();
        QCOMPARE(stop.count(), 0);
        QCOMPARE(percent->text(), QStringLiteral("99 %"));
    }
    // Ok, given through the button this time, confirms. With no run attached, the figure stays on
    // view.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_stop"))->click();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(percent->text(), QStringLiteral("99 %"));

    // While its run awaits the stopped pass the page offers no Stop and asks nothing.
    EraseRun run{int(FeatureModel::EraseAllData)};
    // The run is attached before it begins, so showRun can read its state.
    page.setRun(&run);
    run.begin();
    // This connection plays the model's part: a confirmed stop asks the run to stop once its job
    // ends.
    connect(&page, &FillDataProcessView::signalStopConfirmed, &run, &EraseRun::stopAfterJob);
    // showRun applies the running look: the Stop button, the figure and the overwriting title.
    page.showRun();
    auto *button = page.findChild<QPushButton *>(QStringLiteral("pushButton_stop"));
    QVERIFY(button->isVisible());
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    button->click();
    // The count is 2 because the same spy already saw the earlier confirmation.
    QCOMPARE(stop.count(), 2);
    QVERIFY(run.isStopping());
    QVERIFY(!button->isVisible());
    // No percentage stands while the stopped pass is awaited, neither figure nor bar; the
    // page says it cancels, as the other fill pages do.
    QVERIFY(!percent->isVisible());
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("widget_ProgressBar"))->isVisible());
    QCOMPARE(title->text(), EraseTexts::cancelling());
    secondStopIgnored(page, stop);
    // QTRY_COMPARE spins the event loop until the run ends as Stopped or the default timeout runs
    // out.
    QTRY_COMPARE(run.outcome(), EraseRun::Outcome::Stopped);
    // A new run's fill says what it does again.
    run.begin();
    page.showRun();
    // showRun after a new begin brings back the title, the figure and the Stop button that the
    // stop had hidden.
    QCOMPARE(title->text(), overwriting);
    QVERIFY(percent->isVisible());
    QVERIFY(button->isVisible());
}

void TestEraseAllPages::progressPageLooks()
{
    EraseAllDataProcessView scanning;
    // In scanning mode the info line says scanning below 100 and erasing once the scan reaches
    // 100.
    scanning.SetScanningMode();
    scanning.show();
    auto *info = scanning.findChild<QLabel *>(QStringLiteral("labelInfo_2"));
    auto *stop = scanning.findChild<QPushButton *>(QStringLiteral("pushButton_stop"));
    scanning.slotScanDataProcess(40);
    QCOMPARE(info->text(), QStringLiteral("Scanning, please wait..."));
    scanning.slotScanDataProcess(100);
    QCOMPARE(info->text(), QStringLiteral("Erasing, please wait..."));
    QVERIFY(stop->isVisible());
    ZuMessageBox::setNextAnswer(0); // closed by the window's button: nothing happens
    stop->click();
    QVERIFY(stop->isVisible());
    // The closed box left the page outside the cancelling state as well as keeping Stop on view.
    QVERIFY(!scanning.isCancelling());

    // Hiding the scanning page leaves the restart flag; hiding the restart page clears it.
    m_shell->state = true;
    scanning.hide();
    QVERIFY(m_shell->state);
    EraseAllDataProcessView restarting;
    restarting.SetRestartingMode();
    // Only a page told to clear the flag on hide does so, which is why the scanning page's hide
    // left it set.
    restarting.SetClearProgramStateOnHide(true);
    restarting.show();
    // The restarting mode offers no Stop.
    QVERIFY(!restarting.findChild<QPushButton *>(QStringLiteral("pushButton_stop"))->isVisible());
    QCOMPARE(restarting.findChild<QLabel *>(QStringLiteral("labelInfo_2"))->text(),
             QStringLiteral("Restarting device, please wait..."));
    restarting.hide();
    QVERIFY(!m_shell->state);
}

void TestEraseAllPages::stopShowsTheAwaitedStop()
{
    // The order matters here: the run is attached and the page shown before begin, and showRun
    // then picks up the running state.
    EraseRun run{int(FeatureModel::EraseAllData)};
    EraseAllDataProcessView page;
    page.SetScanningMode();
    page.setRun(&run);
    page.show();
    run.begin();
    page.showRun();
    // The model's part: the stop awaits the job the device runs.
    connect(&page, &EraseAllDataProcessView::signalStopConfirmed, &run, &EraseRun::stopAfterJob);
    // The spy is made after the connection and counts only this page's confirmations.
    QSignalSpy confirmed(&page, &EraseAllDataProcessView::signalStopConfirmed);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    page.slotStop();
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(run.isStopping());
    // The page enters its cancelling state together with the run's stop, which hides Stop and
    // changes the info line.
    QVERIFY(page.isCancelling());
    auto *info = page.findChild<QLabel *>(QStringLiteral("labelInfo_2"));
    QCOMPARE(info->text(), QStringLiteral("Cancelling, please wait a moment ..."));
    auto *stop = page.findChild<QPushButton *>(QStringLiteral("pushButton_stop"));
    QVERIFY(!stop->isVisible());
    secondStopIgnored(page, confirmed);
    // The run's end leaves the look to the page the model shows next.
    QTRY_COMPARE(run.outcome(), EraseRun::Outcome::Stopped);
    // Once the run ends, the page keeps the cancelling text; it does not reset itself.
    QCOMPARE(info->text(), QStringLiteral("Cancelling, please wait a moment ..."));
    // A new run brings the running look back.
    run.begin();
    // A new begin followed by showRun clears cancelling and brings back the scanning text and
    // Stop.
    page.showRun();
    QVERIFY(!page.isCancelling());
    QCOMPARE(info->text(), QStringLiteral("Scanning, please wait..."));
    QVERIFY(stop->isVisible());
}

void TestEraseAllPages::finishedPage()
{
    EraseAllDataFinishedView page;
    // The finished text is set before show and appears unchanged in the first row.
    page.SetFinishedText(QStringLiteral("Selected files have been erased thoroughly."));
    page.show();
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_row1"))->text(),
             QStringLiteral("Selected files have been erased thoroughly."));
    // The named share button stays hidden while the three separate share buttons and Done are
    // shown.
    QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("pushButton_facebookShare"))->isVisible());
    for (const char *name : {"pushButton_done", "m_facebookBtn", "m_twitterBtn", "m_googleBtn"})
        QVERIFY2(page.findChild<QPushButton *>(QLatin1String(name))->isVisible(), name);
    QSignalSpy done(&page, &EraseAllDataFinishedView::SignalSwitchPage);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_done"))->click();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toInt(), 0);

    // Only the path and the order and names of the query items are checked, not their values.
    const QUrl twitter(EraseAllDataFinishedView::twitterShareAddress());
    QCOMPARE(twitter.path(), QStringLiteral("/intent/tweet"));
    QCOMPARE(QUrlQuery(twitter).queryItems().size(), 3);
    QCOMPARE(QUrlQuery(twitter).queryItems().at(0).first, QStringLiteral("url"));
    QCOMPARE(QUrlQuery(twitter).queryItems().at(2).first, QStringLiteral("original_referer"));
    // The Facebook address is checked only by the end of its path.
    QVERIFY(QUrl(EraseAllDataFinishedView::facebookShareAddress()).path().endsWith(QLatin1String("sharer.php")));
    QCOMPARE(QUrlQuery(QUrl(EraseAllDataFinishedView::googleShareAddress())).queryItems().at(0).first,
             QStringLiteral("url"));
}

void TestEraseAllPages::labelsFit_data()
{
    // Every language the build translates, plus the source texts.
    QTest::addColumn<QString>("language");
    // English comes first and needs no file, since the source texts are English.
    QTest::newRow("English") << "English";
    // The folder comes from a compile-time macro. Each .qm file in it becomes a row named after
    // its base name, sorted by name.
    const QDir translations(QStringLiteral(VESTO_BIN_DIR "/language/main"));
    for (const QFileInfo &qm : translations.entryInfoList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        // An English.qm is skipped so that no second row takes the name "English".
        if (qm.baseName() != QLatin1String("English"))
            QTest::newRow(qPrintable(qm.baseName())) << qm.baseName();
    }
}

void TestEraseAllPages::labelsFit()
{
    QFETCH(QString, language);
    // The font substitutions are installed before any page is built, so every language is measured
    // with the same fonts.
    installFontSubstitutions();
    QTranslator translator;
    // English uses the source texts, so nothing is loaded for it.
    if (language != QLatin1String("English"))
        QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    ::currentLanguage = language;
    // Restore removes the translator when the test leaves, even through a failed QVERIFY. Declared
    // after the translator, it is destroyed first, so the translator is removed before it is
    // destroyed.
    struct Restore
    {
        QTranslator *t;
        ~Restore() { QCoreApplication::removeTranslator(t); }
    } restore{&translator};

    // Each page in a frame of the size the main window gives it (a page cannot grow past
    // it there); a text reaching past the page's edge counts as cut as well.
    auto check = [](QWidget *page) {
        QWidget frame;
        frame.setFixedSize(868, 622); // the main window's page area
        // The page goes into a frame of fixed size, so its labels are measured in the space the
        // main window gives it.
        page->setParent(&frame);
        auto *layout = new QVBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        frame.show();
        // Pending events are processed so that layout and showing are finished before the labels
        // are measured.
        QCoreApplication::processEvents();
        checkLabelsFit(&frame);
        // The page is taken back out before the frame is destroyed. The frame would otherwise
        // delete a page that lives on the caller's stack.
        page->setParent(nullptr);
    };
    {
        // Each page lives in its own block, so it is destroyed before the next one is checked.
        EraseAllDataView start;
        start.InitPage();
        check(&start);
    }
    // The loop stops at the first failure, so one cut label does not bury the log in repeated
    // reports.
    for (int variant = 0; variant < 4 && !QTest::currentTestFailed(); ++variant) {
        EraseAllDataFailureView result;
        switch (variant) {
        case 0: result.SetErrorVariant(true); break;
        case 1: result.SetCompletedVariant(true); break;
        case 2: result.SetStoppedVariant(true); break;
        default: result.SetStoppedAfterDeletionVariant(false); break;
        }
        check(&result);
    }
    // Later pages are skipped once a check has failed, for the same reason.
    if (QTest::currentTestFailed())
        return;
    {
        // The fill page while a stopped pass is awaited: its title says it cancels.
        EraseRun run{int(FeatureModel::EraseAllData)};
        // The stop is asked for before the page sees the run, so showRun shows the cancelling
        // title that is measured here.
        run.begin();
        run.stopAfterJob();
        FillDataProcessView fill;
        fill.setRun(&run);
        fill.showRun();
        check(&fill);
        // Both tips in the page's language, none left in English.
        for (const char *tip : {"label_warnning1", "label_warnning2"}) {
            const auto *label = fill.findChild<QLabel *>(QLatin1String(tip));
            QVERIFY(label);
            // English is detected by the start of each source tip. A translation that still holds
            // it counts as untranslated.
            const bool english = label->text().contains(QLatin1String("You may see"))
                                 || label->text().contains(QLatin1String("Please don"));
            // A tip must be in English exactly when the row is English.
            QVERIFY2(english == (language == QLatin1String("English")), qPrintable(label->text()));
        }
        // The check waits until the run ends as Stopped, so the run finishes inside this block
        // before it is destroyed.
        QTRY_COMPARE(run.outcome(), EraseRun::Outcome::Stopped);
    }
    if (QTest::currentTestFailed())
        return;
    ErasingReturnView stopped;
    // The step lists are filled with sample names, so the page is measured with text in both
    // lists.
    stopped.setStepResult(false, false, {QStringLiteral("Message"), QStringLiteral("Photo&Videos")},
                          {QStringLiteral("Calendar&Reminder"), QStringLiteral("Bookmark"), QStringLiteral("Voice"),
                           QStringLiteral("SafariHistory"), QStringLiteral("WeChat")});
    check(&stopped);
}

// QTEST_MAIN creates the application object and runs the slots. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEraseAllPages)
#include "TestEraseAllPages.moc"
