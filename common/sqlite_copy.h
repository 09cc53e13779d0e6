#pragma once
// The only way personal databases are copied: a consistent snapshot through
// SQLite's online backup into a temporary file, checked, then renamed over the
// destination in one step.
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace SQLite {
class Database;
}

// What PRAGMA integrity_check found, or why it could not run. Only a check
// that ran and reported problems (or a file SQLite itself calls corrupt or
// not a database) is `damaged`: a file held by another program, a disk with
// no room for the private copy a hot journal needs, a folder that cannot be
// read, all leave the file `unchecked`, and nothing may treat it as damaged.
struct IntegrityVerdict {
    enum class State { sound, damaged, unchecked };
    State state = State::unchecked;
    // "ok", the check's first line, or the error that stopped it.
    QString detail;
    // Every line the check reported (empty unless damaged by the check itself).
    QStringList problems;
    // An unchecked file that could not be read because another program holds it.
    bool in_use = false;

    bool sound() const { return state == State::sound; }
    bool damaged() const { return state == State::damaged; }
    bool unchecked() const { return state == State::unchecked; }
};

// The full integrity check of a database. A database left with a hot journal
// is judged as it reads once the journal is rolled back (see SettledDatabase,
// made inside `work_folder`); the file itself is never written.
IntegrityVerdict check_database_integrity(const QString& path, const QString& work_folder);

// Starts check_database_integrity(path, work_folder) on a thread of its own,
// so that a program can check its database while it does other work first
// (the engine reads its cartridge meanwhile). The next call of
// check_database_integrity for the same path and folder takes that verdict,
// waiting for it if need be, when the file's size, time and identity are still
// those it had when the check began; otherwise it checks again.
void check_database_integrity_ahead(const QString& path, const QString& work_folder);

// (true, "ok") when the check says so; otherwise (false, detail): "No existeix"
// for a missing file, the check's first line, or the error text. Callers that
// must tell damage from a check that could not run use check_database_integrity.
std::pair<bool, QString> sqlite_integrity_ok(const QString& path);

// True when every problem the check reported concerns an index only (missing
// or extra index entries, wrong counts): rebuilding the indexes from the
// tables mends such a file without touching a row.
bool only_index_problems(const QStringList& problems);

// Raises AppError when the source is missing or damaged ("... no és
// correcta"), cannot be checked (held by another program, no room on the disk:
// never called damaged), or the copy fails its check; the destination is then
// left untouched. A source left with a hot
// journal is copied as it reads after the rollback: its committed data. The
// copy is private to its owner (0600).
//
// `inspect`, when given, reads the checked source (read-only) before anything
// is written; whatever it throws stops the copy with the destination untouched.
void sqlite_copy(const QString& source, const QString& destination,
                 const std::function<void(SQLite::Database&)>& inspect = {});

// What sqlite_copy checks before it copies, for a caller that reads the
// checked database itself rather than a copy of it: `source` settled (its
// journal played back into a private copy in `work_folder`), checked whole,
// read by `inspect`; then `use` is given the path of what was checked, valid
// until it returns. Raises as sqlite_copy does before it writes anything.
void with_checked_database(const QString& source, const QString& work_folder,
                           const std::function<void(SQLite::Database&)>& inspect,
                           const std::function<void(const QString& checked)>& use);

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
// journal. The temporary folder goes when the object does. A copy that cannot
// be made or settled (no room, a file in use) raises: judging the file without
// its journal would judge a half-written transaction.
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
