// The person's own foods and recipes on real files: stored in the personal
// database, found by the food search among the cartridge's foods, turned into
// menu items, saved with a nutrient snapshot and summed for nutrition.
#include "common/cartridge_db.h"
#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "engine/cartridge/own_foods.h"
#include "engine/nutrients/nutrient_snapshot.h"
#include "engine/nutrients/nutrient_table.h"
#include "engine/nutrition/nutrition_period.h"
#include "engine/store/app_repository.h"
#include "tests/support/cartridge_fixture.h"
#include "engine/sentences/failure_sentences.h"

#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// Keeps the codes in the order the rows came, so one comparison checks both which rows a search
// returned and their order.
QStringList codes(const QList<FoodRow>& rows)
{
    QStringList out;
    for (const FoodRow& r : rows) out << r.code();
    return out;
}

// Turns a nutrient column name into the position nutrient_index gives it, as size_t, so it can
// index OwnFood::nutrients and the NutrientSnapshot values alike.
size_t at(const QString& column) { return size_t(nutrient_index(column)); }

}  // namespace

// QtTest runs init() before every test slot, so each test gets a freshly built cartridge and no
// personal database, while dir_ lasts for the whole object.
class TestOwnFoods : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Path of the cartridge database that init() builds with the fixture.
    QString food_db_;
    // Path of the personal database under data/; init() deletes it so no own food, recipe, pantry
    // mark or saved day carries over between tests.
    QString app_db_;

    // Builds a new repository on each call, so every query reads what both files hold at that
    // moment.
    FoodRepository repo() const
    {
        return FoodRepository(food_db_, app_db_, QStringLiteral("filtro_prova"), QStringLiteral("DIETA PROVA"));
    }
    // A new PersonalFoods over the personal database on each call, the same way as repo().
    PersonalFoods personal() const { return PersonalFoods(app_db_); }

    // The figures are per 100 g and feed every worked sum below: 380 kcal, 7.5 g protein, 60 g
    // carbohydrate, 40 mg calcium and no vitamin C, so any vitamin C in a test comes only from the
    // cartridge foods.
    static OwnFood cake()
    {
        OwnFood food;
        food.name_ca = QStringLiteral("Pa de pessic de l'àvia");
        food.category = QStringLiteral("Cereales");
        food.kcal = 380;
        food.nutrients[at(col::PROTEINAS)] = 7.5;
        food.nutrients[at(col::HIDRATOS)] = 60;
        food.nutrients[at(col::GRASA)] = 12;
        food.nutrients[at(col::FIBRA)] = 1;
        food.nutrients[at(QStringLiteral("Calcio_mg"))] = 40;
        // A 60 g portion; the saved-day test puts the cake on a meal at these 60 g, giving 380 ×
        // 0.6 kcal.
        food.portion_g = 60;
        return food;
    }

private Q_SLOTS:
    // Refusals are checked as the person reads them.
    void initTestCase() { install_engine_sentences(); }

    // Four cartridge rows: bread with "Tr." (traces) for vitamin C, the apple as the only row
    // marked for the automatic menu, tomato, and a row whose code looks like an own food's.
    void init()
    {
        QVERIFY(dir_.isValid());
        fixture::CartridgeSpec table;
        using fixture::food;
        table.foods = {
            food("1001", "Pan blanco", "Cereales", 250,
                 {{col::ALIMENTO_CAT, "Pa blanc"}, {col::PROTEINAS, 8}, {col::HIDRATOS, 50}, {col::GRASA, 1},
                  {col::FIBRA, 3}, {QStringLiteral("Calcio_mg"), 20}, {QStringLiteral("VitC_mg"), "Tr."}}),
            food("1003", "Manzana", "Frutas", 52, {{col::ALIMENTO_CAT, "Poma"}, {col::APTO_AUTO, "SI"},
                                                   {col::HIDRATOS, 14}, {QStringLiteral("VitC_mg"), 4.6}}),
            food("1009", "Tomate", "Verduras", 20, {{col::ALIMENTO_CAT, "Tomàquet"}, {col::HIDRATOS, 3.5}}),
            // A cartridge row dressed as an own food is no food of the diet.
            food("PROPI-1", "Pastel falso", "Cereales", 999),
        };
        food_db_ = fixture::build_cartridge(dir_.path(), table);
        // The data folder must exist before the personal database file can be created inside it.
        QDir(dir_.path()).mkpath("data");
        app_db_ = dir_.filePath("data/branvel_nerel.db");
        // Without this removal, own foods and days saved by an earlier test would change the
        // counts and orders checked here.
        QFile::remove(app_db_);
    }

    void own_food_is_found_in_the_search_order_and_marked()
    {
        // save_food gives the new code, and is_own_food_code must recognise it as an own food's.
        const QString code = personal().save_food(cake());
        QVERIFY(is_own_food_code(code));
        // A limit of -1 returns every row: all three diet foods plus the own one, with "Pastel
        // falso" absent.
        const QList<FoodRow> rows = repo().search({.limit = -1});
        // By name as the cartridge's foods: Manzana, Pa de pessic…, Pan blanco, Tomate.
        QCOMPARE(codes(rows), QStringList({"1003", code, "1001", "1009"}));
        // Index 1 is the own food, by the order just checked.
        const FoodRow& own = rows[1];
        QCOMPARE(own.origin, FoodOrigin::own);
        // shown_food_name adds " · propi" to an own food's name.
        QCOMPARE(shown_food_name(own), QStringLiteral("Pa de pessic de l'àvia · propi"));
        QCOMPARE(own.energia_kcal, 380.0);
        QCOMPARE(own.proteinas_g, 7.5);
        QCOMPARE(own.categoria.toString(), QStringLiteral("Cereales"));
        // Found by name, category and code; a limit counts it like any row.
        QCOMPARE(codes(repo().search({.text = QStringLiteral("pessic")})), QStringList({code}));
        // The text matches the "Cereales" category of the own food and the bread, ignoring case;
        // "PROPI-1" shares that category yet is still not returned.
        QCOMPARE(codes(repo().search({.text = QStringLiteral("cereales")})), QStringList({code, "1001"}));
        QCOMPARE(codes(repo().search({.text = code})), QStringList({code}));
        // The limit cuts the same ordered list, so the own food fills the second place.
        QCOMPARE(codes(repo().search({.limit = 2})), QStringList({"1003", code}));
        // The automatic menu leaves it out until the person allows it.
        QCOMPARE(codes(repo().search({.only_auto = true})), QStringList({"1003"}));
        // Reads the stored own food, sets automatic and saves it again under the same code.
        OwnFood allowed = *personal().food(code);
        allowed.automatic = true;
        personal().save_food(allowed);
        QCOMPARE(codes(repo().search({.only_auto = true})), QStringList({"1003", code}));
    }

    void own_food_in_the_pantry_and_preferences()
    {
        const QString code = personal().save_food(cake());
        // Pantry and favourite marks are keyed by code, so they work for an own food as for a
        // cartridge food.
        repo().set_pantry(code, true);
        repo().set_favorite(code, true);
        QCOMPARE(repo().pantry_count(), 1);
        const QList<FoodRow> home = repo().search({.only_pantry = true});
        QCOMPARE(codes(home), QStringList({code}));
        // The favourite mark comes back on the pantry row as 1.
        QCOMPARE(home[0].favorit, 1);
        // Deleting the own food also removes its pantry mark: the count drops to 0 and the pantry
        // search comes back empty.
        personal().delete_food(code);
        QCOMPARE(repo().pantry_count(), 0);
        QVERIFY(repo().search({.only_pantry = true}).isEmpty());
        // A recipe is never put in the pantry.
        Recipe salad;
        salad.name = QStringLiteral("Amanida");
        salad.ingredients = {{QStringLiteral("1009"), QStringLiteral("Tomàquet"), 200}};
        const QString recipe_code = personal().save_recipe(salad);
        // Marking the recipe leaves the pantry count at 0.
        repo().set_pantry(recipe_code, true);
        QCOMPARE(repo().pantry_count(), 0);
    }

    void codes_are_never_given_twice()
    {
        const QString first = personal().save_food(cake());
        const QString second = personal().save_food(cake());
        // Deleting the second food must not free its code for the third.
        personal().delete_food(second);
        const QString third = personal().save_food(cake());
        // Three different codes give a set of size 3; a reused code would give 2.
        QCOMPARE(QSet<QString>({first, second, third}).size(), 3);
        // Editing keeps the code and changes the figures.
        OwnFood edited = *personal().food(first);
        edited.kcal = 400;
        // Saving a food that already has a code updates it and returns that same code.
        QCOMPARE(personal().save_food(edited), first);
        QCOMPARE(repo().food(first)->energia_kcal, 400.0);
        // The cartridge row "PROPI-1" never answers for the own food.
        QCOMPARE(repo().food(QStringLiteral("PROPI-1"))->spanish_name(), QStringLiteral("Pa de pessic de l'àvia"));
    }

    // Each row breaks one rule of a recipe; message is the sentence installed in initTestCase, and
    // the name "  " counts as no name.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("portions");
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "  " << 2.0 << 100.0 << "Escriu el nom de la recepta.";
        QTest::newRow("no portions") << "Sopa" << 0.0 << 100.0 << "El nombre de racions ha de ser més gran que 0.";
        QTest::newRow("zero grams") << "Sopa" << 2.0 << 0.0 << "Els grams de «Tomàquet» han de ser més grans que 0.";
    }
    // save_recipe must throw AppError with the expected sentence and store nothing.
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(double, portions);
        QFETCH(double, grams);
        QFETCH(QString, message);
        Recipe recipe;
        recipe.name = name;
        recipe.portions = portions;
        recipe.ingredients = {{QStringLiteral("1009"), QStringLiteral("Tomàquet"), grams}};
        try {
            personal().save_recipe(recipe);
            QFAIL("the recipe must be refused");
        } catch (const AppError& e) {
            QCOMPARE(e.message(), message);
        }
        // A refused save must leave no partial recipe behind.
        QVERIFY(personal().recipes().isEmpty());
    }

    void recipe_figures_come_from_its_foods()
    {
        const QString own = personal().save_food(cake());
        Recipe recipe;
        recipe.name = QStringLiteral("Berenar");
        // 200 + 100 + 100 g make 400 g in 4 portions, so one portion weighs 100 g.
        recipe.portions = 4;
        recipe.ingredients = {{QStringLiteral("1001"), QStringLiteral("Pa blanc"), 200},
                              {own, QStringLiteral("Pa de pessic"), 100},
                              {QStringLiteral("1003"), QStringLiteral("Poma"), 100}};
        const QString code = personal().save_recipe(recipe);
        const FoodRow row = *repo().food(code);
        QCOMPARE(row.origin, FoodOrigin::recipe);
        // Every ingredient code is found in the cartridge or among the own foods.
        QCOMPARE(row.missing_ingredients, 0);
        QCOMPARE(row.portion_g, 100.0);
        // 200 g × 250 + 100 g × 380 + 100 g × 52 = 932 kcal in 400 g.
        QVERIFY(qFuzzyCompare(row.energia_kcal, 932.0 / 4.0));
        // Protein: bread 200 g × 8/100 = 16, cake 7.5, apple none; 23.5 over 4 portions = 5.875.
        QVERIFY(qFuzzyCompare(row.proteinas_g, (16.0 + 7.5) / 4.0));
        // One portion on a meal: a quarter of the dish.
        const MenuItem portion = make_menu_item(row, row.portion_g);
        QVERIFY(qFuzzyCompare(portion.kcal, 233.0));
        // Carbohydrate: bread 200 g × 50/100 = 100, cake 60, apple 14; 174 / 4 = 43.5.
        QVERIFY(qFuzzyCompare(portion.carbs, (100.0 + 60.0 + 14.0) / 4.0));

        // The snapshot of one portion: each food's share, summed; a nutrient
        // that only traces give ("Tr.") counts only the food that has it.
        CartridgeConnection cartridge(food_db_);
        SQLite::Database db = sqlite_util::open(app_db_, false, false);
        // One snapshot per (code, grams) pair, in order; the first is the recipe at 100 g.
        // Calcium: bread 200 g × 20/100 = 40 plus cake 40 makes 80 in 400 g, so 20 in 100 g.
        // Vitamin C: the bread's "Tr." adds nothing and the apple gives 4.6, so 1.15.
        const NutrientSnapshot snap = food_snapshots(&cartridge, db, {{code, 100}, {own, 50}, {"1001", 10}}).first();
        QVERIFY(qFuzzyCompare(*snap[at(QStringLiteral("Calcio_mg"))], (40.0 + 40.0) / 4.0));
        QVERIFY(qFuzzyCompare(*snap[at(QStringLiteral("VitC_mg"))], 4.6 / 4.0));
        // No food in the recipe gives retinol, so the value is empty rather than zero.
        QVERIFY(!snap[at(QStringLiteral("Retinol_ug"))]);
        const QList<NutrientSnapshot> all = food_snapshots(&cartridge, db, {{code, 100}, {own, 50}, {"1001", 10}});
        // Cake at 50 g: 40 × 0.5 = 20 mg calcium, and no vitamin C value at all.
        QVERIFY(qFuzzyCompare(*all[1][at(QStringLiteral("Calcio_mg"))], 20.0));
        QVERIFY(!all[1][at(QStringLiteral("VitC_mg"))]);
        // Bread at 10 g: 20 × 10/100 = 2 mg calcium.
        QVERIFY(qFuzzyCompare(*all[2][at(QStringLiteral("Calcio_mg"))], 2.0));
    }

    void recipe_with_a_food_the_cartridge_lacks()
    {
        Recipe recipe;
        recipe.name = QStringLiteral("Amanida de l'altra dieta");
        recipe.portions = 2;
        recipe.ingredients = {{QStringLiteral("1009"), QStringLiteral("Tomàquet"), 200},
                              {QStringLiteral("7777"), QStringLiteral("Alvocat"), 100}};
        // "7777" is in neither the cartridge nor the own foods, yet the recipe is still saved.
        const QString code = personal().save_recipe(recipe);
        // Found by words of its name.
        const QList<FoodRow> found = repo().search({.text = QStringLiteral("altra dieta")});
        QCOMPARE(codes(found), QStringList({code}));
        QCOMPARE(found[0].missing_ingredients, 1);
        // The missing food still weighs in the dish but adds nothing.
        QVERIFY(qFuzzyCompare(found[0].energia_kcal, 40.0 / 3.0));
        // 300 g over 2 portions gives 150 g.
        QCOMPARE(found[0].portion_g, 150.0);
        // The recipe keeps the food with its name, to be shown as missing.
        QCOMPARE(personal().recipe(code)->ingredients[1].name, QStringLiteral("Alvocat"));
    }

    void copy_and_delete_recipes()
    {
        Recipe recipe;
        recipe.name = QStringLiteral("Sopa");
        recipe.notes = QStringLiteral("Bullir 20 minuts");
        recipe.ingredients = {{QStringLiteral("1009"), QStringLiteral("Tomàquet"), 300}};
        const QString code = personal().save_recipe(recipe);
        // Copies take the name with " (còpia)", then " (còpia 2)" for the next, and bring the
        // notes and ingredients along.
        const QString copy = personal().copy_recipe(code);
        const QString copy2 = personal().copy_recipe(code);
        QCOMPARE(personal().recipe(copy)->name, QStringLiteral("Sopa (còpia)"));
        QCOMPARE(personal().recipe(copy2)->name, QStringLiteral("Sopa (còpia 2)"));
        QCOMPARE(personal().recipe(copy)->notes, recipe.notes);
        QCOMPARE(personal().recipe(copy)->ingredients.size(), 1);
        // A copy of the local struct, so saving it asks for a second recipe named "Sopa".
        Recipe same_name = recipe;
        try {
            personal().save_recipe(same_name);
            QFAIL("a second recipe with the same name must be refused");
        } catch (const AppError& e) {
            QCOMPARE(e.message(), QStringLiteral("Ja hi ha una recepta que es diu «Sopa»."));
        }
        personal().delete_recipe(code);
        QVERIFY(!personal().recipe(code));
        SQLite::Database db = sqlite_util::open(app_db_, false, false);
        SQLite::Statement left(db, "SELECT COUNT(*) FROM recipe_ingredients");
        QVERIFY(left.executeStep());
        // Each copy has one ingredient row and the deleted recipe leaves none, so 2 remain.
        QCOMPARE(left.getColumn(0).getInt(), 2);  // the two copies' only
    }

    void saved_day_keeps_a_deleted_food_as_it_stored_it()
    {
        AppRepository store(app_db_, food_db_);
        const QString own = personal().save_food(cake());
        Recipe recipe;
        recipe.name = QStringLiteral("Torrada");
        recipe.portions = 2;
        // An own ingredient may be given with an empty name.
        recipe.ingredients = {{QStringLiteral("1001"), QStringLiteral("Pa blanc"), 100}, {own, QString(), 100}};
        const QString dish = personal().save_recipe(recipe);
        // The cake at 60 g gives 228 kcal. The dish at 100 g: bread 250 plus cake 380 makes 630
        // kcal in 200 g, so 315.
        const MenuItem cake_item = make_menu_item(*repo().food(own), 60);
        const MenuItem dish_item = make_menu_item(*repo().food(dish), 100);
        // Items are given as one list per meal: the cake in the first, the dish in the second, the
        // third empty.
        store.save_day(QStringLiteral("2026-03-02"), 1500, 3, {30, 40, 30}, QString(), 0,
                       {{cake_item}, {dish_item}, {}});
        // The food is deleted only after the day is saved, so the day must answer from what it
        // stored.
        personal().delete_food(own);
        const auto day = store.load_day(QStringLiteral("2026-03-02"));
        QVERIFY(day);
        QCOMPARE(day->items[0][0].code_text(), own);
        QCOMPARE(day->items[0][0].name, QStringLiteral("Pa de pessic de l'àvia"));
        QVERIFY(qFuzzyCompare(day->items[0][0].kcal, 380.0 * 0.6));
        QVERIFY(qFuzzyCompare(day->items[1][0].kcal, (250.0 + 380.0) / 2.0));
        // The snapshots were taken while the food existed and stay.
        SQLite::Database db = sqlite_util::open(app_db_, false, false);
        // Ordering by id is relied on to read the cake's item first and the dish's second.
        SQLite::Statement rows(db, "SELECT nutrition_json FROM meal_items WHERE day = '2026-03-02' ORDER BY id");
        QVERIFY(rows.executeStep());
        const auto cake_snap = parse_snapshot_json(sqlite_util::text(rows.getColumn(0)));
        QVERIFY(cake_snap);
        // 40 mg × 0.6 = 24 mg for the 60 g.
        QVERIFY(qFuzzyCompare(*(*cake_snap)[at(QStringLiteral("Calcio_mg"))], 40.0 * 0.6));
        QVERIFY(rows.executeStep());
        const auto dish_snap = parse_snapshot_json(sqlite_util::text(rows.getColumn(0)));
        // Bread 20 mg plus cake 40 mg in 200 g gives 30 mg per 100 g; protein (8 + 7.5) / 2 = 7.75
        // g.
        QVERIFY(qFuzzyCompare(*(*dish_snap)[at(QStringLiteral("Calcio_mg"))], (20.0 + 40.0) / 2.0));
        QVERIFY(qFuzzyCompare(*(*dish_snap)[at(col::PROTEINAS)], (8.0 + 7.5) / 2.0));
    }

    // The nutrition control of a period: a saved own food (from its stored
    // snapshot) and a recipe still on screen (computed now), summed.
    void nutrition_control_counts_them()
    {
        AppRepository store(app_db_, food_db_);
        const QString own = personal().save_food(cake());
        Recipe recipe;
        recipe.name = QStringLiteral("Berenar");
        recipe.portions = 2;
        recipe.ingredients = {{QStringLiteral("1001"), QStringLiteral("Pa blanc"), 100}, {own, QString(), 100}};
        const QString dish = personal().save_recipe(recipe);
        // Only the own food, at 100 g, is saved on 2 March.
        store.save_day(QStringLiteral("2026-03-02"), 1500, 3, {30, 40, 30}, QString(), 0,
                       {{make_menu_item(*repo().food(own), 100)}, {}, {}});
        // The dish for 3 March exists only on screen, so its figures must come from the recipe as
        // it is now.
        const ScreenDay screen{QDate(2026, 3, 3), {{make_menu_item(*repo().food(dish), 100)}, {}, {}}, 0, 1500};
        const NutritionResult result =
            calculate_nutrition(store, food_db_, QDate(2026, 3, 2), QDate(2026, 3, 3), screen,
                                QDate(2026, 3, 3));  // both days eaten by then
        QVERIFY(!result.rows.isEmpty());
        // Calcium: 100 g of the cake (40 mg) + 50 g of bread (10) and 50 g of cake (20).
        // Protein: 7.5 + 4 + 3.75. Vitamin C: no food of the period gives it.
        QHash<QString, const NutritionRow*> by_key;
        // Indexes the rows by ref_key so each nutrient is read directly; the pointers stay valid
        // only while result lives.
        for (const NutritionRow& row : result.rows) by_key.insert(row.ref_key, &row);
        QVERIFY(qFuzzyCompare(by_key.value(QStringLiteral("Calcio_mg"))->total, 70.0));
        QVERIFY(qFuzzyCompare(by_key.value(col::PROTEINAS)->total, 15.25));
        // Vitamin C keeps its row with a total of 0.0 rather than vanishing.
        QCOMPARE(by_key.value(QStringLiteral("VitC_mg"))->total, 0.0);
    }
};

// Runs the test slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestOwnFoods)
#include "test_own_foods.moc"
