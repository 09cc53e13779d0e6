#pragma once
// How a launcher screen tells a failure: the person reads a Catalan sentence,
// the launcher's log keeps the kind and the library's own words.
#include "launcher/accounts/launcher_paths.h"

#include <QString>

#include <exception>

// One line in the launcher's own log, for a failure nobody else reports.
void log_failure(const LauncherPaths& paths, const QString& area, const std::exception& e);
// What the person reads of `e`; the library's own text, if any, is logged.
QString shown_failure(const LauncherPaths& paths, const std::exception& e);
