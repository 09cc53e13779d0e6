#include "engine/planner/backups.h"

#include "common/errors.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"
#include "engine/foundation/engine_context.h"
#include "engine/store/app_repository.h"
#include "engine/store/setting_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <QElapsedTimer>
#include <QThread>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

namespace {

// Daily copies are written under this suffix and renamed when complete; the
// latest-state copy has its own temporary name.
const QString DAILY_TEMPORARY_SUFFIX = QStringLiteral(".tmp");
const QString LATEST_TEMPORARY = QStringLiteral("branvel_personal_ULTIM.tmp.db");

void remove_quietly(const QString& path)
{
    if (QFileInfo::exists(path)) QFile::remove(path);
}

// A copy cut short (the engine killed in the middle, a failed write) must not
// lie in "backups", where the launcher would carry it to the person's folder
// as if it were a backup.
void remove_stale_temporaries(const QString& backup_dir)
{
    // Their database journals too ("*.db.tmp-journal"), left when the
    // engine was killed in the middle of the online backup.
    const QDir dir(backup_dir);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (is_leftover_name(name)) remove_quietly(dir.filePath(name));
}

// Copies through `temporary` and one rename; on any failure the temporary is gone.
void backup_through(const QString& source, const QString& temporary, const QString& target, bool in_background)
{
    try {
        if (QFileInfo::exists(temporary) && !QFile::remove(temporary))
            throw AppError(QStringLiteral("No s'ha pogut esborrar ") + temporary, QStringLiteral("OSError"));
        online_backup(source, temporary, in_background);
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                                std::filesystem::path(target.toStdU16String()), error);
        if (error) throw AppError(QString::fromStdString(error.message()), QStringLiteral("OSError"));
    } catch (...) {
        remove_quietly(temporary);
        throw;
    }
}

// The moment a daily copy was made, read from its name; invalid for a name
// that is not one of ours.
QDateTime moment_in_name(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^branvel_personal_backup_(\\d{8}_\\d{6})\\.db$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) return QDateTime();
    return QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd_HHmmss"));
}

// Keeps the newest DAILY_BACKUPS_KEPT daily copies by the date in their
// names, never the file times: a clock that was once wrong, or a copy whose
// time was touched, must not make today's copy look the oldest. The copy just
// made is always kept, and every name removed is logged.
void prune_daily_backups(const EngineContext& context, const QString& just_made)
{
    QList<std::pair<QDateTime, QString>> copies;
    for (const QString& name :
         QDir(context.backup_dir).entryList({QStringLiteral("branvel_personal_backup_*.db")}, QDir::Files)) {
        const QDateTime moment = moment_in_name(name);
        if (moment.isValid() && name != just_made) copies.append({moment, name});
    }
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = DAILY_BACKUPS_KEPT - 1; i < copies.size(); ++i) {
        const QString path = QDir(context.backup_dir).filePath(copies[i].second);
        if (QFile::remove(path))
            context.log_error(QStringLiteral("neteja backup antic"), QStringLiteral("Esborrat"), copies[i].second);
        else
            context.log_error(QStringLiteral("neteja backup antic"), QStringLiteral("OSError"),
                              QStringLiteral("No s'ha pogut esborrar ") + path);
    }
}

}  // namespace

QString keep_copy_before_diet_change(const EngineContext& context)
{
    const QString name = QStringLiteral("branvel_personal_CANVI_DIETA_") +
                         context.now().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".db");
    const QString target = QDir(context.backup_dir).filePath(name);
    backup_through(context.app_db, target + DAILY_TEMPORARY_SUFFIX, target, false);
    return name;
}

void online_backup(const QString& source, const QString& destination, bool in_background)
{
    SQLite::Database from(source.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Database to(destination.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    make_private(destination);
    if (!in_background) {
        sqlite_util::copy_whole_database(from, to);
        return;
    }
    // About 1 MB a step: a save on the window's thread waits for one step at
    // most, never for the whole copy.
    constexpr int PAGES_PER_STEP = 256;
    constexpr qint64 BUSY_PATIENCE_MS = 3000;
    SQLite::Backup backup(to, from);
    QElapsedTimer busy;
    for (;;) {
        const int result = backup.executeStep(PAGES_PER_STEP);
        if (result == SQLITE_DONE) return;
        if (result == SQLITE_OK) {
            busy.invalidate();
        } else if (result == SQLITE_BUSY || result == SQLITE_LOCKED) {
            if (!busy.isValid()) busy.start();
            if (busy.elapsed() > BUSY_PATIENCE_MS) throw SQLite::Exception(sqlite3_errstr(result), result);
            QThread::msleep(5);
            continue;
        } else {
            throw SQLite::Exception(sqlite3_errstr(result), result);
        }
        QThread::yieldCurrentThread();
    }
}

void make_automatic_backup(const EngineContext& context, const AppRepository& repo, bool in_background)
{
    if (!QFileInfo::exists(context.app_db)) return;
    const QString today = context.today().toString(Qt::ISODate);
    // Once per start, even when today's copy exists already.
    remove_stale_temporaries(context.backup_dir);
    try {
        if (repo.get_setting(setting_key::last_backup_day, QString()).toString() == today) return;
        const QString name = QStringLiteral("branvel_personal_backup_") +
                             context.now().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".db");
        const QString target = QDir(context.backup_dir).filePath(name);
        // A copy made in the same second is replaced by the rename, never appended to.
        backup_through(context.app_db, target + DAILY_TEMPORARY_SUFFIX, target, in_background);
        repo.set_setting(setting_key::last_backup_day, today);

        prune_daily_backups(context, name);
    } catch (const std::exception& e) {
        context.log_error(QStringLiteral("backup diari"), e);
    }
}

void make_latest_backup(const EngineContext& context, bool in_background)
{
    if (!QFileInfo::exists(context.app_db)) return;
    const QString latest = QDir(context.backup_dir).filePath(QStringLiteral("branvel_personal_ULTIM.db"));
    try {
        remove_stale_temporaries(context.backup_dir);
        backup_through(context.app_db, QDir(context.backup_dir).filePath(LATEST_TEMPORARY), latest, in_background);
    } catch (const std::exception& e) {
        context.log_error(QStringLiteral("backup últim estat"), e);
    }
}

BackgroundBackups::BackgroundBackups(EngineContext context, AppRepository repo)
    : context_(std::move(context)), repo_(std::move(repo))
{
    // One thread: the copies run in the order asked, never two at once over
    // the same temporaries.
    pool_.setMaxThreadCount(1);
}

BackgroundBackups::~BackgroundBackups() { wait(); }

void BackgroundBackups::start_daily()
{
    pool_.start([this]() { make_automatic_backup(context_, repo_, /*in_background=*/true); });
}

void BackgroundBackups::start_latest()
{
    if (latest_waiting_.exchange(true)) return;
    pool_.start([this]() {
        // From here on a new save needs a copy of its own.
        latest_waiting_ = false;
        make_latest_backup(context_, /*in_background=*/true);
    });
}

void BackgroundBackups::wait() { pool_.waitForDone(); }
