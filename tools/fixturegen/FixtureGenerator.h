#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <random>

// How much of everything a generated fixture holds.
struct FixtureCounts
{
    int junkPerKind = 40;
    int tempFiles = 180;
    int largeFiles = 14;
    int photos = 420;
    int contacts = 160;
    int conversations = 40;
    int messages = 600; // text messages over all conversations
    int calls = 220;
    int notes = 45;
    int history = 260;
    int cookies = 140;
    int cache = 80;
    int calendar = 90;
    int bookmarks = 60;
    int voiceMemos = 24;
    int whatsapp = 400; // messages over all conversations
    int viber = 150;
    int kik = 120;
    int wechat = 380;              // messages over all accounts
    int deletedPercent = 12;       // share of records that are deleted traces
    qint64 otherData = 8000000000; // the user's data the lists do not show
};

// Builds a believable fixture: names in several scripts, empty fields where
// real devices leave them, deleted traces among the live records. The same
// seed and counts give the same fixture.
class FixtureGenerator
{
public:
    FixtureGenerator(const FixtureCounts &counts, quint64 seed);
    QJsonObject generate();

private:
    int between(int low, int high);
    qint64 between64(qint64 low, qint64 high);
    bool chance(int percent);
    bool deleted();
    template<typename T> const T &pick(const QList<T> &list) { return list.at(between(0, list.size() - 1)); }
    qint64 deviceTime();
    QString phoneNumber();
    QString personName();

    QJsonArray junk(const QString &kind, int count);
    QJsonArray tempFiles();
    QJsonArray largeFiles();
    QJsonArray photos();
    QJsonArray apps();
    QJsonArray contacts();
    QJsonArray messages();
    QJsonArray calls();
    QJsonArray notes();
    QJsonArray history();
    QJsonArray cookies();
    QJsonArray cache();
    QJsonArray calendar();
    QJsonArray bookmarks();
    QJsonArray voiceMemos();
    QJsonArray whatsapp();
    QJsonArray viber();
    QJsonArray kik();
    QJsonArray wechat();

    FixtureCounts m_counts;
    std::mt19937_64 m_random;
    QStringList m_contactNumbers; // numbers of the generated contacts
    qint64 m_listedBytes = 0;
};
