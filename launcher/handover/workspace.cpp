#include "launcher/handover/workspace.h"

#include "launcher/handover/handover_error.h"

#include "common/errors.h"
#include "common/library_error.h"
#include "common/file_util.h"
#include "common/motor_lock.h"
#include "common/sqlite_copy.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/accounts/vault.h"
#include "launcher/handover/handin_identity.h"
#include "launcher/handover/launcher_log.h"
#include "launcher/handover/sealed_workspace.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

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
    const auto pid = live_motor_pid(paths.motor_dir());
    if (!pid) return;
    std::optional<UserRecord> owner;
    try {
        owner = pending_owner(paths);
    } catch (const std::exception& e) {
        // The refusal stands without the name.
        append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("sessió oberta"), error_kind(e),
                            error_text(e));
    }
    request_motor_to_front(paths);
    append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("sessió oberta"), MOTOR_RUNNING_KIND,
                        QStringLiteral("BRANVEL (procés %1) és obert%2.")
                            .arg(*pid)
                            .arg(owner ? QStringLiteral(" amb la sessió de %1 (%2)").arg(owner->name, owner->user_id)
                                       : QString()));
    // Whose session it is, in words a person knows: never a process number or a folder name.
    if (owner) throw HandoverError(HandoverFailure::EngineRunningFor, {owner->name}, MOTOR_RUNNING_KIND);
    throw HandoverError(HandoverFailure::EngineRunning, {}, MOTOR_RUNNING_KIND);
}

void request_motor_to_front(const LauncherPaths& paths)
{
    const QString request = paths.motor_file(MOTOR_FRONT_REQUEST_FILE);
    try {
        write_file_atomic(request, request + QStringLiteral(".tmp"), QByteArrayLiteral("front"));
    } catch (const std::exception& e) {
        append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("portar al davant"), error_kind(e),
                            error_text(e));
    }
}

namespace {

// The engine's copy of a day typed but not yet saved; it belongs to the user
// as much as the database beside it does.
const QString DAY_RECOVERY = QStringLiteral("data/branvel_dia_pendent.json");

QString user_day_recovery(const LauncherPaths& paths, const UserRecord& user)
{
    return QDir(user.folder(paths)).filePath(QStringLiteral("branvel_dia_pendent.json"));
}

// The user's three folders, made if missing, private, and without the
// leftovers of a copy cut short (a take-back killed mid-copy leaves
// "branvel_personal.db.tmp"), which must never be taken for data.
void ready_user_folders(const LauncherPaths& paths, const UserRecord& user)
{
    for (const QString& folder : {user.folder(paths), user.backup_dir(paths), user.export_dir(paths)}) {
        make_dirs(folder);
        // Folders an older version left open to everyone become the owner's
        // only; a folder whose mode cannot change still takes the copies.
        try {
            make_private(folder);
        } catch (const std::exception& e) {
            append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("carpeta privada"), error_kind(e),
                                error_text(e));
        }
        remove_leftovers(folder);
    }
}

struct NotHandedIn {
    QString found;
};

bool motor_holds_personal_data(const LauncherPaths& paths)
{
    for (const QString& sub : {QStringLiteral("data"), QStringLiteral("backups"), QStringLiteral("exports")})
        if (!QDir(paths.motor_file(sub)).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty()) return true;
    return QFileInfo::exists(paths.motor_file(QStringLiteral("errors.log")));
}

// Moves MOTOR's personal data, byte for byte, to a new folder in
// USUARIS/_APARTATS, then clears MOTOR. Nothing in it is judged or merged: it
// is kept for a person to look at. The folder, or an empty text when MOTOR
// held nothing.
QString keep_motor_aside(const LauncherPaths& paths, const QString& user_id, const QString& reason)
{
    if (!motor_holds_personal_data(paths)) {
        clear_motor_personal_workspace(paths);
        return QString();
    }
    const QString folder = QDir(paths.set_aside_dir())
                               .filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss_zzz_")) +
                                         user_id);
    make_dirs(paths.set_aside_dir());
    for (const QString& sub : {QStringLiteral("data"), QStringLiteral("backups"), QStringLiteral("exports")})
        copy_dir_files(paths.motor_file(sub), QDir(folder).filePath(sub));
    if (is_plain_file(paths.motor_file(QStringLiteral("errors.log"))))
        copy_file_keep_mtime(paths.motor_file(QStringLiteral("errors.log")), QDir(folder).filePath(QStringLiteral("errors.log")));
    write_file_atomic(QDir(folder).filePath(QStringLiteral("MOTIU.txt")), QDir(folder).filePath(QStringLiteral("MOTIU.tmp")),
                      reason.toUtf8());
    append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("presa de dades"),
                        QStringLiteral("DadesApartades"), reason + QStringLiteral(" → ") + folder);
    clear_motor_personal_workspace(paths);
    return folder;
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
    // Copies into data that were cut short (the launcher's own "*.db.tmp"),
    // and the private work folders of a check killed half-way, which hold a
    // copy of someone's database.
    remove_leftovers(paths.motor_file(QStringLiteral("data")));
    const QDir data(paths.motor_file(QStringLiteral("data")));
    for (const QString& work : data.entryList({QStringLiteral(".recuperacio-*")}, QDir::Dirs | QDir::Hidden))
        if (!QFileInfo(data.filePath(work)).isSymLink() && !QDir(data.filePath(work)).removeRecursively())
            throw HandoverError(HandoverFailure::WorkFolderNotDeleted, {data.filePath(work)}, PERMISSION_ERROR_KIND);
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
            // back; they start again from their last good copy. Damaged means a
            // check that ran and found damage: a database held by another
            // program, or one whose check found no room on the disk, may be
            // perfectly sound and is never cleared.
            const IntegrityVerdict verdict = QFileInfo(paths.motor_db()).isFile()
                                                 ? check_database_integrity(paths.motor_db(), QDir::tempPath())
                                                 : IntegrityVerdict{};
            if (owner->user_id != user.user_id || !verdict.damaged()) {
                const bool in_use = error_kind(e) == PERMISSION_ERROR_KIND;
                throw HandoverError(in_use ? HandoverFailure::SessionNotSavedInUse : HandoverFailure::SessionNotSaved,
                                    {owner->name, as_person_error(e).message()}, QStringLiteral("SessioPendent"),
                                    error_detail(e));
            }
            // Even a damaged file is kept, as it was, for whoever can mend it.
            keep_motor_aside(paths, owner->user_id,
                             QStringLiteral("La base de dades de la sessió anterior de %1 és malmesa (%2) i no s'ha "
                                            "copiat a la seva carpeta.")
                                 .arg(owner->name, verdict.detail));
            delete_session_marker(paths);
        }
    }
    const bool sealed = is_sealed(paths, user.user_id);
    if (sealed) require_data_key(user);
    clear_motor_personal_workspace(paths);
    ready_user_folders(paths, user);
    // The engine shows whose diary is open by the profile's name; a person's
    // first session gets a database holding just that name, so it never shows
    // the engine's default.
    if (sealed) {
        hand_in_sealed(paths, user);
        name_profile_at_hand_in(paths, user);
        stamp_hand_in(paths, user, true);
        write_session_marker(paths, user);
        return;
    }
    if (QFileInfo(user.db_path(paths)).isFile()) sqlite_copy(user.db_path(paths), paths.motor_db());
    name_profile_at_hand_in(paths, user);
    stamp_hand_in(paths, user, true);
    copy_dir_files(user.backup_dir(paths), paths.motor_file(QStringLiteral("backups")));
    copy_dir_files(user.export_dir(paths), paths.motor_file(QStringLiteral("exports")));
    if (is_plain_file(user.log_path(paths)))
        copy_file_keep_mtime(user.log_path(paths), paths.motor_file(QStringLiteral("errors.log")));
    if (is_plain_file(user_day_recovery(paths, user)))
        copy_file_keep_mtime(user_day_recovery(paths, user), paths.motor_file(DAY_RECOVERY));
    write_session_marker(paths, user);
}

TakeBack save_user_workspace(const LauncherPaths& paths, const UserRecord& user)
{
    ensure_motor_not_running(paths);
    TakeBack result;
    ready_user_folders(paths, user);
    // Only what was handed in to this user comes back into their folder; a
    // marker alone (planted, or left by an older version) proves nothing.
    const std::optional<HandInRecord> record = read_hand_in_record(paths, user);
    const auto set_aside = [&](const QString& found) {
        result.kept_aside = keep_motor_aside(
            paths, user.user_id,
            QStringLiteral("La carpeta MOTOR no guardava les dades lliurades a %1 (%2): no s'han copiat a la seva carpeta.")
                .arg(user.name, found));
        delete_session_marker(paths);
        return result;
    };
    if (!record) return set_aside(QStringLiteral("no consta cap lliurament"));
    // Read from the checked copy of MOTOR's database before anything of the
    // user's is replaced, sealed or not.
    const auto handed_in_here = [&](SQLite::Database& db) {
        const QString identity = read_handed_in_identity(db);
        if (!identity_matches(user, *record, identity))
            throw NotHandedIn{identity.isEmpty() ? QStringLiteral("base sense identificar")
                                                 : QStringLiteral("base marcada «%1»").arg(identity)};
    };
    if (is_sealed(paths, user.user_id)) {
        try {
            result.database_saved = take_back_sealed(paths, user, handed_in_here);
        } catch (const NotHandedIn& other) {
            return set_aside(other.found);
        }
        clear_motor_personal_workspace(paths);
        delete_hand_in_record(paths, user);
        delete_session_marker(paths);
        return result;
    }
    // A damaged engine database fails the verified copy here, so it never
    // replaces the user's last good one. One left with a hot journal by an
    // engine that stopped mid-write is copied with its committed data.
    if (QFileInfo(paths.motor_db()).isFile()) {
        try {
            sqlite_copy(paths.motor_db(), user.db_path(paths), handed_in_here);
        } catch (const NotHandedIn& other) {
            return set_aside(other.found);
        }
        result.database_saved = true;
    }
    // Backups mirror the engine's (pruned ones disappear); exports only accumulate.
    mirror_backups(paths.motor_file(QStringLiteral("backups")), user.backup_dir(paths), result.database_saved);
    copy_dir_files(paths.motor_file(QStringLiteral("exports")), user.export_dir(paths));
    if (is_plain_file(paths.motor_file(QStringLiteral("errors.log"))))
        copy_file_keep_mtime(paths.motor_file(QStringLiteral("errors.log")), user.log_path(paths));
    if (is_plain_file(paths.motor_file(DAY_RECOVERY)))
        copy_file_keep_mtime(paths.motor_file(DAY_RECOVERY), user_day_recovery(paths, user));
    else
        safe_remove(user_day_recovery(paths, user));
    clear_motor_personal_workspace(paths);
    delete_hand_in_record(paths, user);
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
    } catch (const std::exception& e) {
        // Not an unknown session: the list that would name its owner cannot be read now.
        append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("recuperació de sessió"), error_kind(e),
                            error_text(e));
        return HandoverError::told(HandoverFailure::StaleUsersUnreadable, {as_person_error(e).message()});
    }
    if (!user) return HandoverError::told(HandoverFailure::StaleUnknown, {});
    if (live_motor_pid(paths.motor_dir()))
        return HandoverError::told(HandoverFailure::StaleEngineOpen, {user->name});
    // Sealing needs the person's key, which only their password unlocks.
    if (is_sealed(paths, user->user_id))
        return HandoverError::told(HandoverFailure::StaleSealedWaits, {user->name});
    TakeBack result;
    try {
        result = save_user_workspace(paths, *user);
    } catch (const std::exception& e) {
        append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("recuperació de sessió"), error_kind(e),
                            error_text(e) + QLatin1Char(' ') + error_detail(e));
        return HandoverError::told(HandoverFailure::StaleNotRecovered, {user->name, as_person_error(e).message()});
    }
    if (!result.kept_aside.isEmpty())
        return HandoverError::told(HandoverFailure::StaleKeptAside, {user->name, QDir::toNativeSeparators(result.kept_aside)});
    if (!result.database_saved)
        return HandoverError::told(HandoverFailure::StaleNothingNew, {user->name});
    return HandoverError::told(HandoverFailure::StaleRecovered, {user->name});
}

QString clear_motor_after_new_user(const LauncherPaths& paths)
{
    if (live_motor_pid(paths.motor_dir()))
        return HandoverError::told(HandoverFailure::MotorLeftEngineOpen, {});
    if (const auto user_id = read_session_marker(paths)) {
        std::optional<UserRecord> owner;
        try {
            owner = get_user_by_id(paths, *user_id);
        } catch (const std::exception& e) {
            append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("nou usuari"), error_kind(e),
                                error_text(e));
        }
        return HandoverError::told(HandoverFailure::MotorLeftPending, {owner ? owner->name : *user_id});
    }
    // Data from before the accounts whose copy was never made stays where it is.
    if (QFileInfo(paths.motor_db()).isFile() && !QFileInfo::exists(migration_marker_path(paths)))
        return HandoverError::told(HandoverFailure::MotorLeftOldData, {});
    clear_motor_personal_workspace(paths);
    return QString();
}
