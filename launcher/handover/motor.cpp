/*
 * Covers the launcher's process chores around the engine: a lock file in USUARIS that keeps one
 * launcher at a time, finding and starting the engine as a child process, clearing the engine's
 * marker files, telling permission-like failures apart, and giving data back after a failed open.
 * start_motor never returns null: callers get either a started process owned by `parent` or a
 * HandoverError. return_user_data_after_failed_open hands the user's data back only through
 * save_user_workspace, and only when the session marker names that user.
 */
#include "launcher/handover/motor.h"

#include "launcher/handover/handover_error.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/motor_lock.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/handover/workspace.h"

#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

std::unique_ptr<QLockFile> acquire_single_instance(const LauncherPaths& paths)
{
    // A folder that cannot be made yields an unlocked lock with no file name: callers get a
    // non-null pointer and run without the single-instance rule.
    try {
        make_dirs(paths.users_dir());
    } catch (const std::exception&) {
        // Like a mutex that cannot be created: the launcher runs anyway.
        return std::make_unique<QLockFile>(QString());
    }
    auto lock = std::make_unique<QLockFile>(paths.users_dir() + QStringLiteral("/.dovedova.lock"));
    // Only a dead holder makes the lock stale, never its age: a launcher may
    // wait for its engine for hours.
    lock->setStaleLockTime(0);
    // tryLock(0) never waits. Only LockFailedError means another live launcher holds the file, so
    // only that case answers null.
    if (lock->tryLock(0)) return lock;
    if (lock->error() == QLockFile::LockFailedError) return nullptr;
    return lock;  // could not even try (read-only USUARIS): no rule to apply
}

QString motor_executable(const LauncherPaths& paths)
{
#ifdef Q_OS_WIN
    return paths.motor_file(QStringLiteral("BRANVEL.exe"));
#else
    return paths.motor_file(QStringLiteral("BRANVEL"));
#endif
}

QString missing_motor_message(const QString& file_name)
{
    return HandoverError::told(HandoverFailure::EngineMissing, {file_name});
}

QProcess* start_motor(const LauncherPaths& paths, QObject* parent)
{
    const QString program = motor_executable(paths);
    if (!QFileInfo(program).isFile())
        throw HandoverError(HandoverFailure::EngineMissing, {QFileInfo(program).fileName()},
                            QStringLiteral("FileNotFoundError"));
    auto* process = new QProcess(parent);
    process->setProgram(program);
    process->setArguments({});
    process->setWorkingDirectory(paths.motor_dir());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    process->start();
    // Waits up to ten seconds, and the half-made process is deleted before throwing. A start that
    // failed on a file without execute rights gets the permission kind; anything else is reported
    // as OSError.
    if (!process->waitForStarted(10000)) {
        const QString why = process->errorString();
        const bool permission = process->error() == QProcess::FailedToStart && !QFileInfo(program).isExecutable();
        delete process;
        throw HandoverError(HandoverFailure::EngineNotStarted, {program, why},
                            permission ? PERMISSION_ERROR_KIND : QStringLiteral("OSError"));
    }
    return process;
}

void delete_motor_markers(const LauncherPaths& paths)
{
    // A request to come forward that no engine answered must not raise the next one.
    for (const QString& marker :
         {paths.motor_ready_marker(), paths.motor_closing_marker(), paths.motor_file(MOTOR_FRONT_REQUEST_FILE)}) {
        // Each marker is removed on its own, so one that cannot be deleted does not keep the
        // others.
        try {
            safe_remove(marker);
        } catch (const std::exception&) {
        }
    }
}

bool is_permission_failure(const std::exception& e)
{
    if (auto app = dynamic_cast<const AppError*>(&e)) return app->kind() == PERMISSION_ERROR_KIND;
    if (auto db = dynamic_cast<const SQLite::Exception*>(&e)) {
        const int code = db->getErrorCode();
        return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_PERM || code == SQLITE_READONLY;
    }
    return false;
}

void return_user_data_after_failed_open(const LauncherPaths& paths, const UserRecord& user)
{
    if (read_session_marker(paths) != user.user_id) return;
    save_user_workspace(paths, user);
}
