#include "common/motor_lock.h"

#include <QDir>
#include <QLockFile>

namespace {

std::unique_ptr<QLockFile> motor_lock_file(const QString& motor_dir)
{
    auto lock = std::make_unique<QLockFile>(QDir(motor_dir).filePath(MOTOR_LOCK_FILE));
    // Only a dead holder makes the lock stale, never its age: an engine may stay open for days.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

std::unique_ptr<QLockFile> lock_motor_folder(const QString& motor_dir)
{
    auto lock = motor_lock_file(motor_dir);
    if (lock->tryLock(3000)) return lock;
    if (lock->error() == QLockFile::LockFailedError) return nullptr;
    // A folder where no lock can be written (read-only) holds nothing a
    // launcher could remove either: the engine runs and reports its own failures.
    return lock;
}

std::optional<qint64> live_motor_pid(const QString& motor_dir)
{
    if (!QDir(motor_dir).exists()) return std::nullopt;
    auto probe = motor_lock_file(motor_dir);
    if (probe->tryLock(0)) {
        probe->unlock();
        return std::nullopt;
    }
    if (probe->error() != QLockFile::LockFailedError) return std::nullopt;
    qint64 pid = 0;
    QString host, application;
    probe->getLockInfo(&pid, &host, &application);
    return pid;
}
