// Weight and measurements: the dialog's reading and saving, the quick history
// and the small chart's geometry.
#include "common/message_box.h"
#include "engine/reports/weight_dialog.h"
#include "engine/reports/weight_history.h"

#include <SQLiteCpp/Database.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Measurement rows in the file, blank or not.
int store_test_rows(const QString& db_path)
{
    // Opens the file directly instead of going through AppRepository, so even a row of blank
    // measurements is counted.
    SQLite::Database db(db_path.toStdString());
    return db.execAndGet("SELECT COUNT(*) FROM measurements").getInt();
}

}  // namespace

class TestWeight : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Message boxes are scripted, and what they would show is read back with Messages::shown. init
    // clears that list before each test, so a count of 1 means this test's message only.
    void initTestCase() { Messages::set_scripted(true); }
    void init() { Messages::clear(); }

    void fields_as_typed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        // −1 stands for no value, since measurements here are never negative.
        QTest::addColumn<double>("value");  // −1: no value
        QTest::newRow("comma") << "80,5" << true << 80.5;
        QTest::newRow("point and spaces") << " 92.0 " << true << 92.0;
        // Spaces alone are accepted with no value. Letters or two commas are refused.
        QTest::newRow("empty") << "  " << true << -1.0;
        QTest::newRow("letters") << "vuitanta" << false << -1.0;
        QTest::newRow("two commas") << "1,2,3" << false << -1.0;
    }
    void fields_as_typed()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        // ok and value are separate: an empty field is ok but has no value.
        const FieldValue v = parse_measure(typed);
        QTEST(v.ok, "ok");
        QCOMPARE(v.value.has_value(), value >= 0);
        if (value >= 0) QCOMPARE(*v.value, value);
    }

    void weight_with_a_comma_is_stored()
    {
        QTemporaryDir dir;
        AppRepository repo(dir.filePath("p.db"));
        // A weight from an earlier day, so the dialog for 11 March has something to hint at.
        repo.save_weight("2026-03-01", 82.0);
        WeightDialog dialog(nullptr, repo, "2026-03-11");
        // The latest weight of another day is only a hint.
        QCOMPARE(dialog.weight_edit->text(), QString());
        QVERIFY(dialog.weight_edit->placeholderText().contains(QStringLiteral("01/03/2026")));
        dialog.weight_edit->setText("80,5");
        dialog.cintura_edit->setText("92");
        QVERIFY(dialog.save());
        const QList<WeightRow> rows = repo.recent_weights(10);
        // The earlier weight plus the new one. The last row is the newest day.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.last().day, QStringLiteral("2026-03-11"));
        QCOMPARE(rows.last().weight, 80.5);
        QCOMPARE(repo.load_measurements("2026-03-11")->cintura.value(), 92.0);
        WeightDialog again(nullptr, repo, "2026-03-11");
        // Stored numbers come back with a comma and one decimal: 92 shows as "92,0".
        QCOMPARE(again.cintura_edit->text(), QStringLiteral("92,0"));
        QCOMPARE(again.weight_edit->text(), QStringLiteral("80,5"));  // the day's own weight
    }

    // What one save stores, with an earlier weight of another day: no weight
    // that was not typed, no row of blank measurements.
    void what_a_save_stores_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("waist");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("weighed");
        QTest::addColumn<bool>("measured");
        // A note alone is enough to store a measurements row. A weight alone stores none.
        QTest::newRow("waist only") << "" << "91,5" << "" << false << true;
        QTest::newRow("weight only") << "79.5" << "" << "" << true << false;
        QTest::newRow("both") << "79,5" << "91" << "" << true << true;
        QTest::newRow("a note only") << "" << "" << "després de sopar" << false << true;
        QTest::newRow("nothing") << "" << "" << "" << false << false;
    }
    void what_a_save_stores()
    {
        QFETCH(QString, weight);
        QFETCH(QString, waist);
        QFETCH(QString, note);
        QTemporaryDir dir;
        AppRepository repo(dir.filePath("p.db"));
        repo.save_weight("2026-03-01", 82.0);
        WeightDialog dialog(nullptr, repo, "2026-03-11");
        dialog.weight_edit->setText(weight);
        dialog.cintura_edit->setText(waist);
        dialog.altres_text->setPlainText(note);
        QVERIFY(dialog.save());
        QTEST(repo.load_weight("2026-03-11").has_value(), "weighed");
        // When nothing is weighed, only the 82 kg from 1 March remains.
        QCOMPARE(repo.recent_weights(10).size(), repo.load_weight("2026-03-11") ? 2 : 1);
        QTEST(repo.load_measurements("2026-03-11").has_value(), "measured");
        // The raw row count shows that no blank measurements row was written when nothing was
        // measured.
        QCOMPARE(store_test_rows(dir.filePath("p.db")), repo.load_measurements("2026-03-11") ? 1 : 0);
    }

    void all_empty_replaces_the_days_measurements()
    {
        QTemporaryDir dir;
        AppRepository repo(dir.filePath("p.db"));
        repo.save_measurements("2026-03-11", 90.0, std::nullopt, 100.0, std::nullopt, std::nullopt, "abans");
        WeightDialog dialog(nullptr, repo, "2026-03-11");
        QCOMPARE(dialog.pit_edit->text(), QStringLiteral("100,0"));
        // Every field and the note are emptied, so the save has nothing left to keep for that day.
        for (QLineEdit* e : {dialog.weight_edit, dialog.cintura_edit, dialog.pit_edit}) e->clear();
        dialog.altres_text->clear();
        QVERIFY(dialog.save());
        QVERIFY(repo.recent_weights(10).isEmpty());
        // Nothing measured that day any more: no row, not a row of blanks.
        QVERIFY(!repo.load_measurements("2026-03-11"));
    }

    void a_wrong_number_saves_nothing()
    {
        QTemporaryDir dir;
        AppRepository repo(dir.filePath("p.db"));
        WeightDialog dialog(nullptr, repo, "2026-03-11");
        dialog.weight_edit->setText("81");
        // The weight is valid but the arm is not. The save is refused as a whole, so the 81 kg is
        // not stored either.
        dialog.brac_edit->setText("trenta");
        QVERIFY(!dialog.save());
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().title, QStringLiteral("Pes i mesures"));
        QCOMPARE(Messages::shown().first().text, QStringLiteral("Hi ha algun valor que no és un número correcte."));
        QVERIFY(repo.recent_weights(10).isEmpty());
        QVERIFY(!repo.load_measurements("2026-03-11"));
    }

    void history_text()
    {
        QCOMPARE(weight_history_text({}), QStringLiteral("Encara no hi ha pesos registrats."));
        QCOMPARE(weight_history_text({{"2026-03-01", 80}}),
                 QStringLiteral("Pes actual:   80,0 kg\nPrimer del gràfic: 80,0 kg\nCanvi:        +0,0 kg\n"
                                "Registres mostrats: 1"));
        // 84.25 and 82.75 both round to the even last digit (84,2 and 82,8). The change is 82.75 −
        // 84.25 = −1.5.
        QCOMPARE(weight_history_text({{"2026-03-01", 84.25}, {"2026-03-02", 83.0}, {"2026-03-03", 82.75}}),
                 QStringLiteral("Pes actual:   82,8 kg\nPrimer del gràfic: 84,2 kg\nCanvi:        -1,5 kg\n"
                                "Registres mostrats: 3"));
    }

    void chart_with_one_weight_asks_for_two()
    {
        // The layout returns a height of 90 although 82 was passed.
        const WeightChartLayout chart = weight_chart_layout({{"2026-03-01", 80}}, 300, 82);
        QVERIFY(!chart.enough);
        QCOMPARE(chart.height, 90);
        QVERIFY(chart.points.isEmpty());
    }

    void equal_weights_draw_a_flat_line_in_the_middle()
    {
        // A width of 100 is asked but 220 comes back. With 18 on each side, the three points sit
        // 92 apart (18, 110, 202). Equal weights get a range of 80 ± 1 kg and lie at y 45, the
        // middle of 90.
        const WeightChartLayout chart =
            weight_chart_layout({{"2026-03-01", 80}, {"2026-03-02", 80}, {"2026-03-03", 80}}, 100, 90);
        QVERIFY(chart.enough);
        QCOMPARE(chart.width, 220);
        QCOMPARE(chart.hi_text, QStringLiteral("81,0"));
        QCOMPARE(chart.lo_text, QStringLiteral("79,0"));
        QCOMPARE(chart.points, (QList<QPointF>{{18, 45}, {110, 45}, {202, 45}}));
    }

    void chart_spans_the_margins()
    {
        // On 300 × 120 the points keep 18 from each edge: the first weight (84) at the top, y 18,
        // and the second (80) at the bottom, y 120 − 18 = 102.
        const WeightChartLayout chart = weight_chart_layout({{"a", 84}, {"b", 80}}, 300, 120);
        QCOMPARE(chart.points, (QList<QPointF>{{18, 18}, {282, 102}}));
    }
};

QTEST_MAIN(TestWeight)
#include "test_weight.moc"
