#include "tests/support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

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

QString leave_hot_journal(const QString& path)
{
    QProcess writer;
    writer.setProgram(QDir(bin_dir()).filePath(QStringLiteral("interrupted_writer")));
    writer.setArguments({path});
    writer.start();
    if (!writer.waitForStarted(5000)) return QStringLiteral("no arrenca: ") + writer.errorString();
    QByteArray said;
    while (!said.contains("enmig") && writer.waitForReadyRead(10000)) said += writer.readAllStandardOutput();
    if (!said.contains("enmig")) {
        writer.kill();
        writer.waitForFinished(5000);
        return QStringLiteral("no ha arribat a la meitat: ") + QString::fromLocal8Bit(writer.readAllStandardError());
    }
    writer.kill();  // SIGKILL: nothing is rolled back or cleaned up
    writer.waitForFinished(5000);
    const QFileInfo journal(path + QStringLiteral("-journal"));
    if (!journal.isFile() || journal.size() == 0) return QStringLiteral("no ha quedat cap diari");
    return QString();
}

int mode_of(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

}  // namespace test_env
