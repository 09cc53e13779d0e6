#pragma once
// The launcher's users: USUARIS/usuaris.db, password hashes, private folders,
// deactivation into USUARIS/_BAIXES and the one-time copy of the data that
// existed before accounts. Nothing here shows anything; refusals are AppError
// with the Catalan text the screens show.
#include "launcher/accounts/launcher_paths.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DataKey;

inline constexpr int PBKDF2_ITERATIONS = 310000;

// Kinds of the AppError raised when usuaris.db cannot be used although it is
// not damaged: another program holds it, or it (or USUARIS) cannot be read.
inline const QString USERS_DB_IN_USE = QStringLiteral("UsersDbInUse");
inline const QString USERS_UNREADABLE = QStringLiteral("UsersUnreadable");

struct UserRecord {
    QString user_id;
    QString name;
    QString salt_hex;
    QString password_hash_hex;
    int iterations = PBKDF2_ITERATIONS;
    // The person's data key, present only in a record unlocked by their
    // password or recovery code (or just created); never stored as it is.
    std::shared_ptr<const DataKey> data_key = nullptr;

    // Derived paths. `users_dir` is USUARIS of the launcher's root.
    QString folder(const LauncherPaths& paths) const;
    QString db_path(const LauncherPaths& paths) const;
    QString backup_dir(const LauncherPaths& paths) const;
    QString export_dir(const LauncherPaths& paths) const;
    QString log_path(const LauncherPaths& paths) const;
};

// "U_" + 16 upper-case hex digits. Anything else read from a file is never
// used as a folder name.
bool valid_user_id(const QString& user_id);
QString new_user_id();

QString now_text();
QString normalize_name(const QString& name);
// White space collapsed and trimmed, case kept: the stored display name.
QString collapse_name(const QString& name);
QString safe_user_folder_name(const QString& name);

// PBKDF2, for users from before Argon2id until their next login moves them over.
QByteArray derive_password(const QString& password, const QByteArray& salt, int iterations);
// An Argon2id hash ("$argon2id$…" in password_hash_hex, no salt, iterations 0)
// or an older PBKDF2 one. False for a wrong password; a failure of the hash
// itself raises.
bool verify_password(const UserRecord& user, const QString& password);

// Creates USUARIS (private to its owner) and the users table. A users
// database that exists but is damaged is reported as such (AppError) and left
// untouched, never taken for a fresh installation.
void init_users_db(const LauncherPaths& paths);
QList<UserRecord> list_users(const LauncherPaths& paths);
std::optional<UserRecord> get_user_by_id(const LauncherPaths& paths, const QString& user_id);
std::optional<UserRecord> get_user_by_name(const LauncherPaths& paths, const QString& name);

// The import flag adopts the pre-account data only while migration_import_available().
// The new user gets a data key (in the returned record), an Argon2id hash
// and a sealed folder (vault.h).
UserRecord create_user(const LauncherPaths& paths, const QString& name, const QString& password,
                       bool import_migration = false);
// Needs an unlocked record: the data key is wrapped again under the new password.
void change_password(const LauncherPaths& paths, UserRecord& user, const QString& new_password);
void register_login(const LauncherPaths& paths, const UserRecord& user);
// The cartridge (its file name in CARTUTXOS) each person last opened, so the
// list offers it first: a person who always uses another diet than the first
// one listed must not change diet (and empty today's menu) by pressing Enter.
void remember_last_cartutx(const LauncherPaths& paths, const UserRecord& user, const QString& file_name);
QString last_cartutx(const LauncherPaths& paths, const UserRecord& user);
// The archive folder, or nothing when the user had no folder. All or nothing,
// even when the launcher is killed half-way: see finish_pending_deactivations.
std::optional<QString> deactivate_user(const LauncherPaths& paths, const UserRecord& user);
// Run at every start: a deactivation cut short is finished when the folder was
// already moved to _BAIXES and undone when it was not. One line per case, for
// the login screen (empty when there was none).
QStringList finish_pending_deactivations(const LauncherPaths& paths);

void prepare_initial_migration_copy(const LauncherPaths& paths);
QString migration_copy_path(const LauncherPaths& paths);
// _MIGRACIO/migracio_preparada.txt: the migration step has run.
QString migration_marker_path(const LauncherPaths& paths);
// _MIGRACIO/oferta_tancada.txt: the first user has been created, so the data
// from before the accounts can no longer be adopted by anyone, even once every
// user has been deactivated. Written with that first user and, for
// installations older than it, at any start that finds a user.
QString migration_offer_closed_path(const LauncherPaths& paths);
// The pre-account data may be adopted: no user exists, none ever did, and its copy is there.
bool migration_import_available(const LauncherPaths& paths);
