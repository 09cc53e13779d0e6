#pragma once
// Small helpers shared by the tests.
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace test_env {

// The folder where the build puts the programs (BRANVEL, DOVEDOVA, tools).
QString bin_dir();
// Whole content of a file as UTF-8 text; empty when it cannot be read.
QString read_text(const QString& path);
// A tiny database with one text column: appends `value` (creating the file,
// its folders and the table when missing) and reads the values back in order.
// The launcher's copy and hand-over tests use it to tell two databases apart.
void add_db_value(const QString& path, const QString& value);
QStringList db_values(const QString& path);
// Kills the helper program interrupted_writer in the middle of a write
// transaction on `path` (a database made by add_db_value), so that a hot
// journal lies beside it. Empty text when it did, else what went wrong.
QString leave_hot_journal(const QString& path);
// Starts interrupted_writer --hold on `path`: another program holding the
// database's exclusive lock until the returned process is killed (its
// destructor kills it). Null, with `failure` set, when it could not start.
std::unique_ptr<QProcess> hold_exclusive_lock(const QString& path, QString* failure = nullptr);
// A tiny file system of its own (tmpfs of `bytes`) mounted on a fresh
// temporary folder, to fill up for real. Mounting needs the right to do so;
// where the machine refuses, ok() is false and why() says so (tests skip).
// Unmounted, with everything on it, when the object goes.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool ok() const { return mounted_; }
    const QString& why() const { return why_; }
    const QString& path() const { return path_; }
    // Writes a filler file in `folder` until the disk has no room left.
    void fill(const QString& folder) const;

private:
    QString path_;
    QString why_;
    bool mounted_ = false;
};
// The permission bits of a file or folder (0600, 0755, ...).
int mode_of(const QString& path);

}  // namespace test_env
