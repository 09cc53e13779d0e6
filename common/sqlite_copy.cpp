#include "common/sqlite_copy.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace {

const char* const JOURNAL_SUFFIXES[] = {"-journal", "-wal"};

std::pair<bool, QString> check_settled(const QString& path)
{
    try {
        SQLite::Database db = sqlite_util::open(path, /*read_write=*/false, /*foreign_keys=*/false);
        SQLite::Statement query(db, "PRAGMA integrity_check");
        QString first;
        if (query.executeStep()) first = sqlite_util::text(query.getColumn(0));
        return {first.compare(QStringLiteral("ok"), Qt::CaseInsensitive) == 0, first};
    } catch (const std::exception& e) {
        return {false, error_text(e)};
    }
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
    if (!has_pending_journal(database)) return;
    make_dirs(work_folder);
    QTemporaryDir temporary(QDir(work_folder).filePath(QStringLiteral(".recuperacio-XXXXXX")));
    if (!temporary.isValid())
        throw AppError(QStringLiteral("No s'ha pogut crear una carpeta temporal a %1: %2")
                           .arg(work_folder, temporary.errorString()));
    temporary.setAutoRemove(false);
    folder_ = temporary.path();
    const QString copy = QDir(folder_).filePath(QFileInfo(database).fileName());
    try {
        copy_file_keep_mtime(database, copy);
        for (const char* suffix : JOURNAL_SUFFIXES)
            if (QFileInfo(database + QLatin1String(suffix)).isFile())
                copy_file_keep_mtime(database + QLatin1String(suffix), copy + QLatin1String(suffix));
        // The first read on a read-write connection plays the journal back into the copy.
        SQLite::Database db = sqlite_util::open(copy, /*read_write=*/true, /*foreign_keys=*/false);
        db.execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (const std::exception&) {
        // A copy that cannot be settled is judged as it is: the check then says why.
    }
    path_ = copy;
}

SettledDatabase::~SettledDatabase()
{
    if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
}

std::pair<bool, QString> sqlite_integrity_ok(const QString& path)
{
    if (!QFileInfo(path).isFile()) return {false, QStringLiteral("No existeix")};
    try {
        const SettledDatabase settled(path, QDir::tempPath());
        return check_settled(settled.path());
    } catch (const std::exception& e) {
        return {false, error_text(e)};
    }
}

void sqlite_copy(const QString& source, const QString& destination)
{
    const QString name = QFileInfo(source).fileName();
    if (!QFileInfo(source).isFile())
        throw AppError(QStringLiteral("No existeix el fitxer: %1").arg(source), QStringLiteral("FileNotFoundError"));
    make_dirs(QFileInfo(destination).absolutePath());
    // Settled beside the destination: same disk, and private like it.
    const SettledDatabase settled(source, QFileInfo(destination).absolutePath());
    const auto [source_ok, source_detail] = check_settled(settled.path());
    if (!source_ok) throw AppError(QStringLiteral("La base %1 no és correcta: %2").arg(name, source_detail));

    const QString temporary = destination + QStringLiteral(".tmp");
    safe_remove(temporary);

    file_fault_point(QStringLiteral("sqlite_backup"), temporary);
    try {
        SQLite::Database from = sqlite_util::open(settled.path(), false, false);
        SQLite::Database to = sqlite_util::open(temporary, true, false);
        make_private(temporary);
        sqlite_util::copy_whole_database(from, to);
    } catch (const std::exception& e) {
        try {
            safe_remove(temporary);
        } catch (...) {
        }
        // A database held by another program is a file in use, like a locked file.
        QString kind = QStringLiteral("DatabaseError");
        if (auto db = dynamic_cast<const SQLite::Exception*>(&e)) {
            const int code = db->getErrorCode();
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_PERM || code == SQLITE_READONLY)
                kind = PERMISSION_ERROR_KIND;
        }
        throw AppError(QStringLiteral("No s'ha pogut copiar la base %1: %2").arg(name, error_text(e)), kind);
    }

    const auto [copy_ok, copy_detail] = sqlite_integrity_ok(temporary);
    if (!copy_ok) {
        try {
            safe_remove(temporary);
        } catch (...) {
        }
        throw AppError(QStringLiteral("La còpia de %1 no és correcta: %2").arg(name, copy_detail));
    }
    replace_file(temporary, destination);
}
