#pragma once
// The only way personal databases are copied: a consistent snapshot through
// SQLite's online backup into a temporary file, checked, then renamed over the
// destination in one step.
#include <QString>

#include <utility>

// (true, "ok") when PRAGMA integrity_check says so; otherwise (false, detail):
// "No existeix" for a missing file, the check's first line, or the error text.
// A database left with a hot journal is judged as it reads once the journal is
// rolled back (see SettledDatabase); the file itself is never written.
std::pair<bool, QString> sqlite_integrity_ok(const QString& path);

// Raises AppError when the source is missing or damaged, or the copy fails its
// check; the destination is then left untouched. A source left with a hot
// journal is copied as it reads after the rollback: its committed data. The
// copy is private to its owner (0600).
void sqlite_copy(const QString& source, const QString& destination);

// True when a "-journal" or "-wal" file with content lies beside the database:
// a writer stopped in the middle (or is still writing).
bool has_pending_journal(const QString& path);

// A program that stops during a write transaction leaves a hot rollback
// journal beside the database. Only a read-write connection rolls it back; a
// read-only one fails with "attempt to write a readonly database". So that a
// reader never writes someone else's file (and works even in a read-only
// folder), the database and its journal are copied into a private temporary
// folder inside `work_folder` and opened read-write there, which rolls the
// copy back. path() is then that copy, or the database itself when it had no
// journal. The temporary folder goes when the object does.
class SettledDatabase {
public:
    SettledDatabase(const QString& database, const QString& work_folder);
    ~SettledDatabase();
    SettledDatabase(const SettledDatabase&) = delete;
    SettledDatabase& operator=(const SettledDatabase&) = delete;
    const QString& path() const { return path_; }

private:
    QString path_;
    QString folder_;
};
