#pragma once
// The figures of the day on screen: totals, the live kcal box, macronutrients,
// approximate servings by food group and the complete-day mark. Pure logic so
// that it is cheap to run after every change.
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/menu_item.h"

#include <QString>

struct DaySummary {
    QString summary;        // "Kcal menjades:" … four lines
    QString live_kcal;      // "<total> / <target>"
    QString live_balance;   // "FALTEN …", "EXCÉS …" or "OBJECTIU ASSOLIT"
    QString balance_color;
    QString live_color;
    QString macros;
    QString groups;
    bool complete = false;
    QString pica_today;
    double food_kcal = 0.0;
    double total_kcal = 0.0;
};

struct Servings {
    double fruit = 0.0;
    double vegetables = 0.0;
    double dairy = 0.0;
    double protein = 0.0;
    double cereals = 0.0;
};

DaySummary compute_day_summary(const DayMenu& meals, int pica, int target);
Servings count_servings(const DayMenu& meals);

// "+12", "-0", "+0": the sign is always written, as printf's "%+.Nf" does.
QString signed_fixed(double value, int decimals);
// The pica-pica total, at least six digits with leading zeros.
QString pica_total_text(qint64 total);

// A meal's share of the target: target × percentage / 100, halves to even.
int meal_share(int target, int percentage);
// The meal name with each word's first letter in upper case ("Mig Matí").
QString title_case(const QString& name);

// The text of the status bar; `counts` as FoodRepository::food_counts gives them.
QString status_line(const QString& diet_name, const CartridgeCounts& counts, int pantry, const QString& day_dmy,
                    const QString& cartridge_file, const QString& version);
