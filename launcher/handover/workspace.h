#pragma once
// Handing one user's data into MOTOR for the engine and taking it back. The
// session marker is written last on the way in and deleted last on the way
// out, so its presence always means "this user's newest data may be in MOTOR".
//
// What the hand-over guarantees, whatever fails or is killed on the way:
// - MOTOR holds at most one person's session, and nothing in it is removed
//   while an engine runs there (the engine's own lock on its folder says so).
// - A sound database in MOTOR is never deleted before it is safely in its
//   owner's folder: while a take-back is pending, no hand-in and no clean-up
//   clears MOTOR.
// - A take-back never deletes a backup from the user's folder that it has not
//   replaced, and reports success only after a verified copy.
// - Only the database handed in to a user is ever copied into that user's
//   folder (see handin_identity.h); anything else found in MOTOR under a
//   session marker is moved aside to USUARIS/_APARTATS, reported and logged.
#include "launcher/accounts/launcher_paths.h"
#include "launcher/accounts/user_store.h"

#include <QString>

// Raises AppError with a message for the person while an engine holds its
// lock on MOTOR.
void ensure_motor_not_running(const LauncherPaths& paths);

void clear_motor_personal_workspace(const LauncherPaths& paths);
// Refuses (AppError) while another person's session waits to be taken back
// and cannot be; a pending session of this same user is taken back first.
void prepare_user_workspace(const LauncherPaths& paths, const UserRecord& user);

struct TakeBack {
    // The engine's database was in MOTOR and is now, verified, in the user's folder.
    bool database_saved = false;
    // MOTOR did not hold what was handed in to this user: nothing was copied
    // into their folder, and MOTOR's content was moved to this folder instead.
    QString kept_aside;
};
TakeBack save_user_workspace(const LauncherPaths& paths, const UserRecord& user);

// Message for the login screen; empty when there was nothing to recover.
QString recover_stale_session(const LauncherPaths& paths);

// The clean-up after a user is created: pre-account data left in MOTOR goes,
// but only once its copy is in USUARIS/_MIGRACIO, never a pending session and
// never under a running engine. Empty text when MOTOR was cleared; otherwise
// the reason it was left as it was, for the person.
QString clear_motor_after_new_user(const LauncherPaths& paths);
