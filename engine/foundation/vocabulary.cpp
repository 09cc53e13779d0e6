/*
 * Translates the cartridge's stored Spanish words into the shown Catalan ones and back, and
 * formats meal names, kcal and dates. Every shown word goes through QCoreApplication::translate
 * under the "Vocabulary" context, so the Catalan source texts appear as they are unless a
 * translation for that context is installed. Each converter first turns the stored QVariant into
 * trimmed text with stored_text, then maps a known value or returns the text unchanged, so unknown
 * values still show.
 */
#include "engine/foundation/vocabulary.h"

#include "engine/foundation/format.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Swaps keys and values. A value shared by several keys would keep the last of them in key order,
// because insert replaces, but the values of CATEGORY_CA are all distinct.
QMap<QString, QString> invert(const QMap<QString, QString>& map)
{
    QMap<QString, QString> out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) out.insert(it.value(), it.key());
    return out;
}

// Shown through QCoreApplication::translate("Vocabulary", …).
const char* const WEEKDAYS[7] = {
    QT_TRANSLATE_NOOP("Vocabulary", "Dilluns"),   QT_TRANSLATE_NOOP("Vocabulary", "Dimarts"),
    QT_TRANSLATE_NOOP("Vocabulary", "Dimecres"),  QT_TRANSLATE_NOOP("Vocabulary", "Dijous"),
    QT_TRANSLATE_NOOP("Vocabulary", "Divendres"), QT_TRANSLATE_NOOP("Vocabulary", "Dissabte"),
    QT_TRANSLATE_NOOP("Vocabulary", "Diumenge"),
};

// QT_TRANSLATE_NOOP only marks the names for extraction; cat_date translates them when it reads
// them, at QDate::month() − 1, so index 0 is January.
const char* const MONTHS[12] = {
    QT_TRANSLATE_NOOP("Vocabulary", "gener"),    QT_TRANSLATE_NOOP("Vocabulary", "febrer"),
    QT_TRANSLATE_NOOP("Vocabulary", "març"),     QT_TRANSLATE_NOOP("Vocabulary", "abril"),
    QT_TRANSLATE_NOOP("Vocabulary", "maig"),     QT_TRANSLATE_NOOP("Vocabulary", "juny"),
    QT_TRANSLATE_NOOP("Vocabulary", "juliol"),   QT_TRANSLATE_NOOP("Vocabulary", "agost"),
    QT_TRANSLATE_NOOP("Vocabulary", "setembre"), QT_TRANSLATE_NOOP("Vocabulary", "octubre"),
    QT_TRANSLATE_NOOP("Vocabulary", "novembre"), QT_TRANSLATE_NOOP("Vocabulary", "desembre"),
};

// A shown category: the Catalan of CATEGORY_CA is its source text.
QString shown_category(const QString& catalan)
{
    // The UTF-8 bytes of the temporary stay valid to the end of this statement, which is all
    // translate needs; the text must equal a marked CATEGORY_CA value for a translation to be
    // found.
    return QCoreApplication::translate("Vocabulary", catalan.toUtf8().constData());
}

}  // namespace

const QMap<QString, QString> CATEGORY_CA = {
    {QStringLiteral("Aperitivos"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Aperitius"))},
    {QStringLiteral("Bebidas"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Begudes"))},
    {QStringLiteral("Carnes"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Carns"))},
    {QStringLiteral("Cereales"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Cereals"))},
    {QStringLiteral("Condimentos"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Condiments"))},
    {QStringLiteral("Dulces"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Dolços"))},
    {QStringLiteral("Edulcorantes y productos hipocalóricos"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Edulcorants i productes hipocalòrics"))},
    {QStringLiteral("Frutas"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Fruites"))},
    {QStringLiteral("Grasas"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Greixos"))},
    {QStringLiteral("Huevos"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Ous"))},
    {QStringLiteral("Legumbres"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Llegums"))},
    {QStringLiteral("Lácteos"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Làctics"))},
    {QStringLiteral("Pescados"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Peixos"))},
    {QStringLiteral("Platos preparados"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Plats preparats"))},
    {QStringLiteral("Verduras"), QStringLiteral(QT_TRANSLATE_NOOP("Vocabulary", "Verdures"))},
};

// Defined after CATEGORY_CA in the same file, so its initialisation runs later and inverts an
// already filled map.
const QMap<QString, QString> CATEGORY_ES = invert(CATEGORY_CA);

QString stored_text(const QVariant& value)
{
    // An invalid and a null QVariant both give empty text. Only Double goes through fmt::shortest;
    // integers and strings keep QVariant's own text.
    if (!value.isValid() || value.isNull()) return QString();
    if (value.typeId() == QMetaType::Double) return fmt::shortest(value.toDouble());
    return value.toString();
}

QString categoria_visible(const QVariant& value)
{
    // Example: a stored " Frutas " trims to "Frutas", finds "Fruites" and shows its translation; a
    // category missing from the map is shown trimmed and untranslated.
    const QString text = stored_text(value).trimmed();
    const auto known = CATEGORY_CA.constFind(text);
    return known == CATEGORY_CA.cend() ? text : shown_category(*known);
}

QString categoria_interna(const QVariant& value)
{
    const QString text = stored_text(value).trimmed();
    // Takes the Catalan source text ("Fruites" gives "Frutas") or, in the loop, the translated
    // shown text; a Spanish key such as "Frutas" matches neither and comes back as itself.
    if (const auto known = CATEGORY_ES.constFind(text); known != CATEGORY_ES.cend()) return *known;
    // A category as a translation shows it.
    for (auto it = CATEGORY_CA.cbegin(); it != CATEGORY_CA.cend(); ++it)
        if (shown_category(it.value()) == text) return it.key();
    return text;
}

QString frequencia_visible(const QVariant& value)
{
    const QString text = stored_text(value).trimmed();
    const QString upper = text.toUpper();
    // Compared in upper case, so "Diario" matches too; anything not listed is returned trimmed
    // with its case kept.
    if (upper == QLatin1String("DIARIO")) return QCoreApplication::translate("Vocabulary", "HABITUAL");
    if (upper == QLatin1String("3-4 SEMANA")) return QCoreApplication::translate("Vocabulary", "3-4 VEGADES/SETMANA");
    if (upper == QLatin1String("OCASIONAL")) return QCoreApplication::translate("Vocabulary", "OCASIONAL");
    if (upper == QLatin1String("DE VEZ EN CUANDO") || upper == QLatin1String("DE MOLT TANT EN TANT"))
        return QCoreApplication::translate("Vocabulary", "DE MOLT TANT EN TANT");
    return text;
}

QString us_visible(const QVariant& value)
{
    const QString text = stored_text(value).trimmed();
    return text == QLatin1String("Cualquiera") ? QCoreApplication::translate("Vocabulary", "Qualsevol") : text;
}

QString sacietat_visible(const QVariant& value)
{
    const QString text = stored_text(value).trimmed();
    if (text == QLatin1String("Media")) return QCoreApplication::translate("Vocabulary", "Mitjana");
    if (text == QLatin1String("Baja")) return QCoreApplication::translate("Vocabulary", "Baixa");
    return text;  // "Alta" stays "Alta"
}

QString frequency_class(const QVariant& value)
{
    // Compares against the shown frequency words; "OCASIONAL" gives FREQ_OCCASIONAL, the listed
    // weekly forms FREQ_WEEKLY, and everything else, empty text included, FREQ_HABITUAL.
    const QString upper = stored_text(value).trimmed().toUpper();
    if (upper == QLatin1String("DE MOLT TANT EN TANT") || upper == QLatin1String("1-2 VEGADES/SETMANA") ||
        upper == QLatin1String("1-2 VEGADES / SETMANA"))
        return FREQ_WEEKLY;
    if (upper == QLatin1String("OCASIONAL")) return FREQ_OCCASIONAL;
    return FREQ_HABITUAL;
}

QString meal_name(int meal_count, int index)
{
    // Examples: meal_name(4, 1) is "MIG MATÍ"; meal_name(6, 2) uses the five-meal names and gives
    // "DINAR"; meal_name(3, 3) is past the three names and gives "Àpat 4".
    const QStringList names = MEAL_NAMES.value(MEAL_NAMES.contains(meal_count) ? meal_count : 5);
    if (index >= 0 && index < names.size()) return names[index];
    return QStringLiteral("Àpat ") + QString::number(index + 1);
}

QString fmt_kcal(double value) { return fmt::fixed(value, 0); }

QString cat_weekday(const QDate& date)
{
    const int day = date.dayOfWeek();
    // dayOfWeek is 0 for an invalid date, which gives empty text instead of reading outside
    // WEEKDAYS.
    return day >= 1 && day <= 7 ? QCoreApplication::translate("Vocabulary", WEEKDAYS[day - 1]) : QString();
}

QString cat_date(const QDate& date)
{
    const int month = date.month();
    const QString month_name =
        month >= 1 && month <= 12 ? QCoreApplication::translate("Vocabulary", MONTHS[month - 1]) : QString();
    // The whole pattern is translated, so a translation can reorder its parts. The year is padded
    // with zeros to four digits, 800 giving "0800".
    return QCoreApplication::translate("Vocabulary", "%1, %2 d'%3 de %4")
        .arg(cat_weekday(date))
        .arg(date.day())
        .arg(month_name)
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
