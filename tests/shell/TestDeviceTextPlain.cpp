// Device text is never markup: the main window's pages walked with a device whose name,
// messages, notes and voice memo titles hold HTML, every label and tool tip that shows
// them checked for whether it would render the HTML instead of showing it.
#include "FlowDriver.h"
#include "ResultsFlow.h"
#include "ScanFlowHelpers.h"

#include "EraseScanFlowModel.h"
#include "MainView.h"
#include "ScanKinds.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuErasePrivateDataModel.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"
#include "ZuStyleTreeWidget.h"

#include <zudriver_sim.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

namespace {

// Every device text below carries this mark inside a <b> element; shown as plain text
// the "<b>" stays in sight, rendered as rich text it is gone.
const QString kMark = QStringLiteral("ZQMARK");
// The plain-display signature: the literal "<b>" directly followed by the mark. Rendered as HTML
// the tag is consumed, so the visible text still holds "ZQMARK" but never "<b>ZQMARK".
const QString kShownPlain = QStringLiteral("<b>") + kMark;

// Each field gets the same shape, starting with a tag. For example, markup("name") gives
// "<b>ZQMARKname</b>" followed by an img and an italic element, so that both QLabel and tool tips
// given AutoText treat it as rich text.
QString markup(const QString &what)
{
    return QStringLiteral("<b>%1%2</b><img src=\"/tmp/vesto-no-such-image.png\"><i>x</i>").arg(kMark, what);
}

// The text a person sees for text shown with this format.
QString rendered(const QString &text, Qt::TextFormat format)
{
    // Plain text, or AutoText that Qt::mightBeRichText does not take for HTML, is shown as it
    // stands. Anything else goes through QTextDocument, whose toPlainText drops the tags:
    // "<b>ZQMARKname</b>" becomes "ZQMARKname", which then fails the kShownPlain check.
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// A tool tip is rich text whenever it looks like it.
QString renderedToolTip(const QString &text)
{
    // Tool tips have no format setting of their own, so they are judged the way AutoText is.
    return rendered(text, Qt::AutoText);
}

// Walks an item model depth first and adds one line to bad for each cell whose tool tip holds the
// mark but would lose the "<b>" when shown. The where text names the owning view in every line.
void checkModel(const QAbstractItemModel *model, const QModelIndex &parent, const QString &where, QStringList *bad)
{
    // At most 500 rows are read per parent, which keeps the walk over a large result list bounded.
    const int rows = qMin(model->rowCount(parent), 500);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            const QString tip = index.data(Qt::ToolTipRole).toString();
            if (tip.contains(kMark) && !renderedToolTip(tip).contains(kShownPlain))
                *bad << QStringLiteral("%1 row %2 column %3 tool tip: %4").arg(where).arg(row).arg(column).arg(tip);
            // Children are looked up only under column 0, where tree models hang them, and each
            // child level is capped at 500 rows again.
            if (column == 0 && model->hasChildren(index))
                checkModel(model, index, where, bad);
        }
    }
}

// Every label, widget tool tip and item tool tip under root that holds device text.
QStringList renderedDeviceText(QWidget *root)
{
    QStringList bad;
    // findChildren leaves out the object itself, so root is added in front to have its own text
    // and tool tip checked too.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : qAsConst(widgets)) {
        const QString where =
            QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // A label is judged by its own textFormat, so a label set to Qt::PlainText passes even
            // when its text looks like HTML.
            if (label->text().contains(kMark) && !rendered(label->text(), label->textFormat()).contains(kShownPlain))
                bad << where + QStringLiteral(" text: ") + label->text();
        }
        if (w->toolTip().contains(kMark) && !renderedToolTip(w->toolTip()).contains(kShownPlain))
            bad << where + QStringLiteral(" tool tip: ") + w->toolTip();
        // The cells of an item view are not widgets, so their tool tips are reached through the
        // model, starting at the view's root index.
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (view->model())
                checkModel(view->model(), view->rootIndex(), where, &bad);
        }
    }
    return bad;
}

// How many labels and tool tips show the mark at all, so a walk that shows nothing fails.
int shownDeviceTexts(QWidget *root)
{
    // Counts label texts and then every child widget's tool tip, so a label with the mark in both
    // counts twice. The root itself is not counted. A count above zero proves the page showed
    // device text, so an empty walk cannot pass as plain.
    int shown = 0;
    for (QLabel *label : root->findChildren<QLabel *>())
        shown += label->text().contains(kMark) ? 1 : 0;
    for (QWidget *w : root->findChildren<QWidget *>())
        shown += w->toolTip().contains(kMark) ? 1 : 0;
    return shown;
}

} // namespace

class TestDeviceTextPlain : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pagesShowDeviceTextPlain();

private:
    QString writeFixture();
    static QStringList renderedAnywhere();
    bool openKind(ZuScanResultView *view, int kind);
    ZuScanResultView *scan(int feature);

    // Started in init and stopped in cleanup, so each test slot gets a fresh run.
    ResultsFlow m_run;
};

void TestDeviceTextPlain::init()
{
    QVERIFY(m_run.start());
}

void TestDeviceTextPlain::cleanup()
{
    QVERIFY(m_run.stop());
}

// The results tests' small fixture with markup in every text the pages show.
QString TestDeviceTextPlain::writeFixture()
{
    // Returns an empty string when the fixture cannot be read or the copy cannot be written; the
    // test checks for that before loading.
    QFile in(QStringLiteral(VESTO_SOURCE_DIR "/tests/results/fixtures/scan.json"));
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    // QJsonObject and QJsonArray values come out as copies. Each nested level is therefore changed
    // and then inserted back, from the innermost line up to the fixture; skipping a re-insert
    // would silently drop that change.
    QJsonObject fixture = QJsonDocument::fromJson(in.readAll()).object();
    QJsonObject device = fixture.value(QStringLiteral("device")).toObject();
    device.insert(QStringLiteral("name"), markup(QStringLiteral("name")));
    fixture.insert(QStringLiteral("device"), device);

    QJsonObject content = fixture.value(QStringLiteral("content")).toObject();
    QJsonArray messages = content.value(QStringLiteral("messages")).toArray();
    for (int i = 0; i < messages.size(); ++i) {
        QJsonObject conversation = messages.at(i).toObject();
        // The suffixes carry the conversation and line numbers, for example "address0" or
        // "message2", so a failure line shows which record leaked.
        conversation.insert(QStringLiteral("addresses"), markup(QStringLiteral("address%1").arg(i)));
        QJsonArray lines = conversation.value(QStringLiteral("messages")).toArray();
        for (int j = 0; j < lines.size(); ++j) {
            QJsonObject line = lines.at(j).toObject();
            line.insert(QStringLiteral("text"), markup(QStringLiteral("message%1").arg(j)));
            lines.replace(j, line);
        }
        conversation.insert(QStringLiteral("messages"), lines);
        messages.replace(i, conversation);
    }
    content.insert(QStringLiteral("messages"), messages);
    for (const QString &kind : {QStringLiteral("notes"), QStringLiteral("voiceMemos")}) {
        QJsonArray records = content.value(kind).toArray();
        for (int i = 0; i < records.size(); ++i) {
            QJsonObject record = records.at(i).toObject();
            record.insert(QStringLiteral("title"), markup(kind + QString::number(i)));
            // Content is replaced only where a record already has it, so records gain no new
            // fields.
            if (record.contains(QStringLiteral("content")))
                record.insert(QStringLiteral("content"), markup(QStringLiteral("content%1").arg(i)));
            records.replace(i, record);
        }
        content.insert(kind, records);
    }
    fixture.insert(QStringLiteral("content"), content);

    // The copy goes to markup.json in the flow's file area, leaving the shared fixture untouched.
    const QString path = m_run.flow()->filePath(QStringLiteral("markup.json"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(QJsonDocument(fixture).toJson());
    return path;
}

QStringList TestDeviceTextPlain::renderedAnywhere()
{
    // Pending events run first, so texts set through queued signals are in place before the walk.
    QApplication::processEvents();
    QStringList bad;
    // All top-level widgets are walked, so dialogs and popups beside the main window are checked
    // too.
    for (QWidget *top : QApplication::topLevelWidgets())
        bad += renderedDeviceText(top);
    return bad;
}

// A macro rather than a function, because QVERIFY2 returns from the test slot that uses it. The
// failure message gives the step followed by one line for each offending label or tool tip.
#define CHECK_PLAIN(step) \
    do { \
        const QStringList bad = renderedAnywhere(); \
        QVERIFY2(bad.isEmpty(), qPrintable((step) + QStringLiteral(":\n") + bad.join(QLatin1Char('\n')))); \
    } while (false)

// Emits itemClicked directly, as a click on the kind tree would. Returns false when the tree has
// no item for the kind, or when its page is not visible once events have run.
bool TestDeviceTextPlain::openKind(ZuScanResultView *view, int kind)
{
    QTreeWidgetItem *item = view->kindItem(kind);
    if (!item)
        return false;
    emit view->kindTree()->itemClicked(item, 0);
    QApplication::processEvents();
    return view->kindPage(kind) && view->kindPage(kind)->isVisible();
}

ZuScanResultView *TestDeviceTextPlain::scan(int feature)
{
    // Leaving a finished scan may ask first.
    m_run.flow()->answerNextBox(ZuMessageBox::Yes);
    // Yes is queued for a possible confirmation box and then cleared whether or not it was used,
    // so a leftover answer cannot reply to a later box.
    const bool clicked = m_run.flow()->clickTab(static_cast<FeatureModel>(feature));
    ZuMessageBox::clearNextAnswers();
    if (!clicked)
        return nullptr;
    auto *model = qobject_cast<EraseScanFlowModel *>(m_run.window()->model(feature));
    model->SwitchPage(EraseScanFlowModel::ScanResultPage);
    // Feature 2 takes the results window of model 2, and any other feature that of model 3.
    ZuScanResultView *view = feature == 2
                                 ? qobject_cast<ZuEraseDeletedFilesModel *>(m_run.window()->model(2))->resultsWindow()
                                 : qobject_cast<ZuErasePrivateDataModel *>(m_run.window()->model(3))->resultsWindow();
    QApplication::processEvents();
    startScan(view);
    // Returns nullptr if results are not loaded within ResultsFlow::kWait; the caller then reports
    // flow->where().
    if (!QTest::qWaitFor([view] { return view->isResultLoaded(); }, ResultsFlow::kWait))
        return nullptr;
    return view;
}

void TestDeviceTextPlain::pagesShowDeviceTextPlain()
{
    // The fixture must be loaded into the simulator before the device is attached, so the
    // connected device already carries the markup.
    const QString fixture = writeFixture();
    QVERIFY(!fixture.isEmpty());
    QVERIFY2(ZuSimLoadFixture(fixture.toUtf8().constData()), ZuSimLastError());
    FlowDriver *flow = m_run.flow();
    flow->attachDevice();
    QVERIFY(flow->waitForConnected());

    // The start pages that show the device's name.
    QVERIFY(flow->waitForPage(FeatureModel::OneKeyClean, ZuModel::kFirstPage));
    // Waits until some label or tool tip shows the name, so the first check cannot pass on a page
    // that has not filled in yet.
    QTRY_VERIFY(shownDeviceTexts(m_run.window()) > 0);
    CHECK_PLAIN(QStringLiteral("one-key start page"));
    for (FeatureModel feature : {FeatureModel::EraseAllData, FeatureModel::EraseDeletedFiles,
                                 FeatureModel::ErasePrivateData, FeatureModel::EraseFragments}) {
        QVERIFY(flow->clickTab(feature));
        QVERIFY(flow->waitForPage(feature, ZuModel::kFirstPage));
        CHECK_PLAIN(QStringLiteral("start page of feature %1").arg(int(feature)));
    }

    // The records of a deleted-data and a private-data scan.
    const QList<QPair<int, QList<int>>> scans = {
        {int(FeatureModel::EraseDeletedFiles), {ScanKind::Message, ScanKind::Note, ScanKind::VoiceMemo}},
        {int(FeatureModel::ErasePrivateData), {ScanKind::Message, ScanKind::Note}}};
    for (const auto &run : scans) {
        ZuScanResultView *view = scan(run.first);
        QVERIFY2(view, qPrintable(flow->where()));
        for (int kind : run.second) {
            QVERIFY2(openKind(view, kind), qPrintable(QStringLiteral("kind %1").arg(kind)));
            // Each kind page must itself show device text, or its check would prove nothing.
            QVERIFY(shownDeviceTexts(view->kindPage(kind)) > 0);
            CHECK_PLAIN(QStringLiteral("feature %1, kind %2").arg(run.first).arg(kind));
        }
    }
}

QTEST_MAIN(TestDeviceTextPlain)
#include "TestDeviceTextPlain.moc"
