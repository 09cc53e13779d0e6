#include "engine/planner/backups.h"

#include "common/errors.h"
#include "engine/foundation/engine_context.h"
#include "engine/store/app_repository.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <filesystem>

void online_backup(const QString& source, const QString& destination)
{
    SQLite::Database from(source.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Database to(destination.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Backup backup(to, from);
    backup.executeStep(-1);
}

void make_automatic_backup(const EngineContext& context, const AppRepository& repo)
{
    if (!QFileInfo::exists(context.app_db)) return;
    const QString today = context.today().toString(Qt::ISODate);
    try {
        if (repo.get_setting(QStringLiteral("last_backup_day"), QString()).toString() == today) return;
        const QString name = QStringLiteral("branvel_personal_backup_") +
                             context.now().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".db");
        const QString target = QDir(context.backup_dir).filePath(name);
        QFile::remove(target);  // a copy made in the same second is replaced, not appended to
        try {
            online_backup(context.app_db, target);
        } catch (...) {
            QFile::remove(target);
            throw;
        }
        repo.set_setting(QStringLiteral("last_backup_day"), today);

        QFileInfoList copies = QDir(context.backup_dir)
                                   .entryInfoList({QStringLiteral("branvel_personal_backup_*.db")}, QDir::Files);
        // Newest first; equal times fall back to the name, which carries the moment too.
        std::sort(copies.begin(), copies.end(), [](const QFileInfo& a, const QFileInfo& b) {
            const QDateTime ta = a.lastModified(), tb = b.lastModified();
            if (ta != tb) return ta > tb;
            return a.fileName() > b.fileName();
        });
        for (int i = DAILY_BACKUPS_KEPT; i < copies.size(); ++i) {
            if (!QFile::remove(copies[i].absoluteFilePath()))
                context.log_error(QStringLiteral("neteja backup antic"), QStringLiteral("OSError"),
                                  QStringLiteral("No s'ha pogut esborrar ") + copies[i].absoluteFilePath());
        }
    } catch (const std::exception& e) {
        context.log_error(QStringLiteral("backup diari"), e);
    }
}

void make_latest_backup(const EngineContext& context)
{
    if (!QFileInfo::exists(context.app_db)) return;
    const QString temporary = QDir(context.backup_dir).filePath(QStringLiteral("branvel_personal_ULTIM.tmp.db"));
    const QString latest = QDir(context.backup_dir).filePath(QStringLiteral("branvel_personal_ULTIM.db"));
    try {
        if (QFileInfo::exists(temporary) && !QFile::remove(temporary))
            throw AppError(QStringLiteral("No s'ha pogut esborrar ") + temporary, QStringLiteral("OSError"));
        online_backup(context.app_db, temporary);
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                                std::filesystem::path(latest.toStdU16String()), error);
        if (error) {
            QFile::remove(temporary);
            throw AppError(QString::fromStdString(error.message()), QStringLiteral("OSError"));
        }
    } catch (const std::exception& e) {
        context.log_error(QStringLiteral("backup últim estat"), e);
    }
}
