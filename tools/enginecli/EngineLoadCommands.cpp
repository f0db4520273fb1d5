#include "EngineConsole.h"

#include <Controller.h>
#include <EngineTypes.h>
#include <GlobalData.h>

#include <mutex>

namespace {
const DataKindInfo *kindNamed(const QString &name)
{
    for (const DataKindInfo &kind : dataKinds()) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

QString kindNames()
{
    QStringList names;
    for (const DataKindInfo &kind : dataKinds())
        names << QString::fromLatin1(kind.name);
    return names.join(QLatin1Char(' '));
}
} // namespace

void EngineConsole::addLoadCommands(CController *controller)
{
    m_commands.insert(QStringLiteral("load"), [this, controller](const QStringList &args) {
        if (const DataKindInfo *kind = kindNamed(args.value(0)))
            (controller->*kind->load)();
        else
            m_out << "unknown kind: " << args.value(0) << '\n';
    });
    m_help.insert(QStringLiteral("load"),
                  QStringLiteral("post the load of a record kind: load <kind> (%1; contacts report nothing, see "
                                 "records)")
                      .arg(kindNames()));
    m_commands.insert(QStringLiteral("records"), [this](const QStringList &) {
        CGlobalData *s = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(s->Mutex());
        int weChatConversations = 0;
        for (const WeChatAccountRecord &account : s->m_weChatAccounts)
            weChatConversations += account.m_conversations.size();
        m_out << "records";
        for (const DataKindInfo &kind : dataKinds()) {
            if (kind.id != KindWeChatAccount)
                m_out << ' ' << kind.name << '=' << kind.count(*s);
        }
        m_out << " wechatconversations=" << weChatConversations << '\n';
    });
    m_help.insert(QStringLiteral("records"), QStringLiteral("print how many records of each kind the store holds"));
}

void EngineConsole::addEraseCommands(CController *controller)
{
    m_commands.insert(QStringLiteral("erase"), [this, controller](const QStringList &args) {
        const DataKindInfo *kind = kindNamed(args.value(0));
        if (kind && kind->eraseRecords) {
            QVector<qint64> ids;
            for (int i = 2; i < args.size(); ++i)
                ids << args.at(i).toLongLong(nullptr, 0);
            (controller->*kind->eraseRecords)(args.value(1).toInt(nullptr, 0), ids);
        } else if (kind && kind->eraseWhole) {
            (controller->*kind->eraseWhole)();
        } else {
            m_out << "unknown kind: " << args.value(0) << " (WeChat: erasewechat)\n";
        }
    });
    m_help.insert(QStringLiteral("erase"),
                  QStringLiteral("post a record erase: erase <kind> <mode> [id ...] (%1; the kinds erased whole "
                                 "take no mode)")
                      .arg(kindNames()));
}
