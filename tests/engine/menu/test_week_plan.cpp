// A week generated at once against the same seven days generated and saved
// one after the other, on real personal databases: the stored result must be
// the same row for row, kept days stay as they were and still count as
// history, and a failure while saving leaves every day untouched.
#include "common/errors.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_rules.h"
#include "engine/menu/week_plan.h"
#include "tests/engine/menu/synthetic_foods.h"
#include "tests/engine/store/store_test_util.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

const QDate START(2026, 3, 4);  // a Wednesday: the run spans two Monday-to-Sunday weeks

// Every stored row of the days and their items, snapshots included, in order.
QStringList dump(const QString& db_path)
{
    QStringList out;
    SQLite::Database db = sqlite_util::open(db_path, false);
    SQLite::Statement days(db, "SELECT day, target_kcal, meal_count, distribution, notes, pica_kcal, "
                               "COALESCE(feedback, '') FROM days ORDER BY day");
    while (days.executeStep()) {
        QStringList row;
        for (int c = 0; c < 7; ++c) row << sqlite_util::text(days.getColumn(c));
        out << row.join(QLatin1Char('|'));
    }
    SQLite::Statement items(db, "SELECT day, meal_index, COALESCE(food_code, '-'), food_name, grams, kcal, "
                                "category, nutrition_json FROM meal_items ORDER BY day, meal_index, id");
    while (items.executeStep()) {
        QStringList row;
        for (int c = 0; c < 8; ++c) row << sqlite_util::text(items.getColumn(c));
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

// Days before and inside the run that a person could have saved: a full
// day a week earlier, the day before the run, and a day inside the run with
// notes, pica-pica and a rating.
void store_history(const AppRepository& store, const QList<FoodRow>& foods)
{
    auto day_of = [&](int first) {
        DayMenu menu(3);
        for (int m = 0; m < 3; ++m)
            for (int k = 0; k < 3; ++k) {
                const FoodRow& f = foods.at((first + m * 7 + k * 13) % foods.size());
                menu[m] << menu_rules::generated_item(f, 100);
            }
        return menu;
    };
    store.save_day(iso(START.addDays(-7)), 1600, 3, {25, 40, 35}, QString(), 0, day_of(3));
    store.save_day(iso(START.addDays(-1)), 1600, 3, {25, 40, 35}, QStringLiteral("ahir"), 120, day_of(11));
    store.save_day(iso(START.addDays(2)), 1700, 3, {25, 40, 35}, QStringLiteral("sopar fora"), 250, day_of(29));
    store.set_day_feedback(iso(START.addDays(2)), QStringLiteral("He tingut gana"));
    store.set_day_feedback(iso(START.addDays(-1)), QStringLiteral("M'ha costat"));
}

struct Fixture {
    QTemporaryDir dir;
    QString cartridge;
    QList<FoodRow> foods;

    Fixture()
    {
        // The demo cartridge when the build made it: real snapshots are then
        // written and compared too. Otherwise a generated base without a file.
        const QStringList cartridges = synthetic::find_cartridges(QStringLiteral(BRANVEL_CARTRIDGE_DIR));
        if (!cartridges.isEmpty()) {
            cartridge = cartridges.first();
            foods = synthetic::automatic_foods(cartridge);
        }
        if (foods.isEmpty()) {
            cartridge.clear();
            foods = synthetic::foods(1500);
        }
    }
    AppRepository store(const QString& name) const { return AppRepository(dir.filePath(name), cartridge); }
};

}  // namespace

class TestWeekPlan : public QObject {
    Q_OBJECT

    Fixture fx_;

private Q_SLOTS:

    // Each generated day of a week lands as close to its meal targets as a
    // single automatic day does (the bound the day generator is held to), with
    // required foods forced in and never a 0 g item, on every day of the run.
    void the_days_of_a_week_keep_the_single_day_tolerance_data()
    {
        QTest::addColumn<int>("meals");
        QTest::addColumn<int>("kcal");
        QTest::addColumn<bool>("forced");
        QTest::newRow("3 meals, 1500 kcal") << 3 << 1500 << false;
        QTest::newRow("5 meals, 1500 kcal, forced foods") << 5 << 1500 << true;
        QTest::newRow("4 meals, 2200 kcal, forced foods") << 4 << 2200 << true;
    }
    void the_days_of_a_week_keep_the_single_day_tolerance()
    {
        QFETCH(int, meals);
        QFETCH(int, kcal);
        QFETCH(bool, forced);
        WeekSettings settings;
        settings.total_kcal = kcal;
        settings.meal_count = meals;
        settings.distribution = DEFAULT_DISTRIBUTIONS.value(meals);
        QList<FoodRow> required;
        for (const QString& category : {QStringLiteral("Frutas"), QStringLiteral("Carnes")})
            for (const FoodRow& f : fx_.foods)
                if (forced && f.category() == category) {
                    required << f;
                    break;
                }
        for (int seed = 1; seed <= 6; ++seed) {
            const AppRepository store =
                fx_.store(QStringLiteral("tolerance-%1-%2.db").arg(QTest::currentDataTag()).arg(seed));
            store_history(store, fx_.foods);
            MenuGenerator::Engine engine(seed);
            for (const WeekDay& day : generate_week(store, fx_.foods, required, START, settings, {}, &engine)) {
                for (int m = 0; m < meals; ++m) {
                    const double meal_total = menu_rules::meal_kcal(day.menu[m]);
                    QVERIFY2(std::fabs(meal_total - day.targets[m]) <= 25.0,
                             qPrintable(QStringLiteral("%1, àpat %2: %3 kcal per a %4")
                                            .arg(iso(day.date)).arg(m).arg(meal_total).arg(day.targets[m])));
                    for (const MenuItem& item : day.menu[m]) QVERIFY2(item.grams > 0.0, qPrintable(item.name));
                }
            }
        }
    }

    void the_week_at_once_equals_seven_days_saved_in_turn_data()
    {
        QTest::addColumn<int>("meals");
        QTest::addColumn<int>("kcal");
        QTest::addColumn<bool>("economic");
        QTest::addColumn<QList<int>>("kept");  // offsets from the start
        QTest::newRow("5 meals, every day new") << 5 << 1500 << false << QList<int>{};
        QTest::newRow("3 meals, stored day kept") << 3 << 1800 << false << QList<int>{2};
        QTest::newRow("4 meals, economic, stored day replaced") << 4 << 2000 << true << QList<int>{};
    }
    void the_week_at_once_equals_seven_days_saved_in_turn()
    {
        QFETCH(int, meals);
        QFETCH(int, kcal);
        QFETCH(bool, economic);
        QFETCH(QList<int>, kept);
        WeekSettings settings;
        settings.total_kcal = kcal;
        settings.meal_count = meals;
        settings.distribution = DEFAULT_DISTRIBUTIONS.value(meals);
        settings.avoid_repeat_days = 3;
        settings.economic_mode = economic;
        QSet<QDate> keep;
        for (int k : kept) keep << START.addDays(k);
        // A required fruit: forcing a protein could legitimately put lunch and
        // dinner in one family, which would hide what this test looks at.
        QList<FoodRow> required;
        for (const FoodRow& f : fx_.foods)
            if (required.isEmpty() && f.category() == QStringLiteral("Frutas")) required << f;
        QCOMPARE(required.size(), 1);

        QHash<QString, QString> frequency;
        for (const FoodRow& f : fx_.foods) frequency[f.code()] = menu_rules::frequency(f);
        // Ham and oil are the first food of their list rather than a draw.
        QSet<QString> fixed;
        {
            MenuGenerator probe(fx_.foods, {}, MenuGenerator::Engine(1));
            for (const FoodRow& f : probe.pool(MenuGenerator::Pool::Ham).mid(0, 1)) fixed << f.code();
            for (const FoodRow& f : probe.pool(MenuGenerator::Pool::Oils).mid(0, 1)) fixed << f.code();
        }

        for (int seed = 1; seed <= 6; ++seed) {
            const QString tag = QStringLiteral("%1-%2").arg(QTest::currentDataTag()).arg(seed);
            const AppRepository at_once = fx_.store(tag + QStringLiteral("-week.db"));
            const AppRepository in_turn = fx_.store(tag + QStringLiteral("-days.db"));
            store_history(at_once, fx_.foods);
            store_history(in_turn, fx_.foods);

            MenuGenerator::Engine week_engine(seed);
            const QList<WeekDay> week =
                generate_week(at_once, fx_.foods, required, START, settings, keep, &week_engine);
            QCOMPARE(week.size(), WEEK_DAYS);
            save_week(at_once, week, settings);

            // The same seven days as a person would make them: generate from
            // what is saved, save, move on to the next day.
            MenuGenerator::Engine day_engine(seed);
            for (const QDate& date : week_dates(START)) {
                if (keep.contains(date)) continue;
                const MenuGeneratorInputs inputs =
                    stored_history_inputs(in_turn, iso(date), settings.avoid_repeat_days, economic);
                MenuGenerator generator(fx_.foods, inputs, MenuGenerator::Engine(day_engine()));
                GeneratedDay day = generator.generate(kcal, meals, settings.distribution);
                generator.apply_required_foods(day.menu, day.targets, meals, required);
                const std::optional<DayRecord> before = in_turn.load_day(iso(date));
                in_turn.save_day(iso(date), kcal, meals, settings.distribution, before ? before->notes : QString(),
                                 before ? before->pica_kcal : 0, day.menu);
            }
            const QStringList stored = dump(at_once.db_path());
            QCOMPARE(stored, dump(in_turn.db_path()));

            // What the single-day rules promise, seen across the whole run.
            QHash<QString, QSet<QDate>> days_of_food;
            QHash<QString, int> families;
            for (const WeekDay& day : week) {
                QVERIFY(day.generated != keep.contains(day.date));
                if (!day.generated) continue;
                QCOMPARE(day.menu.size(), meals);
                bool has_required = false;
                for (const Meal& meal : day.menu)
                    for (const MenuItem& item : meal) {
                        days_of_food[item.code_text()] << day.date;
                        has_required = has_required || item.code_text() == required.first().code();
                    }
                QVERIFY(has_required);
                // Lunch and dinner each carry one protein family, drawn with the run's week counters.
                for (int m : {meals == 3 ? 1 : 2, meals - 1}) {
                    QString family;
                    for (const MenuItem& item : day.menu[m])
                        if (family.isEmpty()) family = menu_rules::protein_family(item);
                    QVERIFY2(!family.isEmpty(), qPrintable(iso(day.date)));
                    ++families[family];
                }
            }
            // The least-used family is preferred every day, so a week never leans on one family alone.
            QVERIFY2(families.size() >= 3, qPrintable(QStringList(families.keys()).join(QLatin1Char(','))));
            for (auto it = days_of_food.cbegin(); it != days_of_food.cend(); ++it) {
                if (it.key() == required.first().code()) continue;
                // An occasional food eaten once is in the last 14 days of every later day of the run.
                if (frequency.value(it.key()) == FREQ_OCCASIONAL && !fixed.contains(it.key()))
                    QVERIFY2(it.value().size() <= 1, qPrintable(it.key()));
                // A weekly food is drawn at most twice in a Monday-to-Sunday week.
                if (frequency.value(it.key()) == FREQ_WEEKLY && !fixed.contains(it.key())) {
                    QHash<int, int> per_week;
                    for (const QDate& date : it.value()) ++per_week[date.addDays(1 - date.dayOfWeek()).toJulianDay()];
                    for (int count : per_week) QVERIFY2(count <= 2, qPrintable(it.key()));
                }
            }
        }
    }

    void existing_days_are_listed_and_kept_or_replaced()
    {
        const AppRepository store = fx_.store(QStringLiteral("kept.db"));
        store_history(store, fx_.foods);
        // A day with notes but no food is not listed: nothing would be lost.
        store.save_day(iso(START.addDays(4)), 1500, 3, {25, 40, 35}, QStringLiteral("només notes"), 80, DayMenu(3));
        QCOMPARE(week_days_with_foods(store, START), QList<QDate>{START.addDays(2)});

        WeekSettings settings;
        settings.total_kcal = 1600;
        settings.meal_count = 5;
        settings.distribution = DEFAULT_DISTRIBUTIONS.value(5);
        MenuGenerator::Engine engine(99);
        const std::optional<DayRecord> listed = store.load_day(iso(START.addDays(2)));

        // Kept: the listed day is exactly as it was.
        AppRepository kept_store = fx_.store(QStringLiteral("kept2.db"));
        store_history(kept_store, fx_.foods);
        save_week(kept_store,
                  generate_week(kept_store, fx_.foods, {}, START, settings, {START.addDays(2)}, &engine), settings);
        const std::optional<DayRecord> kept = kept_store.load_day(iso(START.addDays(2)));
        QVERIFY(kept);
        QCOMPARE(kept->target_kcal, 1700);
        QCOMPARE(kept->meal_count, 3);
        QCOMPARE(kept->items.size(), listed->items.size());
        for (int m = 0; m < kept->items.size(); ++m)
            for (int i = 0; i < kept->items[m].size(); ++i)
                QCOMPARE(kept->items[m][i].code, listed->items[m][i].code);

        // Replaced: new menu with today's target and meals; notes, pica-pica and rating stay.
        save_week(store, generate_week(store, fx_.foods, {}, START, settings, {}, &engine), settings);
        for (const QDate& date : week_dates(START)) {
            const std::optional<DayRecord> day = store.load_day(iso(date));
            QVERIFY(day);
            QCOMPARE(day->target_kcal, 1600);
            QCOMPARE(day->meal_count, 5);
            for (const Meal& meal : day->items) QVERIFY(!meal.isEmpty());
        }
        const std::optional<DayRecord> replaced = store.load_day(iso(START.addDays(2)));
        QCOMPARE(replaced->notes, QStringLiteral("sopar fora"));
        QCOMPARE(replaced->pica_kcal, 250);
        QCOMPARE(replaced->feedback, QStringLiteral("He tingut gana"));
        const std::optional<DayRecord> notes_only = store.load_day(iso(START.addDays(4)));
        QCOMPARE(notes_only->notes, QStringLiteral("només notes"));
        QCOMPARE(notes_only->pica_kcal, 80);
        // Days outside the run are untouched.
        QCOMPARE(store.load_day(iso(START.addDays(-1)))->notes, QStringLiteral("ahir"));
        QVERIFY(!store.day_exists(iso(START.addDays(7))));
    }

    void a_failure_while_saving_leaves_every_day_as_it_was()
    {
        const AppRepository store = fx_.store(QStringLiteral("fail.db"));
        store_history(store, fx_.foods);
        // The database itself refuses the fifth day's items half way through the save.
        store_test::exec(store.db_path(),
                         QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON meal_items WHEN NEW.day = '%1' "
                                        "BEGIN SELECT RAISE(ABORT, 'disc ple'); END")
                             .arg(iso(START.addDays(4))));
        const QStringList before = dump(store.db_path());
        WeekSettings settings;
        settings.total_kcal = 1500;
        settings.meal_count = 4;
        settings.distribution = DEFAULT_DISTRIBUTIONS.value(4);
        MenuGenerator::Engine engine(5);
        const QList<WeekDay> week = generate_week(store, fx_.foods, {}, START, settings, {}, &engine);
        QVERIFY_THROWS_EXCEPTION(std::exception, save_week(store, week, settings));
        QCOMPARE(dump(store.db_path()), before);
    }

    void a_day_that_cannot_be_made_stops_the_week_before_anything_is_stored()
    {
        const AppRepository store = fx_.store(QStringLiteral("empty.db"));
        store_history(store, fx_.foods);
        const QStringList before = dump(store.db_path());
        WeekSettings settings;
        settings.total_kcal = 1500;
        settings.meal_count = 3;
        settings.distribution = DEFAULT_DISTRIBUTIONS.value(3);
        // Only fruit: no meal can be built.
        QList<FoodRow> fruit;
        for (const FoodRow& f : fx_.foods)
            if (f.category() == QStringLiteral("Frutas")) fruit << f;
        QVERIFY(!fruit.isEmpty());
        QVERIFY_THROWS_EXCEPTION(AppError, generate_week(store, fruit, {}, START, settings));
        QCOMPARE(dump(store.db_path()), before);
    }
};

QTEST_GUILESS_MAIN(TestWeekPlan)
#include "test_week_plan.moc"
