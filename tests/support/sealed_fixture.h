#pragma once
// Reading a sealed user folder in tests: open one sealed file into a work
// folder, and search every file under a folder for texts a person typed.
#include "launcher/accounts/launcher_paths.h"
#include "launcher/accounts/sealed_file.h"
#include "launcher/accounts/user_store.h"
#include "common/sqlite_util.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace sealed_fix {

// Opens `relative` ("branvel_personal.db", "backups/x.db") of an unlocked
// user's folder into `work` and answers the plain copy's path.
inline QString open_copy(const LauncherPaths& paths, const UserRecord& user, const QString& relative, const QString& work)
{
    const QString sealed = QDir(user.folder(paths)).filePath(relative + SEALED_SUFFIX);
    const QString out = QDir(work).filePath(QFileInfo(relative).fileName());
    QDir().mkpath(work);
    open_sealed_file(sealed, out, *user.data_key, user.user_id, relative);
    return out;
}

// A user from before the keys: a PBKDF2 hash and a plain folder. Few
// iterations keep tests quick; the count is stored per user, as for real
// older hashes.
inline UserRecord legacy_user(const LauncherPaths& paths, const QString& name, const QString& password)
{
    init_users_db(paths);
    const QByteArray salt(16, 's');
    UserRecord u{new_user_id(), name, QString::fromLatin1(salt.toHex()),
                 QString::fromLatin1(derive_password(password, salt, 1000).toHex()), 1000};
    SQLite::Database db = sqlite_util::open(paths.users_db());
    insert_user_row(db, u);
    QDir().mkpath(u.backup_dir(paths));
    QDir().mkpath(u.export_dir(paths));
    return u;
}

// Every regular file under `dir`, its sub-folders included.
inline QStringList all_files(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

// "file: text" for each file under `dir` holding one of `texts` as UTF-8,
// UTF-16 or Latin-1 bytes.
inline QStringList files_containing(const QString& dir, const QStringList& texts)
{
    QStringList hits;
    for (const QString& path : all_files(dir)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        for (const QString& text : texts) {
            const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
            if (bytes.contains(text.toUtf8()) || bytes.contains(utf16) || bytes.contains(text.toLatin1()))
                hits << path + QStringLiteral(": ") + text;
        }
    }
    return hits;
}

// Plain (not sealed) files under `dir`.
inline QStringList plain_files(const QString& dir)
{
    QStringList out;
    for (const QString& path : all_files(dir))
        if (!path.endsWith(SEALED_SUFFIX)) out << path;
    return out;
}

}  // namespace sealed_fix
