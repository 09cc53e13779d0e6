#include "launcher/handover/sealed_workspace.h"

#include "launcher/handover/handover_error.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_copy.h"
#include "launcher/accounts/sealed_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <filesystem>
#include <system_error>

namespace {

const QString DB_NAME = QStringLiteral("branvel_personal.db");

// The files that travel one by one: (place in MOTOR, name in the user's folder).
QList<std::pair<QString, QString>> single_files(const LauncherPaths& paths)
{
    return {{paths.motor_file(QStringLiteral("errors.log")), QStringLiteral("errors.log")},
            {paths.motor_file(QStringLiteral("data/branvel_dia_pendent.json")), QStringLiteral("branvel_dia_pendent.json")}};
}

// Where earlier versions left the verified copy of the engine's database that
// they sealed; still cleared, in case one was left by a session cut short.
QString snapshot_path(const LauncherPaths& paths) { return paths.motor_file(QStringLiteral("data/branvel_nerel.db.segell")); }

QStringList regular_files(const QString& dir)
{
    QStringList out;
    for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (!info.isSymLink() && info.isFile()) out << info.fileName();
    return out;
}

// The engine never reads its database copies in "backups" once written: it
// lists them to prune the oldest, deletes them and writes new ones beside them
// (through a temporary and a rename, never into an existing file). So they
// travel sealed, as links to the person's own sealed files: a hand-in costs
// nothing for twenty copies of a large database, none of them lies in MOTOR in
// the clear, and a take-back knows an untouched one by its being that file.
bool travels_sealed(const QString& prefix, const QString& plain_name)
{
    return prefix == QStringLiteral("backups/") && plain_name.endsWith(QStringLiteral(".db"));
}

bool same_file(const QString& a, const QString& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                       std::filesystem::path(b.toStdU16String()), ec) &&
           !ec;
}

bool link_into(const QString& sealed, const QString& motor_name)
{
    std::error_code ec;
    std::filesystem::create_hard_link(std::filesystem::path(sealed.toStdU16String()),
                                      std::filesystem::path(motor_name.toStdU16String()), ec);
    return !ec;
}

void open_folder(const QString& user_dir, const QString& motor_dir, const QString& prefix, const UserRecord& user)
{
    make_dirs(motor_dir);
    for (const QString& name : regular_files(user_dir)) {
        if (!name.endsWith(SEALED_SUFFIX)) continue;
        const QString plain = name.chopped(SEALED_SUFFIX.size());
        const QString sealed = QDir(user_dir).filePath(name);
        const QString into = QDir(motor_dir).filePath(plain);
        // Where no link can be made (another file system), the copy is opened.
        if (travels_sealed(prefix, plain) && looks_sealed(sealed) && link_into(sealed, into)) continue;
        open_sealed_file(sealed, into, *user.data_key, user.user_id, prefix + plain);
    }
}

// Seals every file of a MOTOR folder into the user's; answers the sealed names.
QSet<QString> seal_folder(const QString& motor_dir, const QString& user_dir, const QString& prefix, const UserRecord& user)
{
    make_dirs(user_dir);
    QSet<QString> sealed_names;
    for (const QString& name : regular_files(motor_dir)) {
        const QString plain = QDir(motor_dir).filePath(name);
        const QString sealed = QDir(user_dir).filePath(name + SEALED_SUFFIX);
        // Handed in as a link and untouched: it is the sealed file itself.
        if (!same_file(plain, sealed) && !sealed_copy_is_current(plain, sealed))
            seal_file(plain, sealed, *user.data_key, user.user_id, prefix + name);
        sealed_names.insert(name + SEALED_SUFFIX);
    }
    return sealed_names;
}

}  // namespace

const DataKey& require_data_key(const UserRecord& user)
{
    if (!user.data_key)
        throw HandoverError(HandoverFailure::PasswordNeeded, {user.name}, QStringLiteral("CalContrasenya"));
    return *user.data_key;
}

void hand_in_sealed(const LauncherPaths& paths, const UserRecord& user)
{
    require_data_key(user);
    safe_remove(snapshot_path(paths));
    const QString sealed_db = user.db_path(paths) + SEALED_SUFFIX;
    if (QFileInfo(sealed_db).isFile()) {
        open_sealed_file(sealed_db, paths.motor_db(), *user.data_key, user.user_id, DB_NAME);
        const auto [ok, detail] = sqlite_integrity_ok(paths.motor_db());
        if (!ok) {
            safe_remove(paths.motor_db());
            throw HandoverError(HandoverFailure::DatabaseNotSound, {DB_NAME, detail});
        }
    }
    open_folder(user.backup_dir(paths), paths.motor_file(QStringLiteral("backups")), QStringLiteral("backups/"), user);
    open_folder(user.export_dir(paths), paths.motor_file(QStringLiteral("exports")), QStringLiteral("exports/"), user);
    for (const auto& [motor, name] : single_files(paths)) {
        const QString sealed = QDir(user.folder(paths)).filePath(name + SEALED_SUFFIX);
        if (QFileInfo(sealed).isFile()) open_sealed_file(sealed, motor, *user.data_key, user.user_id, name);
    }
}

bool take_back_sealed(const LauncherPaths& paths, const UserRecord& user,
                      const std::function<void(SQLite::Database&)>& inspect)
{
    require_data_key(user);
    bool saved = false;
    const QString snapshot = snapshot_path(paths);
    safe_remove(snapshot);
    if (QFileInfo(paths.motor_db()).isFile()) {
        // The engine has ended and nothing else writes MOTOR: its database is
        // checked where it lies (a hot journal settled into a copy first) and
        // sealed straight from what was checked, with no plain copy of it
        // written, checked again and made durable only to be deleted. A
        // damaged database fails the check and never replaces the user's last
        // good one.
        with_checked_database(paths.motor_db(), QFileInfo(snapshot).absolutePath(), inspect,
                              [&](const QString& checked) {
                                  seal_file(checked, user.db_path(paths) + SEALED_SUFFIX, *user.data_key,
                                            user.user_id, DB_NAME);
                              });
        saved = true;
    }
    // Backups mirror the engine's (pruned ones disappear once the database is
    // safe); exports only accumulate.
    const QSet<QString> backups =
        seal_folder(paths.motor_file(QStringLiteral("backups")), user.backup_dir(paths), QStringLiteral("backups/"), user);
    if (saved)
        for (const QString& name : regular_files(user.backup_dir(paths)))
            if (!backups.contains(name)) safe_remove(QDir(user.backup_dir(paths)).filePath(name));
    seal_folder(paths.motor_file(QStringLiteral("exports")), user.export_dir(paths), QStringLiteral("exports/"), user);
    for (const auto& [motor, name] : single_files(paths)) {
        const QString sealed = QDir(user.folder(paths)).filePath(name + SEALED_SUFFIX);
        if (QFileInfo(motor).isFile()) {
            if (!sealed_copy_is_current(motor, sealed)) seal_file(motor, sealed, *user.data_key, user.user_id, name);
        } else if (name == QStringLiteral("branvel_dia_pendent.json")) {
            safe_remove(sealed);  // the engine settled the day it had kept
        }
    }
    return saved;
}
