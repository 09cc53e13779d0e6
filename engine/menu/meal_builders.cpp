// The meal builders: each prepares its draw lists once, then makes a fixed
// number of randomised attempts at the meal and keeps the one that scores
// best against the meal's target. What each attempt draws, and in which
// order, is the seeded sequence a generation replays.
#include "engine/menu/menu_generator.h"

#include "common/errors.h"
#include "engine/menu/meal_portions.h"
#include "engine/menu/menu_error.h"
#include "engine/menu/menu_rules.h"


#include <limits>

using namespace menu_rules;
using menu_draws::draw;
using menu_draws::draw_grams;
using menu_draws::first_above;
using menu_draws::uniform_below;
using menu_draws::uniform_real;

namespace {
// Each attempt takes draws from rng_, so changing a count changes which meal a given seed yields.
constexpr int BREAKFAST_ATTEMPTS = 1200;
constexpr int SNACK_ATTEMPTS = 1000;
constexpr int MAIN_MEAL_ATTEMPTS = 2200;
}  // namespace

// The same draw as on the first list without the place `skip` laid out in
// full: the same r, and the first cumulative weight above it found in the
// part of the list it falls in.
inline int MenuGenerator::_draw_second(const SecondDraw& second)
{
    // skip < 0 means the list was prepared in full. Otherwise only the sums after the removed
    // place are in tail.
    if (second.skip < 0) return draw(rng_, second.list);
    const std::size_t skip = static_cast<std::size_t>(second.skip);
    const std::size_t size = d_vegetable_.foods.size() - 1;
    // size is the number of foods left once the first vegetable's place is skipped. With none left
    // there is no second vegetable.
    if (size == 0) return -1;
    const double* before = d_vegetable_.cumulative.data();
    // When the removed food was the last, there is no tail and the total is the sum up to the
    // place before it.
    const double total = second.tail.empty() ? before[skip - 1] : second.tail.back();
    const double r = uniform_real(rng_) * total;
    std::size_t index;
    // Example: weights 2, 3, 5 with skip 1 give before 2, 5, 10, tail [7] and total 7. r = 1.5 < 2
    // lands on place 0. r = 4 gives 1 + first_above(tail, 1, 4) = 1, which maps to foods[2].
    if (skip > 0 && before[skip - 1] > r)
        index = static_cast<std::size_t>(first_above(before, skip, r));
    else
        index = skip + (second.tail.empty() ? 0 : static_cast<std::size_t>(first_above(second.tail.data(),
                                                                                        second.tail.size(), r)));
    // Rounding can put r on the total, so the index is clamped to the last place of the shortened
    // list, as weighted_index does.
    index = std::min(index, size - 1);
    // Places from skip on stand one further along in the first list, which steps over the removed
    // food.
    return d_vegetable_.foods[index < skip ? index : index + 1];
}

double MenuGenerator::_attempt_score(const Attempt& attempt, double target) const
{
    // Sums in item order with the same arithmetic as generated_item and meal_score, so the
    // kept meal scores exactly as its items would.
    double total = 0.0;
    double satiety = 0.0;
    for (int k = 0; k < attempt.size; ++k) {
        const FoodInfo& f = info_[attempt.entries[k].food];
        total += f.kcal100 * (attempt.entries[k].grams / 100.0);
        satiety += f.satiety;
    }
    // The builders keep the attempt with the lowest value returned here.
    return score_of(total, satiety, target, hunger_level_);
}

Meal MenuGenerator::_meal_from(const Attempt& attempt) const
{
    Meal meal;
    meal.reserve(attempt.size);
    // Only the kept attempt becomes Meal items. The attempts themselves work on the plain Attempt
    // arrays.
    for (int k = 0; k < attempt.size; ++k) meal.append(generated_item(_row(attempt.entries[k].food), attempt.entries[k].grams));
    return meal;
}

Meal MenuGenerator::_run_breakfast(int target)
{
    _refresh_week_state();
    _prepare_draw(fruits_, false, d_fruit_);
    _prepare_draw(dairy_, false, d_dairy_);
    // Bread alone may repeat foods already placed. The other lists keep only fresh foods whenever
    // any exist.
    _prepare_draw(bread_, true, d_bread_);
    _prepare_draw(breakfast_cereals_, false, d_cereal_);
    _prepare_draw(nuts_, false, d_nut_);
    _prepare_draw(eggs_, false, d_egg_);

    Attempt current, best;
    double best_score = std::numeric_limits<double>::infinity();
    bool found = false;
    for (int attempt = 0; attempt < BREAKFAST_ATTEMPTS; ++attempt) {
        // All four picks are drawn before the checks, so a skipped attempt takes the same draws as
        // a kept one. Reordering these lines would change every seeded breakfast.
        const int fruit = draw(rng_, d_fruit_);
        const int dairy = draw(rng_, d_dairy_);
        const int bread = draw(rng_, d_bread_);
        const int cereal = draw(rng_, d_cereal_);
        if (fruit < 0) continue;
        // Fruit is mandatory, plus at least one of dairy, bread or cereal. Cereal is added only
        // when neither bread nor dairy was drawn.
        if (dairy < 0 && bread < 0 && cereal < 0) continue;

        current.clear();
        current.add(fruit, draw_grams(rng_, G_BREAKFAST_FRUIT));
        // Each dairy food carries its own gram options in info_.
        if (dairy >= 0) current.add(dairy, draw_grams(rng_, info_[dairy].dairy_grams));
        if (bread >= 0)
            current.add(bread, draw_grams(rng_, G_BREAKFAST_BREAD));
        else if (dairy < 0)
            current.add(cereal, draw_grams(rng_, G_BREAKFAST_CEREAL));
        // Extras grow with the target: oil from 280, ham from 330, nuts from 400, eggs from 600.
        // uniform_real is drawn only once the target and pool tests pass. Oil always uses the
        // single breakfast option and draws no grams, and oil and ham always take the first food
        // of their pool.
        if (target >= 280 && !oils_.empty() && uniform_real(rng_) < 0.55) current.add(oils_.front(), G_OIL_BREAKFAST[0]);
        if (target >= 330 && !ham_.empty() && uniform_real(rng_) < 0.6) current.add(ham_.front(), draw_grams(rng_, G_HAM));
        if (target >= 400 && !nuts_.empty() && uniform_real(rng_) < 0.55) current.add(draw(rng_, d_nut_), draw_grams(rng_, G_NUT));
        if (target >= 600 && !eggs_.empty() && uniform_real(rng_) < 0.65) current.add(draw(rng_, d_egg_), draw_grams(rng_, G_EGG));

        const double score = _attempt_score(current, target);
        if (score < best_score) {
            best_score = score;
            best = current;
            found = true;
        }
    }
    // found stays false only when every attempt was skipped, e.g. no fruit candidate, or none of
    // dairy, bread and cereal.
    if (!found) throw MenuError(MenuFailure::NoBreakfast);
    return _meal_from(best);
}

Meal MenuGenerator::_run_snack(int target)
{
    _refresh_week_state();
    _prepare_draw(fruits_, false, d_fruit_);
    _prepare_draw(yogurts_, false, d_yogurt_);
    _prepare_draw(cheeses_, false, d_cheese_);
    _prepare_draw(bread_, true, d_bread_);
    _prepare_draw(dairy_, false, d_dairy_);
    _prepare_draw(nuts_, false, d_nut_);

    // The five patterns are equally likely. Combo has no case of its own and falls to the default,
    // which builds the combo below.
    enum Pattern { Yogurt, Cheese, Ham, Nuts, Combo, PatternCount };
    Attempt current, best;
    double best_score = std::numeric_limits<double>::infinity();
    bool found = false;
    for (int attempt = 0; attempt < SNACK_ATTEMPTS; ++attempt) {
        const int fruit = draw(rng_, d_fruit_);
        if (fruit < 0) continue;
        current.clear();
        current.add(fruit, draw_grams(rng_, G_SNACK_FRUIT));

        bool built = false;
        switch (uniform_below(rng_, PatternCount)) {
        case Yogurt:
            if (!yogurts_.empty()) {
                current.add(draw(rng_, d_yogurt_), draw_grams(rng_, G_SNACK_YOGURT));
                built = true;
            }
            break;
        case Cheese:
            if (!cheeses_.empty()) {
                const int cheese = draw(rng_, d_cheese_);
                // A cheese uses its own dairy gram options, and bread is added only when that pool
                // has foods.
                current.add(cheese, draw_grams(rng_, info_[cheese].dairy_grams));
                if (!bread_.empty()) current.add(draw(rng_, d_bread_), draw_grams(rng_, G_CHEESE_BREAD));
                built = true;
            }
            break;
        case Ham:
            if (!ham_.empty() && !bread_.empty()) {
                current.add(ham_.front(), draw_grams(rng_, G_HAM));
                current.add(draw(rng_, d_bread_), draw_grams(rng_, G_HAM_BREAD));
                built = true;
            }
            break;
        case Nuts:
            if (!nuts_.empty() && !yogurts_.empty()) {
                current.add(draw(rng_, d_yogurt_), draw_grams(rng_, G_NUTS_YOGURT));
                current.add(draw(rng_, d_nut_), draw_grams(rng_, G_NUT));
                built = true;
            }
            break;
        default: break;
        }
        if (!built) {  // the combo, also for a pattern whose pools are missing
            if (!dairy_.empty()) {
                const int dairy = draw(rng_, d_dairy_);
                current.add(dairy, draw_grams(rng_, info_[dairy].dairy_grams));
            }
            if (!bread_.empty()) current.add(draw(rng_, d_bread_), draw_grams(rng_, G_COMBO_BREAD));
            // In the combo, ham needs a target above 300 and nuts above 350, strictly, unlike
            // breakfast's inclusive thresholds.
            if (!ham_.empty() && target > 300) current.add(ham_.front(), draw_grams(rng_, G_COMBO_HAM));
            if (!nuts_.empty() && target > 350) current.add(draw(rng_, d_nut_), draw_grams(rng_, G_COMBO_NUT));
        }

        const double score = _attempt_score(current, target);
        if (score < best_score) {
            best_score = score;
            best = current;
            found = true;
        }
    }
    if (!found) throw MenuError(MenuFailure::NoSnack);
    return _meal_from(best);
}

Meal MenuGenerator::_run_main_meal(int target, const QSet<QString>& used_families)
{
    _refresh_week_state();
    // The family is chosen once per meal, before any draw list. With no family left the meal fails
    // at once.
    const std::optional<int> family = _choose_family_index(used_families);
    if (!family)
        throw MenuError(MenuFailure::NoProteinFamily);

    _prepare_draw(family_pools_[*family], false, d_protein_);
    // The selection is kept so the second vegetable's lists can reuse its counts.
    _prepare_draw(main_vegetables_, false, d_vegetable_, -1, &vegetable_selection_);
    {
        // For the second vegetable's lists: where each code first stands in
        // the first list, and the list's weights side by side.
        const std::size_t n = d_vegetable_.foods.size();
        vegetable_weights_.resize(n);
        // Walking backwards leaves each code at its first position when several foods share it.
        for (std::size_t k = n; k-- > 0;) {
            const int i = d_vegetable_.foods[k];
            vegetable_position_[info_[i].code_id] = static_cast<int>(k);
            vegetable_weights_[k] = weight_[i];
        }
    }
    _prepare_draw(main_carbs_, false, d_carb_);
    _prepare_draw(fruits_, false, d_fruit_);
    _prepare_draw(dairy_, false, d_dairy_);
    // The second vegetable also avoids the first one's code; its draw list
    // depends on that code only, so it is prepared once per code.
    std::fill(d_second_vegetable_ready_.begin(), d_second_vegetable_ready_.end(), 0);

    // Example: target 500 gives large protein options, a second vegetable, small oil options and
    // normal carb options.
    const bool large = target >= 450;
    const bool second_vegetable = target >= 280;
    const std::span<const double> oil_grams = target < 600 ? std::span<const double>(G_OIL_SMALL) : G_OIL_LARGE;
    const std::span<const double> cereal_grams =
        target >= 700 ? std::span<const double>(G_CEREAL_CARB_LARGE) : G_CEREAL_CARB;
    const std::span<const double> other_carb_grams =
        target >= 700 ? std::span<const double>(G_OTHER_CARB_LARGE) : G_OTHER_CARB;

    Attempt current, best;
    double best_score = std::numeric_limits<double>::infinity();
    bool found = false;
    for (int attempt = 0; attempt < MAIN_MEAL_ATTEMPTS; ++attempt) {
        const int protein = draw(rng_, d_protein_);
        const int vegetable = draw(rng_, d_vegetable_);
        int vegetable2 = -1;
        // Each first-vegetable code's second list is built on first use and reused for the rest of
        // this meal. The ready flags were cleared above.
        if (second_vegetable && vegetable >= 0) {
            const int code = info_[vegetable].code_id;
            if (!d_second_vegetable_ready_[code]) {
                _prepare_second_vegetable(code, d_second_vegetable_[code]);
                d_second_vegetable_ready_[code] = 1;
            }
            // May be -1 when no vegetable remains once that code is left out.
            vegetable2 = _draw_second(d_second_vegetable_[code]);
        }
        const int carb = draw(rng_, d_carb_);
        // The carb is drawn before this test, so each attempt's draw sequence is the same whether
        // or not it is skipped.
        if (protein < 0 || vegetable < 0 || carb < 0) continue;

        current.clear();
        const FoodInfo& p = info_[protein];
        current.add(protein, draw_grams(rng_, large ? p.protein_grams_large : p.protein_grams_small));
        current.add(vegetable, draw_grams(rng_, G_VEGETABLE));
        if (vegetable2 >= 0) current.add(vegetable2, draw_grams(rng_, G_VEGETABLE));
        if (!oils_.empty() && target >= 200) current.add(oils_.front(), draw_grams(rng_, oil_grams));
        // cereal_carb chooses between the cereal and the other-carb gram options picked above.
        current.add(carb, draw_grams(rng_, info_[carb].cereal_carb ? cereal_grams : other_carb_grams));
        // From a target of 450, fruit joins 65% of attempts. The uniform_real is drawn even if the
        // fruit list then turns out empty.
        if (target >= 450 && uniform_real(rng_) < 0.65) {
            const int fruit = draw(rng_, d_fruit_);
            if (fruit >= 0) current.add(fruit, draw_grams(rng_, G_MAIN_FRUIT));
        }
        if (target >= 900 && !dairy_.empty() && uniform_real(rng_) < 0.8) {
            const int dairy = draw(rng_, d_dairy_);
            current.add(dairy, draw_grams(rng_, info_[dairy].dairy_grams));
        }

        const double score = _attempt_score(current, target);
        if (score < best_score) {
            best_score = score;
            best = current;
            found = true;
        }
    }
    // This happens only when every attempt lacked a protein, a vegetable or a carb.
    if (!found) throw MenuError(MenuFailure::NoMainMeal);
    return _meal_from(best);
}

