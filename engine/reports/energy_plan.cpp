/*
 * Reads the person's profile, settings, weights and eaten days from the store, runs them through
 * the energy formulas, and puts each resulting figure into Catalan sentences for the windows.
 * energy_plan fills one EnergyPlan in a fixed order: profile and settings, then the trend over
 * every weight, then the starting estimate when nothing is missing, then the learnt maintenance,
 * which wins over the estimate, and last the goal plan. The value and explanation functions only
 * read a finished plan and rely on its fields being consistent; starting_estimate_text, for one,
 * dereferences basal, age, height and latest weight. check_goal_input stands apart and checks the
 * two goal fields of the settings before they are stored.
 */
#include "engine/reports/energy_plan.h"

#include "common/plural.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/store/eaten_days.h"
#include "engine/store/setting_keys.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

using energy::GoalPlan;
using energy::LearntMaintenance;

namespace {

// kcal figures are shown with no decimals and kg figures with one, in the Catalan number format
// with a decimal comma.
QString kcal(double value) { return fmt::catalan(value, 0); }
QString kg(double value) { return fmt::catalan(value, 1); }

// Up to `decimals` decimals without trailing zeros: a weekly rate as the
// person typed it (0,5), an activity factor (1,375).
QString trimmed(double value, int decimals)
{
    QString text = fmt::catalan(value, decimals);
    // Only text with a decimal comma is trimmed, so a whole number such as 100 keeps its zeros.
    if (!text.contains(QLatin1Char(','))) return text;
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    // Example with 2 decimals: 0.5 gives "0,50" and then "0,5"; 2.0 gives "2,00", then "2," and
    // finally "2".
    if (text.endsWith(QLatin1Char(','))) text.chop(1);
    return text;
}
QString rate_kg(double value) { return trimmed(value, 2); }

std::optional<double> number_setting(const AppRepository& repo, const QString& key)
{
    // Text that does not parse gives absent. An empty setting also gives absent, because
    // typed.value is then empty.
    const fmt::TypedNumber typed = fmt::parse_typed(repo.get_setting(key, QString()).toString());
    if (!typed.ok) return std::nullopt;
    return typed.value;
}

// "a, b i c"
QString joined(const QStringList& parts)
{
    // An empty list gives an empty text and a single part is returned as is. Three parts such as
    // "el sexe", "l'alçada" and "un pes registrat" give "el sexe, l'alçada i un pes registrat".
    if (parts.size() < 2) return parts.join(QString());
    return QCoreApplication::translate("EnergyPlan", "%1 i %2")
        .arg(QStringList(parts.mid(0, parts.size() - 1)).join(QStringLiteral(", ")), parts.last());
}

QString short_date(const QString& iso_day) { return dmy(iso_day); }

}  // namespace

QList<energy::EatenDay> eaten_days(const AppRepository& repo, const QDate& start, const QDate& end,
                                   const QDate& today)
{
    // The store's eaten-day rule, the one every other figure follows: up to
    // today, with items in the meals the day shows or with pica-pica.
    QList<energy::EatenDay> out;
    // The end is clamped to today. A window that starts after that gives an empty list without
    // asking the store.
    const QDate last = std::min(end, today);
    if (last < start) return out;
    // Today is passed to the store as well, so its day kinds are judged as of today.
    for (const ReportDayRow& row : repo.day_totals(iso(start), iso(last), iso(today)))
        if (row.kind == DayKind::eaten) out << energy::EatenDay{row.day, row.total_kcal};
    return out;
}

EnergyPlan energy_plan(const AppRepository& repo, const QDate& today)
{
    EnergyPlan plan;
    plan.today = today;
    const UserProfile profile = repo.get_user_profile();
    plan.sex = energy::sex_from_profile(profile.sex);
    // The age is only set when the birth date parses. age_on can still leave it absent for a birth
    // after today.
    if (const std::optional<QDate> birth = parse_iso(profile.birth_date)) plan.age = energy::age_on(*birth, today);
    plan.height_cm = profile.height_cm;
    // Without a stored factor the default first level set in EnergyPlan stays. activity_level maps
    // an unknown factor to that default.
    if (const std::optional<double> factor = number_setting(repo, setting_key::activity_level))
        plan.activity = energy::activity_level(*factor);
    plan.goal_weight = number_setting(repo, setting_key::goal_weight_kg);
    plan.weekly_rate = number_setting(repo, setting_key::weekly_rate_kg);

    // Every weight is read, with no limit on count, because the trend at any day depends on all
    // earlier weigh-ins.
    const QList<WeightRow> weights = repo.recent_weights(std::numeric_limits<int>::max());
    plan.trend = energy::trend_series(weights);
    const QString today_iso = iso(today);
    // This keeps the last row in list order that is on or before today. That is the latest
    // weigh-in only when the rows come in ascending date order.
    for (const WeightRow& row : weights)
        if (row.day <= today_iso) plan.latest_weight = row;
    plan.trend_weight = energy::trend_on(plan.trend, today_iso);

    // The order of these pushes is the order that joined lists them in the "falta" sentence.
    if (plan.sex == energy::Sex::Unknown) plan.missing << QCoreApplication::translate("EnergyPlan", "el sexe");
    if (!plan.age) plan.missing << QCoreApplication::translate("EnergyPlan", "la data de naixement");
    if (!plan.height_cm) plan.missing << QCoreApplication::translate("EnergyPlan", "l'alçada");
    if (!plan.latest_weight) plan.missing << QCoreApplication::translate("EnergyPlan", "un pes registrat");
    // The starting estimate exists exactly when nothing is missing, so the dereferences below all
    // have values. maintenance_explanation relies on this to tell its cases apart.
    if (plan.missing.isEmpty()) {
        plan.basal = energy::basal_rate(plan.sex, *plan.age, *plan.height_cm, plan.latest_weight->weight);
        plan.starting_estimate = *plan.basal * plan.activity.factor;
    }

    // The window is today and the 27 days before it, 28 in all. Today 28 March gives a start of 1
    // March.
    const QDate window_start = today.addDays(-(energy::LEARN_WINDOW_DAYS - 1));
    // learn_maintenance gets every weight, because the trend needs the weigh-ins before the
    // window, but only the eaten days inside the window.
    plan.learnt = energy::learn_maintenance(weights, eaten_days(repo, window_start, today, today), today);
    if (plan.learnt.kcal) {
        plan.maintenance = plan.learnt.kcal;
        plan.maintenance_learnt = true;
    } else {
        // With nothing learnt the maintenance is the starting estimate, which is itself absent
        // when data is missing.
        plan.maintenance = plan.starting_estimate;
    }
    // A weigh-in on or before today means trend_on has a trend as of today, so trend_weight is set
    // whenever latest_weight is.
    if (plan.maintenance && plan.latest_weight)
        plan.goal = energy::plan_goal(*plan.maintenance, plan.sex, plan.latest_weight->weight, *plan.trend_weight,
                                      plan.goal_weight, plan.weekly_rate, today);
    return plan;
}

QList<double> trend_values(const QList<WeightRow>& trend, const QList<WeightRow>& rows)
{
    QList<double> out;
    // Days before the first trend point fall back to the row's own weight, so the chart's two
    // lists always have the same length.
    for (const WeightRow& row : rows) out << energy::trend_on(trend, row.day).value_or(row.weight);
    return out;
}

// --- The figures in words -------------------------------------------------

QString trend_value_text(const EnergyPlan& plan)
{
    return plan.trend_weight ? QCoreApplication::translate("EnergyPlan", "%1 kg").arg(kg(*plan.trend_weight))
                             : QStringLiteral("—");
}

QString trend_explanation(const EnergyPlan& plan)
{
    const QString how = QCoreApplication::translate(
        "EnergyPlan",
        "La bàscula puja i baixa amb l'aigua i el que has menjat. La tendència ho suavitza: cada pesada nova "
        "l'acosta un 10 % al pes de la bàscula, i els dies que no et peses es queda igual.");
    // With no weights the explanation is prefixed with a note that none are recorded yet.
    if (!plan.trend_weight)
        return QCoreApplication::translate("EnergyPlan", "Encara no hi ha pesos registrats. %1").arg(how);
    return how;
}

QString maintenance_value_text(const EnergyPlan& plan)
{
    return plan.maintenance ? QCoreApplication::translate("EnergyPlan", "%1 kcal al dia").arg(kcal(*plan.maintenance))
                            : QStringLiteral("—");
}

namespace {

QString learnt_why_not(const LearntMaintenance& learnt)
{
    switch (learnt.status) {
    case LearntMaintenance::Status::FewWeighIns:
        return QCoreApplication::translate("EnergyPlan",
                                           "Encara no es pot aprendre del teu registre: calen pesades en almenys %1 "
                                           "dies dels últims %2 (n'hi ha %3).")
            .arg(energy::LEARN_MIN_WEIGH_IN_DAYS)
            .arg(energy::LEARN_WINDOW_DAYS)
            .arg(learnt.weigh_in_days);
    case LearntMaintenance::Status::FewEatenDays:
        return QCoreApplication::translate("EnergyPlan",
                                           "Encara no es pot aprendre del teu registre: calen almenys %1 dies amb "
                                           "menjar registrat dels últims %2 (n'hi ha %3).")
            .arg(energy::LEARN_MIN_EATEN_DAYS)
            .arg(energy::LEARN_WINDOW_DAYS)
            .arg(learnt.eaten_days);
    case LearntMaintenance::Status::NothingEatenBetween:
        return QCoreApplication::translate(
                   "EnergyPlan",
                   "Encara no es pot aprendre del teu registre: no hi ha cap dia amb menjar "
                   "registrat entre la primera pesada (%1) i l'última (%2) dels últims %3 dies.")
            .arg(short_date(learnt.first_day), short_date(learnt.last_day))
            .arg(energy::LEARN_WINDOW_DAYS);
    case LearntMaintenance::Status::Learnt:
        break;
    }
    // Learnt needs no reason, so it gives an empty text.
    return QString();
}

QString starting_estimate_text(const EnergyPlan& plan)
{
    // Any sex other than Woman reads "home". A starting estimate only exists with a known sex, so
    // in practice that means Man.
    const QString sex = plan.sex == energy::Sex::Woman ? QCoreApplication::translate("EnergyPlan", "dona")
                                                       : QCoreApplication::translate("EnergyPlan", "home");
    // The numbered arguments are filled in three arg calls, lowest numbers first, to match the %1
    // to %8 placeholders.
    return QCoreApplication::translate(
               "EnergyPlan",
               "Estimat amb la fórmula de Mifflin-St Jeor: metabolisme basal de %1 kcal (%2, %3 anys, "
               "%4 cm, %5 kg) × %6 per l'%7 = %8 kcal al dia.")
        .arg(kcal(*plan.basal), sex)
        .arg(*plan.age)
        .arg(trimmed(*plan.height_cm, 1), kg(plan.latest_weight->weight), trimmed(plan.activity.factor, 3),
             plan.activity.in_text, kcal(*plan.starting_estimate));
}

}  // namespace

QString maintenance_explanation(const EnergyPlan& plan)
{
    const LearntMaintenance& l = plan.learnt;
    if (plan.maintenance_learnt) {
        const double change = l.trend_last - l.trend_first;
        // Example: a trend from 80,0 to 79,0 kg over 20 days gives 1 × 7700 / 20 = 385 kcal a day.
        const double per_day = std::fabs(change) * energy::KCAL_PER_KG / l.days_between;
        QString moved, balance;
        // The rounded text is compared, not the raw change. A change below 0,05 kg prints as
        // "0,0", so the sentence says the weight barely moved instead of "fell 0,0 kg".
        if (kg(std::fabs(change)) == QLatin1String("0,0")) {
            moved = QCoreApplication::translate("EnergyPlan", "el pes tendència gairebé no s'ha mogut");
            balance = QCoreApplication::translate("EnergyPlan", "el cos ha gastat gairebé el mateix que has menjat");
        } else if (change < 0) {
            moved = QCoreApplication::translate("EnergyPlan", "el pes tendència ha baixat %1 kg").arg(kg(-change));
            balance =
                QCoreApplication::translate("EnergyPlan", "el cos ha gastat unes %1 kcal al dia més del que has menjat")
                    .arg(kcal(per_day));
        } else {
            moved = QCoreApplication::translate("EnergyPlan", "el pes tendència ha pujat %1 kg").arg(kg(change));
            balance = QCoreApplication::translate("EnergyPlan",
                                                  "el cos ha gastat unes %1 kcal al dia menys del que has menjat")
                          .arg(kcal(per_day));
        }
        return QCoreApplication::translate(
                   "EnergyPlan",
                   "Après del teu registre: del %1 al %2 has menjat de mitjana %3 kcal al dia (%4 "
                   "amb menjar registrat) i %5. Cada kg són unes 7.700 kcal: %6, és a dir, el teu "
                   "manteniment és d'unes %7 kcal al dia.")
            .arg(short_date(l.first_day), short_date(l.last_day), kcal(l.intake))
            .arg(count_text(l.eaten_between, QCoreApplication::translate("EnergyPlan", "dia"),
                            QCoreApplication::translate("EnergyPlan", "dies")))
            .arg(moved, balance, kcal(*plan.maintenance));
    }
    // The estimate and the reason nothing was learnt are two sentences joined by a space.
    if (plan.starting_estimate) return starting_estimate_text(plan) + QLatin1Char(' ') + learnt_why_not(l);
    // This case is reached only when something is missing, so plan.missing is never empty here.
    return QCoreApplication::translate(
               "EnergyPlan",
               "No es pot calcular: falta %1. Omple les dades a CONFIGURACIÓ i registra el pes a PES I "
               "MESURES; amb 4 setmanes de registre el manteniment s'aprèn del que menges i pesa.")
        .arg(joined(plan.missing));
}

QString suggestion_value_text(const EnergyPlan& plan)
{
    // The suggestion is the rounded whole kcal from plan_goal, after the floor and the 4000
    // ceiling.
    return plan.goal ? QCoreApplication::translate("EnergyPlan", "%1 kcal").arg(kcal(plan.goal->suggested))
                     : QStringLiteral("—");
}

QString suggestion_explanation(const EnergyPlan& plan)
{
    if (!plan.goal)
        return QCoreApplication::translate("EnergyPlan", "Sense manteniment no hi ha suggeriment: mira MANTENIMENT.");
    const GoalPlan& g = *plan.goal;
    // The sentences follow a fixed order: the rate limit, the direction, the floor, the ceiling,
    // the projection and the closing note.
    QStringList parts;
    if (g.rate_limited)
        parts << QCoreApplication::translate(
                     "EnergyPlan",
                     "El ritme que has posat (%1 kg per setmana) passa de l'1 % del teu pes: es fa servir "
                     "%2 kg per setmana.")
                     .arg(rate_kg(g.rate_asked), rate_kg(g.rate_allowed));
    switch (g.direction) {
    case GoalPlan::Direction::Maintain:
        parts << QCoreApplication::translate(
            "EnergyPlan",
            "Sense pes objectiu i ritme a CONFIGURACIÓ, el suggeriment és el manteniment: "
            "menjar el que gastes.");
        break;
    case GoalPlan::Direction::Reached:
        // Reached only happens with a goal weight set, which the dereference relies on.
        parts << QCoreApplication::translate("EnergyPlan",
                                             "Ja ets a menys de 0,5 kg del pes objectiu (%1 kg): el suggeriment és el "
                                             "manteniment.")
                     .arg(kg(*plan.goal_weight));
        break;
    case GoalPlan::Direction::Lose:
        // daily_change is positive when losing. Example: 0,5 kg a week gives 0,5 × 7700 / 7 = 550,
        // and 2220 − 550 = 1670. The figure is before the bounds; the floor and the ceiling get
        // sentences of their own.
        parts << QCoreApplication::translate(
                     "EnergyPlan",
                     "Per perdre %1 kg per setmana es treuen %1 × 7.700 / 7 = %2 kcal al dia del "
                     "manteniment: %3 − %2 = %4 kcal.")
                     .arg(rate_kg(g.rate_allowed), kcal(g.daily_change), kcal(*plan.maintenance),
                          kcal(*plan.maintenance - g.daily_change));
        break;
    case GoalPlan::Direction::Gain:
        // daily_change is negative when gaining, so it is negated for display, and subtracting it
        // adds. Example: 0,25 kg a week gives 275 kcal.
        parts << QCoreApplication::translate(
                     "EnergyPlan",
                     "Per guanyar %1 kg per setmana se sumen %1 × 7.700 / 7 = %2 kcal al dia al "
                     "manteniment: %3 + %2 = %4 kcal.")
                     .arg(rate_kg(g.rate_allowed), kcal(-g.daily_change), kcal(*plan.maintenance),
                          kcal(*plan.maintenance - g.daily_change));
        break;
    }
    if (g.floored) {
        // An unknown sex uses the higher floor, and the sentence says so.
        const QString who = plan.sex == energy::Sex::Woman ? QCoreApplication::translate("EnergyPlan", "per a una dona")
                            : plan.sex == energy::Sex::Man
                                ? QCoreApplication::translate("EnergyPlan", "per a un home")
                                : QCoreApplication::translate("EnergyPlan", "(sense sexe indicat, el més alt)");
        parts << QCoreApplication::translate("EnergyPlan", "Mai es suggereix menys del mínim segur de %1 kcal %2.")
                     .arg(kcal(g.floor), who);
    }
    if (g.at_ceiling)
        parts << QCoreApplication::translate("EnergyPlan", "L'objectiu del dia no pot passar de 4.000 kcal.");
    if (g.direction == GoalPlan::Direction::Lose || g.direction == GoalPlan::Direction::Gain) {
        if (g.projected) {
            // The real rate is mentioned only when it differs by more than 0,005 kg, half the last
            // decimal that rate_kg shows. A difference that would print the same stays unsaid.
            if (std::fabs(g.effective_rate - g.rate_allowed) > 0.005)
                parts << QCoreApplication::translate("EnergyPlan",
                                                     "Arribaràs als %1 kg cap al %2 (amb aquest objectiu el ritme real "
                                                     "és d'uns %3 kg per setmana).")
                             .arg(kg(*plan.goal_weight), dmy(*g.projected), rate_kg(g.effective_rate));
            else
                parts << QCoreApplication::translate("EnergyPlan", "Arribaràs als %1 kg cap al %2.")
                             .arg(kg(*plan.goal_weight), dmy(*g.projected));
        } else {
            parts << QCoreApplication::translate(
                "EnergyPlan",
                "Amb aquest objectiu no t'acostes al pes objectiu: el mínim segur ja és més del "
                "que gastes.");
        }
    }
    parts << QCoreApplication::translate("EnergyPlan", "És un suggeriment: pots escriure el teu propi objectiu.");
    return parts.join(QLatin1Char(' '));
}

// --- The goal fields of the settings --------------------------------------

std::variant<QString, GoalInput> check_goal_input(const QString& goal_text, const QString& rate_text,
                                                   std::optional<double> body_weight)
{
    GoalInput out;
    const fmt::TypedNumber goal = fmt::parse_typed(goal_text);
    // Only unparsable text is refused here. An empty field parses with no value and means no goal.
    if (!goal.ok) return QCoreApplication::translate("EnergyPlan", "El pes objectiu ha de ser un número.");
    // The 30 to 300 kg range applies only when a value was given.
    if (goal.value && (*goal.value < 30 || *goal.value > 300))
        return QCoreApplication::translate("EnergyPlan", "Revisa el pes objectiu: ha d'estar entre 30 i 300 kg.");
    out.goal_weight = goal.value;

    const fmt::TypedNumber rate = fmt::parse_typed(rate_text);
    if (!rate.ok) return QCoreApplication::translate("EnergyPlan", "El ritme ha de ser un número.");
    // The limit is based on the body weight, or the goal weight without one. With neither, the
    // rate is not checked against any limit.
    const std::optional<double> reference = body_weight ? body_weight : out.goal_weight;
    if (rate.value) {
        if (*rate.value < 0)
            return QCoreApplication::translate("EnergyPlan",
                                               "El ritme no pot ser negatiu: indica quants kg per setmana.");
        if (reference) {
            const double limit = energy::max_weekly_rate(*reference);
            // The 1e-9 tolerance lets a rate equal to the limit pass despite floating error; for
            // example 0,8 typed at 80 kg.
            if (*rate.value > limit + 1e-9)
                return QCoreApplication::translate(
                           "EnergyPlan", "Revisa el ritme: com a màxim l'1 % del teu pes per setmana (%1 kg).")
                    .arg(rate_kg(std::floor(limit * 100 + 1e-9) / 100));
        }
    }
    // The rate is kept even when there was no weight to check it against.
    out.weekly_rate = rate.value;
    return out;
}
