#include "engine/foundation/vocabulary.h"

#include "engine/foundation/format.h"

#include <QRegularExpression>

namespace {

QMap<QString, QString> invert(const QMap<QString, QString>& map)
{
    QMap<QString, QString> out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) out.insert(it.value(), it.key());
    return out;
}

const QStringList WEEKDAYS = {
    QStringLiteral("Dilluns"), QStringLiteral("Dimarts"), QStringLiteral("Dimecres"), QStringLiteral("Dijous"),
    QStringLiteral("Divendres"), QStringLiteral("Dissabte"), QStringLiteral("Diumenge"),
};

const QStringList MONTHS = {
    QStringLiteral("gener"), QStringLiteral("febrer"), QStringLiteral("març"), QStringLiteral("abril"),
    QStringLiteral("maig"), QStringLiteral("juny"), QStringLiteral("juliol"), QStringLiteral("agost"),
    QStringLiteral("setembre"), QStringLiteral("octubre"), QStringLiteral("novembre"), QStringLiteral("desembre"),
};

}  // namespace

const QMap<QString, QString> CATEGORY_CA = {
    {QStringLiteral("Aperitivos"), QStringLiteral("Aperitius")},
    {QStringLiteral("Bebidas"), QStringLiteral("Begudes")},
    {QStringLiteral("Carnes"), QStringLiteral("Carns")},
    {QStringLiteral("Cereales"), QStringLiteral("Cereals")},
    {QStringLiteral("Condimentos"), QStringLiteral("Condiments")},
    {QStringLiteral("Dulces"), QStringLiteral("Dolços")},
    {QStringLiteral("Edulcorantes y productos hipocalóricos"), QStringLiteral("Edulcorants i productes hipocalòrics")},
    {QStringLiteral("Frutas"), QStringLiteral("Fruites")},
    {QStringLiteral("Grasas"), QStringLiteral("Greixos")},
    {QStringLiteral("Huevos"), QStringLiteral("Ous")},
    {QStringLiteral("Legumbres"), QStringLiteral("Llegums")},
    {QStringLiteral("Lácteos"), QStringLiteral("Làctics")},
    {QStringLiteral("Pescados"), QStringLiteral("Peixos")},
    {QStringLiteral("Platos preparados"), QStringLiteral("Plats preparats")},
    {QStringLiteral("Verduras"), QStringLiteral("Verdures")},
};

const QMap<QString, QString> CATEGORY_ES = invert(CATEGORY_CA);

QString stored_text(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return QString();
    if (value.typeId() == QMetaType::Double) return fmt::shortest(value.toDouble());
    return value.toString();
}

QString categoria_visible(const QVariant& value)
{
    const QString text = stored_text(value).trimmed();
    return CATEGORY_CA.value(text, text);
}

QString categoria_interna(const QVariant& value)
{
    const QString text = stored_text(value).trimmed();
    return CATEGORY_ES.value(text, text);
}

QString frequencia_visible(const QVariant& value)
{
    const QString text = stored_text(value).trimmed();
    const QString upper = text.toUpper();
    if (upper == QLatin1String("DIARIO")) return QStringLiteral("HABITUAL");
    if (upper == QLatin1String("3-4 SEMANA")) return QStringLiteral("3-4 VEGADES/SETMANA");
    if (upper == QLatin1String("OCASIONAL")) return QStringLiteral("OCASIONAL");
    if (upper == QLatin1String("DE VEZ EN CUANDO") || upper == QLatin1String("DE MOLT TANT EN TANT"))
        return QStringLiteral("DE MOLT TANT EN TANT");
    return text;
}

QString us_visible(const QVariant& value)
{
    const QString text = stored_text(value).trimmed();
    return text == QLatin1String("Cualquiera") ? QStringLiteral("Qualsevol") : text;
}

QString sacietat_visible(const QVariant& value)
{
    const QString text = stored_text(value).trimmed();
    if (text == QLatin1String("Media")) return QStringLiteral("Mitjana");
    if (text == QLatin1String("Baja")) return QStringLiteral("Baixa");
    return text;  // "Alta" stays "Alta"
}

QString frequency_class(const QVariant& value)
{
    const QString upper = stored_text(value).trimmed().toUpper();
    if (upper == QLatin1String("DE MOLT TANT EN TANT") || upper == QLatin1String("1-2 VEGADES/SETMANA") ||
        upper == QLatin1String("1-2 VEGADES / SETMANA"))
        return FREQ_WEEKLY;
    if (upper == QLatin1String("OCASIONAL")) return FREQ_OCCASIONAL;
    return FREQ_HABITUAL;
}

QString meal_name(int meal_count, int index)
{
    const QStringList names = MEAL_NAMES.value(MEAL_NAMES.contains(meal_count) ? meal_count : 5);
    if (index >= 0 && index < names.size()) return names[index];
    return QStringLiteral("Àpat ") + QString::number(index + 1);
}

QString fmt_kcal(double value) { return fmt::fixed(value, 0); }

QString cat_weekday(const QDate& date) { return WEEKDAYS.value(date.dayOfWeek() - 1); }

QString cat_date(const QDate& date)
{
    return QStringLiteral("%1, %2 d'%3 de %4")
        .arg(cat_weekday(date))
        .arg(date.day())
        .arg(MONTHS.value(date.month() - 1))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
