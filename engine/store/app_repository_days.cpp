// AppRepository: Days saved, copied and rated, and the usage history the generator and the
// history window read.
#include "engine/store/app_repository.h"

#include "common/cartridge_db.h"
#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "engine/store/store_error.h"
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

// --- Days ----------------------------------------------------------------

std::unique_ptr<CartridgeConnection> AppRepository::_open_cartridge() const
{
    // Returns null when no food database path is set or the path is not a regular file, such as a
    // directory. _write_day then stores snapshots without values.
    if (food_db_.isEmpty() || !QFileInfo(food_db_).isFile()) return nullptr;
    return std::make_unique<CartridgeConnection>(food_db_);
}

// Upserts the day row, replaces all of its meal items, and keeps the summed nutrients when every
// counted item's snapshot reparses. It opens no transaction itself: every caller in this file
// wraps it in one, so a failure halfway rolls back the whole day.
void AppRepository::_write_day(SQLite::Database& db, CartridgeConnection* cartridge, const QString& day, int target,
                               int meal_count, const QString& distribution, const QString& notes, int pica_kcal,
                               const DayMenu& items_by_meal)
{
    {
        // The rating is left alone: it belongs to the day, not to its menu.
        SQLite::Statement upsert(db, "INSERT INTO days (day, target_kcal, meal_count, distribution, notes, pica_kcal) "
                                     "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (day) DO UPDATE SET "
                                     "target_kcal = excluded.target_kcal, meal_count = excluded.meal_count, "
                                     "distribution = excluded.distribution, notes = excluded.notes, "
                                     "pica_kcal = excluded.pica_kcal");
        bind_text(upsert, 1, day);
        upsert.bind(2, target);
        upsert.bind(3, meal_count);
        bind_text(upsert, 4, distribution);
        bind_text(upsert, 5, notes);
        upsert.bind(6, pica_kcal);
        upsert.exec();
    }
    {
        // All old items of the day are removed first. Re-saving a day with fewer items therefore
        // leaves none of the previous ones behind.
        SQLite::Statement remove(db, "DELETE FROM meal_items WHERE day = ?");
        bind_text(remove, 1, day);
        remove.exec();
    }

    // Portions are gathered in the same meal-then-item order as the insert loop below, so
    // snapshots[position] matches each item. Both loops must keep that order.
    QList<SnapshotRequest> portions;
    for (const Meal& meal : items_by_meal)
        for (const MenuItem& item : meal) portions << SnapshotRequest{item.code_text(), item.grams};
    // Without a cartridge file every item still gets a snapshot, without values.
    const QList<NutrientSnapshot> snapshots = food_snapshots(cartridge, db, portions);

    SQLite::Statement insert(db, "INSERT INTO meal_items (day, meal_index, food_code, food_name, grams, kcal, "
                                 "protein, carbs, fat, fiber, category, nutrition_json) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // position runs across all meals rather than restarting for each meal.
    int position = 0;
    NutrientSums sums;
    bool summable = true;
    for (int meal_index = 0; meal_index < items_by_meal.size(); ++meal_index) {
        for (const MenuItem& item : items_by_meal[meal_index]) {
            bind_text(insert, 1, day);
            insert.bind(2, meal_index);
            // An item without a code stores NULL. recent_food_codes filters such rows out, and
            // week_usage skips them.
            if (item.code)
                bind_text(insert, 3, *item.code);
            else
                insert.bind(3);
            bind_text(insert, 4, item.name);
            bind_amount(insert, 5, item.grams);
            bind_amount(insert, 6, item.kcal);
            bind_amount(insert, 7, item.protein);
            bind_amount(insert, 8, item.carbs);
            bind_amount(insert, 9, item.fat);
            bind_amount(insert, 10, item.fiber);
            bind_text(insert, 11, item.category);
            const QString json = snapshot_json(snapshots[position++]);
            bind_text(insert, 12, json);
            insert.exec();
            // reset allows the same prepared statement to be reused for the next item.
            insert.reset();
            // Summed from the stored text, exactly as a reading of the items would.
            if (meal_index < meal_count) {
                if (const std::optional<NutrientSnapshot> stored = parse_snapshot_json(json))
                    sums.add(item.grams, item.kcal, *stored);
                else
                    summable = false;
            }
        }
    }
    // If any counted item fails to reparse, this call writes no sums for the day.
    if (summable) keep_day_nutrient_sums(db, day, sums);
}

// Writes the day and the given settings in one transaction. If anything throws, neither the day
// nor any setting changes.
void AppRepository::save_day(const QString& day, int target, int meal_count, const QList<int>& distribution,
                             const QString& notes, int pica_kcal, const DayMenu& items_by_meal,
                             const QMap<QString, QString>& settings) const
{
    SQLite::Database db = _connect();
    SQLite::Transaction tx(db);
    const std::unique_ptr<CartridgeConnection> cartridge = _open_cartridge();
    _write_day(db, cartridge.get(), day, target, meal_count, distribution_text(distribution), notes, pica_kcal,
               items_by_meal);
    // Each key in settings overwrites its stored value; an empty map leaves the settings as they
    // are.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        SQLite::Statement put(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
        bind_text(put, 1, it.key());
        bind_text(put, 2, it.value());
        put.exec();
    }
    tx.commit();
}

// All days share one connection, one cartridge opening and one transaction. A failure on any day
// therefore keeps none of them.
void AppRepository::save_days(const QList<DaySave>& days) const
{
    SQLite::Database db = _connect();
    SQLite::Transaction tx(db);
    const std::unique_ptr<CartridgeConnection> cartridge = _open_cartridge();
    for (const DaySave& d : days)
        _write_day(db, cartridge.get(), d.day, d.target, d.meal_count, distribution_text(d.distribution), d.notes,
                   d.pica_kcal, d.items);
    tx.commit();
}

// Returns nullopt only when the day row is missing. A saved day with no items comes back with
// meal_count empty meals. nutrition_json is not read, so a day rewritten from this record gets
// fresh snapshots from the cartridge.
std::optional<DayRecord> AppRepository::_read_day(SQLite::Database& db, const QString& day)
{
    DayRecord record;
    {
        SQLite::Statement query(db, "SELECT target_kcal, meal_count, distribution, notes, pica_kcal, feedback "
                                    "FROM days WHERE day = ?");
        bind_text(query, 1, day);
        if (!query.executeStep()) return std::nullopt;
        record.target_kcal = int_or_zero(query.getColumn(0));
        record.meal_count = int_or_zero(query.getColumn(1));
        record.distribution = distribution_list(sqlite_util::text(query.getColumn(2)));
        record.notes = sqlite_util::text(query.getColumn(3));
        record.pica_kcal = int_or_zero(query.getColumn(4));
        record.feedback = sqlite_util::text(query.getColumn(5));
    }
    // One list per meal lets items be placed by meal_index. A meal_count of 0 or less gives no
    // meals, and every item is then skipped.
    record.items = DayMenu(std::max(0, record.meal_count));
    SQLite::Statement items(db, "SELECT meal_index, food_code, food_name, grams, kcal, protein, carbs, fat, fiber, "
                                "category FROM meal_items WHERE day = ? ORDER BY meal_index, id");
    bind_text(items, 1, day);
    while (items.executeStep()) {
        const int meal_index = int_or_zero(items.getColumn(0));
        // Items of meals beyond the day's count stay stored but are not shown.
        if (meal_index < 0 || meal_index >= record.items.size()) continue;
        MenuItem item;
        // A NULL food_code is read through optional_text.
        item.code = optional_text(items.getColumn(1));
        item.name = sqlite_util::text(items.getColumn(2));
        item.grams = double_or_zero(items.getColumn(3));
        item.kcal = double_or_zero(items.getColumn(4));
        item.protein = double_or_zero(items.getColumn(5));
        item.carbs = double_or_zero(items.getColumn(6));
        item.fat = double_or_zero(items.getColumn(7));
        item.fiber = double_or_zero(items.getColumn(8));
        item.category = sqlite_util::text(items.getColumn(9));
        record.items[meal_index] << item;
    }
    return record;
}

std::optional<DayRecord> AppRepository::load_day(const QString& day) const
{
    SQLite::Database db = _connect();
    return _read_day(db, day);
}

// True whenever the day row exists, even if the day has no items.
bool AppRepository::day_exists(const QString& day) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT 1 FROM days WHERE day = ?");
    bind_text(query, 1, day);
    return query.executeStep();
}

// Returns false when the source has no day row; nothing is written in that case. Otherwise the
// target's items, notes and pica are fully overwritten. Notes become empty and pica 0 unless
// copy_notes or copy_pica ask for them.
bool AppRepository::_copy_day(SQLite::Database& db, CartridgeConnection* cartridge, const QString& source,
                              const QString& target, bool copy_notes, bool copy_pica)
{
    const std::optional<DayRecord> record = _read_day(db, source);
    if (!record) return false;
    // record->items holds only the meals within meal_count, so stored items of extra meals in the
    // source are not copied.
    _write_day(db, cartridge, target, record->target_kcal, record->meal_count,
               distribution_text(record->distribution), copy_notes ? record->notes : QString(),
               copy_pica ? record->pica_kcal : 0, record->items);
    // A copied menu has not been lived yet: it starts without a rating.
    SQLite::Statement clear(db, "UPDATE days SET feedback = '' WHERE day = ?");
    bind_text(clear, 1, target);
    clear.exec();
    return true;
}

// The same-day check throws before any connection opens. When the source is missing, tx is
// destroyed uncommitted and the target stays as it was.
bool AppRepository::copy_day(const QString& source, const QString& target, bool copy_notes, bool copy_pica) const
{
    if (source == target)
        throw StoreError(StoreFailure::SameDay, {}, QStringLiteral("ValueError"));
    SQLite::Database db = _connect();
    SQLite::Transaction tx(db);
    const std::unique_ptr<CartridgeConnection> cartridge = _open_cartridge();
    if (!_copy_day(db, cartridge.get(), source, target, copy_notes, copy_pica)) return false;
    tx.commit();
    return true;
}

// date_or_throw parses both days before anything else. Neither day is checked to be a Monday: day
// N after source is copied onto day N after target. Source days without a row are skipped and
// leave their target days untouched, so the result is between 0 and 7.
int AppRepository::copy_week(const QString& source_monday, const QString& target_monday) const
{
    const QDate source = date_or_throw(source_monday);
    const QDate target = date_or_throw(target_monday);
    // A week copied onto itself would only lose its notes, pica-pica and ratings.
    if (source == target)
        throw StoreError(StoreFailure::SameWeek, {}, QStringLiteral("ValueError"));
    SQLite::Database db = _connect();
    SQLite::Transaction tx(db);
    const std::unique_ptr<CartridgeConnection> cartridge = _open_cartridge();
    int copied = 0;
    for (int offset = 0; offset < 7; ++offset)
        if (_copy_day(db, cartridge.get(), iso(source.addDays(offset)), iso(target.addDays(offset)), false, false))
            ++copied;
    tx.commit();
    return copied;
}

// MIN over an empty table still returns one row holding NULL. The empty case therefore reaches
// optional_text rather than the early return.
std::optional<QString> AppRepository::first_saved_day() const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT MIN(day) FROM days");
    if (!query.executeStep()) return std::nullopt;
    return optional_text(query.getColumn(0));
}

// A day without a row is not created, so the rating is dropped until the day has been saved.
void AppRepository::set_day_feedback(const QString& day, const QString& feedback) const
{
    SQLite::Database db = _connect();
    SQLite::Statement update(db, "UPDATE days SET feedback = ? WHERE day = ?");
    bind_text(update, 1, feedback);
    bind_text(update, 2, day);
    update.exec();
}

// Returns an empty string both for a missing day and for a day with no rating.
QString AppRepository::get_day_feedback(const QString& day) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT feedback FROM days WHERE day = ?");
    bind_text(query, 1, day);
    if (!query.executeStep()) return QString();
    return sqlite_util::text(query.getColumn(0));
}

// Marking the same monday again only replaces its note.
void AppRepository::mark_good_week(const QString& monday, const QString& note) const
{
    SQLite::Database db = _connect();
    SQLite::Statement upsert(db, "INSERT INTO good_weeks (monday, note) VALUES (?, ?) "
                                 "ON CONFLICT (monday) DO UPDATE SET note = excluded.note");
    bind_text(upsert, 1, monday);
    bind_text(upsert, 2, note);
    upsert.exec();
}

// Newest weeks first; a negative limit is clamped to 0.
QList<GoodWeek> AppRepository::good_weeks(int limit) const
{
    QList<GoodWeek> weeks;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT monday, note FROM good_weeks ORDER BY monday DESC LIMIT ?");
    query.bind(1, std::max(0, limit));
    while (query.executeStep())
        weeks << GoodWeek{sqlite_util::text(query.getColumn(0)), sqlite_util::text(query.getColumn(1))};
    return weeks;
}

// Adds up pica over every other saved day, with NULLs ignored and 0 when there are none. For
// example, days holding 100, 250 and 80, with the 80 one excluded, give 350.
int AppRepository::pica_total_except(const QString& day) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT COALESCE(SUM(pica_kcal), 0) FROM days WHERE day <> ?");
    bind_text(query, 1, day);
    query.executeStep();
    return int(query.getColumn(0).getInt64());
}

// --- Usage history -------------------------------------------------------

QSet<QString> AppRepository::recent_food_codes(const QString& before, int days_back) const
{
    // A window of 0 or less returns before before is parsed, so an invalid date is not reported
    // then. The window is half-open: days_back 7 before day D covers D-7 to D-1, leaving out D
    // itself.
    QSet<QString> codes;
    if (days_back <= 0) return codes;
    const QDate end = date_or_throw(before);
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT DISTINCT food_code FROM meal_items "
                                "WHERE day >= ? AND day < ? AND food_code IS NOT NULL");
    bind_text(query, 1, iso(end.addDays(-days_back)));
    bind_text(query, 2, iso(end));
    while (query.executeStep()) codes.insert(sqlite_util::text(query.getColumn(0)));
    return codes;
}

// Uses the same half-open window as recent_food_codes. Ratings are trimmed and blank ones skipped.
// Because of ORDER BY day, last_feedback ends as the rating of the latest rated day, and each
// level also depends on whether that latest rating was hunger or difficulty.
FeedbackProfile AppRepository::feedback_profile(const QString& before, int days_back) const
{
    FeedbackProfile profile;
    if (days_back <= 0) return profile;
    const QDate end = date_or_throw(before);
    FeedbackCounts counts;
    {
        SQLite::Database db = _connect();
        SQLite::Statement query(db, "SELECT feedback FROM days WHERE day >= ? AND day < ? ORDER BY day");
        bind_text(query, 1, iso(end.addDays(-days_back)));
        bind_text(query, 2, iso(end));
        while (query.executeStep()) {
            const QString rating = sqlite_util::text(query.getColumn(0)).trimmed();
            if (rating.isEmpty()) continue;
            count_rating(counts, rating);
            profile.last_feedback = rating;
        }
    }
    profile.hungry_days = counts.hungry;
    profile.hard_days = counts.hard;
    profile.good_days = counts.good;
    profile.hunger_level = rating_level(counts.hungry, counts.good, profile.last_feedback == RATING_HUNGRY);
    profile.ease_level = rating_level(counts.hard, counts.good, profile.last_feedback == RATING_HARD);
    return profile;
}

// Qt numbers the weekdays 1 (Monday) to 7, so a Wednesday (3) steps back 2 days to its Monday.
// Every item of that Monday-to-Sunday week is counted except the given day's own items. Blank
// codes and blank categories are skipped.
WeekUsage AppRepository::week_usage(const QString& day) const
{
    const QDate date = date_or_throw(day);
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    WeekUsage usage;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT food_code, category FROM meal_items WHERE day >= ? AND day < ? AND day <> ?");
    bind_text(query, 1, iso(monday));
    bind_text(query, 2, iso(monday.addDays(7)));
    bind_text(query, 3, iso(date));
    while (query.executeStep()) {
        const QString code = sqlite_util::text(query.getColumn(0));
        const QString category = sqlite_util::text(query.getColumn(1));
        if (!code.isEmpty()) ++usage.food_counts[code];
        if (!category.isEmpty()) ++usage.category_counts[category];
    }
    return usage;
}

// Both ends are inclusive, unlike the half-open windows above, and rows follow each day's meal
// order.
QList<UsageRow> AppRepository::usage_rows(const QString& start, const QString& end) const
{
    QList<UsageRow> rows;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT day, food_code, category FROM meal_items WHERE day >= ? AND day <= ? "
                                "ORDER BY day, meal_index, id");
    bind_text(query, 1, start);
    bind_text(query, 2, end);
    while (query.executeStep())
        rows << UsageRow{sqlite_util::text(query.getColumn(0)), optional_text(query.getColumn(1)),
                         sqlite_util::text(query.getColumn(2))};
    return rows;
}

QList<HistoryRow> AppRepository::days_history(const QString& today, int limit) const
{
    SQLite::Database db = _connect();
    // The clause is appended directly, so DAY_TOTALS_SELECT must end in whitespace. The query
    // returns the newest limit days, newest first, with today passed on to read_day_totals.
    SQLite::Statement query(db, std::string(DAY_TOTALS_SELECT) + "GROUP BY d.day ORDER BY d.day DESC LIMIT ?");
    query.bind(1, std::max(0, limit));
    QList<HistoryRow> rows;
    for (const ReportDayRow& day : read_day_totals(query, today)) rows << history_row(day);
    return rows;
}

// Returns the saved days in the inclusive range, oldest first.
QList<ReportDayRow> AppRepository::day_totals(const QString& start, const QString& end, const QString& today) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, std::string(DAY_TOTALS_SELECT) +
                                    "WHERE d.day BETWEEN ? AND ? GROUP BY d.day ORDER BY d.day");
    bind_text(query, 1, start);
    bind_text(query, 2, end);
    return read_day_totals(query, today);
}

// Returns every saved day, oldest first, with no range and no limit.
QList<ReportDayRow> AppRepository::day_totals(const QString& today) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, std::string(DAY_TOTALS_SELECT) + "GROUP BY d.day ORDER BY d.day");
    return read_day_totals(query, today);
}
