#include "engine/menu/menu_generator.h"

#include "common/errors.h"
#include "engine/foundation/vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

const QString CAT_FRUTAS = QStringLiteral("Frutas");
const QString CAT_LACTEOS = QStringLiteral("Lácteos");
const QString CAT_CEREALES = QStringLiteral("Cereales");
const QString CAT_VERDURAS = QStringLiteral("Verduras");
const QString CAT_GRASAS = QStringLiteral("Grasas");
const QString CAT_CARNES = QStringLiteral("Carnes");
const QString CAT_PESCADOS = QStringLiteral("Pescados");
const QString CAT_HUEVOS = QStringLiteral("Huevos");
const QString CAT_LEGUMBRES = QStringLiteral("Legumbres");
const QString CAT_BEBIDAS = QStringLiteral("Bebidas");
const QString CAT_CONDIMENTOS = QStringLiteral("Condimentos");

const QString FAM_PESCADO = QStringLiteral("pescado");
const QString FAM_CARNE = QStringLiteral("carne");
const QString FAM_HUEVO = QStringLiteral("huevo");
const QString FAM_LEGUMBRE = QStringLiteral("legumbre");

const QString MEAL_BREAKFAST = QStringLiteral("ESMORZAR");
const QString MEAL_MID_MORNING = QStringLiteral("MIG MATÍ");
const QString MEAL_AFTERNOON = QStringLiteral("BERENAR");
const QString MEAL_LUNCH = QStringLiteral("DINAR");
const QString MEAL_DINNER = QStringLiteral("SOPAR");

constexpr int BREAKFAST_ATTEMPTS = 1200;
constexpr int SNACK_ATTEMPTS = 1000;
constexpr int MAIN_MEAL_ATTEMPTS = 2200;

// Protein categories in the order of FoodInfo::protein_category.
const std::array<QString, 4> PROTEIN_CATEGORIES = {CAT_CARNES, CAT_PESCADOS, CAT_HUEVOS, CAT_LEGUMBRES};

int protein_category_index(const QString& category)
{
    for (int i = 0; i < 4; ++i)
        if (category == PROTEIN_CATEGORIES[i]) return i;
    return -1;
}

// Gram options. A value listed twice is twice as likely: every draw is uniform
// over the listed values.
constexpr double G_BREAKFAST_FRUIT[] = {80, 100, 120, 150, 180, 200};
constexpr double G_BREAKFAST_BREAD[] = {20, 25, 30, 35, 40, 45, 50, 60, 70, 80};
constexpr double G_BREAKFAST_CEREAL[] = {20, 25, 30, 35, 40, 45, 50, 60};
constexpr double G_OIL_BREAKFAST[] = {5};
constexpr double G_HAM[] = {25, 30, 40, 50, 60};
constexpr double G_NUT[] = {5, 10, 15, 20};
constexpr double G_EGG[] = {60, 120};

constexpr double G_SNACK_FRUIT[] = {60, 80, 100, 120, 150, 180, 200};
constexpr double G_SNACK_YOGURT[] = {100, 125, 150, 175, 200, 250};
constexpr double G_CHEESE_BREAD[] = {15, 20, 25, 30, 40, 50};
constexpr double G_HAM_BREAD[] = {20, 25, 30, 40, 50};
constexpr double G_NUTS_YOGURT[] = {100, 125, 150, 200};
constexpr double G_COMBO_BREAD[] = {20, 30, 40, 50};
constexpr double G_COMBO_HAM[] = {25, 40, 60};
constexpr double G_COMBO_NUT[] = {5, 10, 15};

constexpr double G_VEGETABLE[] = {80, 100, 120, 150, 180, 200};
constexpr double G_OIL_SMALL[] = {5, 5, 10};
constexpr double G_OIL_LARGE[] = {5, 10, 10, 15, 20};
constexpr double G_CEREAL_CARB[] = {15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90};
constexpr double G_CEREAL_CARB_LARGE[] = {15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 150, 180};
constexpr double G_OTHER_CARB[] = {60, 80, 100, 120, 150, 180, 200, 250, 300};
constexpr double G_OTHER_CARB_LARGE[] = {60, 80, 100, 120, 150, 180, 200, 250, 300, 350, 400};
constexpr double G_MAIN_FRUIT[] = {100, 120, 150, 180, 200};

constexpr double G_DAIRY_POWDER[] = {10, 15, 20, 25, 30};
constexpr double G_DAIRY_YOGURT[] = {100, 125, 150, 175, 200, 250};
constexpr double G_DAIRY_BURGOS[] = {30, 40, 50, 60, 80, 100};
constexpr double G_DAIRY_REQUESON[] = {40, 50, 60, 80, 100, 120, 150};
constexpr double G_DAIRY_OTHER[] = {50, 75, 100, 125};

constexpr double G_EGG_LARGE[] = {120, 180};
constexpr double G_EGG_SMALL[] = {120};
constexpr double G_LEGUME_COOKED_LARGE[] = {180, 200, 220, 250};
constexpr double G_LEGUME_COOKED_SMALL[] = {150, 180, 200};
constexpr double G_LEGUME_DRY_LARGE[] = {80, 90, 100};
constexpr double G_LEGUME_DRY_SMALL[] = {60, 70, 80};
constexpr double G_MEAT_FISH_LARGE[] = {120, 150, 180, 200};
constexpr double G_MEAT_FISH_SMALL[] = {100, 120, 150, 180};
constexpr double G_OTHER_PROTEIN_LARGE[] = {120, 150, 180};
constexpr double G_OTHER_PROTEIN_SMALL[] = {100, 120, 150};

std::span<const double> dairy_options(const QString& spanish_name)
{
    if (spanish_name.contains(QLatin1String("polvo"))) return G_DAIRY_POWDER;
    if (spanish_name.contains(QLatin1String("Yogur"))) return G_DAIRY_YOGURT;
    if (spanish_name.contains(QLatin1String("Burgos"))) return G_DAIRY_BURGOS;
    if (spanish_name.contains(QStringLiteral("Requesón"))) return G_DAIRY_REQUESON;
    return G_DAIRY_OTHER;
}

// Large (target ≥ 450) or smaller protein amounts of a food of `family`.
std::span<const double> protein_options(const QString& family, const QString& lower_name, bool large)
{
    if (family == FAM_HUEVO) return large ? std::span<const double>(G_EGG_LARGE) : G_EGG_SMALL;
    if (family == FAM_LEGUMBRE) {
        const bool cooked = lower_name.contains(QLatin1String("conserv")) ||
                            lower_name.contains(QLatin1String("cocid")) || lower_name.contains(QLatin1String("cuit"));
        if (cooked) return large ? std::span<const double>(G_LEGUME_COOKED_LARGE) : G_LEGUME_COOKED_SMALL;
        return large ? std::span<const double>(G_LEGUME_DRY_LARGE) : G_LEGUME_DRY_SMALL;
    }
    if (family == FAM_CARNE || family == FAM_PESCADO)
        return large ? std::span<const double>(G_MEAT_FISH_LARGE) : G_MEAT_FISH_SMALL;
    return large ? std::span<const double>(G_OTHER_PROTEIN_LARGE) : G_OTHER_PROTEIN_SMALL;
}

QList<double> to_list(std::span<const double> values) { return QList<double>(values.begin(), values.end()); }

std::vector<double> steps(double from, double to, double step)
{
    std::vector<double> values;
    for (double g = from; g <= to + 1e-9; g += step) values.push_back(g);
    return values;
}

// Amounts rebalancing may give an item, by role; "other" keeps its own amount.
const std::vector<double>& rebalance_amounts(MenuGenerator::Role role)
{
    using Role = MenuGenerator::Role;
    static const std::vector<double> fat = {0, 5, 10, 15, 20};
    static const std::vector<double> bread = steps(10, 100, 5);
    static const std::vector<double> carb = steps(15, 150, 5);
    static const std::vector<double> protein = steps(50, 220, 10);
    static const std::vector<double> vegetable = steps(50, 300, 10);
    static const std::vector<double> fruit = steps(50, 250, 10);
    static const std::vector<double> dairy = steps(30, 250, 5);
    static const std::vector<double> none;
    switch (role) {
    case Role::Fat: return fat;
    case Role::Bread: return bread;
    case Role::Carb: return carb;
    case Role::Protein: return protein;
    case Role::Vegetable: return vegetable;
    case Role::Fruit: return fruit;
    case Role::Dairy: return dairy;
    case Role::Other: break;
    }
    return none;
}

QString text_of(const QVariant& value) { return stored_text(value); }

// QString::toLower, with Latin-1 text (nearly every name) lowered here: in
// that range lower-casing is A-Z, À-Ö and Ø-Þ moving up by 0x20, and the
// general routine costs more than the rest of a food's preparation.
QString lowered(const QString& text)
{
    const qsizetype n = text.size();
    const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype k = 0;
    for (; k < n; ++k) {
        const char16_t c = from[k];
        if (c >= 0x100) return text.toLower();
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) break;
    }
    if (k == n) return text;
    QString out(text);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    for (; k < n; ++k) {
        const char16_t c = to[k];
        if (c >= 0x100) return text.toLower();
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) to[k] = char16_t(c + 0x20);
    }
    return out;
}

int satiety_step(const QString& category)
{
    if (category == CAT_VERDURAS || category == CAT_LEGUMBRES || category == CAT_PESCADOS || category == CAT_HUEVOS)
        return 2;
    if (category == CAT_FRUTAS || category == CAT_CARNES || category == CAT_LACTEOS) return 1;
    return 0;
}

// Satiety from the food's numbers and what its category and two texts add.
double satiety_of(const FoodRow& food, int category_step, bool high, bool raw_habitual)
{
    double s = 0.75 * food.proteinas_g + 1.6 * food.fibra_g - food.energia_kcal / 95.0;
    if (category_step == 2)
        s += 2.0;
    else if (category_step == 1)
        s += 1.0;
    if (high) s += 2.0;
    // On the raw text: an empty frequency loses here although it classes as habitual.
    if (!raw_habitual) s -= 4.0;
    return s;
}
bool satiety_high(const QString& satiety_text) { return lowered(satiety_text).startsWith(QLatin1String("alta")); }
bool raw_habitual(const QString& frequency_text) { return frequency_text.toUpper() == FREQ_HABITUAL; }

// The protein family from the generator group and subgroup (both trimmed and
// in lower case) and the category.
QString family_of(const QString& group, const QString& subgroup, const QString& category_text)
{
    if (group == QLatin1String("proteina") && !subgroup.isEmpty()) {
        if (subgroup.startsWith(QLatin1String("pesc"))) return FAM_PESCADO;
        if (subgroup.startsWith(QLatin1String("carn"))) return FAM_CARNE;
        if (subgroup.startsWith(QLatin1String("huev"))) return FAM_HUEVO;
        if (subgroup.startsWith(QLatin1String("legumbr"))) return FAM_LEGUMBRE;
        return subgroup;  // a cartridge may bring families of its own
    }
    const QString category = category_text.trimmed();
    if (category == CAT_PESCADOS) return FAM_PESCADO;
    if (category == CAT_CARNES) return FAM_CARNE;
    if (category == CAT_HUEVOS) return FAM_HUEVO;
    if (category == CAT_LEGUMBRES) return FAM_LEGUMBRE;
    return QString();
}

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

// The meal score on an already summed meal: kcal first, then satiety and a
// slight preference for falling short over going over.
double score_of(double total_kcal, double satiety_sum, double target, int hunger_level)
{
    const double d = target - total_kcal;
    double score = std::fabs(d);
    if (d < -2.0) score += 8.0 + 0.25 * std::fabs(d);
    if (d >= 0.0 && d <= 12.0) score -= 4.0;
    double satiety_term = satiety_sum * 0.18 * (1.0 + 0.75 * hunger_level);
    satiety_term = std::max(-6.0, std::min(16.0, satiety_term));
    return score - satiety_term;
}

// Step 4 of a pick, the terms that do not depend on the week's counters.
double weight_base(const FoodRow& food, double satiety, bool habitual, int hunger_level, int ease_level)
{
    double w = 10.0 + std::max(-5.0, satiety * (1.0 + 0.45 * hunger_level));
    if (food.favorit) w += 6.0 + 6.0 * ease_level;
    if (food.al_rebost) w += 3.0 * ease_level;
    if (ease_level > 0 && habitual) w += 3.0 * ease_level;
    return w;
}

double weight_finish(double base, int variety_bonus, double frequency_factor, double economic_factor)
{
    double w = base + 3.5 * variety_bonus;
    w *= frequency_factor;
    w *= economic_factor;
    return std::max(0.5, w);
}

bool frequency_rule(const QString& frequency, int weekly_count, bool eaten_in_14_days)
{
    if (frequency == FREQ_WEEKLY) return weekly_count < 2;
    if (frequency == FREQ_OCCASIONAL) return !eaten_in_14_days;
    return true;
}

// Keeps the elements that pass `keep` when at least one does; otherwise the
// list stays whole ("where possible").
template <typename Pred>
void narrow_where_possible(std::vector<int>& list, Pred keep)
{
    std::size_t passing = 0;
    for (int i : list)
        if (keep(i)) ++passing;
    if (passing == 0 || passing == list.size()) return;
    std::size_t out = 0;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (keep(list[k])) list[out++] = list[k];
    list.resize(out);
}

}  // namespace

QString role_name(MenuGenerator::Role role)
{
    using Role = MenuGenerator::Role;
    switch (role) {
    case Role::Protein: return QStringLiteral("protein");
    case Role::Vegetable: return QStringLiteral("vegetable");
    case Role::Fruit: return QStringLiteral("fruit");
    case Role::Dairy: return QStringLiteral("dairy");
    case Role::Bread: return QStringLiteral("bread");
    case Role::Carb: return QStringLiteral("carb");
    case Role::Fat: return QStringLiteral("fat");
    case Role::Other: break;
    }
    return QStringLiteral("other");
}

// ---------------------------------------------------------------------------
// Construction

namespace {
std::optional<MenuGenerator::Engine> pinned_sequence;
}  // namespace

MenuGenerator::Engine MenuGenerator::fresh_engine()
{
    if (pinned_sequence) return Engine((*pinned_sequence)());
    std::random_device device;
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
        if (!same_economy) f.economic_factor = economic_mode_ ? _economic_multiplier(_row(int(i))) : 1.0;
    }
    _mark_history();
    std::fill(used_.begin(), used_.end(), 0);
    std::fill(d_second_vegetable_ready_.begin(), d_second_vegetable_ready_.end(), 0);
    _refresh_week_state();
}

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
        f.economic_factor = economic_mode_ ? _economic_multiplier(row) : 1.0;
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

void MenuGenerator::_set_used(const QSet<QString>& used_codes)
{
    std::fill(used_.begin(), used_.end(), 0);
    for (const QString& code : used_codes) {
        const auto it = code_ids_.find(code);
        if (it != code_ids_.end()) used_[it->second] = 1;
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

// ---------------------------------------------------------------------------
// Rules

QString MenuGenerator::_protein_family(const FoodRow& food)
{
    return family_of(lowered(text_of(food.grupo_auto).trimmed()), lowered(text_of(food.subgrupo_auto).trimmed()),
                     food.category());
}

QString MenuGenerator::_protein_family(const MenuItem& item)
{
    // An item carries no generator group: its category alone decides.
    const QString category = item.category.trimmed();
    if (category == CAT_PESCADOS) return FAM_PESCADO;
    if (category == CAT_CARNES) return FAM_CARNE;
    if (category == CAT_HUEVOS) return FAM_HUEVO;
    if (category == CAT_LEGUMBRES) return FAM_LEGUMBRE;
    return QString();
}

int MenuGenerator::_protein_week_count(const QString& family) const
{
    if (family == FAM_PESCADO) return weekly_category_counts_.value(CAT_PESCADOS, 0);
    if (family == FAM_CARNE) return weekly_category_counts_.value(CAT_CARNES, 0);
    if (family == FAM_HUEVO) return weekly_category_counts_.value(CAT_HUEVOS, 0);
    if (family == FAM_LEGUMBRE) return weekly_category_counts_.value(CAT_LEGUMBRES, 0);
    return 0;
}

double MenuGenerator::_satiety_value(const FoodRow& food)
{
    // The per-100 g values of a FoodRow are numbers already (blanks and text
    // were read as 0 by the food search).
    return satiety_of(food, satiety_step(food.category()), satiety_high(text_of(food.saciedad_real)),
                      raw_habitual(text_of(food.frecuencia)));
}

QString MenuGenerator::_frequency(const FoodRow& food) { return frequency_class(food.frecuencia); }

bool MenuGenerator::_frequency_allowed(const FoodRow& food) const
{
    const QString code = food.code();
    return frequency_rule(_frequency(food), weekly_food_counts_.value(code, 0), recent_14_codes_.contains(code));
}

int MenuGenerator::_weekly_variety_bonus(const FoodRow& food) const
{
    const QString category = food.category();
    if (protein_category_index(category) < 0) return 0;
    int largest = 0;
    bool first = true;
    for (const QString& c : PROTEIN_CATEGORIES) {
        const int count = weekly_category_counts_.value(c, 0);
        largest = first ? count : std::max(largest, count);
        first = false;
    }
    return largest - weekly_category_counts_.value(category, 0);
}

double MenuGenerator::_economic_multiplier(const FoodRow& food)
{
    const QString use = lowered(text_of(food.uso_automatico_economico).trimmed());
    const QString cost = lowered(text_of(food.coste_auto).trimmed());
    double base = 1.0;
    if (use == QStringLiteral("sí") || use == QLatin1String("si"))
        base = 2.2;
    else if (use == QLatin1String("revisar"))
        base = 0.9;
    else if (use.startsWith(QLatin1String("no")))
        base = 0.48;
    double factor = 1.0;
    if (cost == QLatin1String("muy_bajo"))
        factor = 2.2;
    else if (cost == QLatin1String("bajo"))
        factor = 1.55;
    else if (cost == QLatin1String("medio"))
        factor = 0.82;
    else if (cost == QLatin1String("revisar"))
        factor = 0.8;
    return std::max(0.2, base * factor);
}

double MenuGenerator::_weight(const FoodRow& food) const
{
    const QString frequency = _frequency(food);
    const double base = weight_base(food, _satiety_value(food), frequency == FREQ_HABITUAL, hunger_level_, ease_level_);
    const double frequency_factor = frequency == FREQ_WEEKLY ? 0.65 : frequency == FREQ_OCCASIONAL ? 0.28 : 1.0;
    const double economic_factor = economic_mode_ ? _economic_multiplier(food) : 1.0;
    return weight_finish(base, _weekly_variety_bonus(food), frequency_factor, economic_factor);
}

MenuItem MenuGenerator::_item(const FoodRow& food, double grams)
{
    QString name = food.alimento_cat;
    if (name.isEmpty()) name = food.spanish_name();
    if (name.isEmpty()) name = QStringLiteral("Aliment");
    MenuItem item = make_menu_item(food.code(), name, food.category(), food.per100(), grams);
    item.satiety = _satiety_value(food);
    return item;
}

double MenuGenerator::_total(const Meal& items)
{
    double total = 0.0;
    for (const MenuItem& item : items) total += item.kcal;
    return total;
}

double MenuGenerator::_score(const Meal& items, double target) const
{
    double satiety = 0.0;
    for (const MenuItem& item : items) satiety += item.satiety.value_or(0.0);
    return score_of(_total(items), satiety, target, hunger_level_);
}

QList<double> MenuGenerator::_dairy_grams(const FoodRow& food) { return to_list(dairy_options(food.spanish_name())); }

QList<double> MenuGenerator::_protein_grams(const FoodRow& protein, int target)
{
    return to_list(protein_options(_protein_family(protein), protein.spanish_name().toLower(), target >= 450));
}

// ---------------------------------------------------------------------------
// Candidates and draws

// The candidates of a pick: the pool without the foods placed today (nor the
// `extra_code`), or the whole pool when that leaves nothing; then, each only
// where some candidate passes, the frequency rule, the foods not eaten
// recently and, for a draw, the pantry. Every narrowing keeps the pool's order,
// so the list is the pool filtered by one mask of those rules, and which rules
// apply follows from how many candidates carry each combination of them: one
// pass counts, one pass keeps.
int MenuGenerator::_narrowing(const int counts[8], bool pantry)
{
    int required = 0;
    const int rules[3] = {ALLOWED, NOT_RECENT, PANTRY};
    for (int r = 0; r < (pantry ? 3 : 2); ++r) {
        int current = 0, passing = 0;
        for (int m = 0; m < 8; ++m) {
            if ((m & required) != required) continue;
            current += counts[m];
            if (m & rules[r]) passing += counts[m];
        }
        if (passing != 0 && passing != current) required |= rules[r];
    }
    return required;
}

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

    const int required = _narrowing(counts, pantry);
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
    if (!second_vegetable_shortcut_ || !first.only_fresh || total == 0 || _narrowing(fresh, true) != first.required) {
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

// The draws themselves, written once and forced inline: an attempt makes a
// dozen of them, and as calls they cost about as much as the drawing.
namespace {

[[gnu::always_inline]] inline double uniform_real(MenuGenerator::Engine& rng)
{
    return static_cast<double>(rng() >> 11) * 0x1.0p-53;
}

[[gnu::always_inline]] inline int uniform_below(MenuGenerator::Engine& rng, int size)
{
    return std::uniform_int_distribution<int>(0, size - 1)(rng);
}

// The first of `n` cumulative weights above r (n ≥ 1), as std::upper_bound
// finds it, but without branches: the draws land anywhere, so a branch is a
// coin toss the processor loses half the time.
[[gnu::always_inline]] inline int first_above(const double* cumulative, std::size_t n, double r)
{
    const double* base = cumulative;
    while (n > 1) {
        const std::size_t half = n / 2;
        // A mask rather than a choice: the compiler turns `?:` here into a jump.
        base += half & (std::size_t(0) - std::size_t(base[half - 1] <= r));
        n -= half;
    }
    return static_cast<int>(base - cumulative) + (*base <= r ? 1 : 0);
}

[[gnu::always_inline]] inline int weighted_index(MenuGenerator::Engine& rng, const double* cumulative, std::size_t n)
{
    const double r = uniform_real(rng) * cumulative[n - 1];
    // r < total always in exact arithmetic; rounding may land on the total.
    return std::min(first_above(cumulative, n, r), static_cast<int>(n) - 1);
}

}  // namespace

double MenuGenerator::_uniform() { return uniform_real(rng_); }

int MenuGenerator::_uniform_index(int size) { return uniform_below(rng_, size); }

int MenuGenerator::_weighted_index(std::span<const double> cumulative)
{
    return weighted_index(rng_, cumulative.data(), cumulative.size());
}

[[gnu::always_inline]] inline int MenuGenerator::_draw(const DrawList& list)
{
    if (list.empty()) return -1;
    return list.foods[weighted_index(rng_, list.cumulative.data(), list.cumulative.size())];
}

// The same draw as on the first list without the place `skip` laid out in
// full: the same r, and the first cumulative weight above it found in the
// part of the list it falls in.
inline int MenuGenerator::_draw_second(const SecondDraw& second)
{
    if (second.skip < 0) return _draw(second.list);
    const std::size_t skip = static_cast<std::size_t>(second.skip);
    const std::size_t size = d_vegetable_.foods.size() - 1;
    if (size == 0) return -1;
    const double* before = d_vegetable_.cumulative.data();
    const double total = second.tail.empty() ? before[skip - 1] : second.tail.back();
    const double r = uniform_real(rng_) * total;
    std::size_t index;
    if (skip > 0 && before[skip - 1] > r)
        index = static_cast<std::size_t>(first_above(before, skip, r));
    else
        index = skip + (second.tail.empty() ? 0 : static_cast<std::size_t>(first_above(second.tail.data(),
                                                                                        second.tail.size(), r)));
    index = std::min(index, size - 1);
    return d_vegetable_.foods[index < skip ? index : index + 1];
}

[[gnu::always_inline]] inline double MenuGenerator::_draw_grams(std::span<const double> options)
{
    return options[uniform_below(rng_, static_cast<int>(options.size()))];
}

QList<FoodRow> MenuGenerator::_candidate_pool(Pool pool, const QSet<QString>& used_codes, bool allow_repeat)
{
    _set_used(used_codes);
    _refresh_week_state();
    std::vector<int> list;
    _candidates(_pool(pool), -1, allow_repeat, list);
    QList<FoodRow> out;
    for (int i : list) out.append(_row(i));
    return out;
}

std::optional<FoodRow> MenuGenerator::_pick(Pool pool, const QSet<QString>& used_codes, bool allow_repeat)
{
    _set_used(used_codes);
    _refresh_week_state();
    DrawList list;
    _prepare_draw(_pool(pool), allow_repeat, list);
    const int chosen = _draw(list);
    if (chosen < 0) return std::nullopt;
    return _row(chosen);
}

std::optional<int> MenuGenerator::_choose_family_index(const QSet<QString>& used_families)
{
    struct Available {
        int family;
        bool pantry;
        int week_count;
    };
    std::vector<Available> available;
    for (int f = 0; f < static_cast<int>(family_pools_.size()); ++f) {
        _candidates(family_pools_[f], -1, false, scratch_);
        if (scratch_.empty()) continue;
        bool pantry = false;
        for (int i : scratch_) pantry = pantry || info_[i].pantry;
        available.push_back({f, pantry, _protein_week_count(family_names_[f])});
    }
    if (available.empty()) return std::nullopt;

    std::vector<Available> fresh;
    for (const Available& a : available)
        if (!used_families.contains(family_names_[a.family])) fresh.push_back(a);
    std::vector<Available>& choice = fresh.empty() ? available : fresh;

    if (std::any_of(choice.begin(), choice.end(), [](const Available& a) { return a.pantry; }))
        std::erase_if(choice, [](const Available& a) { return !a.pantry; });

    int least = choice.front().week_count;
    for (const Available& a : choice) least = std::min(least, a.week_count);
    std::erase_if(choice, [least](const Available& a) { return a.week_count != least; });

    return choice[_uniform_index(static_cast<int>(choice.size()))].family;
}

std::optional<QString> MenuGenerator::_choose_protein_family(const QSet<QString>& used_codes,
                                                              const QSet<QString>& used_families)
{
    _set_used(used_codes);
    _refresh_week_state();
    const std::optional<int> family = _choose_family_index(used_families);
    if (!family) return std::nullopt;
    return family_names_[*family];
}

// ---------------------------------------------------------------------------
// Meal builders

double MenuGenerator::_attempt_score(const Attempt& attempt, double target) const
{
    // Sums in item order with the same arithmetic as _item and _score, so the
    // kept meal scores exactly as its items would.
    double total = 0.0;
    double satiety = 0.0;
    for (int k = 0; k < attempt.size; ++k) {
        const FoodInfo& f = info_[attempt.entries[k].food];
        total += f.kcal100 * (attempt.entries[k].grams / 100.0);
        satiety += f.satiety;
    }
    return score_of(total, satiety, target, hunger_level_);
}

Meal MenuGenerator::_meal_from(const Attempt& attempt) const
{
    Meal meal;
    meal.reserve(attempt.size);
    for (int k = 0; k < attempt.size; ++k) meal.append(_item(_row(attempt.entries[k].food), attempt.entries[k].grams));
    return meal;
}

Meal MenuGenerator::_run_breakfast(int target)
{
    _refresh_week_state();
    _prepare_draw(fruits_, false, d_fruit_);
    _prepare_draw(dairy_, false, d_dairy_);
    _prepare_draw(bread_, true, d_bread_);
    _prepare_draw(breakfast_cereals_, false, d_cereal_);
    _prepare_draw(nuts_, false, d_nut_);
    _prepare_draw(eggs_, false, d_egg_);

    Attempt current, best;
    double best_score = std::numeric_limits<double>::infinity();
    bool found = false;
    for (int attempt = 0; attempt < BREAKFAST_ATTEMPTS; ++attempt) {
        const int fruit = _draw(d_fruit_);
        const int dairy = _draw(d_dairy_);
        const int bread = _draw(d_bread_);
        const int cereal = _draw(d_cereal_);
        if (fruit < 0) continue;
        if (dairy < 0 && bread < 0 && cereal < 0) continue;

        current.clear();
        current.add(fruit, _draw_grams(G_BREAKFAST_FRUIT));
        if (dairy >= 0) current.add(dairy, _draw_grams(info_[dairy].dairy_grams));
        if (bread >= 0)
            current.add(bread, _draw_grams(G_BREAKFAST_BREAD));
        else if (dairy < 0)
            current.add(cereal, _draw_grams(G_BREAKFAST_CEREAL));
        if (target >= 280 && !oils_.empty() && uniform_real(rng_) < 0.55) current.add(oils_.front(), G_OIL_BREAKFAST[0]);
        if (target >= 330 && !ham_.empty() && uniform_real(rng_) < 0.6) current.add(ham_.front(), _draw_grams(G_HAM));
        if (target >= 400 && !nuts_.empty() && uniform_real(rng_) < 0.55) current.add(_draw(d_nut_), _draw_grams(G_NUT));
        if (target >= 600 && !eggs_.empty() && uniform_real(rng_) < 0.65) current.add(_draw(d_egg_), _draw_grams(G_EGG));

        const double score = _attempt_score(current, target);
        if (score < best_score) {
            best_score = score;
            best = current;
            found = true;
        }
    }
    if (!found) throw AppError(QStringLiteral("No s'ha pogut construir l'esmorzar."));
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

    enum Pattern { Yogurt, Cheese, Ham, Nuts, Combo, PatternCount };
    Attempt current, best;
    double best_score = std::numeric_limits<double>::infinity();
    bool found = false;
    for (int attempt = 0; attempt < SNACK_ATTEMPTS; ++attempt) {
        const int fruit = _draw(d_fruit_);
        if (fruit < 0) continue;
        current.clear();
        current.add(fruit, _draw_grams(G_SNACK_FRUIT));

        bool built = false;
        switch (uniform_below(rng_, PatternCount)) {
        case Yogurt:
            if (!yogurts_.empty()) {
                current.add(_draw(d_yogurt_), _draw_grams(G_SNACK_YOGURT));
                built = true;
            }
            break;
        case Cheese:
            if (!cheeses_.empty()) {
                const int cheese = _draw(d_cheese_);
                current.add(cheese, _draw_grams(info_[cheese].dairy_grams));
                if (!bread_.empty()) current.add(_draw(d_bread_), _draw_grams(G_CHEESE_BREAD));
                built = true;
            }
            break;
        case Ham:
            if (!ham_.empty() && !bread_.empty()) {
                current.add(ham_.front(), _draw_grams(G_HAM));
                current.add(_draw(d_bread_), _draw_grams(G_HAM_BREAD));
                built = true;
            }
            break;
        case Nuts:
            if (!nuts_.empty() && !yogurts_.empty()) {
                current.add(_draw(d_yogurt_), _draw_grams(G_NUTS_YOGURT));
                current.add(_draw(d_nut_), _draw_grams(G_NUT));
                built = true;
            }
            break;
        default: break;
        }
        if (!built) {  // the combo, also for a pattern whose pools are missing
            if (!dairy_.empty()) {
                const int dairy = _draw(d_dairy_);
                current.add(dairy, _draw_grams(info_[dairy].dairy_grams));
            }
            if (!bread_.empty()) current.add(_draw(d_bread_), _draw_grams(G_COMBO_BREAD));
            if (!ham_.empty() && target > 300) current.add(ham_.front(), _draw_grams(G_COMBO_HAM));
            if (!nuts_.empty() && target > 350) current.add(_draw(d_nut_), _draw_grams(G_COMBO_NUT));
        }

        const double score = _attempt_score(current, target);
        if (score < best_score) {
            best_score = score;
            best = current;
            found = true;
        }
    }
    if (!found) throw AppError(QStringLiteral("No s'ha pogut construir l'àpat intermedi."));
    return _meal_from(best);
}

Meal MenuGenerator::_run_main_meal(int target, const QSet<QString>& used_families)
{
    _refresh_week_state();
    const std::optional<int> family = _choose_family_index(used_families);
    if (!family)
        throw AppError(
            QStringLiteral("El cartutx no té cap família proteica disponible per construir el dinar o el sopar."));

    _prepare_draw(family_pools_[*family], false, d_protein_);
    _prepare_draw(main_vegetables_, false, d_vegetable_, -1, &vegetable_selection_);
    {
        // For the second vegetable's lists: where each code first stands in
        // the first list, and the list's weights side by side.
        const std::size_t n = d_vegetable_.foods.size();
        vegetable_weights_.resize(n);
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
        const int protein = _draw(d_protein_);
        const int vegetable = _draw(d_vegetable_);
        int vegetable2 = -1;
        if (second_vegetable && vegetable >= 0) {
            const int code = info_[vegetable].code_id;
            if (!d_second_vegetable_ready_[code]) {
                _prepare_second_vegetable(code, d_second_vegetable_[code]);
                d_second_vegetable_ready_[code] = 1;
            }
            vegetable2 = _draw_second(d_second_vegetable_[code]);
        }
        const int carb = _draw(d_carb_);
        if (protein < 0 || vegetable < 0 || carb < 0) continue;

        current.clear();
        const FoodInfo& p = info_[protein];
        current.add(protein, _draw_grams(large ? p.protein_grams_large : p.protein_grams_small));
        current.add(vegetable, _draw_grams(G_VEGETABLE));
        if (vegetable2 >= 0) current.add(vegetable2, _draw_grams(G_VEGETABLE));
        if (!oils_.empty() && target >= 200) current.add(oils_.front(), _draw_grams(oil_grams));
        current.add(carb, _draw_grams(info_[carb].cereal_carb ? cereal_grams : other_carb_grams));
        if (target >= 450 && uniform_real(rng_) < 0.65) {
            const int fruit = _draw(d_fruit_);
            if (fruit >= 0) current.add(fruit, _draw_grams(G_MAIN_FRUIT));
        }
        if (target >= 900 && !dairy_.empty() && uniform_real(rng_) < 0.8) {
            const int dairy = _draw(d_dairy_);
            current.add(dairy, _draw_grams(info_[dairy].dairy_grams));
        }

        const double score = _attempt_score(current, target);
        if (score < best_score) {
            best_score = score;
            best = current;
            found = true;
        }
    }
    if (!found) throw AppError(QStringLiteral("No s'ha pogut construir el dinar o el sopar."));
    return _meal_from(best);
}

Meal MenuGenerator::_breakfast(int target, const QSet<QString>& used_codes)
{
    _set_used(used_codes);
    return _run_breakfast(target);
}

Meal MenuGenerator::_snack(int target, const QSet<QString>& used_codes)
{
    _set_used(used_codes);
    return _run_snack(target);
}

Meal MenuGenerator::_main_meal(int target, const QSet<QString>& used_codes, const QSet<QString>* used_families)
{
    _set_used(used_codes);
    return _run_main_meal(target, used_families ? *used_families : QSet<QString>());
}

// ---------------------------------------------------------------------------
// Day generation

QList<int> MenuGenerator::meal_targets(int total_kcal, const QList<int>& distribution)
{
    QList<int> targets;
    int sum = 0;
    for (int percentage : distribution) {
        // nearbyint rounds halves to even in the default rounding mode.
        const int target = static_cast<int>(
            std::nearbyint(static_cast<double>(static_cast<long long>(total_kcal) * percentage) / 100.0));
        targets.append(target);
        sum += target;
    }
    if (!targets.isEmpty()) targets.last() += total_kcal - sum;
    return targets;
}

GeneratedDay MenuGenerator::generate(int total_kcal, int meal_count, const QList<int>& distribution)
{
    if (!MEAL_NAMES.contains(meal_count)) throw AppError(QStringLiteral("Nombre d'àpats no vàlid."));
    int sum = 0;
    for (int percentage : distribution) sum += percentage;
    if (distribution.size() != meal_count || sum != 100)
        throw AppError(QStringLiteral("La distribució dels àpats ha de sumar 100%."));

    GeneratedDay day;
    day.targets = meal_targets(total_kcal, distribution);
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

        if (main_meal) {
            for (const MenuItem& item : meal) {
                const QString family = _protein_family(item);
                if (!family.isEmpty()) {
                    used_families.insert(family);
                    break;
                }
            }
        }
        for (const MenuItem& item : meal) {
            const QString code = item.code_text();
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

// ---------------------------------------------------------------------------
// Required foods

MenuGenerator::Role MenuGenerator::_role_for_food(const FoodRow& food)
{
    const QString category = food.category();
    if (protein_category_index(category) >= 0) return Role::Protein;
    if (category == CAT_VERDURAS) return Role::Vegetable;
    if (category == CAT_FRUTAS) return Role::Fruit;
    if (category == CAT_LACTEOS) return Role::Dairy;
    if (category == CAT_CEREALES)
        return food.spanish_name().toLower().contains(QLatin1String("pan")) ? Role::Bread : Role::Carb;
    if (category == CAT_GRASAS) return Role::Fat;
    return Role::Other;
}

MenuGenerator::Role MenuGenerator::_item_role(const MenuItem& item)
{
    const QString& category = item.category;
    if (protein_category_index(category) >= 0) return Role::Protein;
    if (category == CAT_VERDURAS) return Role::Vegetable;
    if (category == CAT_FRUTAS) return Role::Fruit;
    if (category == CAT_LACTEOS) return Role::Dairy;
    if (category == CAT_CEREALES) {
        // An item is judged by the name it shows, so only a plain "pa"/"pan" is bread.
        const QString name = item.name.toLower();
        const bool bread = name == QLatin1String("pa") || name == QLatin1String("pan") ||
                           name.startsWith(QLatin1String("pa ")) || name.startsWith(QLatin1String("pan "));
        return bread ? Role::Bread : Role::Carb;
    }
    if (category == CAT_GRASAS) return Role::Fat;
    return Role::Other;
}

QList<double> MenuGenerator::_required_gram_options(const FoodRow& food)
{
    const QString category = food.category();
    const QString name = food.spanish_name().toLower();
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
    if (category == CAT_LACTEOS) return _dairy_grams(food);
    if (category == CAT_CEREALES) {
        if (name.contains(QLatin1String("pan"))) return {15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80};
        return {20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90};
    }
    if (category == CAT_GRASAS) return {5, 10, 15, 20};
    if (category == CAT_BEBIDAS) return {100, 150, 200, 250};
    if (category == CAT_CONDIMENTOS) return {2, 5, 10, 15};
    return {20, 30, 40, 50, 75, 100};
}

QList<int> MenuGenerator::_preferred_meal_indexes(const FoodRow& food, const QStringList& meal_names)
{
    QList<int> main_meals, light_meals, all;
    for (int i = 0; i < meal_names.size(); ++i) {
        all.append(i);
        if (meal_names[i] == MEAL_LUNCH || meal_names[i] == MEAL_DINNER) main_meals.append(i);
        if (meal_names[i] == MEAL_BREAKFAST || meal_names[i] == MEAL_MID_MORNING || meal_names[i] == MEAL_AFTERNOON)
            light_meals.append(i);
    }
    switch (_role_for_food(food)) {
    case Role::Protein:
    case Role::Vegetable:
    case Role::Carb:
    case Role::Fat: return main_meals.isEmpty() ? all : main_meals;
    case Role::Fruit:
    case Role::Dairy:
    case Role::Bread: {
        QList<int> order = light_meals + main_meals;
        return order.isEmpty() ? all : order;
    }
    case Role::Other: break;
    }
    QList<int> order;
    for (int i : all)
        if (meal_names[i] == MEAL_BREAKFAST) order.append(i);
    for (int i : all)
        if (meal_names[i] != MEAL_BREAKFAST) order.append(i);
    return order;
}

MenuItem MenuGenerator::_closest_required_item(const FoodRow& food, double goal)
{
    const double aim = std::max(1.0, goal);
    MenuItem best;
    double best_distance = std::numeric_limits<double>::infinity();
    for (double grams : _required_gram_options(food)) {
        MenuItem item = _item(food, grams);
        const double distance = std::fabs(item.kcal - aim);
        if (distance < best_distance) {  // of equal distances the smaller amount stays
            best_distance = distance;
            best = std::move(item);
        }
    }
    return best;
}

void MenuGenerator::_rebalance_meal(Meal& items, double target, const QSet<QString>& required_codes)
{
    if (items.isEmpty()) return;
    for (int round = 0; round < 4; ++round) {
        const double current = _total(items);
        if (std::fabs(target - current) <= 6.0) return;

        int best_item = -1;
        double best_grams = 0.0;
        double best_cost = std::numeric_limits<double>::infinity();
        for (int i = 0; i < items.size(); ++i) {
            const MenuItem& item = items[i];
            if (required_codes.contains(item.code_text())) continue;
            if (!(item.grams > 0.0 && item.kcal > 0.0)) continue;
            const double per_gram = item.kcal / item.grams;
            const Role role = _item_role(item);
            const std::vector<double>& table = rebalance_amounts(role);
            const double own[] = {item.grams};
            const std::span<const double> amounts =
                role == Role::Other ? std::span<const double>(own) : std::span<const double>(table);
            for (double grams : amounts) {
                const double cost = std::fabs(target - (current - item.kcal + per_gram * grams)) +
                                    0.003 * std::fabs(grams - item.grams);
                if (cost < best_cost) {
                    best_cost = cost;
                    best_item = i;
                    best_grams = grams;
                }
            }
        }
        if (best_item < 0) return;
        MenuItem& chosen = items[best_item];
        if (std::fabs(best_grams - chosen.grams) < 0.1) return;
        // Taking a fat down to nothing means the meal goes without it: the
        // item leaves the meal rather than staying on the menu as "0 g".
        if (best_grams <= 0.0) {
            items.removeAt(best_item);
            continue;
        }
        rescale_menu_item(chosen, best_grams, chosen.kcal / chosen.grams);
    }
}

void MenuGenerator::apply_required_foods(DayMenu& menu, const QList<int>& targets, int meal_count,
                                         const QList<FoodRow>& required)
{
    QList<FoodRow> foods;
    for (const FoodRow& food : required)
        if (!food.code().isEmpty()) foods.append(food);
    if (foods.isEmpty()) return;

    const QStringList names = MEAL_NAMES.value(meal_count);
    QSet<QString> required_codes;
    for (const FoodRow& food : foods) required_codes.insert(food.code());
    QHash<int, int> last_meal;  // role → meal last given a required food of that role

    auto target_of = [&targets](int meal) { return meal < targets.size() ? targets[meal] : 0; };

    for (const FoodRow& food : foods) {
        const Role role = _role_for_food(food);
        const QString code = food.code();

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

        QList<int> order = _preferred_meal_indexes(food, names);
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
            for (int i = 0; i < meal.size(); ++i) {
                const MenuItem& item = meal[i];
                if (_item_role(item) != role || required_codes.contains(item.code_text())) continue;
                same_role = true;
                const double goal = item.kcal;
                MenuItem candidate = _closest_required_item(food, goal);
                const double cost = std::fabs(candidate.kcal - goal);
                if (cost < best_cost) {
                    best_cost = cost;
                    best_meal = m;
                    best_index = i;
                    best_item = std::move(candidate);
                }
            }
            if (!same_role) {
                const double room = std::max(25.0, target_of(m) - _total(meal));
                MenuItem candidate = _closest_required_item(food, room);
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
        _rebalance_meal(menu[best_meal], target_of(best_meal), required_codes);
    }

    for (int m = 0; m < menu.size(); ++m) _rebalance_meal(menu[m], target_of(m), required_codes);
}
