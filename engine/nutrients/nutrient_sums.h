#pragma once
// The nutrient figures of a run of items added together: what the nutrition
// control adds over a period, and what each saved day keeps of itself so that
// years of items need not be read again for every period.
#include "engine/nutrients/nutrient_snapshot.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

struct NutrientSums {
    NutrientSums();

    // One item: its grams count towards the coverage of every nutrient its
    // snapshot has a figure for; negative grams count as none.
    void add(double item_grams, double kcal, const NutrientSnapshot& snapshot);
    void add(const NutrientSums& other);

    // The kept form: a version byte, the nutrient count, then every figure as
    // an 8-byte little-endian double. A form of another version or nutrient
    // count reads as absent, so it is summed again from the items.
    QByteArray to_bytes() const;
    static std::optional<NutrientSums> from_bytes(QByteArrayView bytes);

    std::vector<double> totals;   // per nutrient, in table order
    std::vector<double> covered;  // grams of the items that have a figure for it
    double total_grams = 0.0;
    double menu_energy = 0.0;     // kcal of the items
};
