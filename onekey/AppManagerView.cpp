/*
 * Lists apps in a five-column table: a tick box, icon and name, version, size, and a marker column
 * that shows a removal in progress or finished. Each tick is written both into the view's own copy
 * of the list and into the shared one-key result in CGlobalData under its mutex, matched by row
 * index. The Remove button and the header's select-all box follow the ticks. Remove asks for
 * confirmation and only emits removeRequested; the receiver reports back through showRemoving,
 * showAppEnded and ReenableView, which lock the ticks and mark rows until the run ends.
 */
#include "AppManagerView.h"

#include "AppManagerSubWidget.h"
#include "AppStyle.h"
#include "GlobalData.h"
#include "OneKeyPage.h"
#include "ResultPageBack.h"
#include "SizeText.h"
#include "ZuCustomNOButton.h"
#include "ZuLineDelegate.h"
#include "ZuMessageBox.h"
#include "ZuMovieGate.h"
#include "ZuStyleTableWidget.h"
#include "ZuTableSubWidget.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

#include <mutex>

namespace {
// Text colours for the Remove button's disabled and enabled looks; setRemoveEnabled keeps them
// paired with its enabled state.
const QString kRemoveGrey = QStringLiteral("QPushButton{color:#999999;}");
const QString kRemoveWhite = QStringLiteral("QPushButton{color:#ffffff;}");

// A name that could leave the icon folder or is no file name at all.
bool unsafeFileName(const QString &name)
{
    // Any "..", not only a whole path component, is refused, so "a..b" falls back to the default
    // icon while "com.example.app" is accepted.
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return true;
    for (const QChar c : name) {
        // Separators and ':' would let the name point outside the icon folder or at a drive;
        // control characters make no valid file name.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    QFont font(QObject::tr("Segoe UI"));
    font.setPointSize(10);
    font.setWeight(QFont::Normal);
    item->setFont(font);
    return item;
}
} // namespace

AppManagerView::AppManagerView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AppManagerView"));
    setWindowTitle(QStringLiteral("AppManagerView"));
    resize(866, 610);
    // setupForm must run first, because setupTable styles m_tableWidget and m_pushButtonUninstall,
    // which setupForm creates.
    setupForm();
    setupTable();
    connect(m_pushButtonUninstall, &ZuCustomNOButton::clicked, this, &AppManagerView::SLOT_UninstallCheckedApp);
    connect(m_pushButtonBack, &ZuCustomNOButton::clicked, this, &AppManagerView::slotShowBackView);
}

AppManagerView::~AppManagerView() = default;

void AppManagerView::setupForm()
{
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(26);
    grid->setContentsMargins(0, 0, 0, 24);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    m_tableWidget = new ZuStyleTableWidget(this);
    m_tableWidget->setObjectName(QStringLiteral("tableWidget"));
    column->addWidget(m_tableWidget);
    // A 1 px grey line under the table, ending 10 px short of its right edge.
    auto *ruleHolder = new QWidget(this);
    ruleHolder->setObjectName(QStringLiteral("widget"));
    ruleHolder->setFixedHeight(1);
    auto *ruleLayout = new QGridLayout(ruleHolder);
    ruleLayout->setSpacing(0);
    ruleLayout->setContentsMargins(0, 0, 10, 0);
    auto *rule = new QLabel(ruleHolder);
    rule->setObjectName(QStringLiteral("label"));
    rule->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    ruleLayout->addWidget(rule);
    column->addWidget(ruleHolder);
    grid->addLayout(column, 0, 0);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(32, 0, 32, 0);
    QFont buttonFont(QStringLiteral("Segoe UI"));
    buttonFont.setPointSize(11);
    buttonFont.setWeight(QFont::Normal);

    m_pushButtonBack = new ZuCustomNOButton(this);
    m_pushButtonBack->setObjectName(QStringLiteral("pushButton_back"));
    m_pushButtonBack->setFixedButtonSize(110, 30);
    m_pushButtonBack->setTextFont(buttonFont);
    m_pushButtonBack->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
    m_pushButtonBack->setText(tr("     Back"));
    m_pushButtonBack->setStateImages(QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                                     QStringLiteral("back_button_pressing.png"), QString(),
                                     QStringLiteral("back_button_disable.png"));
    m_pushButtonBack->setTextRect(QRect(0, 0, 110, 30));
    m_pushButtonBack->setStateTextColors(QColor(41, 144, 255), Qt::white, Qt::white, Qt::white, Qt::white);
    buttons->addWidget(m_pushButtonBack);
    buttons->addItem(new QSpacerItem(378, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pushButtonUninstall = new ZuCustomNOButton(this);
    m_pushButtonUninstall->setObjectName(QStringLiteral("pushButton_uninstall"));
    m_pushButtonUninstall->setFixedButtonSize(90, 30);
    m_pushButtonUninstall->setTextFont(buttonFont);
    m_pushButtonUninstall->setText(tr("Remove"));
    m_pushButtonUninstall->setStateImages(
        QStringLiteral("common1_button_normal.png"), QStringLiteral("common_button_hover.png"),
        QStringLiteral("common_button_pressing.png"), QString(), QStringLiteral("common_button_disable.png"));
    m_pushButtonUninstall->setTextRect(QRect(0, 0, 90, 30));
    m_pushButtonUninstall->setStateTextColors(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    buttons->addWidget(m_pushButtonUninstall);
    grid->addLayout(buttons, 1, 0);
}

void AppManagerView::setupTable()
{
    const AppStyle &style = AppStyle::instance();
    QTableWidget *table = m_tableWidget;
    table->setColumnCount(ColumnCount);
    table->setRowCount(0);
    // The widths add up to 881 px; every column is fixed, so the header cannot be dragged wider.
    const int widths[ColumnCount] = {96, 230, 200, 270, 85};
    // Column 0 holds room for the select-all box; spaces need no translation.
    const QStringList labels = {QStringLiteral("      "), QString(), tr("Version"), tr("Size"), QString()};
    for (int c = 0; c < ColumnCount; ++c) {
        auto *header = new QTableWidgetItem(labels.at(c));
        // The marker column, the last one, keeps the default header font.
        if (c <= SizeColumn)
            header->setFont(style.fontForStyle(8));
        table->setHorizontalHeaderItem(c, header);
        table->setColumnWidth(c, widths[c]);
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    }
    table->verticalHeader()->setMinimumSectionSize(25);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setFixedHeight(40);
    table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: #FFFFFF;color: #616c72;border: 0px solid "
                       "#e8e8e8;border-width:0px 0px 0.5px 0px;border-color: #e8e8e8;}"));
    // Clicks on the header neither sort nor select.
    table->horizontalHeader()->setEnabled(false);

    auto *appLabel = new QLabel(tr("App"), table);
    appLabel->setObjectName(QStringLiteral("labelApp"));
    // Over the whole header's height, so its text is centred on the same line as the others'.
    appLabel->setGeometry(143, 0, 100, table->horizontalHeader()->height());
    appLabel->setFont(style.fontForStyle(9));
    appLabel->setStyleSheet(QStringLiteral("color: #616c72"));
    appLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    appLabel->setAttribute(Qt::WA_TranslucentBackground);

    m_selectAll = new QCheckBox(table);
    m_selectAll->setObjectName(QStringLiteral("checkBoxSelectAll"));
    // The y offset of 13 = (40 - 14) / 2 centres the 14 px box in the 40 px header.
    m_selectAll->setGeometry(66, 13, 14, 14); // the box pictures are 14 px
    m_selectAll->setAttribute(Qt::WA_TranslucentBackground);
    m_selectAll->setStyleSheet(AppManagerSubWidget::indicatorStyleSheet());
    m_selectAll->setChecked(true);
    connect(m_selectAll, &QCheckBox::clicked, this, &AppManagerView::SetAppChecked);

    table->setFocusPolicy(Qt::NoFocus);
    table->setFont(style.fontForStyle(8));
    auto *delegate = new ZuLineDelegate(table);
    table->setItemDelegate(delegate);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setStyleSheet(QStringLiteral("background-color: #f5f5f5;alternate-background-color:#FFFFFF;"
                                        "selection-background-color:#e5f2ff;selection-color:#000000;"));

    // Remove starts disabled, since no row is ticked until SetApps fills the table and the user
    // ticks one.
    m_pushButtonUninstall->setStyleSheet(kRemoveGrey);
    m_pushButtonUninstall->setButtonEnabled(false);
    // One movie is shared by every busy marker label, so all busy rows animate in step.
    m_busyMovie = new QMovie(style.skinPath() + QStringLiteral("unloading_white.gif"), QByteArray(), this);
    ZuMovieGate::attach(m_busyMovie, this);
    m_busyMovie->start();
}

QString AppManagerView::iconPathFor(const QString &name)
{
    // Example: the name "Notes" looks for tempPath + "appIconTemp/Notes.png"; an unsafe name or a
    // missing file gives the skin's app_default.png.
    if (!unsafeFileName(name)) {
        const QString path =
            AppStyle::instance().tempPath() + QStringLiteral("appIconTemp/") + name + QStringLiteral(".png");
        if (QFileInfo(path).isFile())
            return path;
    }
    return AppStyle::instance().skinPath() + QStringLiteral("app_default.png");
}

void AppManagerView::ClearSelectAll()
{
    // Blocks the select-all box's signals during the change, so nothing connected to it reacts to
    // this reset.
    const QSignalBlocker blocker(m_selectAll);
    m_selectAll->setCheckState(Qt::Unchecked);
}

void AppManagerView::setRemoveEnabled(bool enabled)
{
    m_pushButtonUninstall->setButtonEnabled(enabled);
    m_pushButtonUninstall->setStyleSheet(enabled ? kRemoveWhite : kRemoveGrey);
}

void AppManagerView::SetApps(const QList<AppResultInfo> &apps)
{
    // The new rows are all added unticked, so Remove starts disabled.
    setRemoveEnabled(false);
    m_apps = apps;
    m_tableWidget->setRowCount(0);
    for (const AppResultInfo &app : apps)
        appendRow(app, iconPathFor(app.name));
}

void AppManagerView::appendRow(const AppResultInfo &app, const QString &iconPath)
{
    QTableWidget *table = m_tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, 50);
    auto *box = new AppManagerSubWidget;
    box->SetInfo(app);
    box->setChecked(false);
    // Every user click on a row's box recounts all rows rather than adjusting a running total.
    connect(box, &AppManagerSubWidget::onCheckedState, this, &AppManagerView::SetUnintallPushButtonState);
    table->setCellWidget(row, CheckColumn, box);
    auto *name = new ZuTableSubWidget;
    name->SetIcon(iconPath);
    name->SetName(app.name);
    table->setCellWidget(row, NameColumn, name);
    table->setItem(row, VersionColumn, centredItem(app.version));
    table->setItem(row, SizeColumn, centredItem(formatSize(app.size, 2)));
    // The first row is selected so that the freshly filled table shows a current row.
    if (row == 0)
        table->selectRow(0);
}

void AppManagerView::writeChecked(int row, bool checked)
{
    // Row i is taken to be index i in both m_apps and the store's list. Each list is
    // bounds-checked on its own, so a row beyond one list still updates the other.
    if (row < m_apps.size())
        m_apps[row].checked = checked;
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> locker(store->mutex());
    QList<AppResultInfo> &list = store->m_oneKeyResult.m_apps;
    if (row < list.size())
        list[row].checked = checked;
}

void AppManagerView::SetAppChecked(bool check)
{
    const int rows = m_tableWidget->rowCount();
    // With an empty table, the select-all box cannot stay ticked and there is nothing to remove.
    if (rows == 0) {
        m_selectAll->setCheckState(Qt::Unchecked);
        setRemoveEnabled(false);
        return;
    }
    m_selectAll->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    setRemoveEnabled(check);
    for (int row = 0; row < rows; ++row) {
        if (auto *box = qobject_cast<AppManagerSubWidget *>(m_tableWidget->cellWidget(row, CheckColumn)))
            box->setChecked(check);
        writeChecked(row, check);
    }
}

void AppManagerView::SetUnintallPushButtonState(bool)
{
    // The store's size is read in its own scope because writeChecked takes the same std::mutex,
    // which is not recursive.
    int storeCount = 0;
    {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        storeCount = store->m_oneKeyResult.m_apps.size();
    }
    // Only rows present in both the table and the store are counted.
    const int rows = qMin(storeCount, m_tableWidget->rowCount());
    int ticked = 0;
    for (int row = 0; row < rows; ++row) {
        auto *box = qobject_cast<AppManagerSubWidget *>(m_tableWidget->cellWidget(row, CheckColumn));
        const bool checked = box && box->isChecked();
        writeChecked(row, checked);
        ticked += checked ? 1 : 0;
    }
    setRemoveEnabled(ticked >= 1);
    // Example with three apps in the store: all three ticked gives Checked; one or two give
    // PartiallyChecked with Remove enabled; none gives Unchecked with Remove disabled.
    m_selectAll->setCheckState(ticked > 0 && ticked == storeCount ? Qt::Checked
                               : ticked > 0                       ? Qt::PartiallyChecked
                                                                  : Qt::Unchecked);
}

void AppManagerView::SLOT_UninstallCheckedApp()
{
    bool ticked = false;
    // Stops at the first ticked row; with none ticked, no question is asked.
    for (int row = 0; row < m_tableWidget->rowCount() && !ticked; ++row) {
        auto *box = qobject_cast<AppManagerSubWidget *>(m_tableWidget->cellWidget(row, CheckColumn));
        ticked = box && box->isChecked();
    }
    if (!ticked)
        return;

    ZuMessageBox box(tr("Remove the selected apps?"), QString(), ZuMessageBox::Yes | ZuMessageBox::No, this);
    box.setButtonTexts(tr("Remove"), tr("Cancel"), tr("OK"), tr("Cancel"));
    box.exec();
    // Any answer but Yes leaves the list as it is.
    if (box.getResult() != ZuMessageBox::Yes) {
        setEnabled(true);
        m_pushButtonUninstall->setStyleSheet(kRemoveWhite);
        return;
    }
    // The removal itself is not started here; the receiver starts it and reports back through
    // showRemoving and showAppEnded.
    emit removeRequested();
}

void AppManagerView::tellNotStarted()
{
    ZuMessageBox notReady(tr("The device is not ready, so the apps could not be removed. Please connect your "
                             "device and try again."),
                          QString(), ZuMessageBox::Ok, this);
    notReady.setIconImage(QStringLiteral("tip_warning.png"));
    notReady.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    notReady.exec();
}

void AppManagerView::showRemoving(const QString &first)
{
    m_removing = true;
    // An identifier not in the table gives row -1, which markRow ignores.
    markRow(rowOf(first), Marker::Busy);
    setRemoveEnabled(false);
    m_pushButtonBack->setButtonEnabled(false);
    // The rows and the store are out of step until the run ends: no new ticks meanwhile.
    setTicksEnabled(false);
}

void AppManagerView::showAppEnded(const QString &identifier, bool removed, const QString &next)
{
    // A failed removal clears the busy marker instead of leaving it spinning; the next app, if one
    // is named, becomes busy.
    markRow(rowOf(identifier), removed ? Marker::Done : Marker::None);
    if (!next.isEmpty())
        markRow(rowOf(next), Marker::Busy);
}

void AppManagerView::setTicksEnabled(bool enabled)
{
    m_selectAll->setEnabled(enabled);
    for (int row = 0; row < m_tableWidget->rowCount(); ++row) {
        // The whole cell widget is disabled, which disables the box inside it.
        if (QWidget *box = m_tableWidget->cellWidget(row, CheckColumn))
            box->setEnabled(enabled);
    }
}

int AppManagerView::rowOf(const QString &identifier) const
{
    for (int row = 0; row < m_tableWidget->rowCount(); ++row) {
        auto *box = qobject_cast<AppManagerSubWidget *>(m_tableWidget->cellWidget(row, CheckColumn));
        // The first match wins; the identifier comes from each row's stored copy of its record.
        if (box && box->info().identifier == identifier)
            return row;
    }
    return -1;
}

void AppManagerView::markRow(int row, Marker marker)
{
    if (row < 0 || row >= m_tableWidget->rowCount())
        return;
    // Clears any previous marker first, so a row carries at most one; Marker::None ends with the
    // cell empty.
    m_tableWidget->removeCellWidget(row, MarkerColumn);
    if (marker == Marker::None)
        return;
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    if (marker == Marker::Busy) {
        label->setObjectName(QStringLiteral("busyMarker"));
        label->setMovie(m_busyMovie);
    } else {
        label->setObjectName(QStringLiteral("doneMarker"));
        label->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("unloading_completed.png")));
    }
    m_tableWidget->setCellWidget(row, MarkerColumn, label);
}

QString AppManagerView::markerOf(int row) const
{
    const QWidget *marker = m_tableWidget->cellWidget(row, MarkerColumn);
    if (!marker)
        return QString();
    // Any widget in the marker column other than the busy label is reported as "done".
    return marker->objectName() == QLatin1String("busyMarker") ? QStringLiteral("busy") : QStringLiteral("done");
}

void AppManagerView::ReenableView()
{
    // Remove is left as it is; it follows the next tick change.
    m_removing = false;
    setEnabled(true);
    setTicksEnabled(true);
    m_pushButtonBack->setButtonEnabled(true);
}

void AppManagerView::slotShowBackView()
{
    const int target = resultPageBackTarget(this);
    // A negative target emits nothing.
    if (target >= 0)
        emit onShowBackView(target);
}
