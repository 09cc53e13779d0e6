#include "common/sqlite_copy.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"

#include <QFileInfo>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

std::pair<bool, QString> sqlite_integrity_ok(const QString& path)
{
    if (!QFileInfo(path).isFile()) return {false, QStringLiteral("No existeix")};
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

void sqlite_copy(const QString& source, const QString& destination)
{
    const QString name = QFileInfo(source).fileName();
    if (!QFileInfo(source).isFile())
        throw AppError(QStringLiteral("No existeix el fitxer: %1").arg(source), QStringLiteral("FileNotFoundError"));
    const auto [source_ok, source_detail] = sqlite_integrity_ok(source);
    if (!source_ok) throw AppError(QStringLiteral("La base %1 no és correcta: %2").arg(name, source_detail));

    make_dirs(QFileInfo(destination).absolutePath());
    const QString temporary = destination + QStringLiteral(".tmp");
    safe_remove(temporary);

    file_fault_point(QStringLiteral("sqlite_backup"), temporary);
    try {
        SQLite::Database from = sqlite_util::open(source, false, false);
        SQLite::Database to = sqlite_util::open(temporary, true, false);
        SQLite::Backup backup(to, from);
        backup.executeStep(-1);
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
