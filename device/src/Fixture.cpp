/*
 * Turns a fixture JSON file into a Fixture: a DeviceProfile read from the "device" object and
 * DeviceContent lists built from the "content" object. load reads the file and hands its bytes to
 * parse. parse checks the device fields, reads each record through readRecord, which recurses into
 * the record's single list of children and vets numbers with checkNumbers. Space is then balanced:
 * the listed records must fit in totalSpace minus systemSpace, and any used space they leave over
 * is booked as other data. Every failure returns false with a message naming the offending field.
 */
#include "Fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace {

// Children of a record: a WeChat account's conversations, a conversation's
// messages, a message's or a note's attachments. A record has one kind.
const char *const kChildKeys[] = {"sessions", "messages", "attachments"};

// Numbers the library reads from records (sizes, times, counts, flags): each must
// be a JSON number or an integer text within the exactly representable range, so
// every cast and sum on them is defined. Sizes must not be negative.
const char *const kNumberKeys[] = {"size", "appSize", "dataSize", "time",      "duration", "callType", "start",
                                   "end",  "created", "expires",  "direction", "kind",     "width",    "height"};
// Keys summed into a record's size; each of them must be non-negative.
const char *const kSizeKeys[] = {"size", "appSize", "dataSize"};
// Doubles hold every integer exactly up to this magnitude, so values within it convert to qint64
// without loss. Three of them summed still stay far below the qint64 limit.
constexpr double kLargestNumber = 9007199254740992.0; // 2^53

bool inRange(double value)
{
    // NaN and infinities fail isfinite. A text beyond the range is turned into HUGE_VAL before
    // this test, so it fails here too.
    return std::isfinite(value) && std::fabs(value) <= kLargestNumber;
}

bool checkNumbers(const QJsonObject &obj, const QString &where, QString *error)
{
    // Any field holding a JSON number is checked, whatever its key. Only the keys in kNumberKeys
    // may also hold integer text; other strings, bools, arrays and objects pass unchecked.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const QString field = QStringLiteral("%1.%2").arg(where, it.key());
        const bool numeric = std::any_of(std::begin(kNumberKeys), std::end(kNumberKeys),
                                         [&](const char *key) { return it.key() == QLatin1String(key); });
        double value = 0;
        if (it.value().isDouble()) {
            value = it.value().toDouble();
        } else if (numeric && it.value().isString()) {
            bool ok = false;
            // Text must be a whole integer, so "12.5" or "1e3" fails toLongLong and is rejected.
            const qint64 n = it.value().toString().toLongLong(&ok);
            if (!ok) {
                *error = QStringLiteral("%1 is not a number").arg(field);
                return false;
            }
            value = static_cast<double>(n);
            // Converting a large qint64 to double rounds it, so "9007199254740993" would become
            // exactly 2^53 and pass. Values past ±2^53 are therefore forced out of range instead.
            if (n > static_cast<qint64>(kLargestNumber) || n < -static_cast<qint64>(kLargestNumber))
                value = HUGE_VAL;
        } else {
            continue;
        }
        if (!inRange(value)) {
            *error = QStringLiteral("%1 is out of range (at most 2^53 in size)").arg(field);
            return false;
        }
        const bool size = std::any_of(std::begin(kSizeKeys), std::end(kSizeKeys),
                                      [&](const char *key) { return it.key() == QLatin1String(key); });
        // Only a size key below zero fails; a negative time, direction or kind is allowed.
        if (size && value < 0) {
            *error = QStringLiteral("%1 is negative").arg(field);
            return false;
        }
    }
    return true;
}

// Bytes of the records and their children; false when the sum overflows.
bool addSizes(const QVector<ContentRecord> &records, qint64 *sum)
{
    for (const ContentRecord &record : records) {
        // Recurses into children, so a conversation's messages and their attachments all count.
        // __builtin_add_overflow reports an overflow, and that ends the walk with false.
        if (__builtin_add_overflow(*sum, record.size, sum) || !addSizes(record.children, sum))
            return false;
    }
    return true;
}

// A device number: a JSON number within 0 .. 2^53.
bool deviceNumber(const QJsonObject &device, const char *key, qint64 fallback, qint64 *out, QString *error)
{
    const QJsonValue value = device.value(QLatin1String(key));
    if (value.isUndefined()) {
        *out = fallback;
        return true;
    }
    // Rejects non-numbers, non-finite or too large values, and negatives. A fraction passes and is
    // truncated by the cast below, so 1.9 reads as 1.
    if (!value.isDouble() || !inRange(value.toDouble()) || value.toDouble() < 0) {
        *error = QStringLiteral("device.%1 is not a number from 0 to 2^53").arg(QLatin1String(key));
        return false;
    }
    *out = static_cast<qint64>(value.toDouble());
    return true;
}

bool readRecord(const QJsonValue &value, const QString &where, ContentRecord *out, QString *error)
{
    if (!value.isObject()) {
        *error = QStringLiteral("%1 is not an object").arg(where);
        return false;
    }
    QJsonObject obj = value.toObject();
    ContentRecord record;
    // Each record, and each child, takes its own newRecordHandle value when it is read.
    record.handle = newRecordHandle();
    bool hasChildren = false;
    for (const char *key : kChildKeys) {
        const QJsonValue children = obj.value(QLatin1String(key));
        if (children.isUndefined())
            continue;
        // A record may carry only one of sessions, messages or attachments. A second list fails
        // even when it is empty.
        if (hasChildren) {
            *error = QStringLiteral("%1 has more than one list of children").arg(where);
            return false;
        }
        hasChildren = true;
        if (!children.isArray()) {
            *error = QStringLiteral("%1.%2 is not an array").arg(where, QLatin1String(key));
            return false;
        }
        const QJsonArray array = children.toArray();
        record.children.reserve(array.size());
        for (int i = 0; i < array.size(); ++i) {
            ContentRecord child;
            if (!readRecord(array.at(i), QStringLiteral("%1.%2[%3]").arg(where, QLatin1String(key)).arg(i), &child,
                            error))
                return false;
            record.children.append(child);
        }
        // Removing the child list keeps arrays out of fields and out of checkNumbers, which then
        // sees only the record's own values.
        obj.remove(QLatin1String(key));
    }
    if (!checkNumbers(obj, where, error))
        return false;
    record.fields = obj;
    record.deleted = record.flag("deleted");
    // The size is the sum of the three size keys: size 0, appSize 100 and dataSize 50 give 150.
    record.size = record.number("size") + record.number("appSize") + record.number("dataSize");
    if (record.size < 0) {
        *error = QStringLiteral("%1 has a negative size").arg(where);
        return false;
    }
    *out = record;
    return true;
}

QString textOf(const QJsonObject &obj, const char *key, const QString &fallback = QString())
{
    const QJsonValue v = obj.value(QLatin1String(key));
    // A value of any other type, not only a missing one, gives the fallback.
    return v.isString() ? v.toString() : fallback;
}

} // namespace

bool Fixture::load(const QString &path, Fixture *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the device fixture %1: %2").arg(path, file.errorString());
        return false;
    }
    QString why;
    if (!parse(file.readAll(), out, &why)) {
        *error = QStringLiteral("bad device fixture %1: %2").arg(path, why);
        return false;
    }
    return true;
}

bool Fixture::parse(const QByteArray &json, Fixture *out, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // A syntax error reports Qt's message and the byte offset where parsing stopped.
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
        return false;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("the top level is not an object");
        return false;
    }
    const QJsonObject root = doc.object();
    const QJsonValue deviceValue = root.value(QLatin1String("device"));
    if (!deviceValue.isObject()) {
        *error = QStringLiteral("\"device\" is missing or not an object");
        return false;
    }
    const QJsonObject device = deviceValue.toObject();

    Fixture fixture;
    DeviceProfile &p = fixture.profile;
    // name, productType and deviceId must be non-empty texts; every other text is optional.
    for (const char *key : {"name", "productType", "deviceId"}) {
        if (!device.value(QLatin1String(key)).isString() || device.value(QLatin1String(key)).toString().isEmpty()) {
            *error = QStringLiteral("device.%1 is missing or not a text").arg(QLatin1String(key));
            return false;
        }
    }
    // Both sizes must be present; systemSpace alone may be left out, and then it reads 0.
    for (const char *key : {"totalSpace", "usedSpace"}) {
        if (!device.value(QLatin1String(key)).isDouble()) {
            *error = QStringLiteral("device.%1 is missing or not a number").arg(QLatin1String(key));
            return false;
        }
    }
    for (const char *key : {"handle", "connectAnswer"}) {
        const QJsonValue v = device.value(QLatin1String(key));
        // handle and connectAnswer are optional, but when present they must be whole numbers that
        // fit an int. For example, 2.5 or 3000000000 is rejected before toInt reads the value
        // below.
        if (!v.isUndefined()
            && (!v.isDouble() || v.toDouble() != std::trunc(v.toDouble()) || v.toDouble() < INT_MIN
                || v.toDouble() > INT_MAX)) {
            *error = QStringLiteral("device.%1 is not a whole number in the int range").arg(QLatin1String(key));
            return false;
        }
    }
    p.handle = device.value(QLatin1String("handle")).toInt(1);
    p.name = textOf(device, "name");
    p.productType = textOf(device, "productType");
    p.productVersion = textOf(device, "productVersion", QStringLiteral("16.5"));
    p.buildVersion = textOf(device, "buildVersion", QStringLiteral("20F66"));
    p.deviceId = textOf(device, "deviceId");
    p.serialNumber = textOf(device, "serialNumber");
    p.phoneNumber = textOf(device, "phoneNumber");
    p.activationState = textOf(device, "activationState", QStringLiteral("Activated"));
    p.marketingName = textOf(device, "marketingName");
    qint64 used = 0;
    if (!deviceNumber(device, "totalSpace", 0, &p.totalSpace, error)
        || !deviceNumber(device, "usedSpace", 0, &used, error)
        || !deviceNumber(device, "systemSpace", 0, &p.systemSpace, error))
        return false;
    // Example: totalSpace 64000, usedSpace 30000 and systemSpace 10000 pass. A systemSpace of
    // 40000 fails because it exceeds the used space.
    if (p.totalSpace <= 0 || used < 0 || used > p.totalSpace || p.systemSpace < 0 || p.systemSpace > used) {
        *error = QStringLiteral(
            "device sizes are inconsistent (need 0 <= systemSpace <= usedSpace <= totalSpace, totalSpace > 0)");
        return false;
    }
    p.locked = device.value(QLatin1String("locked")).toBool(false);
    p.findMyIPhone = device.value(QLatin1String("findMyIPhone")).toBool(false);
    p.backupPassword = textOf(device, "backupPassword");
    p.connectAnswer = device.value(QLatin1String("connectAnswer")).toInt(12);

    const QJsonValue contentValue = root.value(QLatin1String("content"));
    if (!contentValue.isUndefined() && !contentValue.isObject()) {
        *error = QStringLiteral("\"content\" is not an object");
        return false;
    }
    const QJsonObject content = contentValue.toObject();
    for (auto it = content.begin(); it != content.end(); ++it) {
        // Keys outside DeviceContent::kinds() are errors rather than being ignored, so a misspelt
        // kind is reported.
        if (!DeviceContent::kinds().contains(it.key())) {
            *error = QStringLiteral("content.%1 is not a known kind").arg(it.key());
            return false;
        }
        if (!it.value().isArray()) {
            *error = QStringLiteral("content.%1 is not an array").arg(it.key());
            return false;
        }
        const QJsonArray array = it.value().toArray();
        QVector<ContentRecord> &list = fixture.content.list(it.key());
        list.reserve(array.size());
        for (int i = 0; i < array.size(); ++i) {
            ContentRecord record;
            if (!readRecord(array.at(i), QStringLiteral("content.%1[%2]").arg(it.key()).arg(i), &record, error))
                return false;
            list.append(record);
        }
    }
    // The listed content must fit in the device beside the system, or the free space
    // would read 0 and every figure derived from it would be wrong.
    qint64 listed = 0;
    // Sizes are summed across every kind, not checked per kind, so the limit applies to the
    // content as a whole.
    for (const QString &kind : DeviceContent::kinds()) {
        if (!addSizes(fixture.content.list(kind), &listed)) {
            *error = QStringLiteral("the content's sizes add up beyond any device");
            return false;
        }
    }
    // With totalSpace 64000, systemSpace 10000 and usedSpace 30000, up to 54000 listed bytes are
    // accepted. Listing 12000 leaves 8000 as other data. Listing 25000 leaves 0, because used
    // space below system plus lists is clamped rather than rejected.
    if (listed > p.totalSpace - p.systemSpace) {
        *error = QStringLiteral("the content takes %1 bytes, more than the device holds beside the system "
                                "(totalSpace - systemSpace = %2)")
                     .arg(listed)
                     .arg(p.totalSpace - p.systemSpace);
        return false;
    }
    // What the lists do not account for is the user's other data.
    fixture.content.setOtherData(qMax<qint64>(0, used - p.systemSpace - listed));
    *out = fixture;
    return true;
}
