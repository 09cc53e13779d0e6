#pragma once
// The 39 nutrient amounts of one portion, read from the cartridge when a day
// is saved and stored with each item, so that the nutrition of past days does
// not depend on the cartridge in place later.
#include "engine/nutrients/nutrient_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class CartridgeConnection;
namespace SQLite {
class Database;
}

// One amount per NUTRIENT_COLUMNS entry, same order; absent when the
// cartridge gives no usable amount.
using NutrientSnapshot = std::array<std::optional<double>, 39>;

// A portion to take a snapshot of: the food code as text and its grams.
struct SnapshotRequest {
    QString code;
    double grams = 0.0;
};

// Snapshot of `grams` of the food `code` (first cartridge row whose code, as
// text, equals the trimmed code). An empty code, grams of 0 or less, or a code
// the cartridge lacks give the all-absent snapshot. A cartridge without one of
// the 39 columns throws AppError. An amount that is not finite, is negative
// or is more than 100 g can hold is absent.
NutrientSnapshot nutrient_snapshot(CartridgeConnection& cartridge, const QString& code, double grams);
// Same, opening the cartridge file read-only for this call only.
NutrientSnapshot nutrient_snapshot(const QString& food_db, const QString& code, double grams);

// Snapshots of many portions with one pass over the cartridge's food table:
// saving a day reads every item's food at once instead of scanning an
// unindexed table once per item. Same result as one call per portion.
QList<NutrientSnapshot> nutrient_snapshots(CartridgeConnection& cartridge, const QList<SnapshotRequest>& portions);

// The stored text: {"Hidratos_g": 21.0, "Almidon_g": null, ...} with the keys in
// table order, ", " and ": " as separators, and each number in its shortest
// round-trip form. Written by hand because a JSON object type would sort keys.
QString snapshot_json(const NutrientSnapshot& snapshot);

// Reads a stored snapshot. Absent when the text is empty, is not JSON or is
// not an object, so the caller can take a fresh snapshot instead. Unknown keys
// are ignored; keys not present, nulls and non-numbers read as absent.
std::optional<NutrientSnapshot> parse_snapshot_json(const QString& text);
// Same, from the UTF-8 text as the database stores it: a long period is read
// without turning megabytes of snapshots into UTF-16 first.
std::optional<NutrientSnapshot> parse_snapshot_json(const QByteArray& utf8);
std::optional<NutrientSnapshot> parse_snapshot_utf8(QByteArrayView utf8);

// Snapshots of portions of any food: a cartridge food from the cartridge (no
// values without one), an own food from the amounts per 100 g the person gave,
// and a recipe as the sum of its foods, each in proportion to the portion's
// share of the whole dish. A nutrient no food of a recipe gives stays absent.
// `personal` is the personal database that holds the own foods and recipes.
QList<NutrientSnapshot> food_snapshots(CartridgeConnection* cartridge, SQLite::Database& personal,
                                       const QList<SnapshotRequest>& portions);
