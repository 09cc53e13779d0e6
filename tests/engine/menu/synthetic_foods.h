#pragma once
// A realistic, repeatable food base for the generator's tests and benchmarks:
// the categories, names, generator groups, frequencies and nutrient ranges of
// a real cartridge, in the proportions of one, at any size.
#include "engine/cartridge/food_row.h"
#include "engine/menu/menu_generator.h"

#include <QList>
#include <QStringList>

namespace synthetic {

// `count` automatic foods (3000 is a full cartridge) built from `seed`; the
// same arguments always give the same foods. About 8 % sit in the pantry and
// 3 % are favourites.
QList<FoodRow> foods(int count, unsigned seed = 20260105);

// History of an ordinary week for those foods: a few recent codes, a larger
// 14-day set, and weekly counts with the protein categories unevenly used.
MenuGeneratorInputs history(const QList<FoodRow>& foods, unsigned seed = 7);

// The cartridges the build produces in `dir` (none when it has not built
// them), and the automatic foods of a cartridge file as the automatic menu
// reads them (empty pantry, no favourites).
QStringList find_cartridges(const QString& dir);
QList<FoodRow> automatic_foods(const QString& cartridge_path);

}  // namespace synthetic
