/*
 * Builds daily references for energy and nutrients, either from a kcal target or from limits the
 * person set, grades a day's value against such a reference, and formats amounts for display.
 * nutrition_reference() and custom_reference() both produce a NutritionReference of kind range,
 * min or max through the helpers below, and nutrition_status() reads that kind with its low and
 * high to pick ok, warn or bad. format_nutrient() writes the numbers inside each reference's text
 * as well as the values shown beside them.
 */
#include "engine/nutrients/nutrition_rules.h"

#include "common/errors.h"
#include "engine/nutrients/nutrient_error.h"
#include "engine/foundation/format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Range texts put an en dash between the bounds; min and max texts start with ≥ or ≤ followed by a
// space.
const QString EN_DASH = QStringLiteral("\u2013");
const QString AT_LEAST = QStringLiteral("\u2265 ");
const QString AT_MOST = QStringLiteral("\u2264 ");

NrvEntry nrv(const char* column, double value, const char* unit)
{
    return {QString::fromUtf8(column), value, QString::fromUtf8(unit)};
}

// Both bounds go through format_nutrient, so each bound's decimals follow its own size.
NutritionReference range(double low, double high, const QString& unit)
{
    return {QStringLiteral("range"), low, high,
            format_nutrient(low, unit) + EN_DASH + format_nutrient(high, unit) + QLatin1Char(' ') + unit};
}

NutritionReference minimum(double low, const QString& text)
{
    return {QStringLiteral("min"), low, std::nullopt, text};
}

NutritionReference maximum(double high, const QString& text)
{
    return {QStringLiteral("max"), std::nullopt, high, text};
}

// A string is trimmed before parsing; any failure or non-finite number keeps 1500, and the floor
// of 1 keeps the shares below off zero or negative targets. Example: "abc" gives 1500, "0" gives
// 1, " 2000 " gives 2000.
double target_number(const QVariant& target_kcal)
{
    bool ok = false;
    double value = 1500.0;
    if (target_kcal.isValid() && !target_kcal.isNull()) {
        const double read = target_kcal.typeId() == QMetaType::QString ? target_kcal.toString().trimmed().toDouble(&ok)
                                                                        : target_kcal.toDouble(&ok);
        if (ok && std::isfinite(read)) value = read;
    }
    return std::max(1.0, value);
}

std::optional<double> limit_number(const QVariant& limit)
{
    // Null or invalid is simply a missing limit; a string goes through fmt::parse_typed, and
    // anything unreadable throws NutrientError with LimitNotNumber instead of counting as missing.
    if (!limit.isValid() || limit.isNull()) return std::nullopt;
    if (limit.typeId() == QMetaType::QString) {
        const fmt::TypedNumber typed = fmt::parse_typed(limit.toString());
        if (!typed.ok)
            throw NutrientError(NutrientFailure::LimitNotNumber);
        return typed.value;
    }
    bool ok = false;
    const double value = limit.toDouble(&ok);
    if (!ok) throw NutrientError(NutrientFailure::LimitNotNumber);
    return value;
}

}  // namespace

const QList<NrvEntry> EU_ADULT_NRV = {
    nrv("VitA_ug", 800, "µg"),       nrv("VitD_ug", 5, "µg"),       nrv("VitE_mg", 12, "mg"),
    nrv("VitK_ug", 75, "µg"),        nrv("VitC_mg", 80, "mg"),      nrv("VitB1_mg", 1.1, "mg"),
    nrv("VitB2_mg", 1.4, "mg"),      nrv("Niacina_mg", 16, "mg"),   nrv("VitB6_mg", 1.4, "mg"),
    nrv("Folato_ug", 200, "µg"),     nrv("VitB12_ug", 2.5, "µg"),   nrv("Biotina_ug", 50, "µg"),
    nrv("Pantotenico_mg", 6, "mg"),  nrv("Calcio_mg", 800, "mg"),   nrv("Fosforo_mg", 700, "mg"),
    nrv("Ferro_mg", 14, "mg"),       nrv("Iodo_ug", 150, "µg"),     nrv("Zinc_mg", 10, "mg"),
    nrv("Magnesio_mg", 375, "mg"),   nrv("Manganeso_mg", 2, "mg"),  nrv("Cobre_mg", 1, "mg"),
    nrv("Selenio_ug", 55, "µg"),
};

const QMap<QString, QString> LAB_DEFAULT_UNITS = {
    {QStringLiteral("Colesterol_mg"), QStringLiteral("mg/dL")},
    {QStringLiteral("VitD_ug"), QStringLiteral("ng/mL")},
    {QStringLiteral("VitB12_ug"), QStringLiteral("pg/mL")},
    {QStringLiteral("Folato_ug"), QStringLiteral("ng/mL")},
    {QStringLiteral("Ferro_mg"), QStringLiteral("µg/dL")},
    {QStringLiteral("Calcio_mg"), QStringLiteral("mg/dL")},
    {QStringLiteral("Magnesio_mg"), QStringLiteral("mg/dL")},
    {QStringLiteral("Sodio_mg"), QStringLiteral("mmol/L")},
    {QStringLiteral("Potasio_mg"), QStringLiteral("mmol/L")},
};

std::optional<NutritionReference> nutrition_reference(const QString& ref_key, const QVariant& target_kcal)
{
    // Shares of energy become grams at 4 kcal per gram of carbohydrate and 9 per gram of fat.
    // Example with 2000 kcal: carbohydrates 225–300 g, total fat about 44.4–77.8 g, free sugars at
    // most 50 g, saturated fat at most about 22.2 g.
    const double t = target_number(target_kcal);
    const QString g = QStringLiteral("g");
    if (ref_key == ENERGY_KEY) return range(0.95 * t, 1.05 * t, QStringLiteral("kcal"));
    if (ref_key == QLatin1String("Hidratos_g")) return range(0.45 * t / 4, 0.60 * t / 4, g);
    if (ref_key == QLatin1String("Azucares_libres_g")) {
        const double high = 0.10 * t / 4;
        return maximum(high, AT_MOST + format_nutrient(high, g) + QStringLiteral(" g"));
    }
    // Fibre, sodium and potassium have fixed references that do not scale with the target; their
    // texts are written out by hand, with a "." thousands mark.
    if (ref_key == QLatin1String("Fibra_g")) return minimum(25, AT_LEAST + QStringLiteral("25 g"));
    if (ref_key == QLatin1String("Grasa_total_g")) return range(0.20 * t / 9, 0.35 * t / 9, g);
    if (ref_key == QLatin1String("AGS_g")) {
        const double high = 0.10 * t / 9;
        return maximum(high, AT_MOST + format_nutrient(high, g) + QStringLiteral(" g"));
    }
    if (ref_key == QLatin1String("Sodio_mg")) return maximum(2000, AT_MOST + QStringLiteral("2.000 mg"));
    if (ref_key == QLatin1String("Potasio_mg")) return minimum(3510, AT_LEAST + QStringLiteral("3.510 mg"));
    // Any other key falls back to the vitamin and mineral list as a minimum; a key in neither,
    // such as Almidon_g, gets no reference.
    for (const NrvEntry& entry : EU_ADULT_NRV)
        if (entry.column == ref_key)
            return minimum(entry.value, AT_LEAST + format_nutrient(entry.value, entry.unit) + QLatin1Char(' ') + entry.unit);
    return std::nullopt;
}

std::optional<NutritionReference> custom_reference(const QVariant& low_value, const QVariant& high_value,
                                                   const QString& unit)
{
    const std::optional<double> low = limit_number(low_value);
    const std::optional<double> high = limit_number(high_value);
    // With both limits the result is a range, with the bounds used as given and not reordered.
    if (low && high) return range(*low, *high, unit);
    if (low) return minimum(*low, AT_LEAST + format_nutrient(*low, unit) + QLatin1Char(' ') + unit);
    if (high) return maximum(*high, AT_MOST + format_nutrient(*high, unit) + QLatin1Char(' ') + unit);
    return std::nullopt;
}

NutritionStatus nutrition_status(std::optional<double> value, const std::optional<NutritionReference>& reference,
                                 std::optional<double> coverage)
{
    // Labels are translated on every call, so a translator installed after start-up still applies.
    const NutritionStatus OK{QStringLiteral("ok"), QCoreApplication::translate("NutritionRules", "BÉ")};
    const NutritionStatus WARN{QStringLiteral("warn"), QCoreApplication::translate("NutritionRules", "VIGILAR")};
    const NutritionStatus BAD{QStringLiteral("bad"), QCoreApplication::translate("NutritionRules", "REVISAR")};
    const NutritionStatus NEUTRAL{QStringLiteral("neutral"), QStringLiteral("\u2014")};
    // No reference, no value or a NaN value gives the neutral dash.
    if (!reference || !value || std::isnan(*value)) return NEUTRAL;
    const double v = *value;
    const double low = reference->low.value_or(0.0);
    const double high = reference->high.value_or(0.0);
    NutritionStatus status = NEUTRAL;
    // Margins: a range warns from 80 % of low to 120 % of high, a max up to 120 %, a min down to
    // 80 %. Example for 225–300 g: 200 g warns (at least 180), 170 g is bad, 350 g warns (at most
    // 360). An unknown kind stays neutral.
    if (reference->kind == QLatin1String("range"))
        status = (low <= v && v <= high) ? OK : (0.8 * low <= v && v <= 1.2 * high) ? WARN : BAD;
    else if (reference->kind == QLatin1String("max"))
        status = v <= high ? OK : v <= 1.2 * high ? WARN : BAD;
    else if (reference->kind == QLatin1String("min"))
        status = v >= low ? OK : v >= 0.8 * low ? WARN : BAD;
    else
        return NEUTRAL;
    // Coverage is a percentage; only an ok is lowered, so at 99.9 % an ok becomes warn while a bad
    // stays bad.
    const double known = coverage && !std::isnan(*coverage) ? *coverage : 100.0;
    if (known < 99.95 && status.tag == OK.tag) status = WARN;
    return status;
}

QString format_nutrient(std::optional<double> value, const QString& unit)
{
    if (!value) return QStringLiteral("\u2014");
    const double v = *value;
    // Energy is always shown as a whole number, whatever its size.
    if (unit == QLatin1String("kcal")) return fmt::catalan(v, 0);
    const double size = std::fabs(v);
    if (size >= 1000) return fmt::catalan(v, 0);
    // Below a thousand there is never a grouping mark, even when rounding
    // reaches it (999.96 g → "1000,0").
    const int decimals = size >= 100 ? 1 : size >= 10 ? 2 : 3;
    return fmt::shown_fixed(v, decimals);
}
