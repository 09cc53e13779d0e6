#pragma once
// Words, colours and small formatters shared by every window of the engine.
// The cartridge stores categories and labels in Spanish; they are translated
// only when shown.
#include "engine/foundation/dates.h"
#include "engine/foundation/palette.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

inline const QMap<int, QStringList> MEAL_NAMES = {
    {3, {QStringLiteral("ESMORZAR"), QStringLiteral("DINAR"), QStringLiteral("SOPAR")}},
    {4, {QStringLiteral("ESMORZAR"), QStringLiteral("MIG MATÍ"), QStringLiteral("DINAR"), QStringLiteral("SOPAR")}},
    {5,
     {QStringLiteral("ESMORZAR"), QStringLiteral("MIG MATÍ"), QStringLiteral("DINAR"), QStringLiteral("BERENAR"),
      QStringLiteral("SOPAR")}},
};

// The name of meal `index` in a day of `meal_count` meals; "Àpat <index + 1>"
// beyond the names. A count other than 3, 4 or 5 uses the five-meal names.
QString meal_name(int meal_count, int index);

// Whole percentages per meal; a QList is copied on assignment, so callers
// always work on their own copy.
inline const QMap<int, QList<int>> DEFAULT_DISTRIBUTIONS = {
    {3, {25, 40, 35}},
    {4, {20, 15, 40, 25}},
    {5, {20, 10, 35, 10, 25}},
};

inline const QStringList MEAL_COLORS = {
    palette::blue_soft, palette::yellow_soft, palette::green_soft, palette::orange_soft, palette::purple_soft,
};

inline const QString FREQ_HABITUAL = QStringLiteral("HABITUAL");
inline const QString FREQ_WEEKLY = QStringLiteral("1-2 VEGADES/SETMANA");
inline const QString FREQ_OCCASIONAL = QStringLiteral("OCASIONAL");

// Cartridge (Spanish) category → shown (Catalan) category, and its inverse.
extern const QMap<QString, QString> CATEGORY_CA;
extern const QMap<QString, QString> CATEGORY_ES;

// Text of a value as stored: absent → empty, numbers in their usual form.
QString stored_text(const QVariant& value);

QString categoria_visible(const QVariant& value);
QString categoria_interna(const QVariant& value);
QString frequencia_visible(const QVariant& value);
QString us_visible(const QVariant& value);
QString sacietat_visible(const QVariant& value);

// FREQ_HABITUAL, FREQ_WEEKLY or FREQ_OCCASIONAL for a "Frecuencia recomendada" value.
QString frequency_class(const QVariant& value);

// kcal as a whole number, halves to even ("2" for 2.5, "-2" for −2.5).
QString fmt_kcal(double value);
// "Dilluns, 5 d'gener de 2026"
QString cat_date(const QDate& date);
// The weekday name, Monday first ("Dilluns" … "Diumenge").
QString cat_weekday(const QDate& date);
