#include "launcher/handover/workspace.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/motor_lock.h"
#include "common/sqlite_copy.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/accounts/vault.h"
#include "launcher/handover/sealed_workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QString running_motor_text(qint64 pid)
{
    return QStringLiteral("BRANVEL encara està obert (procés %1) i fa servir la carpeta MOTOR.\n\n"
                          "Tanca'l i torna-ho a provar: mentre està obert no es toca cap fitxer d'aquesta carpeta.")
        .arg(pid);
}

std::optional<UserRecord> pending_owner(const LauncherPaths& paths)
{
    const auto user_id = read_session_marker(paths);
    if (!user_id) return std::nullopt;
    return get_user_by_id(paths, *user_id);
}

// Mirrors the engine's backups into the user's folder. Every file is copied
// first; only then do the ones the engine pruned disappear, and only when the
// session's database was there to say which backups belong to it.
void mirror_backups(const QString& motor_backups, const QString& user_backups, bool prune)
{
    copy_dir_files(motor_backups, user_backups);
    if (!prune) return;
    const QDir motor(motor_backups);
    const QSet<QString> kept = [&] {
        const QStringList names = motor.entryList(QDir::Files | QDir::Hidden);
        return QSet<QString>(names.begin(), names.end());
    }();
    const QDir user(user_backups);
    for (const QString& name : user.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!kept.contains(name)) safe_remove(user.filePath(name));
}

}  // namespace

void ensure_motor_not_running(const LauncherPaths& paths)
{
    if (const auto pid = live_motor_pid(paths.motor_dir()))
        throw AppError(running_motor_text(*pid), QStringLiteral("MotorObert"));
}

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
    ensure_motor_not_running(paths);
    make_dirs(paths.motor_file(QStringLiteral("data")));
    // The database goes first: a clean-up cut short leaves no database whose
    // backups could look like a whole session.
    for (const QString& db : {paths.motor_db(), paths.motor_legacy_db()})
        for (const char* side : {"", "-journal", "-wal", "-shm"}) safe_remove(db + QLatin1String(side));
    clear_directory_files(paths.motor_file(QStringLiteral("backups")));
    clear_directory_files(paths.motor_file(QStringLiteral("exports")));
    safe_remove(paths.motor_file(QStringLiteral("errors.log")));
    safe_remove(paths.motor_file(DAY_RECOVERY));
}

void prepare_user_workspace(const LauncherPaths& paths, const UserRecord& user)
{
    ensure_motor_not_running(paths);
    if (const auto owner = pending_owner(paths)) {
        try {
            // The person handing in is the one whose record holds the key.
            save_user_workspace(paths, owner->user_id == user.user_id ? user : *owner);
        } catch (const std::exception& e) {
            // The one case where MOTOR may be cleared with a session pending: the
            // same person, whose database there is damaged and can never be taken
            // back; they start again from their last good copy.
            const bool damaged = QFileInfo(paths.motor_db()).isFile() && !sqlite_integrity_ok(paths.motor_db()).first;
            if (owner->user_id != user.user_id || !damaged)
                throw AppError(QStringLiteral("Les dades de la sessió anterior de %1 encara són a la carpeta MOTOR i no "
                                              "s'han pogut guardar a la seva carpeta:\n%2\n\nNo s'obrirà cap sessió fins "
                                              "que estiguin guardades. Comprova que hi hagi espai al disc i que la carpeta "
                                              "USUARIS es pugui escriure, i torna-ho a provar.")
                                   .arg(owner->name, error_text(e)),
                               QStringLiteral("SessioPendent"));
        }
    }
    const bool sealed = is_sealed(paths, user.user_id);
    if (sealed) require_data_key(user);
    clear_motor_personal_workspace(paths);
    if (sealed) {
        hand_in_sealed(paths, user);
        write_session_marker(paths, user);
        return;
    }
    if (QFileInfo(user.db_path(paths)).isFile()) sqlite_copy(user.db_path(paths), paths.motor_db());
    copy_dir_files(user.backup_dir(paths), paths.motor_file(QStringLiteral("backups")));
    copy_dir_files(user.export_dir(paths), paths.motor_file(QStringLiteral("exports")));
    if (QFileInfo(user.log_path(paths)).isFile())
        copy_file_keep_mtime(user.log_path(paths), paths.motor_file(QStringLiteral("errors.log")));
    if (QFileInfo(user_day_recovery(paths, user)).isFile())
        copy_file_keep_mtime(user_day_recovery(paths, user), paths.motor_file(DAY_RECOVERY));
    write_session_marker(paths, user);
}

TakeBack save_user_workspace(const LauncherPaths& paths, const UserRecord& user)
{
    ensure_motor_not_running(paths);
    TakeBack result;
    for (const QString& folder : {user.folder(paths), user.backup_dir(paths), user.export_dir(paths)}) {
        make_dirs(folder);
        // Folders an older version left open to everyone become the owner's
        // only; a folder whose mode cannot change still takes the copies.
        try {
            make_private(folder);
        } catch (const std::exception&) {
        }
    }
    if (is_sealed(paths, user.user_id)) {
        result.database_saved = take_back_sealed(paths, user);
        clear_motor_personal_workspace(paths);
        delete_session_marker(paths);
        return result;
    }
    // A damaged engine database fails the verified copy here, so it never
    // replaces the user's last good one. One left with a hot journal by an
    // engine that stopped mid-write is copied with its committed data.
    if (QFileInfo(paths.motor_db()).isFile()) {
        sqlite_copy(paths.motor_db(), user.db_path(paths));
        result.database_saved = true;
    }
    // Backups mirror the engine's (pruned ones disappear); exports only accumulate.
    mirror_backups(paths.motor_file(QStringLiteral("backups")), user.backup_dir(paths), result.database_saved);
    copy_dir_files(paths.motor_file(QStringLiteral("exports")), user.export_dir(paths));
    if (QFileInfo(paths.motor_file(QStringLiteral("errors.log"))).isFile())
        copy_file_keep_mtime(paths.motor_file(QStringLiteral("errors.log")), user.log_path(paths));
    if (QFileInfo(paths.motor_file(DAY_RECOVERY)).isFile())
        copy_file_keep_mtime(paths.motor_file(DAY_RECOVERY), user_day_recovery(paths, user));
    else
        safe_remove(user_day_recovery(paths, user));
    clear_motor_personal_workspace(paths);
    delete_session_marker(paths);
    return result;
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
    if (live_motor_pid(paths.motor_dir()))
        return QStringLiteral("BRANVEL encara està obert amb les dades de %1. Es guardaran a la seva carpeta quan es tanqui.")
            .arg(user->name);
    // Sealing needs the person's key, which only their password unlocks.
    if (is_sealed(paths, user->user_id))
        return QStringLiteral("Les dades de la sessió anterior de %1 són a la carpeta MOTOR. Es guardaran xifrades a la "
                              "seva carpeta quan %1 torni a entrar.")
            .arg(user->name);
    TakeBack result;
    try {
        result = save_user_workspace(paths, *user);
    } catch (const std::exception& e) {
        return QStringLiteral("No s'ha pogut recuperar la sessió anterior de %1: %2").arg(user->name, error_text(e));
    }
    if (!result.database_saved)
        return QStringLiteral("No hi havia dades noves de %1 per recuperar: les seves dades es queden com estaven.")
            .arg(user->name);
    return QStringLiteral("S'han recuperat les dades pendents de %1.").arg(user->name);
}

QString clear_motor_after_new_user(const LauncherPaths& paths)
{
    if (live_motor_pid(paths.motor_dir()))
        return QStringLiteral("BRANVEL està obert: la carpeta MOTOR no s'ha netejat.");
    if (const auto user_id = read_session_marker(paths)) {
        std::optional<UserRecord> owner;
        try {
            owner = get_user_by_id(paths, *user_id);
        } catch (const std::exception&) {
        }
        return QStringLiteral("La carpeta MOTOR encara guarda les dades pendents de %1: no s'han esborrat i es "
                              "guardaran a la seva carpeta tan aviat com es pugui.")
            .arg(owner ? owner->name : *user_id);
    }
    // Data from before the accounts whose copy was never made stays where it is.
    if (QFileInfo(paths.motor_db()).isFile() && !QFileInfo::exists(migration_marker_path(paths)))
        return QStringLiteral("La carpeta MOTOR guarda dades d'abans dels usuaris que encara no s'han pogut copiar: "
                              "no s'han esborrat.");
    clear_motor_personal_workspace(paths);
    return QString();
}
