/*
 * Keeps each person's data key and the login rules around it, on top of the users database opened
 * by open_vault. A random data key is wrapped with XChaCha20-Poly1305 under an Argon2id key
 * derived from the password and, once one is made, from a recovery code. The wraps, salts and
 * costs live in user_keys, and login_failures holds the failure count and the time before the next
 * try. unlock_user checks the wait, then the hash, then the wrap, and moves an older PBKDF2 user
 * over through move_over. move_over fills the key row in state preparing, seals the folder areas
 * and then switches hash and state in one transaction. Every successful unlock ends by sealing
 * whatever plain files are left in the person's folder, backups and exports.
 */
#include "launcher/accounts/vault.h"

#include "launcher/accounts/account_error.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cmath>

using sqlite_util::s;

namespace {

// Key row states. A preparing row comes from a move_over not yet switched, and only a later
// move_over reuses it; unlock, reset, rewrap, is_sealed and recovery_code_to_show all need an
// active row.
const QString STATE_PREPARING = QStringLiteral("preparant");
const QString STATE_ACTIVE = QStringLiteral("actiu");
constexpr int SALT_SIZE = crypto_pwhash_SALTBYTES;
constexpr int NONCE_SIZE = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int WRAP_TAG = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Cap on the wait between login tries, reached from the eleventh failure on (see
// failure_delay_seconds).
constexpr int MAX_DELAY_SECONDS = 300;
// Crockford's base-32 digits: no I, L, O or U to misread.
constexpr char CODE_DIGITS[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// 15 bytes make 120 bits, exactly 24 digits of 5 bits each, so no bits are left over; they are
// shown as six groups of four.
constexpr int CODE_BYTES = 15;  // 120 random bits, 24 digits

// A key derived from a password or a code; wiped when it goes.
struct WrappingKey {
    // Output size of crypto_pwhash here, and the key size the XChaCha20-Poly1305 calls take.
    std::array<unsigned char, 32> bytes{};
    ~WrappingKey() { sodium_memzero(bytes.data(), bytes.size()); }
};

// Fresh random bytes for salts, nonces and recovery codes; sodium is initialised first.
QByteArray random_bytes(int n)
{
    ensure_sodium();
    QByteArray out(n, '\0');
    randombytes_buf(out.data(), size_t(n));
    return out;
}

QString hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

// Gives nothing for an odd length or for any character that is not a hex digit, where
// QByteArray::fromHex would silently skip it; a character outside Latin-1 becomes 0 and is refused
// too.
std::optional<QByteArray> from_hex(const QString& text)
{
    if (text.size() % 2 != 0) return std::nullopt;
    for (QChar c : text)
        if (!isxdigit(c.toLatin1())) return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

// The stored costs are read back from a file anyone with the folder could
// change: only sane ones are used, so a doctored row can neither make a key
// cheap to guess nor make the launcher allocate without bound.
bool sane_costs(qint64 ops, qint64 mem)
{
    // Ops between 1 and 10, and memory in bytes between 8 MiB and 1 GiB: 3 ops with 64 MiB
    // (67108864) pass, while 11 ops or 4 MiB do not.
    return ops >= 1 && ops <= 10 && mem >= (qint64(8) << 20) && mem <= (qint64(1) << 30);
}

// Returns nullptr, without throwing, for a salt of the wrong size or costs outside sane_costs, so
// a damaged row reads as a wrong secret; only a failing Argon2id run raises KeyMemory.
std::unique_ptr<WrappingKey> derive_wrapping_key(const QByteArray& secret, const QByteArray& salt, qint64 ops, qint64 mem)
{
    if (salt.size() != SALT_SIZE || !sane_costs(ops, mem)) return nullptr;
    ensure_sodium();
    auto key = std::make_unique<WrappingKey>();
    if (crypto_pwhash(key->bytes.data(), key->bytes.size(), secret.constData(), static_cast<unsigned long long>(secret.size()),
                      reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<unsigned long long>(ops),
                      static_cast<size_t>(mem), crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw AccountError(AccountFailure::KeyMemory);
    return key;
}

// What a wrap is bound to: this user, and which secret wraps it.
QByteArray wrap_binding(const QString& user_id, const char* purpose)
{
    // Associated data of every wrap: a fixed label, the user id and the purpose, separated by NULs
    // so the fields cannot run into each other. A wrap copied to another user's row, or a password
    // wrap tried as a recovery wrap, fails its tag check.
    QByteArray ad("branvel-clau-1");
    ad.append('\0').append(user_id.toUtf8()).append('\0').append(purpose);
    return ad;
}

QString wrap_key(const DataKey& data_key, const WrappingKey& wrapping, const QByteArray& binding)
{
    // Each wrap gets a new random nonce, stored in front of the ciphertext.
    const QByteArray nonce = random_bytes(NONCE_SIZE);
    QByteArray sealed(DataKey::SIZE + WRAP_TAG, '\0');
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char*>(sealed.data()), &length, data_key.data(), DataKey::SIZE,
        reinterpret_cast<const unsigned char*>(binding.constData()), static_cast<unsigned long long>(binding.size()),
        nullptr, reinterpret_cast<const unsigned char*>(nonce.constData()), wrapping.bytes.data());
    // Stored as the hex of the nonce followed by the sealed key with its tag: NONCE_SIZE +
    // DataKey::SIZE + WRAP_TAG bytes, the exact size unwrap_key requires.
    return hex(nonce + sealed.left(int(length)));
}

std::shared_ptr<const DataKey> unwrap_key(const QString& wrap_hex, const WrappingKey& wrapping, const QByteArray& binding)
{
    const auto bytes = from_hex(wrap_hex);
    // Any other length is refused before decrypting, so a truncated or padded value never reaches
    // the cipher.
    if (!bytes || bytes->size() != NONCE_SIZE + DataKey::SIZE + WRAP_TAG) return nullptr;
    std::array<unsigned char, DataKey::SIZE> plain{};
    unsigned long long length = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes->constData());
    // Decryption fails when the wrapping key, the binding or any byte of the wrap differs.
    const int ok = crypto_aead_xchacha20poly1305_ietf_decrypt(
        plain.data(), &length, nullptr, in + NONCE_SIZE, static_cast<unsigned long long>(bytes->size() - NONCE_SIZE),
        reinterpret_cast<const unsigned char*>(binding.constData()), static_cast<unsigned long long>(binding.size()), in,
        wrapping.bytes.data());
    std::shared_ptr<const DataKey> key;
    if (ok == 0 && length == DataKey::SIZE) key = std::make_shared<const DataKey>(plain.data());
    // The plain copy on the stack is wiped on every path; only the DataKey object keeps the bytes.
    sodium_memzero(plain.data(), plain.size());
    return key;
}

std::shared_ptr<const DataKey> unwrap_with_password(const KeyRow& row, const QString& password)
{
    // The row's own salt and costs are used, so a wrap made under other costs still opens as long
    // as sane_costs accepts them.
    const auto salt = from_hex(row.kdf_salt_hex);
    if (!salt) return nullptr;
    const auto wrapping = derive_wrapping_key(password.toUtf8(), *salt, row.kdf_ops, row.kdf_mem);
    if (!wrapping) return nullptr;
    return unwrap_key(row.password_wrap_hex, *wrapping, wrap_binding(row.user_id, "contrasenya"));
}

// A new salt and the wrap of `key` under `password`, into `row`.
void wrap_under_password(KeyRow& row, const DataKey& key, const QString& password)
{
    // Always a new salt and the current ARGON2 costs, whatever the row held before. Only the
    // password fields of the row change; the recovery wrap stays as it was.
    const QByteArray salt = random_bytes(SALT_SIZE);
    row.kdf_salt_hex = hex(salt);
    row.kdf_ops = ARGON2_OPS;
    row.kdf_mem = qint64(ARGON2_MEM);
    const auto wrapping = derive_wrapping_key(password.toUtf8(), salt, row.kdf_ops, row.kdf_mem);
    row.password_wrap_hex = wrap_key(key, *wrapping, wrap_binding(row.user_id, "contrasenya"));
}

SQLite::Database open_vault(const LauncherPaths& paths)
{
    // Each caller opens its own connection, and the vault tables are created here on first use, so
    // no function in this file needs them to exist beforehand.
    make_dirs(paths.users_dir());
    SQLite::Database db = sqlite_util::open(paths.users_db());
    ensure_vault_tables(db);
    return db;
}

// Counted in code points, not UTF-16 units: a character outside the BMP counts once.
int code_points(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

void check_new_password(const QString& password)
{
    // Only new passwords are checked here; unlocking or moving over an existing account never
    // applies the length rule.
    if (code_points(password) < MIN_PASSWORD_LENGTH)
        throw AccountError(AccountFailure::PasswordTooShort, {QString::number(MIN_PASSWORD_LENGTH)});
}

// ---- the user's folder ----

struct Area {
    QString dir;
    QString prefix;  // the file's place in the folder, for the binding of its seal
};

QList<Area> areas(const LauncherPaths& paths, const UserRecord& user)
{
    // The name handed to seal_file is the prefix plus the file name (for example backups/x.db), so
    // files of the same name in two areas get different bindings.
    return {{user.folder(paths), QString()},
            {user.backup_dir(paths), QStringLiteral("backups/")},
            {user.export_dir(paths), QStringLiteral("exports/")}};
}

// Regular files directly in a folder (links are never followed).
QStringList regular_files(const QString& dir)
{
    QStringList out;
    const QDir d(dir);
    // Hidden and system files are listed too, so dot files are sealed like any other; links and
    // anything that is not a regular file are skipped.
    for (const QFileInfo& info : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (!info.isSymLink() && info.isFile()) out << info.fileName();
    return out;
}

bool is_sealed_name(const QString& name) { return name.endsWith(SEALED_SUFFIX); }
// A half-written seal. is_sealed_name is false for it, so on its own it would look like a plain
// file.
bool is_partial_seal(const QString& name) { return name.endsWith(SEALED_SUFFIX + QStringLiteral(".tmp")); }

bool folder_has_sealed_files(const LauncherPaths& paths, const UserRecord& user)
{
    for (const Area& area : areas(paths, user))
        for (const QString& name : regular_files(area.dir))
            if (is_sealed_name(name)) return true;
    return false;
}

// Seals the plain files of every area. `reseal` seals again those whose
// sealed form exists; `remove_plain` removes each plain file once sealed.
void seal_areas(const LauncherPaths& paths, const UserRecord& user, const DataKey& key, bool reseal, bool remove_plain)
{
    for (const Area& area : areas(paths, user)) {
        const QDir dir(area.dir);
        for (const QString& name : regular_files(area.dir)) {
            // Half-written seals are handled first; without this branch such a file would be
            // sealed as if it were the person's data.
            if (is_partial_seal(name)) {
                safe_remove(dir.filePath(name));
                continue;
            }
            if (is_sealed_name(name)) continue;
            // The hand-in record of a session still in MOTOR (a random token,
            // nothing of the person's) stays as it is for the take-back to read.
            if (name == QStringLiteral(".sessio_lliurada")) continue;
            const QString plain = dir.filePath(name);
            const QString sealed = plain + SEALED_SUFFIX;
            // Without reseal, an existing seal is kept and the plain file is only removed. With
            // reseal, as in move_over, every plain file is sealed anew, so a seal half-done by an
            // earlier try is redone.
            if (reseal || !QFileInfo(sealed).isFile()) seal_file(plain, sealed, key, user.user_id, area.prefix + name);
            // The plain file is removed only after seal_file returns; if sealing raises, the plain
            // file is still there for the next try.
            if (remove_plain) safe_remove(plain);
        }
    }
}

// Sealed files whose plain file is gone belong to an earlier, cut short move
// and describe files the person no longer has.
void remove_orphan_seals(const LauncherPaths& paths, const UserRecord& user)
{
    for (const Area& area : areas(paths, user)) {
        const QDir dir(area.dir);
        for (const QString& name : regular_files(area.dir))
            if (is_sealed_name(name) && !QFileInfo(dir.filePath(name.chopped(SEALED_SUFFIX.size()))).isFile())
                safe_remove(dir.filePath(name));
    }
}

// A PBKDF2 user whose password was just verified gets a data key, a sealed
// folder and an Argon2id hash. Restartable at any point: until the switch in
// usuaris.db the old hash and the plain files are what counts, and a new try
// seals every plain file again with the key of the first try; after it, only
// plain leftovers remain and the next login removes them.
UserRecord move_over(const LauncherPaths& paths, const UserRecord& user, const QString& password)
{
    // The three areas are created first, so seal_areas and the later listings always find their
    // folders.
    for (const QString& dir : {user.folder(paths), user.backup_dir(paths), user.export_dir(paths)}) make_dirs(dir);
    try {
        // Making the folder private is best effort: a failure here does not stop the move.
        make_private(user.folder(paths));
    } catch (const std::exception&) {
    }
    std::shared_ptr<const DataKey> key;
    const auto row = read_key_row(paths, user.user_id);
    // A row still preparing comes from an earlier cut-short try. Its key is taken back with the
    // same password, so the seals already made stay valid.
    if (row && row->state == STATE_PREPARING) key = unwrap_with_password(*row, password);
    if (!key) {
        // Sealed files this account cannot open are someone's data: never mixed with, never removed.
        if ((row && row->state == STATE_ACTIVE) || folder_has_sealed_files(paths, user))
            throw AccountError(AccountFailure::FolderSealedByOther, {user.name});
        NewAccountKeys fresh = new_account_keys(user.user_id, password);
        // Written as preparing: until the switch below, the old PBKDF2 hash is still what logs in.
        fresh.row.state = STATE_PREPARING;
        SQLite::Database db = open_vault(paths);
        write_key_row(db, fresh.row);
        key = fresh.key;
    }
    // Plain files are kept here and removed only after the switch, so a crash in between leaves
    // the old hash with its plain files intact.
    seal_areas(paths, user, *key, true, false);
    remove_orphan_seals(paths, user);

    // The slow Argon2id hash is computed before the transaction, so the database is not held while
    // it runs.
    const QString new_hash = hash_password_argon2(password);
    {
        SQLite::Database db = open_vault(paths);
        SQLite::Transaction tx(db);
        // The old hash in the WHERE clause makes the switch fail if the password changed
        // meanwhile; the Transaction rolls back when this throws.
        SQLite::Statement users(db, "UPDATE users SET password_hash_hex = ?, salt_hex = '', iterations = 0 "
                                    "WHERE user_id = ? AND password_hash_hex = ?");
        users.bind(1, s(new_hash));
        users.bind(2, s(user.user_id));
        users.bind(3, s(user.password_hash_hex));
        if (users.exec() != 1) throw AccountError(AccountFailure::UserChangedWhileSealing, {user.name});
        // Setting recovery_to_show to 1 marks a recovery code as due to be shown for the moved
        // account.
        SQLite::Statement keys(db, "UPDATE user_keys SET state = ?, recovery_to_show = 1 WHERE user_id = ?");
        keys.bind(1, s(STATE_ACTIVE));
        keys.bind(2, s(user.user_id));
        if (keys.exec() != 1) throw AccountError(AccountFailure::KeyNotFound, {user.name});
        file_fault_point(QStringLiteral("switch_keys"), paths.users_db());
        tx.commit();
    }
    UserRecord moved = user;
    moved.password_hash_hex = new_hash;
    moved.salt_hex.clear();
    moved.iterations = 0;
    moved.data_key = key;
    // From here on the sealed form counts: plain files are removed, not sealed again, since their
    // seals already exist.
    seal_plain_files(paths, moved, *key);
    return moved;
}

int current_failures(const LauncherPaths& paths, const QString& user_id)
{
    SQLite::Database db = open_vault(paths);
    SQLite::Statement q(db, "SELECT failures FROM login_failures WHERE user_id = ?");
    q.bind(1, s(user_id));
    // 0 when the user has no failure row.
    return q.executeStep() ? q.getColumn(0).getInt() : 0;
}

// An earlier failure's wait is not over: refused without looking at what was typed.
bool refused_while_waiting(Unlock& out, const LauncherPaths& paths, const QString& user_id, qint64 now_ms)
{
    // A refusal here changes neither the failure count nor the wait, and out.user stays empty.
    const int wait = login_wait_seconds(paths, user_id, now_ms);
    if (!wait) return false;
    out.failures = current_failures(paths, user_id);
    out.refusal = AccountError::told(AccountFailure::LoginWaiting, {QString::number(wait)});
    out.waiting = true;
    return true;
}

// Counts one more failure and adds the wait the new count brings; the third failure, for example,
// adds a 2-second wait.
void refuse(Unlock& out, const LauncherPaths& paths, const QString& user_id, AccountFailure why, qint64 now_ms)
{
    out.user.reset();
    out.failures = record_login_failure(paths, user_id, now_ms);
    out.refusal = AccountError::told(why, {});
    if (const int wait = failure_delay_seconds(out.failures))
        out.refusal += AccountError::told(AccountFailure::NextAttemptWaits, {QString::number(wait)});
}

}  // namespace

QString hash_password_argon2(const QString& password)
{
    // crypto_pwhash_str writes the NUL-terminated encoded hash, with its own salt and costs, into
    // out; only a failing run raises HashMemory.
    ensure_sodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ARGON2_OPS, ARGON2_MEM) != 0)
        throw AccountError(AccountFailure::HashMemory);
    return QString::fromLatin1(out);
}

bool is_argon2_hash(const QString& stored) { return stored.startsWith(QStringLiteral("$argon2id$")); }

bool verify_argon2(const QString& stored, const QString& password)
{
    ensure_sodium();
    const QByteArray hash = stored.toLatin1();
    // The stored string must fit crypto_pwhash_STRBYTES with its terminator; a longer value is
    // false without hashing.
    if (!is_argon2_hash(stored) || hash.size() >= crypto_pwhash_STRBYTES) return false;
    // The cost is written in the hash itself; refuse doctored ones before computing.
    static const QRegularExpression costs(QStringLiteral("^\\$argon2id\\$v=19\\$m=(\\d+),t=(\\d+),p=1\\$"));
    const auto m = costs.match(stored);
    // m is in KiB and t is the op count: m=65536,t=3 means 64 MiB and passes. A hash outside
    // sane_costs, or with another version or parallelism, is a plain false, not an error.
    if (!m.hasMatch() || !sane_costs(m.captured(2).toLongLong(), m.captured(1).toLongLong() * 1024)) return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

void ensure_vault_tables(SQLite::Database& db)
{
    // Recovery fields start empty and recovery_to_show starts at 1, so a row written without a
    // code asks for one.
    db.exec("CREATE TABLE IF NOT EXISTS user_keys ("
            " user_id TEXT PRIMARY KEY,"
            " state TEXT NOT NULL,"
            " kdf_salt_hex TEXT NOT NULL,"
            " kdf_ops INTEGER NOT NULL,"
            " kdf_mem INTEGER NOT NULL,"
            " password_wrap_hex TEXT NOT NULL,"
            " recovery_salt_hex TEXT NOT NULL DEFAULT '',"
            " recovery_wrap_hex TEXT NOT NULL DEFAULT '',"
            " recovery_to_show INTEGER NOT NULL DEFAULT 1)");
    // wait_until_ms is on the same clock as the now_ms the callers pass in.
    db.exec("CREATE TABLE IF NOT EXISTS login_failures ("
            " user_id TEXT PRIMARY KEY,"
            " failures INTEGER NOT NULL,"
            " wait_until_ms INTEGER NOT NULL)");
}

void write_key_row(SQLite::Database& db, const KeyRow& row)
{
    // Takes the caller's connection so it can join that caller's transaction (as in
    // rewrap_for_new_password); INSERT OR REPLACE rewrites the whole row for that user id.
    ensure_vault_tables(db);
    SQLite::Statement q(db, "INSERT OR REPLACE INTO user_keys (user_id, state, kdf_salt_hex, kdf_ops, kdf_mem, "
                            "password_wrap_hex, recovery_salt_hex, recovery_wrap_hex, recovery_to_show) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q.bind(1, s(row.user_id));
    q.bind(2, s(row.state));
    q.bind(3, s(row.kdf_salt_hex));
    q.bind(4, static_cast<int64_t>(row.kdf_ops));
    q.bind(5, static_cast<int64_t>(row.kdf_mem));
    q.bind(6, s(row.password_wrap_hex));
    q.bind(7, s(row.recovery_salt_hex));
    q.bind(8, s(row.recovery_wrap_hex));
    q.bind(9, row.recovery_to_show ? 1 : 0);
    q.exec();
}

std::optional<KeyRow> read_key_row(const LauncherPaths& paths, const QString& user_id)
{
    SQLite::Database db = open_vault(paths);
    SQLite::Statement q(db, "SELECT user_id, state, kdf_salt_hex, kdf_ops, kdf_mem, password_wrap_hex, "
                            "recovery_salt_hex, recovery_wrap_hex, recovery_to_show FROM user_keys WHERE user_id = ?");
    q.bind(1, s(user_id));
    // Nothing when the user has no key row, as for a PBKDF2 user not yet moved over.
    if (!q.executeStep()) return std::nullopt;
    KeyRow row;
    row.user_id = sqlite_util::text(q.getColumn(0));
    row.state = sqlite_util::text(q.getColumn(1));
    row.kdf_salt_hex = sqlite_util::text(q.getColumn(2));
    row.kdf_ops = q.getColumn(3).getInt64();
    row.kdf_mem = q.getColumn(4).getInt64();
    row.password_wrap_hex = sqlite_util::text(q.getColumn(5));
    row.recovery_salt_hex = sqlite_util::text(q.getColumn(6));
    row.recovery_wrap_hex = sqlite_util::text(q.getColumn(7));
    row.recovery_to_show = q.getColumn(8).getInt() != 0;
    return row;
}

NewAccountKeys new_account_keys(const QString& user_id, const QString& password)
{
    // No length rule here: an older account moved over keeps its password.
    NewAccountKeys out;
    out.key = std::make_shared<const DataKey>();
    out.password_hash = hash_password_argon2(password);
    out.row.user_id = user_id;
    // Active by default; move_over sets the returned row to preparing before writing it.
    out.row.state = STATE_ACTIVE;
    wrap_under_password(out.row, *out.key, password);
    return out;
}

bool is_sealed(const LauncherPaths& paths, const QString& user_id)
{
    const auto row = read_key_row(paths, user_id);
    // Only an active row counts; a preparing one means the folder is not yet switched to its
    // sealed form.
    return row && row->state == STATE_ACTIVE;
}

void seal_plain_files(const LauncherPaths& paths, const UserRecord& user, const DataKey& key)
{
    seal_areas(paths, user, key, false, true);
}

Unlock unlock_user(const LauncherPaths& paths, const UserRecord& user, const QString& password, qint64 now_ms)
{
    // Order matters. The wait is checked before the password, so a guess during a wait costs
    // nothing. A wrong password, or a hash that verifies but whose wrap will not open, counts a
    // failure; success clears the count.
    Unlock out;
    if (refused_while_waiting(out, paths, user.user_id, now_ms)) return out;
    if (!verify_password(user, password)) {
        refuse(out, paths, user.user_id, AccountFailure::WrongPassword, now_ms);
        return out;
    }
    // A verified PBKDF2 hash: the failure count is cleared and the account is moved over now, with
    // the password just typed.
    if (!is_argon2_hash(user.password_hash_hex)) {
        clear_login_failures(paths, user.user_id);
        out.user = move_over(paths, user, password);
        out.moved_over = true;
        return out;
    }
    const auto row = read_key_row(paths, user.user_id);
    // A verified Argon2id hash without an active key row is not a wrong password: it raises
    // instead of counting a failure.
    if (!row || row->state != STATE_ACTIVE)
        throw AccountError(AccountFailure::DataKeyUnusable, {user.name});
    // The hash alone proves nothing: a hash copied from another row verifies
    // that row's password, whose key wrap is bound to another user id.
    auto key = unwrap_with_password(*row, password);
    if (!key) {
        refuse(out, paths, user.user_id, AccountFailure::WrongPassword, now_ms);
        return out;
    }
    clear_login_failures(paths, user.user_id);
    out.user = user;
    out.user->data_key = key;
    // Plain files left behind by a move that stopped after its switch are sealed and removed here.
    seal_plain_files(paths, *out.user, *key);
    return out;
}

Unlock reset_password_with_recovery_code(const LauncherPaths& paths, const UserRecord& user, const QString& code,
                                         const QString& new_password, qint64 now_ms)
{
    // Checked before anything else: a too-short new password raises and counts no failure.
    check_new_password(new_password);
    Unlock out;
    if (refused_while_waiting(out, paths, user.user_id, now_ms)) return out;
    const auto row = read_key_row(paths, user.user_id);
    // With no recovery wrap to try, this is a refusal that counts no failure.
    if (!row || row->state != STATE_ACTIVE || row->recovery_wrap_hex.isEmpty()) {
        out.refusal = AccountError::told(AccountFailure::NoRecoveryCode, {user.name});
        return out;
    }
    std::shared_ptr<const DataKey> key;
    if (const auto salt = from_hex(row->recovery_salt_hex)) {
        // Derived from the normalized code with the row's costs and the recovery salt, and bound
        // to the recovery purpose, so the password wrap's label never opens it.
        const auto wrapping =
            derive_wrapping_key(normalize_recovery_code(code).toLatin1(), *salt, row->kdf_ops, row->kdf_mem);
        if (wrapping) key = unwrap_key(row->recovery_wrap_hex, *wrapping, wrap_binding(user.user_id, "recuperacio"));
    }
    if (!key) {
        refuse(out, paths, user.user_id, AccountFailure::WrongRecoveryCode, now_ms);
        return out;
    }
    UserRecord reset = user;
    reset.data_key = key;
    // The recovery wrap is kept: rewrap rereads the row and changes only its password fields, so
    // the same code still works afterwards.
    rewrap_for_new_password(paths, reset, new_password);
    clear_login_failures(paths, user.user_id);
    out.user = reset;
    return out;
}

void rewrap_for_new_password(const LauncherPaths& paths, UserRecord& user, const QString& new_password)
{
    check_new_password(new_password);
    if (!user.data_key) throw AccountError(AccountFailure::PasswordChangeNeedsLogin);
    // Both secrets are computed before the transaction opens. The users update and the key row are
    // then written together, so hash and wrap never disagree.
    auto row = read_key_row(paths, user.user_id);
    if (!row || row->state != STATE_ACTIVE)
        throw AccountError(AccountFailure::DataKeyNotFound, {user.name});
    wrap_under_password(*row, *user.data_key, new_password);
    const QString hash = hash_password_argon2(new_password);
    SQLite::Database db = open_vault(paths);
    SQLite::Transaction tx(db);
    SQLite::Statement users(db, "UPDATE users SET password_hash_hex = ?, salt_hex = '', iterations = 0 WHERE user_id = ?");
    users.bind(1, s(hash));
    users.bind(2, s(user.user_id));
    // No row matched because the user was deleted; the Transaction rolls back when this throws.
    if (users.exec() != 1) throw AccountError(AccountFailure::UserGone);
    write_key_row(db, *row);
    tx.commit();
    // The caller's record is updated only after the commit.
    user.password_hash_hex = hash;
    user.salt_hex.clear();
    user.iterations = 0;
}

QString normalize_recovery_code(const QString& code)
{
    QString out;
    for (QChar c : code.toUpper()) {
        if (c.isSpace() || c == QLatin1Char('-')) continue;
        if (c == QLatin1Char('O')) c = QLatin1Char('0');
        else if (c == QLatin1Char('I') || c == QLatin1Char('L')) c = QLatin1Char('1');
        out += c;
    }
    return out;
}

QString new_recovery_code(const LauncherPaths& paths, const UserRecord& user)
{
    // Needs an unlocked record; the key row only has to exist.
    if (!user.data_key) throw AccountError(AccountFailure::RecoveryNeedsLogin);
    auto row = read_key_row(paths, user.user_id);
    if (!row) throw AccountError(AccountFailure::DataKeyNotFound, {user.name});
    QByteArray random = random_bytes(CODE_BYTES);
    QString code;
    int bits = 0, buffer = 0;
    // Bits are shifted in a byte at a time and taken out five at a time from the top: a first byte
    // of 0xFF gives digit 31 (Z) and leaves three bits for the next round.
    for (char byte : random) {
        buffer = (buffer << 8) | static_cast<unsigned char>(byte);
        bits += 8;
        while (bits >= 5) {
            code += QLatin1Char(CODE_DIGITS[(buffer >> (bits - 5)) & 31]);
            bits -= 5;
        }
    }
    // The random bytes are wiped once they have been turned into digits.
    sodium_memzero(random.data(), size_t(random.size()));
    QString grouped;
    // The 24 digits are joined in six groups of four by dashes, which normalize_recovery_code
    // strips again.
    for (int i = 0; i < code.size(); i += 4) grouped += (i ? QStringLiteral("-") : QString()) + code.mid(i, 4);

    const QByteArray salt = random_bytes(SALT_SIZE);
    // The wrap uses the ungrouped upper-case code, the same form normalize_recovery_code gives
    // back.
    const auto wrapping = derive_wrapping_key(code.toLatin1(), salt, ARGON2_OPS, qint64(ARGON2_MEM));
    row->recovery_salt_hex = hex(salt);
    row->recovery_wrap_hex = wrap_key(*user.data_key, *wrapping, wrap_binding(user.user_id, "recuperacio"));
    // Read back with the row's costs, which are the current ones as for the password wrap.
    SQLite::Database db = open_vault(paths);
    // Only the recovery fields change, replacing any earlier code; recovery_to_show stays 1 until
    // mark_recovery_code_shown.
    SQLite::Statement q(db, "UPDATE user_keys SET recovery_salt_hex = ?, recovery_wrap_hex = ?, recovery_to_show = 1 "
                            "WHERE user_id = ?");
    q.bind(1, s(row->recovery_salt_hex));
    q.bind(2, s(row->recovery_wrap_hex));
    q.bind(3, s(user.user_id));
    q.exec();
    return grouped;
}

bool recovery_code_to_show(const LauncherPaths& paths, const QString& user_id)
{
    const auto row = read_key_row(paths, user_id);
    // False without an active row.
    return row && row->state == STATE_ACTIVE && row->recovery_to_show;
}

void mark_recovery_code_shown(const LauncherPaths& paths, const QString& user_id)
{
    SQLite::Database db = open_vault(paths);
    SQLite::Statement q(db, "UPDATE user_keys SET recovery_to_show = 0 WHERE user_id = ?");
    q.bind(1, s(user_id));
    q.exec();
}

int failure_delay_seconds(int failures)
{
    // No wait for the first two failures, then doubling: 3 failures give 2 s, 4 give 4 s and 10
    // give 256 s. From 11 on the wait is the 300-second cap, which also keeps the shift small for
    // large counts.
    if (failures < 3) return 0;
    return failures >= 11 ? MAX_DELAY_SECONDS : std::min(MAX_DELAY_SECONDS, 1 << (failures - 2));
}

int login_wait_seconds(const LauncherPaths& paths, const QString& user_id, qint64 now_ms)
{
    SQLite::Database db = open_vault(paths);
    SQLite::Statement q(db, "SELECT failures, wait_until_ms FROM login_failures WHERE user_id = ?");
    q.bind(1, s(user_id));
    if (!q.executeStep()) return 0;
    const qint64 remaining_ms = q.getColumn(1).getInt64() - now_ms;
    if (remaining_ms <= 0) return 0;
    // A clock put back never makes the wait longer than the rule's.
    const qint64 seconds = (remaining_ms + 999) / 1000;
    return int(std::min<qint64>(seconds, failure_delay_seconds(q.getColumn(0).getInt())));
}

int record_login_failure(const LauncherPaths& paths, const QString& user_id, qint64 now_ms)
{
    SQLite::Database db = open_vault(paths);
    // The read and the write share one transaction, so two failures counted at the same time both
    // count.
    SQLite::Transaction tx(db);
    int failures = 1;
    {
        SQLite::Statement q(db, "SELECT failures FROM login_failures WHERE user_id = ?");
        q.bind(1, s(user_id));
        if (q.executeStep()) failures = q.getColumn(0).getInt() + 1;
    }
    SQLite::Statement up(db, "INSERT OR REPLACE INTO login_failures (user_id, failures, wait_until_ms) VALUES (?, ?, ?)");
    up.bind(1, s(user_id));
    up.bind(2, failures);
    // The wait starts now; with fewer than three failures it also ends now.
    up.bind(3, static_cast<int64_t>(now_ms + qint64(failure_delay_seconds(failures)) * 1000));
    up.exec();
    tx.commit();
    return failures;
}

void clear_login_failures(const LauncherPaths& paths, const QString& user_id)
{
    SQLite::Database db = open_vault(paths);
    // Removes the count and the wait together; in this file it is called only after a password or
    // code has been proven.
    SQLite::Statement q(db, "DELETE FROM login_failures WHERE user_id = ?");
    q.bind(1, s(user_id));
    q.exec();
}
