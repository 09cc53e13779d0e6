#pragma once
// The energy arithmetic behind the suggested kcal target: the basal rate from
// the body, the trend weight that smooths the scale, the maintenance learnt
// from the person's own eaten days and weigh-ins, and the goal that turns a
// maintenance into a daily target. Pure functions over plain values, so that
// every figure can be checked by hand.
#include "engine/store/records.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace energy {

// Roughly what one kilogram of body weight stores.
inline constexpr double KCAL_PER_KG = 7700.0;
// How far each new weigh-in moves the trend towards the scale.
inline constexpr double TREND_STEP = 0.1;
// The learnt maintenance looks at this many days up to today...
inline constexpr int LEARN_WINDOW_DAYS = 28;
// ...and needs this many eaten days and weigh-in days in them.
inline constexpr int LEARN_MIN_EATEN_DAYS = 14;
inline constexpr int LEARN_MIN_WEIGH_IN_DAYS = 2;
// The fastest weekly change a goal may ask for, as a share of body weight.
inline constexpr double MAX_WEEKLY_SHARE = 0.01;
// Within this distance of the goal weight the suggestion is to maintain.
inline constexpr double GOAL_REACHED_KG = 0.5;
// The lowest suggested target: women, and men or a sex not given (the higher
// floor is the safe one when it is not known).
inline constexpr int FLOOR_WOMAN = 1200;
inline constexpr int FLOOR_MAN = 1500;

enum class Sex { Unknown, Man, Woman };
// The profile's "Home" / "Dona"; anything else is not known.
Sex sex_from_profile(const QString& sex);

struct ActivityLevel {
    double factor;
    QString name;     // as the settings list shows it
    QString in_text;  // as a sentence names it ("activitat lleugera")
};
// The five levels, from the least active; the first is the default.
const QList<ActivityLevel>& activity_levels();
// The level of a stored factor; the default for anything else.
const ActivityLevel& activity_level(double factor);

// Whole years from `birth` to `today`; absent when the birth date is invalid
// or after today. Someone born on 29 February gets a year older on 1 March of
// a common year.
std::optional<int> age_on(const QDate& birth, const QDate& today);

// Mifflin–St Jeor: 10 × kg + 6.25 × cm − 5 × years, + 5 for a man, − 161 for
// a woman. `sex` must be known.
double basal_rate(Sex sex, int age, double height_cm, double weight_kg);

int target_floor(Sex sex);
// 1 % of the body weight, in kg per week.
double max_weekly_rate(double weight_kg);

// The trend at each weigh-in day, in date order: the first day's weight, then
// trend + 0.1 × (weight − trend) at every later weigh-in. `weights` may come
// in any order; one weight per day, as the store keeps them.
QList<WeightRow> trend_series(QList<WeightRow> weights);
// The trend as of `day`: the one of the last weigh-in on or before it (days
// without a weigh-in keep the trend); absent before the first weigh-in.
std::optional<double> trend_on(const QList<WeightRow>& trend, const QString& day);

// What one eaten day brought in: its items in the meals it shows plus pica-pica.
struct EatenDay {
    QString day;
    double kcal = 0.0;
};

struct LearntMaintenance {
    enum class Status { Learnt, FewWeighIns, FewEatenDays, NothingEatenBetween };
    Status status = Status::FewWeighIns;
    std::optional<double> kcal;  // set only when learnt
    QDate window_start;          // first day of the 28
    int weigh_in_days = 0;       // in the window
    int eaten_days = 0;          // in the window
    // When learnt (and a and b whenever there are two weigh-ins):
    QString first_day;   // a
    QString last_day;    // b
    int days_between = 0;  // b − a
    int eaten_between = 0;
    double intake = 0.0;  // mean kcal of the eaten days from a to b
    double trend_first = 0.0;
    double trend_last = 0.0;
};

// Over the 28 days up to `today`: with weigh-ins on at least two days and at
// least 14 eaten days, a and b the first and last weigh-in days of the window,
// maintenance = intake − (trend(b) − trend(a)) × 7700 / (b − a), intake being
// the mean of the eaten days from a to b. The trend runs over every weight,
// the ones before the window included; days after today are ignored.
LearntMaintenance learn_maintenance(const QList<WeightRow>& weights, const QList<EatenDay>& eaten, const QDate& today);

struct GoalPlan {
    enum class Direction { Maintain, Lose, Gain, Reached };
    Direction direction = Direction::Maintain;  // Maintain: no goal weight or no rate
    double rate_asked = 0.0;    // kg per week as set
    double rate_allowed = 0.0;  // after the 1 % limit
    bool rate_limited = false;
    double daily_change = 0.0;  // kcal a day taken off (+) or added (−) before the bounds
    double target = 0.0;        // unrounded, within the floor and 4000
    int suggested = 0;          // whole kcal, halves to even
    int floor = 0;
    bool floored = false;
    bool at_ceiling = false;
    // The weekly change the suggested target gives (the floor can slow it);
    // the goal is reached about then. Absent without a goal to move towards.
    double effective_rate = 0.0;
    std::optional<QDate> projected;
};

// The suggested target for `maintenance`: without a goal (or with a rate of
// 0) the maintenance; otherwise maintenance ∓ rate × 7700 / 7 towards the
// goal, the rate limited to 1 % of `latest_weight` a week; never below the
// floor of the sex nor above 4000 (the target box's own bound). The distance
// to the goal is measured from the trend weight.
GoalPlan plan_goal(double maintenance, Sex sex, double latest_weight, double trend_weight,
                   std::optional<double> goal_weight, std::optional<double> weekly_rate, const QDate& today);

}  // namespace energy
