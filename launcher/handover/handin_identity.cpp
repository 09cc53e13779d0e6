/*
 * Marks the hand-in of a person's session to the engine and later tells whether the engine
 * database still carries that mark. stamp_hand_in makes a fresh random token. When with_database
 * is set, it stores "<user id> <token>" in the engine's settings table. In every case it writes
 * the token and a 1/0 flag to a record file in the user's folder. read_hand_in_record and
 * read_handed_in_identity read the two sides back, and identity_matches compares them.
 * name_profile_at_hand_in separately gives the engine profile the person's name.
 */
#include "launcher/handover/handin_identity.h"

#include "launcher/handover/handover_error.h"

#include "common/errors.h"
#include "common/library_error.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"

#include <SQLiteCpp/Transaction.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

QString record_path(const LauncherPaths& paths, const UserRecord& user)
{
    return QDir(user.folder(paths)).filePath(QStringLiteral(".sessio_lliurada"));
}

// For example, user id "u1" with token "abc" gives "u1 abc".
QString identity_of(const UserRecord& user, const QString& token) { return user.user_id + QLatin1Char(' ') + token; }

// The engine's own tables, as it creates them: a database made here for a
// person's first session must be one the engine takes as its own and only
// completes.
const char* const ENGINE_SETTINGS_TABLE = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
// The CHECK (id = 1) keeps the profile table to at most one row, the one every query here reads.
const char* const ENGINE_PROFILE_TABLE =
    "CREATE TABLE IF NOT EXISTS user_profile ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " name TEXT NOT NULL DEFAULT 'Nerel',"
    " birth_date TEXT DEFAULT '',"
    " sex TEXT DEFAULT '',"
    " height_cm REAL)";

// The names the engine gives a profile nobody named: its default, and what it
// stores for a blank name.
bool placeholder_name(const QString& name)
{
    // The name is trimmed first, so "  Nerel " also counts as a placeholder.
    const QString n = name.trimmed();
    return n.isEmpty() || n == QStringLiteral("Nerel") || n == QStringLiteral("Usuari");
}

QString setting(SQLite::Database& db, const QString& key)
{
    // A missing table gives an empty string, the same as a missing key, instead of an error.
    if (!sqlite_util::table_exists(db, QStringLiteral("settings"))) return QString();
    SQLite::Statement query(db, "SELECT value FROM settings WHERE key = ?");
    query.bind(1, sqlite_util::s(key));
    return query.executeStep() ? sqlite_util::text(query.getColumn(0)) : QString();
}

}  // namespace

void stamp_hand_in(const LauncherPaths& paths, const UserRecord& user, bool with_database)
{
    // A new token on every call lets a later check tell this hand-in apart from any earlier one.
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (with_database) {
        try {
            SQLite::Database db = sqlite_util::open(paths.motor_db(), /*read_write=*/true, /*foreign_keys=*/false);
            // The engine's own settings table, made here only for a file so old it has none.
            db.exec(ENGINE_SETTINGS_TABLE);
            SQLite::Statement store(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
            store.bind(1, sqlite_util::s(HANDED_IN_SETTING));
            store.bind(2, sqlite_util::s(identity_of(user, token)));
            store.exec();
        } catch (const std::exception& e) {
            throw HandoverError(HandoverFailure::DatabaseNotPrepared, {as_person_error(e).message()}, error_kind(e),
                                error_detail(e));
        }
    }
    make_dirs(user.folder(paths));
    // For example, "<token>\n1" when the database was stamped and "<token>\n0" when it was not.
    const QByteArray text = (token + QLatin1Char('\n') + (with_database ? QLatin1Char('1') : QLatin1Char('0'))).toUtf8();
    write_file_atomic(record_path(paths, user), record_path(paths, user) + QStringLiteral(".tmp"), text);
}

std::optional<HandInRecord> read_hand_in_record(const LauncherPaths& paths, const UserRecord& user)
{
    QFile file(record_path(paths, user));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // At most 4096 bytes are read. A record with a trailing newline splits into three parts and is
    // rejected on the next line.
    const QStringList lines = QString::fromUtf8(file.read(4096)).split(QLatin1Char('\n'));
    // A malformed record, meaning not exactly two lines or a first line that is not a UUID, is
    // treated as no record at all.
    if (lines.size() != 2 || QUuid::fromString(lines[0]).isNull()) return std::nullopt;
    // Only the exact text "1" counts as stamped; anything else reads as false.
    return HandInRecord{lines[0], lines[1] == QStringLiteral("1")};
}

void delete_hand_in_record(const LauncherPaths& paths, const UserRecord& user) { safe_remove(record_path(paths, user)); }

QString read_handed_in_identity(SQLite::Database& db) { return setting(db, HANDED_IN_SETTING); }

QString read_profile_name(SQLite::Database& db)
{
    if (!sqlite_util::table_exists(db, QStringLiteral("user_profile"))) return QString();
    SQLite::Statement query(db, "SELECT name FROM user_profile WHERE id = 1");
    return query.executeStep() ? sqlite_util::text(query.getColumn(0)) : QString();
}

void name_profile_at_hand_in(const LauncherPaths& paths, const UserRecord& user)
{
    try {
        make_dirs(QFileInfo(paths.motor_db()).absolutePath());
        SQLite::Database db = sqlite_util::open(paths.motor_db(), /*read_write=*/true, /*foreign_keys=*/false);
        // Table creation, the default row, the rename and the remembered name commit together or
        // not at all.
        SQLite::Transaction transaction(db);
        db.exec(ENGINE_SETTINGS_TABLE);
        db.exec(ENGINE_PROFILE_TABLE);
        // INSERT OR IGNORE keeps an existing profile row; only a missing row gets the engine's
        // default name.
        db.exec("INSERT OR IGNORE INTO user_profile (id, name, birth_date, sex, height_cm) VALUES (1, 'Nerel', '', '', NULL)");
        const QString current = read_profile_name(db);
        // A name the person typed in the engine stays; the engine's defaults
        // and the name written here last time give way.
        if (placeholder_name(current) || current == setting(db, LAUNCHER_PROFILE_NAME_SETTING)) {
            SQLite::Statement rename(db, "UPDATE user_profile SET name = ? WHERE id = 1");
            rename.bind(1, sqlite_util::s(user.name));
            rename.exec();
            // The name is remembered so the next hand-in can tell it from one the person typed. If
            // the stored name is "Anna" and the profile still says "Anna", a new user's name
            // replaces it; if the profile says "Joan", it stays.
            SQLite::Statement remember(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
            remember.bind(1, sqlite_util::s(LAUNCHER_PROFILE_NAME_SETTING));
            remember.bind(2, sqlite_util::s(user.name));
            remember.exec();
        }
        transaction.commit();
    } catch (const std::exception& e) {
        throw HandoverError(HandoverFailure::UserDataNotPrepared, {user.name, as_person_error(e).message()},
                            error_kind(e), error_detail(e));
    }
}

bool identity_matches(const UserRecord& user, const HandInRecord& record, const QString& identity)
{
    // With no identity in the database, only a record stamped without the database matches: flag 0
    // gives true, flag 1 gives false.
    if (identity.isEmpty()) return !record.database;
    // Otherwise the identity must equal "<user id> <token>" exactly, so another user's mark or an
    // older hand-in's mark does not match.
    return identity == identity_of(user, record.token);
}
