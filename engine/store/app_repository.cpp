// The personal store: opening, the schema and its migrations, merging older
// data, settings, the profile and the paused foods. The other areas of
// AppRepository live beside this file (days, body, shopping, reports), each
// over the same connection helper, _connect().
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
#include "engine/store/store_error.h"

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

const QStringList LEGACY_SYSTEM_PAUSE_CODES = {
    QStringLiteral("10305"), QStringLiteral("10306"), QStringLiteral("10311"),
    QStringLiteral("10317"), QStringLiteral("10320"), QStringLiteral("10322"),
};

namespace {

const char* const SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS user_profile ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " name TEXT NOT NULL DEFAULT 'Nerel',"
    " birth_date TEXT DEFAULT '',"
    " sex TEXT DEFAULT '',"
    " height_cm REAL)",
    "CREATE TABLE IF NOT EXISTS days ("
    " day TEXT PRIMARY KEY,"
    " target_kcal INTEGER NOT NULL,"
    " meal_count INTEGER NOT NULL,"
    " distribution TEXT NOT NULL,"
    " notes TEXT DEFAULT '',"
    " pica_kcal INTEGER DEFAULT 0,"
    " feedback TEXT DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS meal_items ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " day TEXT NOT NULL REFERENCES days(day) ON DELETE CASCADE,"
    " meal_index INTEGER NOT NULL,"
    " food_code TEXT,"
    " food_name TEXT NOT NULL,"
    " grams REAL NOT NULL,"
    " kcal REAL NOT NULL,"
    " protein REAL DEFAULT 0,"
    " carbs REAL DEFAULT 0,"
    " fat REAL DEFAULT 0,"
    " fiber REAL DEFAULT 0,"
    " category TEXT DEFAULT '',"
    " nutrition_json TEXT DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS weights (day TEXT PRIMARY KEY, weight REAL NOT NULL)",
    "CREATE TABLE IF NOT EXISTS measurements ("
    " day TEXT PRIMARY KEY, cintura REAL, maluc REAL, pit REAL, cuixa REAL, brac REAL, altres TEXT DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS good_weeks (monday TEXT PRIMARY KEY, note TEXT DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS shopping_list ("
    " day TEXT NOT NULL, food_code TEXT NOT NULL, food_name TEXT NOT NULL, grams REAL NOT NULL DEFAULT 0,"
    " PRIMARY KEY (day, food_code))",
    "CREATE TABLE IF NOT EXISTS shopping_excluded ("
    " scope_key TEXT NOT NULL, food_code TEXT NOT NULL, PRIMARY KEY (scope_key, food_code))",
    "CREATE INDEX IF NOT EXISTS idx_shopping_excluded_scope ON shopping_excluded (scope_key)",
    "CREATE TABLE IF NOT EXISTS rebost (codigo TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS food_preferences ("
    " codigo TEXT PRIMARY KEY, favorit INTEGER NOT NULL DEFAULT 0, racio_habitual_g REAL)",
    "CREATE TABLE IF NOT EXISTS paused_foods (codigo TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS nutrition_targets ("
    " nutrient_key TEXT PRIMARY KEY, min_value REAL, max_value REAL, unit TEXT DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS lab_results ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, nutrient_key TEXT NOT NULL, analysis_date TEXT NOT NULL,"
    " value REAL NOT NULL, unit TEXT DEFAULT '', note TEXT DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS idx_lab_results_key_date ON lab_results (nutrient_key, analysis_date DESC, id DESC)",
    // Not needed for correctness: every day query filters items by day and
    // orders them by meal and saving order; without it a year of nutrition
    // rows is sorted with all its snapshots in memory. It also carries every
    // column the reports read except the snapshot, so that the history, the
    // dashboard and the total report read years of items from the index alone
    // instead of from rows made large by their snapshots. It replaces the
    // earlier index on the first three columns.
    "CREATE INDEX IF NOT EXISTS idx_meal_items_period ON meal_items (day, meal_index, id, food_code, food_name, "
    "grams, kcal, protein, carbs, fat, fiber, category)",
    "DROP INDEX IF EXISTS idx_meal_items_day_meal",
    // Each saved day's nutrient sums, so that a period of years is added from
    // one row a day instead of from every item's snapshot. A kept row goes as
    // soon as anything it was summed from changes, whoever writes: the day's
    // items, or its meal count, which decides which items count.
    "CREATE TABLE IF NOT EXISTS day_nutrient_sums (day TEXT PRIMARY KEY, sums BLOB NOT NULL)",
    "CREATE TRIGGER IF NOT EXISTS day_nutrient_sums_item_added AFTER INSERT ON meal_items BEGIN "
    "DELETE FROM day_nutrient_sums WHERE day = NEW.day; END",
    "CREATE TRIGGER IF NOT EXISTS day_nutrient_sums_item_removed AFTER DELETE ON meal_items BEGIN "
    "DELETE FROM day_nutrient_sums WHERE day = OLD.day; END",
    "CREATE TRIGGER IF NOT EXISTS day_nutrient_sums_item_changed AFTER UPDATE ON meal_items BEGIN "
    "DELETE FROM day_nutrient_sums WHERE day IN (OLD.day, NEW.day); END",
    "CREATE TRIGGER IF NOT EXISTS day_nutrient_sums_meals_changed AFTER UPDATE OF day, meal_count ON days BEGIN "
    "DELETE FROM day_nutrient_sums WHERE day IN (OLD.day, NEW.day); END",
    "CREATE TRIGGER IF NOT EXISTS day_nutrient_sums_day_removed AFTER DELETE ON days BEGIN "
    "DELETE FROM day_nutrient_sums WHERE day = OLD.day; END",
    "INSERT OR IGNORE INTO user_profile (id, name, birth_date, sex, height_cm) VALUES (1, 'Nerel', '', '', NULL)",
};

const QString MERGE_SCHEMA = QStringLiteral("merge_src");

}  // namespace

AppRepository::AppRepository(QString db_path, QString food_db, QString legacy_app_db, QString damaged_copy_dir)
    : db_path_(std::move(db_path)), food_db_(std::move(food_db)), legacy_app_db_(std::move(legacy_app_db))
{
    QDir().mkpath(QFileInfo(db_path_).absolutePath());
    _check_before_writing(damaged_copy_dir);
    _create_schema();
    _migrate_existing_data();
    _cleanup_legacy_system_pause();
}

AppRepository::AppRepository(ReadOnly, QString db_path) : db_path_(std::move(db_path)), read_only_(true) {}

AppRepository AppRepository::open_read_only(const QString& db_path)
{
    const QFileInfo info(db_path);
    if (!info.isFile())
        throw StoreError(StoreFailure::DatabaseMissing, {db_path}, QStringLiteral("FileNotFoundError"));
    AppRepository repo(ReadOnly{}, db_path);
    SQLite::Database db = repo._connect();
    for (const QString& table : {QStringLiteral("days"), QStringLiteral("meal_items"), QStringLiteral("weights"),
                                 QStringLiteral("measurements")})
        if (!sqlite_util::table_exists(db, table))
            throw StoreError(StoreFailure::NotPersonalDatabase, {db_path}, QStringLiteral("DatabaseError"));
    return repo;
}

SQLite::Database AppRepository::_connect() const { return sqlite_util::open(db_path_, !read_only_); }

void AppRepository::_check_before_writing(const QString& damaged_copy_dir)
{
    // The schema step writes (a missing profile row, new columns): a damaged
    // file must be refused before that, so that it stays exactly as it was,
    // and so that no backup is ever made of it. The full check, not the quick
    // one: the quick one does not look inside indexes, and a file with a
    // broken index reads wrong rows while looking sound.
    const QFileInfo info(db_path_);
    if (!info.exists() || info.size() == 0) return;
    const auto damaged = [](const QString& detail) {
        return StoreError(StoreFailure::Damaged, {detail}, QStringLiteral("DatabaseError"));
    };
    // A hot journal is settled in a copy beside the file, on the same disk.
    const IntegrityVerdict verdict = check_database_integrity(db_path_, info.absolutePath());
    if (verdict.unchecked())
        throw StoreError(StoreFailure::NotChecked, {verdict.detail},
                         verdict.in_use ? QStringLiteral("PermissionError") : QStringLiteral("DatabaseError"));
    const bool index_only = verdict.damaged() && only_index_problems(verdict.problems);
    if (verdict.damaged() && (!index_only || damaged_copy_dir.isEmpty())) throw damaged(verdict.detail);

    // A writer that stopped mid-transaction left a hot journal; the file reads
    // as the check judged it once the journal is played back, which the first
    // read on an ordinary read-write connection does.
    if (has_pending_journal(db_path_)) {
        SQLite::Database db = sqlite_util::open(db_path_, /*read_write=*/true, /*foreign_keys=*/false);
        db.execAndGet("SELECT count(*) FROM sqlite_master");
    }
    if (!index_only) return;

    // Only indexes are wrong: they are rebuilt from the tables, which lose
    // nothing. The damaged file is kept first, byte for byte.
    const QString copy = QDir(damaged_copy_dir)
                             .filePath(QStringLiteral("branvel_personal_MALMESA_") +
                                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                                       QStringLiteral(".db"));
    QDir().mkpath(damaged_copy_dir);
    copy_file_keep_mtime(db_path_, copy);
    {
        SQLite::Database db = sqlite_util::open(db_path_, /*read_write=*/true, /*foreign_keys=*/false);
        db.exec("REINDEX");
    }
    const IntegrityVerdict mended = check_database_integrity(db_path_, info.absolutePath());
    if (!mended.sound()) throw damaged(mended.detail);
    repair_ = Repair{copy, verdict.problems};
}

void AppRepository::_create_schema() const
{
    SQLite::Database db = _connect();
    SQLite::Transaction tx(db);
    for (const char* statement : SCHEMA) db.exec(statement);
    ensure_own_food_tables(db);
    // Both columns came after the first versions; older files get them here.
    if (!sqlite_util::table_columns(db, QStringLiteral("days")).contains(QStringLiteral("feedback")))
        db.exec("ALTER TABLE days ADD COLUMN feedback TEXT DEFAULT ''");
    if (!sqlite_util::table_columns(db, QStringLiteral("meal_items")).contains(QStringLiteral("nutrition_json")))
        db.exec("ALTER TABLE meal_items ADD COLUMN nutrition_json TEXT DEFAULT ''");
    tx.commit();
}

void AppRepository::_migrate_existing_data()
{
    // An old combined food database could carry personal tables and the
    // favourite marks inside `alimentos`; a current cartridge has neither and
    // only gets its marker.
    _merge_from(food_db_, QStringLiteral("combined_v13_migrated"), true);
    _merge_from(legacy_app_db_, QStringLiteral("legacy_personal_migrated"), false);
}

bool AppRepository::_cartridge_has_personal_data(const QString& path)
{
    CartridgeConnection cartridge(path);
    return cartridge.run([](SQLite::Database& cart) {
        SQLite::Statement tables(cart, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name IN ('settings', "
                                       "'days', 'meal_items', 'weights', 'measurements', 'good_weeks', "
                                       "'shopping_list', 'rebost') LIMIT 1");
        if (tables.executeStep()) return true;
        const QStringList columns = sqlite_util::table_columns(cart, QStringLiteral("alimentos"));
        return columns.contains(QStringLiteral("favorit"), Qt::CaseInsensitive) ||
               columns.contains(QStringLiteral("racio_habitual_g"), Qt::CaseInsensitive);
    });
}

bool AppRepository::_merge_from(const QString& source, const QString& marker, bool with_preferences)
{
    if (source.isEmpty()) return false;
    const QFileInfo source_info(source);
    if (!source_info.exists()) return false;
    const QString source_path = source_info.canonicalFilePath();
    if (source_path == QFileInfo(db_path_).canonicalFilePath()) return false;

    SQLite::Database db = _connect();
    if (setting_exists(db, marker)) return false;
    bool attached = false;
    bool merged = false;
    try {
        if (with_preferences) {
            // The cartridge is someone else's file: asked first on its own
            // guarded connection, and a current one, which holds nothing of
            // the person's, is never attached to the person's database.
            if (!_cartridge_has_personal_data(source_path)) {
                store_marker(db, marker);
                return false;
            }
            // An old combined file is attached with its schema untrusted.
            sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
            db.exec("PRAGMA trusted_schema = OFF");
        }
        // Inside the guard: a source that is not a database fails right here,
        // and that is a failed merge like any other, not a failed start.
        {
            SQLite::Statement attach(db, "ATTACH DATABASE ? AS merge_src");
            bind_text(attach, 1, source_path);
            attach.exec();
            attached = true;
        }
        // All or nothing: a failure leaves no row and no marker, so the merge
        // runs again at the next start.
        SQLite::Transaction tx(db);
        QStringList tables;
        {
            SQLite::Statement list(db, "SELECT name FROM merge_src.sqlite_master WHERE type = 'table'");
            while (list.executeStep()) tables << sqlite_util::text(list.getColumn(0));
        }
        if (tables.contains(QStringLiteral("settings")))
            db.exec("INSERT OR IGNORE INTO main.settings (key, value) SELECT key, value FROM merge_src.settings");
        if (tables.contains(QStringLiteral("days"))) {
            const bool has_feedback = sqlite_util::table_columns(db, QStringLiteral("days"), MERGE_SCHEMA)
                                          .contains(QStringLiteral("feedback"), Qt::CaseInsensitive);
            db.exec(has_feedback
                        ? "INSERT OR IGNORE INTO main.days "
                          "(day, target_kcal, meal_count, distribution, notes, pica_kcal, feedback) "
                          "SELECT day, target_kcal, meal_count, distribution, notes, pica_kcal, feedback "
                          "FROM merge_src.days"
                        : "INSERT OR IGNORE INTO main.days "
                          "(day, target_kcal, meal_count, distribution, notes, pica_kcal) "
                          "SELECT day, target_kcal, meal_count, distribution, notes, pica_kcal FROM merge_src.days");
        }
        if (tables.contains(QStringLiteral("meal_items"))) {
            // Compared against the items present before the merge, so two equal
            // portions of one meal in the source both arrive.
            db.exec("INSERT INTO main.meal_items "
                    "(day, meal_index, food_code, food_name, grams, kcal, protein, carbs, fat, fiber, category) "
                    "SELECT s.day, s.meal_index, s.food_code, s.food_name, s.grams, s.kcal, s.protein, s.carbs, "
                    "s.fat, s.fiber, s.category FROM merge_src.meal_items s "
                    "WHERE s.day IN (SELECT day FROM main.days) "
                    "AND NOT EXISTS (SELECT 1 FROM main.meal_items m WHERE m.day = s.day "
                    "AND m.meal_index = s.meal_index AND IFNULL(m.food_code, '') = IFNULL(s.food_code, '') "
                    "AND ABS(m.grams - s.grams) < 0.001) "
                    "ORDER BY s.rowid");
        }
        if (tables.contains(QStringLiteral("weights")))
            db.exec("INSERT OR IGNORE INTO main.weights (day, weight) SELECT day, weight FROM merge_src.weights");
        if (tables.contains(QStringLiteral("measurements")))
            db.exec("INSERT OR IGNORE INTO main.measurements (day, cintura, maluc, pit, cuixa, brac, altres) "
                    "SELECT day, cintura, maluc, pit, cuixa, brac, altres FROM merge_src.measurements");
        if (tables.contains(QStringLiteral("good_weeks")))
            db.exec("INSERT OR IGNORE INTO main.good_weeks (monday, note) SELECT monday, note FROM merge_src.good_weeks");
        if (tables.contains(QStringLiteral("shopping_list")))
            db.exec("INSERT OR IGNORE INTO main.shopping_list (day, food_code, food_name, grams) "
                    "SELECT day, food_code, food_name, grams FROM merge_src.shopping_list");
        if (tables.contains(QStringLiteral("rebost")))
            db.exec("INSERT OR IGNORE INTO main.rebost (codigo) SELECT codigo FROM merge_src.rebost");
        if (with_preferences && tables.contains(QStringLiteral("alimentos"))) {
            const QStringList columns = sqlite_util::table_columns(db, QStringLiteral("alimentos"), MERGE_SCHEMA);
            const bool has_favorit = columns.contains(QStringLiteral("favorit"), Qt::CaseInsensitive);
            const bool has_portion = columns.contains(QStringLiteral("racio_habitual_g"), Qt::CaseInsensitive);
            // Old combined files keyed their foods by `codigo`; one that only
            // has the cartridge's own code column is read through that.
            QString code_column;
            if (columns.contains(QStringLiteral("codigo"), Qt::CaseInsensitive))
                code_column = QStringLiteral("codigo");
            else if (columns.contains(QStringLiteral("Código"), Qt::CaseInsensitive))
                code_column = QStringLiteral("Código");
            if ((has_favorit || has_portion) && !code_column.isEmpty()) {
                const QString code = QStringLiteral("a.") + sqlite_util::quote_identifier(code_column);
                const QString favorit = has_favorit ? QStringLiteral("IFNULL(a.favorit, 0)") : QStringLiteral("0");
                const QString portion = has_portion ? QStringLiteral("a.racio_habitual_g") : QStringLiteral("NULL");
                db.exec(s(QStringLiteral("INSERT INTO main.food_preferences (codigo, favorit, racio_habitual_g) "
                                         "SELECT CAST(%1 AS TEXT), %2, %3 FROM merge_src.alimentos a "
                                         "WHERE %1 IS NOT NULL AND (%2 <> 0 OR %3 IS NOT NULL) "
                                         "ON CONFLICT (codigo) DO UPDATE SET "
                                         "favorit = MAX(favorit, excluded.favorit), "
                                         "racio_habitual_g = COALESCE(racio_habitual_g, excluded.racio_habitual_g)")
                              .arg(code, favorit, portion)));
            }
        }
        store_marker(db, marker);
        tx.commit();
        merged = true;
    } catch (const std::exception& e) {
        // The start goes on: the person did not ask for this work, and the
        // next start tries again. The caller logs what failed.
        merge_failures_ << MergeFailure{source_path, error_kind(e), error_text(e)};
    }
    if (attached) {
        try {
            db.exec("DETACH DATABASE merge_src");
        } catch (const std::exception&) {
            // The connection closes right after; nothing stays attached.
        }
    }
    return merged;
}

void AppRepository::_cleanup_legacy_system_pause() const
{
    SQLite::Database db = _connect();
    const QString marker = QStringLiteral("legacy_system_pause_breads_removed_v1");
    if (setting_exists(db, marker)) return;
    SQLite::Transaction tx(db);
    int present = 0;
    {
        SQLite::Statement count(db, "SELECT COUNT(*) FROM paused_foods WHERE codigo IN (?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < LEGACY_SYSTEM_PAUSE_CODES.size(); ++i)
            bind_text(count, i + 1, LEGACY_SYSTEM_PAUSE_CODES[i]);
        count.executeStep();
        present = count.getColumn(0).getInt();
    }
    // Only the complete set is the old automatic pause; a partial set was
    // chosen by the person and stays.
    if (present == LEGACY_SYSTEM_PAUSE_CODES.size()) {
        SQLite::Statement remove(db, "DELETE FROM paused_foods WHERE codigo IN (?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < LEGACY_SYSTEM_PAUSE_CODES.size(); ++i)
            bind_text(remove, i + 1, LEGACY_SYSTEM_PAUSE_CODES[i]);
        remove.exec();
    }
    store_marker(db, marker);
    tx.commit();
}

QVariant AppRepository::get_setting(const QString& key, const QVariant& fallback) const
{
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT value FROM settings WHERE key = ?");
    bind_text(query, 1, key);
    if (!query.executeStep()) return fallback;
    return sqlite_util::text(query.getColumn(0));
}

void AppRepository::set_setting(const QString& key, const QVariant& value) const
{
    SQLite::Database db = _connect();
    SQLite::Statement upsert(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    bind_text(upsert, 1, key);
    bind_text(upsert, 2, stored_text(value));
    upsert.exec();
}

bool AppRepository::prepare_for_cartridge(const QString& identity, const QString& day) const
{
    const QString current = identity.trimmed();
    if (current.isEmpty()) return false;
    SQLite::Database db = _connect();
    SQLite::Transaction tx(db);
    QString previous;
    {
        SQLite::Statement query(db, "SELECT value FROM settings WHERE key = 'last_active_cartridge'");
        if (query.executeStep()) previous = sqlite_util::text(query.getColumn(0)).trimmed();
    }
    // The very first start of a database is never a change.
    const bool changed = !previous.isEmpty() && previous != current;
    if (changed) {
        // Today's foods may not exist in the new cartridge; everything else
        // about the day (target, split, notes, rating) stays.
        for (const char* sql : {"DELETE FROM meal_items WHERE day = ?", "DELETE FROM shopping_list WHERE day = ?"}) {
            SQLite::Statement del(db, sql);
            bind_text(del, 1, day);
            del.exec();
        }
    }
    SQLite::Statement store(db, "INSERT OR REPLACE INTO settings (key, value) VALUES ('last_active_cartridge', ?)");
    bind_text(store, 1, current);
    store.exec();
    tx.commit();
    return changed;
}

bool AppRepository::cartridge_change_empties(const QString& identity, const QString& day) const
{
    const QString current = identity.trimmed();
    if (current.isEmpty()) return false;
    SQLite::Database db = sqlite_util::open(db_path_, /*read_write=*/false);
    SQLite::Statement previous(db, "SELECT value FROM settings WHERE key = 'last_active_cartridge'");
    const QString last = previous.executeStep() ? sqlite_util::text(previous.getColumn(0)).trimmed() : QString();
    if (last.isEmpty() || last == current) return false;
    SQLite::Statement filled(db, "SELECT EXISTS (SELECT 1 FROM meal_items WHERE day = ?1) OR "
                                 "EXISTS (SELECT 1 FROM shopping_list WHERE day = ?1)");
    bind_text(filled, 1, day);
    return filled.executeStep() && filled.getColumn(0).getInt() != 0;
}

UserProfile AppRepository::get_user_profile() const
{
    UserProfile profile;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT name, birth_date, sex, height_cm FROM user_profile WHERE id = 1");
    if (!query.executeStep()) return profile;
    const QString name = sqlite_util::text(query.getColumn(0));
    profile.name = name.isEmpty() ? QStringLiteral("Nerel") : name;
    profile.birth_date = sqlite_util::text(query.getColumn(1));
    profile.sex = sqlite_util::text(query.getColumn(2));
    profile.height_cm = optional_double(query.getColumn(3));
    return profile;
}

void AppRepository::save_user_profile(const QString& name, const QString& birth_date, const QString& sex,
                                      std::optional<double> height_cm) const
{
    QString clean_name = name.trimmed();
    if (clean_name.isEmpty()) clean_name = QStringLiteral("Usuari");
    SQLite::Database db = _connect();
    SQLite::Statement upsert(db, "INSERT INTO user_profile (id, name, birth_date, sex, height_cm) "
                                 "VALUES (1, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET name = excluded.name, "
                                 "birth_date = excluded.birth_date, sex = excluded.sex, height_cm = excluded.height_cm");
    bind_text(upsert, 1, clean_name);
    bind_text(upsert, 2, birth_date.trimmed());
    bind_text(upsert, 3, sex.trimmed());
    bind_optional(upsert, 4, height_cm);
    upsert.exec();
}

QSet<QString> AppRepository::paused_food_codes() const
{
    QSet<QString> codes;
    SQLite::Database db = _connect();
    SQLite::Statement query(db, "SELECT codigo FROM paused_foods");
    while (query.executeStep()) codes.insert(sqlite_util::text(query.getColumn(0)));
    return codes;
}

void AppRepository::save_paused_food_codes(const QStringList& codes) const
{
    QStringList clean;
    for (const QString& code : codes) {
        const QString trimmed = code.trimmed();
        if (!trimmed.isEmpty() && !clean.contains(trimmed)) clean << trimmed;
    }
    clean.sort();
    SQLite::Database db = _connect();
    SQLite::Transaction tx(db);
    db.exec("DELETE FROM paused_foods");
    SQLite::Statement insert(db, "INSERT INTO paused_foods (codigo) VALUES (?)");
    for (const QString& code : clean) {
        bind_text(insert, 1, code);
        insert.exec();
        insert.reset();
    }
    tx.commit();
}

void AppRepository::save_paused_food_codes(const QSet<QString>& codes) const
{
    save_paused_food_codes(QStringList(codes.cbegin(), codes.cend()));
}
