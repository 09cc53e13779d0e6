// The date forms: ISO text as stored, DD/MM/YYYY as shown and typed.
#include "engine/foundation/dates.h"

#include <QtTest>

// Checks both date readers on one table, the two writers and their round trip, and how dmy shows
// stored text that is not an ISO date.
class TestDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both readers on the same table: `kind` names the reader, an invalid
    // `expected` means the text must be refused.
    void reading_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("dmy full") << "dmy" << "05/01/2026" << QDate(2026, 1, 5);
        QTest::newRow("dmy one digit day and month") << "dmy" << "5/1/2026" << QDate(2026, 1, 5);
        QTest::newRow("dmy blanks around") << "dmy" << "  31/12/2025 " << QDate(2025, 12, 31);
        QTest::newRow("dmy leap day") << "dmy" << "29/02/2024" << QDate(2024, 2, 29);
        QTest::newRow("dmy no leap day") << "dmy" << "29/02/2025" << QDate();
        QTest::newRow("dmy day that does not exist") << "dmy" << "31/04/2026" << QDate();
        QTest::newRow("dmy month 13") << "dmy" << "01/13/2026" << QDate();
        QTest::newRow("dmy two-digit year") << "dmy" << "05/01/26" << QDate();
        QTest::newRow("dmy dashes") << "dmy" << "05-01-2026" << QDate();
        QTest::newRow("dmy ISO text") << "dmy" << "2026-01-05" << QDate();
        QTest::newRow("dmy trailing text") << "dmy" << "05/01/2026x" << QDate();
        QTest::newRow("dmy empty") << "dmy" << "" << QDate();
        QTest::newRow("iso") << "iso" << "2026-01-05" << QDate(2026, 1, 5);
        QTest::newRow("iso leap day") << "iso" << "2024-02-29" << QDate(2024, 2, 29);
        QTest::newRow("iso no leap day") << "iso" << "2025-02-29" << QDate();
        QTest::newRow("iso one-digit month") << "iso" << "2026-1-05" << QDate();
        QTest::newRow("iso blanks are not trimmed") << "iso" << " 2026-01-05" << QDate();
        QTest::newRow("iso with a time") << "iso" << "2026-01-05T10:00" << QDate();
        QTest::newRow("iso shown form") << "iso" << "05/01/2026" << QDate();
        QTest::newRow("iso empty") << "iso" << "" << QDate();
    }
    void reading()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        // Any kind other than "dmy" goes to the ISO reader.
        const std::optional<QDate> got = kind == QLatin1String("dmy") ? parse_dmy(text) : parse_iso(text);
        // An invalid expected date means the reader must give no value; an accepted text must give
        // exactly the expected day.
        QCOMPARE(got.has_value(), expected.isValid());
        if (got) QCOMPARE(*got, expected);
    }

    void writing_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("iso_text");
        QTest::addColumn<QString>("dmy_text");
        QTest::newRow("padded") << QDate(2026, 1, 5) << "2026-01-05" << "05/01/2026";
        QTest::newRow("year end") << QDate(2025, 12, 31) << "2025-12-31" << "31/12/2025";
        QTest::newRow("leap day") << QDate(2024, 2, 29) << "2024-02-29" << "29/02/2024";
    }
    void writing()
    {
        QFETCH(QDate, date);
        QFETCH(QString, iso_text);
        QFETCH(QString, dmy_text);
        // iso and dmy pad day and month to two digits, as the "padded" row shows.
        QCOMPARE(iso(date), iso_text);
        QCOMPARE(dmy(date), dmy_text);
        // dmy also takes stored ISO text and gives the shown form.
        QCOMPARE(dmy(iso_text), dmy_text);
        // Each written form reads back to the same day.
        QCOMPARE(parse_iso(iso(date)), std::optional<QDate>(date));
        QCOMPARE(parse_dmy(dmy(date)), std::optional<QDate>(date));
    }

    // A stored day that is not ISO text is shown as it is, not as an empty cell.
    void showing_a_damaged_stored_day_keeps_its_text_data()
    {
        // Texts that are not valid ISO dates, including "2026-02-30", which has the right shape
        // but names no real day.
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("shown form stored") << "05/01/2026";
        QTest::newRow("impossible day") << "2026-02-30";
        QTest::newRow("words") << "ahir";
    }
    void showing_a_damaged_stored_day_keeps_its_text()
    {
        QFETCH(QString, stored);
        // Text that is not a valid ISO date comes back unchanged instead of as an empty string.
        QCOMPARE(dmy(stored), stored);
    }
};

// Runs the test slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestDates)
#include "test_dates.moc"
