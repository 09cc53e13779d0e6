/*
 * Wraps std::filesystem and QFile for the person's files. Every failure becomes a FileError whose
 * kind is PermissionError when missing rights or a busy file caused it, else OSError. Copies and
 * writes go through a temporary file beside the target and a single rename, and remove the
 * temporary on failures before that rename. Steps that change a file first call file_fault_point,
 * so a hook set with set_file_fault_hook can make that step fail. Links are inspected with
 * symlink_status and not followed.
 */
#include "common/file_util.h"

#include "common/errors.h"
#include "common/file_error.h"

#include <QCryptographicHash>
#include <QFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

FileFaultHook& fault_hook()
{
    // A function-local static is built on first use and shared by every caller; it stays empty
    // until a hook is set.
    static FileFaultHook hook;
    return hook;
}

// Converts through UTF-16, not the local 8-bit encoding, so names with non-ASCII characters keep
// their characters.
fs::path to_path(const QString& path) { return fs::path(path.toStdU16String()); }

bool is_permission_failure(const std::error_code& ec)
{
    // A device or text file in use counts as a permission failure, so a file held open elsewhere
    // gets the same kind as missing rights.
    return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
           ec == std::errc::device_or_resource_busy || ec == std::errc::text_file_busy ||
           ec == std::errc::read_only_file_system;
}

[[noreturn]] void fail(FileFailure failure, const QString& path, const std::error_code& ec)
{
    // The system's message is in the local encoding, hence fromLocal8Bit; the values are the path
    // and then that reason.
    throw FileError(failure, {path, QString::fromLocal8Bit(ec.message().c_str())},
                    is_permission_failure(ec) ? PERMISSION_ERROR_KIND : QStringLiteral("OSError"));
}

}  // namespace

void set_file_fault_hook(FileFaultHook hook) { fault_hook() = std::move(hook); }

void file_fault_point(const QString& step, const QString& path)
{
    // With no hook nothing happens; a hook that throws ends the calling step before it changes
    // anything.
    if (fault_hook()) fault_hook()(step, path);
}

void restrict_new_files_to_owner()
{
#ifdef Q_OS_UNIX
    ::umask(077);
#endif
}

void make_private(const QString& path)
{
#ifdef Q_OS_UNIX
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(to_path(path), ec);
    // A link is left alone so its target's mode is never changed; a missing path or a failed
    // lookup is skipped without error.
    if (ec || fs::is_symlink(status) || !fs::exists(status)) return;
    const fs::perms mode = fs::is_directory(status) ? fs::perms::owner_all : (fs::perms::owner_read | fs::perms::owner_write);
    // A path already at the wanted mode needs no system call.
    if (status.permissions() == mode) return;
    fs::permissions(to_path(path), mode, fs::perm_options::replace, ec);
    if (ec) fail(FileFailure::NotMadePrivate, path, ec);
#else
    Q_UNUSED(path);
#endif
}

void make_dirs(const QString& path)
{
    // The missing folders, outermost first, so each one is made private as it appears.
    std::vector<fs::path> missing;
    std::error_code ec;
    // Walks up until an existing ancestor. For a/b/c with only a present, missing holds a/b/c,
    // then a/b.
    for (fs::path p = to_path(path); !p.empty(); p = p.parent_path()) {
        if (fs::exists(p, ec)) break;
        missing.push_back(p);
        // A root path is its own parent, so this stops the walk when even the root is missing.
        if (p == p.parent_path()) break;
    }
    fs::create_directories(to_path(path), ec);
    if (ec) fail(FileFailure::FolderNotCreated, path, ec);
    // Reverse order fixes the outermost new folder first, e.g. a/b before a/b/c.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) make_private(QString::fromStdU16String(it->u16string()));
}

void safe_remove(const QString& path)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(to_path(path), ec);
    // A path that cannot be inspected or is not there counts as already removed, and the hook is
    // not called.
    if (!fs::exists(status)) return;
    file_fault_point(QStringLiteral("remove"), path);
    fs::remove(to_path(path), ec);
    // A file removed by someone else between the check and the removal is not an error.
    if (ec && ec != std::errc::no_such_file_or_directory) fail(FileFailure::NotRemoved, path, ec);
}

bool is_leftover_name(const QString& name)
{
    // What a copy or backup cut short leaves: "x.tmp" (a copy through a
    // temporary), "x.db.tmp-journal" (its database journal), and the engine's
    // latest-state copy "..._ULTIM.tmp.db" with its journal.
    for (const char* side : {"", "-journal", "-wal", "-shm"}) {
        // Each ending is tried bare and with SQLite's side-file suffixes: "x.tmp-wal" and
        // "y_ULTIM.tmp.db-shm" match, "x.tmp.bak" does not.
        if (name.endsWith(QStringLiteral(".tmp") + QLatin1String(side))) return true;
        if (name.endsWith(QStringLiteral(".tmp.db") + QLatin1String(side))) return true;
    }
    return false;
}

namespace {

// Only the final name is matched, so folders higher in the path do not matter.
bool is_leftover(const fs::path& entry) { return is_leftover_name(QString::fromStdU16String(entry.filename().u16string())); }

bool is_link(const QString& path)
{
    std::error_code ec;
    // A path whose status cannot be read counts as not a link.
    return fs::is_symlink(fs::symlink_status(to_path(path), ec));
}

}  // namespace

bool is_plain_file(const QString& path)
{
    std::error_code ec;
    // symlink_status reports a link as a link, so a link to a regular file gives false.
    return fs::is_regular_file(fs::symlink_status(to_path(path), ec));
}

void remove_leftovers(const QString& folder)
{
    std::error_code ec;
    // A missing folder, or a link in its place, has nothing to clear.
    if (!fs::is_directory(fs::symlink_status(to_path(folder), ec))) return;
    std::vector<fs::path> leftovers;
    // Matching names are gathered first and removed after the walk, so the listing is not changed
    // while being read; folders are kept even when their name matches.
    for (fs::directory_iterator it(to_path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind_ec;
        if (!fs::is_directory(it->symlink_status(kind_ec)) && is_leftover(it->path()))
            leftovers.push_back(it->path());
    }
    // A read error midway fails before anything is removed.
    if (ec) fail(FileFailure::FolderNotRead, folder, ec);
    for (const fs::path& leftover : leftovers) safe_remove(QString::fromStdU16String(leftover.u16string()));
}

void clear_directory_files(const QString& folder)
{
    // A link standing where the folder should be is removed, never walked
    // into: emptying it would empty whatever it points to.
    if (is_link(folder)) safe_remove(folder);
    // After a link is removed, this makes a real folder in its place, private like every folder
    // make_dirs creates.
    make_dirs(folder);
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(to_path(folder), ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    if (ec) fail(FileFailure::FolderNotRead, folder, ec);
    for (const fs::path& entry : entries) {
        const QString name = QString::fromStdU16String(entry.u16string());
        std::error_code kind_ec;
        const fs::file_status status = fs::symlink_status(entry, kind_ec);
        if (fs::is_directory(status)) {
            // remove_all removes links inside as links, without following them.
            file_fault_point(QStringLiteral("remove_tree"), name);
            std::error_code ignored;
            // Errors inside a subtree are ignored, so one stubborn file does not stop the rest
            // from being cleared.
            fs::remove_all(entry, ignored);
        } else {
            safe_remove(name);
        }
    }
}

void replace_file(const QString& from, const QString& to)
{
    // The fault point names the destination, the file the rename replaces.
    file_fault_point(QStringLiteral("rename"), to);
    std::error_code ec;
    fs::rename(to_path(from), to_path(to), ec);
    if (ec) fail(FileFailure::NotReplaced, to, ec);
}

void copy_file_keep_mtime(const QString& source, const QString& destination)
{
    if (is_link(source))
        throw FileError(FileFailure::SourceIsLink, {source}, PERMISSION_ERROR_KIND);
    // The name ends in ".tmp", so a copy cut short is a leftover: remove_leftovers deletes it and
    // copy_dir_files never copies it.
    const QString temporary = destination + QStringLiteral(".copia.tmp");
    // Clears a temporary left by an earlier copy cut short.
    safe_remove(temporary);
    file_fault_point(QStringLiteral("copy"), temporary);
    std::error_code ec;
    fs::copy_file(to_path(source), to_path(temporary), fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(to_path(temporary), ignored);
        fail(FileFailure::NotCopied, source, ec);
    }
    // The copy takes its source's mode; personal files are the owner's only.
    fs::permissions(to_path(temporary), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    // Once ec is set, the later steps are skipped and the error reaches the cleanup below;
    // otherwise the source's time is read and set on the copy.
    const auto mtime = ec ? fs::file_time_type() : fs::last_write_time(to_path(source), ec);
    if (!ec) fs::last_write_time(to_path(temporary), mtime, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(to_path(temporary), ignored);
        fail(FileFailure::CopyNotCompleted, source, ec);
    }
    try {
        // Only this rename touches the destination, so any earlier failure leaves it as it was.
        replace_file(temporary, destination);
    } catch (...) {
        std::error_code ignored;
        fs::remove(to_path(temporary), ignored);
        // The rename's FileError passes on unchanged once the temporary is gone.
        throw;
    }
}

void copy_dir_files(const QString& source, const QString& destination)
{
    // Copies go into a real folder only: through a link they would land
    // wherever it points.
    if (is_link(destination))
        throw FileError(FileFailure::DestinationIsLink, {destination}, PERMISSION_ERROR_KIND);
    // The destination is created even when the source is missing and nothing is copied.
    make_dirs(destination);
    std::error_code ec;
    // A source that is a link is not walked into, and links inside it are not
    // followed: only regular files that really are there are copied.
    if (!fs::is_directory(fs::symlink_status(to_path(source), ec))) return;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(to_path(source), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind_ec;
        // Sub-folders and links fail the regular-file test; leftovers are skipped by name.
        if (fs::is_regular_file(it->symlink_status(kind_ec)) && !is_leftover(it->path()))
            files.push_back(it->path());
    }
    // The whole listing is read before any copy starts, so a read error copies nothing.
    if (ec) fail(FileFailure::FolderNotRead, source, ec);
    const fs::path target = to_path(destination);
    // Files are copied one at a time; a failure stops the loop, and the files copied before it
    // stay.
    for (const fs::path& file : files)
        copy_file_keep_mtime(QString::fromStdU16String(file.u16string()),
                             QString::fromStdU16String((target / file.filename()).u16string()));
}

void write_file_atomic(const QString& path, const QString& temporary, const QByteArray& bytes)
{
    safe_remove(temporary);
    file_fault_point(QStringLiteral("write"), temporary);
    QFile file(temporary);
    // A short write counts as a failure too, e.g. 3 of 5 bytes written; flush pushes Qt's buffer
    // out so write errors appear here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        // The error and its message are read before close and remove, which could change them.
        const bool permission = file.error() == QFileDevice::PermissionsError;
        const QString reason = file.errorString();
        file.close();
        QFile::remove(temporary);
        throw FileError(FileFailure::NotWritten, {temporary, reason}, permission ? PERMISSION_ERROR_KIND : QStringLiteral("OSError"));
    }
    file.close();
    try {
        // Sets 0600 explicitly, so the file is private even when the process's umask is not
        // restricted.
        make_private(temporary);
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    replace_file(temporary, path);
}

QString sha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(FileFailure::NotRead, {path, file.errorString()},
                        file.error() == QFileDevice::PermissionsError ? PERMISSION_ERROR_KIND : QStringLiteral("OSError"));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // 1048576 bytes is 1 MiB, so a large file is never held in memory whole.
    constexpr qint64 BLOCK = 1048576;
    while (!file.atEnd()) {
        const QByteArray block = file.read(BLOCK);
        // An empty read without an error is not a failure; the loop ends at the next atEnd check.
        if (block.isEmpty() && file.error() != QFileDevice::NoError)
            throw FileError(FileFailure::NotRead, {path, file.errorString()});
        hash.addData(block);
    }
    // toHex turns the 32-byte digest into 64 lowercase hexadecimal characters.
    return QString::fromLatin1(hash.result().toHex());
}
