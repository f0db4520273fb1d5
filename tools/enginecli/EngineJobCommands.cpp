/*
 * Registers the job-posting and one-key record commands in the console's command and help maps.
 * Each command parses its arguments with number, which reads base 0 so codes such as 0x800 work,
 * and hands them to the controller. check and list instead lock the global store's mutex and read
 * or change its one-key scan result directly, so they see whatever the latest scan stored there.
 */
#include "EngineConsole.h"

#include <Controller.h>
#include <EngineTypes.h>
#include <GlobalData.h>
#include <OneKeyTasks.h>
#include <ScanRecords.h>

#include <QMetaMethod>

#include <functional>

namespace {
// Base-0 parse: "0x10" gives 16, and a missing or unparsable argument gives fallback.
int number(const QStringList &args, int index, int fallback = 0)
{
    bool ok = false;
    const int value = args.value(index).toInt(&ok, 0);
    return ok ? value : fallback;
}

} // namespace

void EngineConsole::addJobCommands(CController *c)
{
    auto add = [this](const char *name, const char *help, Command command) {
        m_commands.insert(QString::fromLatin1(name), command);
        m_help.insert(QString::fromLatin1(name), QString::fromLatin1(help));
    };
    add("backup", "post a backup", [c](const QStringList &) { c->PostBackupTask(); });
    // The typed codes are handed on as they are, unknown ones included.
    add("restore", "post a restore: restore <type>",
        [c](const QStringList &a) { c->PostRestoreTask(CController::RestoreType(number(a, 0))); });
    add("fill", "post a fill of the free space", [c](const QStringList &) { c->PostFillTask(); });
    add("eraseall", "post an erase-all step: eraseall <1|2|4|8>",
        [c](const QStringList &a) { c->PostEraseAllTask(CController::EraseAllStep(number(a, 0))); });
    add("scan", "post the one-key scans: scan <flags> (1 junk, 2 temp, 4 photos, 8 large, 16 apps)",
        [this, c](const QStringList &a) { m_out << "posted: " << c->PostOneKeyScan(number(a, 0)) << '\n'; });
    add("clear", "post a one-key clean: clear <code> (e.g. 0x20, 0x800, 0x1400, 0x2008, 0x10)",
        [this, c](const QStringList &a) { m_out << "posted: " << c->PostOneKeyClear(number(a, 0)) << '\n'; });
    add("check", "set the checked flag of a scanned record: check <category> <index> <0|1>",
        [this](const QStringList &a) {
            CGlobalData *store = CGlobalData::GetInstance();
            std::lock_guard<std::mutex> locker(store->mutex());
            OneKeyScanResult &r = store->m_oneKeyResult;
            const int category = number(a, 0), index = number(a, 1);
            // The flag defaults to 1, so "check <category> <index>" with no flag marks the record
            // as checked, and any nonzero value does the same.
            const bool on = number(a, 2, 1) != 0;
            // Apps and photo exports keep their own lists, and every other category goes through
            // itemList, which may return null; an unknown category or an index out of range prints
            // "no such record".
            if (category == OneKeyApps && index >= 0 && index < r.m_apps.size())
                r.m_apps[index].checked = on;
            else if (category == OneKeyPhotoExport && index >= 0 && index < r.m_photoExport.size())
                r.m_photoExport[index].m_checked = on;
            else if (QList<OneKeyItemRecord> *items = r.itemList(category);
                     items && index >= 0 && index < items->size())
                (*items)[index].m_checked = on;
            else
                m_out << "no such record\n";
        });
    add("list", "list a one-key category's records: list <category>", [this](const QStringList &a) {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        OneKeyScanResult &r = store->m_oneKeyResult;
        const int category = number(a, 0);
        // An unknown category, for which itemList returns null, prints nothing.
        if (category == OneKeyApps) {
            for (const AppResultInfo &app : r.m_apps)
                m_out << app.name << " size=" << app.size << " checked=" << app.checked << '\n';
        } else if (category == OneKeyPhotoExport) {
            for (const PhotoRecord &p : r.m_photoExport)
                m_out << p.m_deviceName << " size=" << p.m_size << " checked=" << p.m_checked << '\n';
        } else if (QList<OneKeyItemRecord> *items = r.itemList(category)) {
            for (const OneKeyItemRecord &item : *items)
                m_out << item.m_name << " size=" << item.m_size << " checked=" << item.m_checked << '\n';
        }
    });
    add("appsize", "post the app-size scan: appsize <name> ...",
        [c](const QStringList &a) { c->PostLoadAppSizeTask(a); });

    add("erasewechat", "post a WeChat erase: erasewechat <mode> <account>:<id>,<id> ...",
        [this, c](const QStringList &a) {
            QMap<qint64, QVector<qint64>> accounts;
            // Arguments from index 1 on are accounts. Example: "erasewechat 1 5:10,11 5:12" gives
            // {5: [10, 11, 12]} because a repeated account appends to the same list. A word
            // without a colon adds an account with no ids, and unparsable numbers become 0.
            for (int i = 1; i < a.size(); ++i) {
                const QStringList parts = a.at(i).split(QLatin1Char(':'));
                QVector<qint64> &list = accounts[parts.value(0).toLongLong(nullptr, 0)];
                for (const QString &id : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                    list << id.toLongLong(nullptr, 0);
            }
            // The mode defaults to 0 when the first argument is missing or is not a number.
            m_out << "posted: " << c->PostEraseWeChatDataTask(RecordEraseMode(number(a, 0)), accounts) << '\n';
        });
}
