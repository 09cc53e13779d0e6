// Forcing required foods into a generated day, and the rebalancing that
// brings each meal back to its target afterwards.
#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_generator.h"
#include "engine/menu/menu_rules.h"
#include "engine/menu/required_foods.h"
#include "tests/engine/menu/menu_test_foods.h"

#include <QtTest>

using menu_test::F;
using Role = FoodRole;

namespace {

// Wraps menu_rules::generated_item so each test can build a menu entry from a food and an amount
// in grams.
MenuItem item(const FoodRow& food, double grams) { return menu_rules::generated_item(food, grams); }

// Rounds each meal's current kcal with qRound and uses it as that meal's target, so the menu
// starts on target. A test then shifts single entries to knock one meal off.
QList<int> totals_as_targets(const DayMenu& menu)
{
    QList<int> targets;
    for (const Meal& meal : menu) targets << qRound(menu_rules::meal_kcal(meal));
    return targets;
}

// Meal index and position of the first item with `code`, or {-1, -1}.
QPair<int, int> find(const DayMenu& menu, const QString& code)
{
    for (int m = 0; m < menu.size(); ++m)
        for (int i = 0; i < menu[m].size(); ++i)
            if (menu[m][i].code_text() == code) return {m, i};
    return {-1, -1};
}

// Counts matches over all meals, so duplicates count too. A result of 1 shows a required food was
// neither duplicated nor dropped.
int occurrences(const DayMenu& menu, const QString& code)
{
    int n = 0;
    for (const Meal& meal : menu) n += menu_test::codes(meal).count(code);
    return n;
}

// Builds one "code:grams" string per meal, keeping item order. Comparing two summaries catches any
// change of code, order or amount anywhere in the day.
QStringList summary(const DayMenu& menu)
{
    QStringList out;
    for (const Meal& meal : menu) {
        QStringList items;
        for (const MenuItem& i : meal) items << QStringLiteral("%1:%2").arg(i.code_text()).arg(i.grams);
        out << items.join(' ');
    }
    return out;
}

// F takes code, name, category and kcal per 100 g. The macros arguments are protein, carbs, fat
// and fiber, in the order the proportionality test reads them back. For example, OIL at 10 g is
// 88.4 kcal.
const FoodRow APPLE = F("F1", "Manzana", "Frutas", 52).macros(0.3, 14, 0.2, 2.4);
const FoodRow YOGURT = F("D1", "Yogur natural desnatado", "Lácteos", 56).macros(5.7, 7.7, 0.2, 0);
const FoodRow BREAD = F("B1", "Pan integral", "Cereales", 247).macros(13, 41, 3.4, 7);
const FoodRow VEG = F("V1", "Brócoli", "Verduras", 34).macros(2.8, 4, 0.4, 2.6);
const FoodRow RICE = F("G1", "Arroz integral cocido", "Cereales", 123).macros(2.7, 25.6, 1, 1.6);
const FoodRow OIL = F("O1", "Aceite de oliva", "Grasas", 884).macros(0, 0, 100, 0);

}  // namespace

// Tests the required_foods helpers one at a time, then MenuGenerator::apply_required_foods, which
// places each required food by replacement or addition and then rebalances the meals.
class TestRequiredFoods : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The category must match exactly ("carnes" gives other). For Cereales, "pan" found anywhere
    // in the name, in any case, gives bread, so "Empanada" counts as bread here.
    void role_for_food_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("role");
        QTest::newRow("meat") << "Carnes" << "Pollo" << "protein";
        QTest::newRow("fish") << "Pescados" << "Merluza" << "protein";
        QTest::newRow("eggs") << "Huevos" << "Huevo" << "protein";
        QTest::newRow("legumes") << "Legumbres" << "Lentejas" << "protein";
        QTest::newRow("vegetables") << "Verduras" << "Tomate" << "vegetable";
        QTest::newRow("fruit") << "Frutas" << "Pera" << "fruit";
        QTest::newRow("dairy") << "Lácteos" << "Kéfir" << "dairy";
        QTest::newRow("bread") << "Cereales" << "PAN integral" << "bread";
        QTest::newRow("pan anywhere in the name") << "Cereales" << "Empanada" << "bread";
        QTest::newRow("other cereal") << "Cereales" << "Copos de avena" << "carb";
        QTest::newRow("fat") << "Grasas" << "Aceite" << "fat";
        QTest::newRow("drink") << "Bebidas" << "Infusión" << "other";
        QTest::newRow("category compared exactly") << "carnes" << "Pollo" << "other";
    }
    void role_for_food()
    {
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QString, role);
        QCOMPARE(role_name(required_foods::role_for_food(F("1", name, category))), role);
    }

    // item_role applies a narrower bread rule than role_for_food. Only a shown name that is "Pa"
    // or "Pan", alone or followed by more words, is bread. "Panecillo" and "Empanada" fall to
    // carb, and an empty category gives other even for "Pa".
    void item_role_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("shown_name");
        QTest::addColumn<QString>("role");
        QTest::newRow("pa") << "Cereales" << "Pa" << "bread";
        QTest::newRow("pan") << "Cereales" << "pan" << "bread";
        QTest::newRow("pa integral") << "Cereales" << "Pa integral" << "bread";
        QTest::newRow("pan de molde") << "Cereales" << "Pan de molde" << "bread";
        QTest::newRow("panecillo is no plain bread") << "Cereales" << "Panecillo" << "carb";
        QTest::newRow("empanada") << "Cereales" << "Empanada" << "carb";
        QTest::newRow("pasta") << "Cereales" << "Pasta" << "carb";
        QTest::newRow("protein") << "Legumbres" << "Cigrons" << "protein";
        QTest::newRow("fat") << "Grasas" << "Oli" << "fat";
        QTest::newRow("no category") << "" << "Pa" << "other";
    }
    void item_role()
    {
        QFETCH(QString, category);
        QFETCH(QString, shown_name);
        QFETCH(QString, role);
        MenuItem i;
        i.category = category;
        i.name = shown_name;
        QCOMPARE(role_name(required_foods::item_role(i)), role);
    }

    // Amount lists follow the role and, within a role, words in the name. Legume names with
    // "conserva" (any case) or "cocidas" get full portions, while "cuits" and plain names get the
    // smaller dry amounts. "NUEZ" under Frutas gets nut amounts.
    void required_gram_options_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("grams");
        const QList<double> portion = {80, 100, 120, 150, 180, 200};
        QTest::newRow("eggs") << "Huevos" << "Huevo" << QList<double>{60, 120, 180};
        QTest::newRow("meat") << "Carnes" << "Pollo" << portion;
        QTest::newRow("fish") << "Pescados" << "Merluza" << portion;
        QTest::newRow("tinned legumes") << "Legumbres" << "Garbanzos en CONSERVA" << portion;
        QTest::newRow("cooked legumes") << "Legumbres" << "Lentejas cocidas" << portion;
        QTest::newRow("cuit is dry here") << "Legumbres" << "Cigrons cuits" << QList<double>{35, 40, 50, 60, 70, 80, 100};
        QTest::newRow("dry legumes") << "Legumbres" << "Lentejas" << QList<double>{35, 40, 50, 60, 70, 80, 100};
        QTest::newRow("vegetables") << "Verduras" << "Tomate" << portion;
        QTest::newRow("nuts") << "Frutas" << "NUEZ sin cascara" << QList<double>{5, 10, 15, 20, 25, 30};
        QTest::newRow("fruit") << "Frutas" << "Pera" << portion;
        QTest::newRow("yogurt: dairy amounts") << "Lácteos" << "Yogur natural" << QList<double>{100, 125, 150, 175, 200, 250};
        QTest::newRow("bread") << "Cereales" << "Pan integral" << QList<double>{15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80};
        QTest::newRow("other cereal") << "Cereales" << "Arroz" << QList<double>{20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90};
        QTest::newRow("fat") << "Grasas" << "Aceite" << QList<double>{5, 10, 15, 20};
        QTest::newRow("drink") << "Bebidas" << "Infusión" << QList<double>{100, 150, 200, 250};
        QTest::newRow("condiment") << "Condimentos" << "Mostaza" << QList<double>{2, 5, 10, 15};
        QTest::newRow("anything else") << "Dulces" << "Chocolate" << QList<double>{20, 30, 40, 50, 75, 100};
    }
    void required_gram_options()
    {
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QList<double>, grams);
        QCOMPARE(required_foods::gram_options(F("1", name, category)), grams);
    }

    // Protein and fat go to the main meals (2 and 4 of five). If no main meal is named, every meal
    // is used in order. Fruit tries the light meals 0, 1 and 3 before 2 and 4. Other starts at
    // breakfast wherever it sits, so breakfast at index 1 gives {1, 0, 2}.
    void preferred_meal_indexes_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("meals");
        QTest::addColumn<QList<int>>("order");
        const QStringList five = MEAL_NAMES.value(5);
        const QStringList three = MEAL_NAMES.value(3);
        const QStringList light_only = {"ESMORZAR", "BERENAR"};
        QTest::newRow("protein, 5 meals") << "Pescados" << "Merluza" << five << QList<int>{2, 4};
        QTest::newRow("carb, 3 meals") << "Cereales" << "Arroz" << three << QList<int>{1, 2};
        QTest::newRow("fat") << "Grasas" << "Aceite" << five << QList<int>{2, 4};
        QTest::newRow("protein, no main meal") << "Carnes" << "Pollo" << light_only << QList<int>{0, 1};
        QTest::newRow("fruit: light meals first") << "Frutas" << "Pera" << five << QList<int>{0, 1, 3, 2, 4};
        QTest::newRow("bread, 3 meals") << "Cereales" << "Pan" << three << QList<int>{0, 1, 2};
        QTest::newRow("other: breakfast first") << "Bebidas" << "Té" << five << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("other, breakfast not first") << "Bebidas" << "Té" << QStringList{"DINAR", "ESMORZAR", "SOPAR"}
                                                    << QList<int>{1, 0, 2};
    }
    void preferred_meal_indexes()
    {
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QStringList, meals);
        QFETCH(QList<int>, order);
        QCOMPARE(required_foods::preferred_meal_indexes(F("1", name, category), meals), order);
    }

    // The goal is in kcal, not grams. Pollo has 100 kcal per 100 g, so a goal of 130 picks 120 g
    // (10 off) over 150 g (20 off).
    void closest_required_item_data()
    {
        QTest::addColumn<FoodRow>("food");
        QTest::addColumn<double>("goal");
        QTest::addColumn<double>("grams");
        const FoodRow meat = F("1", "Pollo", "Carnes", 100);
        QTest::newRow("nearest amount") << meat << 130.0 << 120.0;
        // Here 100 g and 120 g are both 10 kcal from 110, and the smaller amount is expected.
        QTest::newRow("tie: the smaller amount") << meat << 110.0 << 100.0;
        QTest::newRow("goal below 1 counts as 1") << meat << -50.0 << 80.0;
        QTest::newRow("beyond the largest") << meat << 1000.0 << 200.0;
        // Dry lentils at 350 kcal per 100 g: 60 g gives 210 kcal (10 off), 50 g gives 175 (25 off)
        // and 70 g gives 245 (45 off), so 60 g wins.
        QTest::newRow("dry legumes") << FoodRow(F("2", "Lentejas", "Legumbres", 350)) << 200.0 << 60.0;
    }
    void closest_required_item()
    {
        QFETCH(FoodRow, food);
        QFETCH(double, goal);
        QFETCH(double, grams);
        const MenuItem closest = required_foods::closest_item(food, goal);
        QCOMPARE(closest.grams, grams);
        QCOMPARE(closest.code_text(), food.code());
        // Besides grams and code, the built item is expected to carry a satiety value.
        QVERIFY(closest.satiety.has_value());
    }

    // veg100 is 1 kcal per gram, so its grams equal its kcal. This makes the 6 kcal tolerance and
    // the moves easy to read in the rows below.
    void rebalance_data()
    {
        QTest::addColumn<Meal>("meal");
        QTest::addColumn<double>("target");
        QTest::addColumn<QStringList>("required");
        QTest::addColumn<QList<double>>("grams");
        const FoodRow veg100 = F("V", "Carxofa", "Verduras", 100);
        const FoodRow drink = F("B", "Beguda", "Bebidas", 100);
        QTest::newRow("within 6 kcal: untouched") << Meal{item(veg100, 100)} << 106.0 << QStringList() << QList<double>{100};
        QTest::newRow("6 kcal under: untouched") << Meal{item(veg100, 100)} << 94.0 << QStringList() << QList<double>{100};
        // At 7 kcal short, 110 g is expected even though 110 is not one of the vegetable portion
        // amounts.
        QTest::newRow("7 kcal off: nearest step") << Meal{item(veg100, 100)} << 107.0 << QStringList() << QList<double>{110};
        QTest::newRow("other is never changed") << Meal{item(drink, 100)} << 300.0 << QStringList() << QList<double>{100};
        QTest::newRow("required is never changed") << Meal{item(veg100, 100)} << 300.0 << QStringList{"V"}
                                                   << QList<double>{100};
        // Oil 10 g (88.4 kcal) plus drink 100 g (100 kcal) is 188.4 against a target of 100.
        // Cutting the oil to 0 g removes it, and the drink, as other, stays.
        QTest::newRow("fat taken to 0 g leaves the meal") << Meal{item(OIL, 10), item(drink, 100)} << 100.0
                                                          << QStringList() << QList<double>{100};
        // Each of the first four oils goes from 5 g to 20 g, the largest fat amount, in item
        // order. The fifth stays at 5 g even though the meal is still far below 1000.
        QTest::newRow("4 rounds at most, earliest item first")
            << Meal{item(OIL, 5), item(OIL, 5), item(OIL, 5), item(OIL, 5), item(OIL, 5)} << 1000.0 << QStringList()
            << QList<double>{20, 20, 20, 20, 5};
        // The meal is 300 kcal against 340. Either item could add the 40 g, and the first one
        // takes it.
        QTest::newRow("equal fits: the earlier item")
            << Meal{item(veg100, 100), item(F("W", "Col", "Verduras", 100), 200)} << 340.0 << QStringList()
            << QList<double>{140, 200};
        QTest::newRow("empty meal") << Meal{} << 300.0 << QStringList() << QList<double>{};
    }
    void rebalance()
    {
        QFETCH(Meal, meal);
        QFETCH(double, target);
        QFETCH(QStringList, required);
        QFETCH(QList<double>, grams);
        // rebalance_meal works in place on the fetched copy. The required codes are passed as a
        // set of code strings.
        required_foods::rebalance_meal(meal, target, QSet<QString>(required.begin(), required.end()));
        QList<double> got;
        for (const MenuItem& i : meal) got << i.grams;
        QCOMPARE(got, grams);
    }

    void rebalance_keeps_amounts_proportional()
    {
        Meal meal = {item(VEG, 100), item(OIL, 10)};
        // The target is the meal's current 34 + 88.4 kcal plus 20, so the meal is 20 kcal short,
        // well outside the 6 kcal band.
        required_foods::rebalance_meal(meal, 34.0 + 88.4 + 20.0, {});
        // Brócoli moves (3.4 kcal per 10 g); every amount follows its grams.
        const MenuItem& veg = meal[0];
        QVERIFY(veg.grams != 100.0);
        const double ratio = veg.grams / 100.0;
        // Each amount must equal its per-100 g value times the new grams ratio, to within rounding
        // error, so no nutrient is left at its old amount.
        QVERIFY(qAbs(veg.kcal - 34.0 * ratio) < 1e-9);
        QVERIFY(qAbs(veg.protein - 2.8 * ratio) < 1e-9);
        QVERIFY(qAbs(veg.carbs - 4.0 * ratio) < 1e-9);
        QVERIFY(qAbs(veg.fat - 0.4 * ratio) < 1e-9);
        QVERIFY(qAbs(veg.fiber - 2.6 * ratio) < 1e-9);

        // A fat taken down to nothing is no longer on the menu: no "0 g" item.
        Meal oily = {item(OIL, 10), item(F("B", "Beguda", "Bebidas", 100), 100)};
        // 188.4 kcal against 100, the same case as the table row, checked here by size and name
        // instead of grams.
        required_foods::rebalance_meal(oily, 100.0, {});
        QCOMPARE(oily.size(), 1);
        QCOMPARE(oily[0].name, QStringLiteral("Beguda"));
    }

    void no_required_food_leaves_the_menu_untouched()
    {
        // The generator is seeded through Engine(4), so the generated day, and the unbalanced meal
        // built from it, are the same on every run.
        MenuGenerator generator(menu_test::complete_base(), {}, MenuGenerator::Engine(4));
        GeneratedDay day = generator.generate(1500, 3, {25, 40, 35});
        // Knock a meal well off its target: rebalancing would move it.
        day.menu[1].append(item(RICE, 200));
        const QStringList before = summary(day.menu);
        // With no required foods, no rebalancing happens either, even though lunch is off target.
        generator.apply_required_foods(day.menu, day.targets, 3, {});
        QCOMPARE(summary(day.menu), before);
        // A food with no code cannot be matched by code, and the menu is expected to stay exactly
        // as it was.
        FoodRow codeless = F("", "Sense codi", "Verduras", 30);
        generator.apply_required_foods(day.menu, day.targets, 3, {codeless});
        QCOMPARE(summary(day.menu), before);
    }

    void a_food_already_placed_stays_as_it_is()
    {
        const FoodRow fish = F("S1", "Merluza", "Pescados", 86);
        // Dinner is fish 154.8 + VEG 51 + RICE 73.8 = 279.6 kcal, so its target starts at 280 and
        // becomes 180 below.
        DayMenu menu = {{item(APPLE, 150), item(YOGURT, 125)},
                        {item(F("M1", "Pollo", "Carnes", 120), 150), item(VEG, 200)},
                        {item(fish, 180), item(VEG, 150), item(RICE, 60)}};
        QList<int> targets = totals_as_targets(menu);
        targets[2] -= 100;  // dinner now over its target: the others move, the fish does not
        MenuGenerator generator({}, {}, MenuGenerator::Engine(1));
        generator.apply_required_foods(menu, targets, 3, {fish});
        // The fish is already at dinner, so it is neither added again nor moved, and its 180 g is
        // kept.
        QCOMPARE(occurrences(menu, "S1"), 1);
        QCOMPARE(find(menu, "S1"), qMakePair(2, 0));
        QCOMPARE(menu[2][0].grams, 180.0);
        QCOMPARE(find(menu, "M1"), qMakePair(1, 0));  // lunch's protein was not replaced
        // Dinner still counts as rebalanced: its other items move so the total ends closer to 180
        // than the untouched 279.6.
        QVERIFY(qAbs(menu_rules::meal_kcal(menu[2]) - targets[2]) < qAbs(180 * 0.86 + 51 + 73.8 - targets[2]));
    }

    void a_required_fish_replaces_the_best_matching_protein_data()
    {
        QTest::addColumn<double>("lunch_protein_kcal");
        QTest::addColumn<double>("dinner_protein_kcal");
        QTest::addColumn<int>("meal");
        QTest::addColumn<double>("grams");
        // Lunch chicken at 150 kcal is matched exactly by 150 g of cod, while dinner's 300 kcal is
        // 100 above cod's 200 g maximum.
        QTest::newRow("lunch matches") << 150.0 << 300.0 << 2 << 150.0;
        QTest::newRow("dinner matches") << 300.0 << 180.0 << 4 << 180.0;
        QTest::newRow("equal fits: lunch comes first") << 150.0 << 180.0 << 2 << 150.0;
    }
    void a_required_fish_replaces_the_best_matching_protein()
    {
        QFETCH(double, lunch_protein_kcal);
        QFETCH(double, dinner_protein_kcal);
        QFETCH(int, meal);
        QFETCH(double, grams);
        // Each meat item is 100 g, so its kcal equals the per-100 g value given. A protein goes to
        // meals 2 or 4, so the ham in meal 3 is never considered.
        const FoodRow cod = F("S9", "Bacalao", "Pescados", 100);  // 80…200 g give 80…200 kcal
        const FoodRow chicken = F("M1", "Pollo", "Carnes", lunch_protein_kcal);
        const FoodRow beef = F("M2", "Ternera", "Carnes", dinner_protein_kcal);
        const FoodRow ham = F("H1", "Jamón cocido", "Carnes", 110);
        DayMenu menu = {{item(APPLE, 150), item(YOGURT, 125)},
                        {item(APPLE, 100)},
                        {item(chicken, 100), item(VEG, 200), item(RICE, 80)},
                        {item(F("F2", "Pera", "Frutas", 57), 150), item(ham, 150)},  // a protein outside main meals
                        {item(beef, 100), item(VEG, 150)}};
        const QList<int> targets = totals_as_targets(menu);
        MenuGenerator generator({}, {}, MenuGenerator::Engine(1));
        generator.apply_required_foods(menu, targets, 5, {cod});
        // The replacement takes position 0, where the replaced meat stood, instead of going to the
        // end of the meal.
        QCOMPARE(find(menu, "S9"), qMakePair(meal, 0));
        QCOMPARE(menu[meal][0].grams, grams);
        // Only the replaced meat is gone. The other main meal's protein and the ham are untouched.
        QCOMPARE(occurrences(menu, meal == 2 ? "M1" : "M2"), 0);  // the replaced item has left
        QCOMPARE(occurrences(menu, meal == 2 ? "M2" : "M1"), 1);
        QCOMPARE(occurrences(menu, "H1"), 1);
    }

    void an_addition_goes_where_it_fits_the_room_data()
    {
        QTest::addColumn<int>("lunch_room");
        QTest::addColumn<int>("meal");
        QTest::addColumn<double>("grams");
        // A drink of 40 kcal per 100 g: 100…250 g give 40…100 kcal.
        QTest::newRow("every meal full: room 25, breakfast first") << 0 << 0 << 100.0;
        // 200 g gives exactly 80 kcal, a perfect fit that beats breakfast's 15 kcal miss.
        QTest::newRow("lunch has 80 kcal of room") << 80 << 1 << 200.0;
    }
    void an_addition_goes_where_it_fits_the_room()
    {
        QFETCH(int, lunch_room);
        QFETCH(int, meal);
        QFETCH(double, grams);
        DayMenu menu = {{item(APPLE, 150), item(BREAD, 40)},
                        {item(F("M1", "Pollo", "Carnes", 120), 150), item(VEG, 200)},
                        {item(F("S1", "Merluza", "Pescados", 86), 200), item(VEG, 150)}};
        QList<int> targets = totals_as_targets(menu);
        // Lowering this target puts breakfast over it, so the expected room of 25 comes from a
        // floor, not from target minus total.
        targets[0] -= 30;  // breakfast over its target: still a room of 25
        targets[1] += lunch_room;
        MenuGenerator generator({}, {}, MenuGenerator::Engine(1));
        generator.apply_required_foods(menu, targets, 3, {F("T1", "Bebida de avena", "Bebidas", 40)});
        const QPair<int, int> at = find(menu, "T1");
        QCOMPARE(at.first, meal);
        QCOMPARE(at.second, menu[meal].size() - 1);  // added at the end
        QCOMPARE(menu[meal].last().grams, grams);
    }

    void additions_pay_a_20_kcal_penalty_data()
    {
        QTest::addColumn<double>("lunch_dairy_kcal");
        QTest::addColumn<int>("meal");
        QTest::addColumn<bool>("replaced");
        // Yogurt amounts give 50…125 kcal. Breakfast has 50 kcal of room and no dairy: an
        // addition there costs 20. Lunch's dairy item is matched by 125 kcal at best.
        QTest::newRow("replacement 19 off wins") << 144.0 << 1 << true;
        // Replacement and addition both cost 20, and breakfast is expected to win the tie.
        QTest::newRow("exactly 20: the order decides") << 145.0 << 0 << false;
        QTest::newRow("replacement 21 off loses") << 146.0 << 0 << false;
    }
    void additions_pay_a_20_kcal_penalty()
    {
        QFETCH(double, lunch_dairy_kcal);
        QFETCH(int, meal);
        QFETCH(bool, replaced);
        const FoodRow yogurt = F("Y1", "Yogur natural", "Lácteos", 50);
        const FoodRow milk = F("L1", "Leche", "Lácteos", lunch_dairy_kcal);
        // Breakfast is 52 + 247 = 299 kcal. Raising its target by 50 lets 100 g of yogurt fit
        // exactly, costing only the 20 kcal penalty for an addition.
        DayMenu menu = {{item(APPLE, 100), item(BREAD, 100)},  // 299 kcal exactly
                        {item(F("M1", "Pollo", "Carnes", 120), 150), item(milk, 100), item(VEG, 200)},
                        {item(F("S1", "Merluza", "Pescados", 86), 200), item(VEG, 150)}};
        QList<int> targets = totals_as_targets(menu);
        targets[0] += 50;
        MenuGenerator generator({}, {}, MenuGenerator::Engine(1));
        generator.apply_required_foods(menu, targets, 3, {yogurt});
        QCOMPARE(find(menu, "Y1").first, meal);
        QCOMPARE(occurrences(menu, "L1"), replaced ? 0 : 1);
        // A replacement keeps the replaced item's position, here index 1 in lunch.
        if (replaced) QCOMPARE(find(menu, "Y1").second, 1);
    }

    void a_second_food_of_a_role_avoids_the_last_meal_on_ties()
    {
        // Every meal full: each fruit is an addition of equal cost everywhere. The first goes to
        // breakfast; the second, of the same role, finds breakfast moved to the end of its order
        // and the first fruit, being required, is not a candidate for replacement.
        DayMenu menu = {{item(BREAD, 40)},
                        {item(F("M1", "Pollo", "Carnes", 120), 150), item(VEG, 200)},
                        {item(F("S1", "Merluza", "Pescados", 86), 200), item(VEG, 150)}};
        const QList<int> targets = totals_as_targets(menu);
        MenuGenerator generator({}, {}, MenuGenerator::Engine(1));
        generator.apply_required_foods(menu, targets, 3,
                                       {F("A1", "Albaricoque", "Frutas", 25), F("A2", "Arándano", "Frutas", 25)});
        QCOMPARE(find(menu, "A1").first, 0);
        // The second fruit would also tie everywhere, but breakfast now comes last in its order,
        // so lunch, the next meal, takes it.
        QCOMPARE(find(menu, "A2").first, 1);
        QCOMPARE(menu[0].last().grams, 100.0);  // 25 kcal for a room of 25
    }

    void required_foods_on_generated_days()
    {
        // The fish and yogurt are appended to the shared food base so they can also appear in
        // generated days before being forced in.
        const FoodRow fish = F("S9", "Bacalao fresco", "Pescados", 82).macros(18, 0, 0.7, 0);
        const FoodRow yogurt = F("Y9", "Yogur griego", "Lácteos", 73).macros(9, 4, 2, 0);
        QList<FoodRow> foods = menu_test::complete_base();
        foods << fish << yogurt;
        // Thirty seeds give thirty different days, so the placement rules are checked across many
        // menus, not one chosen layout.
        for (int d = 0; d < 30; ++d) {
            MenuGenerator generator(foods, {}, MenuGenerator::Engine(d));
            GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
            const QHash<QString, int> counts = generator.weekly_food_counts();
            generator.apply_required_foods(day.menu, day.targets, 5, {fish, yogurt});
            // Placing required foods must not change the counts the generator keeps for its own
            // choices.
            QCOMPARE(generator.weekly_food_counts(), counts);  // forcing counts nothing
            const QPair<int, int> at = find(day.menu, "S9");
            // As a protein, the fish may only sit in a main meal, index 2 or 4 of five, whether it
            // replaced an item or was already there.
            QVERIFY(at.first == 2 || at.first == 4);
            QVERIFY(find(day.menu, "Y9").first >= 0);
        }
    }
};

// The tests use QObject and QtTest only, so no application object is created before they run.
QTEST_APPLESS_MAIN(TestRequiredFoods)
#include "test_required_foods.moc"
