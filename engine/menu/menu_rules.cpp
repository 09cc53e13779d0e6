/*
 * Builds the rules of the automatic menu as pure functions over a food, a meal and the week's
 * counters, and keeps no state of its own. A food's satiety comes from its per-100 g protein,
 * fibre and kcal plus a category step. That satiety feeds weight_base, and weight_finish then adds
 * the week's variety bonus and the frequency and economic factors. Protein families come from the
 * generator subgroup or the category. narrowing chooses which soft rules a pick applies. Portions
 * come from fixed gram tables, and meal_targets splits a day's kcal so that it sums exactly.
 */
#include "engine/menu/menu_rules.h"

#include "engine/foundation/vocabulary.h"
#include "engine/menu/meal_portions.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace menu_rules {

namespace {
QString text_of(const QVariant& value) { return stored_text(value); }
// Copies the span's values into a QList in the same order.
QList<double> to_list(std::span<const double> values) { return QList<double>(values.begin(), values.end()); }
}  // namespace

int protein_category_index(const QString& category)
{
    // The category must match exactly, with no trimming: " Carnes" gives -1, while "Carnes" gives
    // 0 and "Legumbres" gives 3.
    for (int i = 0; i < 4; ++i)
        if (category == PROTEIN_CATEGORIES[i]) return i;
    return -1;
}

// ---------------------------------------------------------------------------
// Protein families

QString family_of(const QString& group, const QString& subgroup, const QString& category_text)
{
    // Only the "proteina" group with a non-empty subgroup decides by prefix, so "pescado_azul"
    // gives pescado even when the category says otherwise. An empty subgroup falls through to the
    // category.
    if (group == QLatin1String("proteina") && !subgroup.isEmpty()) {
        if (subgroup.startsWith(QLatin1String("pesc"))) return FAM_PESCADO;
        if (subgroup.startsWith(QLatin1String("carn"))) return FAM_CARNE;
        if (subgroup.startsWith(QLatin1String("huev"))) return FAM_HUEVO;
        if (subgroup.startsWith(QLatin1String("legumbr"))) return FAM_LEGUMBRE;
        // An unknown subgroup becomes its own family, and protein_week_count counts it as 0.
        return subgroup;  // a cartridge may bring families of its own
    }
    // The category is trimmed but compared case-sensitively, so "carnes" gives the empty string,
    // as any non-protein category does.
    const QString category = category_text.trimmed();
    if (category == CAT_PESCADOS) return FAM_PESCADO;
    if (category == CAT_CARNES) return FAM_CARNE;
    if (category == CAT_HUEVOS) return FAM_HUEVO;
    if (category == CAT_LEGUMBRES) return FAM_LEGUMBRE;
    return QString();
}

QString protein_family(const FoodRow& food)
{
    // Group and subgroup are lowered because family_of compares lower-case prefixes; the category
    // goes in raw, since family_of trims it itself.
    return family_of(lowered(text_of(food.grupo_auto).trimmed()), lowered(text_of(food.subgrupo_auto).trimmed()),
                     food.category());
}

// Only the category branch of family_of applies, so a food whose subgroup decided its family can
// give a different family once it becomes an item.
QString protein_family(const MenuItem& item)
{
    const QString category = item.category.trimmed();
    if (category == CAT_PESCADOS) return FAM_PESCADO;
    if (category == CAT_CARNES) return FAM_CARNE;
    if (category == CAT_HUEVOS) return FAM_HUEVO;
    if (category == CAT_LEGUMBRES) return FAM_LEGUMBRE;
    return QString();
}

int protein_week_count(const QString& family, const QHash<QString, int>& weekly_category_counts)
{
    if (family == FAM_PESCADO) return weekly_category_counts.value(CAT_PESCADOS, 0);
    if (family == FAM_CARNE) return weekly_category_counts.value(CAT_CARNES, 0);
    if (family == FAM_HUEVO) return weekly_category_counts.value(CAT_HUEVOS, 0);
    if (family == FAM_LEGUMBRE) return weekly_category_counts.value(CAT_LEGUMBRES, 0);
    return 0;
}

// Example: A(used, pantry, week 1), B(unused, no pantry, 0), C(unused, pantry, 2). The used-today
// step leaves B and C, the pantry step leaves C, and the result is [C]. Ties at the lowest count
// all stay.
std::vector<int> family_choices(const std::vector<FamilyOption>& available)
{
    std::vector<FamilyOption> choice;
    for (const FamilyOption& a : available)
        if (!a.used_today) choice.push_back(a);
    if (choice.empty()) choice = available;

    if (std::any_of(choice.begin(), choice.end(), [](const FamilyOption& a) { return a.pantry; }))
        std::erase_if(choice, [](const FamilyOption& a) { return !a.pantry; });

    std::vector<int> out;
    // Only reached when `available` was empty.
    if (choice.empty()) return out;
    int least = choice.front().week_count;
    for (const FamilyOption& a : choice) least = std::min(least, a.week_count);
    for (const FamilyOption& a : choice)
        if (a.week_count == least) out.push_back(a.family);
    return out;
}

// ---------------------------------------------------------------------------
// Satiety, frequency and weight

int satiety_step(const QString& category)
{
    if (category == CAT_VERDURAS || category == CAT_LEGUMBRES || category == CAT_PESCADOS || category == CAT_HUEVOS)
        return 2;
    if (category == CAT_FRUTAS || category == CAT_CARNES || category == CAT_LACTEOS) return 1;
    return 0;
}

// Example: 20 g protein, 0 g fibre, 150 kcal, Pescados (step 2), not high, not raw habitual. That
// gives 15 − 1.58 = 13.42, then +2 = 15.42, then −4 = 11.42.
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

// Matches by prefix after lowering, so "Alta (real)" counts and "muy alta" does not.
bool satiety_high(const QString& satiety_text) { return lowered(satiety_text).startsWith(QLatin1String("alta")); }

// Upper-cases but does not trim, so surrounding spaces make the text fail.
bool raw_habitual(const QString& frequency_text) { return frequency_text.toUpper() == FREQ_HABITUAL; }

double satiety_value(const FoodRow& food)
{
    // The per-100 g values of a FoodRow are numbers already (blanks and text
    // were read as 0 by the food search).
    return satiety_of(food, satiety_step(food.category()), satiety_high(text_of(food.saciedad_real)),
                      raw_habitual(text_of(food.frecuencia)));
}

QString frequency(const FoodRow& food) { return frequency_class(food.frecuencia); }

// A weekly food passes at counts 0 and 1 and fails from 2 on. Every other class always passes.
bool frequency_allowed(const QString& frequency, int weekly_count, bool eaten_in_14_days)
{
    if (frequency == FREQ_WEEKLY) return weekly_count < 2;
    if (frequency == FREQ_OCCASIONAL) return !eaten_in_14_days;
    return true;
}

double frequency_factor(const QString& frequency)
{
    // Weekly foods keep 65 % of their weight and occasional foods 28 %; any other class keeps all
    // of it.
    return frequency == FREQ_WEEKLY ? 0.65 : frequency == FREQ_OCCASIONAL ? 0.28 : 1.0;
}

int weekly_variety_bonus(const QString& category, const QHash<QString, int>& weekly_category_counts)
{
    // Non-protein categories get no bonus. The bonus is never negative, because the largest count
    // includes the category's own. Example: Carnes 3 and Pescados 1 give Pescados 2, Carnes 0 and
    // Huevos 3.
    if (protein_category_index(category) < 0) return 0;
    int largest = 0;
    bool first = true;
    for (const QString& c : PROTEIN_CATEGORIES) {
        const int count = weekly_category_counts.value(c, 0);
        largest = first ? count : std::max(largest, count);
        first = false;
    }
    return largest - weekly_category_counts.value(category, 0);
}

// Example: "sí" with "muy_bajo" gives 2.2 × 2.2 = 4.84, and "no" with "revisar" gives 0.48 × 0.8 =
// 0.384. Unknown texts leave a factor at 1.0.
double economic_multiplier(const FoodRow& food)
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

double weight_base(const FoodRow& food, double satiety, bool habitual, int hunger_level, int ease_level)
{
    // Hunger scales satiety before the −5 floor, so w starts at no less than 5. Example: satiety
    // 11.42 at hunger 2 gives 11.42 × 1.9 = 21.70, so w = 31.70.
    double w = 10.0 + std::max(-5.0, satiety * (1.0 + 0.45 * hunger_level));
    // A favourite gains 6 even at ease level 0, while the pantry and habitual bonuses vanish at 0.
    if (food.favorit) w += 6.0 + 6.0 * ease_level;
    if (food.al_rebost) w += 3.0 * ease_level;
    if (ease_level > 0 && habitual) w += 3.0 * ease_level;
    return w;
}

double weight_finish(double base, int variety_bonus, double frequency_factor, double economic_factor)
{
    // The bonus is added before the factors, so they scale it too. Example: base 31.70 with bonus
    // 2 gives 38.70, and × 0.65 for weekly gives 25.16. The result is never below 0.5.
    double w = base + 3.5 * variety_bonus;
    w *= frequency_factor;
    w *= economic_factor;
    return std::max(0.5, w);
}

double food_weight(const FoodRow& food, const WeightContext& context)
{
    const QString freq = frequency(food);
    // Habitual here means the classified frequency, while satiety_value uses the raw text.
    const double base =
        weight_base(food, satiety_value(food), freq == FREQ_HABITUAL, context.hunger_level, context.ease_level);
    // The economic multiplier applies only in economic mode.
    const double economic_factor = context.economic_mode ? economic_multiplier(food) : 1.0;
    return weight_finish(base, weekly_variety_bonus(food.category(), context.weekly_category_counts),
                         frequency_factor(freq), economic_factor);
}

// ---------------------------------------------------------------------------
// Candidates

int narrowing(const int counts[8], bool pantry)
{
    // `counts` is indexed by the mask of ALLOWED=1, NOT_RECENT=2 and PANTRY=4. Each rule, in
    // order, is tallied over the candidates that carry every bit already required, and it is added
    // only when it splits them. Example: counts[0]=4, counts[1]=3, counts[3]=2. For ALLOWED, 5 of
    // 9 pass, so required becomes 1. For NOT_RECENT, 2 of 5 pass, so required becomes 3.
    int required = 0;
    const int rules[3] = {ALLOWED, NOT_RECENT, PANTRY};
    for (int r = 0; r < (pantry ? 3 : 2); ++r) {
        int current = 0, passing = 0;
        for (int m = 0; m < 8; ++m) {
            if ((m & required) != required) continue;
            current += counts[m];
            if (m & rules[r]) passing += counts[m];
        }
        // When no candidate passes, the rule would empty the pick; when all pass, it changes
        // nothing. Either way it is skipped.
        if (passing != 0 && passing != current) required |= rules[r];
    }
    return required;
}

// ---------------------------------------------------------------------------
// Items, meals and targets

MenuItem generated_item(const FoodRow& food, double grams)
{
    // Only an empty name falls back; a name of spaces is kept.
    QString name = food.alimento_cat;
    if (name.isEmpty()) name = food.spanish_name();
    if (name.isEmpty()) name = QCoreApplication::translate("MenuGenerator", "Aliment");
    MenuItem item = make_menu_item(food.code(), name, food.category(), food.per100(), grams);
    item.satiety = satiety_value(food);
    return item;
}

double meal_kcal(const Meal& items)
{
    double total = 0.0;
    for (const MenuItem& item : items) total += item.kcal;
    return total;
}

double meal_score(const Meal& items, double target, int hunger_level)
{
    double satiety = 0.0;
    // An item without satiety counts as 0.
    for (const MenuItem& item : items) satiety += item.satiety.value_or(0.0);
    return score_of(meal_kcal(items), satiety, target, hunger_level);
}

// Example: 1999 kcal with {25, 10, 35, 10, 20} rounds to 500, 200, 700, 200 and 400, which sum to
// 2000, so the last becomes 399. The long long product keeps large totals from overflowing int. An
// empty distribution gives an empty list.
QList<int> meal_targets(int total_kcal, const QList<int>& distribution)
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
    // This makes the targets sum exactly to total_kcal.
    if (!targets.isEmpty()) targets.last() += total_kcal - sum;
    return targets;
}

// ---------------------------------------------------------------------------
// Portions

std::span<const double> dairy_options(const QString& spanish_name)
{
    // Checks run in order and are case-sensitive, so a name containing "polvo" gets the powder
    // table even if it also contains "Yogur".
    if (spanish_name.contains(QLatin1String("polvo"))) return G_DAIRY_POWDER;
    if (spanish_name.contains(QLatin1String("Yogur"))) return G_DAIRY_YOGURT;
    if (spanish_name.contains(QLatin1String("Burgos"))) return G_DAIRY_BURGOS;
    if (spanish_name.contains(QStringLiteral("Requesón"))) return G_DAIRY_REQUESON;
    return G_DAIRY_OTHER;
}

std::span<const double> protein_options(const QString& family, const QString& lower_name, bool large)
{
    if (family == FAM_HUEVO) return large ? std::span<const double>(G_EGG_LARGE) : G_EGG_SMALL;
    if (family == FAM_LEGUMBRE) {
        // Names with "conserv", "cocid" or "cuit" use the cooked tables; other legumes use the dry
        // ones.
        const bool cooked = lower_name.contains(QLatin1String("conserv")) ||
                            lower_name.contains(QLatin1String("cocid")) || lower_name.contains(QLatin1String("cuit"));
        if (cooked) return large ? std::span<const double>(G_LEGUME_COOKED_LARGE) : G_LEGUME_COOKED_SMALL;
        return large ? std::span<const double>(G_LEGUME_DRY_LARGE) : G_LEGUME_DRY_SMALL;
    }
    if (family == FAM_CARNE || family == FAM_PESCADO)
        return large ? std::span<const double>(G_MEAT_FISH_LARGE) : G_MEAT_FISH_SMALL;
    // Families a cartridge brings of its own use the other-protein tables.
    return large ? std::span<const double>(G_OTHER_PROTEIN_LARGE) : G_OTHER_PROTEIN_SMALL;
}

QList<double> dairy_grams(const FoodRow& food) { return to_list(dairy_options(food.spanish_name())); }

QList<double> protein_grams(const FoodRow& protein, int target)
{
    // A target of 450 or more picks the large table.
    return to_list(protein_options(protein_family(protein), protein.spanish_name().toLower(), target >= 450));
}

// In the Latin-1 range lower-casing is A-Z, À-Ö and Ø-Þ moving up by 0x20,
// and the general routine costs more than the rest of a food's preparation.
QString lowered(const QString& text)
{
    // The first pass looks for the first character that changes. If none does, the input is
    // returned as it is; any character at or above 0x100 hands the whole text to toLower. Example:
    // "arroz" is returned unchanged, while "Pollo" stops at k=0.
    const qsizetype n = text.size();
    const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype k = 0;
    for (; k < n; ++k) {
        const char16_t c = from[k];
        if (c >= 0x100) return text.toLower();
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) break;
    }
    if (k == n) return text;
    // Writing through data() detaches the copy, so `text` is never changed; only positions from k
    // on need converting.
    QString out(text);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    for (; k < n; ++k) {
        const char16_t c = to[k];
        // A non-Latin-1 character found late throws away the partial copy and lowers the original
        // instead.
        if (c >= 0x100) return text.toLower();
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) to[k] = char16_t(c + 0x20);
    }
    return out;
}

}  // namespace menu_rules
