#pragma once
// Eaten, empty and planned days: the one rule behind every figure about what
// the person ate (dashboard, nutrition control, period and total reports,
// history, export). Any new figure about eaten days asks these functions
// instead of testing dates or sums on its own.
//
// A day after today is a plan. A day up to today counts as eaten when it has
// at least one item in a meal below its meal count (the items a loaded day
// shows) or pica-pica above 0; otherwise it is an empty day.
#include "engine/store/records.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The rule itself. `items_in_meals` counts the day's items in meals below its
// meal count; `day` and `today` are YYYY-MM-DD (text order is date order).
DayKind day_kind(const QString& day, const QString& today, int items_in_meals, int pica_kcal);
DayKind day_kind(const QDate& day, const QDate& today, int items_in_meals, int pica_kcal);

// The rule in one sentence, for the windows whose figures follow it.
QString eaten_day_rule_text();

// What the eaten days of a list add up to; planned days are only counted.
struct EatenSummary {
    int days_recorded = 0;  // eaten days
    int days_planned = 0;   // days after today with food or pica-pica
    int days_at_or_below = 0;
    int pica_total = 0;
    double kcal = 0.0;  // items of the meals plus pica-pica
    double protein = 0.0;
    double carbs = 0.0;
    double fat = 0.0;
    double fiber = 0.0;
    FeedbackCounts feedback;

    // `sum` divided by the eaten days; absent when there is none.
    std::optional<double> per_day(double sum) const;
};

// Sums the eaten days of `days` (each with its kind already set, as
// AppRepository::day_totals returns them).
EatenSummary summarize_eaten(const QList<ReportDayRow>& days);

// Adds one rating to its counter; other texts are not counted.
void count_rating(FeedbackCounts& counts, const QString& rating);
