/*
 * Shared test helpers: finding the built programs, reading files, a one-table text database, and
 * driving the interrupted_writer child process to leave a hot journal or to hold a lock. SmallDisk
 * mounts a size-limited tmpfs that tests fill up, and mode_of reads permission bits. The journal
 * and lock helpers expect a database made by add_db_value, whose table t the writer inserts into.
 */
#include "tests/support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>

#include "common/sqlite_util.h"

namespace test_env {

QString bin_dir()
{
    // The environment variable, when set, wins; otherwise the test binary's own folder is used.
    const QByteArray env = qgetenv("BRANVEL_BIN_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QCoreApplication::applicationDirPath();
}

QString read_text(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one both give an empty string.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

void add_db_value(const QString& path, const QString& value)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    SQLite::Database db = sqlite_util::open(path);
    // IF NOT EXISTS lets repeated calls on the same file keep appending.
    db.exec("CREATE TABLE IF NOT EXISTS t (v TEXT)");
    SQLite::Statement insert(db, "INSERT INTO t (v) VALUES (?)");
    insert.bind(1, value.toStdString());
    insert.exec();
}

QStringList db_values(const QString& path)
{
    SQLite::Database db = sqlite_util::open(path, false);
    // Ordering by rowid returns values in insertion order.
    SQLite::Statement q(db, "SELECT v FROM t ORDER BY rowid");
    QStringList out;
    while (q.executeStep()) out << sqlite_util::text(q.getColumn(0));
    return out;
}

namespace {

// Starts interrupted_writer with `arguments` and waits until it says it is in
// the middle of its transaction. Empty text when it got there.
QString start_writer(QProcess& writer, const QStringList& arguments)
{
    writer.setProgram(QDir(bin_dir()).filePath(QStringLiteral("interrupted_writer")));
    writer.setArguments(arguments);
    writer.start();
    if (!writer.waitForStarted(5000)) return QStringLiteral("no arrenca: ") + writer.errorString();
    QByteArray said;
    while (!said.contains("enmig") && writer.waitForReadyRead(10000)) said += writer.readAllStandardOutput();
    if (!said.contains("enmig")) {
        // The writer is killed so a test that fails here leaves no child process behind.
        writer.kill();
        writer.waitForFinished(5000);
        return QStringLiteral("no ha arribat a la meitat: ") + QString::fromLocal8Bit(writer.readAllStandardError());
    }
    return QString();
}

}  // namespace

std::unique_ptr<QProcess> hold_exclusive_lock(const QString& path, QString* failure)
{
    auto holder = std::make_unique<QProcess>();
    const QString why = start_writer(*holder, {QStringLiteral("--hold"), path});
    // The text is written even on success, where it is empty.
    if (failure) *failure = why;
    if (!why.isEmpty()) return nullptr;
    return holder;
}

QString leave_hot_journal(const QString& path)
{
    QProcess writer;
    if (const QString why = start_writer(writer, {path}); !why.isEmpty()) return why;
    writer.kill();  // SIGKILL: nothing is rolled back or cleaned up
    writer.waitForFinished(5000);
    const QFileInfo journal(path + QStringLiteral("-journal"));
    // A missing or empty journal means the writer did not leave the half-written state the tests
    // need.
    if (!journal.isFile() || journal.size() == 0) return QStringLiteral("no ha quedat cap diari");
    return QString();
}

SmallDisk::SmallDisk(qint64 bytes)
{
    QTemporaryDir where(QDir::tempPath() + QStringLiteral("/disc-petit-XXXXXX"));
    where.setAutoRemove(false);
    path_ = where.path();
    // For example, 65536 bytes gives "size=65536,mode=0700".
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, options.constData()) == 0) {
        mounted_ = true;
    } else {
        why_ = QStringLiteral("no es pot muntar un tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
}

SmallDisk::~SmallDisk()
{
    // A detached unmount succeeds even while something still uses the mount.
    if (mounted_) ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    QDir(path_).removeRecursively();
}

void SmallDisk::fill(const QString& folder) const
{
    QFile filler(QDir(folder).filePath(QStringLiteral("omplert.bin")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    const QByteArray block(4096, 'z');
    // Each block is flushed so a full disk shows up as a failed write or flush here, which ends
    // the loop.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

int mode_of(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type, so
    // 0100644 becomes 0644.
    return int(st.st_mode & 07777);
}

}  // namespace test_env
