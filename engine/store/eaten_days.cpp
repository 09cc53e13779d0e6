/*
 * Decides each day's kind (empty, eaten or planned) from its date, item count and pica-pica, and
 * sums the eaten days of a list of day rows into counts, nutrient totals and rating counts.
 * summarize_eaten relies on the kind already set on each row by day_kind; per_day turns its sums
 * into averages.
 */
#include "engine/store/eaten_days.h"

#include <QCoreApplication>

DayKind day_kind(const QString& day, const QString& today, int items_in_meals, int pica_kcal)
{
    const bool has_food = items_in_meals > 0 || pica_kcal > 0;
    // Plain text comparison is date order because both are YYYY-MM-DD. With 0 items and 0
    // pica-pica a day is empty whatever its date.
    if (day > today) return has_food ? DayKind::planned : DayKind::empty;
    return has_food ? DayKind::eaten : DayKind::empty;
}

DayKind day_kind(const QDate& day, const QDate& today, int items_in_meals, int pica_kcal)
{
    // Converting to ISO text keeps both overloads on the one comparison above.
    return day_kind(day.toString(Qt::ISODate), today.toString(Qt::ISODate), items_in_meals, pica_kcal);
}

QString eaten_day_rule_text()
{
    return QCoreApplication::translate("EatenDays",
                                       "Només compten els dies fins avui amb aliments o pica-pica; els dies posteriors "
                                       "a avui són planificats i no compten.");
}

std::optional<double> EatenSummary::per_day(double sum) const
{
    // With no eaten day there is no average rather than a division by zero.
    if (days_recorded <= 0) return std::nullopt;
    return sum / days_recorded;
}

void count_rating(FeedbackCounts& counts, const QString& rating)
{
    // Only these exact texts count; an empty or other feedback adds nothing.
    if (rating == QStringLiteral("Bé"))
        ++counts.good;
    else if (rating == QStringLiteral("He tingut gana"))
        ++counts.hungry;
    else if (rating == QStringLiteral("M'ha costat"))
        ++counts.hard;
}

EatenSummary summarize_eaten(const QList<ReportDayRow>& days)
{
    EatenSummary s;
    for (const ReportDayRow& row : days) {
        // Planned days are counted before the skip below; their food adds to no sum.
        if (row.kind == DayKind::planned) ++s.days_planned;
        if (row.kind != DayKind::eaten) continue;
        ++s.days_recorded;
        // A day at exactly its target counts: 1800 kcal against a target of 1800 is at or below.
        if (row.total_kcal <= double(row.target_kcal)) ++s.days_at_or_below;
        s.pica_total += row.pica_kcal;
        s.kcal += row.total_kcal;
        s.protein += row.protein;
        s.carbs += row.carbs;
        s.fat += row.fat;
        s.fiber += row.fiber;
        count_rating(s.feedback, row.feedback);
    }
    return s;
}
