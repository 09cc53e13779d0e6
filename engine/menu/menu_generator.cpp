/*
 * Checks the meal count and the distribution, splits the day's kcal into meal targets, then builds
 * each meal in the order of its meal names. The protein family of each lunch or dinner is passed
 * to the main meals that follow. After each meal, its codes are marked as placed today and the
 * week's food and protein-category counters grow, so later meals and days see them. Fresh engines
 * come from system entropy, or from one pinned sequence for the whole process.
 */
#include "engine/menu/menu_generator.h"

#include "common/errors.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_error.h"
#include "engine/menu/menu_rules.h"
#include "engine/menu/required_foods.h"


#include <algorithm>

using namespace menu_rules;

namespace {
// Once set, each fresh engine is seeded by the next output of this engine, so the generations
// repeat in the same order on every run.
std::optional<MenuGenerator::Engine> pinned_sequence;
}  // namespace

MenuGenerator::Engine MenuGenerator::fresh_engine()
{
    if (pinned_sequence) return Engine((*pinned_sequence)());
    std::random_device device;
    // Eight entropy words fill the seed sequence, instead of one 32-bit value.
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return Engine(seed);
}

void MenuGenerator::pin_fresh_engines(quint64 seed)
{
    pinned_sequence = Engine(seed);
}

MenuGenerator::MenuGenerator(QList<FoodRow> foods, MenuGeneratorInputs inputs)
    : MenuGenerator(std::move(foods), std::move(inputs), fresh_engine())
{
}

MenuGenerator::MenuGenerator(QList<FoodRow> foods, MenuGeneratorInputs inputs, Engine engine)
    : rng_(std::move(engine))
{
    _build(std::move(foods), inputs);
}

GeneratedDay MenuGenerator::generate(int total_kcal, int meal_count, const QList<int>& distribution)
{
    if (!MEAL_NAMES.contains(meal_count)) throw MenuError(MenuFailure::InvalidMealCount);
    int sum = 0;
    for (int percentage : distribution) sum += percentage;
    // For five meals, {20, 10, 35, 10, 25} passes; {20, 10, 35, 10} fails on its size and {20, 10,
    // 35, 10, 20} fails on its sum.
    if (distribution.size() != meal_count || sum != 100)
        throw MenuError(MenuFailure::DistributionNotWhole);

    GeneratedDay day;
    day.targets = meal_targets(total_kcal, distribution);
    // Placed codes are cleared for each day, so in-day repeats are blocked here and the week's
    // repeats through the counters.
    std::fill(used_.begin(), used_.end(), 0);
    QSet<QString> used_families;

    const QStringList names = MEAL_NAMES.value(meal_count);
    for (int m = 0; m < names.size(); ++m) {
        const QString& name = names[m];
        const int target = day.targets[m];
        const bool main_meal = name == MEAL_LUNCH || name == MEAL_DINNER;
        Meal meal;
        if (name == MEAL_BREAKFAST)
            meal = _run_breakfast(target);
        else if (name == MEAL_MID_MORNING || name == MEAL_AFTERNOON)
            meal = _run_snack(target);
        else
            meal = _run_main_meal(target, used_families);

        // Only the first item with a family counts, so each main meal adds at most one family.
        if (main_meal) {
            for (const MenuItem& item : meal) {
                const QString family = protein_family(item);
                if (!family.isEmpty()) {
                    used_families.insert(family);
                    break;
                }
            }
        }
        for (const MenuItem& item : meal) {
            const QString code = item.code_text();
            // Cereals and fats are never marked, so bread or oil can come back in a later meal the
            // same day.
            if (item.category != CAT_CEREALES && item.category != CAT_GRASAS) {
                const auto it = code_ids_.find(code);
                if (it != code_ids_.end()) used_[it->second] = 1;
            }
            if (!code.isEmpty()) weekly_food_counts_[code] += 1;
            if (protein_category_index(item.category) >= 0) weekly_category_counts_[item.category] += 1;
        }
        day.menu.append(meal);
    }
    return day;
}


void MenuGenerator::apply_required_foods(DayMenu& menu, const QList<int>& targets, int meal_count,
                                         const QList<FoodRow>& required)
{
    required_foods::apply(menu, targets, meal_count, required);
}
