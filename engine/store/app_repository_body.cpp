// AppRepository: Weights, body measurements, and the nutrition records (period rows,
// targets, lab results).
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

// --- Body records --------------------------------------------------------

void AppRepository::save_weight(const QString& day, double weight) const
{
    SQLite::Database db = _connect();
    SQLite::Statement upsert(db, "INSERT OR REPLACE INTO weights (day, weight) VALUES (?, ?)");
    bind_text(upsert, 1, day);
    bind_amount(upsert, 2, weight);
    upsert.exec();
}

std::optional<double> AppRepository::load_weight(const QString& day) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT weight FROM weights WHERE day = ?");
    bind_text(query, 1, day);
    if (!query.executeStep()) return std::nullopt;
    return optional_double(query.getColumn(0));
}

void AppRepository::delete_weight(const QString& day) const
{
    SQLite::Database db = _connect();
    SQLite::Statement remove(db, "DELETE FROM weights WHERE day = ?");
    bind_text(remove, 1, day);
    remove.exec();
}

QList<WeightRow> AppRepository::recent_weights(int limit) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT day, weight FROM (SELECT day, weight FROM weights ORDER BY day DESC LIMIT ?) "
                                "ORDER BY day");
    query.bind(1, std::max(0, limit));
    return read_weights(query);
}

void AppRepository::save_measurements(const QString& day, std::optional<double> cintura, std::optional<double> maluc,
                                      std::optional<double> pit, std::optional<double> cuixa,
                                      std::optional<double> brac, const QString& altres) const
{
    SQLite::Database db = _connect();
    if (!cintura && !maluc && !pit && !cuixa && !brac && altres.trimmed().isEmpty()) {
        // Nothing measured: a row of blanks would print as a measurement.
        SQLite::Statement remove(db, "DELETE FROM measurements WHERE day = ?");
        bind_text(remove, 1, day);
        remove.exec();
        return;
    }
    SQLite::Statement upsert(db, "INSERT OR REPLACE INTO measurements (day, cintura, maluc, pit, cuixa, brac, altres) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)");
    bind_text(upsert, 1, day);
    bind_optional(upsert, 2, cintura);
    bind_optional(upsert, 3, maluc);
    bind_optional(upsert, 4, pit);
    bind_optional(upsert, 5, cuixa);
    bind_optional(upsert, 6, brac);
    bind_text(upsert, 7, altres);
    upsert.exec();
}

std::optional<MeasurementRow> AppRepository::load_measurements(const QString& day) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT day, cintura, maluc, pit, cuixa, brac, altres FROM measurements WHERE day = ?");
    bind_text(query, 1, day);
    if (!query.executeStep()) return std::nullopt;
    return read_measurement_row(query);
}

// --- Nutrition -----------------------------------------------------------

NutritionPeriodRows AppRepository::nutrition_period_rows(const QString& start, const QString& end) const
{
    NutritionPeriodRows rows;
    SQLite::Database db = _connect();
    // A long period reads megabytes of snapshots; mapping the file spares
    // copying every page into this short-lived connection's cache.
    db.exec("PRAGMA mmap_size = 268435456");
    {
        SQLite::Statement query(db, "SELECT day, target_kcal, pica_kcal FROM days WHERE day BETWEEN ? AND ? "
                                    "ORDER BY day");
        bind_text(query, 1, start);
        bind_text(query, 2, end);
        while (query.executeStep())
            rows.days << PeriodDayRow{sqlite_util::text(query.getColumn(0)), int_or_zero(query.getColumn(1)),
                                      int_or_zero(query.getColumn(2))};
    }
    SQLite::Statement query(db, std::string("SELECT ") + ITEM_COLUMNS + " " + ITEMS_IN_MEALS);
    bind_text(query, 1, start);
    bind_text(query, 2, end);
    while (query.executeStep()) rows.items << read_item_row(query);
    return rows;
}

QList<PeriodDayRow> AppRepository::for_each_period_item(
    const QString& start, const QString& end, const std::function<bool(const PeriodItemSnapshot&)>& visit) const
{
    QList<PeriodDayRow> days;
    // Read through SQLite's own small page cache rather than a memory map:
    // ten years of items would otherwise all count as the engine's memory.
    SQLite::Database db = _connect();
    {
        SQLite::Statement query(db, "SELECT day, target_kcal, pica_kcal FROM days WHERE day BETWEEN ? AND ? "
                                    "ORDER BY day");
        bind_text(query, 1, start);
        bind_text(query, 2, end);
        while (query.executeStep())
            days << PeriodDayRow{sqlite_util::text(query.getColumn(0)), int_or_zero(query.getColumn(1)),
                                 int_or_zero(query.getColumn(2))};
    }
    SQLite::Statement query(db, std::string("SELECT m.day, m.grams, m.kcal, m.nutrition_json ") + ITEMS_IN_MEALS);
    bind_text(query, 1, start);
    bind_text(query, 2, end);
    auto view = [&query](int index) {
        const SQLite::Column column = query.getColumn(index);
        const char* utf8 = column.getText(nullptr);
        return utf8 ? QByteArrayView(utf8, column.getBytes()) : QByteArrayView();
    };
    while (query.executeStep()) {
        PeriodItemSnapshot item;
        item.grams = double_or_zero(query.getColumn(1));
        item.kcal = double_or_zero(query.getColumn(2));
        item.nutrition_json = view(3);
        item.day = view(0);
        if (!visit(item)) break;
    }
    return days;
}

QMap<QString, NutritionTarget> AppRepository::nutrition_targets() const
{
    QMap<QString, NutritionTarget> targets;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT nutrient_key, min_value, max_value, unit FROM nutrition_targets");
    while (query.executeStep())
        targets.insert(sqlite_util::text(query.getColumn(0)),
                       NutritionTarget{optional_double(query.getColumn(1)), optional_double(query.getColumn(2)),
                                       sqlite_util::text(query.getColumn(3))});
    return targets;
}

void AppRepository::save_nutrition_target(const QString& nutrient_key, std::optional<double> min_value,
                                          std::optional<double> max_value, const QString& unit) const
{
    SQLite::Database db = _connect();
    SQLite::Statement upsert(db, "INSERT OR REPLACE INTO nutrition_targets (nutrient_key, min_value, max_value, unit) "
                                 "VALUES (?, ?, ?, ?)");
    bind_text(upsert, 1, nutrient_key);
    bind_optional(upsert, 2, min_value);
    bind_optional(upsert, 3, max_value);
    bind_text(upsert, 4, unit);
    upsert.exec();
}

void AppRepository::delete_nutrition_target(const QString& nutrient_key) const
{
    SQLite::Database db = _connect();
    SQLite::Statement remove(db, "DELETE FROM nutrition_targets WHERE nutrient_key = ?");
    bind_text(remove, 1, nutrient_key);
    remove.exec();
}

QMap<QString, LabResult> AppRepository::latest_lab_results() const
{
    QMap<QString, LabResult> latest;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT nutrient_key, analysis_date, value, unit, note, id FROM lab_results "
                                "ORDER BY nutrient_key, analysis_date DESC, id DESC");
    while (query.executeStep()) {
        const QString key = sqlite_util::text(query.getColumn(0));
        if (latest.contains(key)) continue;
        latest.insert(key, LabResult{key, sqlite_util::text(query.getColumn(1)), double_or_zero(query.getColumn(2)),
                                     sqlite_util::text(query.getColumn(3)), sqlite_util::text(query.getColumn(4)),
                                     query.getColumn(5).getInt64()});
    }
    return latest;
}

void AppRepository::add_lab_result(const QString& nutrient_key, const QString& analysis_date, double value,
                                   const QString& unit, const QString& note) const
{
    SQLite::Database db = _connect();
    SQLite::Statement insert(db, "INSERT INTO lab_results (nutrient_key, analysis_date, value, unit, note) "
                                 "VALUES (?, ?, ?, ?, ?)");
    bind_text(insert, 1, nutrient_key);
    bind_text(insert, 2, analysis_date);
    bind_amount(insert, 3, value);
    bind_text(insert, 4, unit);
    bind_text(insert, 5, note);
    insert.exec();
}
