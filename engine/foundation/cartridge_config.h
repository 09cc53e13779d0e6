#pragma once
// Finding and validating the one diet cartridge in the program folder.
#include "common/cartridge_db.h"

#include <QString>

#include <chrono>

struct CartridgeConfig {
    bool ok = false;
    QString error;       // the full message shown to the person when not ok
    QString diet_name;   // trimmed, upper case; "SENSE CARTUTX" / "CARTUTX INCORRECTE" when not ok
    QString diet_filter; // the filter column when ok
    QString version;     // trimmed, may be empty
};

// Where the cartridge is: the one "CARTUTX_*.db" file of a folder, or a fixed
// name standing for "none" (CARTUTX_FALTA.db) or "several" (CARTUTX_MASSA.db).
struct CartridgeLocation {
    QString path;
    bool several = false;
};

CartridgeLocation find_active_cartridge(const QString& root);

// Never throws. Besides the diet's name and filter, the cartridge must pass
// the checks both programs share (see common/cartridge_check.h); `budget`
// bounds the time the whole check may take.
CartridgeConfig read_cartridge_config(const CartridgeLocation& location,
                                      std::chrono::milliseconds budget = CARTRIDGE_QUERY_BUDGET);
CartridgeConfig read_cartridge_config(const QString& path, std::chrono::milliseconds budget = CARTRIDGE_QUERY_BUDGET);

// "DIET NAME|filter|": the version takes no part in it.
QString cartridge_identity(const CartridgeConfig& config);

// "BRANVEL - <diet> - Cartutx <version>", trimmed.
QString app_title(const CartridgeConfig& config);

// True for "filtro_" followed by one or more ASCII letters, digits or underscores.
bool valid_diet_filter(const QString& name);

// The source texts of two refusals; the person reads them through
// QCoreApplication::translate("CartridgeConfig", …).
inline const QString CARTRIDGE_NOT_FOUND_MESSAGE =
    QStringLiteral(QT_TRANSLATE_NOOP("CartridgeConfig", "No s'ha trobat cap CARTUTX_*.db a la carpeta del programa."));
inline const QString CARTRIDGE_SEVERAL_MESSAGE = QStringLiteral(QT_TRANSLATE_NOOP(
    "CartridgeConfig",
    "Hi ha més d'un fitxer CARTUTX_*.db a la carpeta del programa. Deixa-hi només el cartutx que vulguis fer servir."));
