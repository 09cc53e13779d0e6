#pragma once
// Words, colours and small formatters shared by every window of the engine.
// The cartridge stores categories and labels in Spanish; they are translated
// only when shown.
#include "engine/foundation/dates.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// Palette: bg, panel, line, text, muted, blue, blue_soft, green, green_soft,
// yellow_soft, orange_soft, purple_soft, danger.
inline const QMap<QString, QString> COLORS = {
    {QStringLiteral("bg"), QStringLiteral("#F5F7FA")},
    {QStringLiteral("panel"), QStringLiteral("#FFFFFF")},
    {QStringLiteral("line"), QStringLiteral("#D9DEE7")},
    {QStringLiteral("text"), QStringLiteral("#20252B")},
    {QStringLiteral("muted"), QStringLiteral("#6B7280")},
    {QStringLiteral("blue"), QStringLiteral("#235FA7")},
    {QStringLiteral("blue_soft"), QStringLiteral("#EAF2FF")},
    {QStringLiteral("green"), QStringLiteral("#2E7D32")},
    {QStringLiteral("green_soft"), QStringLiteral("#EDF8EA")},
    {QStringLiteral("yellow_soft"), QStringLiteral("#FFF8DF")},
    {QStringLiteral("orange_soft"), QStringLiteral("#FFF0E5")},
    {QStringLiteral("purple_soft"), QStringLiteral("#F3ECFF")},
    {QStringLiteral("danger"), QStringLiteral("#B3261E")},
};

inline const QMap<int, QStringList> MEAL_NAMES = {
    {3, {QStringLiteral("ESMORZAR"), QStringLiteral("DINAR"), QStringLiteral("SOPAR")}},
    {4, {QStringLiteral("ESMORZAR"), QStringLiteral("MIG MATÍ"), QStringLiteral("DINAR"), QStringLiteral("SOPAR")}},
    {5,
     {QStringLiteral("ESMORZAR"), QStringLiteral("MIG MATÍ"), QStringLiteral("DINAR"), QStringLiteral("BERENAR"),
      QStringLiteral("SOPAR")}},
};

// Whole percentages per meal; a QList is copied on assignment, so callers
// always work on their own copy.
inline const QMap<int, QList<int>> DEFAULT_DISTRIBUTIONS = {
    {3, {25, 40, 35}},
    {4, {20, 15, 40, 25}},
    {5, {20, 10, 35, 10, 25}},
};

inline const QStringList MEAL_COLORS = {
    QStringLiteral("#EAF2FF"), QStringLiteral("#FFF8DF"), QStringLiteral("#EDF8EA"),
    QStringLiteral("#FFF0E5"), QStringLiteral("#F3ECFF"),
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
