/*
 * Builds what the generator starts from for an automatic menu. auto_menu_foods reads the paused
 * codes from the store and filters the cartridge's automatic foods. Above ALL_FOODS_LIMIT it
 * reduces them with fair_sample, using an engine from MenuGenerator::fresh_engine() and keeping
 * the required codes. It then adds the repeat window from avoid_repeat_days. fair_sample puts the
 * kept codes in first, shares the open places among categories by largest remainders, picks within
 * each category by a partial shuffle and returns the sample in input order.
 */
#include "engine/menu/auto_menu_input.h"

#include "engine/cartridge/food_repository.h"
#include "engine/menu/menu_generator.h"
#include "engine/store/app_repository.h"
#include "engine/store/setting_keys.h"

#include <QHash>

#include <algorithm>

int avoid_repeat_days(const AppRepository& store)
{
    bool ok = false;
    // The stored value is read as trimmed text, so " 5 " gives 5. An empty or non-numeric value
    // makes toInt fail and falls back to 3.
    const int days = store.get_setting(setting_key::avoid_repeat_days, 3).toString().trimmed().toInt(&ok);
    return ok ? days : 3;
}

QList<FoodRow> fair_sample(const QList<FoodRow>& foods, qsizetype size, std::mt19937_64& rng, const QSet<QString>& keep)
{
    // Returning before any draw leaves rng untouched for pools at or below the limit.
    if (foods.size() <= size) return foods;
    std::vector<qsizetype> chosen;
    chosen.reserve(size);
    // The other foods by category, in order of first appearance so that ties
    // between remainders always go the same way.
    QStringList order;
    QHash<QString, std::vector<qsizetype>> by_category;
    qsizetype others = 0;
    for (qsizetype i = 0; i < foods.size(); ++i) {
        // Kept codes take places first and are never dropped. If they alone exceed size,
        // open_places clamps to 0 and the result holds all of them.
        if (!keep.isEmpty() && keep.contains(foods[i].code())) {
            chosen.push_back(i);
            continue;
        }
        const QString category = foods[i].category();
        auto it = by_category.find(category);
        if (it == by_category.end()) {
            order.append(category);
            it = by_category.insert(category, {});
        }
        it->push_back(i);
        ++others;
    }
    const qsizetype open_places = std::max<qsizetype>(0, size - qsizetype(chosen.size()));
    if (open_places > 0 && others > 0) {
        // Each category's share of the open places: whole parts first, then one
        // more to the largest remainders until the places are used.
        std::vector<qsizetype> quota(order.size());
        std::vector<std::pair<double, qsizetype>> remainders;
        qsizetype given = 0;
        for (qsizetype c = 0; c < order.size(); ++c) {
            // Example: 10 open places and 30 other foods split 17/9/4 give shares 5.67, 3.0 and
            // 1.33. Whole parts 5+3+1 = 9, and the last place goes to the largest remainder 0.67,
            // so the quotas are 6, 3, 1.
            const double exact = double(open_places) * double(by_category[order[c]].size()) / double(others);
            quota[c] = qsizetype(exact);
            given += quota[c];
            remainders.emplace_back(exact - double(quota[c]), c);
        }
        std::stable_sort(remainders.begin(), remainders.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (qsizetype r = 0; given < open_places && r < qsizetype(remainders.size()); ++r, ++given)
            ++quota[remainders[r].second];
        // Within a category, a uniform choice: a partial shuffle of its foods.
        for (qsizetype c = 0; c < order.size(); ++c) {
            std::vector<qsizetype>& members = by_category[order[c]];
            const qsizetype take = std::min<qsizetype>(quota[c], qsizetype(members.size()));
            for (qsizetype k = 0; k < take; ++k) {
                // Each step swaps a uniformly chosen, not yet taken food into slot k, so the first
                // `take` slots are a uniform sample without replacement.
                std::uniform_int_distribution<qsizetype> pick(k, qsizetype(members.size()) - 1);
                std::swap(members[k], members[pick(rng)]);
                chosen.push_back(members[k]);
            }
        }
    }
    // Sorting the indices puts kept and sampled foods back in the order of `foods`.
    std::sort(chosen.begin(), chosen.end());
    QList<FoodRow> out;
    out.reserve(qsizetype(chosen.size()));
    for (qsizetype i : chosen) out.append(foods[i]);
    return out;
}

AutoMenuFoods auto_menu_foods(const AppRepository& store, const FoodRepository& foods, const QSet<QString>& required)
{
    const QSet<QString> paused = store.paused_food_codes();
    AutoMenuFoods out;
    out.paused_count = paused.size();
    QList<FoodRow> kept;
    for (const FoodRow& food : foods.search({.only_auto = true, .limit = -1})) {
        const QString code = food.code();
        // A required food stays even when paused, and paused_count still counts it.
        if (paused.contains(code) && !required.contains(code)) continue;
        kept.append(food);
        if (required.contains(code)) out.required.append(food);
    }
    if (kept.size() > ALL_FOODS_LIMIT) {
        MenuGenerator::Engine rng = MenuGenerator::fresh_engine();
        out.kept = fair_sample(kept, ALL_FOODS_LIMIT, rng, required);
    } else {
        out.kept = std::move(kept);
    }
    out.avoid_repeat_days = avoid_repeat_days(store);
    return out;
}
