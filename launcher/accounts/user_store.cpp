/*
 * Keeps the users in usuaris.db and ties each row to a folder under USUARIS. Each function that
 * touches the database opens it anew through open_users, which creates the users table and turns
 * SQLite failures into AccountError kinds; the last_cartutx and deactivations tables are created
 * by the functions that use them. A user is created by checking the name and password, deriving
 * keys, making the private folder and optionally importing the pre-multiuser copy from _MIGRACIO;
 * the rows are inserted last, in one transaction. Deactivation marks the row, moves the folder
 * into _BAIXES and deletes the row, and a start finishes or undoes any mark left half-way. Names
 * are compared by a case-folded, whitespace-collapsed key kept in name_norm.
 */
#include "launcher/accounts/user_store.h"

#include "launcher/accounts/account_error.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/accounts/vault.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <sqlite3.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <filesystem>

namespace fs = std::filesystem;
using sqlite_util::s;

namespace {

// Builds the map once, on first call, from the included table. normalize_name looks a code point
// up here first and uses Qt's simple folding only when the point is not listed.
const QHash<char32_t, QString>& full_foldings()
{
    static const QHash<char32_t, QString> table = [] {
        struct Entry {
            char32_t code;
            const char16_t* folded;
        };
        static const Entry entries[] = {
#include "launcher/accounts/full_case_folding.inc"
        };
        QHash<char32_t, QString> map;
        for (const Entry& e : entries) map.insert(e.code, QString::fromUtf16(e.folded));
        return map;
    }();
    return table;
}

// Counts code points, not UTF-16 units, so a character outside the BMP counts once toward the
// minimum lengths in create_user.
int code_points(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

// Creating the table when it is missing makes a new or empty usuaris.db usable. Because name_norm
// is UNIQUE, the database itself refuses a second user with the same normalized name, even when
// the check in create_user is raced. Callers go through open_users, which adds the error
// translation.
SQLite::Database _open_users(const LauncherPaths& paths)
{
    SQLite::Database db = sqlite_util::open(paths.users_db());
    db.exec("CREATE TABLE IF NOT EXISTS users ("
            " user_id TEXT PRIMARY KEY,"
            " name TEXT NOT NULL,"
            " name_norm TEXT NOT NULL UNIQUE,"
            " salt_hex TEXT NOT NULL,"
            " password_hash_hex TEXT NOT NULL,"
            " iterations INTEGER NOT NULL,"
            " created_at TEXT NOT NULL,"
            " last_login TEXT DEFAULT '')");
    return db;
}

// Tells the person what went wrong with usuaris.db: in use, damaged, or a
// file or folder this program may not read (wrong owner or permissions).
// Only damage calls for a copy; the other two are mended without one.
[[noreturn]] void users_db_failure(const LauncherPaths& paths, const SQLite::Exception& e)
{
    const QString where = QDir::toNativeSeparators(paths.users_db());
    // SQLite extended result codes keep the primary code in the low byte, so the mask folds, e.g.,
    // SQLITE_BUSY_SNAPSHOT into SQLITE_BUSY.
    const int code = e.getErrorCode() & 0xff;
    const QString detail = QString::fromUtf8(e.what());
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw AccountError(AccountFailure::UsersDbInUse, {where, detail}, USERS_DB_IN_USE);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        throw AccountError(AccountFailure::UsersDbDamaged, {where, detail}, QStringLiteral("DatabaseError"));
    // Every other code, such as SQLITE_CANTOPEN or an I/O error, is reported as unreadable.
    throw AccountError(AccountFailure::UsersDbUnreadable, {where, detail}, USERS_UNREADABLE);
}

SQLite::Database open_users(const LauncherPaths& paths)
{
    make_dirs(paths.users_dir());
    try {
        return _open_users(paths);
    } catch (const SQLite::Exception& e) {
        users_db_failure(paths, e);
    }
}

// The column order here is the index order row_to_user reads, so the two must change together.
const char* SELECT_USER = "SELECT user_id, name, salt_hex, password_hash_hex, iterations, last_login FROM users";

std::optional<UserRecord> row_to_user(SQLite::Statement& q)
{
    UserRecord user;
    user.user_id = sqlite_util::text(q.getColumn(0));
    user.name = sqlite_util::text(q.getColumn(1));
    user.salt_hex = sqlite_util::text(q.getColumn(2));
    user.password_hash_hex = sqlite_util::text(q.getColumn(3));
    user.iterations = q.getColumn(4).getInt();
    user.last_login = sqlite_util::text(q.getColumn(5));
    // A row whose id could name a folder outside USUARIS is not a user we can serve.
    if (!valid_user_id(user.user_id)) return std::nullopt;
    return user;
}

std::optional<QByteArray> decode_hex(const QString& text)
{
    // Accepts only an even number of hex digits, so fromHex is never handed stray or odd
    // characters. An empty text decodes to an empty array, which verify_password then refuses as a
    // hash.
    static const QRegularExpression hex(QStringLiteral("\\A(?:[0-9a-fA-F]{2})*\\z"));
    if (!hex.match(text).hasMatch()) return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

void remove_tree_quietly(const QString& path)
{
    std::error_code ignored;
    fs::remove_all(fs::path(path.toStdU16String()), ignored);
}

// Returns true only so deactivate_user can record that the move happened. On failure it throws
// FolderNotMoved with both paths and the system's message.
bool move_folder(const QString& from, const QString& to)
{
    file_fault_point(QStringLiteral("move_folder"), to);
    std::error_code ec;
    fs::rename(fs::path(from.toStdU16String()), fs::path(to.toStdU16String()), ec);
    if (ec)
        throw AccountError(AccountFailure::FolderNotMoved, {from, to, QString::fromLocal8Bit(ec.message().c_str())});
    return true;
}

}  // namespace

// Every path inside a user's folder is built through here, so an id that fails valid_user_id
// throws InvalidUserId instead of yielding a path elsewhere.
QString UserRecord::folder(const LauncherPaths& paths) const
{
    if (!valid_user_id(user_id)) throw AccountError(AccountFailure::InvalidUserId);
    return QDir(paths.users_dir()).filePath(user_id);
}
QString UserRecord::db_path(const LauncherPaths& p) const { return QDir(folder(p)).filePath(QStringLiteral("branvel_personal.db")); }
QString UserRecord::backup_dir(const LauncherPaths& p) const { return QDir(folder(p)).filePath(QStringLiteral("backups")); }
QString UserRecord::export_dir(const LauncherPaths& p) const { return QDir(folder(p)).filePath(QStringLiteral("exports")); }
QString UserRecord::log_path(const LauncherPaths& p) const { return QDir(folder(p)).filePath(QStringLiteral("errors.log")); }

bool valid_user_id(const QString& user_id)
{
    // Requires exactly "U_" followed by 16 uppercase hex digits, e.g. "U_3F2A9C00B1D4E7A5". No
    // slash, dot or space can pass, which keeps an id usable as a single folder name.
    static const QRegularExpression form(QStringLiteral("\\AU_[0-9A-F]{16}\\z"));
    return form.match(user_id).hasMatch();
}

QString new_user_id()
{
    // QUuid draws from the system's cryptographic generator; the 13th hex digit is the version, 4.
    const QString hex = QUuid::createUuid().toString(QUuid::Id128).left(16).toUpper();
    return QStringLiteral("U_") + hex;
}

QString now_text() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// simplified() trims the ends and turns each run of whitespace into one space, so "  x   y "
// becomes "x y".
QString collapse_name(const QString& name) { return name.simplified(); }

// Folds each code point of the collapsed name, so names that differ only by case give the same
// key, e.g. "ABC" and "abc". insert_user_row stores the result in name_norm, and get_user_by_name
// searches by it.
QString normalize_name(const QString& name)
{
    const QString collapsed = collapse_name(name);
    QString folded;
    folded.reserve(collapsed.size());
    const auto& table = full_foldings();
    for (char32_t code : collapsed.toUcs4()) {
        auto it = table.constFind(code);
        if (it != table.constEnd()) {
            folded += *it;
        } else {
            const char32_t simple = QChar::toCaseFolded(code);
            folded += QString::fromUcs4(&simple, 1);
        }
    }
    return folded;
}

// Turns a display name into the name fragment of an archive folder. Whitespace runs become one
// underscore, and anything but letters, digits, '-', '_', '(' and ')' becomes '_', so "a b/c"
// gives "a_b_c". An empty name or an empty result gives "USUARI".
QString safe_user_folder_name(const QString& name)
{
    QString base = name.isEmpty() ? QStringLiteral("USUARI") : name;
    base = base.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).join(QLatin1Char('_'));
    QString safe;
    for (char32_t code : base.toUcs4()) {
        const bool keep = QChar::isLetterOrNumber(code) || code == U'-' || code == U'_' || code == U'(' || code == U')';
        if (keep) safe += QString::fromUcs4(&code, 1);
        else safe += QLatin1Char('_');
    }
    const QList<uint> points = safe.toUcs4();
    // Cuts at 50 code points taken from toUcs4, so a surrogate pair is never split in half.
    if (points.size() > 50) safe = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), 50);
    return safe.isEmpty() ? QStringLiteral("USUARI") : safe;
}

// Runs PBKDF2-HMAC-SHA256 into a 32-byte key. verify_password uses it for rows that keep a hex
// salt, a hex hash and a positive iteration count. An OpenSSL failure throws PasswordNotDerived
// instead of returning a key.
QByteArray derive_password(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray key(32, '\0');
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw AccountError(AccountFailure::PasswordNotDerived);
    return key;
}

bool verify_password(const UserRecord& user, const QString& password)
{
    // Argon2 hashes are checked by the vault. Only the other rows reach the PBKDF2 path below.
    if (is_argon2_hash(user.password_hash_hex)) return verify_argon2(user.password_hash_hex, password);
    const auto salt = decode_hex(user.salt_hex);
    const auto expected = decode_hex(user.password_hash_hex);
    // A malformed or empty hash, a malformed salt, or a non-positive count cannot match any
    // password, so the row is refused rather than raising an error.
    if (!salt || !expected || expected->isEmpty() || user.iterations <= 0) return false;
    // A failure of the hash itself propagates: it is not a wrong password.
    const QByteArray derived = derive_password(password, *salt, user.iterations);
    if (derived.size() != expected->size()) return false;
    // CRYPTO_memcmp takes the same time whatever the bytes are, so the timing does not reveal how
    // many leading bytes matched.
    return CRYPTO_memcmp(derived.constData(), expected->constData(), static_cast<size_t>(derived.size())) == 0;
}

// Checks an existing, non-empty usuaris.db before opening it. Damage, use by another process, or
// any other unchecked state is reported as the same three failures users_db_failure uses. Only
// then is the table created if needed and the file made private.
void init_users_db(const LauncherPaths& paths)
{
    make_dirs(paths.users_dir());
    // The users' folders, their data and the password hashes live under it:
    // only its owner may look in, whatever an older version left.
    make_private(paths.users_dir());
    const QFileInfo db(paths.users_db());
    // An empty file is what SQLite itself leaves before its first table: a new database.
    if (db.exists() && db.size() > 0) {
        const IntegrityVerdict verdict = check_database_integrity(paths.users_db(), paths.users_dir());
        const QString where = QDir::toNativeSeparators(paths.users_db());
        if (verdict.damaged())
            throw AccountError(AccountFailure::UsersDbDamaged, {where, verdict.detail}, QStringLiteral("DatabaseError"));
        if (verdict.unchecked() && verdict.in_use)
            throw AccountError(AccountFailure::UsersDbInUse, {where, verdict.detail}, USERS_DB_IN_USE);
        if (verdict.unchecked())
            throw AccountError(AccountFailure::UsersDbUnreadable, {where, verdict.detail}, USERS_UNREADABLE);
    }
    open_users(paths);
    make_private(paths.users_db());
}

QList<UserRecord> list_users(const LauncherPaths& paths)
{
    SQLite::Database db = open_users(paths);
    // NOCASE folds only ASCII, so this order is for display. Rows that row_to_user rejects are
    // skipped instead of failing the whole list.
    SQLite::Statement q(db, std::string(SELECT_USER) + " ORDER BY name COLLATE NOCASE");
    QList<UserRecord> users;
    while (q.executeStep())
        if (auto user = row_to_user(q)) users.append(*user);
    return users;
}

std::optional<UserRecord> get_user_by_id(const LauncherPaths& paths, const QString& user_id)
{
    if (!valid_user_id(user_id)) return std::nullopt;
    SQLite::Database db = open_users(paths);
    SQLite::Statement q(db, std::string(SELECT_USER) + " WHERE user_id = ?");
    q.bind(1, s(user_id));
    if (!q.executeStep()) return std::nullopt;
    return row_to_user(q);
}

std::optional<UserRecord> get_user_by_name(const LauncherPaths& paths, const QString& name)
{
    const QString norm = normalize_name(name);
    // A name that is empty or only whitespace normalizes to "" and is reported as nobody, without
    // opening the database.
    if (norm.isEmpty()) return std::nullopt;
    SQLite::Database db = open_users(paths);
    SQLite::Statement q(db, std::string(SELECT_USER) + " WHERE name_norm = ?");
    q.bind(1, s(norm));
    if (!q.executeStep()) return std::nullopt;
    return row_to_user(q);
}

QString migration_copy_path(const LauncherPaths& paths)
{
    return QDir(paths.migration_dir()).filePath(QStringLiteral("copia_dades_abans_multiusuari.db"));
}

QString migration_marker_path(const LauncherPaths& paths)
{
    return QDir(paths.migration_dir()).filePath(QStringLiteral("migracio_preparada.txt"));
}

QString migration_offer_closed_path(const LauncherPaths& paths)
{
    return QDir(paths.migration_dir()).filePath(QStringLiteral("oferta_tancada.txt"));
}

namespace {

// Counts every row, valid id or not, so a row that list_users skips still counts as an existing
// user.
bool any_user(const LauncherPaths& paths)
{
    SQLite::Database db = open_users(paths);
    return db.execAndGet("SELECT COUNT(*) FROM users").getInt64() > 0;
}

// The marker is written only once; later calls find it and return, so the first writer's time
// stays. It holds the time followed by the user id, or the time alone when no id is given.
void close_migration_offer(const LauncherPaths& paths, const QString& user_id)
{
    const QString marker = migration_offer_closed_path(paths);
    if (QFileInfo::exists(marker)) return;
    make_dirs(paths.migration_dir());
    const QString line = user_id.isEmpty() ? now_text() : now_text() + QLatin1Char(' ') + user_id;
    write_file_atomic(marker, marker + QStringLiteral(".tmp"), line.toUtf8());
}

}  // namespace

// The pre-multiuser copy is offered only while all of these hold: the copy is a file, the offer
// was not closed, _BAIXES holds no folder, and the users table has no row.
bool migration_import_available(const LauncherPaths& paths)
{
    if (!QFileInfo(migration_copy_path(paths)).isFile() || QFileInfo::exists(migration_offer_closed_path(paths)))
        return false;
    // An archived user is a user that existed, even if this installation's
    // launcher never wrote the marker.
    if (!QDir(paths.archive_dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) return false;
    return !any_user(paths);
}

// name_norm is always computed here from the stored display name, so the two cannot drift apart.
// last_login is left to its default ''.
void insert_user_row(SQLite::Database& db, const UserRecord& user)
{
    SQLite::Statement insert(db,
                             "INSERT INTO users (user_id, name, name_norm, salt_hex, password_hash_hex, "
                             "iterations, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, s(user.user_id));
    insert.bind(2, s(user.name));
    insert.bind(3, s(normalize_name(user.name)));
    insert.bind(4, s(user.salt_hex));
    insert.bind(5, s(user.password_hash_hex));
    insert.bind(6, user.iterations);
    insert.bind(7, s(now_text()));
    insert.exec();
}

// The order of steps matters. Validation and the name check come first, then the keys, the folder,
// the optional import and sealing, and the rows last. A failure at the rows removes the folder
// again, so no committed row ever names a folder that was not made.
UserRecord create_user(const LauncherPaths& paths, const QString& name, const QString& password, bool import_migration)
{
    const QString display = collapse_name(name);
    // The length is counted after collapsing, so " A " is one code point and is refused, while
    // "Al" passes.
    if (code_points(display) < 2) throw AccountError(AccountFailure::NameTooShort);
    if (code_points(password) < MIN_PASSWORD_LENGTH)
        throw AccountError(AccountFailure::PasswordTooShort, {QString::number(MIN_PASSWORD_LENGTH)});
    if (get_user_by_name(paths, display)) throw AccountError(AccountFailure::NameTaken);

    UserRecord user;
    user.user_id = new_user_id();
    user.name = display;
    const NewAccountKeys keys = new_account_keys(user.user_id, password);
    user.password_hash_hex = keys.password_hash;
    // The Argon2 hash carries its own parameters. A count of 0 would also fail the PBKDF2 path in
    // verify_password, which requires a positive count.
    user.iterations = 0;
    user.data_key = keys.key;

    const QString folder = user.folder(paths);
    std::error_code ec;
    // create_directory returns false without an error when the folder already exists. That case is
    // turned into file_exists, so an existing folder under the new id is reported and never
    // reused.
    if (!fs::create_directory(fs::path(folder.toStdU16String()), ec)) {
        if (!ec) ec = std::make_error_code(std::errc::file_exists);
        throw AccountError(AccountFailure::FolderNotCreated, {folder, QString::fromLocal8Bit(ec.message().c_str())});
    }
    make_private(folder);
    make_dirs(user.backup_dir(paths));
    make_dirs(user.export_dir(paths));

    const QString migration = migration_copy_path(paths);
    // The availability is checked again here, so an import requested after the offer closed, or
    // once a user exists, yields an account with empty folders instead of an error.
    if (import_migration && migration_import_available(paths)) {
        const QDir mig(paths.migration_dir());
        sqlite_copy(migration, user.db_path(paths));
        copy_dir_files(mig.filePath(QStringLiteral("backups")), user.backup_dir(paths));
        copy_dir_files(mig.filePath(QStringLiteral("exports")), user.export_dir(paths));
        if (QFileInfo(mig.filePath(QStringLiteral("errors.log"))).isFile())
            copy_file_keep_mtime(mig.filePath(QStringLiteral("errors.log")), user.log_path(paths));
        // The imported files arrive plain and are handed to seal_plain_files with the new data key
        // before any row exists. A failure here leaves the folder behind without a row.
        seal_plain_files(paths, user, *user.data_key);
    }

    try {
        SQLite::Database db = open_users(paths);
        SQLite::Transaction tx(db);
        insert_user_row(db, user);
        write_key_row(db, keys.row);
        tx.commit();
    } catch (...) {
        remove_tree_quietly(folder);
        throw;
    }
    // The offer is closed after any creation, with or without an import, so the copy is never
    // offered to a second user.
    try {
        close_migration_offer(paths, user.user_id);
    } catch (const std::exception&) {
        // The user exists; the next start writes the marker from that.
    }
    return user;
}

void change_password(const LauncherPaths& paths, UserRecord& user, const QString& new_password)
{
    rewrap_for_new_password(paths, user, new_password);
}

void register_login(const LauncherPaths& paths, const UserRecord& user)
{
    SQLite::Database db = open_users(paths);
    // Only last_login changes. An id with no row updates nothing and raises no error.
    SQLite::Statement update(db, "UPDATE users SET last_login = ? WHERE user_id = ?");
    update.bind(1, s(now_text()));
    update.bind(2, s(user.user_id));
    update.exec();
}

namespace {

// A deactivation is three steps that cannot be one transaction: the user's
// row is marked with the archive folder it goes to, the folder is moved, and
// the row and its mark go together. A start that finds a mark left by a
// launcher killed half-way finishes (folder moved) or undoes (folder still in
// place) it, so nobody is ever listed without their folder, nor gone with it.
void ensure_last_cartutx_table(SQLite::Database& db)
{
    db.exec("CREATE TABLE IF NOT EXISTS last_cartutx (user_id TEXT PRIMARY KEY, file_name TEXT NOT NULL)");
}

void ensure_deactivations_table(SQLite::Database& db)
{
    db.exec("CREATE TABLE IF NOT EXISTS deactivations (user_id TEXT PRIMARY KEY, archive TEXT NOT NULL, "
            "user_name TEXT NOT NULL)");
}

void write_deactivation_note(const QString& archive, const QString& user_id, const QString& name)
{
    try {
        make_private(archive);  // the folder keeps its mode when moved; one from an older version may be open
    } catch (const std::exception&) {
    }
    const QString json = QStringLiteral("{\n  \"user_id\": %1,\n  \"name\": %2,\n  \"deactivated_at\": %3,\n  \"note\": %4\n}")
                             .arg(json_string(user_id), json_string(name), json_string(now_text()),
                                  json_string(QStringLiteral("Baixa feta des de l'Dovedova de Branvel")));
    try {
        write_file_atomic(QDir(archive).filePath(QStringLiteral("BAIXA_USUARI.json")),
                          QDir(archive).filePath(QStringLiteral("BAIXA_USUARI.json.tmp")), json.toUtf8());
    } catch (...) {
        // The archive is complete without its note.
    }
}

// The row and its mark, in one transaction.
void delete_deactivated_row(const LauncherPaths& paths, const QString& user_id)
{
    // Deleting the user row, its mark and its remembered cartridge in one transaction means a
    // crash leaves either all of them or none.
    SQLite::Database db = open_users(paths);
    ensure_deactivations_table(db);
    SQLite::Transaction tx(db);
    SQLite::Statement remove(db, "DELETE FROM users WHERE user_id = ?");
    remove.bind(1, s(user_id));
    remove.exec();
    SQLite::Statement unmark(db, "DELETE FROM deactivations WHERE user_id = ?");
    unmark.bind(1, s(user_id));
    unmark.exec();
    ensure_last_cartutx_table(db);
    SQLite::Statement forget(db, "DELETE FROM last_cartutx WHERE user_id = ?");
    forget.bind(1, s(user_id));
    forget.exec();
    // The fault point sits just before the commit, so an injected failure leaves the mark in place
    // for the next start.
    file_fault_point(QStringLiteral("commit_users"), paths.users_db());
    tx.commit();
}

void unmark_deactivation(const LauncherPaths& paths, const QString& user_id)
{
    SQLite::Database db = open_users(paths);
    ensure_deactivations_table(db);
    SQLite::Statement unmark(db, "DELETE FROM deactivations WHERE user_id = ?");
    unmark.bind(1, s(user_id));
    unmark.exec();
}

}  // namespace

void remember_last_cartutx(const LauncherPaths& paths, const UserRecord& user, const QString& file_name)
{
    SQLite::Database db = open_users(paths);
    ensure_last_cartutx_table(db);
    // Keeps one file name per user; each call replaces the one before.
    SQLite::Statement store(db, "INSERT OR REPLACE INTO last_cartutx (user_id, file_name) VALUES (?, ?)");
    store.bind(1, s(user.user_id));
    store.bind(2, s(file_name));
    store.exec();
}

QString last_cartutx(const LauncherPaths& paths, const UserRecord& user)
{
    SQLite::Database db = open_users(paths);
    ensure_last_cartutx_table(db);
    SQLite::Statement q(db, "SELECT file_name FROM last_cartutx WHERE user_id = ?");
    q.bind(1, s(user.user_id));
    // Returns an empty QString when nothing was remembered for this user.
    return q.executeStep() ? sqlite_util::text(q.getColumn(0)) : QString();
}

// Re-reads the user, so a stale record cannot deactivate someone already gone. It refuses while
// the session marker names this user, because their data then sits in MOTOR.
std::optional<QString> deactivate_user(const LauncherPaths& paths, const UserRecord& given)
{
    const auto user = get_user_by_id(paths, given.user_id);
    if (!user) throw AccountError(AccountFailure::UserGone);
    if (read_session_marker(paths) == user->user_id)
        throw AccountError(AccountFailure::DeactivationPending);

    make_dirs(paths.archive_dir());
    // The archive is named "<safe name>__<user id>__<yyyyMMdd_HHmmss>"; the id keeps two people
    // with the same name apart.
    const QString archive_name = QStringLiteral("%1__%2__%3")
                                     .arg(safe_user_folder_name(user->name), user->user_id,
                                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QString archive = QDir(paths.archive_dir()).filePath(archive_name);
    const QString folder = user->folder(paths);
    const bool has_folder = QFileInfo(folder).isDir();
    // The archive name only needs to be free when there is a folder to move.
    if (has_folder && QFileInfo::exists(archive))
        throw AccountError(AccountFailure::ArchiveExists, {archive_name});

    {
        SQLite::Database db = open_users(paths);
        ensure_deactivations_table(db);
        SQLite::Statement mark(db, "INSERT OR REPLACE INTO deactivations (user_id, archive, user_name) VALUES (?, ?, ?)");
        mark.bind(1, s(user->user_id));
        mark.bind(2, s(archive_name));
        mark.bind(3, s(user->name));
        // The mark is stored before the folder moves. If the launcher is killed after the move,
        // the mark still names the archive, and finish_pending_deactivations completes the
        // deactivation at the next start.
        file_fault_point(QStringLiteral("mark_deactivation"), paths.users_db());
        mark.exec();
    }

    bool moved = false;
    try {
        if (has_folder) moved = move_folder(folder, archive);
        delete_deactivated_row(paths, user->user_id);
    } catch (...) {
        // The folder is moved back only if this call moved it, the archive exists and the original
        // place is still free, so the rename never lands on another folder.
        if (moved && QFileInfo(archive).isDir() && !QFileInfo::exists(folder)) {
            std::error_code ignored;
            fs::rename(fs::path(archive.toStdU16String()), fs::path(folder.toStdU16String()), ignored);
        }
        // Undone: the mark goes too. Should this fail as well, the next start
        // sees the folder in place and undoes it then.
        if (QFileInfo(folder).isDir() || !has_folder) {
            try {
                unmark_deactivation(paths, user->user_id);
            } catch (...) {
            }
        }
        throw;
    }

    // Returns nullopt when there was no folder to move. The note is written only after the row is
    // gone, and a failure to write it is ignored.
    if (!moved || !QFileInfo(archive).isDir()) return std::nullopt;
    write_deactivation_note(archive, user->user_id, user->name);
    return archive;
}

// Runs at start over every mark and returns one sentence per user, saying whether their
// deactivation was undone or finished.
QStringList finish_pending_deactivations(const LauncherPaths& paths)
{
    struct Pending {
        QString user_id, archive_name, name;
    };
    QList<Pending> pending;
    {
        SQLite::Database db = open_users(paths);
        ensure_deactivations_table(db);
        SQLite::Statement q(db, "SELECT user_id, archive, user_name FROM deactivations");
        while (q.executeStep())
            pending.append({sqlite_util::text(q.getColumn(0)), sqlite_util::text(q.getColumn(1)),
                            sqlite_util::text(q.getColumn(2))});
    }
    QStringList done;
    for (const Pending& p : pending) {
        // Anything but a plain user id and a plain folder name is not ours to act on.
        if (!valid_user_id(p.user_id) || p.archive_name.contains(QLatin1Char('/')) ||
            p.archive_name.contains(QLatin1Char('\\')) || p.archive_name.startsWith(QLatin1Char('.'))) {
            // A mark that fails these checks is dropped without a message, and any user row it
            // named stays.
            unmark_deactivation(paths, p.user_id);
            continue;
        }
        const QString folder = QDir(paths.users_dir()).filePath(p.user_id);
        const QString archive = QDir(paths.archive_dir()).filePath(p.archive_name);
        if (QFileInfo(folder).isDir()) {
            // Killed before the folder moved: the person stays, as before.
            unmark_deactivation(paths, p.user_id);
            done << AccountError::told(AccountFailure::DeactivationUndone, {p.name});
        } else {
            // The folder is in _BAIXES already, or there never was one: finish.
            delete_deactivated_row(paths, p.user_id);
            // The note is written only when it is missing, so a rerun keeps the time of the first
            // note.
            if (QFileInfo(archive).isDir() && !QFileInfo::exists(QDir(archive).filePath(QStringLiteral("BAIXA_USUARI.json"))))
                write_deactivation_note(archive, p.user_id, p.name);
            done << AccountError::told(AccountFailure::DeactivationFinished, {p.name});
        }
    }
    return done;
}

// Once any user exists, this only closes the migration offer. Otherwise it copies the single-user
// data in MOTOR into _MIGRACIO one time, guarded by the marker, so later starts never overwrite
// that copy.
void prepare_initial_migration_copy(const LauncherPaths& paths)
{
    if (any_user(paths)) {
        close_migration_offer(paths, QString());
        return;
    }
    const QDir mig(paths.migration_dir());
    make_dirs(mig.path());
    const QString marker = migration_marker_path(paths);
    if (QFileInfo::exists(marker)) return;

    if (QFileInfo(paths.motor_db()).isFile()) {
        sqlite_copy(paths.motor_db(), migration_copy_path(paths));
        // The old backups and exports are cleared first, so the copy holds only what MOTOR has now
        // and nothing left from an interrupted earlier run.
        clear_directory_files(mig.filePath(QStringLiteral("backups")));
        clear_directory_files(mig.filePath(QStringLiteral("exports")));
        copy_dir_files(paths.motor_file(QStringLiteral("backups")), mig.filePath(QStringLiteral("backups")));
        copy_dir_files(paths.motor_file(QStringLiteral("exports")), mig.filePath(QStringLiteral("exports")));
        if (QFileInfo(paths.motor_file(QStringLiteral("errors.log"))).isFile())
            copy_file_keep_mtime(paths.motor_file(QStringLiteral("errors.log")), mig.filePath(QStringLiteral("errors.log")));
    }
    // The marker is written last, and also when MOTOR has no database. A crash mid-copy therefore
    // repeats the copy at the next start, and an installation without data is not looked at again.
    write_file_atomic(marker, marker + QStringLiteral(".tmp"), now_text().toUtf8());
}
