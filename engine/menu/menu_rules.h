#pragma once
// The automatic menu's rules: what a food is worth to a draw, which foods a
// pick may take, how much of a food a meal gets, how a meal is scored and
// what each meal aims at. Pure functions of a food, a meal and the week's
// counters; the generator applies them to its prepared foods (where they are
// worked out once per food) and the tests check them one by one.
#include "engine/cartridge/food_row.h"
#include "engine/foundation/menu_item.h"

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace menu_rules {

// The cartridge's categories the rules name (stored values, in Spanish).
inline const QString CAT_FRUTAS = QStringLiteral("Frutas");
inline const QString CAT_LACTEOS = QStringLiteral("Lácteos");
inline const QString CAT_CEREALES = QStringLiteral("Cereales");
inline const QString CAT_VERDURAS = QStringLiteral("Verduras");
inline const QString CAT_GRASAS = QStringLiteral("Grasas");
inline const QString CAT_CARNES = QStringLiteral("Carnes");
inline const QString CAT_PESCADOS = QStringLiteral("Pescados");
inline const QString CAT_HUEVOS = QStringLiteral("Huevos");
inline const QString CAT_LEGUMBRES = QStringLiteral("Legumbres");
inline const QString CAT_BEBIDAS = QStringLiteral("Bebidas");
inline const QString CAT_CONDIMENTOS = QStringLiteral("Condimentos");

// The four protein families every cartridge has; a cartridge may bring more.
inline const QString FAM_PESCADO = QStringLiteral("pescado");
inline const QString FAM_CARNE = QStringLiteral("carne");
inline const QString FAM_HUEVO = QStringLiteral("huevo");
inline const QString FAM_LEGUMBRE = QStringLiteral("legumbre");

inline const QString MEAL_BREAKFAST = QStringLiteral("ESMORZAR");
inline const QString MEAL_MID_MORNING = QStringLiteral("MIG MATÍ");
inline const QString MEAL_AFTERNOON = QStringLiteral("BERENAR");
inline const QString MEAL_LUNCH = QStringLiteral("DINAR");
inline const QString MEAL_DINNER = QStringLiteral("SOPAR");

// The protein categories, in the order protein_category_index numbers them.
inline const std::array<QString, 4> PROTEIN_CATEGORIES = {CAT_CARNES, CAT_PESCADOS, CAT_HUEVOS, CAT_LEGUMBRES};
// 0..3 for a protein category, -1 for any other.
int protein_category_index(const QString& category);

// --- Protein families

// The family from the generator group and subgroup (both already trimmed and
// in lower case) and the category: a "proteina" subgroup decides, otherwise
// the category.
QString family_of(const QString& group, const QString& subgroup, const QString& category_text);
QString protein_family(const FoodRow& food);
// An item carries no generator group: its category alone decides.
QString protein_family(const MenuItem& item);
// How often the week has eaten `family` (a family of the cartridge's own counts 0).
int protein_week_count(const QString& family, const QHash<QString, int>& weekly_category_counts);

// One family a main meal may take its protein from.
struct FamilyOption {
    int family = 0;          // the caller's number for it
    bool pantry = false;     // some candidate sits in the pantry
    int week_count = 0;      // protein_week_count of the family
    bool used_today = false; // an earlier main meal of the day took it
};
// The families the draw chooses among, evenly: those not used today (all of
// them when every one was), then only those with a pantry food if any has
// one, then the least eaten this week. Keeps the order of `available`.
std::vector<int> family_choices(const std::vector<FamilyOption>& available);

// --- Satiety, frequency and weight

// 2, 1 or 0 added to the satiety of a food of `category`.
int satiety_step(const QString& category);
// Satiety from the food's numbers, the category's step, a "alta" satiety text
// and whether the raw frequency text reads "HABITUAL".
double satiety_of(const FoodRow& food, int category_step, bool high, bool raw_habitual);
bool satiety_high(const QString& satiety_text);
bool raw_habitual(const QString& frequency_text);
double satiety_value(const FoodRow& food);

// FREQ_HABITUAL, FREQ_WEEKLY or FREQ_OCCASIONAL.
QString frequency(const FoodRow& food);
// A weekly food at most twice a week, an occasional one not within 14 days.
bool frequency_allowed(const QString& frequency, int weekly_count, bool eaten_in_14_days);
// What a frequency class multiplies the weight by.
double frequency_factor(const QString& frequency);
// How far the food's protein category is behind the week's most eaten one.
int weekly_variety_bonus(const QString& category, const QHash<QString, int>& weekly_category_counts);
// Cheap foods up, dear ones down, when the person asks for an economic menu.
double economic_multiplier(const FoodRow& food);

// The weight of a draw in two parts: what does not depend on the week's
// counters, then the variety bonus and the frequency and economic factors.
double weight_base(const FoodRow& food, double satiety, bool habitual, int hunger_level, int ease_level);
double weight_finish(double base, int variety_bonus, double frequency_factor, double economic_factor);

// Everything a food's weight depends on besides the food.
struct WeightContext {
    int hunger_level = 0;
    int ease_level = 0;
    bool economic_mode = false;
    QHash<QString, int> weekly_category_counts;
};
double food_weight(const FoodRow& food, const WeightContext& context);

// --- Candidates

// The soft rules a pick narrows its candidates by, one bit each.
enum CandidateRule : std::uint8_t { ALLOWED = 1, NOT_RECENT = 2, PANTRY = 4 };
// Which rules apply, given how many candidates carry each combination of
// them (`counts` by combination): the frequency rule, then the foods not
// eaten recently, then (`pantry`) the pantry, each only where some of the
// candidates still kept pass it and some do not.
int narrowing(const int counts[8], bool pantry);

// --- Items, meals and targets

// The item a generated meal holds: the Catalan name (the Spanish one, or
// "Aliment", when there is none) and the satiety per 100 g.
MenuItem generated_item(const FoodRow& food, double grams);
double meal_kcal(const Meal& items);
// The meal score on an already summed meal: kcal first, then satiety and a
// slight preference for falling short over going over. Lower is better.
// Inline: each attempt of a meal builder scores itself with it.
inline double score_of(double total_kcal, double satiety_sum, double target, int hunger_level)
{
    const double d = target - total_kcal;
    double score = std::fabs(d);
    if (d < -2.0) score += 8.0 + 0.25 * std::fabs(d);
    if (d >= 0.0 && d <= 12.0) score -= 4.0;
    double satiety_term = satiety_sum * 0.18 * (1.0 + 0.75 * hunger_level);
    satiety_term = std::max(-6.0, std::min(16.0, satiety_term));
    return score - satiety_term;
}
double meal_score(const Meal& items, double target, int hunger_level);

// Meal targets of a day: percentages rounded half to even, the remainder on
// the last meal. The distribution must already be valid.
QList<int> meal_targets(int total_kcal, const QList<int>& distribution);

// --- Portions

// The gram options of a dairy food, by its Spanish name.
std::span<const double> dairy_options(const QString& spanish_name);
// Large (target ≥ 450) or smaller protein amounts of a food of `family`.
std::span<const double> protein_options(const QString& family, const QString& lower_name, bool large);
QList<double> dairy_grams(const FoodRow& food);
QList<double> protein_grams(const FoodRow& protein, int target);

// QString::toLower, cheaper on Latin-1 text (nearly every name).
QString lowered(const QString& text);

}  // namespace menu_rules
