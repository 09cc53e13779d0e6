#pragma once
// The foods the person asks to see in an automatic menu: each is forced into
// the meal where it fits best, standing in for an item of the same role or
// added to the meal with the most room, and the meals are then retouched so
// that each comes back close to its target.
#include "engine/cartridge/food_row.h"
#include "engine/foundation/menu_item.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The part a food or an item plays in a meal.
enum class FoodRole { Protein, Vegetable, Fruit, Dairy, Bread, Carb, Fat, Other };

// Name of a role as the tests and logs write it ("protein", "vegetable", …).
QString role_name(FoodRole role);

namespace required_foods {

FoodRole role_for_food(const FoodRow& food);
// An item is judged by the name it shows: only a plain "pa"/"pan" is bread.
FoodRole item_role(const MenuItem& item);
// The amounts a required food may come in.
QList<double> gram_options(const FoodRow& food);
// The meals a required food goes to first, by its role.
QList<int> preferred_meal_indexes(const FoodRow& food, const QStringList& meal_names);
// The item of `food` whose kcal come closest to `goal` (at least 1); of equal
// distances the smaller amount.
MenuItem closest_item(const FoodRow& food, double goal);
// Up to four retouches of one non-required item's amount, each the one that
// brings the meal closest to `target`; a fat taken down to nothing leaves.
void rebalance_meal(Meal& items, double target, const QSet<QString>& required_codes);

// Forces each required food into `menu` (changed in place); `targets` are
// the meals' kcal targets.
void apply(DayMenu& menu, const QList<int>& targets, int meal_count, const QList<FoodRow>& required);

}  // namespace required_foods
