#pragma once
// Daily references, the three-colour status and how nutrient amounts are
// written on screen.
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

struct NrvEntry {
    QString column;
    double value = 0.0;
    QString unit;
};

// Adult reference values for the vitamins and minerals of the nutrient table.
extern const QList<NrvEntry> EU_ADULT_NRV;

// Units offered by default when a blood-test result is entered.
extern const QMap<QString, QString> LAB_DEFAULT_UNITS;

// The reference key of the energy rows; no cartridge column is spelled so.
inline const QString ENERGY_KEY = QStringLiteral("__energia_kcal__");

struct NutritionReference {
    QString kind;                // "range", "min" or "max"
    std::optional<double> low;   // range and min
    std::optional<double> high;  // range and max
    QString text;                // what the window shows
};

struct NutritionStatus {
    QString tag;    // "ok", "warn", "bad" or "neutral"
    QString label;  // "BÉ", "VIGILAR", "REVISAR" or "—"
};

// The general daily reference of a key for a daily target of `target_kcal`
// (read as a number of at least 1; unreadable counts as 1500). Absent for the
// nutrients that have no reliable general reference.
std::optional<NutritionReference> nutrition_reference(const QString& ref_key, const QVariant& target_kcal);

// A reference from limits the person set; an absent or blank limit is
// missing. Absent when both are. A limit that is not a number throws AppError.
std::optional<NutritionReference> custom_reference(const QVariant& low, const QVariant& high, const QString& unit);

// Status of a daily value against a reference. Partial data (coverage below
// 99.95 %) turns an "ok" into "warn" and never changes anything else; an
// absent coverage counts as complete.
NutritionStatus nutrition_status(std::optional<double> value, const std::optional<NutritionReference>& reference,
                                 std::optional<double> coverage = 100.0);

// An amount as shown: "—" when absent; kcal as a whole number with grouped
// thousands; other units with 0 to 3 decimals by size ("," decimal mark, "."
// grouping only in the whole-number form), halves to even.
QString format_nutrient(std::optional<double> value, const QString& unit);
