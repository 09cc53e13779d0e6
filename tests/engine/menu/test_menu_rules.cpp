// The generator's deterministic rules: score, weights and their terms,
// frequency, protein families, pools, candidate filters, the draws, targets
// and the refusals of `generate`. The rules are checked as the free functions
// they are; pools, candidates and meals through the generator.
#include "common/errors.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_generator.h"
#include "engine/menu/menu_draws.h"
#include "engine/menu/menu_rules.h"
#include "tests/engine/menu/menu_test_foods.h"
#include "engine/sentences/failure_sentences.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using menu_test::F;
using Pool = MenuGenerator::Pool;

Q_DECLARE_METATYPE(menu_rules::FamilyOption)

namespace {

// Builds a generator whose draws come from an engine seeded with `seed`, so a given seed always
// yields the same day; tests that loop over seeds use this to check that a rule holds for every
// draw, not just one.
MenuGenerator make(const QList<FoodRow>& foods, const MenuGeneratorInputs& inputs = {}, std::uint64_t seed = 1)
{
    return MenuGenerator(foods, inputs, MenuGenerator::Engine(seed));
}

// Makes an item with only kcal and satiety set; the code "X" is arbitrary, since `meal_score` is
// exercised through these two fields alone.
MenuItem item_with(double kcal, double satiety)
{
    MenuItem item;
    item.code = QStringLiteral("X");
    item.kcal = kcal;
    item.satiety = satiety;
    return item;
}

// Maps each pool to the name the `pools` rows expect. `Pool::Eggs` breaks out of the switch, so it
// and any value not listed fall through to "eggs".
QString pool_name(Pool pool)
{
    switch (pool) {
    case Pool::Fruits: return QStringLiteral("fruits");
    case Pool::Nuts: return QStringLiteral("nuts");
    case Pool::Dairy: return QStringLiteral("dairy");
    case Pool::Yogurts: return QStringLiteral("yogurts");
    case Pool::Cheeses: return QStringLiteral("cheeses");
    case Pool::Bread: return QStringLiteral("bread");
    case Pool::BreakfastCereals: return QStringLiteral("breakfast_cereals");
    case Pool::MainGrains: return QStringLiteral("main_grains");
    case Pool::Potatoes: return QStringLiteral("potatoes");
    case Pool::Vegetables: return QStringLiteral("vegetables");
    case Pool::MainCarbs: return QStringLiteral("main_carbs");
    case Pool::Oils: return QStringLiteral("oils");
    case Pool::Ham: return QStringLiteral("ham");
    case Pool::Eggs: break;
    }
    return QStringLiteral("eggs");
}

// The order of this list fixes the order of names in the `pools` test, so each expected list in
// `pools_data` follows it (for example "dairy" before "yogurts", "main_grains" before
// "main_carbs").
const QList<Pool> ALL_POOLS = {Pool::Fruits,     Pool::Nuts,    Pool::Dairy,     Pool::Yogurts, Pool::Cheeses,
                               Pool::Bread,      Pool::BreakfastCereals,         Pool::MainGrains,
                               Pool::Potatoes,   Pool::Vegetables, Pool::MainCarbs, Pool::Oils,  Pool::Ham,
                               Pool::Eggs};

// Runs the action and returns the text of the `AppError` it throws, or "<no error>" when it
// returns normally; an exception of any other type is not caught and escapes to QtTest.
QString message_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const AppError& error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

}  // namespace

// Private slots are run by QtTest as test functions; each `x_data` slot fills the table that the
// slot `x` then reads row by row with `QFETCH`.
class TestMenuRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Refusals are checked as the person reads them.
    void initTestCase() { install_engine_sentences(); }

    // The rows bracket the steps of the calorie penalty: 2 kcal over costs 2.0 but 3 over costs
    // 11.75, and 12 under costs 8.0 but 13 under costs 13.0; landing exactly on target earns −4.
    // Satiety 10 subtracts 1.8 at hunger 0 and 4.5 at hunger 2, and the satiety term is held
    // between −6 and 16.
    void score_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("satiety");
        QTest::addColumn<int>("hunger");
        QTest::addColumn<double>("expected");
        // Target 500 throughout.
        QTest::newRow("2 over") << 502.0 << 0.0 << 0 << 2.0;
        QTest::newRow("3 over") << 503.0 << 0.0 << 0 << 11.75;
        QTest::newRow("exactly on target") << 500.0 << 0.0 << 0 << -4.0;
        QTest::newRow("12 under") << 488.0 << 0.0 << 0 << 8.0;
        QTest::newRow("13 under") << 487.0 << 0.0 << 0 << 13.0;
        QTest::newRow("satiety term") << 487.0 << 10.0 << 0 << 13.0 - 1.8;
        QTest::newRow("hunger strengthens satiety") << 487.0 << 10.0 << 2 << 13.0 - 4.5;
        QTest::newRow("satiety term capped at 16") << 487.0 << 200.0 << 0 << 13.0 - 16.0;
        QTest::newRow("negative satiety capped at -6") << 487.0 << -100.0 << 0 << 13.0 + 6.0;
    }
    void score()
    {
        QFETCH(double, total);
        QFETCH(double, satiety);
        QFETCH(int, hunger);
        QFETCH(double, expected);
        // Two items, so the total and the satiety are really summed.
        const Meal meal = {item_with(total - 100.0, satiety / 2), item_with(100.0, satiety / 2)};
        // A tolerance of 1e-9 absorbs the rounding in sums like 13.0 − 1.8, which are not exact in
        // binary floating point.
        QVERIFY(qAbs(menu_rules::meal_score(meal, 500.0, hunger) - expected) < 1e-9);
    }

    // The expected products imply one factor for the use text and one for the cost text: "sí" 2.2
    // and "muy_bajo" 2.2 (4.84), "no" 0.48 and "revisar" as cost 0.8 (0.384), "Bajo" 1.55,
    // "revisar" as use 0.9, "medio" 0.82. Unknown or empty texts give 1.0.
    void economic_multiplier_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<double>("expected");
        QTest::newRow("sí, muy_bajo") << "sí" << "muy_bajo" << 4.84;
        QTest::newRow("no, revisar") << "no" << "revisar" << 0.384;
        // Both texts are trimmed and compared case-insensitively, and "SI" without an accent
        // counts the same as "sí".
        QTest::newRow("blanks and case") << " SI " << " Bajo " << 2.2 * 1.55;
        QTest::newRow("revisar, medio") << "revisar" << "medio" << 0.9 * 0.82;
        // Any use text that starts with "no" takes the "no" factor, and an empty cost leaves a
        // factor of 1, so the result is 0.48.
        QTest::newRow("anything beginning with no") << "no apte" << "" << 0.48;
        QTest::newRow("unknown values") << "potser" << "car" << 1.0;
        QTest::newRow("both empty") << "" << "" << 1.0;
    }
    void economic_multiplier()
    {
        QFETCH(QString, use);
        QFETCH(QString, cost);
        QFETCH(double, expected);
        const FoodRow food = F("1", "Manzana", "Frutas").economic(use, cost);
        QVERIFY(qAbs(menu_rules::economic_multiplier(food) - expected) < 1e-12);
    }

    // From the 14.5 base, the rows imply +2 for Verduras and Huevos, +1 for Frutas and Lácteos, +2
    // when saciedad reads "alta" in any case, and −4 whenever the frequency is not exactly
    // "HABITUAL" (case-insensitive, with no surrounding blanks).
    void satiety_value_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("saciedad");
        QTest::addColumn<QVariant>("frequency");
        QTest::addColumn<double>("expected");
        // protein 10, fibre 5, 95 kcal per 100 g: 7.5 + 8 − 1 = 14.5
        QTest::newRow("base") << "Platos preparados" << "" << QVariant("HABITUAL") << 14.5;
        // "Media" adds nothing, so the 16.5 here is the base plus the vegetable bonus alone: 14.5
        // + 2.
        QTest::newRow("vegetables") << "Verduras" << "Media" << QVariant("HABITUAL") << 16.5;
        QTest::newRow("eggs") << "Huevos" << "" << QVariant("HABITUAL") << 16.5;
        QTest::newRow("fruit") << "Frutas" << "" << QVariant("HABITUAL") << 15.5;
        QTest::newRow("dairy") << "Lácteos" << "" << QVariant("HABITUAL") << 15.5;
        QTest::newRow("high satiety, any case") << "Platos preparados" << "ALTA" << QVariant("HABITUAL") << 16.5;
        QTest::newRow("lower-case habitual") << "Platos preparados" << "" << QVariant("habitual") << 14.5;
        QTest::newRow("daily food loses 4") << "Platos preparados" << "" << QVariant("DIARIO") << 10.5;
        QTest::newRow("empty frequency loses 4") << "Platos preparados" << "" << QVariant(QString()) << 10.5;
        QTest::newRow("missing frequency loses 4") << "Platos preparados" << "" << QVariant() << 10.5;
        QTest::newRow("blank around habitual loses 4") << "Platos preparados" << "" << QVariant(" HABITUAL") << 10.5;
        // The 14.5 balances out: the fish category and "Alta" each add 2 (18.5 in all), and the
        // occasional frequency takes 4 away.
        QTest::newRow("all terms") << "Pescados" << "Alta" << QVariant("OCASIONAL") << 14.5;
    }
    void satiety_value()
    {
        QFETCH(QString, category);
        QFETCH(QString, saciedad);
        QFETCH(QVariant, frequency);
        QFETCH(double, expected);
        // Every row uses the same food, 95 kcal per 100 g with protein 10 and fibre 5, so only the
        // category, saciedad and frequency columns move the result.
        const FoodRow food = F("1", "Plat", category, 95).macros(10, 0, 0, 5).satiety(saciedad).frequency(frequency);
        QVERIFY(qAbs(menu_rules::satiety_value(food) - expected) < 1e-12);
    }

    // Only the Catalan weekly texts map to the weekly class, even with blanks or lower case.
    // "ocasional" maps to occasional, and everything else, including the Spanish "now and then"
    // text, an empty value and a missing one, falls back to habitual.
    void frequency_data()
    {
        QTest::addColumn<QVariant>("frequency");
        QTest::addColumn<QString>("expected");
        QTest::newRow("weekly") << QVariant("1-2 VEGADES/SETMANA") << FREQ_WEEKLY;
        QTest::newRow("weekly, spaced, lower case") << QVariant(" 1-2 vegades / setmana ") << FREQ_WEEKLY;
        QTest::newRow("now and then") << QVariant("de molt tant en tant") << FREQ_WEEKLY;
        QTest::newRow("occasional") << QVariant("ocasional") << FREQ_OCCASIONAL;
        QTest::newRow("Spanish now and then is habitual") << QVariant("DE VEZ EN CUANDO") << FREQ_HABITUAL;
        QTest::newRow("daily") << QVariant("DIARIO") << FREQ_HABITUAL;
        QTest::newRow("empty") << QVariant(QString()) << FREQ_HABITUAL;
        QTest::newRow("missing") << QVariant() << FREQ_HABITUAL;
    }
    void frequency()
    {
        QFETCH(QVariant, frequency);
        QFETCH(QString, expected);
        QCOMPARE(menu_rules::frequency(F("1", "x", "Frutas").frequency(frequency)), expected);
    }

    // A weekly food is allowed only while this week's count is under 2, whatever the last 14 days
    // hold. An occasional food is refused once it appears in the last 14 days, whatever its weekly
    // count. A habitual food is always allowed.
    void frequency_allowed_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("weekly_count");
        QTest::addColumn<bool>("in_14_days");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("weekly, once this week") << "1-2 VEGADES/SETMANA" << 1 << false << true;
        QTest::newRow("weekly, twice this week") << "1-2 VEGADES/SETMANA" << 2 << false << false;
        QTest::newRow("weekly, eaten in 14 days") << "1-2 VEGADES/SETMANA" << 0 << true << true;
        QTest::newRow("occasional, eaten in 14 days") << "OCASIONAL" << 0 << true << false;
        QTest::newRow("occasional, not eaten") << "OCASIONAL" << 3 << false << true;
        QTest::newRow("habitual, always") << "HABITUAL" << 9 << true << true;
    }
    void frequency_allowed()
    {
        QFETCH(QString, frequency);
        QFETCH(int, weekly_count);
        QFETCH(bool, in_14_days);
        QFETCH(bool, allowed);
        const FoodRow food = F("7", "Kiwi", "Frutas").frequency(frequency);
        QCOMPARE(menu_rules::frequency_allowed(menu_rules::frequency(food), weekly_count, in_14_days), allowed);
    }

    // The rows imply weight = 10 + satiety term + bonuses, then times the frequency-class factor
    // and, in economic mode, the economic multiplier. Hunger 2 scales satiety by 1.9, the satiety
    // term never drops below −5, a favourite adds 6 at ease 0 (12 at ease 1), and a pantry food
    // adds 6 (3 + 3 at ease 1, 6 + 6 at ease 2).
    void weight_data()
    {
        QTest::addColumn<FoodRow>("food");
        QTest::addColumn<int>("hunger");
        QTest::addColumn<int>("ease");
        QTest::addColumn<bool>("economic");
        QTest::addColumn<double>("expected");
        // A neutral food: satiety 0 (0 kcal, no protein or fibre, habitual, category without bonus).
        const FoodRow neutral = F("1", "Aigua", "Bebidas", 0);
        // Fibre 6.25 with nothing else gives satiety 10, which hunger 2 turns into 19 on top of
        // the base 10.
        const FoodRow filling = F("1", "Aigua", "Bebidas", 0).macros(0, 0, 0, 6.25);  // satiety 10
        QTest::newRow("neutral") << neutral << 0 << 0 << false << 10.0;
        QTest::newRow("hunger raises satiety") << filling << 2 << 0 << false << 10.0 + 10.0 * 1.9;
        // 1900 kcal per 100 g pushes satiety far below −5, so the floor applies and the weight is
        // 10 − 5 = 5.
        QTest::newRow("satiety floor of -5") << FoodRow(F("1", "x", "Bebidas", 1900)) << 0 << 0 << false << 5.0;
        QTest::newRow("favourite, ease 0") << FoodRow(F("1", "x", "Bebidas", 0).favourite()) << 0 << 0 << false
                                           << 16.0;
        QTest::newRow("favourite in pantry, ease 1")
            << FoodRow(F("1", "x", "Bebidas", 0).favourite().pantry()) << 0 << 1 << false << 10.0 + 12 + 3 + 3;
        QTest::newRow("pantry, ease 2") << FoodRow(F("1", "x", "Bebidas", 0).pantry()) << 0 << 2 << false
                                        << 10.0 + 6 + 6;
        // Weekly and occasional texts also cost 4 of satiety (not "HABITUAL").
        QTest::newRow("weekly class") << FoodRow(F("1", "x", "Bebidas", 0).frequency("1-2 VEGADES/SETMANA")) << 0
                                      << 1 << false << 6.0 * 0.65;
        // The occasional text costs 4 of satiety (10 − 4 = 6), and the occasional class then
        // multiplies by 0.28. The weekly row works the same way with 0.65.
        QTest::newRow("occasional class") << FoodRow(F("1", "x", "Bebidas", 0).frequency("OCASIONAL")) << 0 << 0
                                          << false << 6.0 * 0.28;
        QTest::newRow("economic mode") << FoodRow(F("1", "x", "Bebidas", 0).economic("si", "muy_bajo")) << 0 << 0
                                       << true << 10.0 * 4.84;
        QTest::newRow("economic mode off") << FoodRow(F("1", "x", "Bebidas", 0).economic("si", "muy_bajo")) << 0
                                           << 0 << false << 10.0;
        // All the lowering terms at once: 5 × 0.28 × 0.384 ≈ 0.5376. That is the smallest weight
        // the rows reach, which is why the 0.5 lower bound checked in `weight` still holds.
        QTest::newRow("lowest possible weight")
            << FoodRow(F("1", "x", "Bebidas", 1900).frequency("OCASIONAL").economic("no", "revisar")) << 0 << 0
            << true << 5.0 * 0.28 * 0.384;
    }
    void weight()
    {
        QFETCH(FoodRow, food);
        QFETCH(int, hunger);
        QFETCH(int, ease);
        QFETCH(bool, economic);
        QFETCH(double, expected);
        // The fourth field is the week's category counts; leaving it empty means no variety bonus
        // enters these weights.
        const double weight = menu_rules::food_weight(food, {hunger, ease, economic, {}});
        QVERIFY2(qAbs(weight - expected) < 1e-9, qPrintable(QString::number(weight)));
        QVERIFY(weight >= 0.5);
    }

    // The bonus is the largest protein-category count minus this category's own count, so with
    // Carnes at 5: Carnes 0, Pescados 3, Legumbres 5. Frutas gets 0 because it is not a protein
    // category, even with its count of 30.
    void variety_bonus_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("bonus");
        // Week so far: Carnes 5, Pescados 2, Huevos 1, no Legumbres.
        QTest::newRow("most eaten") << "Carnes" << 0;
        QTest::newRow("fish") << "Pescados" << 3;
        QTest::newRow("never eaten this week") << "Legumbres" << 5;
        QTest::newRow("not a protein category") << "Frutas" << 0;
    }
    void variety_bonus()
    {
        QFETCH(QString, category);
        QFETCH(int, bonus);
        const QHash<QString, int> counts = {{"Carnes", 5}, {"Pescados", 2}, {"Huevos", 1}, {"Frutas", 30}};
        const FoodRow food = F("1", "x", category, 0);
        QCOMPARE(menu_rules::weekly_variety_bonus(category, counts), bonus);
        // The bonus enters the weight at 3.5 per count.
        const double neutral = category == QLatin1String("Frutas") ? 11.0 : category == "Carnes" ? 11.0 : 12.0;
        QVERIFY(qAbs(menu_rules::food_weight(food, {0, 0, false, counts}) - (neutral + 3.5 * bonus)) < 1e-9);
    }

    // A subgroup counts only under the "proteina" group, compared trimmed and case-insensitively.
    // Known subgroups map to a family, and an unknown one becomes its own lower-cased family.
    // Otherwise the trimmed category decides, and a category that is not a protein gives the empty
    // family.
    void protein_family_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("subgroup");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("family");
        QTest::newRow("fish subgroup wins over category") << "proteina" << "pescado_blanco" << "Carnes" << "pescado";
        QTest::newRow("case and blanks") << " Proteina " << " CARNE_roja " << "" << "carne";
        QTest::newRow("egg subgroup") << "proteina" << "huevo" << "" << "huevo";
        QTest::newRow("legume subgroup") << "proteina" << "legumbres_secas" << "" << "legumbre";
        QTest::newRow("new subgroup is its own family") << "proteina" << "Marisco" << "Pescados" << "marisco";
        QTest::newRow("empty subgroup: category") << "proteina" << "" << "Pescados" << "pescado";
        QTest::newRow("other group: category") << "cereal" << "pan_habitual" << "Huevos" << "huevo";
        QTest::newRow("category trimmed") << "" << "" << " Legumbres " << "legumbre";
        QTest::newRow("no family") << "" << "" << "Lácteos" << "";
        // The subgroup is ignored without the protein group, and Verduras has no family, so the
        // result is empty.
        QTest::newRow("subgroup without protein group") << "" << "pescado" << "Verduras" << "";
    }
    void protein_family()
    {
        QFETCH(QString, group);
        QFETCH(QString, subgroup);
        QFETCH(QString, category);
        QFETCH(QString, family);
        QCOMPARE(menu_rules::protein_family(F("1", "x", category).group(group, subgroup)), family);
    }

    // A `MenuItem` keeps the category but not the subgroup, so the shellfish family of the food
    // becomes "pescado" on its item. A food with neither a protein subgroup nor a protein category
    // gives the empty family.
    void protein_family_of_an_item()
    {
        // An item has only its category: a subgroup family under "Pescados" reads as fish.
        const FoodRow shellfish = F("1", "Gambas", "Pescados", 99).group("proteina", "marisco");
        QCOMPARE(menu_rules::protein_family(shellfish), QStringLiteral("marisco"));
        QCOMPARE(menu_rules::protein_family(menu_rules::generated_item(shellfish, 100)), QStringLiteral("pescado"));
        QCOMPARE(menu_rules::protein_family(menu_rules::generated_item(F("2", "Tofu", "Platos preparados"), 100)),
                 QString());
    }

    // The counts are read under the category that matches each family, so pescado reads Pescados
    // (2) and carne reads Carnes (5). The "marisco" entry of 7 is not read, so a subgroup-only
    // family counts 0.
    void protein_week_count_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("count");
        QTest::newRow("fish") << "pescado" << 2;
        QTest::newRow("meat") << "carne" << 5;
        QTest::newRow("legume, none yet") << "legumbre" << 0;
        QTest::newRow("own family") << "marisco" << 0;
    }
    void protein_week_count()
    {
        QFETCH(QString, family);
        QFETCH(int, count);
        const QHash<QString, int> counts = {{"Carnes", 5}, {"Pescados", 2}, {"marisco", 7}};
        QCOMPARE(menu_rules::protein_week_count(family, counts), count);
    }

    // The families come out in the order of their first food after the generator's preference
    // sort, which puts Gambas before Merluza before Pollo. That is why marisco comes first
    // although its food was given second.
    void protein_families_in_the_order_of_their_first_food()
    {
        const MenuGenerator generator = make({F("1", "Merluza", "Pescados").group("proteina", "pescado_blanco"),
                                              F("2", "Gambas", "Pescados").group("proteina", "marisco"),
                                              F("3", "Pollo", "Carnes").group("proteina", "carne")});
        QCOMPARE(generator.protein_families(), QStringList({"marisco", "pescado", "carne"}));
    }

    // The rows show the rule order. Families already used today drop out unless every family was
    // used, in which case all come back. Among the rest, pantry families win. After that, only the
    // families with the lowest week count stay, and ties are kept in their given order.
    void family_choices_data()
    {
        using Option = menu_rules::FamilyOption;
        QTest::addColumn<std::vector<Option>>("available");
        QTest::addColumn<std::vector<int>>("choices");
        // {family, pantry, week count, used today}
        QTest::newRow("a new family is among the least used")
            << std::vector<Option>{{0, false, 0, false}, {1, false, 1, false}, {2, false, 3, false}}
            << std::vector<int>{0};
        QTest::newRow("once used today, the least eaten of the others")
            << std::vector<Option>{{0, false, 0, true}, {1, false, 1, false}, {2, false, 3, false}}
            << std::vector<int>{1};
        QTest::newRow("a pantry food's family first")
            << std::vector<Option>{{0, false, 0, false}, {1, false, 0, false}, {2, false, 0, false},
                                   {3, true, 0, false}}
            << std::vector<int>{3};
        QTest::newRow("the pantry before the week's counts")
            << std::vector<Option>{{0, false, 0, false}, {1, true, 4, false}} << std::vector<int>{1};
        // Family 0 is in the pantry but was used today, so the used-today rule removes it before
        // the pantry rule runs, and family 1 wins despite its count of 4.
        QTest::newRow("today's use before the pantry")
            << std::vector<Option>{{0, true, 0, true}, {1, false, 4, false}} << std::vector<int>{1};
        QTest::newRow("equal counts are all drawn, in order")
            << std::vector<Option>{{0, false, 2, false}, {1, false, 2, false}} << std::vector<int>{0, 1};
        QTest::newRow("every family used: all come back")
            << std::vector<Option>{{0, false, 2, true}, {1, false, 2, true}} << std::vector<int>{0, 1};
        QTest::newRow("no family") << std::vector<Option>{} << std::vector<int>{};
    }
    void family_choices()
    {
        QFETCH(std::vector<menu_rules::FamilyOption>, available);
        QFETCH(std::vector<int>, choices);
        QCOMPARE(menu_rules::family_choices(available), choices);
    }

    // Menu index 1 is lunch and 2 is dinner in a three-meal day. Over 12 seeds, lunch always
    // starts with the pantry legume, and dinner, which would see legumbre as used today, takes
    // another family.
    void lunch_takes_the_pantry_family_and_dinner_another()
    {
        QList<FoodRow> foods = menu_test::complete_base();
        foods << F("L1", "Lentejas cocidas", "Legumbres", 116).macros(9, 20, 0.4, 8).pantry();
        // Seeds 1 to 12 only sample the draws. The check relies on the rules forcing this result
        // for every seed, not on the luck of one draw.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            MenuGenerator generator = make(foods, {}, seed);
            const GeneratedDay day = generator.generate(2000, 3, {25, 40, 35});
            QCOMPARE(menu_rules::protein_family(day.menu[1].first()), QStringLiteral("legumbre"));
            QVERIFY(menu_rules::protein_family(day.menu[2].first()) != QStringLiteral("legumbre"));
        }
    }

    // Pool membership follows from name, category and group rules. Exact names Limón, Lima and Ajo
    // and the text "Jamón serrano" are kept out, while longer names or other cases get in. "Pan"
    // matches only with that capital, and a category must match exactly in case.
    void pools_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("subgroup");
        QTest::addColumn<QStringList>("pools");
        QTest::newRow("Limón") << "Limón" << "Frutas" << "" << "" << QStringList();
        QTest::newRow("Lima") << "Lima" << "Frutas" << "" << "" << QStringList();
        QTest::newRow("longer name with Limón") << "Limón verde" << "Frutas" << "" << ""
                                                << QStringList{"fruits"};
        QTest::newRow("Lima name, case matters") << "lima" << "Frutas" << "" << "" << QStringList{"fruits"};
        QTest::newRow("walnuts") << "Nuez sin cascara" << "Frutas" << "" << "" << QStringList{"nuts"};
        QTest::newRow("other nuts") << "Nuez de macadamia" << "Frutas" << "" << "" << QStringList();
        QTest::newRow("yogurt") << "Yogur griego" << "Lácteos" << "" << "" << QStringList{"dairy", "yogurts"};
        QTest::newRow("Burgos") << "Queso fresco de Burgos" << "Lácteos" << "" << ""
                                << QStringList{"dairy", "cheeses"};
        QTest::newRow("Requesón") << "Requesón" << "Lácteos" << "" << "" << QStringList{"dairy", "cheeses"};
        QTest::newRow("milk") << "Leche" << "Lácteos" << "" << "" << QStringList{"dairy"};
        // "Pan" in the name makes a bread whatever the subgroup. The "cereal" group also puts it
        // among breakfast cereals, and here it does not reach main_carbs.
        QTest::newRow("Pan in the name, any subgroup") << "Pan de molde" << "Cereales" << "cereal" << "otro"
                                                       << QStringList{"bread", "breakfast_cereals"};
        QTest::newRow("bread subgroup") << "Biscote" << "Cereales" << "" << " PAN_HABITUAL " << QStringList{"bread"};
        QTest::newRow("pan in lower case is no bread")
            << "pan rallado" << "Cereales" << "" << "" << QStringList{"main_carbs"};
        QTest::newRow("breakfast cereal") << "Copos de avena" << "Cereales" << " Cereal " << ""
                                          << QStringList{"breakfast_cereals", "main_carbs"};
        // The "farinaceo" group puts the food among main grains and thus main carbohydrates. A
        // potato gets there through its name in Verduras, as the next row shows.
        QTest::newRow("grain") << "Arroz" << "Cereales" << "farinaceo" << "" << QStringList{"main_grains", "main_carbs"};
        QTest::newRow("potato") << "Patata cocida" << "Verduras" << "" << "" << QStringList{"potatoes", "main_carbs"};
        QTest::newRow("Ajo") << "Ajo" << "Verduras" << "" << "" << QStringList();
        QTest::newRow("Ajo tierno") << "Ajo tierno" << "Verduras" << "" << "" << QStringList{"vegetables"};
        QTest::newRow("ham") << "Jamón cocido extra" << "Carnes" << "" << "" << QStringList{"ham"};
        QTest::newRow("cured ham") << "Jamón serrano" << "Carnes" << "" << "" << QStringList();
        QTest::newRow("egg") << "Huevo" << "Huevos" << "" << "" << QStringList{"eggs"};
        QTest::newRow("oil") << "Aceite de oliva" << "Grasas" << "" << "" << QStringList{"oils"};
        QTest::newRow("category compared exactly") << "Manzana" << "frutas" << "" << "" << QStringList();
    }
    void pools()
    {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(QString, group);
        QFETCH(QString, subgroup);
        QFETCH(QStringList, pools);
        // Each row builds a generator from one food, so a pool is non-empty exactly when that food
        // belongs to it.
        const MenuGenerator generator = make({F("1", name, category).group(group, subgroup)});
        QStringList found;
        for (Pool pool : ALL_POOLS)
            if (!generator.pool(pool).isEmpty()) found << pool_name(pool);
        QCOMPARE(found, pools);
    }

    // The MainCarbs pool lists grains before potatoes whatever the input order or name order, and
    // breakfast cereals are not part of it.
    void main_carbohydrates_are_grains_then_potatoes()
    {
        const MenuGenerator generator = make({F("P", "Patata", "Verduras"), F("A", "Arroz", "Cereales").group("farinaceo"),
                                              F("C", "Copos", "Cereales").group("cereal")});
        QCOMPARE(menu_test::codes(generator.pool(Pool::MainCarbs)), QStringList({"A", "P"}));
    }

    // The Vegetables pool still holds Edamame, sorted after Calabacín by name. Only the main-meal
    // choice skips it, so with a single other vegetable, V fills both vegetable places.
    void vegetables_that_are_proteins_stay_out_of_main_meals()
    {
        // Edamame is a vegetable with a protein family: a main meal never takes it as a vegetable
        // while another vegetable exists.
        const QList<FoodRow> foods = {F("E", "Edamame", "Verduras", 120).group("proteina", "soja"),
                                      F("V", "Calabacín", "Verduras", 17), F("F", "Manzana", "Frutas"),
                                      F("D", "Leche", "Lácteos", 40), F("M", "Pollo", "Carnes", 120),
                                      F("A", "Arroz", "Cereales", 120).group("farinaceo")};
        const MenuGenerator generator = make(foods);
        QCOMPARE(menu_test::codes(generator.pool(Pool::Vegetables)), QStringList({"V", "E"}));
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            MenuGenerator day_generator = make(foods, {}, seed);
            const GeneratedDay day = day_generator.generate(2400, 3, {25, 40, 35});
            // Lunch and dinner: protein, first vegetable, second vegetable, carbohydrate, …
            for (int m : {1, 2}) {
                QCOMPARE(day.menu[m][1].code_text(), QStringLiteral("V"));
                QCOMPARE(day.menu[m][2].code_text(), QStringLiteral("V"));
            }
        }
    }

    // Pantry favourite comes first, then pantry, then favourite, then lower-case name by code
    // point. Á sorts after z, so Ápio comes after berro. Berro and berro lower-case to the same
    // text and keep the input order, 3 before 7.
    void preference_order()
    {
        const MenuGenerator generator = make({F("1", "Ñame", "Verduras"), F("2", "zanahoria", "Verduras").pantry(),
                                              F("3", "Berro", "Verduras"), F("4", "Apio", "Verduras").favourite(),
                                              F("5", "Ápio", "Verduras"), F("6", "Col", "Verduras").pantry().favourite(),
                                              F("7", "berro", "Verduras")});
        // Pantry favourite, pantry, favourite, then by lower-case name and code point
        // (accented letters after z), equal names in the caller's order.
        QCOMPARE(menu_test::codes(generator.foods()), QStringList({"6", "2", "4", "3", "7", "5", "1"}));
        QCOMPARE(menu_test::codes(generator.pool(Pool::Vegetables)), QStringList({"6", "2", "4", "3", "7", "5", "1"}));
    }

    // The expected order is computed the same way for any text: a stable sort on the lower-cased
    // UCS-4 code points, so ties keep their input order and an empty name sorts first.
    void preference_order_of_any_text()
    {
        // Names outside Latin-1 and beyond the 16-bit range (surrogate pairs,
        // lone surrogates, letters whose lower case changes length or lands in
        // Latin-1) sort exactly as their lower case compared by code point.
        const QStringList names = {
            QStringLiteral("Σπανάκι"), QStringLiteral("σπανάκι"), QStringLiteral("İnci"), QStringLiteral("inci"),
            QStringLiteral("\u212Aale"), QStringLiteral("kale"), QStringLiteral("\uFF3Aanahoria"),
            QStringLiteral("Zanahoria"), QStringLiteral("zanahoria 2"), QStringLiteral("\U0001D538pio"),
            QStringLiteral("\U0001F600"), QStringLiteral("\uFB00"), QStringLiteral("Ápio"), QStringLiteral("apio"),
            QStringLiteral("\u0178"), QStringLiteral("\u00FF"), QStringLiteral("a\U0001F600"),
            QStringLiteral("a\U0001F600b"), QStringLiteral("a\uFFFD"), QString::fromUtf16(u"x\xD800"), QString::fromUtf16(u"x\xD800y"),
            QString::fromUtf16(u"x\xDC00"), QStringLiteral("ÑAME"), QStringLiteral("ñame"), QStringLiteral("× 2"), QString()};
        QList<FoodRow> foods;
        for (int i = 0; i < names.size(); ++i) foods << F(QString::number(i), names[i], QStringLiteral("Verduras"));

        QList<int> expected(names.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const QList<uint> x = names[a].toLower().toUcs4(), y = names[b].toLower().toUcs4();
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
        });
        QStringList expected_codes;
        for (int i : expected) expected_codes << QString::number(i);
        QCOMPARE(menu_test::codes(make(foods).foods()), expected_codes);
    }

    // Each candidate is described by the rule bits it passes. `narrowing` returns the mask of bits
    // a candidate must have: a rule is required only if at least one kept candidate passes it and
    // not all of them do.
    void narrowing_data()
    {
        using namespace menu_rules;
        QTest::addColumn<QList<int>>("foods");  // the rule bits each candidate passes
        QTest::addColumn<bool>("pantry");
        QTest::addColumn<int>("required");
        const int all = ALLOWED | NOT_RECENT;
        QTest::newRow("every candidate passes") << QList<int>{all, all} << false << 0;
        QTest::newRow("frequency rule where some pass") << QList<int>{all, NOT_RECENT} << false << int(ALLOWED);
        // No candidate is allowed, so the frequency rule is dropped, and the recent rule is
        // applied alone to all candidates: one of the two passes it.
        QTest::newRow("none allowed: the frequency rule steps aside") << QList<int>{NOT_RECENT, 0} << false << int(NOT_RECENT);
        QTest::newRow("only foods that break both rules") << QList<int>{0, 0} << false << 0;
        // The rule applies only when it actually narrows the set. One candidate fails each rule,
        // so both become required, and the full-pass candidate is the only one left.
        QTest::newRow("both rules") << QList<int>{all, int(ALLOWED), int(NOT_RECENT)} << false << all;
        // The recent-food rule looks only at the foods the frequency rule kept.
        QTest::newRow("recent rule among the allowed only") << QList<int>{int(ALLOWED), int(NOT_RECENT)} << false
                                                            << int(ALLOWED);
        QTest::newRow("pantry for a draw") << QList<int>{all | PANTRY, all} << true << int(PANTRY);
        QTest::newRow("pantry ignored for a candidate list") << QList<int>{all | PANTRY, all} << false << 0;
        // The pantry candidate fails the frequency rule and is removed first. The only kept
        // candidate is not in the pantry, so PANTRY is not added.
        QTest::newRow("pantry among the kept only") << QList<int>{NOT_RECENT | PANTRY, all} << true << int(ALLOWED);
        QTest::newRow("no candidates") << QList<int>{} << true << 0;
    }
    void narrowing()
    {
        QFETCH(QList<int>, foods);
        QFETCH(bool, pantry);
        QFETCH(int, required);
        // The flags combine into indices 0 to 7, so eight slots count how many candidates share
        // each combination. An empty list leaves them all zero and requires nothing.
        int counts[8] = {};
        for (int bits : foods) ++counts[bits];
        QCOMPARE(menu_rules::narrowing(counts, pantry), required);
    }

    // The Frutas rows of the base are dropped except N1, so the fruit draws can only pick among A,
    // W, O, R and N1. W's weekly count of 2 already reaches its limit, O is occasional and in the
    // last 14 days, and R is recent.
    void candidate_filters_in_a_day()
    {
        MenuGeneratorInputs inputs;
        inputs.weekly_food_counts = {{"W", 2}};
        inputs.recent_14_codes = {"O", "R"};
        inputs.recent_codes = {"R"};
        QList<FoodRow> foods;
        for (const FoodRow& f : menu_test::complete_base())
            if (f.category() != QLatin1String("Frutas") || f.code() == "N1") foods << f;
        foods << F("A", "Albaricoque", "Frutas") << F("W", "Breva", "Frutas").frequency("1-2 VEGADES/SETMANA")
              << F("O", "Caqui", "Frutas").frequency("OCASIONAL") << F("R", "Dátil", "Frutas");
        // Five meals with this split: index 0 is breakfast and index 1 the first snack. Every seed
        // must give the same first item, since the filters leave a single candidate each time.
        for (std::uint64_t seed = 1; seed <= 15; ++seed) {
            MenuGenerator generator = make(foods, inputs, seed);
            const GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
            // Weekly food over its limit, occasional food of the last 14 days and recent food all drop.
            QCOMPARE(day.menu[0].first().code_text(), QStringLiteral("A"));
            // Used today, A drops too; of the rest only R keeps the frequency rule, and
            // the recent-food rule finds no other candidate, so R is drawn although recent.
            QCOMPARE(day.menu[1].first().code_text(), QStringLiteral("R"));
        }
        // Only a food that breaks the rules: it is drawn anyway.
        QList<FoodRow> only;
        for (const FoodRow& f : foods)
            if (f.category() != QLatin1String("Frutas") || f.code() == "N1" || f.code() == "W") only << f;
        MenuGenerator generator = make(only, inputs);
        QCOMPARE(generator.generate(1500, 5, {20, 10, 35, 10, 25}).menu[0].first().code_text(), QStringLiteral("W"));
    }

    // Breakfast must take the pantry fruit B on every seed. The snack after it, with B used today,
    // spreads over A and C, and 40 seeds are enough to see both.
    void draws_keep_to_the_pantry()
    {
        QList<FoodRow> foods;
        for (const FoodRow& f : menu_test::complete_base())
            if (f.category() != QLatin1String("Frutas") || f.code() == "N1") foods << f;
        foods << F("A", "Albaricoque", "Frutas") << F("B", "Breva", "Frutas").pantry() << F("C", "Caqui", "Frutas");
        QSet<QString> second;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            MenuGenerator generator = make(foods, {}, seed);
            const GeneratedDay day = generator.generate(1500, 5, {20, 10, 35, 10, 25});
            QCOMPARE(day.menu[0].first().code_text(), QStringLiteral("B"));
            second.insert(day.menu[1].first().code_text());
        }
        // The pantry food used today: the others are drawn.
        QCOMPARE(second, QSet<QString>({"A", "C"}));
    }

    // B is a favourite, so the preference sort puts it first, and its weight is 16 against A's 10.
    // The draw then uses the running totals 16 and 26, so index 0 should come out with probability
    // 16/26 ≈ 0.615.
    void draws_in_proportion_to_weight()
    {
        // Weights 10 and 16 (a favourite with ease 0).
        const MenuGenerator generator = make({F("A", "Aigua", "Bebidas", 0), F("B", "Brou", "Bebidas", 0).favourite()});
        QCOMPARE(menu_test::codes(generator.foods()), QStringList({"B", "A"}));
        QCOMPARE(menu_rules::food_weight(generator.foods()[0], {}), 16.0);
        QCOMPARE(menu_rules::food_weight(generator.foods()[1], {}), 10.0);
        menu_draws::Engine engine(42);
        const std::vector<double> cumulative = {16.0, 26.0};
        int first = 0;
        const int draws = 40000;
        for (int i = 0; i < draws; ++i)
            if (menu_draws::weighted_index(engine, cumulative) == 0) ++first;
        // With 40000 draws the standard error of the share is about 0.0024, so a 0.015 margin
        // allows more than six standard errors for this fixed seed.
        QVERIFY2(qAbs(first / double(draws) - 16.0 / 26.0) < 0.015, qPrintable(QString::number(first)));
    }

    // Each list holds running totals of the weights, so a repeated value means a weight of 0 at
    // that place. In {1, 1, 2} index 1 has zero width and is never drawn.
    void weighted_draws_follow_cumulative_weights_data()
    {
        QTest::addColumn<std::vector<double>>("cumulative");
        QTest::addColumn<std::vector<int>>("possible");
        QTest::newRow("one candidate") << std::vector<double>{3.0} << std::vector<int>{0};
        QTest::newRow("a place of weight 0 never comes out") << std::vector<double>{1.0, 1.0, 2.0}
                                                              << std::vector<int>{0, 2};
        QTest::newRow("odd length") << std::vector<double>{1, 2, 3, 4, 5} << std::vector<int>{0, 1, 2, 3, 4};
    }
    void weighted_draws_follow_cumulative_weights()
    {
        QFETCH(std::vector<double>, cumulative);
        QFETCH(std::vector<int>, possible);
        menu_draws::Engine engine(9);
        std::set<int> seen;
        // 5000 draws record every index that comes out; the set must equal the possible indices
        // exactly, so both a missing index and an impossible one fail.
        for (int i = 0; i < 5000; ++i) seen.insert(menu_draws::weighted_index(engine, cumulative));
        QCOMPARE(std::vector<int>(seen.begin(), seen.end()), possible);
    }

    // Over 100000 draws the values must stay in [0, 1) and average within 0.01 of 0.5, which
    // catches a shifted or scaled range.
    void uniform_reals_stay_below_one()
    {
        menu_draws::Engine engine(5);
        double low = 1.0, high = 0.0, sum = 0.0;
        for (int i = 0; i < 100000; ++i) {
            const double u = menu_draws::uniform_real(engine);
            low = std::min(low, u);
            high = std::max(high, u);
            sum += u;
        }
        QVERIFY(low >= 0.0 && high < 1.0);
        QVERIFY(qAbs(sum / 100000 - 0.5) < 0.01);
    }

    // The name picks the portion list. The powder rule is checked before the yogurt rule, and the
    // match is case-sensitive, so "yogur" falls through to the default list of 50 to 125 g.
    void dairy_grams_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("grams");
        QTest::newRow("powder first") << "Yogur en polvo" << QList<double>{10, 15, 20, 25, 30};
        QTest::newRow("yogurt") << "Yogur natural" << QList<double>{100, 125, 150, 175, 200, 250};
        QTest::newRow("Burgos") << "Queso de Burgos" << QList<double>{30, 40, 50, 60, 80, 100};
        QTest::newRow("Requesón") << "Requesón" << QList<double>{40, 50, 60, 80, 100, 120, 150};
        QTest::newRow("case matters") << "yogur" << QList<double>{50, 75, 100, 125};
    }
    void dairy_grams()
    {
        QFETCH(QString, name);
        QFETCH(QList<double>, grams);
        QCOMPARE(menu_rules::dairy_grams(F("1", name, "Lácteos")), grams);
    }

    // The target picks between a larger and a smaller portion list. For eggs the cut is exactly
    // 450: 450 gets 120 and 180 g, 449 only 120. "CONSERVA" and "cuits" in the name mark a legume
    // as cooked, and any other legume as dry.
    void protein_grams_data()
    {
        QTest::addColumn<FoodRow>("food");
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<double>>("grams");
        const FoodRow egg = F("1", "Huevo", "Huevos");
        const FoodRow cooked = F("1", "Garbanzos en CONSERVA", "Legumbres");
        const FoodRow dry = F("1", "Lentejas pardinas", "Legumbres");
        const FoodRow fish = F("1", "Merluza", "Pescados");
        const FoodRow other = F("1", "Gambas", "Pescados").group("proteina", "marisco");
        QTest::newRow("egg, large") << egg << 450 << QList<double>{120, 180};
        QTest::newRow("egg, smaller") << egg << 449 << QList<double>{120};
        QTest::newRow("cooked legume, large") << cooked << 600 << QList<double>{180, 200, 220, 250};
        QTest::newRow("cooked legume, smaller") << cooked << 300 << QList<double>{150, 180, 200};
        QTest::newRow("cuit legume") << FoodRow(F("1", "Cigrons cuits", "Legumbres")) << 300
                                     << QList<double>{150, 180, 200};
        QTest::newRow("dry legume, large") << dry << 600 << QList<double>{80, 90, 100};
        QTest::newRow("dry legume, smaller") << dry << 300 << QList<double>{60, 70, 80};
        QTest::newRow("fish, large") << fish << 600 << QList<double>{120, 150, 180, 200};
        QTest::newRow("fish, smaller") << fish << 300 << QList<double>{100, 120, 150, 180};
        QTest::newRow("own family, large") << other << 600 << QList<double>{120, 150, 180};
        QTest::newRow("own family, smaller") << other << 300 << QList<double>{100, 120, 150};
    }
    void protein_grams()
    {
        QFETCH(FoodRow, food);
        QFETCH(int, target);
        QFETCH(QList<double>, grams);
        QCOMPARE(menu_rules::protein_grams(food, target), grams);
    }

    // Portion values scale from per-100 g figures: 150 g of an apple at 52 kcal gives 78 kcal,
    // carbs 14 give 21, and fibre 2.4 gives 3.6.
    void item()
    {
        const FoodRow apple = F("20101", "Manzana", "Frutas", 52).macros(0.3, 14, 0.2, 2.4);
        const MenuItem item = menu_rules::generated_item(apple, 150);
        QCOMPARE(item.code_text(), QStringLiteral("20101"));
        QCOMPARE(item.name, QStringLiteral("Manzana"));
        QCOMPARE(item.grams, 150.0);
        QVERIFY(qAbs(item.kcal - 78.0) < 1e-9);
        QVERIFY(qAbs(item.carbs - 21.0) < 1e-9);
        QVERIFY(qAbs(item.fiber - 3.6) < 1e-9);
        QCOMPARE(item.category, QStringLiteral("Frutas"));
        // Satiety per 100 g, not scaled by the portion.
        QCOMPARE(*item.satiety, menu_rules::satiety_value(apple));

        // With both names empty the item is named "Aliment". With only `alimento_cat` cleared, the
        // name field given to F is used, so the item still reads "Pera".
        FoodRow nameless = F("", "", "");
        nameless.alimento_cat.clear();
        const MenuItem unnamed = menu_rules::generated_item(nameless, 10);
        QCOMPARE(unnamed.name, QStringLiteral("Aliment"));
        QCOMPARE(unnamed.code_text(), QString());
        FoodRow spanish_only = F("2", "Pera", "Frutas");
        spanish_only.alimento_cat.clear();
        QCOMPARE(menu_rules::generated_item(spanish_only, 10).name, QStringLiteral("Pera"));
    }

    // Each meal but the last gets its rounded share, and the last takes what remains. For 801:
    // 200.25 rounds to 200, 320.4 to 320, and the last gets 801 − 520 = 281. For 1002 at 35/35/30,
    // the shares 350.7 round to 351 each, leaving 300 rather than a rounded 300.6.
    void targets_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("distribution");
        QTest::addColumn<QList<int>>("targets");
        QTest::newRow("801 over 3 meals") << 801 << QList<int>{25, 40, 35} << QList<int>{200, 320, 281};
        QTest::newRow("1500 over 5 meals") << 1500 << QList<int>{20, 10, 35, 10, 25}
                                           << QList<int>{300, 150, 525, 150, 375};
        // A half rounds to the even neighbour: 1002 × 25% = 250.5 gives 250, while 1006 × 25% =
        // 251.5 gives 252 on the next row.
        QTest::newRow("half rounds down to even") << 1002 << QList<int>{25, 40, 35} << QList<int>{250, 401, 351};
        QTest::newRow("half rounds up to even") << 1006 << QList<int>{25, 40, 35} << QList<int>{252, 402, 352};
        QTest::newRow("remainder taken off the last meal") << 1002 << QList<int>{35, 35, 30} << QList<int>{351, 351, 300};
    }
    void targets()
    {
        QFETCH(int, total);
        QFETCH(QList<int>, distribution);
        QFETCH(QList<int>, targets);
        QCOMPARE(menu_rules::meal_targets(total, distribution), targets);
        // The targets must add up to the day's total exactly, which only holds because the last
        // meal takes the remainder.
        int sum = 0;
        for (int t : targets) sum += t;
        QCOMPARE(sum, total);
    }

    // The day built by `generate` carries the same targets as `meal_targets` for 801 kcal, and one
    // menu per meal.
    void targets_reach_the_day()
    {
        MenuGenerator generator = make(menu_test::complete_base());
        const GeneratedDay day = generator.generate(801, 3, {25, 40, 35});
        QCOMPARE(day.targets, QList<int>({200, 320, 281}));
        QCOMPARE(day.menu.size(), 3);
    }

    // Only three, four and five meals are accepted. A distribution must have one entry per meal
    // and add up to exactly 100, or it gets the distribution message.
    void refusals_data()
    {
        QTest::addColumn<int>("meals");
        QTest::addColumn<QList<int>>("distribution");
        QTest::addColumn<QString>("message");
        const QString count = QStringLiteral("Nombre d'àpats no vàlid.");
        const QString split = QStringLiteral("La distribució dels àpats ha de sumar 100%.");
        QTest::newRow("two meals") << 2 << QList<int>{50, 50} << count;
        QTest::newRow("six meals") << 6 << QList<int>{20, 10, 20, 10, 20, 20} << count;
        QTest::newRow("four entries for five meals") << 5 << QList<int>{20, 10, 35, 35} << split;
        QTest::newRow("sums to 99") << 5 << QList<int>{20, 10, 35, 10, 24} << split;
        QTest::newRow("sums to 101") << 3 << QList<int>{25, 41, 35} << split;
    }
    void refusals()
    {
        QFETCH(int, meals);
        QFETCH(QList<int>, distribution);
        QFETCH(QString, message);
        MenuGenerator generator = make(menu_test::complete_base());
        QCOMPARE(message_of([&] { generator.generate(1500, meals, distribution); }), message);
        // A refused call must leave the week's food counts empty, so a refusal happens before any
        // meal is built or counted.
        QVERIFY(generator.weekly_food_counts().isEmpty());  // nothing was built
    }

    // Each row takes the listed codes out of the complete base and expects the first meal that
    // cannot be built to name the failure. Without any protein family, the message names the
    // missing family rather than the main meal.
    void failures_on_missing_foods_data()
    {
        QTest::addColumn<QStringList>("removed");  // codes taken out of the complete base
        QTest::addColumn<int>("meals");
        QTest::addColumn<QString>("message");
        const QString breakfast = QStringLiteral("No s'ha pogut construir l'esmorzar.");
        const QString main = QStringLiteral("No s'ha pogut construir el dinar o el sopar.");
        const QString family =
            QStringLiteral("El cartutx no té cap família proteica disponible per construir el dinar o el sopar.");
        QTest::newRow("no fruit") << QStringList{"F1", "F2", "F3"} << 3 << breakfast;
        // The snacks need a fruit too, but the breakfast before them fails first.
        QTest::newRow("no fruit, with snacks") << QStringList{"F1", "F2", "F3"} << 5 << breakfast;
        QTest::newRow("no dairy, bread or cereal") << QStringList{"D1", "D2", "D3", "B1", "C1", "G1"} << 3 << breakfast;
        QTest::newRow("no protein family") << QStringList{"H1", "M1", "M2", "S1", "S2", "E1"} << 5 << family;
        QTest::newRow("no vegetable") << QStringList{"V1", "V2", "V3"} << 3 << main;
        QTest::newRow("no carbohydrate") << QStringList{"G1", "P1", "C1"} << 4 << main;
    }
    void failures_on_missing_foods()
    {
        QFETCH(QStringList, removed);
        QFETCH(int, meals);
        QFETCH(QString, message);
        QList<FoodRow> foods;
        for (const FoodRow& f : menu_test::complete_base())
            if (!removed.contains(f.code())) foods << f;
        MenuGenerator generator = make(foods);
        // Each meal count is paired with its default distribution, so the only thing that can make
        // these calls fail is the missing foods.
        QCOMPARE(message_of([&] { generator.generate(1800, meals, DEFAULT_DISTRIBUTIONS.value(meals)); }), message);
    }

    // Limón and Lima are kept out of the fruit pool by their exact names, and N1 is the only other
    // Frutas row kept. Breakfast then finds no fruit and fails.
    void lemons_and_nuts_make_no_breakfast()
    {
        QList<FoodRow> foods;
        for (const FoodRow& f : menu_test::complete_base())
            if (f.category() != QLatin1String("Frutas") || f.code() == "N1") foods << f;
        foods << F("L1", "Limón", "Frutas", 29) << F("L2", "Lima", "Frutas", 30);
        MenuGenerator generator = make(foods);
        QCOMPARE(message_of([&] { generator.generate(1500, 5, {20, 10, 35, 10, 25}); }),
                 QStringLiteral("No s'ha pogut construir l'esmorzar."));
    }

};

// Runs the test class without creating a QApplication, since none of these tests needs an event
// loop or widgets.
QTEST_APPLESS_MAIN(TestMenuRules)
#include "test_menu_rules.moc"
