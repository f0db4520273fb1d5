/*
 * Tests formatSize, which turns a byte count into a number followed by a unit text, and
 * sumAppItemSizes, which totals AppResultInfo records, along with the record's defaults, equality
 * and copying. The size rows pin where each unit begins: a value moves to the next unit only when
 * it is strictly above 1024 of the current one, and GB is the largest unit. A stub translator
 * checks that the unit texts are translated in the QObject context.
 */
#include "AppResultInfo.h"
#include "SizeText.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QVariant>
#include <QtTest>

namespace {

// Answers the unit texts as a French translation would, but only in the context
// the size text is meant to use.
class UnitTranslator : public QTranslator
{
public:
    // Answers only in the QObject context. An empty result makes Qt fall back to the source text,
    // which is why MB stays untranslated.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return {};
        if (qstrcmp(source, "KB") == 0)
            return QStringLiteral("Ko");
        if (qstrcmp(source, "Byte") == 0)
            return QStringLiteral("octet");
        return {};
    }
    // Overridden so that the translator, which loads no file, does not count as empty.
    bool isEmpty() const override { return false; }
};

// Builds a record with only the identifier and the total size set.
AppResultInfo app(const QString &id, quint64 size)
{
    AppResultInfo a;
    a.identifier = id;
    a.size = size;
    return a;
}

} // namespace

class TestSizeText : public QObject
{
    Q_OBJECT
private slots:
    void formatSize_data();
    void formatSize();
    void unitsAreTranslated();
    void sumAppItemSizes_data();
    void sumAppItemSizes();
    void appRecordDefaults();
    void appRecordEquality_data();
    void appRecordEquality();
    void appRecordCopiesKeepSize();
};

void TestSizeText::formatSize_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // Binary units, where each step is a factor of 1024.
    const quint64 KiB = 1024, MiB = KiB * KiB, GiB = MiB * KiB, TiB = GiB * KiB;
    QTest::newRow("0") << quint64(0) << 2 << "0.00Byte";
    QTest::newRow("1023") << quint64(1023) << 2 << "1023.00Byte";
    // Exactly 1024 stays in bytes because the switch needs a value above 1024.
    QTest::newRow("1024 is not above 1024") << KiB << 2 << "1024.00Byte";
    // 1025 / 1024 is about 1.001, which rounds to 1.00 at two decimals.
    QTest::newRow("1025") << quint64(1025) << 2 << "1.00KB";
    // 1536 / 1024 = 1.5.
    QTest::newRow("1536") << quint64(1536) << 2 << "1.50KB";
    QTest::newRow("1 MiB stays KB") << MiB << 2 << "1024.00KB";
    QTest::newRow("1 MiB + 1") << MiB + 1 << 2 << "1.00MB";
    QTest::newRow("1 GiB stays MB") << GiB << 2 << "1024.00MB";
    QTest::newRow("5 GiB") << 5 * GiB << 2 << "5.00GB";
    // There is no unit above GB, so 2 TiB shows as 2048 GB.
    QTest::newRow("2 TiB stays GB") << 2 * TiB << 2 << "2048.00GB";
    QTest::newRow("1025 GiB") << 1025 * GiB << 2 << "1025.00GB";
    // 2^63 / 2^30 = 2^33 = 8589934592. The count must stay unsigned and not turn negative.
    QTest::newRow("2^63 is not negative") << (quint64(1) << 63) << 2 << "8589934592.00GB";
    // (2^64 − 1) / 2^30 is just under 2^34 = 17179869184 and rounds up to it at two decimals.
    QTest::newRow("2^64 - 1") << ~quint64(0) << 2 << "17179869184.00GB";
    QTest::newRow("three decimals") << quint64(1536) << 3 << "1.500KB";
    // Zero decimals leaves no decimal point.
    QTest::newRow("no decimals") << quint64(3 * MiB) << 0 << "3MB";
}

void TestSizeText::formatSize()
{
    QFETCH(quint64, bytes);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(::formatSize(bytes, decimals), expected);
}

void TestSizeText::unitsAreTranslated()
{
    UnitTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // All three values are formatted while the translator is installed. It is removed before the
    // compares so that a failing compare cannot leave it installed.
    const QString kb = ::formatSize(1536, 2);
    const QString bytes = ::formatSize(12, 2);
    const QString mb = ::formatSize(3 * 1024 * 1024, 2);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(kb, QStringLiteral("1.50Ko"));
    QCOMPARE(bytes, QStringLiteral("12.00octet"));
    // No translation is given for MB, so the source text stands.
    QCOMPARE(mb, QStringLiteral("3.00MB"));
}

void TestSizeText::sumAppItemSizes_data()
{
    QTest::addColumn<QList<AppResultInfo>>("apps");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("empty") << QList<AppResultInfo>() << qint64(0);
    QTest::newRow("one") << QList<AppResultInfo>{app("a", 42)} << qint64(42);
    // Expected 3 × 2^32 + 5 + 0 + 7 = 12884901888 + 12 = 12884901900, which a 32-bit sum would
    // overflow.
    QTest::newRow("several, beyond 32 bits")
        << QList<AppResultInfo>{app("a", 5), app("b", quint64(3) << 32), app("c", 0), app("d", 7)}
        << ((qint64(3) << 32) + 12);
    // The parts disagree with the total here: only size is summed, 100 + 1 = 101, and checked does
    // not exclude the record.
    AppResultInfo stale = app("s", 100);
    stale.appSize = 1;
    stale.dataSize = 2;
    stale.checked = true;
    QTest::newRow("total size counts, not its parts") << QList<AppResultInfo>{stale, app("t", 1)} << qint64(101);
}

void TestSizeText::sumAppItemSizes()
{
    QFETCH(QList<AppResultInfo>, apps);
    QFETCH(qint64, expected);
    QCOMPARE(::sumAppItemSizes(apps), expected);
}

void TestSizeText::appRecordDefaults()
{
    // A default record has all strings empty, all numbers zero and is unchecked.
    const AppResultInfo a;
    QVERIFY(a.identifier.isEmpty() && a.name.isEmpty() && a.version.isEmpty());
    QCOMPARE(a.auxNumber, quint32(0));
    QCOMPARE(a.auxValue, qint64(0));
    QCOMPARE(a.size, quint64(0));
    QCOMPARE(a.dataSize, qint64(0));
    QCOMPARE(a.appSize, qint64(0));
    QCOMPARE(a.checked, false);
}

void TestSizeText::appRecordEquality_data()
{
    QTest::addColumn<QString>("idA");
    QTest::addColumn<QString>("nameA");
    QTest::addColumn<QString>("idB");
    QTest::addColumn<QString>("nameB");
    QTest::addColumn<bool>("equal");
    // Equality depends on the identifier alone, compared case-sensitively. Names and size do not
    // count, since b.size is 9 and a.size is 0.
    QTest::newRow("same id, other name") << "com.a"
                                         << "A"
                                         << "com.a"
                                         << "B" << true;
    QTest::newRow("same name, other id") << "com.a"
                                         << "A"
                                         << "com.b"
                                         << "A" << false;
    QTest::newRow("case counts") << "com.a"
                                 << "A"
                                 << "com.A"
                                 << "A" << false;
    // Two empty identifiers compare equal whatever the names.
    QTest::newRow("both ids empty") << ""
                                    << ""
                                    << ""
                                    << "Named" << true;
}

void TestSizeText::appRecordEquality()
{
    QFETCH(QString, idA);
    QFETCH(QString, nameA);
    QFETCH(QString, idB);
    QFETCH(QString, nameB);
    QFETCH(bool, equal);
    AppResultInfo a, b;
    a.identifier = idA;
    a.name = nameA;
    b.identifier = idB;
    b.name = nameB;
    b.size = 9;
    // Both operators are checked so that != cannot disagree with ==.
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void TestSizeText::appRecordCopiesKeepSize()
{
    AppResultInfo a;
    a.identifier = QStringLiteral("com.example");
    a.name = QStringLiteral("Example");
    a.version = QStringLiteral("2.1");
    // Edge values, the largest 32-bit unsigned number and a negative signed one, expose narrowing
    // or sign changes during copying.
    a.auxNumber = 0xffffffffu;
    a.auxValue = -5;
    a.appSize = 10;
    a.dataSize = 20;
    a.size = 999; // not the sum of its parts: copies must not recompute it
    a.checked = true;
    const AppResultInfo copy(a);
    AppResultInfo assigned;
    assigned = a;
    // The QVariant round trip relies on the type being declared as a Qt metatype.
    const AppResultInfo viaVariant = QVariant::fromValue(a).value<AppResultInfo>();
    // Copy construction, assignment and the variant round trip must each keep every field.
    for (const AppResultInfo &c : {copy, assigned, viaVariant}) {
        QCOMPARE(c.identifier, a.identifier);
        QCOMPARE(c.name, a.name);
        QCOMPARE(c.version, a.version);
        QCOMPARE(c.auxNumber, a.auxNumber);
        QCOMPARE(c.auxValue, a.auxValue);
        QCOMPARE(c.size, quint64(999));
        QCOMPARE(c.appSize, a.appSize);
        QCOMPARE(c.dataSize, a.dataSize);
        QCOMPARE(c.checked, true);
    }
}

QTEST_GUILESS_MAIN(TestSizeText)
#include "TestSizeText.moc"
