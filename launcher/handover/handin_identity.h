#pragma once
// Which database the launcher handed in, and to whom. A session marker alone
// says only "take MOTOR back into this user's folder"; since anything can lie
// in MOTOR (a file planted there, another installation's leftovers, an older
// copy of the same person's data), the take-back also checks that the
// database is the one this hand-in placed there:
// - at hand-in, a fresh random token is written into the database's settings
//   as "<user_id> <token>", and the same token into a record in the user's
//   own folder (with whether a database was handed in at all);
// - at take-back, the two must agree; the record goes once the data is home,
//   so no later copy carrying the same token can pass.
#include "launcher/accounts/launcher_paths.h"
#include "launcher/accounts/user_store.h"

#include <QString>

#include <optional>

namespace SQLite {
class Database;
}

// The settings key the identity lives under, in the personal database.
inline const QString HANDED_IN_SETTING = QStringLiteral("handed_in_to");

struct HandInRecord {
    QString token;
    // False for a user who had no database yet: the engine makes a new one,
    // which carries no identity.
    bool database = false;
};

// Makes a new token, writes it into `motor_db` (when `with_database`) and the
// record into the user's folder. Raises AppError on any failure.
void stamp_hand_in(const LauncherPaths& paths, const UserRecord& user, bool with_database);

// The record written by the last hand-in for this user, or nothing.
std::optional<HandInRecord> read_hand_in_record(const LauncherPaths& paths, const UserRecord& user);
void delete_hand_in_record(const LauncherPaths& paths, const UserRecord& user);

// The identity stored in an open database, or an empty text.
QString read_handed_in_identity(SQLite::Database& db);

// Whether a database carrying `identity` is the one handed in to `user` by
// the hand-in that wrote `record`.
bool identity_matches(const UserRecord& user, const HandInRecord& record, const QString& identity);
