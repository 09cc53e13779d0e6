#pragma once
// Each person's data key and what unlocks it.
//
// A random data key seals every file of the person's folder (sealed_file.h).
// It is stored only wrapped (XChaCha20-Poly1305): once under a key derived
// from the password with Argon2id, once under a key derived the same way from
// a recovery code shown to the person once. Both wraps are bound to the user
// id, so a wrapped key or a password hash copied into another person's row
// opens nothing. The password itself is checked against an Argon2id hash
// (crypto_pwhash_str) kept in the users table; logging in needs both the hash
// and the unwrapped key to agree.
//
// Users from before the keys (PBKDF2 hashes, plain folders) are moved over at
// their next successful login; the move can be cut at any point and runs
// again from the start of what is left.
//
// The wrapped keys live in `user_keys` of usuaris.db, failed attempts in
// `login_failures`; neither holds anything secret in the clear.
#include "launcher/accounts/launcher_paths.h"
#include "launcher/accounts/sealed_file.h"
#include "launcher/accounts/user_store.h"

#include <QString>

#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

// Argon2id cost of every key and hash derived from a password or a recovery
// code: 3 passes over 64 MiB, one lane (above the usual minimum of 2 passes
// over 19 MiB). bench_launcher measures a login with it.
inline constexpr unsigned long long ARGON2_OPS = 3;
inline constexpr size_t ARGON2_MEM = size_t(64) << 20;
inline constexpr int MIN_PASSWORD_LENGTH = 8;

QString hash_password_argon2(const QString& password);
bool is_argon2_hash(const QString& stored);
bool verify_argon2(const QString& stored, const QString& password);

// A wrapped data key and what it needs to be unwrapped, one row of user_keys.
struct KeyRow {
    QString user_id;
    QString state;  // "preparant" while a folder is being sealed, then "actiu"
    QString kdf_salt_hex;
    qint64 kdf_ops = ARGON2_OPS;
    qint64 kdf_mem = qint64(ARGON2_MEM);
    QString password_wrap_hex;  // nonce followed by the sealed key
    QString recovery_salt_hex;
    QString recovery_wrap_hex;
    bool recovery_to_show = true;
};

// A new account's secrets: its data key, password hash and wrapped key row.
struct NewAccountKeys {
    std::shared_ptr<const DataKey> key;
    QString password_hash;
    KeyRow row;
};
NewAccountKeys new_account_keys(const QString& user_id, const QString& password);
// Creates the vault tables on a connection to usuaris.db and writes a row (insert or replace).
void ensure_vault_tables(SQLite::Database& db);
void write_key_row(SQLite::Database& db, const KeyRow& row);
std::optional<KeyRow> read_key_row(const LauncherPaths& paths, const QString& user_id);

// The user's folder is sealed: only its sealed files are their data.
bool is_sealed(const LauncherPaths& paths, const QString& user_id);

// Seals every plain file left in the user's folder (the top, backups/,
// exports/) and removes the plain one; a plain file whose sealed form exists
// is what a move cut short left after its switch, and is just removed.
void seal_plain_files(const LauncherPaths& paths, const UserRecord& user, const DataKey& key);

struct Unlock {
    std::optional<UserRecord> user;  // with its data key, on success
    QString refusal;                 // for the person, when refused
    int failures = 0;                // consecutive failures of this user so far (0 on success)
    bool waiting = false;            // refused unchecked: an earlier failure's wait is not over
    bool moved_over = false;         // a PBKDF2 user was moved to keys and a sealed folder now
};
// The login: waits imposed by earlier failures, the password hash, the key,
// and the move of an older user. Each wrong password is a failure counted for
// the user (kept in usuaris.db) and makes the next try wait longer.
// Other failures (a disk error while sealing) raise AppError.
Unlock unlock_user(const LauncherPaths& paths, const UserRecord& user, const QString& password, qint64 now_ms);
// "He oblidat la contrasenya": the recovery code unwraps the key, and the new
// password (at least MIN_PASSWORD_LENGTH) replaces the old one. Counts failures like a login.
Unlock reset_password_with_recovery_code(const LauncherPaths& paths, const UserRecord& user, const QString& code,
                                         const QString& new_password, qint64 now_ms);
// Re-wraps the key of an unlocked user under a new password; the files stay as they are.
void rewrap_for_new_password(const LauncherPaths& paths, UserRecord& user, const QString& new_password);

// A fresh recovery code for an unlocked user, replacing the previous one; it
// is marked "to show" until mark_recovery_code_shown(). Returned once, never stored.
QString new_recovery_code(const LauncherPaths& paths, const UserRecord& user);
bool recovery_code_to_show(const LauncherPaths& paths, const QString& user_id);
void mark_recovery_code_shown(const LauncherPaths& paths, const QString& user_id);
// Upper case, without spaces or dashes, with the look-alike letters read as digits.
QString normalize_recovery_code(const QString& code);

// Waits after failed attempts: none for the first two, then 2, 4, 8 … seconds, at most 5 minutes.
int failure_delay_seconds(int failures);
int login_wait_seconds(const LauncherPaths& paths, const QString& user_id, qint64 now_ms);
int record_login_failure(const LauncherPaths& paths, const QString& user_id, qint64 now_ms);
void clear_login_failures(const LauncherPaths& paths, const QString& user_id);
