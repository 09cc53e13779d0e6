// The candidates of each pick and the draw lists the meal builders draw from,
// prepared once per meal so that an attempt only draws. Also the choice of
// the main meal's protein family.
#include "engine/menu/menu_generator.h"

#include "engine/menu/menu_rules.h"

#include <algorithm>

using namespace menu_rules;

// The candidates of a pick: the pool without the foods placed today (nor the
// `extra_code`), or the whole pool when that leaves nothing; then, each only
// where some candidate passes, the frequency rule, the foods not eaten
// recently and, for a draw, the pantry. Every narrowing keeps the pool's order,
// so the list is the pool filtered by one mask of those rules, and which rules
// apply follows from how many candidates carry each combination of them: one
// pass counts, one pass keeps.
void MenuGenerator::_select(const std::vector<int>& pool, int extra_code, bool allow_repeat, bool pantry,
                            std::vector<int>& out, Selection* selection) const
{
    out.clear();
    if (selection) *selection = Selection{};
    if (pool.empty()) return;
    int fresh[8] = {}, every[8] = {};
    const int* ids = pool.data();
    const std::size_t n = pool.size();
    for (std::size_t k = 0; k < n; ++k) {
        const int i = ids[k];
        const int code = info_[i].code_id;
        ++every[flags_[i]];
        if (!used_[code] && code != extra_code) ++fresh[flags_[i]];
    }
    bool only_fresh = !allow_repeat;
    if (only_fresh) {
        int total = 0;
        for (int m = 0; m < 8; ++m) total += fresh[m];
        only_fresh = total > 0;
    }
    const int* counts = only_fresh ? fresh : every;

    const int required = narrowing(counts, pantry);
    if (selection) {
        std::copy(fresh, fresh + 8, selection->fresh);
        selection->only_fresh = only_fresh;
        selection->required = required;
    }

    out.resize(n);
    int* kept = out.data();
    std::size_t size = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const int i = ids[k];
        if ((flags_[i] & required) != required) continue;
        if (only_fresh) {
            const int code = info_[i].code_id;
            if (used_[code] || code == extra_code) continue;
        }
        kept[size++] = i;
    }
    out.resize(size);
}

void MenuGenerator::_candidates(const std::vector<int>& pool, int extra_code, bool allow_repeat,
                                std::vector<int>& out) const
{
    _select(pool, extra_code, allow_repeat, false, out);
}

void MenuGenerator::_prepare_draw(const std::vector<int>& pool, bool allow_repeat, DrawList& out,
                                  int extra_code, Selection* selection) const
{
    _select(pool, extra_code, allow_repeat, true, out.foods, selection);
    const std::size_t n = out.foods.size();
    out.cumulative.resize(n);
    const int* foods = out.foods.data();
    double* cumulative = out.cumulative.data();
    const double* weight = weight_.data();
    double sum = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        sum += weight[foods[k]];
        cumulative[k] = sum;
    }
}

// The second vegetable's draw: the main vegetables without the first one's
// code. Taking that code's foods out of the fresh candidates changes the
// counts behind each narrowing by those foods alone; when the same rules still
// apply, the list is the first vegetable's list without that code, and its
// cumulative weights are the same sums up to the first food taken out. Any
// other case is prepared from the pool.
void MenuGenerator::_prepare_second_vegetable(int code, SecondDraw& out) const
{
    out.skip = -1;
    const Selection& first = vegetable_selection_;
    int fresh[8];
    std::copy(first.fresh, first.fresh + 8, fresh);
    if (!used_[code])
        for (int k = code_foods_start_[code]; k < code_foods_start_[code + 1]; ++k) {
            const int i = code_foods_[k];
            fresh[flags_[i]] -= main_vegetable_count_[i];
        }
    int total = 0;
    for (int m = 0; m < 8; ++m) total += fresh[m];
    if (!second_vegetable_shortcut_ || !first.only_fresh || total == 0 || narrowing(fresh, true) != first.required) {
        _prepare_draw(main_vegetables_, false, out.list, code);
        return;
    }
    const std::size_t n = d_vegetable_.foods.size();
    const int* from = d_vegetable_.foods.data();
    const double* weights = vegetable_weights_.data();
    // The code comes from a draw on the first list, so it stands there.
    std::size_t k = static_cast<std::size_t>(vegetable_position_[code]);
    double sum = k > 0 ? d_vegetable_.cumulative[k - 1] : 0.0;
    const bool alone = code_foods_start_[code + 1] - code_foods_start_[code] == 1 && main_vegetable_count_[from[k]] == 1;
    if (alone) {
        // The usual case, one food to take out: the sums after it run on
        // from the food before it. Only those are stored, so the draw reads
        // the shared first list for the places before.
        out.skip = static_cast<int>(k);
        out.tail.resize(n - k - 1);
        double* tail = out.tail.data();
        for (std::size_t j = k + 1; j < n; ++j) {
            sum += weights[j];
            tail[j - k - 1] = sum;
        }
        return;
    }
    DrawList& list = out.list;
    list.foods.resize(n);
    list.cumulative.resize(n);
    int* foods = list.foods.data();
    double* cumulative = list.cumulative.data();
    std::copy(from, from + k, foods);
    std::copy(d_vegetable_.cumulative.data(), d_vegetable_.cumulative.data() + k, cumulative);
    std::size_t size = k;
    for (; k < n; ++k) {
        const int i = from[k];
        if (info_[i].code_id == code) continue;
        sum += weights[k];
        foods[size] = i;
        cumulative[size++] = sum;
    }
    list.foods.resize(size);
    list.cumulative.resize(size);
}

// The families that still have a candidate, as the rule of family_choices
// sees them, and an even draw among those it keeps.
std::optional<int> MenuGenerator::_choose_family_index(const QSet<QString>& used_families)
{
    std::vector<FamilyOption> available;
    for (int f = 0; f < static_cast<int>(family_pools_.size()); ++f) {
        _candidates(family_pools_[f], -1, false, scratch_);
        if (scratch_.empty()) continue;
        bool pantry = false;
        for (int i : scratch_) pantry = pantry || info_[i].pantry;
        available.push_back({f, pantry, protein_week_count(family_names_[f], weekly_category_counts_),
                             used_families.contains(family_names_[f])});
    }
    const std::vector<int> choice = family_choices(available);
    if (choice.empty()) return std::nullopt;
    return choice[menu_draws::uniform_below(rng_, static_cast<int>(choice.size()))];
}
