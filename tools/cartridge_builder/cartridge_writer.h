#pragma once
// Writes one diet cartridge (CARTUTX_*.db) from the food table.
#include "tools/cartridge_builder/csv_reader.h"

#include <QString>

#include <optional>

// What the cartridge stores for a nutrient the source does not report: the
// engine reads it as "no value", never as 0.
inline const QString MISSING_VALUE_MARKER = QStringLiteral("n/d");

// Provenance column carried into the cartridge when the CSV has it; the
// engine ignores it.
inline const QString PROVENANCE_COLUMN = QStringLiteral("ndb_usda");

struct DietSpec {
    QString diet_name;
    QString diet_filter;   // the cartridge's filter column ("filtro_" + letters, digits, underscores)
    QString version;       // empty: no cartutx_version key
    QString admit_column;  // CSV column saying SI/NO per food; empty = the column named like diet_filter
    std::optional<double> max_sodium_mg;  // also require a known Sodio_mg at or below this
};

struct BuildSummary {
    int foods = 0;
    int admitted = 0;
};

// Validates the diet and every row, then writes the cartridge to `out_path`
// through a temporary file that replaces the target only when complete, so a
// failed build never leaves a half-written cartridge behind. Throws AppError
// naming the line and column of the first bad value.
BuildSummary write_cartridge(const CsvTable& table, const DietSpec& diet, const QString& out_path);
