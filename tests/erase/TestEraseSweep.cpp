// Every erase flow, through the real main window and the simulated phone, at every phase
// a run passes, with whatever can happen there: a Stop answered at once or late (or pressed
// twice, or looked at while the phone ends the job it stopped), the phone leaving, the
// phone failing the job, the phone not coming back from its restart (or coming back under
// a new handle, or a second phone arriving meanwhile); and a kind the phone erases in
// parts (WeChat, one job per account) stopped or left between them; and at the level of
// two fill passes, the run left alone or cut off in its second pass. Each row
// ends with the same truth check: what the last page and the boxes told the user (data
// erased or not, free space overwritten or not) against what the phone holds and did.
// Only erase-all offers a Stop once the restart has timed out; in the other flows the
// phone that stays away is plugged in again. Each row starts a window of its own.
#include "AppShowWidget.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EngineTypes.h"
#include "EraseSafeConfirm.h"
#include "EraseTipDialog.h"
#include "ErasingReturnView.h"
#include "CompleteEraseView.h"
#include "FillDataProcessView.h"
#include "FlowDriver.h"
#include "FragmentAppTable.h"
#include "HubRecorder.h"
#include "JStyleTableWidget.h"
#include "MainView.h"
#include "SecurityLevel.h"
#include "ZuEraseAllDataModel.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuEraseFragmentDataModel.h"
#include "ZuErasePrivateDataModel.h"
#include "ZuFragmentAppView.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"
#include "CStrangeCheckbox.h"
#include "zudriver_sim.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

namespace {
const int kRunWait = 30000;
// Once the run has ended only the engine's own end is left to come: it is waited for as
// long as it takes a loaded machine; the bound (below QtTest's own time-out for a test
// function) only turns a hung worker into a failure that says so.
const int kSettleBound = 240000;

// WeChat: private data with WeChat alone picked, on a phone with two WeChat accounts.
enum class Flow { EraseAll, DeletedFiles, PrivateData, Fragments, WeChat };
enum class Phase { Backup, Step1, Step2, Step3, Step4, Erase, Restore, Restart, Fill };
enum class Event {
    StopNow,
    StopLate,
    Leave,
    Fail,
    NoReturn,
    NewHandle,
    SecondPhone,
    StopTwice,
    StopAwaited,
    StopThenFail,
    StopThenLeave,
    NoId,
    InfoUnreadable,
    BaseInfoUnreadable,
    OtherPhone,
    LeaveAfterWork,
    OtherPhoneBoxOpen,
    // Nothing happens: the run goes to its end (the rows at the two-pass level alone).
    None,
    // The phone comes back from its restart locked and is unplugged at the unlock notice
    // (the rows of lockedPhoneLeaves alone).
    LockedThenLeaves
};
const int kLastEvent = int(Event::OtherPhoneBoxOpen);

FeatureModel featureOf(Flow flow)
{
    switch (flow) {
    case Flow::EraseAll: return FeatureModel::EraseAllData;
    case Flow::DeletedFiles: return FeatureModel::EraseDeletedFiles;
    case Flow::PrivateData: return FeatureModel::ErasePrivateData;
    case Flow::Fragments: return FeatureModel::EraseFragments;
    case Flow::WeChat: return FeatureModel::ErasePrivateData;
    }
    return FeatureModel::EraseAllData;
}

int jobOf(Phase phase)
{
    switch (phase) {
    case Phase::Backup: return ZU_SIM_JOB_BACKUP;
    case Phase::Step1: return ZU_SIM_JOB_ERASE_STEP1;
    case Phase::Step2: return ZU_SIM_JOB_ERASE_STEP2;
    case Phase::Step3: return ZU_SIM_JOB_ERASE_STEP3;
    case Phase::Step4: return ZU_SIM_JOB_ERASE_STEP4;
    case Phase::Erase: return ZU_SIM_JOB_ERASE_RECORDS;
    case Phase::Restore: return ZU_SIM_JOB_RESTORE;
    case Phase::Fill: return ZU_SIM_JOB_FILL;
    case Phase::Restart: break;
    }
    return ZU_SIM_JOB_ANY;
}

const char *nameOf(Flow flow)
{
    static const char *const names[] = {"erase all", "deleted files", "private data", "fragments",
                                        "private data, WeChat alone"};
    return names[int(flow)];
}

const char *nameOf(Phase phase)
{
    static const char *const names[] = {"analysis backup", "step 1",  "step 2",  "step 3", "step 4",
                                        "erase",           "restore", "restart", "fill"};
    return names[int(phase)];
}

const char *nameOf(Event event)
{
    static const char *const names[] = {"stop",
                                        "stop answered late",
                                        "phone leaves",
                                        "phone fails",
                                        "never comes back, stop",
                                        "back under a new handle",
                                        "second phone meanwhile",
                                        "stop twice",
                                        "look while the stop is awaited",
                                        "stop, then the phone fails the job",
                                        "stop, then the phone leaves",
                                        "empty id, second phone meanwhile",
                                        "info read fails, second phone meanwhile",
                                        "base info read fails",
                                        "another phone instead",
                                        "phone leaves after the work",
                                        "another phone instead, its box left open",
                                        "runs to its end",
                                        "back locked, unplugged at the unlock notice"};
    return names[int(event)];
}

// The phases a flow's run passes, in its order.
QList<Phase> phasesOf(Flow flow)
{
    switch (flow) {
    case Flow::EraseAll:
        return {Phase::Backup, Phase::Step1,   Phase::Step2,   Phase::Step3,
                Phase::Step4,  Phase::Restore, Phase::Restart, Phase::Fill};
    case Flow::Fragments: return {Phase::Backup, Phase::Fill, Phase::Erase, Phase::Restore, Phase::Restart};
    case Flow::WeChat: return {Phase::Erase};
    default: return {Phase::Backup, Phase::Erase, Phase::Restore, Phase::Restart, Phase::Fill};
    }
}

// The events about knowing the phone by its id.
bool isIdEvent(Event event)
{
    return event == Event::NoId || event == Event::InfoUnreadable || event == Event::BaseInfoUnreadable
           || event == Event::OtherPhone || event == Event::OtherPhoneBoxOpen;
}

// A stop that the phone cannot take back at once: the job it stopped runs to its end and
// the window waits for that end (an erase-all step, a record or app erase).
bool stopIsAwaited(Flow flow, Phase phase)
{
    if (flow == Flow::EraseAll)
        return phase == Phase::Step1 || phase == Phase::Step2 || phase == Phase::Step3 || phase == Phase::Step4;
    return phase == Phase::Erase;
}

// The other flows wait for a stopped analysis backup, restore or fill pass too (each ends
// at its next report), and erase all for a stopped fill pass: the start or stopped page
// shows once it has ended.
bool longJobStopIsAwaited(Flow flow, Phase phase)
{
    if (flow == Flow::EraseAll)
        return phase == Phase::Fill;
    return phase == Phase::Backup || phase == Phase::Restore || phase == Phase::Fill;
}

bool makesSense(Flow flow, Phase phase, Event event)
{
    // Each is about the phone coming back from its restart; one without a readable id is
    // refused before its erase starts.
    if (isIdEvent(event))
        return phase == Phase::Restart;
    // A second Stop can only reach a page that stays up while the stop is awaited.
    if (event == Event::StopTwice || event == Event::StopAwaited)
        return stopIsAwaited(flow, phase) || longJobStopIsAwaited(flow, phase);
    // The phone leaves once a job has done its work, before it reports: every job.
    if (event == Event::LeaveAfterWork)
        return phase != Phase::Restart;
    // The one flow whose stopped page used to take the erase it stopped for done.
    if (event == Event::StopThenFail)
        return flow == Flow::Fragments && phase == Phase::Erase;
    // The phone leaves while it ends the record or app erase a stop awaits: erase all
    // already told this one right, and the deleted-files run holds another kind's erase
    // first, so its notes are never started.
    if (event == Event::StopThenLeave)
        return (flow == Flow::PrivateData || flow == Flow::Fragments || flow == Flow::WeChat)
               && stopIsAwaited(flow, phase);
    const bool restartEvent = event == Event::NoReturn || event == Event::NewHandle || event == Event::SecondPhone;
    if (phase == Phase::Restart)
        return restartEvent;
    if (restartEvent)
        return false;
    return true;
}

// What the window told: -1 nothing, 0 not done, 1 done.
struct Told
{
    int deletion = -1;
    int fill = -1;
    bool uncertain = false;     // "some of its data may be erased"
    bool stoppedByUser = false; // the page says the user stopped the run
    QStringList mayBe;          // the device-left box's "May be erased" list
    QString where;
};

// Answers every message box as it comes (OK, which confirms a Stop question too) and
// keeps its text. The Stop question the test asks for is answered when ready() holds,
// after whileOpen() ran once.
class BoxWatch : public QObject
{
public:
    BoxWatch()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
        m_timer.start(1);
    }
    void expectStop(std::function<bool()> ready, std::function<void()> whileOpen)
    {
        m_stopDue = true;
        m_ready = std::move(ready);
        m_whileOpen = std::move(whileOpen);
    }
    // Boxes whose text holds this are left open (and kept once): the program must close
    // them. whileOpen runs once the first is up, inside its event loop (the test's own code
    // waits under that loop until the box closes).
    void keepOpen(const QString &part, std::function<void()> whileOpen)
    {
        m_keepOpen = part;
        m_whileKept = std::move(whileOpen);
    }
    bool stopAnswered() const { return m_stopAnswered; }
    // The program closed the Stop question unanswered (the run ended or moved on).
    bool stopWithdrawn() const { return m_stopWithdrawn || (m_stopSeen && !m_stopAnswered); }
    QStringList texts;

private:
    void check()
    {
        auto *box = qobject_cast<ZuMessageBox *>(QApplication::activeModalWidget());
        if (m_stopDue && m_stopSeen && box != m_stopBox) {
            m_stopDue = false;
            m_stopWithdrawn = true;
        }
        if (!box || !box->isVisible())
            return;
        if (m_stopDue) {
            m_stopBox = box;
            m_stopSeen = true;
            if (m_whileOpen) {
                auto run = std::move(m_whileOpen);
                m_whileOpen = nullptr;
                run();
            }
            if (m_ready && !m_ready())
                return;
            m_stopDue = false;
            m_stopAnswered = true;
        } else if (!m_keepOpen.isEmpty() && box->text().contains(m_keepOpen)) {
            if (box != m_kept) {
                m_kept = box;
                texts << box->text();
                if (m_whileKept) {
                    auto run = std::move(m_whileKept);
                    m_whileKept = nullptr;
                    run();
                }
            }
            return;
        } else {
            texts << box->text();
        }
        // The box's own yes (a Stop question asks Yes / No) or OK.
        auto *yes = box->findChild<QAbstractButton *>(QStringLiteral("pushButton_yes"));
        QMetaObject::invokeMethod(box, yes && !yes->isHidden() ? "slotClose_yes" : "slotClose_ok");
    }
    QTimer m_timer;
    bool m_stopDue = false;
    bool m_stopAnswered = false;
    bool m_stopWithdrawn = false;
    bool m_stopSeen = false;
    QPointer<ZuMessageBox> m_stopBox;
    QString m_keepOpen;
    std::function<void()> m_whileKept;
    QPointer<ZuMessageBox> m_kept;
    std::function<bool()> m_ready;
    std::function<void()> m_whileOpen;
};

QString visibleButtons(QWidget *window)
{
    QStringList texts;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            texts << button->objectName() + QLatin1Char('=') + button->text();
    }
    return texts.join(QStringLiteral(", "));
}

QAbstractButton *visibleStop(QWidget *window)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled() && button->text().trimmed() == QLatin1String("Stop"))
            return button;
    }
    return nullptr;
}

// The shipped fixture with this device id, written into dir; "" on failure.
QString fixtureWithDeviceId(const QString &dir, const QString &id)
{
    QFile in(QStringLiteral(VESTO_BIN_DIR "/zudriver_fixture.json"));
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject fixture = QJsonDocument::fromJson(in.readAll()).object();
    QJsonObject device = fixture.value(QStringLiteral("device")).toObject();
    device.insert(QStringLiteral("deviceId"), id);
    fixture.insert(QStringLiteral("device"), device);
    const QString path = dir + QStringLiteral("/fixture.json");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    out.write(QJsonDocument(fixture).toJson(QJsonDocument::Compact));
    return path;
}

// How often the wait for the restarting phone has timed out so far.
int restartTimeouts(FlowDriver &flow, Flow kind)
{
    if (kind == Flow::EraseAll)
        return flow.logText().count(QStringLiteral("EraseAllData device restart timeout."));
    for (DeviceRestartView *page : flow.model(featureOf(kind))->findChildren<DeviceRestartView *>()) {
        if (page->kind() == 1 && page->isVisible())
            return page->timeoutCount();
    }
    return 0;
}

// The name the boxes and pages give the flow's kind the row checks.
QString shownKindOf(Flow kind)
{
    return kind == Flow::Fragments      ? QStringLiteral("WhatsApp")
           : kind == Flow::DeletedFiles ? QStringLiteral("Note")
           : kind == Flow::WeChat       ? QStringLiteral("WeChat")
                                        : QStringLiteral("Message");
}

const char kUnknownIdText[] = "could not be read";
const char kOtherPhoneText[] = "not the one being erased";
} // namespace

class TestEraseSweep : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Each flow's phases in a few functions, each run by CTest as a test of its own
    // (cmake/VestoTest.cmake): none comes near QtTest's limit for one, or a third of its CTest
    // time-out on two busy cores, and a loaded machine runs them side by side.
    void eraseAllToStep2_data() { addRows(Flow::EraseAll, 0, 3); }
    void eraseAllToStep2() { pageAndPhoneAgree(); }
    void eraseAllSteps3And4_data() { addRows(Flow::EraseAll, 3, 5); }
    void eraseAllSteps3And4() { pageAndPhoneAgree(); }
    void eraseAllRestoreOn_data() { addRows(Flow::EraseAll, 5); }
    void eraseAllRestoreOn() { pageAndPhoneAgree(); }
    // The scan flows, whose every row scans the phone first, in three: the analysis backup
    // and the erase, the restore and the restart, the fill.
    void deletedFilesToTheErase_data() { addRows(Flow::DeletedFiles, 0, 2); }
    void deletedFilesToTheErase() { pageAndPhoneAgree(); }
    void deletedFilesRestoreAndRestart_data() { addRows(Flow::DeletedFiles, 2, 4); }
    void deletedFilesRestoreAndRestart() { pageAndPhoneAgree(); }
    void deletedFilesFill_data() { addRows(Flow::DeletedFiles, 4); }
    void deletedFilesFill() { pageAndPhoneAgree(); }
    void privateDataToTheErase_data() { addRows(Flow::PrivateData, 0, 2); }
    void privateDataToTheErase() { pageAndPhoneAgree(); }
    void privateDataRestoreAndRestart_data() { addRows(Flow::PrivateData, 2, 4); }
    void privateDataRestoreAndRestart() { pageAndPhoneAgree(); }
    void privateDataFill_data() { addRows(Flow::PrivateData, 4); }
    void privateDataFill() { pageAndPhoneAgree(); }
    void fragmentsToTheErase_data() { addRows(Flow::Fragments, 0, 3); }
    void fragmentsToTheErase() { pageAndPhoneAgree(); }
    void fragmentsRestoreOn_data() { addRows(Flow::Fragments, 3); }
    void fragmentsRestoreOn() { pageAndPhoneAgree(); }
    void weChatAlone_data() { addRows(Flow::WeChat); }
    void weChatAlone() { pageAndPhoneAgree(); }
    // At the level of two fill passes: the run told done only once both are.
    void twoPasses_data();
    void twoPasses() { pageAndPhoneAgree(); }
    // Back from the restart locked, then unplugged: at a level with an overwrite due after the
    // restart (none in fragments) and at one without.
    void lockedPhoneLeaves_data();
    void lockedPhoneLeaves() { pageAndPhoneAgree(); }

private:
    // The flow's rows: every phase its run passes (those from index first on, up to before
    // index end) with every event that makes sense there.
    static void addColumns();
    static void addRows(Flow flow, int first = 0, int end = -1);
    void pageAndPhoneAgree();
    // Connected, on the flow's start page; for a backup row the fault is armed and the
    // analysis started, else the run is started after it.
    bool launch(FlowDriver &flow, Flow kind, Phase phase, const std::function<void()> &arm);
    // The phone's data of the flow's kind: gone (true) or still there.
    bool phoneErased(Flow kind, int handle) const;
    // All of it gone: for WeChat every account's conversations, not only some.
    bool phoneErasedWhole(Flow kind, int handle) const;
    Told told(FlowDriver &flow, Flow kind, const QStringList &boxes) const;
    int m_before = 0; // the kind's records before the run
};

void TestEraseSweep::init()
{
    securityLevel = 1; // Medium: one fill pass
}

void TestEraseSweep::cleanup()
{
    ZuSimClearFaults();
    ZuMessageBox::clearNextAnswers();
    securityLevel = 1;
}

void TestEraseSweep::addColumns()
{
    QTest::addColumn<int>("flow");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("pass"); // the fill pass a fill row's event meets
}

void TestEraseSweep::addRows(Flow flow, int first, int end)
{
    addColumns();
    const QList<Phase> phases = phasesOf(flow);
    for (Phase phase : phases.mid(first, end < 0 ? -1 : end - first)) {
        for (int e = 0; e <= kLastEvent; ++e) {
            if (!makesSense(flow, phase, Event(e)))
                continue;
            QTest::addRow("%s, %s, %s", nameOf(flow), nameOf(phase), nameOf(Event(e)))
                << int(flow) << int(phase) << e << int(SecurityMedium) << 1;
        }
    }
}

void TestEraseSweep::twoPasses_data()
{
    addColumns();
    for (Flow flow : {Flow::EraseAll, Flow::DeletedFiles, Flow::Fragments}) {
        QTest::addRow("%s, High, runs to its end", nameOf(flow))
            << int(flow) << int(Phase::Fill) << int(Event::None) << int(SecurityHigh) << 2;
        for (Event event : {Event::StopNow, Event::LeaveAfterWork})
            QTest::addRow("%s, High, second pass, %s", nameOf(flow), nameOf(event))
                << int(flow) << int(Phase::Fill) << int(event) << int(SecurityHigh) << 2;
    }
}

void TestEraseSweep::lockedPhoneLeaves_data()
{
    addColumns();
    for (Flow flow : {Flow::EraseAll, Flow::DeletedFiles, Flow::PrivateData, Flow::Fragments}) {
        for (int level : {int(SecurityLow), int(SecurityMedium)})
            QTest::addRow("%s, %s, %s", nameOf(flow), level == SecurityLow ? "Low" : "Medium",
                          nameOf(Event::LockedThenLeaves))
                << int(flow) << int(Phase::Restart) << int(Event::LockedThenLeaves) << level << 1;
    }
}

bool TestEraseSweep::launch(FlowDriver &flow, Flow kind, Phase phase, const std::function<void()> &arm)
{
    const FeatureModel feature = featureOf(kind);
    if (!flow.start())
        return false;
    flow.attachDevice();
    if (!flow.waitForConnected() || !flow.clickTab(feature) || !flow.waitForPage(feature, ZuModel::kFirstPage))
        return false;
    const int handle = ZuSimDefaultHandle();
    m_before = kind == Flow::EraseAll ? ZuSimRecordCount(handle, "messages", true)
               : kind == Flow::WeChat ? ZuSimNestedRecordCount(handle, "wechat")
               : kind == Flow::Fragments
                   ? ZuSimRecordCount(handle, "whatsapp", true) - ZuSimRecordCount(handle, "whatsapp", false)
               : kind == Flow::DeletedFiles
                   ? ZuSimRecordCount(handle, "notes", true) - ZuSimRecordCount(handle, "notes", false)
                   : ZuSimRecordCount(handle, "messages", true);
    if (m_before <= 0) {
        qWarning("no records of the flow's kind on the phone");
        return false;
    }

    if (kind == Flow::EraseAll) {
        flow.model(feature)->SwitchPage(ZuEraseAllDataModel::LevelPage);
        flow.model(feature)->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("Delete"));
        arm();
        flow.answerNextBox(ZuMessageBox::Yes);
        return flow.clickButton(QStringLiteral("pushButton_erase"));
    }
    if (kind == Flow::Fragments) {
        auto *model = qobject_cast<ZuEraseFragmentDataModel *>(flow.model(feature));
        if (phase == Phase::Backup) {
            arm();
            model->startScan();
            return true;
        }
        model->startScan();
        if (!flow.waitForPage(feature, ZuEraseFragmentDataModel::AppPage, kRunWait)
            || !QTest::qWaitFor([&flow] { return flow.allTabs(true); }, kRunWait))
            return false;
        // WhatsApp alone.
        for (int id = 0; id < kFragmentAppCount; ++id) {
            auto *tile = qobject_cast<AppShowWidget *>(model->appPage()->table()->cellWidget(id / 5, id % 5));
            if (tile && tile->checkBox()->isChecked() != (id == 0))
                tile->checkBox()->click();
        }
        if (!flow.clickButton(QStringLiteral("pushButton_eraseNow"))
            || !flow.waitForPage(feature, ZuEraseFragmentDataModel::ConfirmPage))
            return false;
        arm();
        model->confirmPage()->onConfirmSettingLevel(securityLevel);
        model->confirmPage()->setFillPassesLeft(fillPassesForLevel(securityLevel));
        model->startErase();
        return true;
    }
    auto *model = static_cast<EraseScanFlowModel *>(flow.model(feature));
    if (phase == Phase::Backup) {
        arm();
        return flow.clickButton(QStringLiteral("pushButton_scan"));
    }
    if (!flow.clickButton(QStringLiteral("pushButton_scan"))
        || !flow.waitForPage(feature, EraseScanFlowModel::ScanResultPage, kRunWait))
        return false;
    ZuScanResultView *view = model->resultsWindow();
    if (!QTest::qWaitFor([view] { return view->isResultLoaded(); }, kRunWait)
        || !QTest::qWaitFor([&flow] { return flow.allTabs(true); }, kRunWait))
        return false;
    if (kind == Flow::WeChat) {
        // WeChat alone: every other kind's box is cleared.
        for (const DataKindInfo &info : dataKinds()) {
            CStrangeCheckbox *box = view->kindBox(info.id);
            if (box && info.id != ScanKind::WeChat)
                box->setCheckState(0);
        }
    }
    if (!flow.clickButton(QStringLiteral("btnEraseNow")) || !flow.waitForPage(feature, EraseScanFlowModel::ConfirmPage))
        return false;
    model->confirmPage()->lineEdit()->setText(QStringLiteral("Delete"));
    arm();
    flow.answerNextBox(ZuMessageBox::Yes);
    return flow.clickButton(QStringLiteral("EraseNowBtn"));
}

bool TestEraseSweep::phoneErased(Flow kind, int handle) const
{
    switch (kind) {
    case Flow::EraseAll: return ZuSimRecordCount(handle, "messages", true) == 0;
    case Flow::DeletedFiles:
        return ZuSimRecordCount(handle, "notes", true) - ZuSimRecordCount(handle, "notes", false) == 0;
    case Flow::PrivateData: return ZuSimRecordCount(handle, "messages", true) < m_before;
    case Flow::Fragments:
        return ZuSimRecordCount(handle, "whatsapp", true) - ZuSimRecordCount(handle, "whatsapp", false) == 0;
    // Any of its accounts' conversations gone: the phone holds less of WeChat.
    case Flow::WeChat: return ZuSimNestedRecordCount(handle, "wechat") < m_before;
    }
    return false;
}

bool TestEraseSweep::phoneErasedWhole(Flow kind, int handle) const
{
    // An account stays on the phone without its conversations.
    if (kind == Flow::WeChat)
        return ZuSimNestedRecordCount(handle, "wechat") == ZuSimRecordCount(handle, "wechat", true);
    return phoneErased(kind, handle);
}

Told TestEraseSweep::told(FlowDriver &flow, Flow kind, const QStringList &boxes) const
{
    Told result;
    const QString shownKind = shownKindOf(kind);
    auto names = [](const QString &line) {
        return line.section(QStringLiteral(": "), 1).split(QStringLiteral(", "));
    };
    // The device-left box's lists, by their lines: "Erased: ", "May be erased: ", "Not erased: ".
    auto listed = [&names](const QString &text, const char *prefix) {
        for (const QString &line : text.split(QStringLiteral("<br>"))) {
            if (line.startsWith(QLatin1String(prefix)))
                return names(line);
        }
        return QStringList();
    };
    // The boxes first; a result page shown after them says the last word.
    for (const QString &text : boxes) {
        if (text.contains(QLatin1String("Nothing was erased"))) {
            result.deletion = 0;
            result.fill = 0;
        } else if (text.startsWith(QLatin1String("The device was disconnected before the"))
                   && text.contains(QLatin1String("<br>"))) {
            if (listed(text, "Erased: ").contains(shownKind))
                result.deletion = 1;
            else if (listed(text, "May be erased: ").contains(shownKind))
                result.uncertain = true;
            else if (listed(text, "Not erased: ").contains(shownKind))
                result.deletion = 0;
            result.mayBe = listed(text, "May be erased: ");
        } else if (text.contains(QLatin1String("Some of its data may be erased"))) {
            result.uncertain = true;
            result.fill = 0;
        } else if (text.contains(QLatin1String("after its data was erased"))
                   || text.contains(QLatin1String("has been erased, but the device did not come back"))) {
            result.deletion = 1;
            result.fill = 0;
        } else if (text.contains(QLatin1String("Its data was erased"))
                   || text.contains(QLatin1String("has been erased. The device did not come back"))) {
            result.deletion = 1;
            if (text.contains(QLatin1String("its free space was overwritten")))
                result.fill = 1;
        }
    }
    result.where = flow.where();
    if (flow.currentModel() != int(featureOf(kind)))
        return result;
    ZuModel *model = flow.model(featureOf(kind));
    QWidget *page = model->stackedWidget()->currentWidget();
    if (auto *failure = qobject_cast<EraseAllDataFailureView *>(page)) {
        result.deletion = failure->findChild<QLabel *>(QStringLiteral("label_5"))->isHidden() ? 1 : 0;
        result.fill = failure->findChild<QLabel *>(QStringLiteral("label_warnning3"))->isHidden() ? 1 : 0;
        result.uncertain = false;
        result.stoppedByUser = failure->findChild<QLabel *>(QStringLiteral("label_title"))->text()
                               == QLatin1String("Operation stopped by user");
    } else if (auto *stopped = qobject_cast<ErasingReturnView *>(page)) {
        result.uncertain = false;
        if (names(stopped->erasedText()).contains(shownKind))
            result.deletion = 1;
        else if (names(stopped->notErasedText()).contains(shownKind))
            result.deletion = 0;
        else if (names(stopped->mayBeErasedText()).contains(shownKind))
            result.uncertain = true;
        result.fill = stopped->erasureDone() ? 1 : 0;
        result.stoppedByUser = true; // its title
    } else if (qobject_cast<EraseAllDataFinishedView *>(page)) {
        result.deletion = 1;
        result.fill = 1;
        result.uncertain = false;
    }
    return result;
}

void TestEraseSweep::pageAndPhoneAgree()
{
    QFETCH(int, flow);
    QFETCH(int, phase);
    QFETCH(int, event);
    QFETCH(int, level);
    QFETCH(int, pass);
    securityLevel = level;
    const Flow kind = Flow(flow);
    const Phase at = Phase(phase);
    const Event what = Event(event);
    const FeatureModel feature = featureOf(kind);
    const int handle = ZuSimDefaultHandle();
    const int job = jobOf(at);
    const int newHandle = handle + 0x100;
    const int second = handle + 1;
    // A phone that stays away is reported after 600 ms.
    FlowDriver driver(
        0.001, what == Event::NoReturn || what == Event::OtherPhone || what == Event::OtherPhoneBoxOpen ? 0.002 : 0.1);
    BoxWatch boxes;

    const auto arm = [&] {
        switch (what) {
        case Event::StopNow:
        case Event::StopLate:
        case Event::StopTwice:
        case Event::StopThenLeave:
        case Event::StopAwaited: ZuSimHoldJobs(handle, job, true); break;
        case Event::StopThenFail:
            ZuSimHoldJobs(handle, job, true);
            ZuSimFailAtNotification(handle, job, 1, ZU_ERROR_FAILED);
            break;
        case Event::Leave: ZuSimLeaveDuringJob(handle, job, 1); break;
        case Event::LeaveAfterWork: ZuSimHoldJobsAfterWork(handle, job, true); break;
        case Event::Fail: ZuSimFailAtNotification(handle, job, 1, ZU_ERROR_FAILED); break;
        case Event::NoReturn:
        case Event::SecondPhone: ZuSimSetNoReturnAfterRestart(handle, true); break;
        case Event::NewHandle: ZuSimSetReturnHandleAfterRestart(handle, newHandle); break;
        case Event::NoId:
        case Event::OtherPhone:
        case Event::OtherPhoneBoxOpen: ZuSimSetNoReturnAfterRestart(handle, true); break;
        case Event::InfoUnreadable:
            ZuSimFailGetter(handle, ZU_SIM_GET_DEVICE_INFO);
            ZuSimSetNoReturnAfterRestart(handle, true);
            break;
        case Event::BaseInfoUnreadable: ZuSimFailGetter(handle, ZU_SIM_GET_BASE_INFO); break;
        case Event::LockedThenLeaves: ZuSimSetLocked(handle, true); break;
        case Event::None: break;
        }
    };
    // A phone whose id reads empty: in the fixture it starts with NUL.
    QTemporaryDir fixtureDir;
    if (what == Event::NoId) {
        const QString fixture = fixtureWithDeviceId(fixtureDir.path(), QChar(0) + QStringLiteral("00008110-NUL"));
        QVERIFY(!fixture.isEmpty());
        qputenv("ZUDRIVER_FIXTURE", QFile::encodeName(fixture));
    }
    // The page the run went on to for a phone that was no longer there (its fill or
    // finished page), if it did.
    QString resumedTo;
    bool unplugged = false;
    QObject resumeWatch;
    QTimer lockWatch;
    if (what == Event::LockedThenLeaves) {
        // The phone comes back from its restart with its screen locked: once the window's
        // unlock notice is up, the phone is unplugged.
        connect(&lockWatch, &QTimer::timeout, &resumeWatch, [&] {
            QWidget *tip = driver.window() ? driver.window()->lockTip() : nullptr;
            if (unplugged || !tip || QApplication::activeModalWidget() != tip)
                return;
            unplugged = true;
            QStackedWidget *pages = driver.model(feature)->stackedWidget();
            connect(pages, &QStackedWidget::currentChanged, &resumeWatch, [pages, &resumedTo] {
                QWidget *page = pages->currentWidget();
                if (qobject_cast<CompleteEraseView *>(page) || qobject_cast<FillDataProcessView *>(page)
                    || qobject_cast<EraseAllDataFinishedView *>(page))
                    resumedTo = page->objectName();
            });
            driver.detachDevice();
        });
        lockWatch.start(1);
    }
    const bool launched = launch(driver, kind, at, arm);
    qunsetenv("ZUDRIVER_FIXTURE");
    QVERIFY(launched);
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QWidget *window = driver.window();
    if (at == Phase::Fill && pass == 2 && what != Event::None) {
        // The first pass goes by: held where the event waits, let go, and the hold armed
        // again for the second pass before the window hears of the first one's end.
        const auto hold = what == Event::LeaveAfterWork ? ZuSimHoldJobsAfterWork : ZuSimHoldJobs;
        QVERIFY2(QTest::qWaitFor([] { return ZuSimHeldJobs() == 1; }, kRunWait), qPrintable(driver.where()));
        hold(handle, job, false);
        QDeadlineTimer deadline(kRunWait);
        while (ZuSimHeldJobs() != 0 && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QCOMPARE(ZuSimHeldJobs(), 0);
        hold(handle, job, true);
    }

    int lateTurns = 0;
    // The fragment flow's restore starts with the erase page up, which gives way to the
    // restart page within moments: the Stop on screen (either page's) is answered at once,
    // so that the answer counts on the page it was pressed on.
    const bool stopAtOnce = what == Event::StopNow && kind == Flow::Fragments && at == Phase::Restore;
    if (what == Event::StopNow || what == Event::StopLate) {
        // The phone has reached the job and waits in it.
        QVERIFY2(QTest::qWaitFor([] { return ZuSimHeldJobs() == 1; }, kRunWait), qPrintable(driver.where()));
        QAbstractButton *stop = nullptr;
        QVERIFY2(QTest::qWaitFor([&] { return (stop = visibleStop(window)) != nullptr; }, kRunWait),
                 qPrintable(driver.where() + QLatin1Char(' ') + visibleButtons(window)));
        if (stopAtOnce) {
            driver.answerNextBox(ZuMessageBox::Yes);
        } else if (what == Event::StopNow) {
            boxes.expectStop({}, {});
        } else {
            // The phone finishes the job while the question is up, and the window hears
            // its end (one more turn of the event loop) before the answer.
            boxes.expectStop(
                [&lateTurns] {
                    if (ZuSimHeldJobs() != 0 || ZuSimRunningJobs() != 0) {
                        lateTurns = 0;
                        return false;
                    }
                    return ++lateTurns > 1;
                },
                [handle, job] { ZuSimHoldJobs(handle, job, false); });
        }
        QTest::mouseClick(stop, Qt::LeftButton);
        if (stopAtOnce)
            QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
        else
            QVERIFY(boxes.stopAnswered() || (what == Event::StopLate && boxes.stopWithdrawn()));
        ZuSimHoldJobs(handle, job, false);
    } else if (what == Event::NoReturn) {
        // Told that it does not come back; then the user gives up where the flow lets them.
        QVERIFY2(
            QTest::qWaitFor([&boxes] { return boxes.texts.join(QString()).contains("Connection timeout!"); }, kRunWait),
            qPrintable(driver.where()));
        if (kind == Flow::EraseAll) {
            QAbstractButton *stop = nullptr;
            QVERIFY(QTest::qWaitFor([&] { return (stop = visibleStop(window)) != nullptr; }, kRunWait));
            boxes.expectStop({}, {});
            QTest::mouseClick(stop, Qt::LeftButton);
            QVERIFY(boxes.stopAnswered());
        } else {
            // No way out but the phone: plugged in again, the run goes on.
            QVERIFY(MainView::programState());
            ZuSimSetNoReturnAfterRestart(handle, false);
            driver.attachDevice();
        }
    } else if (what == Event::SecondPhone) {
        QVERIFY(QTest::qWaitFor(
            [handle] { return MainView::programState() && !ZuSimIsAttached(handle) && ZuSimPendingEvents() == 0; },
            kRunWait));
        driver.attachDevice(second);
        QVERIFY(QTest::qWaitFor([] { return ZuSimPendingEvents() == 0 && ZuSimRunningJobs() == 0; }, kRunWait));
        QCoreApplication::processEvents();
        QVERIFY(MainView::programState());
        ZuSimSetNoReturnAfterRestart(handle, false);
        driver.attachDevice();
    }
    if (what == Event::LockedThenLeaves) {
        // Unplugged from under the unlock notice (the watch acts inside its modal loop).
        QVERIFY2(QTest::qWaitFor([&] { return unplugged && !ZuSimIsAttached(handle); }, kRunWait),
                 qPrintable(driver.where()));
    }

    if (what == Event::NoId || what == Event::InfoUnreadable) {
        // Refused before anything is erased. A run that goes on all the same meets a second
        // phone while the first stays away.
        const auto refused = [&boxes] {
            return boxes.texts.join(QString()).contains(QLatin1String(kUnknownIdText));
        };
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return refused()
                                || (MainView::programState() && !ZuSimIsAttached(handle) && ZuSimPendingEvents() == 0);
                     },
                     kRunWait),
                 qPrintable(driver.where()));
        if (!refused()) {
            driver.attachDevice(second);
            QVERIFY(QTest::qWaitFor([] { return ZuSimPendingEvents() == 0 && ZuSimRunningJobs() == 0; }, kRunWait));
        }
    } else if (what == Event::OtherPhone) {
        // Another phone comes in place of the one that restarted: said once, however often
        // the wait times out, and the run goes on when the phone is back.
        QVERIFY(QTest::qWaitFor(
            [handle] { return MainView::programState() && !ZuSimIsAttached(handle) && ZuSimPendingEvents() == 0; },
            kRunWait));
        const int shownBefore = boxes.texts.size();
        driver.attachDevice(second);
        QVERIFY(QTest::qWaitFor(
            [&driver] { return driver.logText().contains(QLatin1String("A device other than the restarting one")); },
            kRunWait));
        const int timeoutsBefore = restartTimeouts(driver, kind);
        QVERIFY2(QTest::qWaitFor([&] { return restartTimeouts(driver, kind) >= timeoutsBefore + 3; }, kRunWait),
                 qPrintable(driver.where()));
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kRunWait));
        // Once told, no time-out asks for a reconnect while the other phone is there.
        const QStringList later = boxes.texts.mid(shownBefore);
        const QStringList told = later.filter(QLatin1String(kOtherPhoneText));
        QVERIFY2(told.size() == 1, qPrintable(later.join(" | ")));
        QVERIFY2(later.mid(later.indexOf(told.first()) + 1).filter(QStringLiteral("Connection timeout!")).isEmpty(),
                 qPrintable(later.join(" | ")));
        ZuSimSetNoReturnAfterRestart(handle, false);
        driver.attachDevice();
    } else if (what == Event::OtherPhoneBoxOpen) {
        // The box that says another phone is there is left open: the phone being erased
        // comes back while it is up, and the box must go with the wait it spoke of.
        boxes.keepOpen(QLatin1String(kOtherPhoneText), [&driver, handle] {
            ZuSimSetNoReturnAfterRestart(handle, false);
            driver.attachDevice();
        });
        QVERIFY(QTest::qWaitFor(
            [handle] { return MainView::programState() && !ZuSimIsAttached(handle) && ZuSimPendingEvents() == 0; },
            kRunWait));
        driver.attachDevice(second);
        QVERIFY2(QTest::qWaitFor([&boxes] { return !boxes.texts.filter(QLatin1String(kOtherPhoneText)).isEmpty(); },
                                 kRunWait),
                 qPrintable(driver.where()));
    } else if (what == Event::LeaveAfterWork) {
        // The job has done its work on the phone; the phone leaves before it reports.
        QVERIFY2(QTest::qWaitFor([] { return ZuSimHeldJobs() == 1; }, kRunWait), qPrintable(driver.where()));
        driver.detachDevice();
        QVERIFY(QTest::qWaitFor([handle] { return !ZuSimIsAttached(handle); }, kRunWait));
        ZuSimHoldJobsAfterWork(handle, job, false);
    }

    if (what == Event::StopTwice || what == Event::StopAwaited || what == Event::StopThenFail
        || what == Event::StopThenLeave) {
        // A Stop while the phone runs a job it cannot take back: the window waits for
        // that job's end, whatever the user does meanwhile.
        QVERIFY2(QTest::qWaitFor([] { return ZuSimHeldJobs() == 1; }, kRunWait), qPrintable(driver.where()));
        // The fragment flow's erase page gives way to its restart page after a moment while
        // the apps are erased: the Stop is pressed there, so the question stays valid.
        if (kind == Flow::Fragments && (at == Phase::Erase || at == Phase::Restore))
            QVERIFY2(driver.waitForPage(feature, ZuEraseFragmentDataModel::RestartPage, kRunWait),
                     qPrintable(driver.where()));
        QAbstractButton *stop = nullptr;
        QVERIFY2(QTest::qWaitFor([&] { return (stop = visibleStop(window)) != nullptr; }, kRunWait),
                 qPrintable(driver.where() + QLatin1Char(' ') + visibleButtons(window)));
        const QPointer<QAbstractButton> first = stop;
        boxes.expectStop({}, {});
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(boxes.stopAnswered());
        // The window has settled into the wait (or offers the run again, or tells an
        // outcome before the phone has one).
        const auto settled = [&] {
            return visibleStop(window) != nullptr
                   || driver.logText().contains(QRegularExpression(QStringLiteral(" waits for .* after the stop\\.")))
                   || told(driver, kind, boxes.texts).deletion >= 0;
        };
        QVERIFY2(QTest::qWaitFor(settled, kRunWait), qPrintable(driver.where()));
        QCOMPARE(ZuSimHeldJobs(), 1);
        QWidget *page = driver.model(feature)->stackedWidget()->currentWidget();
        if (what == Event::StopAwaited) {
            // The stop in progress, no running look, no Stop, no other tab, no outcome yet.
            QVERIFY2(!visibleStop(window), qPrintable(driver.where() + QLatin1Char(' ') + visibleButtons(window)));
            QStringList shownTexts;
            for (QLabel *label : page->findChildren<QLabel *>()) {
                if (label->isVisible())
                    shownTexts << label->text();
            }
            QVERIFY2(shownTexts.contains(QStringLiteral("Cancelling, please wait a moment ...")),
                     qPrintable(driver.where() + QStringLiteral(": ") + shownTexts.join(QStringLiteral(" | "))));
            QVERIFY2(!shownTexts.join(QString()).contains(QLatin1String("please wait...")),
                     qPrintable(shownTexts.join(QStringLiteral(" | "))));
            QVERIFY(!driver.tabEnabled(FeatureModel::OneKeyClean));
            QCOMPARE(told(driver, kind, boxes.texts).deletion, -1);
        } else if (what == Event::StopTwice) {
            // The user stops again: the Stop on screen, or the first one's click arriving late.
            // No second question comes: the first Stop stands.
            const int shownBefore = boxes.texts.size();
            if (QAbstractButton *again = visibleStop(window))
                QTest::mouseClick(again, Qt::LeftButton);
            else if (first)
                first->click();
            QCoreApplication::processEvents();
            QVERIFY2(boxes.texts.size() == shownBefore, qPrintable(QStringLiteral("a box after the first Stop: ")
                                                                   + boxes.texts.mid(shownBefore).join(" | ")));
        }
        // The held job has done its work; the phone leaves before it can report.
        if (what == Event::StopThenLeave) {
            driver.detachDevice();
            QVERIFY(QTest::qWaitFor([handle] { return !ZuSimIsAttached(handle); }, kRunWait));
        }
        ZuSimHoldJobs(handle, job, false);
    }

    // The run has ended: no job, no box, a page that tells the outcome (or the window
    // waits for a device).
    const auto ended = [&] {
        if (QApplication::activeModalWidget() || ZuSimRunningJobs() != 0 || ZuSimPendingEvents() != 0)
            return false;
        if (driver.currentModel() != int(feature))
            return true;
        QWidget *page = driver.model(feature)->stackedWidget()->currentWidget();
        return driver.currentPage(feature) == ZuModel::kFirstPage || qobject_cast<EraseAllDataFailureView *>(page)
               || qobject_cast<ErasingReturnView *>(page) || qobject_cast<EraseAllDataFinishedView *>(page)
               || (kind == Flow::DeletedFiles || kind == Flow::PrivateData || kind == Flow::WeChat
                       ? driver.currentPage(feature) == EraseScanFlowModel::ScanResultPage
                       : kind == Flow::Fragments && driver.currentPage(feature) == ZuEraseFragmentDataModel::AppPage);
    };
    QVERIFY2(QTest::qWaitFor(ended, kRunWait), qPrintable(driver.where()));
    QVERIFY(engineSettled(kSettleBound));
    QVERIFY2(ended(), qPrintable(driver.where()));

    // The phone that ran the erase, under whichever handle it is now.
    const int phone = ZuSimIsAttached(newHandle) ? newHandle : handle;
    const bool erased = phoneErased(kind, phone);
    const bool erasedWhole = phoneErasedWhole(kind, phone);
    // Each pass whose work is done says so once, at its 100 %; the level asks for all of them.
    const int passesDone =
        driver.logText().count(QStringLiteral("fill data end. Notify_Type:%1 ").arg(int(ZU_NOTIFY_ITEM_DONE)));
    const bool filled = passesDone >= qMax(1, fillPassesForLevel(level));
    const Told shown = told(driver, kind, boxes.texts);
    const QString report = QStringLiteral("%1; told deletion %2 fill %3%4; phone erased %5 (whole %6) filled %7 "
                                          "(%8 passes); boxes: %9")
                               .arg(shown.where)
                               .arg(shown.deletion)
                               .arg(shown.fill)
                               .arg(shown.uncertain ? QStringLiteral(" (maybe)") : QString())
                               .arg(erased)
                               .arg(erasedWhole)
                               .arg(filled)
                               .arg(passesDone)
                               .arg(boxes.texts.join(QStringLiteral(" | ")))
                           + QStringLiteral("\nlog: ") + driver.logText().right(1200);
    if (shown.deletion >= 0)
        QVERIFY2(bool(shown.deletion) == erased, qPrintable(report));
    if (shown.fill >= 0) {
        QVERIFY2(bool(shown.fill) == filled, qPrintable(report));
    }
    // Data the phone no longer holds is never left untold.
    if (erased)
        QVERIFY2(shown.deletion == 1 || shown.uncertain, qPrintable(report));
    // "Erased" means none of it is left; a kind the phone erases in parts (WeChat, an
    // account at a time) with a part left may be erased, never erased.
    if (shown.deletion == 1)
        QVERIFY2(erasedWhole, qPrintable(report));
    if (erased && !erasedWhole)
        QVERIFY2(shown.uncertain, qPrintable(report));
    // From step 3 of erase all on the phone was wiped, and the window knows it: it says so,
    // never that its data may be erased.
    if (kind == Flow::EraseAll && int(at) >= int(Phase::Step3) && erased)
        QVERIFY2(shown.deletion == 1, qPrintable(report));
    // The phone leaving during the overwrite that ends a run is told with the overwrite's
    // outcome, as erase all tells it.
    if (at == Phase::Fill && kind != Flow::Fragments && (what == Event::Leave || what == Event::LeaveAfterWork))
        QVERIFY2(shown.fill >= 0, qPrintable(report));
    // "May be erased" names only what was running when the phone left, one kind at most:
    // the kinds a stop dropped, or never reached, were never started.
    if (what == Event::StopThenLeave || what == Event::LeaveAfterWork)
        QVERIFY2(shown.mayBe.size() <= 1, qPrintable(report));
    // A run that erased nothing never ends on the finished page.
    if (!erased)
        QVERIFY2(!qobject_cast<EraseAllDataFinishedView *>(driver.model(feature)->stackedWidget()->currentWidget())
                     || driver.currentModel() != int(feature),
                 qPrintable(report));
    // A run the phone ended is never blamed on the user.
    if (shown.stoppedByUser)
        QVERIFY2(boxes.stopAnswered() || stopAtOnce, qPrintable(QStringLiteral("told stopped by user; ") + report));
    // A stopped run never ends on the finished page.
    if (stopAtOnce)
        QVERIFY2(!qobject_cast<EraseAllDataFinishedView *>(driver.model(feature)->stackedWidget()->currentWidget()),
                 qPrintable(report));

    // Left alone, the run ends done, having overwritten the free space as often as its level asks.
    if (what == Event::None)
        QVERIFY2(qobject_cast<EraseAllDataFinishedView *>(driver.model(feature)->stackedWidget()->currentWidget()),
                 qPrintable(report));

    if (what == Event::LockedThenLeaves) {
        // A phone that left at the unlock notice is gone, not back: its run goes on to no
        // page of a phone that is there, and the box says what the phone holds: erased, and
        // the overwrite due after the restart not done (the fragment erase overwrote first).
        QVERIFY2(resumedTo.isEmpty(),
                 qPrintable(QStringLiteral("went on to ") + resumedTo + QStringLiteral("; ") + report));
        QVERIFY2(shown.deletion == 1, qPrintable(report));
        if (fillPassesForLevel(level) > 0)
            QVERIFY2(shown.fill == (kind == Flow::Fragments ? 1 : 0), qPrintable(report));
    }

    if (what == Event::NewHandle || what == Event::SecondPhone) {
        // The same phone is recognised by its id and finishes the run; another is never taken for it.
        QVERIFY2(qobject_cast<EraseAllDataFinishedView *>(driver.model(feature)->stackedWidget()->currentWidget()),
                 qPrintable(report));
        QCOMPARE(driver.window()->connectedDevice(), qulonglong(what == Event::NewHandle ? newHandle : handle));
        QVERIFY(!driver.logText().contains(QStringLiteral("connect to ios device start. IBaseDevice:%1")
                                               .arg(unsigned(second), 8, 16, QLatin1Char('0'))));
    }

    if (isIdEvent(what)) {
        // Never another phone taken for the one that restarts.
        QVERIFY2(!driver.logText().contains(QStringLiteral("connect to ios device start. IBaseDevice:%1")
                                                .arg(unsigned(second), 8, 16, QLatin1Char('0'))),
                 qPrintable(report));
    }
    if (what == Event::NoId || what == Event::InfoUnreadable) {
        // Without an id the run never starts.
        QVERIFY2(boxes.texts.join(QString()).contains(QLatin1String(kUnknownIdText)), qPrintable(report));
        QVERIFY2(!erased && !filled, qPrintable(report));
    } else if (what == Event::BaseInfoUnreadable || what == Event::OtherPhone || what == Event::OtherPhoneBoxOpen) {
        // The phone is known again by its id and finishes the run.
        QVERIFY2(qobject_cast<EraseAllDataFinishedView *>(driver.model(feature)->stackedWidget()->currentWidget()),
                 qPrintable(report));
        QCOMPARE(driver.window()->connectedDevice(), qulonglong(handle));
    }
}

QTEST_MAIN(TestEraseSweep)
#include "TestEraseSweep.moc"
