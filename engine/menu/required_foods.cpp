/*
 * Places a person's required foods into a generated day, then nudges item amounts so each meal
 * returns near its kcal target. apply walks the required foods in order. For each one,
 * role_for_food classifies it and preferred_meal_indexes orders the candidate meals. closest_item
 * then sizes the food, either against a same-role item it would replace or against the meal's
 * spare room. rebalance_meal afterwards rescales non-required items using the per-role tables of
 * rebalance_amounts. The set of required codes travels through every step, so no later step
 * resizes or replaces a food already forced in.
 */
#include "engine/menu/required_foods.h"

#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_rules.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

using namespace menu_rules;

namespace {

// Inclusive range: the 1e-9 slack keeps the last value when repeated additions of `step` land a
// hair above `to`, so steps(10, 100, 5) yields the 19 values 10, 15, …, 100.
std::vector<double> steps(double from, double to, double step)
{
    std::vector<double> values;
    for (double g = from; g <= to + 1e-9; g += step) values.push_back(g);
    return values;
}

// Amounts rebalancing may give an item, by role; "other" keeps its own amount.
const std::vector<double>& rebalance_amounts(FoodRole role)
{
    // Built once, on first call. Only the fat table starts at 0, so fat is the only role that
    // rebalancing can take out of a meal entirely.
    static const std::vector<double> fat = {0, 5, 10, 15, 20};
    static const std::vector<double> bread = steps(10, 100, 5);
    static const std::vector<double> carb = steps(15, 150, 5);
    static const std::vector<double> protein = steps(50, 220, 10);
    static const std::vector<double> vegetable = steps(50, 300, 10);
    static const std::vector<double> fruit = steps(50, 250, 10);
    static const std::vector<double> dairy = steps(30, 250, 5);
    // Other gets this empty table; rebalance_meal then offers only the item's current amount,
    // which never changes it.
    static const std::vector<double> none;
    switch (role) {
    case FoodRole::Fat: return fat;
    case FoodRole::Bread: return bread;
    case FoodRole::Carb: return carb;
    case FoodRole::Protein: return protein;
    case FoodRole::Vegetable: return vegetable;
    case FoodRole::Fruit: return fruit;
    case FoodRole::Dairy: return dairy;
    case FoodRole::Other: break;
    }
    return none;
}

}  // namespace

QString role_name(FoodRole role)
{
    switch (role) {
    case FoodRole::Protein: return QStringLiteral("protein");
    case FoodRole::Vegetable: return QStringLiteral("vegetable");
    case FoodRole::Fruit: return QStringLiteral("fruit");
    case FoodRole::Dairy: return QStringLiteral("dairy");
    case FoodRole::Bread: return QStringLiteral("bread");
    case FoodRole::Carb: return QStringLiteral("carb");
    case FoodRole::Fat: return QStringLiteral("fat");
    case FoodRole::Other: break;
    }
    return QStringLiteral("other");
}

namespace required_foods {

// Protein categories are tested first, so a category counted as protein is never read as another
// role. Cereals split on "pan" anywhere in the lowercased Spanish name, unlike item_role.
FoodRole role_for_food(const FoodRow& food)
{
    const QString category = food.category();
    if (protein_category_index(category) >= 0) return FoodRole::Protein;
    if (category == CAT_VERDURAS) return FoodRole::Vegetable;
    if (category == CAT_FRUTAS) return FoodRole::Fruit;
    if (category == CAT_LACTEOS) return FoodRole::Dairy;
    if (category == CAT_CEREALES)
        return food.spanish_name().toLower().contains(QLatin1String("pan")) ? FoodRole::Bread : FoodRole::Carb;
    if (category == CAT_GRASAS) return FoodRole::Fat;
    return FoodRole::Other;
}

// Same category order as role_for_food, but a cereal item is bread only when its shown name is
// "pa"/"pan" or starts with one of them followed by a space; "pan blanco" is bread, a name merely
// containing "pan" elsewhere is carb.
FoodRole item_role(const MenuItem& item)
{
    const QString& category = item.category;
    if (protein_category_index(category) >= 0) return FoodRole::Protein;
    if (category == CAT_VERDURAS) return FoodRole::Vegetable;
    if (category == CAT_FRUTAS) return FoodRole::Fruit;
    if (category == CAT_LACTEOS) return FoodRole::Dairy;
    if (category == CAT_CEREALES) {
        const QString name = item.name.toLower();
        const bool bread = name == QLatin1String("pa") || name == QLatin1String("pan") ||
                           name.startsWith(QLatin1String("pa ")) || name.startsWith(QLatin1String("pan "));
        return bread ? FoodRole::Bread : FoodRole::Carb;
    }
    if (category == CAT_GRASAS) return FoodRole::Fat;
    return FoodRole::Other;
}

QList<double> gram_options(const FoodRow& food)
{
    const QString category = food.category();
    const QString name = food.spanish_name().toLower();
    // Every list written here is ascending, which lets closest_item keep the smaller amount on
    // ties. Canned or cooked legumes take the meat-and-fish portions; other legumes take the
    // smaller list, and fruits whose name contains "nuez" take 5–30 g.
    if (category == CAT_HUEVOS) return {60, 120, 180};
    if (category == CAT_CARNES || category == CAT_PESCADOS) return {80, 100, 120, 150, 180, 200};
    if (category == CAT_LEGUMBRES) {
        if (name.contains(QLatin1String("conserva")) || name.contains(QLatin1String("cocid")))
            return {80, 100, 120, 150, 180, 200};
        return {35, 40, 50, 60, 70, 80, 100};
    }
    if (category == CAT_VERDURAS) return {80, 100, 120, 150, 180, 200};
    if (category == CAT_FRUTAS) {
        if (name.contains(QLatin1String("nuez"))) return {5, 10, 15, 20, 25, 30};
        return {80, 100, 120, 150, 180, 200};
    }
    if (category == CAT_LACTEOS) return dairy_grams(food);
    if (category == CAT_CEREALES) {
        if (name.contains(QLatin1String("pan"))) return {15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80};
        return {20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90};
    }
    if (category == CAT_GRASAS) return {5, 10, 15, 20};
    if (category == CAT_BEBIDAS) return {100, 150, 200, 250};
    if (category == CAT_CONDIMENTOS) return {2, 5, 10, 15};
    // Any category not matched above, an empty one included, falls back to this list.
    return {20, 30, 40, 50, 75, 100};
}

QList<int> preferred_meal_indexes(const FoodRow& food, const QStringList& meal_names)
{
    // `all` holds every index, while main and light collect only the named meals, so a meal with
    // any other name is reachable only through the `all` fallback.
    QList<int> main_meals, light_meals, all;
    for (int i = 0; i < meal_names.size(); ++i) {
        all.append(i);
        if (meal_names[i] == MEAL_LUNCH || meal_names[i] == MEAL_DINNER) main_meals.append(i);
        if (meal_names[i] == MEAL_BREAKFAST || meal_names[i] == MEAL_MID_MORNING || meal_names[i] == MEAL_AFTERNOON)
            light_meals.append(i);
    }
    switch (role_for_food(food)) {
    case FoodRole::Protein:
    case FoodRole::Vegetable:
    case FoodRole::Carb:
    // These roles go to lunch and dinner in day order when the day has them, otherwise to every
    // meal.
    case FoodRole::Fat: return main_meals.isEmpty() ? all : main_meals;
    case FoodRole::Fruit:
    case FoodRole::Dairy:
    case FoodRole::Bread: {
        // Light meals come before main ones: with breakfast, mid-morning, lunch, afternoon, dinner
        // at indexes 0–4, the order is 0, 1, 3, 2, 4.
        QList<int> order = light_meals + main_meals;
        return order.isEmpty() ? all : order;
    }
    case FoodRole::Other: break;
    }
    // Other: breakfast first, then every remaining meal in day order; no meal is left out.
    QList<int> order;
    for (int i : all)
        if (meal_names[i] == MEAL_BREAKFAST) order.append(i);
    for (int i : all)
        if (meal_names[i] != MEAL_BREAKFAST) order.append(i);
    return order;
}

MenuItem closest_item(const FoodRow& food, double goal)
{
    const double aim = std::max(1.0, goal);
    MenuItem best;
    double best_distance = std::numeric_limits<double>::infinity();
    // With no options the loop never runs and a default MenuItem is returned.
    for (double grams : gram_options(food)) {
        MenuItem item = generated_item(food, grams);
        const double distance = std::fabs(item.kcal - aim);
        if (distance < best_distance) {  // of equal distances the smaller amount stays
            best_distance = distance;
            best = std::move(item);
        }
    }
    return best;
}

void rebalance_meal(Meal& items, double target, const QSet<QString>& required_codes)
{
    if (items.isEmpty()) return;
    // Each round moves at most one item. The loop ends early when the meal is within 6 kcal of
    // target, when no item can move, or when the best move changes the amount by less than 0.1 g.
    for (int round = 0; round < 4; ++round) {
        const double current = meal_kcal(items);
        if (std::fabs(target - current) <= 6.0) return;

        int best_item = -1;
        double best_grams = 0.0;
        double best_cost = std::numeric_limits<double>::infinity();
        for (int i = 0; i < items.size(); ++i) {
            const MenuItem& item = items[i];
            // Required foods keep their amounts, as do items without positive grams and kcal; the
            // latter check also guards the per-gram division.
            if (required_codes.contains(item.code_text())) continue;
            if (!(item.grams > 0.0 && item.kcal > 0.0)) continue;
            // Energy density is held fixed, so kcal scale linearly with the new amount.
            const double per_gram = item.kcal / item.grams;
            const FoodRole role = item_role(item);
            const std::vector<double>& table = rebalance_amounts(role);
            const double own[] = {item.grams};
            const std::span<const double> amounts =
                role == FoodRole::Other ? std::span<const double>(own) : std::span<const double>(table);
            for (double grams : amounts) {
                // The cost is the kcal miss after the change plus 0.003 per gram moved, so the
                // smaller change wins between near-equal fits. Example: target 600, meal 650, and
                // a 100 g carb at 2 kcal/g. Moving it to 80 g leaves 610, costing 10 + 0.06 =
                // 10.06. Moving it to 75 g leaves 600, costing only 0.075, so 75 g is chosen.
                const double cost = std::fabs(target - (current - item.kcal + per_gram * grams)) +
                                    0.003 * std::fabs(grams - item.grams);
                // Strict less-than keeps the earliest item and amount among equal costs.
                if (cost < best_cost) {
                    best_cost = cost;
                    best_item = i;
                    best_grams = grams;
                }
            }
        }
        if (best_item < 0) return;
        MenuItem& chosen = items[best_item];
        // The best move keeps the current amount (an "other" item, or a table value equal to it),
        // so no later round could do better.
        if (std::fabs(best_grams - chosen.grams) < 0.1) return;
        // Taking a fat down to nothing means the meal goes without it: the
        // item leaves the meal rather than staying on the menu as "0 g".
        if (best_grams <= 0.0) {
            items.removeAt(best_item);
            // The next round recomputes the meal's total from the shortened list.
            continue;
        }
        // Density is read before the rescale, from the item's current kcal and grams.
        rescale_menu_item(chosen, best_grams, chosen.kcal / chosen.grams);
    }
}

void apply(DayMenu& menu, const QList<int>& targets, int meal_count, const QList<FoodRow>& required)
{
    // Foods with an empty code are dropped first; with none left the menu is untouched.
    QList<FoodRow> foods;
    for (const FoodRow& food : required)
        if (!food.code().isEmpty()) foods.append(food);
    if (foods.isEmpty()) return;

    // The meal names for this meal count decide which meals each role prefers.
    const QStringList names = MEAL_NAMES.value(meal_count);
    // Every required code, including those not yet placed, is shielded from replacement and
    // rebalancing, so a later required food never displaces an earlier one.
    QSet<QString> required_codes;
    for (const FoodRow& food : foods) required_codes.insert(food.code());
    QHash<int, int> last_meal;  // role → meal last given a required food of that role

    // A meal past the end of `targets` has a 0 kcal target.
    auto target_of = [&targets](int meal) { return meal < targets.size() ? targets[meal] : 0; };

    for (const FoodRow& food : foods) {
        const FoodRole role = role_for_food(food);
        const QString code = food.code();

        // A food already on the menu stays where it is; its meal only records which meal this role
        // last used.
        int placed = -1;
        for (int m = 0; m < menu.size() && placed < 0; ++m)
            for (const MenuItem& item : menu[m])
                if (item.code_text() == code) {
                    placed = m;
                    break;
                }
        if (placed >= 0) {
            last_meal[static_cast<int>(role)] = placed;
            continue;
        }

        // Spreads same-role required foods: the meal that last received this role moves to the
        // end. Because ties keep the earlier meal, that meal is chosen only when it beats every
        // other meal outright.
        QList<int> order = preferred_meal_indexes(food, names);
        const auto last = last_meal.constFind(static_cast<int>(role));
        if (last != last_meal.constEnd() && order.contains(last.value())) {
            order.removeAll(last.value());
            order.append(last.value());
        }

        int best_meal = -1;
        int best_index = -1;  // -1: added at the end of the meal
        double best_cost = std::numeric_limits<double>::infinity();
        MenuItem best_item;
        for (int m : order) {
            if (m < 0 || m >= menu.size()) continue;
            const Meal& meal = menu[m];
            bool same_role = false;
            // Swapping for a non-required item of the same role aims the new food at that item's
            // kcal, so the meal's total barely moves; the cost is the mismatch.
            for (int i = 0; i < meal.size(); ++i) {
                const MenuItem& item = meal[i];
                if (item_role(item) != role || required_codes.contains(item.code_text())) continue;
                same_role = true;
                const double goal = item.kcal;
                MenuItem candidate = closest_item(food, goal);
                const double cost = std::fabs(candidate.kcal - goal);
                if (cost < best_cost) {
                    best_cost = cost;
                    best_meal = m;
                    best_index = i;
                    best_item = std::move(candidate);
                }
            }
            // Adding happens only where no replaceable same-role item exists, and it carries a 20
            // kcal penalty, so a swap wins unless its fit is over 20 kcal worse. Room is the
            // meal's shortfall, floored at 25: target 500 and meal 420 give 80, so the option
            // nearest 80 kcal is added at cost 20 plus its miss.
            if (!same_role) {
                const double room = std::max(25.0, target_of(m) - meal_kcal(meal));
                MenuItem candidate = closest_item(food, room);
                const double cost = 20.0 + std::fabs(candidate.kcal - room);
                if (cost < best_cost) {
                    best_cost = cost;
                    best_meal = m;
                    best_index = -1;
                    best_item = std::move(candidate);
                }
            }
        }
        if (best_meal < 0) continue;  // a day without meals has nowhere to put it

        if (best_index >= 0)
            menu[best_meal][best_index] = best_item;
        else
            menu[best_meal].append(best_item);
        last_meal[static_cast<int>(role)] = best_meal;
        // Rebalancing now means the next required food measures room against this meal's new
        // total.
        rebalance_meal(menu[best_meal], target_of(best_meal), required_codes);
    }

    // A last pass retouches every meal, including those that received no required food.
    for (int m = 0; m < menu.size(); ++m) rebalance_meal(menu[m], target_of(m), required_codes);
}

}  // namespace required_foods
