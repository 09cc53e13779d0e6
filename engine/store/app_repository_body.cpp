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
#include "engine/nutrients/nutrient_sums.h"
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
    // INSERT OR REPLACE replaces a row only on a uniqueness conflict, so keeping one weight per
    // day depends on the weights table having a unique key on day.
    SQLite::Statement upsert(db, "INSERT OR REPLACE INTO weights (day, weight) VALUES (?, ?)");
    bind_text(upsert, 1, day);
    bind_amount(upsert, 2, weight);
    upsert.exec();
}

// Returns nullopt when the day has no row. When a row exists, optional_double decides what a
// stored NULL weight becomes.
std::optional<double> AppRepository::load_weight(const QString& day) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT weight FROM weights WHERE day = ?");
    bind_text(query, 1, day);
    if (!query.executeStep()) return std::nullopt;
    return optional_double(query.getColumn(0));
}

// Deleting a day that has no weight is not an error; the statement simply affects no rows.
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
    // The inner query takes the newest rows and the outer one puts them back in ascending order.
    // For example, a limit of 3 over days 1 to 5 returns days 3, 4 and 5, oldest first.
    SQLite::Statement query(db, "SELECT day, weight FROM (SELECT day, weight FROM weights ORDER BY day DESC LIMIT ?) "
                                "ORDER BY day");
    // A negative limit is clamped to 0, which returns no rows; SQLite treats a negative LIMIT as
    // no limit at all.
    query.bind(1, std::max(0, limit));
    return read_weights(query);
}

// Either stores a full row for the day or removes it. Because of this, every row written here
// carries at least one measurement or a non-blank note.
void AppRepository::save_measurements(const QString& day, std::optional<double> cintura, std::optional<double> maluc,
                                      std::optional<double> pit, std::optional<double> cuixa,
                                      std::optional<double> brac, const QString& altres) const
{
    SQLite::Database db = _connect();
    // altres made only of whitespace, such as "  ", counts as empty. A day with nothing else then
    // loses its row, just as with an empty string.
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
    // Each value passes through bind_optional on its own, so a row can hold some measurements and
    // not others, such as only cintura.
    bind_optional(upsert, 2, cintura);
    bind_optional(upsert, 3, maluc);
    bind_optional(upsert, 4, pit);
    bind_optional(upsert, 5, cuixa);
    bind_optional(upsert, 6, brac);
    // altres is stored exactly as given; the trimming above is used only for the emptiness test.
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
    // Both lists cover the same inclusive start to end range. A day with no items still appears in
    // rows.days, and items are read by a second statement on the same connection.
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
    // ITEMS_IN_MEALS takes the range as its first and second parameters.
    // for_each_day_nutrient_sums binds the same pair to a single day.
    SQLite::Statement query(db, std::string("SELECT ") + ITEM_COLUMNS + " " + ITEMS_IN_MEALS);
    bind_text(query, 1, start);
    bind_text(query, 2, end);
    while (query.executeStep()) rows.items << read_item_row(query);
    return rows;
}

// Calls visit once for each saved day in the range. Days with decodable stored sums come first, in
// day order; then the remaining days follow in day order, summed from their items. The result is
// therefore not one chronological sequence. Returns false as soon as one item snapshot fails to
// parse, and days visited before that point stay visited.
bool AppRepository::for_each_day_nutrient_sums(
    const QString& start, const QString& end,
    const std::function<void(const QString&, const NutrientSums&)>& visit) const
{
    // Read through SQLite's own small page cache rather than a memory map:
    // the days summed from their items would otherwise count as the engine's
    // memory.
    SQLite::Database db = _connect();
    // Collects days whose sums blob is NULL (no joined row) or that from_bytes rejects.
    QStringList unsummed;
    {
        SQLite::Statement query(db, "SELECT d.day, s.sums FROM days d LEFT JOIN day_nutrient_sums s ON s.day = d.day "
                                    "WHERE d.day BETWEEN ? AND ? ORDER BY d.day");
        bind_text(query, 1, start);
        bind_text(query, 2, end);
        while (query.executeStep()) {
            const SQLite::Column kept = query.getColumn(1);
            const std::optional<NutrientSums> sums =
                kept.isNull() ? std::nullopt
                              : NutrientSums::from_bytes(QByteArrayView(static_cast<const char*>(kept.getBlob()),
                                                                        kept.getBytes()));
            if (sums)
                visit(sqlite_util::text(query.getColumn(0)), *sums);
            else
                unsummed << sqlite_util::text(query.getColumn(0));
        }
    }
    // When every day had stored sums, nothing is recomputed or written.
    if (unsummed.isEmpty()) return true;

    QList<std::pair<QString, NutrientSums>> summed;
    {
        // Prepared once and reused for each day. reset keeps the old bindings, which the next
        // day's bind_text calls overwrite.
        SQLite::Statement items(db, std::string("SELECT m.grams, m.kcal, m.nutrition_json ") + ITEMS_IN_MEALS);
        for (const QString& day : unsummed) {
            // Binding the same day as both ends narrows the item range to that one day.
            bind_text(items, 1, day);
            bind_text(items, 2, day);
            NutrientSums sums;
            while (items.executeStep()) {
                const SQLite::Column json = items.getColumn(2);
                // With nullptr as the default, a NULL nutrition_json yields a null pointer, and
                // the parser then receives an empty view.
                const char* utf8 = json.getText(nullptr);
                const std::optional<NutrientSnapshot> snapshot =
                    parse_snapshot_utf8(utf8 ? QByteArrayView(utf8, json.getBytes()) : QByteArrayView());
                // One unparsable snapshot ends the whole call before anything is kept, including
                // days already summed in this loop.
                if (!snapshot) return false;
                // A NULL grams or kcal value counts as 0 in the sum.
                sums.add(double_or_zero(items.getColumn(0)), double_or_zero(items.getColumn(1)), *snapshot);
            }
            items.reset();
            visit(day, sums);
            // Sums are kept in memory so that all writes happen after reading, in one transaction.
            summed.append({day, std::move(sums)});
        }
    }
    // A read-only repository recomputes these days on every call and never stores the result.
    if (read_only_) return true;
    // Kept for the next reading. Only a help: a store that cannot be written
    // just now (locked by another writer) is summed again next time.
    try {
        // If any write throws, tx is destroyed uncommitted and rolls back, so either every
        // recomputed day is kept or none is.
        SQLite::Transaction tx(db);
        for (const auto& [day, sums] : summed) keep_day_nutrient_sums(db, day, sums);
        tx.commit();
    } catch (const SQLite::Exception&) {
    }
    return true;
}

// min_value and max_value can be absent independently, for example a target with only a maximum.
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

// Every column is rewritten. With nutrient_key as the table's key, saving only a maximum therefore
// drops a minimum stored earlier.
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

// Rows are sorted by key, then newest date, then highest id, so the first row seen for each key is
// its latest one. When two results share a date, the larger id wins.
QMap<QString, LabResult> AppRepository::latest_lab_results() const
{
    QMap<QString, LabResult> latest;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT nutrient_key, analysis_date, value, unit, note, id FROM lab_results "
                                "ORDER BY nutrient_key, analysis_date DESC, id DESC");
    while (query.executeStep()) {
        const QString key = sqlite_util::text(query.getColumn(0));
        if (latest.contains(key)) continue;
        // A NULL value is read as 0.
        latest.insert(key, LabResult{key, sqlite_util::text(query.getColumn(1)), double_or_zero(query.getColumn(2)),
                                     sqlite_util::text(query.getColumn(3)), sqlite_util::text(query.getColumn(4)),
                                     query.getColumn(5).getInt64()});
    }
    return latest;
}

// A plain INSERT, so results build up as a history; latest_lab_results picks the newest one for
// each key.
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
