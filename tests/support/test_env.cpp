#include "tests/support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/sqlite_util.h"

namespace test_env {

QString bin_dir()
{
    const QByteArray env = qgetenv("BRANVEL_BIN_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QCoreApplication::applicationDirPath();
}

QString read_text(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

void add_db_value(const QString& path, const QString& value)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    SQLite::Database db = sqlite_util::open(path);
    db.exec("CREATE TABLE IF NOT EXISTS t (v TEXT)");
    SQLite::Statement insert(db, "INSERT INTO t (v) VALUES (?)");
    insert.bind(1, value.toStdString());
    insert.exec();
}

QStringList db_values(const QString& path)
{
    SQLite::Database db = sqlite_util::open(path, false);
    SQLite::Statement q(db, "SELECT v FROM t ORDER BY rowid");
    QStringList out;
    while (q.executeStep()) out << sqlite_util::text(q.getColumn(0));
    return out;
}

}  // namespace test_env
