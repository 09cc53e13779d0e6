#pragma once
// The 39 nutrients the engine follows beyond energy, in the order of the
// nutrition window's rows and of the keys of a stored snapshot.
#include "engine/cartridge/cartridge_columns.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

struct NutrientSpec {
    const char* group_source;  // the Catalan source texts, read through group() and label()
    const char* label_source;
    QString column;  // cartridge column, also the nutrient's key in targets, lab results and snapshots
    QString unit;    // "g", "mg" or "µg" (micro sign)
    // The group heading and the nutrient's name as the person reads them.
    QString group() const;
    QString label() const;
};

extern const QList<NutrientSpec> NUTRIENT_SPECS;

// The column of each NUTRIENT_SPECS row, same order. Bound to the cartridge's
// own list so that the two can never drift apart.
inline const QStringList& NUTRIENT_COLUMNS = col::NUTRIENTS;

// Index of a nutrient column in NUTRIENT_COLUMNS, or -1.
int nutrient_index(const QString& column);

// A cartridge amount as a number. Traces and the usual "no data" markers give
// no value (not zero); text that is not one plain decimal number gives none
// either, so "1.234,5" is refused rather than read as 1.234.
std::optional<double> parse_food_number(const QVariant& value);
