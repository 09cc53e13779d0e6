// Whole days generated with seeded engines: what must hold on every day, checked
// over many days on a realistic base and on small bases that show each rule.
#include "common/errors.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_generator.h"
#include "engine/menu/menu_rules.h"
#include "tests/engine/menu/menu_test_foods.h"
#include "tests/engine/menu/synthetic_foods.h"

#include <QtTest>

#include <algorithm>

using menu_test::F;

namespace {

QString family_of_meal(const Meal& meal)
{
    for (const MenuItem& item : meal) {
        const QString family = menu_rules::protein_family(item);
        if (!family.isEmpty()) return family;
    }
    return QString();
}

struct Deviations {
    std::vector<double> values;  // |total − target| of every meal
    double percentile(double p)
    {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
    }
    QString summary()
    {
        return QStringLiteral("meals %1: median %2, p90 %3, p99 %4, max %5 kcal")
            .arg(values.size())
            .arg(percentile(0.5), 0, 'f', 1)
            .arg(percentile(0.9), 0, 'f', 1)
            .arg(percentile(0.99), 0, 'f', 1)
            .arg(percentile(1.0), 0, 'f', 1);
    }
};

// Runs `days` independent generations and collects |total − target| per meal.
Deviations run_days(const QList<FoodRow>& foods, const MenuGeneratorInputs& inputs, int days, int kcal, int meals,
                    std::uint64_t first_seed = 1)
{
    Deviations out;
    for (int d = 0; d < days; ++d) {
        MenuGenerator generator(foods, inputs, MenuGenerator::Engine(first_seed + d));
        const GeneratedDay day = generator.generate(kcal, meals, DEFAULT_DISTRIBUTIONS.value(meals));
        for (int m = 0; m < day.menu.size(); ++m)
            out.values.push_back(std::fabs(menu_rules::meal_kcal(day.menu[m]) - day.targets[m]));
    }
    return out;
}

}  // namespace

class TestMenuGeneration : public QObject {
    Q_OBJECT

    QList<FoodRow> base_ = synthetic::foods(3000);

private Q_SLOTS:
    void meals_follow_the_day_and_its_targets_data()
    {
        QTest::addColumn<int>("kcal");
        QTest::addColumn<int>("meals");
        QTest::newRow("5 meals, 1500 kcal") << 1500 << 5;
        QTest::newRow("4 meals, 1800 kcal") << 1800 << 4;
        QTest::newRow("3 meals, 2500 kcal") << 2500 << 3;
        QTest::newRow("3 meals, 1200 kcal") << 1200 << 3;
    }
    void meals_follow_the_day_and_its_targets()
    {
        QFETCH(int, kcal);
        QFETCH(int, meals);
        const MenuGeneratorInputs inputs = synthetic::history(base_);
        Deviations deviations = run_days(base_, inputs, 60, kcal, meals);
        qInfo("%d kcal, %d meals, synthetic base: %s", kcal, meals, qPrintable(deviations.summary()));
        // Each meal is aimed at its own share; the search lands close to it.
        QVERIFY2(deviations.percentile(0.5) <= 3.0, qPrintable(deviations.summary()));
        QVERIFY2(deviations.percentile(1.0) <= 25.0, qPrintable(deviations.summary()));
    }

    void demo_cartridges_over_1000_days_data()
    {
        QTest::addColumn<QString>("cartridge");
        const QStringList cartridges = synthetic::find_cartridges(QStringLiteral(BRANVEL_CARTRIDGE_DIR));
        if (cartridges.isEmpty()) QTest::newRow("none built") << QString();
        for (const QString& path : cartridges) QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
    void demo_cartridges_over_1000_days()
    {
        QFETCH(QString, cartridge);
        if (cartridge.isEmpty()) QSKIP("the demo cartridges have not been built");
        const QList<FoodRow> foods = synthetic::automatic_foods(cartridge);
        QVERIFY(!foods.isEmpty());
        Deviations deviations = run_days(foods, {}, 1000, 1500, 5);
        qInfo("%s (%lld automatic foods), 1500 kcal, 5 meals, 1000 days: %s", qPrintable(QFileInfo(cartridge).fileName()),
              static_cast<long long>(foods.size()), qPrintable(deviations.summary()));
        QVERIFY2(deviations.percentile(0.5) <= 3.0, qPrintable(deviations.summary()));
        QVERIFY2(deviations.percentile(0.99) <= 20.0, qPrintable(deviations.summary()));
    }

    void shape_of_each_meal()
    {
        MenuGenerator generator(menu_test::complete_base(), {}, MenuGenerator::Engine(11));
        const GeneratedDay day = generator.generate(2000, 5, {20, 10, 35, 10, 25});
        QCOMPARE(day.menu.size(), 5);
        // Breakfast and snacks open with a fruit, main meals with their protein.
        for (int m : {0, 1, 3}) QCOMPARE(day.menu[m].first().category, QStringLiteral("Frutas"));
        for (int m : {2, 4}) QVERIFY(!menu_rules::protein_family(day.menu[m].first()).isEmpty());
        for (const Meal& meal : day.menu)
            for (const MenuItem& item : meal) {
                QVERIFY(item.grams > 0);
                QVERIFY(item.satiety.has_value());
            }
    }

    void the_same_seed_gives_the_same_day()
    {
        auto day = [this](std::uint64_t seed) {
            MenuGenerator generator(base_, {}, MenuGenerator::Engine(seed));
            return generator.generate(1500, 5, {20, 10, 35, 10, 25}).menu;
        };
        auto codes = [](const DayMenu& menu) {
            QStringList out;
            for (const Meal& meal : menu) out << menu_test::codes(meal).join(',');
            return out;
        };
        QCOMPARE(codes(day(5)), codes(day(5)));
        QVERIFY(codes(day(5)) != codes(day(6)));
    }

    // The second vegetable's list is derived from the first one's; the days
    // must come out bit for bit as when it is prepared from the pool, also when
    // taking the first vegetable out undoes a narrowing (the only vegetable not
    // eaten lately, the only one in the pantry) or two foods share a code.
    void the_second_vegetable_shortcut_changes_no_day_data()
    {
        QTest::addColumn<int>("setup");
        QTest::newRow("history") << 0;
        QTest::newRow("pantry and favourites") << 1;
        QTest::newRow("one vegetable not eaten lately") << 2;
        QTest::newRow("vegetables sharing a code") << 3;
        QTest::newRow("one vegetable in the pantry") << 4;
        // The first or the last of the list taken out, and a list of one left.
        QTest::newRow("three vegetables") << 5;
        QTest::newRow("two vegetables") << 6;
    }

    void the_second_vegetable_shortcut_changes_no_day()
    {
        QFETCH(int, setup);
        QList<FoodRow> foods = synthetic::foods(600, 41);
        // Without history in the pantry case, so that the pantry is the rule
        // that narrows the vegetables.
        MenuGeneratorInputs inputs = setup == 4 ? MenuGeneratorInputs{} : synthetic::history(foods);
        int vegetables = 0;
        bool in_pantry = false;
        for (int i = 0; i < foods.size(); ++i) {
            if (foods[i].category() != QStringLiteral("Verduras")) continue;
            ++vegetables;
            if (setup == 1 && vegetables % 3 == 0) foods[i].al_rebost = 1;
            if (setup == 1 && vegetables % 4 == 0) foods[i].favorit = 1;
            if (setup == 4 && !in_pantry && !foods[i].spanish_name().contains(QStringLiteral("Patata")) &&
                foods[i].spanish_name() != QStringLiteral("Ajo") &&
                menu_rules::protein_family(foods[i]).isEmpty()) {
                foods[i].al_rebost = 1;
                in_pantry = true;
            }
            if (setup == 2 && vegetables != 1) {
                inputs.recent_codes << foods[i].code();
                inputs.recent_14_codes << foods[i].code();
            }
            if (setup == 2 && vegetables % 2 == 0) inputs.weekly_food_counts[foods[i].code()] = 2;
        }
        if (setup == 3) {
            const QList<FoodRow> copy = foods;
            int shared = 0;
            for (const FoodRow& f : copy)
                if (f.category() == QStringLiteral("Verduras") && ++shared % 2 == 0) {
                    FoodRow twin = f;
                    twin.alimento = f.spanish_name() + QStringLiteral(" bis");
                    foods << twin;
                }
        }
        if (setup == 5 || setup == 6) {
            QList<FoodRow> fewer;
            int kept = 0;
            for (const FoodRow& f : foods) {
                const bool main_vegetable = f.category() == QStringLiteral("Verduras") &&
                                            !f.spanish_name().contains(QStringLiteral("Patata")) &&
                                            f.spanish_name() != QStringLiteral("Ajo") &&
                                            menu_rules::protein_family(f).isEmpty();
                if (main_vegetable && kept++ >= (setup == 5 ? 3 : 2)) continue;
                fewer << f;
            }
            foods = fewer;
            QVERIFY(kept > (setup == 5 ? 3 : 2));  // some were left out
        }
        auto day = [&](std::uint64_t seed, bool shortcut, int kcal) {
            MenuGenerator generator(foods, inputs, MenuGenerator::Engine(seed));
            generator._set_second_vegetable_shortcut(shortcut);
            QStringList out;
            for (const Meal& meal : generator.generate(kcal, 5, {20, 10, 35, 10, 25}).menu)
                for (const MenuItem& item : meal)
                    out << item.code_text() + QLatin1Char(':') + QString::number(item.grams, 'g', 17);
            return out;
        };
        for (std::uint64_t seed = 1; seed <= 8; ++seed)
            for (int kcal : {1400, 2600}) QCOMPARE(day(seed, true, kcal), day(seed, false, kcal));
    }

    void weekly_counters_grow_with_the_day()
    {
        const MenuGeneratorInputs inputs = synthetic::history(base_);
        MenuGenerator generator(base_, inputs, MenuGenerator::Engine(3));
        const GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
        QHash<QString, int> foods = inputs.weekly_food_counts;
        QHash<QString, int> categories = inputs.weekly_category_counts;
        for (const Meal& meal : day.menu)
            for (const MenuItem& item : meal) {
                foods[item.code_text()] += 1;
                if (!menu_rules::protein_family(item).isEmpty()) categories[item.category] += 1;
            }
        QCOMPARE(generator.weekly_food_counts(), foods);
        QCOMPARE(generator.weekly_category_counts(), categories);
        // Fruit and other categories are not counted by the generator.
        QCOMPARE(generator.weekly_category_counts().value("Frutas"), 9);
    }

    void weekly_foods_stay_within_their_limit()
    {
        // Every food drawn from a pool respects "twice a week" at the moment its meal is built,
        // counting what earlier meals of the same day added. Ham and oil are the first food of
        // their list rather than a draw, so they are left out.
        const MenuGeneratorInputs inputs = synthetic::history(base_);
        MenuGenerator probe(base_, inputs, MenuGenerator::Engine(1));
        QSet<QString> fixed;
        for (const FoodRow& f : probe.pool(MenuGenerator::Pool::Ham).mid(0, 1)) fixed << f.code();
        for (const FoodRow& f : probe.pool(MenuGenerator::Pool::Oils).mid(0, 1)) fixed << f.code();
        QHash<QString, QString> frequency;
        for (const FoodRow& f : base_) frequency[f.code()] = menu_rules::frequency(f);

        int weekly_seen = 0;
        for (int d = 0; d < 80; ++d) {
            MenuGenerator generator(base_, inputs, MenuGenerator::Engine(100 + d));
            const GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
            QHash<QString, int> counts = inputs.weekly_food_counts;
            for (const Meal& meal : day.menu) {
                for (const MenuItem& item : meal) {
                    if (frequency.value(item.code_text()) != FREQ_WEEKLY || fixed.contains(item.code_text())) continue;
                    ++weekly_seen;
                    QVERIFY2(counts.value(item.code_text()) < 2, qPrintable(item.code_text()));
                }
                for (const MenuItem& item : meal) counts[item.code_text()] += 1;
            }
            // Occasional foods of the last 14 days are never drawn on a base this large.
            for (const Meal& meal : day.menu)
                for (const MenuItem& item : meal)
                    if (frequency.value(item.code_text()) == FREQ_OCCASIONAL && !fixed.contains(item.code_text()))
                        QVERIFY(!inputs.recent_14_codes.contains(item.code_text()));
        }
        QVERIFY(weekly_seen > 0);  // the rule was really exercised
    }

    void weekly_food_at_its_limit_is_skipped_until_it_is_the_only_one()
    {
        MenuGeneratorInputs inputs;
        inputs.weekly_food_counts = {{"F1", 2}};
        QList<FoodRow> foods = menu_test::complete_base();
        for (FoodRow& f : foods)
            if (f.code() == "F1") f.frecuencia = QStringLiteral("1-2 VEGADES/SETMANA");
        // Below 450 kcal a main meal takes no fruit, so the breakfast's fruit is the day's only
        // one and always has another candidate. (A day that has used every other fruit draws
        // F1 anyway: it is then the only food left that was not eaten today.)
        for (int d = 0; d < 40; ++d) {
            MenuGenerator generator(foods, inputs, MenuGenerator::Engine(d));
            const GeneratedDay day = generator.generate(1000, 3, {25, 40, 35});
            for (const Meal& meal : day.menu) QVERIFY(!menu_test::codes(meal).contains("F1"));
        }
        // Alone in its pool it is drawn anyway.
        QList<FoodRow> alone;
        for (const FoodRow& f : foods)
            if (f.category() != QLatin1String("Frutas") || f.code() == "F1") alone << f;
        MenuGenerator generator(alone, inputs, MenuGenerator::Engine(1));
        QCOMPARE(generator.generate(1000, 3, {25, 40, 35}).menu[0].first().code_text(), QStringLiteral("F1"));
    }

    void pantry_foods_are_drawn_first()
    {
        QList<FoodRow> foods = menu_test::complete_base();
        for (FoodRow& f : foods)
            if (f.code() == "F2" || f.code() == "D3") f.al_rebost = 1;
        for (int d = 0; d < 40; ++d) {
            MenuGenerator generator(foods, {}, MenuGenerator::Engine(d));
            const GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
            // Breakfast takes the pantry fruit and dairy food.
            QCOMPARE(day.menu[0][0].code_text(), QStringLiteral("F2"));
            QCOMPARE(day.menu[0][1].code_text(), QStringLiteral("D3"));
            // Later meals cannot repeat them and draw from the rest.
            QVERIFY(day.menu[1][0].code_text() != QLatin1String("F2"));
        }
    }

    void lunch_and_dinner_take_different_families_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<bool>("differ");
        QTest::newRow("meat, fish and eggs") << QStringList() << true;
        QTest::newRow("meat only") << QStringList{"S1", "S2", "E1"} << false;
    }
    void lunch_and_dinner_take_different_families()
    {
        QFETCH(QStringList, removed);
        QFETCH(bool, differ);
        QList<FoodRow> foods;
        for (const FoodRow& f : menu_test::complete_base())
            if (!removed.contains(f.code())) foods << f;
        for (int d = 0; d < 100; ++d) {
            MenuGenerator generator(foods, {}, MenuGenerator::Engine(d));
            const GeneratedDay day = generator.generate(1800, 5, {20, 10, 35, 10, 25});
            const QString lunch = family_of_meal(day.menu[2]);
            const QString dinner = family_of_meal(day.menu[4]);
            QVERIFY(!lunch.isEmpty());
            if (differ)
                QVERIFY2(lunch != dinner, qPrintable(lunch));
            else
                QCOMPARE(dinner, lunch);
        }
    }

    void fruit_is_not_repeated_while_another_remains()
    {
        // Three fruits for up to five fruit slots: a fruit comes back only once all three are used.
        const QSet<QString> fruits = {"F1", "F2", "F3"};
        int repeats = 0;
        for (int d = 0; d < 100; ++d) {
            MenuGenerator generator(menu_test::complete_base(), {}, MenuGenerator::Engine(d));
            const GeneratedDay day = generator.generate(2400, 5, {20, 10, 35, 10, 25});
            QSet<QString> used;
            for (const Meal& meal : day.menu) {
                QSet<QString> in_meal;
                for (const MenuItem& item : meal) {
                    if (!fruits.contains(item.code_text())) continue;
                    if (used.contains(item.code_text())) {
                        ++repeats;
                        QCOMPARE(used, fruits);
                    }
                    in_meal << item.code_text();
                }
                used += in_meal;
            }
        }
        QVERIFY(repeats > 0);  // the days did run out of fruit
    }

    void nothing_but_bread_cereals_and_fats_repeats_on_a_large_base()
    {
        MenuGenerator probe(base_, {}, MenuGenerator::Engine(1));
        const QString ham = probe.pool(MenuGenerator::Pool::Ham).first().code();
        for (int d = 0; d < 40; ++d) {
            MenuGenerator generator(base_, {}, MenuGenerator::Engine(d));
            const GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
            QSet<QString> used;
            for (const Meal& meal : day.menu) {
                QSet<QString> in_meal;
                for (const MenuItem& item : meal) {
                    if (item.category == QLatin1String("Cereales") || item.category == QLatin1String("Grasas") ||
                        item.code_text() == ham)
                        continue;
                    QVERIFY2(!used.contains(item.code_text()), qPrintable(item.name));
                    in_meal << item.code_text();
                }
                used += in_meal;
            }
        }
    }

    void bread_may_repeat()
    {
        // One bread: breakfast and the snacks may all take it.
        int days_with_repeat = 0;
        for (int d = 0; d < 60; ++d) {
            MenuGenerator generator(menu_test::complete_base(), {}, MenuGenerator::Engine(d));
            const GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
            int meals_with_bread = 0;
            for (const Meal& meal : day.menu)
                if (menu_test::codes(meal).contains("B1")) ++meals_with_bread;
            if (meals_with_bread >= 2) ++days_with_repeat;
        }
        QVERIFY(days_with_repeat > 0);
    }

    void paused_foods_stay_out_and_required_foods_come_in()
    {
        // What the automatic menu does: the generator gets the foods that are not paused
        // or are required; the required ones are then forced in.
        QSet<QString> paused;
        for (int i = 0; i < base_.size(); i += 7) paused << base_[i].code();
        // One paused fish, vegetable and dairy food, required all the same.
        QList<FoodRow> required;
        QSet<QString> categories = {"Pescados", "Verduras", "Lácteos"};
        for (const FoodRow& f : base_)
            if (paused.contains(f.code()) && categories.remove(f.category())) required << f;
        QCOMPARE(required.size(), 3);
        QSet<QString> required_codes;
        for (const FoodRow& f : required) required_codes << f.code();
        QList<FoodRow> kept;
        for (const FoodRow& f : base_)
            if (!paused.contains(f.code()) || required_codes.contains(f.code())) kept << f;

        for (int d = 0; d < 30; ++d) {
            MenuGenerator generator(kept, synthetic::history(base_), MenuGenerator::Engine(d));
            GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
            generator.apply_required_foods(day.menu, day.targets, 5, required);
            QSet<QString> placed;
            for (const Meal& meal : day.menu)
                for (const MenuItem& item : meal) {
                    QVERIFY(!paused.contains(item.code_text()) || required_codes.contains(item.code_text()));
                    QVERIFY2(item.grams > 0.0, qPrintable(item.name));  // never a "0 g" item on a menu
                    placed << item.code_text();
                }
            for (const QString& code : required_codes) QVERIFY(placed.contains(code));
            // Rebalancing brings each meal back near its target.
            for (int m = 0; m < 5; ++m)
                QVERIFY2(std::fabs(menu_rules::meal_kcal(day.menu[m]) - day.targets[m]) < 120,
                         qPrintable(QString::number(menu_rules::meal_kcal(day.menu[m]) - day.targets[m])));
        }
    }

    void a_failed_meal_returns_no_menu()
    {
        QList<FoodRow> foods;
        for (const FoodRow& f : menu_test::complete_base())
            if (f.category() != QLatin1String("Verduras")) foods << f;
        MenuGenerator generator(foods, {}, MenuGenerator::Engine(1));
        QVERIFY_THROWS_EXCEPTION(AppError, generator.generate(1500, 5, {20, 10, 35, 10, 25}));
    }
};

QTEST_APPLESS_MAIN(TestMenuGeneration)
#include "test_menu_generation.moc"
