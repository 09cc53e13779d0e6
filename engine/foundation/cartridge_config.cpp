/*
 * Locates the single cartridge file in a folder and turns it into a CartridgeConfig.
 * find_active_cartridge picks a path. read_cartridge_config opens that path within a time budget
 * and checks it step by step. Every failure comes back as a refused config rather than an
 * exception, carrying a failure kind, the values its sentence names and a placeholder diet name.
 * cartridge_identity and app_title then build text from whatever config results.
 */
#include "engine/foundation/cartridge_config.h"

#include "common/cartridge_check.h"
#include "common/cartridge_names.h"
#include "common/errors.h"
#include "common/sqlite_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <SQLiteCpp/Database.h>

CartridgeLocation find_active_cartridge(const QString& root)
{
    QDir dir(root);
    const QFileInfoList matches = list_cartridge_files(root);
    // With one match, its path is rebuilt from the folder and the file name. None and several map
    // to fixed names, and only several sets the flag that read_cartridge_config tests first.
    if (matches.size() == 1) return {dir.filePath(matches.first().fileName()), false};
    if (matches.isEmpty()) return {dir.filePath(QStringLiteral("CARTUTX_FALTA.db")), false};
    return {dir.filePath(QStringLiteral("CARTUTX_MASSA.db")), true};
}

bool valid_diet_filter(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^filtro_[A-Za-z0-9_]+$"));
    return pattern.match(name).hasMatch();
}

namespace {

CartridgeConfig refused(CartridgeFailure failure, const QString& diet_name, const QStringList& values = {})
{
    CartridgeConfig config;
    config.failure = failure;
    config.failure_values = values;
    config.diet_name = diet_name;
    return config;
}

}  // namespace

CartridgeConfig read_cartridge_config(const CartridgeLocation& location, std::chrono::milliseconds budget)
{
    // Tested before existence, so a several location is refused as Several whatever the fixed name
    // points at.
    if (location.several) return refused(CartridgeFailure::Several, QStringLiteral("SENSE CARTUTX"));
    if (!QFileInfo(location.path).isFile()) return refused(CartridgeFailure::NotFound, QStringLiteral("SENSE CARTUTX"));

    const QString bad = QStringLiteral("CARTUTX INCORRECTE");
    try {
        CartridgeConnection cartridge(location.path, budget);
        // The lambda's config becomes the return value; a std::exception thrown from the
        // connection or from any check inside ends in the catch below as Refused.
        return cartridge.run([&](SQLite::Database& db) {
            // Before anything is read: a view or a generated column would run
            // whatever the file's author wrote.
            check_cartridge_tables(db);
            const QMap<QString, QString> meta = read_cartridge_meta(db);

            CartridgeConfig config;
            // Trimmed and upper-cased before the test, so a blank name in the meta table is
            // refused as DietNameMissing too.
            config.diet_name = meta.value(QStringLiteral("diet_name")).trimmed().toUpper();
            if (config.diet_name.isEmpty()) return refused(CartridgeFailure::DietNameMissing, bad);

            config.diet_filter = meta.value(QStringLiteral("diet_filter")).trimmed();
            config.version = meta.value(QStringLiteral("cartutx_version")).trimmed();
            // Runs before the filter's pattern is tested; a throw here ends as Refused, not as
            // InvalidDietFilter.
            check_meta_texts(config.diet_name, config.diet_filter, config.version);
            if (!valid_diet_filter(config.diet_filter))
                return refused(CartridgeFailure::InvalidDietFilter, bad);

            // The filter must also be an existing column of alimentos; its name goes into the
            // failure values so the sentence can say which column was missing.
            if (!sqlite_util::table_columns(db, QStringLiteral("alimentos")).contains(config.diet_filter))
                return refused(CartridgeFailure::FilterColumnMissing, bad, {config.diet_filter});

            check_food_table(db, config.diet_filter);
            config.ok = true;
            return config;
        });
    } catch (const std::exception& e) {
        // The exception's text becomes the sentence's one value, and the diet name stays the
        // placeholder.
        return refused(CartridgeFailure::Refused, bad, {error_text(e)});
    }
}

CartridgeConfig read_cartridge_config(const QString& path, std::chrono::milliseconds budget)
{
    // A bare path is treated as the one cartridge, never as several.
    return read_cartridge_config(CartridgeLocation{path, false}, budget);
}

QString cartridge_identity(const CartridgeConfig& config)
{
    // Trims and upper-cases again, so a config built by hand matches one that was read: diet "
    // keto " with filter "filtro_k" gives "KETO|filtro_k|".
    return config.diet_name.trimmed().toUpper() + QLatin1Char('|') + config.diet_filter.trimmed() + QLatin1Char('|');
}

QString app_title(const CartridgeConfig& config)
{
    // Trimmed after filling, so an empty version leaves no trailing blank: "BRANVEL - KETO -
    // Cartutx ".
    return QCoreApplication::translate("CartridgeConfig", "BRANVEL - %1 - Cartutx %2")
        .arg(config.diet_name, config.version)
        .trimmed();
}
