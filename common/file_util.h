#pragma once
// File operations that never leave a half-written file behind and report every
// failure with a Catalan message. Both programs use them for the person's
// data: personal databases, backups, exports and the error log.
#include <QByteArray>
#include <QString>

#include <functional>

// Deletes a file or symbolic link. A file that is already gone is fine; any
// other failure (no permission, a busy file) is raised.
void safe_remove(const QString& path);

// Creates the folder (with parents) if missing, deletes every file and link
// directly in it and every sub-folder with its content (failures inside
// sub-folders are ignored). Links are never followed: a link inside is removed
// as a link, and a link standing in place of the folder itself is removed and
// a real, empty folder made.
void clear_directory_files(const QString& folder);

// Creates the destination; copies every regular file directly in the source
// (no sub-folders) under the same name, overwriting, keeping modification
// times. A missing source folder copies nothing. Links are never followed: a
// source that is a link copies nothing, links inside it are skipped, and a
// destination that is a link is refused (AppError). Leftovers of copies cut
// short (is_leftover_name) are never copied.
void copy_dir_files(const QString& source, const QString& destination);

// The temporary files a copy, a backup or a database write cut short leaves
// behind ("*.tmp", "*.tmp-journal", "*.tmp.db" and their side files). They are
// never a person's data and never travel.
bool is_leftover_name(const QString& name);
// Deletes such leftovers directly in `folder` (not in sub-folders).
// A regular file itself, not a link to one.
bool is_plain_file(const QString& path);
void remove_leftovers(const QString& folder);

// Copies one file over another through a temporary file and one rename, so the
// destination is always either the old or the new complete file. The copy
// keeps the source's modification time and is private (0600). A source that is
// a symbolic link is refused (AppError), never read through.
void copy_file_keep_mtime(const QString& source, const QString& destination);

// Replaces `to` with `from` in one atomic rename.
void replace_file(const QString& from, const QString& to);

// Creates a folder and its parents; an existing folder is fine. Every folder
// it creates is private to its owner (0700).
void make_dirs(const QString& path);

// Personal data is readable by its owner only: folders 0700, files 0600. Both
// programs call restrict_new_files_to_owner() first thing, so that whatever
// they or their libraries create (databases, journals, PDFs, logs, locks) is
// born private; make_private() fixes one path explicitly, for copies (a copy
// keeps its source's mode) and for folders and files made before. Nothing
// happens on systems without POSIX modes.
void restrict_new_files_to_owner();
void make_private(const QString& path);

// Writes bytes to `path` through `temporary` and one atomic rename; the file is private (0600).
void write_file_atomic(const QString& path, const QString& temporary, const QByteArray& bytes);

// Lowercase hexadecimal SHA-256 of a file, read in blocks of 1 MiB.
QString sha256(const QString& path);

// Fault seam for tests: called before every step that changes a file, with a
// short name of the step and the path. A hook that throws makes that step fail
// exactly as a failing disk would. Production never sets one.
using FileFaultHook = std::function<void(const QString& step, const QString& path)>;
void set_file_fault_hook(FileFaultHook hook);
void file_fault_point(const QString& step, const QString& path);

// Kind given to errors that come from missing rights or a file in use, so the
// launcher can tell them apart from other failures.
inline const QString PERMISSION_ERROR_KIND = QStringLiteral("PermissionError");
