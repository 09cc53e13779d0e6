#pragma once
// Finding and validating the one diet cartridge in the program folder.
#include "common/cartridge_db.h"
#include "common/error_kinds.h"

#include <QString>

#include <chrono>

// Why the cartridge in place cannot be used. Handed back in the config, not
// thrown; the engine's windows and tools say the sentence
// (engine/sentences/failure_sentences.h).
enum class CartridgeFailure {
    NotFound,
    Several,
    DietNameMissing,
    InvalidDietFilter,
    FilterColumnMissing,  // the filter column the cartridge names
    Refused,              // the shared checks' sentence, or the library's words
};

using CartridgeError = KindError<CartridgeFailure>;

struct CartridgeConfig {
    bool ok = false;
    CartridgeFailure failure = CartridgeFailure::NotFound;  // why, when not ok
    QStringList failure_values;                             // what its sentence names
    QString diet_name;   // trimmed, upper case; "SENSE CARTUTX" / "CARTUTX INCORRECTE" when not ok
    QString diet_filter; // the filter column when ok
    QString version;     // trimmed, may be empty

    // The sentence the person reads when not ok (empty when ok), told when
    // asked, so it is whatever the sentences installed by then say.
    QString error() const { return ok ? QString() : CartridgeError::told(failure, failure_values); }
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
