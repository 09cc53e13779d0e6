#include "launcher/handover/workspace.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_copy.h"
#include "launcher/accounts/session_marker.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The engine's copy of a day typed but not yet saved; it belongs to the user
// as much as the database beside it does.
const QString DAY_RECOVERY = QStringLiteral("data/branvel_dia_pendent.json");

QString user_day_recovery(const LauncherPaths& paths, const UserRecord& user)
{
    return QDir(user.folder(paths)).filePath(QStringLiteral("branvel_dia_pendent.json"));
}

}  // namespace

void clear_motor_personal_workspace(const LauncherPaths& paths)
{
    make_dirs(paths.motor_file(QStringLiteral("data")));
    for (const QString& db : {paths.motor_db(), paths.motor_legacy_db()})
        for (const char* side : {"", "-journal", "-wal", "-shm"}) safe_remove(db + QLatin1String(side));
    clear_directory_files(paths.motor_file(QStringLiteral("backups")));
    clear_directory_files(paths.motor_file(QStringLiteral("exports")));
    safe_remove(paths.motor_file(QStringLiteral("errors.log")));
    safe_remove(paths.motor_file(DAY_RECOVERY));
}

void prepare_user_workspace(const LauncherPaths& paths, const UserRecord& user)
{
    clear_motor_personal_workspace(paths);
    if (QFileInfo(user.db_path(paths)).isFile()) sqlite_copy(user.db_path(paths), paths.motor_db());
    copy_dir_files(user.backup_dir(paths), paths.motor_file(QStringLiteral("backups")));
    copy_dir_files(user.export_dir(paths), paths.motor_file(QStringLiteral("exports")));
    if (QFileInfo(user.log_path(paths)).isFile())
        copy_file_keep_mtime(user.log_path(paths), paths.motor_file(QStringLiteral("errors.log")));
    if (QFileInfo(user_day_recovery(paths, user)).isFile())
        copy_file_keep_mtime(user_day_recovery(paths, user), paths.motor_file(DAY_RECOVERY));
    write_session_marker(paths, user);
}

void save_user_workspace(const LauncherPaths& paths, const UserRecord& user)
{
    make_dirs(user.folder(paths));
    make_dirs(user.backup_dir(paths));
    make_dirs(user.export_dir(paths));
    // A damaged engine database fails the verified copy here, so it never
    // replaces the user's last good one.
    if (QFileInfo(paths.motor_db()).isFile()) sqlite_copy(paths.motor_db(), user.db_path(paths));
    // Backups mirror the engine's (pruned ones disappear); exports only accumulate.
    clear_directory_files(user.backup_dir(paths));
    copy_dir_files(paths.motor_file(QStringLiteral("backups")), user.backup_dir(paths));
    copy_dir_files(paths.motor_file(QStringLiteral("exports")), user.export_dir(paths));
    if (QFileInfo(paths.motor_file(QStringLiteral("errors.log"))).isFile())
        copy_file_keep_mtime(paths.motor_file(QStringLiteral("errors.log")), user.log_path(paths));
    if (QFileInfo(paths.motor_file(DAY_RECOVERY)).isFile())
        copy_file_keep_mtime(paths.motor_file(DAY_RECOVERY), user_day_recovery(paths, user));
    else
        safe_remove(user_day_recovery(paths, user));
    clear_motor_personal_workspace(paths);
    delete_session_marker(paths);
}

QString recover_stale_session(const LauncherPaths& paths)
{
    const auto user_id = read_session_marker(paths);
    if (!user_id) return QString();
    std::optional<UserRecord> user;
    try {
        user = get_user_by_id(paths, *user_id);
    } catch (const std::exception&) {
    }
    if (!user) return QStringLiteral("S'ha trobat una sessió antiga que no es pot identificar.");
    try {
        save_user_workspace(paths, *user);
    } catch (const std::exception& e) {
        return QStringLiteral("No s'ha pogut recuperar la sessió anterior de %1: %2").arg(user->name, error_text(e));
    }
    return QStringLiteral("S'han recuperat les dades pendents de %1.").arg(user->name);
}
