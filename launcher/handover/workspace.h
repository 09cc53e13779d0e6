#pragma once
// Handing one user's data into MOTOR for the engine and taking it back. The
// session marker is written last on the way in and deleted last on the way
// out, so its presence always means "this user's newest data may be in MOTOR".
#include "launcher/accounts/launcher_paths.h"
#include "launcher/accounts/user_store.h"

#include <QString>

void clear_motor_personal_workspace(const LauncherPaths& paths);
void prepare_user_workspace(const LauncherPaths& paths, const UserRecord& user);
void save_user_workspace(const LauncherPaths& paths, const UserRecord& user);
// Message for the login screen; empty when there was nothing to recover.
QString recover_stale_session(const LauncherPaths& paths);
