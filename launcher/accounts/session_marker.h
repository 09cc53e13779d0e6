#pragma once
// USUARIS/.sessio_activa.json: exists exactly while a user's data sits in
// MOTOR. One line of JSON, no secret in it.
#include "launcher/accounts/launcher_paths.h"

#include <QString>

#include <optional>

struct UserRecord;

// {"user_id": "...", "started_at": "..."} written through a temporary file and one rename.
void write_session_marker(const LauncherPaths& paths, const UserRecord& user);
// The trimmed user_id, or nothing for a missing, unreadable or non-JSON marker.
std::optional<QString> read_session_marker(const LauncherPaths& paths);
void delete_session_marker(const LauncherPaths& paths);

// JSON string literal with non-ASCII characters kept as they are.
QString json_string(const QString& text);
