#pragma once
// One food portion in one meal. A meal is an ordered list of items and a day's
// menu a list of meals in meal order (index 0 is the first meal).
#include <QList>
#include <QString>

#include <optional>

struct MenuItem {
    std::optional<QString> code;  // cartridge code as text; empty or absent: not a cartridge food
    QString name;
    double grams = 0.0;
    double kcal = 0.0;
    double protein = 0.0;
    double carbs = 0.0;
    double fat = 0.0;
    double fiber = 0.0;
    QString category;               // cartridge (Spanish) category, or empty
    std::optional<double> satiety;  // set by the generator only; never stored

    bool has_code() const { return code && !code->trimmed().isEmpty(); }
    QString code_text() const { return code.value_or(QString()); }
};

using Meal = QList<MenuItem>;
using DayMenu = QList<Meal>;

// Energy and macronutrients of a food per 100 g.
struct Per100g {
    double kcal = 0.0;
    double protein = 0.0;
    double carbs = 0.0;
    double fat = 0.0;
    double fiber = 0.0;
};

// The scaling rule: every amount is the per-100 g value × grams / 100, unrounded.
MenuItem make_menu_item(const QString& code, const QString& name, const QString& category, const Per100g& food,
                        double grams);

// Sets new grams on an item keeping the amounts proportional: kcal from the
// food's kcal per gram, the macronutrients scaled by new / old grams.
void rescale_menu_item(MenuItem& item, double new_grams, double kcal_per_gram);
