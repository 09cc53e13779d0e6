/*
 * Checks how numbers, counts, kcal and dates are written and read. The machine forms (fixed,
 * general, shortest, plain) keep the point. The shown forms and catalan use a comma. parse_typed
 * reads what a person types in a number field, and count_text chooses between the singular and
 * plural noun. Most checks are data-driven: each *_data slot fills a table, and the slot of the
 * same name runs once per row, comparing the output with the expected text.
 */
#include "common/plural.h"
#include "engine/foundation/format.h"
#include "engine/foundation/vocabulary.h"

#include <QtTest>

class TestFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Halves round to even: 2.5 → 2, 3.5 → 4. 0.125 is exact in binary, so it is a true half and
    // gives 0.12. 2.675 is stored just below the half and gives 2.67. -0.4 must give "0", not
    // "-0".
    void fixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("half down to even") << 2.5 << 0 << "2";
        QTest::newRow("half up to even") << 3.5 << 0 << "4";
        QTest::newRow("negative half") << -2.5 << 0 << "-2";
        QTest::newRow("exact binary value") << 0.125 << 2 << "0.12";
        QTest::newRow("not a half in binary") << 2.675 << 2 << "2.67";
        // The trailing zero is kept so the asked number of decimals always shows.
        QTest::newRow("one decimal") << 21.049 << 1 << "21.0";
        QTest::newRow("negative zero") << -0.4 << 0 << "0";
    }
    void fixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(fmt::fixed(value, decimals), expected);
    }

    // At most six significant digits, switching to an exponent for large and small values, as
    // printf's %g does: 123.456789 → 123.457, 1234567 → 1.23457e+06.
    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 150.0 << "150";
        QTest::newRow("fraction") << 37.5 << "37.5";
        QTest::newRow("six digits") << 123.456789 << "123.457";
        QTest::newRow("large") << 1234567.0 << "1.23457e+06";
        QTest::newRow("small") << 0.0000123 << "1.23e-05";
    }
    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(fmt::general(value), expected);
    }

    // The fewest digits that read back to the same double, always with a fraction part. The
    // exponent form starts below 1e-4 and from 1e16. 0.1 + 0.2 needs all 17 digits to read back.
    void shortest_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole gets a fraction") << 21.0 << "21.0";
        QTest::newRow("at least one decimal") << 52.0 << "52.0";
        QTest::newRow("shortest digits") << 0.1 << "0.1";
        QTest::newRow("sum keeps its digits") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("small fixed") << 0.0001 << "0.0001";
        QTest::newRow("smaller goes scientific") << 0.00001 << "1e-05";
        QTest::newRow("large scientific") << 1.5e16 << "1.5e+16";
        QTest::newRow("below 1e16 fixed") << 1234567890123456.0 << "1234567890123456.0";
        QTest::newRow("negative") << -3.25 << "-3.25";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("three-digit exponent") << 1e-300 << "1e-300";
    }
    void shortest()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(fmt::shortest(value), expected);
        // The text must read back to exactly the same double.
        QCOMPARE(fmt::shortest(value).toDouble(), value);
    }

    // Thousands are grouped with points, the decimal mark is a comma, and the decimals are padded:
    // 12.5 with 3 gives 12,500.
    void catalan_marks()
    {
        QCOMPARE(fmt::catalan(1234.5, 1), QStringLiteral("1.234,5"));
        QCOMPARE(fmt::catalan(2000.0, 0), QStringLiteral("2.000"));
        QCOMPARE(fmt::catalan(-1234567.25, 2), QStringLiteral("-1.234.567,25"));
        QCOMPARE(fmt::catalan(12.5, 3), QStringLiteral("12,500"));
    }

    // What windows and PDFs show carries the Catalan comma; the machine forms
    // keep the point.
    void shown_with_a_comma_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("weight, one decimal") << fmt::shown_fixed(78.4, 1) << "78,4";
        QTest::newRow("halves to even") << fmt::shown_fixed(0.125, 2) << "0,12";
        // 1499.6 rounds to 1500 and shows no grouping point.
        QTest::newRow("no decimals, no mark") << fmt::shown_fixed(1499.6, 0) << "1500";
        QTest::newRow("negative zero") << fmt::shown_fixed(-0.04, 1) << "0,0";
        QTest::newRow("grams, general form") << fmt::shown_general(12.5) << "12,5";
        QTest::newRow("whole grams") << fmt::shown_general(150.0) << "150";
        QTest::newRow("height, shortest form") << fmt::shown_shortest(172.5) << "172,5";
        QTest::newRow("whole value keeps a decimal") << fmt::shown_shortest(52.0) << "52,0";
        QTest::newRow("machine: fixed") << fmt::fixed(78.4, 1) << "78.4";
        QTest::newRow("machine: plain") << fmt::plain(80.9) << "80.9";
        QTest::newRow("machine: plain whole") << fmt::plain(150.0) << "150";
    }
    void shown_with_a_comma()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // Every number field reads a comma and a point alike.
    void typed_numbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        // -1 stands for "no value", because none of the valid inputs is negative.
        QTest::addColumn<double>("value");  // −1: no value
        QTest::newRow("comma") << "12,5" << true << 12.5;
        QTest::newRow("point") << "12.5" << true << 12.5;
        QTest::newRow("spaces around") << " 78,4 " << true << 78.4;
        QTest::newRow("whole") << "150" << true << 150.0;
        // Empty text is accepted but gives no value.
        QTest::newRow("empty") << "" << true << -1.0;
        QTest::newRow("two marks") << "1,2,3" << false << -1.0;
        // A grouped "1.234,5" has two marks and is refused like "1,2,3".
        QTest::newRow("grouped thousands") << "1.234,5" << false << -1.0;
        QTest::newRow("words") << "dotze" << false << -1.0;
        QTest::newRow("infinity") << "inf" << false << -1.0;
    }
    void typed_numbers()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        const fmt::TypedNumber read = fmt::parse_typed(typed);
        QTEST(read.ok, "ok");
        // A value is expected exactly when the column holds one, 0 or above.
        QCOMPARE(read.value.has_value(), value >= 0);
        if (value >= 0) QCOMPARE(*read.value, value);
    }

    // Counts agree with their noun: only 1 takes the singular.
    void plurals_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("many");
        QTest::addColumn<QString>("expected");
        const QList<QPair<QString, QString>> nouns = {{"dia", "dies"},
                                                      {"aliment visible", "aliments visibles"},
                                                      {"dia de calendari", "dies de calendari"},
                                                      {"producte", "productes"},
                                                      {"alternativa disponible", "alternatives disponibles"}};
        // Each noun gets rows for 0, 1 and 2, named like "0 dies"; the expected text uses the
        // singular only when n is 1.
        for (const auto& [one, many] : nouns)
            for (int n : {0, 1, 2})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(n).arg(many)))
                    << n << one << many << QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
    }
    void plurals()
    {
        QFETCH(int, count);
        QFETCH(QString, one);
        QFETCH(QString, many);
        // QTEST compares with the "expected" column without fetching it first.
        QTEST(count_text(count, one, many), "expected");
    }

    void kcal_and_dates()
    {
        // fmt_kcal rounds to whole numbers with the same half-to-even rule as fixed.
        QCOMPARE(fmt_kcal(2.5), QStringLiteral("2"));
        QCOMPARE(fmt_kcal(3.5), QStringLiteral("4"));
        QCOMPARE(fmt_kcal(-2.5), QStringLiteral("-2"));
        QCOMPARE(fmt_kcal(1499.6), QStringLiteral("1500"));
        // cat_date gives the weekday, day, month and year in Catalan words.
        QCOMPARE(cat_date(QDate(2026, 1, 5)), QStringLiteral("Dilluns, 5 d'gener de 2026"));
        QCOMPARE(cat_date(QDate(2026, 3, 29)), QStringLiteral("Diumenge, 29 d'març de 2026"));
        QCOMPARE(parse_iso(QStringLiteral("2026-01-05")), std::optional<QDate>(QDate(2026, 1, 5)));
        QVERIFY(!parse_iso(QStringLiteral("05/01/2026")));
        QVERIFY(!parse_iso(QStringLiteral("2026-02-30")));
        // Unpadded month and day are refused, as are the shown form and impossible days.
        QVERIFY(!parse_iso(QStringLiteral("2026-1-5")));
    }
};

// Runs the test slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestFormat)
#include "test_format.moc"
