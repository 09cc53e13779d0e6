// The period calculation of the nutrition control over a real cartridge and a
// real personal database: the day on screen in place of its saved items,
// which days count, partial data, snapshots taken again where none is stored,
// and sums identical to adding every item's snapshot one by one.
#include "engine/nutrition/nutrition_period.h"

#include "common/sqlite_util.h"
#include "engine/foundation/engine_context.h"
#include "engine/nutrients/nutrient_snapshot.h"
#include "engine/nutrients/nutrient_table.h"
#include "engine/store/app_repository.h"
#include "tests/support/nutrition_fixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <memory>

namespace {

using namespace nutrition_fixture;

struct Fixture : Ground {
    NutritionResult calc(const QDate& start, const QDate& end)
    {
        return calculate_nutrition(*repo, ctx.food_db, start, end, screen, ctx.today());
    }
};

const NutritionRow* row_of(const QList<NutritionRow>& rows, const QString& key_or_label)
{
    for (const NutritionRow& row : rows)
        if (row.ref_key == key_or_label || row.label == key_or_label) return &row;
    return nullptr;
}

}  // namespace

using OptDouble = std::optional<double>;
Q_DECLARE_METATYPE(OptDouble)

class TestNutritionPeriod : public QObject {
    Q_OBJECT

private slots:
    void screen_items_replace_stored_ones();
    void emptied_screen_day_is_left_out();
    void only_eaten_days_count_data();
    void only_eaten_days_count();
    void live_pica_alone_records_the_day();
    void partial_vitamin_c_turns_ok_into_warn();
    void broken_snapshot_is_taken_again();
    void sums_match_item_by_item_reference_data();
    void sums_match_item_by_item_reference();
    void kept_day_sums_follow_every_change_data();
    void kept_day_sums_follow_every_change();
    void limit_text_data();
    void limit_text();
};

void TestNutritionPeriod::screen_items_replace_stored_ones()
{
    Fixture f;
    f.save(QStringLiteral("2026-03-09"), {{item("1", 100)}, {}, {}});
    f.save(QStringLiteral("2026-03-10"), {{item("1", 300)}, {}, {}}, 50, 1400);
    f.screen.items = {{item("2", 200)}, {}, {}};
    f.screen.pica_kcal = 30;
    f.screen.target_kcal = 1800;

    const NutritionResult r = f.calc(QDate(2026, 3, 9), TODAY);
    QCOMPARE(r.recorded_days, 2);
    QCOMPARE(r.average_target, (1500.0 + 1800.0) / 2);
    QCOMPARE(row_of(r.rows, QStringLiteral("Energia del menú"))->total, 40.0 + 260.0);
    QCOMPARE(row_of(r.rows, QStringLiteral("Pica-pica registrada"))->total, 30.0);
    // Vitamin C comes only from the stored orange of the 9th: the screen's rice replaced the 10th.
    QCOMPARE(row_of(r.rows, QStringLiteral("VitC_mg"))->total, 100.0);
    QCOMPARE(row_of(r.rows, QStringLiteral("Hidratos_g"))->total, 9.0 + 56.0);
}

// The screen is the day as it stands now: emptied there, it is an empty day,
// whatever was saved of it before.
void TestNutritionPeriod::emptied_screen_day_is_left_out()
{
    Fixture f;
    f.save(QStringLiteral("2026-03-10"), {{item("1", 300)}, {}, {}}, 50);
    f.screen.items = DayMenu(3);
    f.screen.pica_kcal = 0;

    const NutritionResult r = f.calc(TODAY, TODAY);
    QCOMPARE(r.recorded_days, 0);
    QVERIFY(r.rows.isEmpty());
    QCOMPARE(r.summary, QStringLiteral("No hi ha cap dia registrat en aquest període."));
}

// A week around today: only the days eaten by today count in the averages,
// the screen's day included, and the period's items are theirs alone.
void TestNutritionPeriod::only_eaten_days_count_data()
{
    QTest::addColumn<QDate>("screen");
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("menu_kcal");
    // Stored: the 8th with 100 g of orange, the 9th empty, the 11th (planned)
    // with 300 g; the screen holds 200 g of rice.
    QTest::newRow("screen on today") << TODAY << 2 << 40.0 + 260.0;
    QTest::newRow("screen on the planned day") << TODAY.addDays(1) << 1 << 40.0;
    QTest::newRow("screen on the empty day") << TODAY.addDays(-1) << 2 << 40.0 + 260.0;
}
void TestNutritionPeriod::only_eaten_days_count()
{
    QFETCH(QDate, screen);
    Fixture f;
    f.save(QStringLiteral("2026-03-08"), {{item("1", 100)}, {}, {}});
    f.save(QStringLiteral("2026-03-09"), {{}, {}, {}});
    f.save(QStringLiteral("2026-03-11"), {{item("1", 300)}, {}, {}});
    f.screen.date = screen;
    f.screen.items = {{item("2", 200)}, {}, {}};
    f.screen.pica_kcal = 0;
    const NutritionResult r = f.calc(TODAY.addDays(-3), TODAY.addDays(3));
    QTEST(r.recorded_days, "days");
    QTEST(row_of(r.rows, QStringLiteral("Energia del menú"))->total, "menu_kcal");
    QCOMPARE(row_of(r.rows, QStringLiteral("Energia del menú"))->average,
             row_of(r.rows, QStringLiteral("Energia del menú"))->total / r.recorded_days);
}

void TestNutritionPeriod::live_pica_alone_records_the_day()
{
    Fixture f;
    f.screen.items = DayMenu(3);
    f.screen.pica_kcal = 120;
    f.screen.target_kcal = 0;
    const NutritionResult r = f.calc(TODAY.addDays(-1), TODAY);
    QCOMPARE(r.recorded_days, 1);
    QCOMPARE(r.average_target, 1500.0);
    QCOMPARE(row_of(r.rows, QStringLiteral("Energia total (menú + pica-pica)"))->total, 120.0);
}

void TestNutritionPeriod::partial_vitamin_c_turns_ok_into_warn()
{
    Fixture f;
    f.save(QStringLiteral("2026-03-09"), {{item("1", 100), item("2", 100)}, {}, {}});
    const NutritionResult r = f.calc(QDate(2026, 3, 9), QDate(2026, 3, 9));
    const NutritionRow* vitc = row_of(r.rows, QStringLiteral("VitC_mg"));
    QCOMPARE(vitc->average, 100.0);  // above the 80 mg reference...
    QCOMPARE(vitc->coverage, 50.0);  // ...but known for half of the grams only
    QCOMPARE(vitc->coverage_text, QStringLiteral("50%"));
    QCOMPARE(vitc->status_tag, QStringLiteral("warn"));
    QCOMPARE(vitc->status_label, QStringLiteral("VIGILAR"));
    QCOMPARE(row_of(r.rows, QStringLiteral("Ferro_mg"))->coverage_text, QStringLiteral("100%"));
}

void TestNutritionPeriod::broken_snapshot_is_taken_again()
{
    Fixture f;
    f.save(QStringLiteral("2026-03-09"), {{item("1", 100)}, {}, {}});
    {
        SQLite::Database db = sqlite_util::open(f.ctx.app_db);
        db.exec("UPDATE meal_items SET nutrition_json = '[1, 2]'");
    }
    QCOMPARE(row_of(f.calc(QDate(2026, 3, 9), QDate(2026, 3, 9)).rows, QStringLiteral("VitC_mg"))->total, 100.0);
    {
        SQLite::Database db = sqlite_util::open(f.ctx.app_db);
        db.exec("UPDATE meal_items SET nutrition_json = '{\"VitC_mg\": 7.0'");
    }
    QCOMPARE(row_of(f.calc(QDate(2026, 3, 9), QDate(2026, 3, 9)).rows, QStringLiteral("VitC_mg"))->total, 100.0);
}

void TestNutritionPeriod::sums_match_item_by_item_reference_data()
{
    QTest::addColumn<bool>("one_old_item");
    QTest::newRow("every snapshot stored") << false;
    QTest::newRow("one item saved without snapshot") << true;
}

// The period's totals come from each day's kept sums; they must be the same
// numbers (to the last bits a different order of additions can change) as
// adding every item's snapshot one by one: stored snapshots, fresh ones where
// none is stored, and the day on screen in place of its saved items.
void TestNutritionPeriod::sums_match_item_by_item_reference()
{
    QFETCH(bool, one_old_item);
    Fixture f;
    const QDate first(2026, 1, 20);  // forty days that all lie before today
    for (int d = 0; d < 40; ++d) {
        DayMenu menu(3);
        for (int i = 0; i < 7; ++i) menu[i % 3] << item(i % 2 ? "1" : "2", 10.1 + d * 3.7 + i * 0.33);
        f.save(first.addDays(d).toString(Qt::ISODate), menu, d % 5 * 10);
    }
    f.screen.date = first.addDays(20);
    f.screen.items = {{item("1", 123.4)}, {item("2", 55.5), item("1", 0.7)}, {}};
    if (one_old_item) {
        SQLite::Database db = sqlite_util::open(f.ctx.app_db);
        db.exec("UPDATE meal_items SET nutrition_json = '' WHERE id = 100");
    }
    const QDate last = first.addDays(39);
    const NutritionResult result = f.calc(first, last);

    NutritionPeriodRows data = f.repo->nutrition_period_rows(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
    const QString screen_day = f.screen.date.toString(Qt::ISODate);
    data.items.removeIf([&](const PeriodItemRow& row) { return row.day == screen_day; });
    QList<QPair<double, NutrientSnapshot>> items;
    for (const PeriodItemRow& row : data.items) {
        std::optional<NutrientSnapshot> snap = parse_snapshot_json(QString::fromUtf8(row.nutrition_json));
        items << qMakePair(row.grams, snap ? *snap : nutrient_snapshot(f.ctx.food_db, *row.food_code, row.grams));
    }
    for (const Meal& meal : f.screen.items)
        for (const MenuItem& it : meal) items << qMakePair(it.grams, nutrient_snapshot(f.ctx.food_db, *it.code, it.grams));
    QCOMPARE(items.size(), 39 * 7 + 3);
    for (int n = 0; n < int(NUTRIENT_SPECS.size()); ++n) {
        double total = 0.0, covered = 0.0, grams = 0.0;
        for (const auto& [g, snap] : items) {
            grams += g;
            if (snap[size_t(n)]) {
                total += *snap[size_t(n)];
                covered += g;
            }
        }
        const NutritionRow* row = row_of(result.rows, NUTRIENT_SPECS[n].column);
        QVERIFY(row);
        QCOMPARE(row->total, total);
        QCOMPARE(row->coverage, grams > 0.0 ? 100.0 * covered / grams : 0.0);
    }
    QCOMPARE(result.recorded_days, 40);
}

void TestNutritionPeriod::kept_day_sums_follow_every_change_data()
{
    // Whatever writes the file (this program, an older one, any SQLite
    // writer), a day's kept sums never outlive what they were summed from.
    QTest::addColumn<QString>("change");
    QTest::newRow("day saved again") << QString();
    QTest::newRow("meal count lowered") << QStringLiteral("UPDATE days SET meal_count = 2 WHERE day = '2026-02-03'");
    QTest::newRow("item's snapshot changed")
        << QStringLiteral("UPDATE meal_items SET nutrition_json = (SELECT nutrition_json FROM meal_items WHERE id = 1) "
                          "WHERE id IN (9, 30)");
    QTest::newRow("item moved to another day") << QStringLiteral("UPDATE meal_items SET day = '2026-02-05' WHERE id = 8");
    QTest::newRow("item removed") << QStringLiteral("DELETE FROM meal_items WHERE id = 12");
    QTest::newRow("day removed") << QStringLiteral("DELETE FROM days WHERE day = '2026-02-04'");
    QTest::newRow("saved before sums were kept") << QStringLiteral("DELETE FROM day_nutrient_sums");
    QTest::newRow("sums kept in another form") << QStringLiteral("UPDATE day_nutrient_sums SET sums = x'0203'");
}

void TestNutritionPeriod::kept_day_sums_follow_every_change()
{
    QFETCH(QString, change);
    Fixture f;
    const QDate first(2026, 2, 1);
    for (int d = 0; d < 6; ++d) {
        DayMenu menu(3);
        for (int i = 0; i < 6; ++i) menu[i % 3] << item(i % 2 ? "1" : "2", 20.5 + d * 9.25 + i * 1.5);
        f.save(first.addDays(d).toString(Qt::ISODate), menu, d * 10);
    }
    const QDate last = first.addDays(5);
    f.calc(first, last);  // the first reading, after which every day has its sums kept
    if (change.isEmpty()) {
        f.save(QStringLiteral("2026-02-03"), {{item("1", 310)}, {}, {item("2", 45)}});
    } else {
        SQLite::Database db = sqlite_util::open(f.ctx.app_db);
        db.exec(change.toStdString());
    }
    const NutritionResult kept = f.calc(first, last);
    const auto kept_days = [&f] {
        SQLite::Database db = sqlite_util::open(f.ctx.app_db);
        return db.execAndGet("SELECT count(*) FROM day_nutrient_sums").getInt();
    };
    const int days = change.startsWith(QLatin1String("DELETE FROM days")) ? 5 : 6;
    QCOMPARE(kept_days(), days);  // whatever was dropped is summed and kept again

    {
        SQLite::Database db = sqlite_util::open(f.ctx.app_db);
        db.exec("DELETE FROM day_nutrient_sums");
    }
    const NutritionResult from_items = f.calc(first, last);
    QCOMPARE(kept.recorded_days, days);
    QCOMPARE(kept.rows.size(), from_items.rows.size());
    for (int r = 0; r < kept.rows.size(); ++r) {
        QCOMPARE(kept.rows[r].label, from_items.rows[r].label);
        QCOMPARE(kept.rows[r].total, from_items.rows[r].total);
        QCOMPARE(kept.rows[r].coverage, from_items.rows[r].coverage);
    }
}

void TestNutritionPeriod::limit_text_data()
{
    QTest::addColumn<OptDouble>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absent") << OptDouble() << QString();
    QTest::newRow("four decimals") << OptDouble(1.0 / 3.0) << QStringLiteral("0,3333");
    QTest::newRow("whole number") << OptDouble(25.0) << QStringLiteral("25");
    QTest::newRow("trailing zeros") << OptDouble(168.75) << QStringLiteral("168,75");
    QTest::newRow("minus zero") << OptDouble(-0.00001) << QStringLiteral("0");
}

void TestNutritionPeriod::limit_text()
{
    QFETCH(OptDouble, value);
    QFETCH(QString, expected);
    QCOMPARE(::limit_text(value), expected);
}

QTEST_GUILESS_MAIN(TestNutritionPeriod)
#include "test_nutrition_period.moc"
