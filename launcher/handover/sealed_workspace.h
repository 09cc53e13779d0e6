#pragma once
// The hand-over of a person whose folder is sealed (vault.h): at hand-in every
// sealed file of their folder is opened into MOTOR, except the database copies
// in "backups", which the engine never reads and which go in still sealed (as
// links to the person's files); at take-back every new or changed file of
// MOTOR is sealed into their folder. Both need the record unlocked by the
// person's password; without it nothing is opened and nothing taken back, so
// a session cut short stays in MOTOR until its owner logs in again.
#include "launcher/accounts/launcher_paths.h"
#include "launcher/accounts/user_store.h"

#include <functional>

namespace SQLite {
class Database;
}

// Raises AppError unless the record carries the person's data key.
const DataKey& require_data_key(const UserRecord& user);

// Expects MOTOR's personal workspace already cleared. Raises AppError on a
// sealed file that was changed or belongs to someone else.
void hand_in_sealed(const LauncherPaths& paths, const UserRecord& user);
// True when MOTOR held a database and its verified copy is now sealed in the
// user's folder. Backups the engine left untouched are not sealed again.
// `inspect` reads the checked copy of MOTOR's database first; whatever it
// throws stops the take-back with the user's folder untouched.
bool take_back_sealed(const LauncherPaths& paths, const UserRecord& user,
                      const std::function<void(SQLite::Database&)>& inspect = {});
