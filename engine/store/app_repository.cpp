#include "engine/store/app_repository.h"

#include "common/cartridge_db.h"
#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/vocabulary.h"
#include "engine/cartridge/own_foods.h"
#include "engine/nutrients/nutrient_snapshot.h"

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

using sqlite_util::s;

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
    "INSERT OR IGNORE INTO user_profile (id, name, birth_date, sex, height_cm) VALUES (1, 'Nerel', '', '', NULL)",
};

const QString MERGE_SCHEMA = QStringLiteral("merge_src");

QDate date_or_throw(const QString& day)
{
    const std::optional<QDate> date = parse_iso(day.trimmed());
    if (!date) throw AppError(QStringLiteral("La data «%1» no és vàlida: cal escriure-la com AAAA-MM-DD.").arg(day));
    return *date;
}

std::optional<double> optional_double(const SQLite::Column& column)
{
    if (column.isNull()) return std::nullopt;
    return column.getDouble();
}

double double_or_zero(const SQLite::Column& column) { return column.isNull() ? 0.0 : column.getDouble(); }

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
        throw AppError(QStringLiteral("No es pot guardar una quantitat que no és un número finit (%1).")
                           .arg(QString::number(value)),
                       QStringLiteral("ValueError"));
    statement.bind(index, value);
}

void bind_optional(SQLite::Statement& statement, int index, const std::optional<double>& value)
{
    if (value)
        bind_amount(statement, index, *value);
    else
        statement.bind(index);
}

void bind_text(SQLite::Statement& statement, int index, const QString& text) { statement.bind(index, s(text)); }

bool setting_exists(SQLite::Database& db, const QString& key)
{
    SQLite::Statement query(db, "SELECT 1 FROM settings WHERE key = ?");
    bind_text(query, 1, key);
    return query.executeStep();
}

void store_marker(SQLite::Database& db, const QString& key)
{
    SQLite::Statement store(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, '1')");
    bind_text(store, 1, key);
    store.exec();
}

QString distribution_text(const QList<int>& distribution)
{
    QStringList pieces;
    for (int share : distribution) pieces << QString::number(share);
    return pieces.join(QLatin1Char(','));
}

QList<int> distribution_list(const QString& text)
{
    QList<int> shares;
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int share = piece.trimmed().toInt(&ok);
        if (ok) shares << share;
    }
    return shares;
}

const QString RATING_GOOD = QStringLiteral("Bé");
const QString RATING_HUNGRY = QStringLiteral("He tingut gana");
const QString RATING_HARD = QStringLiteral("M'ha costat");

void count_rating(FeedbackCounts& counts, const QString& rating)
{
    if (rating == RATING_GOOD)
        ++counts.good;
    else if (rating == RATING_HUNGRY)
        ++counts.hungry;
    else if (rating == RATING_HARD)
        ++counts.hard;
}

// Level 0, 1 or 2 of how strongly the next menu should answer a rating.
int rating_level(int matching, int good, bool last_matches)
{
    int level = 0;
    if (matching >= 2 || last_matches) level = 1;
    if (matching >= 3 && matching > good) level = 2;
    return level;
}

const char* const ITEM_COLUMNS =
    "day, meal_index, food_code, food_name, grams, kcal, protein, carbs, fat, fiber, category, nutrition_json";
const char* const ITEM_COLUMNS_WITHOUT_SNAPSHOT =
    "day, meal_index, food_code, food_name, grams, kcal, protein, carbs, fat, fiber, category, ''";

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

// The change from the last weight dated on or before `days` days before the
// latest one; absent when no weight is that old.
std::optional<double> weight_change_over(const QList<WeightRow>& weights, int days)
{
    if (weights.isEmpty()) return std::nullopt;
    const WeightRow& latest = weights.last();
    const std::optional<QDate> latest_date = parse_iso(latest.day);
    if (!latest_date) return std::nullopt;
    const QString cutoff = iso(latest_date->addDays(-days));
    std::optional<double> reference;
    for (const WeightRow& row : weights) {
        if (row.day > cutoff) break;
        reference = row.weight;
    }
    if (!reference) return std::nullopt;
    return latest.weight - *reference;
}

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
        return AppError(QStringLiteral("La base de dades està malmesa (") + detail + QStringLiteral(")."),
                        QStringLiteral("DatabaseError"));
    };
    // A hot journal is settled in a copy beside the file, on the same disk.
    const IntegrityVerdict verdict = check_database_integrity(db_path_, info.absolutePath());
    if (verdict.unchecked())
        throw AppError(QStringLiteral("No s'ha pogut comprovar la base de dades: %1").arg(verdict.detail),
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
    SQLite::Database db = sqlite_util::open(db_path_);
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

    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT value FROM settings WHERE key = ?");
    bind_text(query, 1, key);
    if (!query.executeStep()) return fallback;
    return sqlite_util::text(query.getColumn(0));
}

void AppRepository::set_setting(const QString& key, const QVariant& value) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement upsert(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    bind_text(upsert, 1, key);
    bind_text(upsert, 2, stored_text(value));
    upsert.exec();
}

bool AppRepository::prepare_for_cartridge(const QString& identity, const QString& day) const
{
    const QString current = identity.trimmed();
    if (current.isEmpty()) return false;
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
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

// --- Days ----------------------------------------------------------------

std::unique_ptr<CartridgeConnection> AppRepository::_open_cartridge() const
{
    if (food_db_.isEmpty() || !QFileInfo(food_db_).isFile()) return nullptr;
    return std::make_unique<CartridgeConnection>(food_db_);
}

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
        SQLite::Statement remove(db, "DELETE FROM meal_items WHERE day = ?");
        bind_text(remove, 1, day);
        remove.exec();
    }

    QList<SnapshotRequest> portions;
    for (const Meal& meal : items_by_meal)
        for (const MenuItem& item : meal) portions << SnapshotRequest{item.code_text(), item.grams};
    // Without a cartridge file every item still gets a snapshot, without values.
    const QList<NutrientSnapshot> snapshots = food_snapshots(cartridge, db, portions);

    SQLite::Statement insert(db, "INSERT INTO meal_items (day, meal_index, food_code, food_name, grams, kcal, "
                                 "protein, carbs, fat, fiber, category, nutrition_json) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int position = 0;
    for (int meal_index = 0; meal_index < items_by_meal.size(); ++meal_index) {
        for (const MenuItem& item : items_by_meal[meal_index]) {
            bind_text(insert, 1, day);
            insert.bind(2, meal_index);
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
            bind_text(insert, 12, snapshot_json(snapshots[position++]));
            insert.exec();
            insert.reset();
        }
    }
}

void AppRepository::save_day(const QString& day, int target, int meal_count, const QList<int>& distribution,
                             const QString& notes, int pica_kcal, const DayMenu& items_by_meal,
                             const QMap<QString, QString>& settings) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Transaction tx(db);
    const std::unique_ptr<CartridgeConnection> cartridge = _open_cartridge();
    _write_day(db, cartridge.get(), day, target, meal_count, distribution_text(distribution), notes, pica_kcal,
               items_by_meal);
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        SQLite::Statement put(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
        bind_text(put, 1, it.key());
        bind_text(put, 2, it.value());
        put.exec();
    }
    tx.commit();
}

void AppRepository::save_days(const QList<DaySave>& days) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Transaction tx(db);
    const std::unique_ptr<CartridgeConnection> cartridge = _open_cartridge();
    for (const DaySave& d : days)
        _write_day(db, cartridge.get(), d.day, d.target, d.meal_count, distribution_text(d.distribution), d.notes,
                   d.pica_kcal, d.items);
    tx.commit();
}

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
    record.items = DayMenu(std::max(0, record.meal_count));
    SQLite::Statement items(db, "SELECT meal_index, food_code, food_name, grams, kcal, protein, carbs, fat, fiber, "
                                "category FROM meal_items WHERE day = ? ORDER BY meal_index, id");
    bind_text(items, 1, day);
    while (items.executeStep()) {
        const int meal_index = int_or_zero(items.getColumn(0));
        // Items of meals beyond the day's count stay stored but are not shown.
        if (meal_index < 0 || meal_index >= record.items.size()) continue;
        MenuItem item;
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
    SQLite::Database db = sqlite_util::open(db_path_);
    return _read_day(db, day);
}

bool AppRepository::day_exists(const QString& day) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT 1 FROM days WHERE day = ?");
    bind_text(query, 1, day);
    return query.executeStep();
}

bool AppRepository::_copy_day(SQLite::Database& db, CartridgeConnection* cartridge, const QString& source,
                              const QString& target, bool copy_notes, bool copy_pica)
{
    const std::optional<DayRecord> record = _read_day(db, source);
    if (!record) return false;
    _write_day(db, cartridge, target, record->target_kcal, record->meal_count,
               distribution_text(record->distribution), copy_notes ? record->notes : QString(),
               copy_pica ? record->pica_kcal : 0, record->items);
    // A copied menu has not been lived yet: it starts without a rating.
    SQLite::Statement clear(db, "UPDATE days SET feedback = '' WHERE day = ?");
    bind_text(clear, 1, target);
    clear.exec();
    return true;
}

bool AppRepository::copy_day(const QString& source, const QString& target, bool copy_notes, bool copy_pica) const
{
    if (source == target)
        throw AppError(QStringLiteral("El dia d'origen i el de destí són el mateix."), QStringLiteral("ValueError"));
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Transaction tx(db);
    const std::unique_ptr<CartridgeConnection> cartridge = _open_cartridge();
    if (!_copy_day(db, cartridge.get(), source, target, copy_notes, copy_pica)) return false;
    tx.commit();
    return true;
}

int AppRepository::copy_week(const QString& source_monday, const QString& target_monday) const
{
    const QDate source = date_or_throw(source_monday);
    const QDate target = date_or_throw(target_monday);
    // A week copied onto itself would only lose its notes, pica-pica and ratings.
    if (source == target)
        throw AppError(QStringLiteral("La setmana d'origen i la de destí són la mateixa."), QStringLiteral("ValueError"));
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Transaction tx(db);
    const std::unique_ptr<CartridgeConnection> cartridge = _open_cartridge();
    int copied = 0;
    for (int offset = 0; offset < 7; ++offset)
        if (_copy_day(db, cartridge.get(), iso(source.addDays(offset)), iso(target.addDays(offset)), false, false))
            ++copied;
    tx.commit();
    return copied;
}

std::optional<QString> AppRepository::first_saved_day() const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT MIN(day) FROM days");
    if (!query.executeStep()) return std::nullopt;
    return optional_text(query.getColumn(0));
}

void AppRepository::set_day_feedback(const QString& day, const QString& feedback) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement update(db, "UPDATE days SET feedback = ? WHERE day = ?");
    bind_text(update, 1, feedback);
    bind_text(update, 2, day);
    update.exec();
}

QString AppRepository::get_day_feedback(const QString& day) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT feedback FROM days WHERE day = ?");
    bind_text(query, 1, day);
    if (!query.executeStep()) return QString();
    return sqlite_util::text(query.getColumn(0));
}

void AppRepository::mark_good_week(const QString& monday, const QString& note) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement upsert(db, "INSERT INTO good_weeks (monday, note) VALUES (?, ?) "
                                 "ON CONFLICT (monday) DO UPDATE SET note = excluded.note");
    bind_text(upsert, 1, monday);
    bind_text(upsert, 2, note);
    upsert.exec();
}

QList<GoodWeek> AppRepository::good_weeks(int limit) const
{
    QList<GoodWeek> weeks;
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT monday, note FROM good_weeks ORDER BY monday DESC LIMIT ?");
    query.bind(1, std::max(0, limit));
    while (query.executeStep())
        weeks << GoodWeek{sqlite_util::text(query.getColumn(0)), sqlite_util::text(query.getColumn(1))};
    return weeks;
}

int AppRepository::pica_total_except(const QString& day) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT COALESCE(SUM(pica_kcal), 0) FROM days WHERE day <> ?");
    bind_text(query, 1, day);
    query.executeStep();
    return int(query.getColumn(0).getInt64());
}

// --- Usage history -------------------------------------------------------

QSet<QString> AppRepository::recent_food_codes(const QString& before, int days_back) const
{
    QSet<QString> codes;
    if (days_back <= 0) return codes;
    const QDate end = date_or_throw(before);
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT DISTINCT food_code FROM meal_items "
                                "WHERE day >= ? AND day < ? AND food_code IS NOT NULL");
    bind_text(query, 1, iso(end.addDays(-days_back)));
    bind_text(query, 2, iso(end));
    while (query.executeStep()) codes.insert(sqlite_util::text(query.getColumn(0)));
    return codes;
}

FeedbackProfile AppRepository::feedback_profile(const QString& before, int days_back) const
{
    FeedbackProfile profile;
    if (days_back <= 0) return profile;
    const QDate end = date_or_throw(before);
    FeedbackCounts counts;
    {
        SQLite::Database db = sqlite_util::open(db_path_);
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

WeekUsage AppRepository::week_usage(const QString& day) const
{
    const QDate date = date_or_throw(day);
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    WeekUsage usage;
    SQLite::Database db = sqlite_util::open(db_path_);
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

QList<UsageRow> AppRepository::usage_rows(const QString& start, const QString& end) const
{
    QList<UsageRow> rows;
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT day, food_code, category FROM meal_items WHERE day >= ? AND day <= ? "
                                "ORDER BY day, meal_index, id");
    bind_text(query, 1, start);
    bind_text(query, 2, end);
    while (query.executeStep())
        rows << UsageRow{sqlite_util::text(query.getColumn(0)), optional_text(query.getColumn(1)),
                         sqlite_util::text(query.getColumn(2))};
    return rows;
}

QList<HistoryRow> AppRepository::days_history(int limit) const
{
    QList<HistoryRow> rows;
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT d.day, d.target_kcal, d.pica_kcal, d.feedback, d.notes, "
                                "(SELECT COALESCE(SUM(m.kcal), 0) FROM meal_items m WHERE m.day = d.day) "
                                "FROM days d ORDER BY d.day DESC LIMIT ?");
    query.bind(1, std::max(0, limit));
    while (query.executeStep()) {
        HistoryRow row;
        row.day = sqlite_util::text(query.getColumn(0));
        row.target_kcal = int_or_zero(query.getColumn(1));
        row.pica_kcal = int_or_zero(query.getColumn(2));
        row.feedback = sqlite_util::text(query.getColumn(3));
        row.notes = sqlite_util::text(query.getColumn(4));
        row.food_kcal = double_or_zero(query.getColumn(5));
        row.total_kcal = row.food_kcal + row.pica_kcal;
        rows << row;
    }
    return rows;
}

// --- Body records --------------------------------------------------------

void AppRepository::save_weight(const QString& day, double weight) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement upsert(db, "INSERT OR REPLACE INTO weights (day, weight) VALUES (?, ?)");
    bind_text(upsert, 1, day);
    bind_amount(upsert, 2, weight);
    upsert.exec();
}

QList<WeightRow> AppRepository::recent_weights(int limit) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT day, weight FROM (SELECT day, weight FROM weights ORDER BY day DESC LIMIT ?) "
                                "ORDER BY day");
    query.bind(1, std::max(0, limit));
    return read_weights(query);
}

void AppRepository::save_measurements(const QString& day, std::optional<double> cintura, std::optional<double> maluc,
                                      std::optional<double> pit, std::optional<double> cuixa,
                                      std::optional<double> brac, const QString& altres) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT day, cintura, maluc, pit, cuixa, brac, altres FROM measurements WHERE day = ?");
    bind_text(query, 1, day);
    if (!query.executeStep()) return std::nullopt;
    return read_measurement_row(query);
}

// --- Nutrition -----------------------------------------------------------

NutritionPeriodRows AppRepository::nutrition_period_rows(const QString& start, const QString& end) const
{
    NutritionPeriodRows rows;
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Statement query(db, s(QStringLiteral("SELECT %1 FROM meal_items WHERE day BETWEEN ? AND ? "
                                                 "ORDER BY day, meal_index, id")
                                      .arg(QLatin1String(ITEM_COLUMNS))));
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
    SQLite::Database db = sqlite_util::open(db_path_);
    {
        SQLite::Statement query(db, "SELECT day, target_kcal, pica_kcal FROM days WHERE day BETWEEN ? AND ? "
                                    "ORDER BY day");
        bind_text(query, 1, start);
        bind_text(query, 2, end);
        while (query.executeStep())
            days << PeriodDayRow{sqlite_util::text(query.getColumn(0)), int_or_zero(query.getColumn(1)),
                                 int_or_zero(query.getColumn(2))};
    }
    SQLite::Statement query(db, "SELECT day, grams, kcal, nutrition_json FROM meal_items WHERE day BETWEEN ? AND ? "
                                "ORDER BY day, meal_index, id");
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
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement remove(db, "DELETE FROM nutrition_targets WHERE nutrient_key = ?");
    bind_text(remove, 1, nutrient_key);
    remove.exec();
}

QMap<QString, LabResult> AppRepository::latest_lab_results() const
{
    QMap<QString, LabResult> latest;
    SQLite::Database db = sqlite_util::open(db_path_);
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
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement insert(db, "INSERT INTO lab_results (nutrient_key, analysis_date, value, unit, note) "
                                 "VALUES (?, ?, ?, ?, ?)");
    bind_text(insert, 1, nutrient_key);
    bind_text(insert, 2, analysis_date);
    bind_amount(insert, 3, value);
    bind_text(insert, 4, unit);
    bind_text(insert, 5, note);
    insert.exec();
}

// --- Shopping ------------------------------------------------------------

void AppRepository::save_shopping_list(const QString& day, const QList<ShoppingEntry>& entries) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Transaction tx(db);
    {
        SQLite::Statement remove(db, "DELETE FROM shopping_list WHERE day = ?");
        bind_text(remove, 1, day);
        remove.exec();
    }
    SQLite::Statement insert(db, "INSERT INTO shopping_list (day, food_code, food_name, grams) VALUES (?, ?, ?, ?)");
    for (const ShoppingEntry& entry : entries) {
        bind_text(insert, 1, day);
        bind_text(insert, 2, entry.code);
        bind_text(insert, 3, entry.name);
        bind_amount(insert, 4, entry.grams);
        insert.exec();
        insert.reset();
    }
    tx.commit();
}

QSet<QString> AppRepository::shopping_excluded_codes(const QString& scope) const
{
    QSet<QString> codes;
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT food_code FROM shopping_excluded WHERE scope_key = ?");
    bind_text(query, 1, scope);
    while (query.executeStep()) codes.insert(sqlite_util::text(query.getColumn(0)));
    return codes;
}

void AppRepository::add_shopping_excluded(const QString& scope, const QStringList& codes) const
{
    QStringList clean;
    for (const QString& code : codes)
        if (!code.isEmpty()) clean << code;
    if (clean.isEmpty()) return;
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Transaction tx(db);
    SQLite::Statement insert(db, "INSERT OR IGNORE INTO shopping_excluded (scope_key, food_code) VALUES (?, ?)");
    for (const QString& code : clean) {
        bind_text(insert, 1, scope);
        bind_text(insert, 2, code);
        insert.exec();
        insert.reset();
    }
    tx.commit();
}

void AppRepository::add_shopping_excluded(const QString& scope, const QSet<QString>& codes) const
{
    add_shopping_excluded(scope, QStringList(codes.cbegin(), codes.cend()));
}

void AppRepository::clear_shopping_excluded(const QString& scope) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement remove(db, "DELETE FROM shopping_excluded WHERE scope_key = ?");
    bind_text(remove, 1, scope);
    remove.exec();
}

// --- Reports -------------------------------------------------------------

ReportBounds AppRepository::report_bounds() const
{
    ReportBounds bounds;
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT MIN(d), MAX(d) FROM (SELECT day AS d FROM days UNION ALL "
                                "SELECT day FROM weights UNION ALL SELECT day FROM measurements)");
    if (query.executeStep()) {
        bounds.first = optional_text(query.getColumn(0));
        bounds.last = optional_text(query.getColumn(1));
    }
    return bounds;
}

namespace {

// Every stored day of the period with its items' sums, in date order.
QList<ReportDayRow> report_days(SQLite::Database& db, const QString& start, const QString& end)
{
    QList<ReportDayRow> days;
    SQLite::Statement query(
        db, "SELECT d.day, d.target_kcal, d.meal_count, d.distribution, d.pica_kcal, d.feedback, d.notes, "
            "COALESCE(SUM(m.kcal), 0), COALESCE(SUM(m.protein), 0), COALESCE(SUM(m.carbs), 0), "
            "COALESCE(SUM(m.fat), 0), COALESCE(SUM(m.fiber), 0) "
            "FROM days d LEFT JOIN meal_items m ON m.day = d.day "
            "WHERE d.day BETWEEN ? AND ? GROUP BY d.day ORDER BY d.day");
    bind_text(query, 1, start);
    bind_text(query, 2, end);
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
        row.total_kcal = row.food_kcal + row.pica_kcal;
        days << row;
    }
    return days;
}

// How often each food was eaten over the period, most eaten first.
QList<FoodUsageRow> report_food_usage(SQLite::Database& db, const QString& start, const QString& end)
{
    QList<FoodUsageRow> usage;
    // A missing code and an empty one are the same "no code" food.
    SQLite::Statement query(
        db, "SELECT IFNULL(food_code, ''), food_name, IFNULL(category, ''), COUNT(*), "
            "COALESCE(SUM(grams), 0), COALESCE(SUM(kcal), 0) FROM meal_items WHERE day BETWEEN ? AND ? "
            "GROUP BY IFNULL(food_code, ''), food_name, IFNULL(category, '') "
            "ORDER BY COUNT(*) DESC, SUM(grams) DESC, food_name COLLATE NOCASE");
    bind_text(query, 1, start);
    bind_text(query, 2, end);
    while (query.executeStep())
        usage << FoodUsageRow{sqlite_util::text(query.getColumn(0)), sqlite_util::text(query.getColumn(1)),
                              sqlite_util::text(query.getColumn(2)), int(query.getColumn(3).getInt64()),
                              double_or_zero(query.getColumn(4)), double_or_zero(query.getColumn(5))};
    return usage;
}

// The period's counts and averages over its reported days, and its weight change.
void summarize_report(PeriodReport& report)
{
    ReportSummary& summary = report.summary;
    summary.days = int(report.daily.size());
    double kcal = 0, protein = 0, carbs = 0, fat = 0, fiber = 0;
    for (const ReportDayRow& row : report.daily) {
        if (row.total_kcal <= double(row.target_kcal)) ++summary.days_at_or_below;
        summary.pica_total += row.pica_kcal;
        kcal += row.total_kcal;
        protein += row.protein;
        carbs += row.carbs;
        fat += row.fat;
        fiber += row.fiber;
        count_rating(summary.feedback, row.feedback);
    }
    if (summary.days > 0) {
        summary.avg_kcal = kcal / summary.days;
        summary.avg_protein = protein / summary.days;
        summary.avg_carbs = carbs / summary.days;
        summary.avg_fat = fat / summary.days;
        summary.avg_fiber = fiber / summary.days;
    }
    if (!report.weights.isEmpty()) {
        summary.first_weight = report.weights.first().weight;
        summary.last_weight = report.weights.last().weight;
        summary.weight_change = *summary.last_weight - *summary.first_weight;
    }
}

}  // namespace

PeriodReport AppRepository::period_report(const QString& start, const QString& end) const
{
    QDate from = date_or_throw(start);
    QDate to = date_or_throw(end);
    if (from > to) std::swap(from, to);
    PeriodReport report;
    report.start = iso(from);
    report.end = iso(to);

    QList<ReportDayRow> period_days;
    {
        SQLite::Database db = sqlite_util::open(db_path_);
        period_days = report_days(db, report.start, report.end);
        {
            // The report has no use for snapshots, the bulk of every item row:
            // they are not even copied out of the database.
            SQLite::Statement query(db, s(QStringLiteral("SELECT %1 FROM meal_items WHERE day BETWEEN ? AND ? "
                                                         "ORDER BY day, meal_index, id")
                                              .arg(QLatin1String(ITEM_COLUMNS_WITHOUT_SNAPSHOT))));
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
                    day = row.day;
                    day_items = &report.items_by_day[day];
                }
                row.day = day;
                share(row.food_name);
                share(row.category);
                if (row.food_code) share(*row.food_code);
                *day_items << row;
            }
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
        report.food_usage = report_food_usage(db, report.start, report.end);
    }

    // A day is reported when something was recorded for it, even only words.
    for (const ReportDayRow& row : period_days)
        if (row.food_kcal > 0 || row.pica_kcal > 0 || !row.feedback.trimmed().isEmpty() || !row.notes.trimmed().isEmpty())
            report.daily << row;

    summarize_report(report);
    return report;
}

ProgressSummary AppRepository::progress_summary() const
{
    QList<HistoryRow> all_days;
    QList<WeightRow> weights;
    {
        SQLite::Database db = sqlite_util::open(db_path_);
        {
            SQLite::Statement query(db, "SELECT d.day, d.target_kcal, d.pica_kcal, d.feedback, d.notes, "
                                        "(SELECT COALESCE(SUM(m.kcal), 0) FROM meal_items m WHERE m.day = d.day) "
                                        "FROM days d ORDER BY d.day");
            while (query.executeStep()) {
                HistoryRow row;
                row.day = sqlite_util::text(query.getColumn(0));
                row.target_kcal = int_or_zero(query.getColumn(1));
                row.pica_kcal = int_or_zero(query.getColumn(2));
                row.feedback = sqlite_util::text(query.getColumn(3));
                row.notes = sqlite_util::text(query.getColumn(4));
                row.food_kcal = double_or_zero(query.getColumn(5));
                row.total_kcal = row.food_kcal + row.pica_kcal;
                all_days << row;
            }
        }
        SQLite::Statement query(db, "SELECT day, weight FROM weights ORDER BY day");
        weights = read_weights(query);
    }

    ProgressSummary summary;
    QList<HistoryRow> counted;
    // Unlike the period report, only days with something eaten count here.
    for (const HistoryRow& row : all_days)
        if (row.food_kcal > 0 || row.pica_kcal > 0) counted << row;
    summary.days = int(counted.size());
    double kcal = 0;
    for (const HistoryRow& row : counted) {
        if (row.total_kcal <= double(row.target_kcal)) ++summary.days_at_or_below;
        summary.pica_total += row.pica_kcal;
        kcal += row.total_kcal;
        count_rating(summary.feedback, row.feedback);
    }
    if (summary.days > 0) summary.avg_kcal = kcal / summary.days;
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
