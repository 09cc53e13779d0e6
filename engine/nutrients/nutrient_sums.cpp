/*
 * Adds item figures into per-nutrient totals and coverage grams, and turns a sum into a fixed byte
 * form and back. to_bytes() writes total grams, energy, then each nutrient's total and covered
 * grams in table order; from_bytes() reads that same order back, so both must change together with
 * FORM_VERSION.
 */
#include "engine/nutrients/nutrient_sums.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr char FORM_VERSION = 1;
constexpr int HEADER = 2;  // version, nutrient count

// Copies the double's bits into an integer and writes them little-endian, so the kept form is the
// same on any host, then moves the cursor 8 bytes on.
void put(char*& out, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, out);
    out += sizeof bits;
}

double take(const char*& in)
{
    const quint64 bits = qFromLittleEndian<quint64>(in);
    in += sizeof bits;
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

NutrientSums::NutrientSums() : totals(NUTRIENT_SPECS.size(), 0.0), covered(NUTRIENT_SPECS.size(), 0.0) {}

void NutrientSums::add(double item_grams, double kcal, const NutrientSnapshot& snapshot)
{
    const double grams = std::max(item_grams, 0.0);
    total_grams += grams;
    menu_energy += kcal;
    // Example: a 100 g item with a fibre figure and a 50 g item without one give total_grams 150
    // but covered 100 for fibre.
    for (size_t n = 0; n < totals.size(); ++n) {
        if (!snapshot[n]) continue;
        totals[n] += *snapshot[n];
        covered[n] += grams;
    }
}

void NutrientSums::add(const NutrientSums& other)
{
    total_grams += other.total_grams;
    menu_energy += other.menu_energy;
    for (size_t n = 0; n < totals.size(); ++n) {
        totals[n] += other.totals[n];
        covered[n] += other.covered[n];
    }
}

QByteArray NutrientSums::to_bytes() const
{
    // With 39 nutrients this is 2 + 8 × (2 + 78) = 642 bytes.
    QByteArray bytes(HEADER + int(sizeof(double)) * int(2 + 2 * totals.size()), Qt::Uninitialized);
    bytes[0] = FORM_VERSION;
    bytes[1] = char(totals.size());
    char* out = bytes.data() + HEADER;
    put(out, total_grams);
    put(out, menu_energy);
    for (size_t n = 0; n < totals.size(); ++n) {
        put(out, totals[n]);
        put(out, covered[n]);
    }
    return bytes;
}

std::optional<NutrientSums> NutrientSums::from_bytes(QByteArrayView bytes)
{
    NutrientSums sums;
    const qsizetype expected = HEADER + qsizetype(sizeof(double)) * qsizetype(2 + 2 * sums.totals.size());
    // Any other length, version or count is refused before reading, so take() never runs past the
    // end.
    if (bytes.size() != expected || bytes[0] != FORM_VERSION || bytes[1] != char(sums.totals.size()))
        return std::nullopt;
    const char* in = bytes.data() + HEADER;
    sums.total_grams = take(in);
    sums.menu_energy = take(in);
    for (size_t n = 0; n < sums.totals.size(); ++n) {
        sums.totals[n] = take(in);
        sums.covered[n] = take(in);
    }
    return sums;
}
