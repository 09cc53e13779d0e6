// The preparation of the foods: their preference order, everything about each
// food that stays fixed while the generator lives, the candidate pools and
// the per-code state the draws read. Done once per generator (a week's
// restart keeps the parts that depend on the foods alone).
#include "engine/menu/menu_generator.h"

#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_rules.h"

#include <algorithm>

using namespace menu_rules;

namespace {

QString text_of(const QVariant& value) { return stored_text(value); }

// Code point order of two texts, as comparing their toUcs4() would give,
// without building those: UTF-16 code units compare the same way as long as
// no surrogate decides.
bool code_point_less(const QString& a, const QString& b)
{
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
    const qsizetype n = std::min(a.size(), b.size());
    auto surrogate = [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; };
    qsizetype k = 0;
    while (k < n && pa[k] == pb[k]) ++k;
    if (k < n) {
        if (!surrogate(pa[k]) && !surrogate(pb[k])) return pa[k] < pb[k];
    } else if (k == 0 || !surrogate(pa[k - 1])) {
        return a.size() < b.size();  // one begins the other
    }
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

// A cartridge repeats a handful of values in its category, group, frequency
// and satiety columns over thousands of foods: each distinct text is worked
// out once. (The tables' entries stay where they are as others are added.)
template <typename Value>
using TextTable = std::unordered_map<QString, Value, MenuGenerator::TextHash>;

template <typename Value, typename Make>
const Value& memo(TextTable<Value>& table, const QString& key, Make make)
{
    auto it = table.find(key);
    if (it == table.end()) it = table.emplace(key, make(key)).first;
    return it->second;
}

// What a food's category decides in its preparation.
struct CategoryTraits {
    int satiety_step = 0;  // 2, 1 or 0 added to the satiety
    bool cereal = false;
    bool dairy = false;
    std::int8_t protein_category = -1;
    int list = 0;          // the category's list of foods
};

}  // namespace

// What the preparation works out once and its steps share: the names in
// lower case (by the caller's position), the names and protein families (by
// preference position), and each distinct category's traits and foods.
struct MenuGenerator::Preparation {
    std::vector<QString> lower_names;
    std::vector<QString> names, families;
    std::vector<std::vector<int>> category_lists;
    TextTable<CategoryTraits> categories;
    TextTable<QString> lower_trimmed;  // group and subgroup texts

    const QString& lower_trimmed_of(const QVariant& v)
    {
        return memo(lower_trimmed, text_of(v), [](const QString& t) { return lowered(t.trimmed()); });
    }
    const std::vector<int>& by_category(const QString& category) const
    {
        static const std::vector<int> none;
        const auto it = categories.find(category);
        return it == categories.end() ? none : category_lists[it->second.list];
    }
};

void MenuGenerator::_build(QList<FoodRow> foods, const MenuGeneratorInputs& inputs)
{
    _take_inputs(inputs);
    Preparation prep;
    _order_foods(std::move(foods), prep);
    _describe_foods(prep);
    _fill_pools(prep);
    _ready_draw_state();
}

void MenuGenerator::_take_inputs(const MenuGeneratorInputs& inputs)
{
    // Codes reach us as text already; the copies are ours because generate()
    // counts the day's foods into them.
    recent_codes_ = inputs.recent_codes;
    recent_14_codes_ = inputs.recent_14_codes;
    weekly_category_counts_ = inputs.weekly_category_counts;
    weekly_food_counts_ = inputs.weekly_food_counts;
    hunger_level_ = inputs.feedback_profile.hunger_level;
    ease_level_ = inputs.feedback_profile.ease_level;
    economic_mode_ = inputs.economic_mode;
}

void MenuGenerator::restart(const MenuGeneratorInputs& inputs, Engine engine)
{
    rng_ = std::move(engine);
    const bool same_weights = inputs.feedback_profile.hunger_level == hunger_level_ &&
                              inputs.feedback_profile.ease_level == ease_level_;
    const bool same_economy = inputs.economic_mode == economic_mode_;
    _take_inputs(inputs);
    // The parts of each food's preparation that read the history or the
    // switches; the weight terms only when the ratings or the mode moved.
    for (std::size_t i = 0; i < info_.size(); ++i) {
        FoodInfo& f = info_[i];
        if (!same_weights)
            f.weight_base = weight_base(_row(int(i)), f.satiety, f.freq == Freq::Habitual, hunger_level_, ease_level_);
        if (!same_economy) f.economic_factor = economic_mode_ ? economic_multiplier(_row(int(i))) : 1.0;
    }
    _mark_history();
    std::fill(used_.begin(), used_.end(), 0);
    std::fill(d_second_vegetable_ready_.begin(), d_second_vegetable_ready_.end(), 0);
    _refresh_week_state();
}

void MenuGenerator::_order_foods(QList<FoodRow> foods, Preparation& prep)
{
    // Preference order: pantry first, then favourites, then the Spanish name in
    // lower case by code point; stable, so equal keys keep the caller's order.
    struct Keyed {
        int pantry;
        int favourite;
        const QString* name;
        int position;
    };
    prep.lower_names.assign(foods.size(), QString());  // by the caller's position
    std::vector<Keyed> keys;
    keys.reserve(foods.size());
    for (int i = 0; i < foods.size(); ++i) {
        const FoodRow& row = foods.at(i);
        prep.lower_names[i] = lowered(row.spanish_name());
        keys.push_back({row.al_rebost ? 0 : 1, row.favorit ? 0 : 1, &prep.lower_names[i], i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        if (a.pantry != b.pantry) return a.pantry < b.pantry;
        if (a.favourite != b.favourite) return a.favourite < b.favourite;
        return code_point_less(*a.name, *b.name);
    });
    // The caller's list is shared, not copied: food i of the preference order
    // is rows_.at(source_[i]).
    rows_ = std::move(foods);
    source_.clear();
    source_.reserve(keys.size());
    for (const Keyed& k : keys) source_.push_back(k.position);
}

// Each food's figures, classes and gram options, its category's list and its
// protein family's pool.
void MenuGenerator::_describe_foods(Preparation& prep)
{
    const int n = static_cast<int>(source_.size());
    info_.assign(n, FoodInfo{});
    prep.names.assign(n, QString());
    prep.families.assign(n, QString());
    TextTable<Freq> frequency_of;
    TextTable<bool> high_of, habitual_of;
    code_ids_.reserve(n);
    for (int i = 0; i < n; ++i) {
        const FoodRow& row = _row(i);
        FoodInfo& f = info_[i];
        const auto [it, added] = code_ids_.emplace(row.code(), static_cast<int>(code_texts_.size()));
        if (added) code_texts_.append(it->first);
        f.code_id = it->second;
        f.kcal100 = row.energia_kcal;
        const QString category = row.category();
        const CategoryTraits& traits = memo(prep.categories, category, [&prep](const QString& c) {
            prep.category_lists.emplace_back();
            const int protein = protein_category_index(c);
            return CategoryTraits{satiety_step(c), c == CAT_CEREALES, c == CAT_LACTEOS,
                                  static_cast<std::int8_t>(protein), static_cast<int>(prep.category_lists.size()) - 1};
        });
        const QString frequency_text = text_of(row.frecuencia);
        f.satiety = satiety_of(row, traits.satiety_step, memo(high_of, text_of(row.saciedad_real), satiety_high),
                               memo(habitual_of, frequency_text, raw_habitual));
        f.freq = memo(frequency_of, frequency_text, [](const QString& text) {
            const QString frequency = frequency_class(text);
            return frequency == FREQ_WEEKLY ? Freq::Weekly
                   : frequency == FREQ_OCCASIONAL ? Freq::Occasional
                                                  : Freq::Habitual;
        });
        f.weight_base = weight_base(row, f.satiety, f.freq == Freq::Habitual, hunger_level_, ease_level_);
        f.frequency_factor = f.freq == Freq::Weekly ? 0.65 : f.freq == Freq::Occasional ? 0.28 : 1.0;
        f.economic_factor = economic_mode_ ? economic_multiplier(row) : 1.0;
        f.pantry = row.al_rebost != 0;
        f.cereal_carb = traits.cereal;
        f.protein_category = traits.protein_category;
        prep.names[i] = row.spanish_name();
        // Gram options are read for the dairy and protein draws only.
        if (traits.dairy) f.dairy_grams = dairy_options(prep.names[i]);
        prep.families[i] =
            family_of(prep.lower_trimmed_of(row.grupo_auto), prep.lower_trimmed_of(row.subgrupo_auto), category);
        if (!prep.families[i].isEmpty()) {
            const QString& lower = prep.lower_names[source_[i]];
            f.protein_grams_large = protein_options(prep.families[i], lower, true);
            f.protein_grams_small = protein_options(prep.families[i], lower, false);
        }
        prep.category_lists[traits.list].push_back(i);

        if (!prep.families[i].isEmpty()) {
            int index = family_names_.indexOf(prep.families[i]);
            if (index < 0) {
                index = family_names_.size();
                family_names_.append(prep.families[i]);
                family_pools_.emplace_back();
            }
            family_pools_[index].push_back(i);
        }
    }
}

// The candidate pools, from the categories' lists in preference order.
void MenuGenerator::_fill_pools(Preparation& prep)
{
    for (int i : prep.by_category(CAT_FRUTAS)) {
        const QString& name = prep.names[i];
        if (!name.contains(QLatin1String("Nuez")) && name != QStringLiteral("Limón") && name != QLatin1String("Lima"))
            fruits_.push_back(i);
        if (name.contains(QLatin1String("Nuez sin cascara"))) nuts_.push_back(i);
    }
    for (int i : prep.by_category(CAT_LACTEOS)) {
        const QString& name = prep.names[i];
        dairy_.push_back(i);
        if (name.contains(QLatin1String("Yogur"))) yogurts_.push_back(i);
        if (name.contains(QLatin1String("Burgos")) || name.contains(QStringLiteral("Requesón"))) cheeses_.push_back(i);
    }
    const std::vector<int>& cereals = prep.by_category(CAT_CEREALES);
    for (int i : cereals) {
        const QString& name = prep.names[i];
        const QString group = prep.lower_trimmed_of(_row(i).grupo_auto);
        const QString subgroup = prep.lower_trimmed_of(_row(i).subgrupo_auto);
        if (subgroup == QLatin1String("pan_habitual") || name.contains(QLatin1String("Pan"))) bread_.push_back(i);
        if (group == QLatin1String("cereal") && subgroup != QLatin1String("pan_habitual"))
            breakfast_cereals_.push_back(i);
        if (group == QLatin1String("farinaceo")) main_grains_.push_back(i);
    }
    for (int i : prep.by_category(CAT_VERDURAS)) {
        const QString& name = prep.names[i];
        if (name.contains(QLatin1String("Patata")))
            potatoes_.push_back(i);
        else if (name != QLatin1String("Ajo"))
            vegetables_.push_back(i);
    }
    main_carbs_ = main_grains_;
    main_carbs_.insert(main_carbs_.end(), potatoes_.begin(), potatoes_.end());
    if (main_carbs_.empty())
        for (int i : cereals)
            if (std::find(bread_.begin(), bread_.end(), i) == bread_.end()) main_carbs_.push_back(i);
    oils_ = prep.by_category(CAT_GRASAS);
    for (int i : prep.by_category(CAT_CARNES))
        if (prep.names[i].contains(QStringLiteral("Jamón cocido"))) ham_.push_back(i);
    eggs_ = prep.by_category(CAT_HUEVOS);

    // Vegetables that are also proteins (a family of their own) stay out of the
    // vegetable slots of a main meal unless they are all there is.
    for (int i : vegetables_)
        if (prep.families[i].isEmpty()) main_vegetables_.push_back(i);
    if (main_vegetables_.empty()) main_vegetables_ = vegetables_;
}

// The code index, the history marks and the buffers the draws reuse.
void MenuGenerator::_ready_draw_state()
{
    const int n = static_cast<int>(source_.size());
    // Each code's foods, and how often each food stands among the main
    // vegetables, for the second vegetable's draw.
    code_foods_start_.assign(code_texts_.size() + 1, 0);
    for (const FoodInfo& f : info_) ++code_foods_start_[f.code_id + 1];
    for (std::size_t c = 1; c < code_foods_start_.size(); ++c) code_foods_start_[c] += code_foods_start_[c - 1];
    code_foods_.assign(n, 0);
    {
        std::vector<int> next(code_foods_start_.begin(), code_foods_start_.end() - 1);
        for (int i = 0; i < n; ++i) code_foods_[next[info_[i].code_id]++] = i;
    }
    main_vegetable_count_.assign(n, 0);
    for (int i : main_vegetables_) ++main_vegetable_count_[i];

    weight_.assign(n, 0.0);
    allowed_.assign(n, 1);
    flags_.assign(n, 0);
    _mark_history();
    used_.assign(code_texts_.size(), 0);
    d_second_vegetable_.resize(code_texts_.size());
    d_second_vegetable_ready_.assign(code_texts_.size(), 0);
    vegetable_position_.assign(code_texts_.size(), 0);
    vegetable_weights_.reserve(main_vegetables_.size());
    scratch_.reserve(n);
    _refresh_week_state();
}

// Marks the foods eaten recently. The history holds a few dozen codes and the
// cartridge thousands of foods, so the codes are looked up once each and the
// foods read the answer by code id.
void MenuGenerator::_mark_history()
{
    std::vector<char>& recent = code_scratch_;
    std::vector<char> recent14(code_texts_.size(), 0);
    recent.assign(code_texts_.size(), 0);
    for (const QString& code : recent_codes_) {
        const auto it = code_ids_.find(code);
        if (it != code_ids_.end()) recent[it->second] = 1;
    }
    for (const QString& code : recent_14_codes_) {
        const auto it = code_ids_.find(code);
        if (it != code_ids_.end()) recent14[it->second] = 1;
    }
    for (FoodInfo& f : info_) {
        f.recent = recent[f.code_id] != 0;
        f.recent14 = recent14[f.code_id] != 0;
    }
}

// The frequency rule and the variety bonus read the week's counters, which
// grow meal by meal; everything else about a food's weight is fixed.
void MenuGenerator::_refresh_week_state()
{
    // The week's counts by code id: the counters hold the week's foods only,
    // far fewer than the foods that ask for them.
    weekly_by_code_.assign(code_texts_.size(), 0);
    for (auto it = weekly_food_counts_.constBegin(); it != weekly_food_counts_.constEnd(); ++it) {
        const auto id = code_ids_.find(it.key());
        if (id != code_ids_.end()) weekly_by_code_[id->second] = it.value();
    }
    int counts[4];
    int largest = 0;
    for (int c = 0; c < 4; ++c) {
        counts[c] = weekly_category_counts_.value(PROTEIN_CATEGORIES[c], 0);
        largest = c == 0 ? counts[c] : std::max(largest, counts[c]);
    }
    for (std::size_t i = 0; i < info_.size(); ++i) {
        const FoodInfo& f = info_[i];
        bool ok = true;
        if (f.freq == Freq::Weekly)
            ok = weekly_by_code_[f.code_id] < 2;
        else if (f.freq == Freq::Occasional)
            ok = !f.recent14;
        allowed_[i] = ok;
        flags_[i] = static_cast<std::uint8_t>((ok ? ALLOWED : 0) | (f.recent ? 0 : NOT_RECENT) | (f.pantry ? PANTRY : 0));
        const int bonus = f.protein_category >= 0 ? largest - counts[f.protein_category] : 0;
        weight_[i] = weight_finish(f.weight_base, bonus, f.frequency_factor, f.economic_factor);
    }
}

const std::vector<int>& MenuGenerator::_pool(Pool which) const
{
    switch (which) {
    case Pool::Fruits: return fruits_;
    case Pool::Nuts: return nuts_;
    case Pool::Dairy: return dairy_;
    case Pool::Yogurts: return yogurts_;
    case Pool::Cheeses: return cheeses_;
    case Pool::Bread: return bread_;
    case Pool::BreakfastCereals: return breakfast_cereals_;
    case Pool::MainGrains: return main_grains_;
    case Pool::Potatoes: return potatoes_;
    case Pool::Vegetables: return vegetables_;
    case Pool::MainCarbs: return main_carbs_;
    case Pool::Oils: return oils_;
    case Pool::Ham: return ham_;
    case Pool::Eggs: break;
    }
    return eggs_;
}

QList<FoodRow> MenuGenerator::foods() const
{
    QList<FoodRow> out;
    out.reserve(static_cast<qsizetype>(source_.size()));
    for (std::size_t i = 0; i < source_.size(); ++i) out.append(_row(static_cast<int>(i)));
    return out;
}

QList<FoodRow> MenuGenerator::pool(Pool which) const
{
    QList<FoodRow> out;
    for (int i : _pool(which)) out.append(_row(i));
    return out;
}

QStringList MenuGenerator::protein_families() const { return family_names_; }

QList<FoodRow> MenuGenerator::protein_pool(const QString& family) const
{
    QList<FoodRow> out;
    const int index = family_names_.indexOf(family);
    if (index >= 0)
        for (int i : family_pools_[index]) out.append(_row(i));
    return out;
}
