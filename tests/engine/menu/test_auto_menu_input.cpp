// What an automatic menu starts from, on a real cartridge and personal
// database: the automatic foods less the paused ones, the asked-for foods kept
// even when paused, and the repeat window as the setting says.
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "engine/cartridge/own_foods.h"
#include "engine/menu/auto_menu_input.h"
#include "engine/menu/menu_generator.h"
#include "engine/store/app_repository.h"
#include "engine/store/setting_keys.h"
#include "tests/engine/menu/synthetic_foods.h"
#include "tests/support/cartridge_fixture.h"

#include <algorithm>

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QStringList codes(const QList<FoodRow>& rows)
{
    QStringList out;
    for (const FoodRow& row : rows) out << row.code();
    return out;
}

struct Fixture {
    QTemporaryDir dir;
    QString food_db;
    QString app_db;
    std::unique_ptr<AppRepository> store;
    std::unique_ptr<FoodRepository> foods;

    Fixture()
    {
        fixture::CartridgeSpec recipe;
        using fixture::food;
        // In search order (by name): Arròs 1, Ceba 2, Enciam 3, Poma 4; Ceba is not automatic.
        recipe.foods = {food("4", "Poma", "Frutas", 52, {{col::APTO_AUTO, "SI"}}),
                        food("2", "Ceba", "Verduras", 40, {{col::APTO_AUTO, "NO"}}),
                        food("3", "Enciam", "Verduras", 15, {{col::APTO_AUTO, "SI"}}),
                        food("1", "Arròs", "Cereales", 130, {{col::APTO_AUTO, "SI"}})};
        food_db = fixture::build_cartridge(dir.path(), recipe);
        app_db = dir.filePath(QStringLiteral("branvel_prova.db"));
        store = std::make_unique<AppRepository>(app_db, food_db);
        foods = std::make_unique<FoodRepository>(food_db, app_db, QStringLiteral("filtro_prova"),
                                                 QStringLiteral("PROVA"));
    }
};

}  // namespace

class TestAutoMenuInput : public QObject {
    Q_OBJECT

private slots:
    void paused_foods_data()
    {
        QTest::addColumn<QStringList>("paused");
        QTest::addColumn<QStringList>("required");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("required_rows");
        QTest::newRow("nothing paused") << QStringList() << QStringList() << QStringList{"1", "3", "4"}
                                        << QStringList();
        QTest::newRow("a paused food is left out") << QStringList{"3", "9"} << QStringList()
                                                   << QStringList{"1", "4"} << QStringList();
        QTest::newRow("asked for beats paused") << QStringList{"3", "4"} << QStringList{"4"}
                                                << QStringList{"1", "4"} << QStringList{"4"};
        // A food the automatic menu may not use is not in its pool, asked for or not.
        QTest::newRow("asked for but not automatic") << QStringList() << QStringList{"2", "1"}
                                                     << QStringList{"1", "3", "4"} << QStringList{"1"};
        QTest::newRow("everything paused") << QStringList{"1", "3", "4"} << QStringList() << QStringList()
                                           << QStringList();
    }
    void paused_foods()
    {
        QFETCH(QStringList, paused);
        QFETCH(QStringList, required);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, required_rows);
        Fixture f;
        f.store->save_paused_food_codes(paused);
        const AutoMenuFoods pool =
            auto_menu_foods(*f.store, *f.foods, QSet<QString>(required.cbegin(), required.cend()));
        QCOMPARE(codes(pool.kept), kept);
        QCOMPARE(codes(pool.required), required_rows);
        QCOMPARE(pool.paused_count, qsizetype(QSet<QString>(paused.cbegin(), paused.cend()).size()));
    }

    void repeat_window_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("days");
        QTest::newRow("unset") << QVariant() << 3;
        QTest::newRow("a number") << QVariant(5) << 5;
        QTest::newRow("typed with blanks") << QVariant(QStringLiteral(" 7 ")) << 7;
        QTest::newRow("not a number") << QVariant(QStringLiteral("set")) << 3;
        QTest::newRow("a fraction") << QVariant(QStringLiteral("2.5")) << 3;
    }
    void repeat_window()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, days);
        Fixture f;
        if (stored.isValid()) f.store->set_setting(setting_key::avoid_repeat_days, stored);
        QCOMPARE(avoid_repeat_days(*f.store), days);
        QCOMPARE(auto_menu_foods(*f.store, *f.foods, {}).avoid_repeat_days, days);
    }

    // The person's foods and recipes stay out of the automatic menu until the
    // person allows one; then it is a food of its category like any other.
    void own_foods_and_recipes_only_when_allowed()
    {
        Fixture f;
        OwnFood pear;
        pear.name_ca = QStringLiteral("Pera de l'hort");
        pear.category = QStringLiteral("Frutas");
        pear.kcal = 57;
        const QString own = PersonalFoods(f.app_db).save_food(pear);
        Recipe stew;
        stew.name = QStringLiteral("Arròs amb verdures");
        stew.category = QStringLiteral("Cereales");
        stew.ingredients = {{QStringLiteral("1"), QStringLiteral("Arròs"), 100}, {QStringLiteral("3"), QString(), 50}};
        const QString dish = PersonalFoods(f.app_db).save_recipe(stew);
        const QStringList cartridge_only = codes(auto_menu_foods(*f.store, *f.foods, {}).kept);
        QCOMPARE(cartridge_only, (QStringList{"1", "3", "4"}));
        // Asked for but not allowed: still out, as a cartridge food that is not automatic.
        QCOMPARE(codes(auto_menu_foods(*f.store, *f.foods, {own}).required), QStringList());

        pear.code = own;
        pear.automatic = true;
        PersonalFoods(f.app_db).save_food(pear);
        stew.code = dish;
        stew.automatic = true;
        PersonalFoods(f.app_db).save_recipe(stew);
        const QList<FoodRow> kept = auto_menu_foods(*f.store, *f.foods, {}).kept;
        QCOMPARE(codes(kept), (QStringList{"1", dish, "3", own, "4"}));
        // Paused like any food.
        f.store->save_paused_food_codes(QStringList{own});
        QCOMPARE(codes(auto_menu_foods(*f.store, *f.foods, {}).kept), (QStringList{"1", dish, "3", "4"}));
        f.store->save_paused_food_codes(QStringList());

        // In the generator's pools by category: the pear is a fruit.
        MenuGenerator generator(kept, {}, MenuGenerator::Engine(7));
        QCOMPARE(codes(generator.pool(MenuGenerator::Pool::Fruits)), (QStringList{own, "4"}));
        QVERIFY(codes(generator.pool(MenuGenerator::Pool::MainCarbs)).contains(dish));
    }

    // Within the old pool size the pool is the list itself and the seeded
    // stream is untouched, so the draws on such a cartridge stay as they were.
    void small_cartridge_is_not_sampled()
    {
        const QList<FoodRow> foods = by_spanish_name(synthetic::foods(ALL_FOODS_LIMIT));
        std::mt19937_64 rng(42);
        const std::mt19937_64 before = rng;
        QCOMPARE(codes(fair_sample(foods, ALL_FOODS_LIMIT, rng)), codes(foods));
        QVERIFY(rng == before);
    }

    // A big cartridge in search order (by Spanish name), as it reaches the
    // pool: the first ALL_FOODS_LIMIT foods held no name late in the alphabet.
    void big_cartridge_is_sampled_fairly()
    {
        const QList<FoodRow> foods = by_spanish_name(synthetic::foods(12750));
        QHash<QString, int> index;
        QHash<QString, int> in_category;
        for (int i = 0; i < foods.size(); ++i) {
            index.insert(foods[i].code(), i);
            ++in_category[foods[i].category()];
        }
        const QString last_food = foods.last().code();
        std::mt19937_64 rng(7);
        QSet<QString> ever;
        for (int run = 0; run < 30; ++run) {
            const QList<FoodRow> sample = fair_sample(foods, ALL_FOODS_LIMIT, rng, {last_food});
            QCOMPARE(sample.size(), qsizetype(ALL_FOODS_LIMIT));
            QHash<QString, int> taken;
            int previous = -1;
            int late = 0;
            for (const FoodRow& food : sample) {
                const int i = index.value(food.code());
                QVERIFY2(i > previous, "the sample keeps search order, each food once");
                previous = i;
                if (i >= foods.size() / 2) ++late;
                ++taken[food.category()];
                ever.insert(food.code());
            }
            QVERIFY(sample.last().code() == last_food);  // a kept food is always in
            // Each category keeps its share (within one food, plus the kept one).
            for (auto it = in_category.cbegin(); it != in_category.cend(); ++it) {
                const double share = double(ALL_FOODS_LIMIT) * it.value() / foods.size();
                QVERIFY2(std::abs(taken.value(it.key()) - share) <= 2.0, qPrintable(it.key()));
            }
            // Half the names come from the second half of the alphabet, give or take.
            QVERIFY2(late > ALL_FOODS_LIMIT * 0.4 && late < ALL_FOODS_LIMIT * 0.6, qPrintable(QString::number(late)));
        }
        // Drawn anew each time: thirty menus reach nearly every food.
        QVERIFY2(ever.size() > foods.size() * 0.99, qPrintable(QString::number(ever.size())));
    }

    // The case that failed: on 51,000 foods in search order the first 3000
    // held no breakfast food; the sampled pool builds every meal.
    void generator_builds_every_meal_on_a_huge_cartridge()
    {
        const QList<FoodRow> foods = by_spanish_name(synthetic::foods(51000));
        std::mt19937_64 rng(11);
        const QList<FoodRow> pool = fair_sample(foods, ALL_FOODS_LIMIT, rng);
        MenuGenerator generator(pool, {}, MenuGenerator::Engine(3));
        const GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
        QCOMPARE(day.menu.size(), qsizetype(5));
        for (const Meal& meal : day.menu) QVERIFY(!meal.isEmpty());
    }

    // auto_menu_foods on a real cartridge bigger than the pool: the pool is
    // full, the asked-for food late in the alphabet is in it, paused foods are not.
    void auto_menu_foods_samples_a_big_cartridge()
    {
        QTemporaryDir dir;
        fixture::CartridgeSpec recipe;
        for (int i = 0; i < ALL_FOODS_LIMIT + 500; ++i) {
            const QString code = QString::number(10000 + i);
            recipe.foods.append(fixture::food(code, QStringLiteral("Aliment %1").arg(code),
                                              i % 2 ? QStringLiteral("Verduras") : QStringLiteral("Frutas"), 50,
                                              {{col::APTO_AUTO, "SI"}}));
        }
        const QString food_db = fixture::build_cartridge(dir.path(), recipe);
        const QString app_db = dir.filePath(QStringLiteral("branvel_prova.db"));
        AppRepository store(app_db, food_db);
        FoodRepository foods(food_db, app_db, QStringLiteral("filtro_prova"), QStringLiteral("PROVA"));
        const QString last = QString::number(10000 + ALL_FOODS_LIMIT + 499);
        store.save_paused_food_codes(QStringList{QStringLiteral("10000"), last});
        const AutoMenuFoods pool = auto_menu_foods(store, foods, {last});
        QCOMPARE(pool.kept.size(), qsizetype(ALL_FOODS_LIMIT));
        QVERIFY(codes(pool.kept).contains(last));
        QVERIFY(!codes(pool.kept).contains(QStringLiteral("10000")));
        QCOMPARE(codes(pool.required), QStringList{last});
    }

private:
    static QList<FoodRow> by_spanish_name(QList<FoodRow> foods)
    {
        std::stable_sort(foods.begin(), foods.end(),
                         [](const FoodRow& a, const FoodRow& b) { return a.spanish_name() < b.spanish_name(); });
        return foods;
    }
};

QTEST_GUILESS_MAIN(TestAutoMenuInput)
#include "test_auto_menu_input.moc"
