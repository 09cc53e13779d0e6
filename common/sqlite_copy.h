#pragma once
// The only way personal databases are copied: a consistent snapshot through
// SQLite's online backup into a temporary file, checked, then renamed over the
// destination in one step.
#include <QString>

#include <utility>

// (true, "ok") when PRAGMA integrity_check says so; otherwise (false, detail):
// "No existeix" for a missing file, the check's first line, or the error text.
std::pair<bool, QString> sqlite_integrity_ok(const QString& path);

// Raises AppError when the source is missing or damaged, or the copy fails its
// check; the destination is then left untouched.
void sqlite_copy(const QString& source, const QString& destination);
