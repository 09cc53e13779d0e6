/*
 * Computes the energy figures behind the plan: the sex read from profile text, activity levels,
 * age in whole years, and a basal rate from weight, height and age. It also smooths the weight
 * series into a trend, learns maintenance intake from the weigh-ins and eaten days of a recent
 * window, and turns maintenance plus a weekly rate into a bounded daily target and a projected
 * date. learn_maintenance builds its trend with trend_series and reads it back with trend_on. Days
 * are compared as the ISO texts from iso(), so the code relies on their string order matching date
 * order.
 */
#include "engine/reports/energy_formulas.h"

#include "engine/foundation/dates.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace energy {

namespace {

// The target box's upper bound: a suggestion above it could not be taken.
constexpr int TARGET_CEILING = 4000;

}  // namespace

Sex sex_from_profile(const QString& sex)
{
    const QString s = sex.trimmed();
    // Only the exact words "Home" and "Dona", after trimming, are recognised; any other text gives
    // Unknown. basal_rate and target_floor then treat Unknown the same way as Man.
    if (s == QLatin1String("Home")) return Sex::Man;
    if (s == QLatin1String("Dona")) return Sex::Woman;
    return Sex::Unknown;
}

const QList<ActivityLevel>& activity_levels()
{
    // Read at the first call, once the application and its translators exist.
    static const QList<ActivityLevel> levels = {
        {1.2, QCoreApplication::translate("EnergyFormulas", "Sedentària (poc o gens d'exercici)"),
         QCoreApplication::translate("EnergyFormulas", "activitat sedentària")},
        {1.375, QCoreApplication::translate("EnergyFormulas", "Lleugera (exercici 1-3 dies per setmana)"),
         QCoreApplication::translate("EnergyFormulas", "activitat lleugera")},
        {1.55, QCoreApplication::translate("EnergyFormulas", "Moderada (exercici 3-5 dies per setmana)"),
         QCoreApplication::translate("EnergyFormulas", "activitat moderada")},
        {1.725, QCoreApplication::translate("EnergyFormulas", "Alta (exercici 6-7 dies per setmana)"),
         QCoreApplication::translate("EnergyFormulas", "activitat alta")},
        {1.9, QCoreApplication::translate("EnergyFormulas", "Molt alta (feina física o entrenament diari)"),
         QCoreApplication::translate("EnergyFormulas", "activitat molt alta")},
    };
    return levels;
}

const ActivityLevel& activity_level(double factor)
{
    for (const ActivityLevel& level : activity_levels())
        if (std::fabs(level.factor - factor) < 1e-9) return level;
    return activity_levels().first();
}

std::optional<int> age_on(const QDate& birth, const QDate& today)
{
    // An invalid date, or a birth after today, gives no age.
    if (!birth.isValid() || !today.isValid() || birth > today) return std::nullopt;
    int years = today.year() - birth.year();
    // Not yet this year's birthday (29 February counts as reached on 1 March).
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day())) --years;
    return years;
}

double basal_rate(Sex sex, int age, double height_cm, double weight_kg)
{
    // For example, 70 kg, 170 cm and 30 years give 700 + 1062.5 - 150 = 1612.5. That becomes
    // 1451.5 for Woman and 1617.5 for any other value.
    const double base = 10.0 * weight_kg + 6.25 * height_cm - 5.0 * age;
    return sex == Sex::Woman ? base - 161.0 : base + 5.0;
}

int target_floor(Sex sex) { return sex == Sex::Woman ? FLOOR_WOMAN : FLOOR_MAN; }

// A negative weight gives a zero limit rather than a negative one.
double max_weekly_rate(double weight_kg) { return std::max(0.0, weight_kg) * MAX_WEEKLY_SHARE; }

QList<WeightRow> trend_series(QList<WeightRow> weights)
{
    // The stable sort keeps rows of the same day in their input order. The first sorted row starts
    // the trend at its own weight.
    std::stable_sort(weights.begin(), weights.end(),
                     [](const WeightRow& x, const WeightRow& y) { return x.day < y.day; });
    QList<WeightRow> trend;
    trend.reserve(weights.size());
    for (const WeightRow& row : weights) {
        // Each step moves TREND_STEP of the way from the previous trend value to the new weight.
        // For example, with a step of 0.1, trend 80 and weight 79 give 79.9.
        const double value = trend.isEmpty() ? row.weight : trend.last().weight + TREND_STEP * (row.weight - trend.last().weight);
        trend << WeightRow{row.day, value};
    }
    return trend;
}

std::optional<double> trend_on(const QList<WeightRow>& trend, const QString& day)
{
    // Returns the last trend value on or before day, so the trend must be sorted by day, as
    // trend_series returns it. A day before the first row gives no value.
    std::optional<double> value;
    for (const WeightRow& row : trend) {
        if (row.day > day) break;
        value = row.weight;
    }
    return value;
}

LearntMaintenance learn_maintenance(const QList<WeightRow>& weights, const QList<EatenDay>& eaten, const QDate& today)
{
    LearntMaintenance out;
    // The window counts LEARN_WINDOW_DAYS days, today included.
    out.window_start = today.addDays(-(LEARN_WINDOW_DAYS - 1));
    const QString from = iso(out.window_start);
    const QString to = iso(today);

    QList<WeightRow> past;
    // Weights after today are dropped before smoothing. Weights before the window still feed the
    // trend, so it is warmed up at the window's start.
    for (const WeightRow& row : weights)
        if (row.day <= to) past << row;
    const QList<WeightRow> trend = trend_series(past);
    QList<QString> weigh_ins;
    // Counts trend rows inside the window; two weigh-ins on one day count twice.
    for (const WeightRow& row : trend)
        if (row.day >= from) weigh_ins << row.day;
    out.weigh_in_days = int(weigh_ins.size());
    for (const EatenDay& day : eaten)
        if (day.day >= from && day.day <= to) ++out.eaten_days;

    if (out.weigh_in_days >= 2) {
        out.first_day = weigh_ins.first();
        out.last_day = weigh_ins.last();
        out.days_between = int(parse_iso(out.first_day)->daysTo(*parse_iso(out.last_day)));
        // Both days come from trend, so trend_on always finds a value here.
        out.trend_first = *trend_on(trend, out.first_day);
        out.trend_last = *trend_on(trend, out.last_day);
        double sum = 0.0;
        // The average intake uses only days between the first and last weigh-in. eaten_days counts
        // the whole window.
        for (const EatenDay& day : eaten)
            if (day.day >= out.first_day && day.day <= out.last_day) {
                ++out.eaten_between;
                sum += day.kcal;
            }
        if (out.eaten_between > 0) out.intake = sum / out.eaten_between;
    }

    // The checks run in order and the first unmet minimum decides the status. kcal is set only
    // when learnt.
    if (out.weigh_in_days < LEARN_MIN_WEIGH_IN_DAYS)
        out.status = LearntMaintenance::Status::FewWeighIns;
    else if (out.eaten_days < LEARN_MIN_EATEN_DAYS)
        out.status = LearntMaintenance::Status::FewEatenDays;
    else if (out.eaten_between == 0)
        out.status = LearntMaintenance::Status::NothingEatenBetween;
    else {
        out.status = LearntMaintenance::Status::Learnt;
        // Average intake minus the daily energy of the trend change. For example, taking 7000 for
        // KCAL_PER_KG, an intake of 2000 and a 1 kg fall over 20 days give 2000 + 7000 / 20 =
        // 2350.
        out.kcal = out.intake - (out.trend_last - out.trend_first) * KCAL_PER_KG / out.days_between;
    }
    return out;
}

GoalPlan plan_goal(double maintenance, Sex sex, double latest_weight, double trend_weight,
                   std::optional<double> goal_weight, std::optional<double> weekly_rate, const QDate& today)
{
    GoalPlan plan;
    plan.floor = target_floor(sex);
    // A missing or negative weekly rate counts as zero.
    plan.rate_asked = std::max(0.0, weekly_rate.value_or(0.0));
    const double limit = max_weekly_rate(latest_weight);
    // The cap comes from the latest scale weight, not the trend weight.
    plan.rate_allowed = std::min(plan.rate_asked, limit);
    plan.rate_limited = plan.rate_asked > limit;

    // Without a goal, or with a zero allowed rate, direction keeps its default and the daily
    // change stays at its default.
    if (goal_weight && plan.rate_allowed > 0) {
        const double distance = trend_weight - *goal_weight;
        if (std::fabs(distance) <= GOAL_REACHED_KG)
            plan.direction = GoalPlan::Direction::Reached;
        else
            plan.direction = distance > 0 ? GoalPlan::Direction::Lose : GoalPlan::Direction::Gain;
    }
    // The daily kcal gap for the allowed rate. For example, 0.5 kg a week with KCAL_PER_KG taken
    // as 7000 gives 500.
    const double step = plan.rate_allowed * KCAL_PER_KG / 7.0;
    if (plan.direction == GoalPlan::Direction::Lose) plan.daily_change = step;
    if (plan.direction == GoalPlan::Direction::Gain) plan.daily_change = -step;

    // Losing subtracts the step from maintenance; gaining makes the change negative, so it adds
    // the step.
    const double wanted = maintenance - plan.daily_change;
    plan.target = wanted;
    // The floor is applied first and the ceiling last, so the ceiling wins if both apply.
    if (plan.target < plan.floor) {
        plan.target = plan.floor;
        plan.floored = true;
    }
    if (plan.target > TARGET_CEILING) {
        plan.target = TARGET_CEILING;
        plan.at_ceiling = true;
    }
    // Halves to the even neighbour, as every whole kcal the program shows.
    plan.suggested = int(std::nearbyint(plan.target));

    if (plan.direction == GoalPlan::Direction::Lose || plan.direction == GoalPlan::Direction::Gain) {
        // Uses the rounded, clamped target. If the floor lifts a losing target above maintenance,
        // the gap is negative, the rate becomes 0 and no date is projected.
        const double kcal_a_day = plan.direction == GoalPlan::Direction::Lose ? maintenance - plan.suggested
                                                                               : plan.suggested - maintenance;
        plan.effective_rate = std::max(0.0, kcal_a_day * 7.0 / KCAL_PER_KG);
        if (plan.effective_rate > 0) {
            // For example, 5 kg still to go at 0.5 kg a week gives 10 weeks, so the projected date
            // is 70 days after today.
            const double weeks = std::fabs(trend_weight - *goal_weight) / plan.effective_rate;
            // Whole days, rounded up; the tolerance keeps 50.000000000001 at 50.
            plan.projected = today.addDays(qint64(std::ceil(weeks * 7.0 - 1e-9)));
        }
    }
    return plan;
}

}  // namespace energy
