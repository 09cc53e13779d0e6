#include "engine/store/app_repository.h"

#include "common/sqlite_util.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/vocabulary.h"

#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

using sqlite_util::s;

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
    "INSERT OR IGNORE INTO user_profile (id, name, birth_date, sex, height_cm) VALUES (1, 'Nerel', '', '', NULL)",
};

}  // namespace

AppRepository::AppRepository(QString db_path, QString food_db, QString legacy_app_db)
    : db_path_(std::move(db_path)), food_db_(std::move(food_db)), legacy_app_db_(std::move(legacy_app_db))
{
    QDir().mkpath(QFileInfo(db_path_).absolutePath());
    _create_schema();
}

void AppRepository::_create_schema() const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Transaction tx(db);
    for (const char* statement : SCHEMA) db.exec(statement);
    if (!sqlite_util::table_columns(db, QStringLiteral("days")).contains(QStringLiteral("feedback")))
        db.exec("ALTER TABLE days ADD COLUMN feedback TEXT DEFAULT ''");
    if (!sqlite_util::table_columns(db, QStringLiteral("meal_items")).contains(QStringLiteral("nutrition_json")))
        db.exec("ALTER TABLE meal_items ADD COLUMN nutrition_json TEXT DEFAULT ''");
    tx.commit();
}

QVariant AppRepository::get_setting(const QString& key, const QVariant& fallback) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement query(db, "SELECT value FROM settings WHERE key = ?");
    query.bind(1, s(key));
    if (!query.executeStep()) return fallback;
    return sqlite_util::text(query.getColumn(0));
}

void AppRepository::set_setting(const QString& key, const QVariant& value) const
{
    SQLite::Database db = sqlite_util::open(db_path_);
    SQLite::Statement upsert(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    upsert.bind(1, s(key));
    upsert.bind(2, s(stored_text(value)));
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
    const bool changed = !previous.isEmpty() && previous != current;
    if (changed) {
        for (const char* sql : {"DELETE FROM meal_items WHERE day = ?", "DELETE FROM shopping_list WHERE day = ?"}) {
            SQLite::Statement del(db, sql);
            del.bind(1, s(day));
            del.exec();
        }
    }
    SQLite::Statement store(db, "INSERT OR REPLACE INTO settings (key, value) VALUES ('last_active_cartridge', ?)");
    store.bind(1, s(current));
    store.exec();
    tx.commit();
    return changed;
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
    if (!query.getColumn(3).isNull()) profile.height_cm = query.getColumn(3).getDouble();
    return profile;
}
