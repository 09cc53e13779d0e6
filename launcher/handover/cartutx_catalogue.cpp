/*
 * Reads and checks cartridge database files, lists those in the cartridges folder, and installs a
 * chosen one as the single active copy in the motor folder. read_cartutx is the one validator.
 * scan_cartutxos calls it on each file and records each failure as text instead of stopping.
 * activate_cartutx calls it on a temporary copy before anything already active is touched.
 * Activation runs in this order: copy, validate, compare hashes, clear the motor folder, then
 * replace. A copy that fails validation or differs from the chosen file therefore leaves the old
 * active cartridge where it was.
 */
#include "launcher/handover/cartutx_catalogue.h"

#include "launcher/handover/handover_error.h"

#include "common/cartridge_check.h"
#include "common/cartridge_db.h"
#include "common/cartridge_names.h"
#include "common/errors.h"
#include "common/library_error.h"
#include "common/file_util.h"
#include "common/sqlite_util.h"
#include "launcher/accounts/user_store.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

Cartutx read_cartutx(const QString& path, std::chrono::milliseconds budget)
{
    try {
        // Checked before opening, so a missing file gives the CartridgeMissing reason rather than
        // an SQLite open error.
        if (!QFileInfo(path).isFile()) throw HandoverError(HandoverFailure::CartridgeMissing, {path});
        CartridgeConnection cartridge(path, budget);
        return cartridge.run([&](SQLite::Database& db) {
            // Before anything else reads the file, the integrity check
            // included: a view or a generated column would run whatever the
            // file's author wrote.
            check_cartridge_tables(db);
            {
                // Only the first row is read. The text "ok" in any letter case means sound; any
                // other text, or no row at all (an empty string), refuses the file.
                SQLite::Statement check(db, "PRAGMA integrity_check");
                const QString first = check.executeStep() ? sqlite_util::text(check.getColumn(0)) : QString();
                if (first.compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0)
                    throw HandoverError(HandoverFailure::CartridgeNotSound);
            }
            if (!sqlite_util::table_exists(db, QStringLiteral("cartutx_meta")) ||
                !sqlite_util::table_exists(db, QStringLiteral("alimentos")))
                throw HandoverError(HandoverFailure::CartridgeTablesMissing);
            const QMap<QString, QString> meta = read_cartridge_meta(db);

            Cartutx c;
            c.path = path;
            // The name is trimmed and upper-cased, so "dieta suau " and "DIETA SUAU" give the same
            // visible name, which is also the sort key in scan_cartutxos.
            c.diet_name = meta.value(QStringLiteral("diet_name")).trimmed().toUpper();
            c.diet_filter = meta.value(QStringLiteral("diet_filter")).trimmed();
            c.version = meta.value(QStringLiteral("cartutx_version")).trimmed();
            if (c.diet_name.isEmpty()) throw HandoverError(HandoverFailure::CartridgeNoDietName);
            if (c.diet_filter.isEmpty()) throw HandoverError(HandoverFailure::CartridgeNoDietFilter);
            check_meta_texts(c.diet_name, c.diet_filter, c.version);
            // The filter read from the meta table must name an existing column of alimentos before
            // check_food_table counts foods by it.
            if (!sqlite_util::table_columns(db, QStringLiteral("alimentos")).contains(c.diet_filter))
                throw HandoverError(HandoverFailure::CartridgeNoColumn, {c.diet_filter});
            c.foods = check_food_table(db, c.diet_filter);
            return c;
        });
    } catch (const std::exception& e) {
        // Any std::exception, from these checks or from SQLite, leaves this function as the result
        // of as_person_error.
        throw as_person_error(e);
    }
}

CartutxScan scan_cartutxos(const LauncherPaths& paths)
{
    CartutxScan scan;
    const QDir folder(paths.cartutxos_dir());
    if (!folder.exists()) {
        scan.errors << HandoverError::told(HandoverFailure::CartridgeFolderMissing, {folder.absolutePath()});
        return scan;
    }
    const QFileInfoList entries = list_cartridge_files(folder.path(), QDir::System);
    for (const QFileInfo& info : entries) {
        // Entries that are not regular files are skipped and appear neither among the good
        // cartridges nor among the errors.
        if (!info.isFile()) continue;
        try {
            scan.good << read_cartutx(info.absoluteFilePath());
        } catch (const std::exception& e) {
            // One bad file adds an error line, plus a detail line when there is detail, and the
            // scan goes on with the next file.
            scan.errors << info.fileName() + QStringLiteral(": ") + error_text(e);
            if (!error_detail(e).isEmpty()) scan.details << info.fileName() + QStringLiteral(": ") + error_detail(e);
        }
    }
    // A stable sort keeps the listing order for cartridges whose normalized names are equal.
    std::stable_sort(scan.good.begin(), scan.good.end(), [](const Cartutx& a, const Cartutx& b) {
        return normalize_name(a.visible_name()) < normalize_name(b.visible_name());
    });
    return scan;
}

void clean_active_cartutxos(const LauncherPaths& paths)
{
    make_dirs(paths.motor_dir());
    const QDir motor(paths.motor_dir());
    for (const QFileInfo& info :
         list_cartridge_files(motor.path(), QDir::System))
        safe_remove(info.absoluteFilePath());
}

QString activate_cartutx(const LauncherPaths& paths, const QString& chosen)
{
    if (!QFileInfo(chosen).isFile())
        throw HandoverError(HandoverFailure::CartridgeMissing, {chosen}, QStringLiteral("FileNotFoundError"));
    make_dirs(paths.motor_dir());
    // The name is fixed, and any leftover from an earlier try is removed before copying.
    const QString temporary = paths.motor_file(QStringLiteral("__cartutx_nou__.db"));
    safe_remove(temporary);
    copy_file_keep_mtime(chosen, temporary);
    // The copy is validated rather than the original, so the file that is checked is the file that
    // becomes active.
    read_cartutx(temporary);
    // A copy that passed the checks but whose hash differs from the chosen file is removed and
    // refused.
    if (sha256(chosen) != sha256(temporary)) {
        safe_remove(temporary);
        throw HandoverError(HandoverFailure::CartridgeCopyDiffers);
    }
    // Old active copies are removed only after the new one has passed both checks.
    clean_active_cartutxos(paths);
    const QString active = paths.motor_file(QStringLiteral("CARTUTX_ACTIU.db"));
    replace_file(temporary, active);
    return active;
}
