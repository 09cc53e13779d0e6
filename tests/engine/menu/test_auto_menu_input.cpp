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
#include "tests/support/cartridge_fixture.h"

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
};

QTEST_GUILESS_MAIN(TestAutoMenuInput)
#include "test_auto_menu_input.moc"
