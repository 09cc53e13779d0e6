#pragma once
// The launcher's own error log, for failures that escape a handler. It lives in
// USUARIS, the launcher's private folder, and never in MOTOR: that folder's
// errors.log belongs to the engine and travels with each user's data.
#include "launcher/accounts/launcher_paths.h"

#include <QDateTime>
#include <QString>

QString launcher_error_log(const LauncherPaths& paths);

// Appends "[YYYY-MM-DD HH:MM:SS] area: kind: message" and a line feed; any
// failure while writing is swallowed.
void append_launcher_log(const LauncherPaths& paths, const QDateTime& when, const QString& area, const QString& kind,
                         const QString& message);
