/*
 * Holds the ordered list of the 39 tracked nutrients with their Catalan source names, cartridge
 * columns and units, finds a column's position in that order, and reads a cartridge cell into a
 * number. Names are kept as untranslated source texts marked for extraction and are translated
 * only when group() or label() is called. nutrient_index() builds its lookup from NUTRIENT_COLUMNS
 * on first use, and parse_food_number() decides for each raw cartridge amount whether it is a
 * value or no value at all.
 */
#include "engine/nutrients/nutrient_table.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace {

// Column and unit are decoded as UTF-8 because units such as "µg" hold a non-ASCII sign.
NutrientSpec recipe(const char* group, const char* label, const char* column, const char* unit)
{
    return {group, label, QString::fromUtf8(column), QString::fromUtf8(unit)};
}

// The four group headings.
const char* const CARBS = QT_TRANSLATE_NOOP("Nutrients", "HIDRATS I SUCRES");
const char* const MACROS = QT_TRANSLATE_NOOP("Nutrients", "MACRONUTRIENTS");
const char* const VITAMINS = QT_TRANSLATE_NOOP("Nutrients", "VITAMINES");
const char* const MINERALS = QT_TRANSLATE_NOOP("Nutrients", "MINERALS");

}  // namespace

// Translated each time it is asked for: the table is built before any
// translator could be installed.
QString NutrientSpec::group() const { return QCoreApplication::translate("Nutrients", group_source); }
QString NutrientSpec::label() const { return QCoreApplication::translate("Nutrients", label_source); }

// Snapshots are indexed by NUTRIENT_COLUMNS, which the header binds to col::NUTRIENTS, so each
// entry here is expected at the same position as its column there; moving a row changes what every
// stored index means.
const QList<NutrientSpec> NUTRIENT_SPECS = {
    recipe(CARBS, QT_TRANSLATE_NOOP("Nutrients", "Hidrats de carboni"), "Hidratos_g", "g"),
    recipe(CARBS, QT_TRANSLATE_NOOP("Nutrients", "Midó"), "Almidon_g", "g"),
    recipe(CARBS, QT_TRANSLATE_NOOP("Nutrients", "Sucres senzills"), "Azucares_sencillos_g", "g"),
    recipe(CARBS, QT_TRANSLATE_NOOP("Nutrients", "Sucres lliures"), "Azucares_libres_g", "g"),
    recipe(CARBS, QT_TRANSLATE_NOOP("Nutrients", "Fibra"), "Fibra_g", "g"),
    recipe(MACROS, QT_TRANSLATE_NOOP("Nutrients", "Proteïnes"), "Proteinas_g", "g"),
    recipe(MACROS, QT_TRANSLATE_NOOP("Nutrients", "Greix total"), "Grasa_total_g", "g"),
    recipe(MACROS, QT_TRANSLATE_NOOP("Nutrients", "Greixos saturats (AGS)"), "AGS_g", "g"),
    recipe(MACROS, QT_TRANSLATE_NOOP("Nutrients", "Greixos monoinsaturats (AGM)"), "AGM_g", "g"),
    recipe(MACROS, QT_TRANSLATE_NOOP("Nutrients", "Greixos poliinsaturats (AGP)"), "AGP_g", "g"),
    recipe(MACROS, QT_TRANSLATE_NOOP("Nutrients", "Colesterol"), "Colesterol_mg", "mg"),
    recipe(MACROS, QT_TRANSLATE_NOOP("Nutrients", "Aigua dels aliments"), "Agua_g", "g"),
    recipe(MACROS, QT_TRANSLATE_NOOP("Nutrients", "Alcohol"), "Alcohol_g", "g"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Vitamina A"), "VitA_ug", "µg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Retinol"), "Retinol_ug", "µg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Carotenoides"), "Carotenoides_ug", "µg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Vitamina D"), "VitD_ug", "µg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Vitamina E"), "VitE_mg", "mg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Vitamina K"), "VitK_ug", "µg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Vitamina B1"), "VitB1_mg", "mg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Vitamina B2"), "VitB2_mg", "mg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Niacina"), "Niacina_mg", "mg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Vitamina B6"), "VitB6_mg", "mg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Folats"), "Folato_ug", "µg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Vitamina B12"), "VitB12_ug", "µg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Àcid pantotènic"), "Pantotenico_mg", "mg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Biotina"), "Biotina_ug", "µg"),
    recipe(VITAMINS, QT_TRANSLATE_NOOP("Nutrients", "Vitamina C"), "VitC_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Calci"), "Calcio_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Fòsfor"), "Fosforo_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Ferro"), "Ferro_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Iode"), "Iodo_ug", "µg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Zinc"), "Zinc_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Magnesi"), "Magnesio_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Sodi"), "Sodio_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Potassi"), "Potasio_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Manganès"), "Manganeso_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Coure"), "Cobre_mg", "mg"),
    recipe(MINERALS, QT_TRANSLATE_NOOP("Nutrients", "Seleni"), "Selenio_ug", "µg"),
};

int nutrient_index(const QString& column)
{
    // Built once, on the first call; the language runs this initialisation only once even with
    // concurrent callers. If a column appeared twice, insert would keep the later index.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> map;
        for (int i = 0; i < NUTRIENT_COLUMNS.size(); ++i) map.insert(NUTRIENT_COLUMNS.at(i), i);
        return map;
    }();
    // An unknown column gives -1, which lets a caller such as the snapshot reader skip keys the
    // table does not have.
    return index.value(column, -1);
}

std::optional<double> parse_food_number(const QVariant& value)
{
    // An invalid value and an SQL NULL both mean no amount, not zero.
    if (!value.isValid() || value.isNull()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        // Numeric cells pass straight through; only text goes through the markers and the pattern
        // below.
        return value.toDouble();
    default:
        break;
    }
    QString text = value.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    // Compared after trimming and lower-casing, so " N/D " and "TR" also count as no data, and
    // traces give absent rather than 0.
    static const QStringList markers = {
        QStringLiteral("n/d"), QStringLiteral("tr."), QStringLiteral("-"),  QStringLiteral("_"),
        QStringLiteral("__"),  QStringLiteral("nd"),  QStringLiteral("tr"), QStringLiteral("___"),
        QStringLiteral("\u2014"),
    };
    if (markers.contains(text.toLower())) return std::nullopt;
    // A decimal comma becomes a point: "12,5" reads as 12.5, while "1.234,5" becomes "1.234.5",
    // which the pattern rejects.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // One plain decimal number, nothing around it: "inf", "nan" and hex are no
    // amounts of food.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // The pattern also accepts forms such as "5.", ".5" and "1e3".
    if (!number.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    // An exponent too large for a double is refused, either through ok being false or through the
    // finite check.
    if (!ok || !std::isfinite(parsed)) return std::nullopt;
    return parsed;
}
