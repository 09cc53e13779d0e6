#include "common/sqlite_copy.h"

#include "common/errors.h"
#include "common/file_error.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <future>
#include <memory>
#include <mutex>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Rollback-journal and write-ahead-log names, each looked for as the database path plus the
// suffix.
const char* const JOURNAL_SUFFIXES[] = {"-journal", "-wal"};

bool sqlite_code_means_damage(int code)
{
    // Extended result codes keep the primary code in the low byte, so masking maps, for instance,
    // SQLITE_CORRUPT_VTAB to SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool sqlite_code_means_in_use(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A failure on the way to a verdict: damage only when SQLite itself says the
// file is corrupt or not a database; anything else leaves the file unchecked.
IntegrityVerdict verdict_of_failure(const std::exception& e)
{
    IntegrityVerdict verdict;
    // The verdict stays unchecked unless a corrupt code makes it damaged; an AppError of kind
    // "DatabaseInUse" also counts as in use.
    verdict.detail = error_text(e);
    if (auto db = dynamic_cast<const SQLite::Exception*>(&e)) {
        if (sqlite_code_means_damage(db->getErrorCode())) verdict.state = IntegrityVerdict::State::damaged;
        verdict.in_use = sqlite_code_means_in_use(db->getErrorCode());
    } else if (auto app = dynamic_cast<const AppError*>(&e)) {
        verdict.in_use = app->kind() == QStringLiteral("DatabaseInUse");
    }
    return verdict;
}

IntegrityVerdict check_settled(const QString& path)
{
    try {
        SQLite::Database db = sqlite_util::open(path, /*read_write=*/false, /*foreign_keys=*/false);
        SQLite::Statement query(db, "PRAGMA integrity_check");
        QStringList lines;
        while (query.executeStep()) lines << sqlite_util::text(query.getColumn(0));
        IntegrityVerdict verdict;
        verdict.detail = lines.value(0);
        // Sound only for exactly one line reading "ok" in any case; no lines or several lines make
        // it damaged, with every line kept in `problems`.
        if (lines.size() == 1 && lines.first().compare(QStringLiteral("ok"), Qt::CaseInsensitive) == 0) {
            verdict.state = IntegrityVerdict::State::sound;
        } else {
            verdict.state = IntegrityVerdict::State::damaged;
            verdict.problems = lines;
        }
        return verdict;
    } catch (const std::exception& e) {
        return verdict_of_failure(e);
    }
}

// Message and kind of a source that could not be checked: in use by another
// program is the person's to solve (close it), like a locked file.
[[noreturn]] void throw_unchecked(const QString& name, const IntegrityVerdict& verdict)
{
    // In use is raised with the permission kind, as a locked file is; every other unchecked
    // verdict is raised as "OSError".
    if (verdict.in_use)
        throw DatabaseCopyError(DatabaseCopyFailure::InUse, {name, verdict.detail}, PERMISSION_ERROR_KIND);
    throw DatabaseCopyError(DatabaseCopyFailure::NotChecked, {name, verdict.detail}, QStringLiteral("OSError"));
}

}  // namespace

bool has_pending_journal(const QString& path)
{
    for (const char* suffix : JOURNAL_SUFFIXES) {
        const QFileInfo side(path + QLatin1String(suffix));
        if (side.isFile() && side.size() > 0) return true;
    }
    return false;
}

SettledDatabase::SettledDatabase(const QString& database, const QString& work_folder) : path_(database)
{
    // Without a journal, path_ stays the original and no folder or copy is made.
    if (!has_pending_journal(database)) return;
    make_dirs(work_folder);
    QTemporaryDir temporary(QDir(work_folder).filePath(QStringLiteral(".recuperacio-XXXXXX")));
    if (!temporary.isValid())
        throw DatabaseCopyError(DatabaseCopyFailure::NoWorkFolder, {work_folder, temporary.errorString()});
    // The folder must outlive this constructor's local QTemporaryDir; the destructor removes it.
    temporary.setAutoRemove(false);
    folder_ = temporary.path();
    // The copy keeps the database's file name, so the journal copies made with the same suffixes
    // sit where SQLite looks for them.
    const QString copy = QDir(folder_).filePath(QFileInfo(database).fileName());
    try {
        copy_file_keep_mtime(database, copy);
        for (const char* suffix : JOURNAL_SUFFIXES)
            if (QFileInfo(database + QLatin1String(suffix)).isFile())
                copy_file_keep_mtime(database + QLatin1String(suffix), copy + QLatin1String(suffix));
        // The first read on a read-write connection plays the journal back into the copy.
        SQLite::Database db = sqlite_util::open(copy, /*read_write=*/true, /*foreign_keys=*/false);
        db.execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (...) {
        // A throwing constructor runs no destructor, so the partial folder is removed here before
        // the exception passes on.
        QDir(folder_).removeRecursively();
        folder_.clear();
        throw;
    }
    // path_ switches to the copy only after the rollback read succeeded.
    path_ = copy;
}

SettledDatabase::~SettledDatabase()
{
    if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
}

namespace {

// The file as a check saw it begin: a verdict holds only for these bytes.
struct CheckedFile {
    // -1 marks a path that was not a regular file. The inode stays 0 off Unix or when stat fails,
    // so there only size and time tell a change.
    qint64 size = -1;
    qint64 modified_ms = -1;
    quint64 inode = 0;

    static CheckedFile of(const QString& path)
    {
        CheckedFile f;
        const QFileInfo info(path);
        if (!info.isFile()) return f;
        f.size = info.size();
        f.modified_ms = info.lastModified().toMSecsSinceEpoch();
#ifdef Q_OS_UNIX
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0) f.inode = quint64(st.st_ino);
#endif
        return f;
    }
    // All three fields are compared, so on Unix a file replaced by rename with equal size and time
    // still differs by inode.
    bool operator==(const CheckedFile&) const = default;
};

struct CheckAhead {
    QString path;
    QString work_folder;
    CheckedFile file;
    std::shared_future<IntegrityVerdict> verdict;
};

// Guards `ahead`, which holds at most one pending early check.
std::mutex ahead_lock;
std::optional<CheckAhead> ahead;

IntegrityVerdict check_now(const QString& path, const QString& work_folder);

}  // namespace

void check_database_integrity_ahead(const QString& path, const QString& work_folder)
{
    const CheckedFile file = CheckedFile::of(path);
    // A missing file starts nothing, so the later call checks on its own.
    if (file.size < 0) return;  // nothing to check yet
    const std::lock_guard<std::mutex> lock(ahead_lock);
    // This replaces any pending check; a state made by std::async waits for its thread when its
    // last reference goes, so dropping the old one waits for that check to finish.
    ahead = CheckAhead{path, work_folder, file,
                       std::async(std::launch::async, check_now, path, work_folder).share()};
}

IntegrityVerdict check_database_integrity(const QString& path, const QString& work_folder)
{
    std::optional<CheckAhead> started;
    {
        const std::lock_guard<std::mutex> lock(ahead_lock);
        // Swapping takes the pending check out, so each early check is used at most once; one for
        // another path or folder stays pending.
        if (ahead && ahead->path == path && ahead->work_folder == work_folder) started.swap(ahead);
    }
    if (started) {
        // get() waits for the thread if it has not finished.
        IntegrityVerdict verdict = started->verdict.get();
        // A check that could not run (the file held elsewhere a moment) is
        // tried again rather than trusted.
        if (!verdict.unchecked() && CheckedFile::of(path) == started->file) return verdict;
    }
    // Reached when nothing matched, the early verdict was unchecked, or the file changed after
    // that check began.
    return check_now(path, work_folder);
}

namespace {

IntegrityVerdict check_now(const QString& path, const QString& work_folder)
{
    // A missing file is unchecked with detail "No existeix", never damaged.
    if (!QFileInfo(path).isFile()) {
        IntegrityVerdict missing;
        missing.detail = QCoreApplication::translate("SqliteCopy", "No existeix");
        return missing;
    }
    try {
        // `settled` lives until the check returns, so its temporary copy is removed only after
        // being read.
        const SettledDatabase settled(path, work_folder);
        return check_settled(settled.path());
    } catch (const std::exception& e) {
        return verdict_of_failure(e);
    }
}

}  // namespace

std::pair<bool, QString> sqlite_integrity_ok(const QString& path)
{
    // Any settled copy is made in the system temporary folder.
    const IntegrityVerdict verdict = check_database_integrity(path, QDir::tempPath());
    return {verdict.sound(), verdict.detail};
}

bool only_index_problems(const QStringList& problems)
{
    // An empty list is never "only index problems".
    if (problems.isEmpty()) return false;
    // The wording of SQLite's index checks; a page, freelist or row problem
    // (or anything unknown) is damage that a rebuilt index cannot mend.
    static const QRegularExpression index_line(QStringLiteral(
        "^(row \\d+ missing from index \\S+|wrong # of entries in index \\S+|"
        "non-unique entry in index \\S+|NULL value in \\S+ in index \\S+)$"));
    for (const QString& line : problems)
        if (!index_line.match(line.trimmed()).hasMatch()) return false;
    return true;
}

namespace {

// The checked database at `checked` copied through SQLite's backup into a
// temporary beside `destination`, the copy checked, then put in its place.
void copy_checked(const QString& checked, const QString& destination, const QString& name)
{
    const QString temporary = destination + QStringLiteral(".tmp");
    // A leftover temporary from an earlier attempt is removed so the backup starts fresh.
    safe_remove(temporary);

    file_fault_point(QStringLiteral("sqlite_backup"), temporary);
    try {
        SQLite::Database from = sqlite_util::open(checked, false, false);
        SQLite::Database to = sqlite_util::open(temporary, true, false);
        // Made private right after opening, before any data is written into it.
        make_private(temporary);
        sqlite_util::copy_whole_database(from, to);
    } catch (const std::exception& e) {
        // A failed cleanup is swallowed so the copy error itself is what gets raised.
        try {
            safe_remove(temporary);
        } catch (...) {
        }
        // A database held by another program is a file in use, like a locked file.
        QString kind = QStringLiteral("DatabaseError");
        if (auto db = dynamic_cast<const SQLite::Exception*>(&e)) {
            const int code = db->getErrorCode();
            // Busy, locked, permission and read-only codes are reported with the permission kind,
            // as a file in use.
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_PERM || code == SQLITE_READONLY)
                kind = PERMISSION_ERROR_KIND;
        }
        throw DatabaseCopyError(DatabaseCopyFailure::NotCopied, {name, error_text(e)}, kind);
    }

    // The temporary is checked before it replaces anything; the destination is changed only by
    // replace_file below.
    const IntegrityVerdict copy_verdict = check_settled(temporary);
    if (!copy_verdict.sound()) {
        try {
            safe_remove(temporary);
        } catch (...) {
        }
        // A copy that could not be checked raises InUse or NotChecked; one the check found damaged
        // raises CopyDamaged.
        if (copy_verdict.unchecked()) throw_unchecked(name, copy_verdict);
        throw DatabaseCopyError(DatabaseCopyFailure::CopyDamaged, {name, copy_verdict.detail});
    }
    replace_file(temporary, destination);
}

}  // namespace

void with_checked_database(const QString& source, const QString& work_folder,
                           const std::function<void(SQLite::Database&)>& inspect,
                           const std::function<void(const QString& checked)>& use)
{
    const QString name = QFileInfo(source).fileName();
    // A missing source raises before any folder or copy is made.
    if (!QFileInfo(source).isFile())
        throw DatabaseCopyError(DatabaseCopyFailure::SourceMissing, {source}, QStringLiteral("FileNotFoundError"));
    IntegrityVerdict source_verdict;
    std::unique_ptr<SettledDatabase> settled;
    try {
        // A settling failure (no room, file in use) becomes a verdict rather than propagating, so
        // only SQLite's corrupt codes make it damage.
        settled = std::make_unique<SettledDatabase>(source, work_folder);
        source_verdict = check_settled(settled->path());
    } catch (const std::exception& e) {
        source_verdict = verdict_of_failure(e);
    }
    if (source_verdict.damaged())
        throw DatabaseCopyError(DatabaseCopyFailure::SourceDamaged, {name, source_verdict.detail});
    if (!source_verdict.sound()) throw_unchecked(name, source_verdict);
    // `settled` is set whenever the verdict is sound: a throw before it was set gave a verdict
    // that is not sound, which raised above.
    if (inspect) {
        SQLite::Database checked = sqlite_util::open(settled->path(), /*read_write=*/false, /*foreign_keys=*/false);
        inspect(checked);
    }
    // `use` runs while `settled` still exists; its temporary copy goes when this function returns.
    use(settled->path());
}

void sqlite_copy(const QString& source, const QString& destination,
                 const std::function<void(SQLite::Database&)>& inspect)
{
    const QString folder = QFileInfo(destination).absolutePath();
    // The folder is made only for an existing source, so a missing source raises SourceMissing
    // without creating the destination's folder.
    if (QFileInfo(source).isFile()) make_dirs(folder);
    // Settled beside the destination: same disk, and private like it.
    with_checked_database(source, folder, inspect,
                          [&](const QString& checked) { copy_checked(checked, destination, QFileInfo(source).fileName()); });
}
