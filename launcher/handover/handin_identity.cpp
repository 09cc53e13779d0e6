#include "launcher/handover/handin_identity.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace {

QString record_path(const LauncherPaths& paths, const UserRecord& user)
{
    return QDir(user.folder(paths)).filePath(QStringLiteral(".sessio_lliurada"));
}

QString identity_of(const UserRecord& user, const QString& token) { return user.user_id + QLatin1Char(' ') + token; }

}  // namespace

void stamp_hand_in(const LauncherPaths& paths, const UserRecord& user, bool with_database)
{
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (with_database) {
        try {
            SQLite::Database db = sqlite_util::open(paths.motor_db(), /*read_write=*/true, /*foreign_keys=*/false);
            // The engine's own settings table, made here only for a file so old it has none.
            db.exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
            SQLite::Statement store(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
            store.bind(1, sqlite_util::s(HANDED_IN_SETTING));
            store.bind(2, sqlite_util::s(identity_of(user, token)));
            store.exec();
        } catch (const std::exception& e) {
            throw AppError(QStringLiteral("No s'ha pogut marcar la base lliurada a MOTOR: %1").arg(error_text(e)),
                           error_kind(e));
        }
    }
    make_dirs(user.folder(paths));
    const QByteArray text = (token + QLatin1Char('\n') + (with_database ? QLatin1Char('1') : QLatin1Char('0'))).toUtf8();
    write_file_atomic(record_path(paths, user), record_path(paths, user) + QStringLiteral(".tmp"), text);
}

std::optional<HandInRecord> read_hand_in_record(const LauncherPaths& paths, const UserRecord& user)
{
    QFile file(record_path(paths, user));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.read(4096)).split(QLatin1Char('\n'));
    if (lines.size() != 2 || QUuid::fromString(lines[0]).isNull()) return std::nullopt;
    return HandInRecord{lines[0], lines[1] == QStringLiteral("1")};
}

void delete_hand_in_record(const LauncherPaths& paths, const UserRecord& user) { safe_remove(record_path(paths, user)); }

QString read_handed_in_identity(SQLite::Database& db)
{
    if (!sqlite_util::table_exists(db, QStringLiteral("settings"))) return QString();
    SQLite::Statement query(db, "SELECT value FROM settings WHERE key = ?");
    query.bind(1, sqlite_util::s(HANDED_IN_SETTING));
    return query.executeStep() ? sqlite_util::text(query.getColumn(0)) : QString();
}

bool identity_matches(const UserRecord& user, const HandInRecord& record, const QString& identity)
{
    if (identity.isEmpty()) return !record.database;
    return identity == identity_of(user, record.token);
}
