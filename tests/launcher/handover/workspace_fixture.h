#pragma once
// A user with a personal database, backups, exports and a log, on a temporary ROOT.
#include "common/sqlite_util.h"
#include "launcher/accounts/user_store.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace wsfix {

inline void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

inline QString read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

using test_env::add_db_value;
using test_env::db_values;

inline QStringList files(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// A user record without the cost of a real password hash.
inline UserRecord make_user(const LauncherPaths& paths, const QString& name)
{
    init_users_db(paths);
    UserRecord u{new_user_id(), name, QString(32, '0'), QString(64, '0'), 1};
    SQLite::Database db = sqlite_util::open(paths.users_db());
    insert_user_row(db, u);
    QDir().mkpath(u.backup_dir(paths));
    QDir().mkpath(u.export_dir(paths));
    return u;
}

// Database ["v1"], one backup, one export and a log.
inline void give_data(const LauncherPaths& paths, const UserRecord& u)
{
    add_db_value(u.db_path(paths), "v1");
    write(QDir(u.backup_dir(paths)).filePath("branvel_personal_backup_20240101_080000.db"), "b-old");
    write(QDir(u.export_dir(paths)).filePath("llista.pdf"), "pdf");
    write(u.log_path(paths), "[log]\n");
}

// No personal data left in MOTOR.
inline bool motor_is_clean(const LauncherPaths& paths)
{
    const QDir motor(paths.motor_dir());
    return files(motor.filePath("data")).isEmpty() && files(motor.filePath("backups")).isEmpty() &&
           files(motor.filePath("exports")).isEmpty() && !QFileInfo::exists(motor.filePath("errors.log"));
}

}  // namespace wsfix
