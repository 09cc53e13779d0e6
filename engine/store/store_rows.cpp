/*
 * Shared helpers of the personal store: they read SQLite columns into values, turning NULL into 0
 * or an absent value, bind values with a check that amounts are finite, parse dates and fill the
 * record structs from query rows. Each reader takes columns by position, so it must be fed the
 * matching SELECT: read_item_row the ITEM_COLUMNS order, read_day_totals DAY_TOTALS_SELECT.
 * weight_change_over works on weights ordered by day, as the store's queries return them.
 */
#include "engine/store/store_rows.h"

#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/foundation/dates.h"
#include "engine/store/eaten_days.h"
#include "engine/store/store_error.h"


#include <cmath>

using sqlite_util::s;

namespace store_rows {

QDate date_or_throw(const QString& day)
{
    // Surrounding spaces are ignored, but the error carries the text exactly as given.
    const std::optional<QDate> date = parse_iso(day.trimmed());
    if (!date) throw StoreError(StoreFailure::InvalidDate, {day});
    return *date;
}

std::optional<double> optional_double(const SQLite::Column& column)
{
    // NULL stays absent, so an empty field is told apart from 0.
    if (column.isNull()) return std::nullopt;
    return column.getDouble();
}

double double_or_zero(const SQLite::Column& column) { return column.isNull() ? 0.0 : column.getDouble(); }

// The 64-bit value is narrowed to int.
int int_or_zero(const SQLite::Column& column) { return column.isNull() ? 0 : int(column.getInt64()); }

std::optional<QString> optional_text(const SQLite::Column& column)
{
    if (column.isNull()) return std::nullopt;
    return sqlite_util::text(column);
}

// Every amount the store writes goes through here: an infinite value (or a
// NaN, which SQLite would store as NULL) never reaches a table, whatever
// produced it.
void bind_amount(SQLite::Statement& statement, int index, double value)
{
    if (!std::isfinite(value))
        throw StoreError(StoreFailure::NotFinite, {QString::number(value)}, QStringLiteral("ValueError"));
    statement.bind(index, value);
}

void bind_optional(SQLite::Statement& statement, int index, const std::optional<double>& value)
{
    // Absent binds SQL NULL; a present value still goes through the finite check.
    if (value)
        bind_amount(statement, index, *value);
    else
        statement.bind(index);
}

void bind_text(SQLite::Statement& statement, int index, const QString& text) { statement.bind(index, s(text)); }

void keep_day_nutrient_sums(SQLite::Database& db, const QString& day, const NutrientSums& sums)
{
    SQLite::Statement keep(db, "INSERT OR REPLACE INTO day_nutrient_sums (day, sums) VALUES (?, ?)");
    bind_text(keep, 1, day);
    const QByteArray bytes = sums.to_bytes();
    // The bytes are bound as a blob with their explicit length, so zero bytes inside them survive.
    keep.bind(2, bytes.constData(), int(bytes.size()));
    keep.exec();
}

bool setting_exists(SQLite::Database& db, const QString& key)
{
    SQLite::Statement query(db, "SELECT 1 FROM settings WHERE key = ?");
    bind_text(query, 1, key);
    // True as soon as one row matches; the stored value is not read.
    return query.executeStep();
}

void store_marker(SQLite::Database& db, const QString& key)
{
    // The marker's value is always '1'; setting_exists only tests that the key is there.
    SQLite::Statement store(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')");
    bind_text(store, 1, key);
    store.exec();
}

QString distribution_text(const QList<int>& distribution)
{
    QStringList pieces;
    // {30, 40, 30} gives "30,40,30"; an empty list gives an empty text.
    for (int share : distribution) pieces << QString::number(share);
    return pieces.join(QLatin1Char(','));
}

QList<int> distribution_list(const QString& text)
{
    QList<int> shares;
    // Empty pieces and ones that are not whole numbers are skipped: " 30, ,x,40" gives {30, 40}.
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int share = piece.trimmed().toInt(&ok);
        if (ok) shares << share;
    }
    return shares;
}

// Level 0, 1 or 2 of how strongly the next menu should answer a rating.
int rating_level(int matching, int good, bool last_matches)
{
    int level = 0;
    // With matching 1 and last_matches false the level stays 0; with matching 2 it is 1.
    if (matching >= 2 || last_matches) level = 1;
    // Matching 3 and good 1 gives 2; matching 3 and good 3 stays at 1.
    if (matching >= 3 && matching > good) level = 2;
    return level;
}

PeriodItemRow read_item_row(SQLite::Statement& query)
{
    PeriodItemRow row;
    row.day = sqlite_util::text(query.getColumn(0));
    row.meal_index = int_or_zero(query.getColumn(1));
    row.food_code = optional_text(query.getColumn(2));
    row.food_name = sqlite_util::text(query.getColumn(3));
    row.grams = double_or_zero(query.getColumn(4));
    row.kcal = double_or_zero(query.getColumn(5));
    row.protein = double_or_zero(query.getColumn(6));
    row.carbs = double_or_zero(query.getColumn(7));
    row.fat = double_or_zero(query.getColumn(8));
    row.fiber = double_or_zero(query.getColumn(9));
    row.category = sqlite_util::text(query.getColumn(10));
    // Kept as the stored UTF-8: a long period holds megabytes of snapshots.
    const SQLite::Column json = query.getColumn(11);
    // A NULL column gives nullptr here and an empty array; the length comes from getBytes, not
    // from a terminating zero.
    const char* utf8 = json.getText(nullptr);
    row.nutrition_json = utf8 ? QByteArray(utf8, json.getBytes()) : QByteArray();
    return row;
}

MeasurementRow read_measurement_row(SQLite::Statement& query)
{
    MeasurementRow row;
    row.day = sqlite_util::text(query.getColumn(0));
    row.cintura = optional_double(query.getColumn(1));
    row.maluc = optional_double(query.getColumn(2));
    row.pit = optional_double(query.getColumn(3));
    row.cuixa = optional_double(query.getColumn(4));
    row.brac = optional_double(query.getColumn(5));
    row.altres = sqlite_util::text(query.getColumn(6));
    return row;
}

QList<WeightRow> read_weights(SQLite::Statement& query)
{
    QList<WeightRow> rows;
    while (query.executeStep())
        rows << WeightRow{sqlite_util::text(query.getColumn(0)), double_or_zero(query.getColumn(1))};
    return rows;
}

QList<ReportDayRow> read_day_totals(SQLite::Statement& query, const QString& today)
{
    QList<ReportDayRow> days;
    while (query.executeStep()) {
        ReportDayRow row;
        row.day = sqlite_util::text(query.getColumn(0));
        row.target_kcal = int_or_zero(query.getColumn(1));
        row.meal_count = int_or_zero(query.getColumn(2));
        row.distribution = sqlite_util::text(query.getColumn(3));
        row.pica_kcal = int_or_zero(query.getColumn(4));
        row.feedback = sqlite_util::text(query.getColumn(5));
        row.notes = sqlite_util::text(query.getColumn(6));
        row.food_kcal = double_or_zero(query.getColumn(7));
        row.protein = double_or_zero(query.getColumn(8));
        row.carbs = double_or_zero(query.getColumn(9));
        row.fat = double_or_zero(query.getColumn(10));
        row.fiber = double_or_zero(query.getColumn(11));
        row.items = int_or_zero(query.getColumn(12));
        // Pica-pica adds to the items' kcal: 1500.5 + 200 gives 1700.5.
        row.total_kcal = row.food_kcal + row.pica_kcal;
        // The kind rests on the item count, not on kcal, so a day whose only item has 0 kcal still
        // counts as eaten.
        row.kind = day_kind(row.day, today, row.items, row.pica_kcal);
        days << row;
    }
    return days;
}

HistoryRow history_row(const ReportDayRow& day)
{
    // The nutrients, meal count, distribution and item count are left out.
    HistoryRow row;
    row.day = day.day;
    row.target_kcal = day.target_kcal;
    row.pica_kcal = day.pica_kcal;
    row.feedback = day.feedback;
    row.notes = day.notes;
    row.food_kcal = day.food_kcal;
    row.total_kcal = day.total_kcal;
    row.kind = day.kind;
    return row;
}

// The change from the last weight dated on or before `days` days before the
// latest one; absent when no weight is that old.
std::optional<double> weight_change_over(const QList<WeightRow>& weights, int days)
{
    if (weights.isEmpty()) return std::nullopt;
    const WeightRow& latest = weights.last();
    const std::optional<QDate> latest_date = parse_iso(latest.day);
    if (!latest_date) return std::nullopt;
    // With days 7 and a latest weight on day D, the cutoff is D minus 7; an unreadable latest day
    // gives no change.
    const QString cutoff = iso(latest_date->addDays(-days));
    std::optional<double> reference;
    for (const WeightRow& row : weights) {
        // The weights must be ordered by day: the loop stops at the first one past the cutoff and
        // keeps the last one before it. Weights of 82.0 at D−10 and 81.0 at D−6, and 80.0 on D,
        // give 80.0 − 82.0 = −2.0.
        if (row.day > cutoff) break;
        reference = row.weight;
    }
    if (!reference) return std::nullopt;
    return latest.weight - *reference;
}

}  // namespace store_rows
