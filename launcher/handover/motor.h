#pragma once
// Starting the engine and the launcher's single-instance rule.
#include "launcher/accounts/launcher_paths.h"
#include "launcher/accounts/user_store.h"

#include <QString>

#include <exception>
#include <memory>

class QLockFile;
class QObject;
class QProcess;

// Held for the life of the launcher. Null when another launcher holds it.
// A lock file in USUARIS, so two launchers never race on MOTOR.
std::unique_ptr<QLockFile> acquire_single_instance(const LauncherPaths& paths);

QString motor_executable(const LauncherPaths& paths);
// The refusal when the engine program is missing: on Windows it names the
// script that rebuilds both executables, elsewhere this project's build script.
QString missing_motor_message(const QString& file_name);
// The engine as a child process: no arguments, working directory MOTOR,
// streams shared with the launcher. Raises AppError when it cannot start.
QProcess* start_motor(const LauncherPaths& paths, QObject* parent);

void delete_motor_markers(const LauncherPaths& paths);

// Access denied or a file in use by another process.
bool is_permission_failure(const std::exception& e);

// After a failed open: gives the user's unchanged data back only when the
// hand-in had completed (the marker names this user). A failure is raised for
// the caller to log and tell; the marker then stays for the next start.
void return_user_data_after_failed_open(const LauncherPaths& paths, const UserRecord& user);
