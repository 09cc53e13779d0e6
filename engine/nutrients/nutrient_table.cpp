#include "engine/nutrients/nutrient_table.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace {

NutrientSpec recipe(const char* group, const char* label, const char* column, const char* unit)
{
    return {QString::fromUtf8(group), QString::fromUtf8(label), QString::fromUtf8(column), QString::fromUtf8(unit)};
}

}  // namespace

const QList<NutrientSpec> NUTRIENT_SPECS = {
    recipe("HIDRATS I SUCRES", "Hidrats de carboni", "Hidratos_g", "g"),
    recipe("HIDRATS I SUCRES", "Midó", "Almidon_g", "g"),
    recipe("HIDRATS I SUCRES", "Sucres senzills", "Azucares_sencillos_g", "g"),
    recipe("HIDRATS I SUCRES", "Sucres lliures", "Azucares_libres_g", "g"),
    recipe("HIDRATS I SUCRES", "Fibra", "Fibra_g", "g"),
    recipe("MACRONUTRIENTS", "Proteïnes", "Proteinas_g", "g"),
    recipe("MACRONUTRIENTS", "Greix total", "Grasa_total_g", "g"),
    recipe("MACRONUTRIENTS", "Greixos saturats (AGS)", "AGS_g", "g"),
    recipe("MACRONUTRIENTS", "Greixos monoinsaturats (AGM)", "AGM_g", "g"),
    recipe("MACRONUTRIENTS", "Greixos poliinsaturats (AGP)", "AGP_g", "g"),
    recipe("MACRONUTRIENTS", "Colesterol", "Colesterol_mg", "mg"),
    recipe("MACRONUTRIENTS", "Aigua dels aliments", "Agua_g", "g"),
    recipe("MACRONUTRIENTS", "Alcohol", "Alcohol_g", "g"),
    recipe("VITAMINES", "Vitamina A", "VitA_ug", "µg"),
    recipe("VITAMINES", "Retinol", "Retinol_ug", "µg"),
    recipe("VITAMINES", "Carotenoides", "Carotenoides_ug", "µg"),
    recipe("VITAMINES", "Vitamina D", "VitD_ug", "µg"),
    recipe("VITAMINES", "Vitamina E", "VitE_mg", "mg"),
    recipe("VITAMINES", "Vitamina K", "VitK_ug", "µg"),
    recipe("VITAMINES", "Vitamina B1", "VitB1_mg", "mg"),
    recipe("VITAMINES", "Vitamina B2", "VitB2_mg", "mg"),
    recipe("VITAMINES", "Niacina", "Niacina_mg", "mg"),
    recipe("VITAMINES", "Vitamina B6", "VitB6_mg", "mg"),
    recipe("VITAMINES", "Folats", "Folato_ug", "µg"),
    recipe("VITAMINES", "Vitamina B12", "VitB12_ug", "µg"),
    recipe("VITAMINES", "Àcid pantotènic", "Pantotenico_mg", "mg"),
    recipe("VITAMINES", "Biotina", "Biotina_ug", "µg"),
    recipe("VITAMINES", "Vitamina C", "VitC_mg", "mg"),
    recipe("MINERALS", "Calci", "Calcio_mg", "mg"),
    recipe("MINERALS", "Fòsfor", "Fosforo_mg", "mg"),
    recipe("MINERALS", "Ferro", "Ferro_mg", "mg"),
    recipe("MINERALS", "Iode", "Iodo_ug", "µg"),
    recipe("MINERALS", "Zinc", "Zinc_mg", "mg"),
    recipe("MINERALS", "Magnesi", "Magnesio_mg", "mg"),
    recipe("MINERALS", "Sodi", "Sodio_mg", "mg"),
    recipe("MINERALS", "Potassi", "Potasio_mg", "mg"),
    recipe("MINERALS", "Manganès", "Manganeso_mg", "mg"),
    recipe("MINERALS", "Coure", "Cobre_mg", "mg"),
    recipe("MINERALS", "Seleni", "Selenio_ug", "µg"),
};

int nutrient_index(const QString& column)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> map;
        for (int i = 0; i < NUTRIENT_COLUMNS.size(); ++i) map.insert(NUTRIENT_COLUMNS.at(i), i);
        return map;
    }();
    return index.value(column, -1);
}

std::optional<double> parse_food_number(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        break;
    }
    QString text = value.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    static const QStringList markers = {
        QStringLiteral("n/d"), QStringLiteral("tr."), QStringLiteral("-"),  QStringLiteral("_"),
        QStringLiteral("__"),  QStringLiteral("nd"),  QStringLiteral("tr"), QStringLiteral("___"),
        QStringLiteral("\u2014"),
    };
    if (markers.contains(text.toLower())) return std::nullopt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // One plain decimal number, nothing around it: "inf", "nan" and hex are no
    // amounts of food.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    if (!ok || !std::isfinite(parsed)) return std::nullopt;
    return parsed;
}
