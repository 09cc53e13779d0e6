// AppRepository: The period report, the report bounds and the progress summary.
#include "engine/store/app_repository.h"

#include "common/cartridge_db.h"
#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "engine/store/store_rows.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/vocabulary.h"
#include "engine/cartridge/own_foods.h"
#include "engine/nutrients/nutrient_snapshot.h"
#include "engine/store/eaten_days.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <tuple>

using sqlite_util::s;
using namespace store_rows;

// --- Reports -------------------------------------------------------------

ReportBounds AppRepository::report_bounds(const QString& today) const
{
    // Planned days lie ahead: the records end today at the latest.
    ReportBounds bounds;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT MIN(d), MAX(d) FROM (SELECT day AS d FROM days UNION ALL "
                                "SELECT day FROM weights UNION ALL SELECT day FROM measurements) WHERE d <= ?");
    bind_text(query, 1, today);
    if (query.executeStep()) {
        bounds.first = optional_text(query.getColumn(0));
        bounds.last = optional_text(query.getColumn(1));
    }
    return bounds;
}

namespace {

// How often each food was eaten over the eaten days, most eaten first. A
// missing code and an empty one are the same "no code" food.
QList<FoodUsageRow> report_food_usage(const PeriodReport& report)
{
    struct Key {
        QString code, name, category;
        bool operator<(const Key& o) const
        {
            return std::tie(code, name, category) < std::tie(o.code, o.name, o.category);
        }
    };
    QMap<Key, FoodUsageRow> usage;
    for (const ReportDayRow& day : report.daily) {
        if (day.kind != DayKind::eaten) continue;
        for (const PeriodItemRow& item : report.items_by_day.value(day.day)) {
            const Key key{item.food_code.value_or(QString()), item.food_name, item.category};
            FoodUsageRow& row = usage[key];
            row.food_code = key.code;
            row.food_name = key.name;
            row.category = key.category;
            ++row.n;
            row.grams += item.grams;
            row.kcal += item.kcal;
        }
    }
    QList<FoodUsageRow> rows = usage.values();
    std::stable_sort(rows.begin(), rows.end(), [](const FoodUsageRow& a, const FoodUsageRow& b) {
        if (a.n != b.n) return a.n > b.n;
        if (a.grams != b.grams) return a.grams > b.grams;
        return a.food_name.compare(b.food_name, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

// The counts every summary of days gives, over the eaten days alone.
template <typename Summary>
void take_eaten_counts(Summary& summary, const EatenSummary& eaten)
{
    summary.days = eaten.days_recorded;
    summary.days_planned = eaten.days_planned;
    summary.days_at_or_below = eaten.days_at_or_below;
    summary.pica_total = eaten.pica_total;
    summary.feedback = eaten.feedback;
    summary.avg_kcal = eaten.per_day(eaten.kcal);
}

// The period's counts and averages over its eaten days, and its weight change.
void summarize_report(PeriodReport& report)
{
    const EatenSummary eaten = summarize_eaten(report.daily);
    ReportSummary& summary = report.summary;
    take_eaten_counts(summary, eaten);
    summary.avg_protein = eaten.per_day(eaten.protein);
    summary.avg_carbs = eaten.per_day(eaten.carbs);
    summary.avg_fat = eaten.per_day(eaten.fat);
    summary.avg_fiber = eaten.per_day(eaten.fiber);
    if (!report.weights.isEmpty()) {
        summary.first_weight = report.weights.first().weight;
        summary.last_weight = report.weights.last().weight;
        summary.weight_change = *summary.last_weight - *summary.first_weight;
    }
}

}  // namespace

PeriodReport AppRepository::period_report(const QString& start, const QString& end, const QString& today) const
{
    QDate from = date_or_throw(start);
    QDate to = date_or_throw(end);
    if (from > to) std::swap(from, to);
    PeriodReport report;
    report.start = iso(from);
    report.end = iso(to);

    // Eaten and planned days are listed, and empty days only for their words.
    for (const ReportDayRow& row : day_totals(report.start, report.end, today))
        if (row.kind != DayKind::empty || !row.feedback.trimmed().isEmpty() || !row.notes.trimmed().isEmpty())
            report.daily << row;
    {
        SQLite::Database db = _connect();
        {
            // The report has no use for snapshots, the bulk of every item row:
            // they are not even copied out of the database.
            SQLite::Statement query(db, std::string("SELECT ") + ITEM_COLUMNS_WITHOUT_SNAPSHOT + " " +
                                            ITEMS_IN_MEALS);
            bind_text(query, 1, report.start);
            bind_text(query, 2, report.end);
            // Years of items name only a few hundred foods and categories:
            // equal texts share one copy, a third of the rows' memory over
            // ten years.
            QSet<QString> texts;
            auto share = [&texts](QString& text) {
                auto it = texts.constFind(text);
                if (it == texts.cend()) it = texts.insert(text);
                text = *it;
            };
            QList<PeriodItemRow>* day_items = nullptr;
            QString day;
            while (query.executeStep()) {
                PeriodItemRow row = read_item_row(query);
                if (!day_items || row.day != day) {
                    // A day's list grew by doubling; ten years of them kept
                    // that spare room (a third of the items' memory) through
                    // the whole report.
                    if (day_items) day_items->squeeze();
                    day = row.day;
                    day_items = &report.items_by_day[day];
                }
                row.day = day;
                share(row.food_name);
                share(row.category);
                if (row.food_code) share(*row.food_code);
                *day_items << row;
            }
            if (day_items) day_items->squeeze();
        }
        {
            SQLite::Statement query(db, "SELECT day, weight FROM weights WHERE day BETWEEN ? AND ? ORDER BY day");
            bind_text(query, 1, report.start);
            bind_text(query, 2, report.end);
            report.weights = read_weights(query);
        }
        {
            SQLite::Statement query(db, "SELECT day, cintura, maluc, pit, cuixa, brac, altres FROM measurements "
                                        "WHERE day BETWEEN ? AND ? ORDER BY day");
            bind_text(query, 1, report.start);
            bind_text(query, 2, report.end);
            while (query.executeStep()) report.measurements << read_measurement_row(query);
        }
        {
            SQLite::Statement query(db, "SELECT monday, note FROM good_weeks WHERE monday BETWEEN ? AND ? "
                                        "ORDER BY monday");
            bind_text(query, 1, report.start);
            bind_text(query, 2, report.end);
            while (query.executeStep())
                report.good_weeks << GoodWeek{sqlite_util::text(query.getColumn(0)),
                                              sqlite_util::text(query.getColumn(1))};
        }
    }
    report.food_usage = report_food_usage(report);
    summarize_report(report);
    return report;
}

ProgressSummary AppRepository::progress_summary(const QString& today) const
{
    const QList<ReportDayRow> all_days = day_totals(today);
    QList<WeightRow> weights;
    {
        SQLite::Database db = _connect();
        SQLite::Statement query(db, "SELECT day, weight FROM weights ORDER BY day");
        weights = read_weights(query);
    }

    ProgressSummary summary;
    take_eaten_counts(summary, summarize_eaten(all_days));
    QList<HistoryRow> counted;
    for (const ReportDayRow& row : all_days)
        if (row.kind == DayKind::eaten) counted << history_row(row);
    summary.recent_days = counted.mid(std::max<qsizetype>(0, counted.size() - 30));

    if (!weights.isEmpty()) {
        summary.first_weight = weights.first().weight;
        summary.current_weight = weights.last().weight;
        summary.weight_change = *summary.current_weight - *summary.first_weight;
        summary.change_7 = weight_change_over(weights, 7);
        summary.change_30 = weight_change_over(weights, 30);
    }
    summary.weights = weights.mid(std::max<qsizetype>(0, weights.size() - 60));
    return summary;
}
