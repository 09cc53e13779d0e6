#pragma once
// What the personal store's files share: reading and binding columns, the
// day-row and item-row queries and their readers. Internal to engine/store.
#include "engine/nutrients/nutrient_sums.h"
#include "engine/store/app_repository.h"

#include <QDate>
#include <QList>
#include <QString>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <optional>

namespace store_rows {

inline const QString RATING_HUNGRY = QStringLiteral("He tingut gana");
inline const QString RATING_HARD = QStringLiteral("M'ha costat");
inline constexpr const char* ITEM_COLUMNS =
    "m.day, m.meal_index, m.food_code, m.food_name, m.grams, m.kcal, m.protein, "
    "m.carbs, m.fat, m.fiber, m.category, m.nutrition_json";
inline constexpr const char* ITEM_COLUMNS_WITHOUT_SNAPSHOT =
    "m.day, m.meal_index, m.food_code, m.food_name, m.grams, m.kcal, "
    "m.protein, m.carbs, m.fat, m.fiber, m.category, ''";
// The items of the period's days as each day loads them: rows of meals at or
// beyond a day's meal count stay stored but count for nothing.
inline constexpr const char* ITEMS_IN_MEALS =
    "FROM meal_items m JOIN days d ON d.day = m.day AND m.meal_index < d.meal_count "
    "WHERE m.day BETWEEN ? AND ? ORDER BY m.day, m.meal_index, m.id";
// Every day row the query selects (columns of DAY_TOTALS_SELECT) with the
// sums of the items in its meals, each with its kind as of `today`.
inline constexpr const char* DAY_TOTALS_SELECT =
    "SELECT d.day, d.target_kcal, d.meal_count, d.distribution, d.pica_kcal, d.feedback, d.notes, "
    "COALESCE(SUM(m.kcal), 0), COALESCE(SUM(m.protein), 0), COALESCE(SUM(m.carbs), 0), "
    "COALESCE(SUM(m.fat), 0), COALESCE(SUM(m.fiber), 0), COUNT(m.id) "
    "FROM days d LEFT JOIN meal_items m ON m.day = d.day AND m.meal_index < d.meal_count ";

QDate date_or_throw(const QString& day);
std::optional<double> optional_double(const SQLite::Column& column);
double double_or_zero(const SQLite::Column& column);
int int_or_zero(const SQLite::Column& column);
std::optional<QString> optional_text(const SQLite::Column& column);
// Every amount the store writes goes through here: an infinite value (or a
// NaN, which SQLite would store as NULL) never reaches a table, whatever
// produced it.
void bind_amount(SQLite::Statement& statement, int index, double value);
void bind_optional(SQLite::Statement& statement, int index, const std::optional<double>& value);
void bind_text(SQLite::Statement& statement, int index, const QString& text);
bool setting_exists(SQLite::Database& db, const QString& key);
// Keeps `sums` as the day's nutrient sums, in the caller's transaction.
void keep_day_nutrient_sums(SQLite::Database& db, const QString& day, const NutrientSums& sums);
void store_marker(SQLite::Database& db, const QString& key);
QString distribution_text(const QList<int>& distribution);
QList<int> distribution_list(const QString& text);
// Level 0, 1 or 2 of how strongly the next menu should answer a rating.
int rating_level(int matching, int good, bool last_matches);
PeriodItemRow read_item_row(SQLite::Statement& query);
MeasurementRow read_measurement_row(SQLite::Statement& query);
QList<WeightRow> read_weights(SQLite::Statement& query);
QList<ReportDayRow> read_day_totals(SQLite::Statement& query, const QString& today);
HistoryRow history_row(const ReportDayRow& day);
// The change from the last weight dated on or before `days` days before the
// latest one; absent when no weight is that old.
std::optional<double> weight_change_over(const QList<WeightRow>& weights, int days);

}  // namespace store_rows
