#pragma once
// The cooking sheet: the menu of one day on an A4 page, meal by meal, with
// the day's total against its target.
#include "engine/cartridge/own_foods.h"
#include "engine/foundation/menu_item.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

// One meal card as the sheet prints it.
struct CookingMeal {
    QString name;  // the card's meal name; printed "ÀPAT" when empty
    QList<MenuItem> items;
    // For an item that is a recipe, at the same position: the foods of its
    // grams, listed under it so the dish can be cooked from the sheet. May be
    // shorter than `items`; an empty list prints nothing more.
    QList<QList<RecipeIngredient>> parts;
};

// The meal with the foods of each of its recipes (codes found in `recipes`).
CookingMeal cooking_meal(const QString& name, const QList<MenuItem>& items, const QHash<QString, Recipe>& recipes);

// Writes the sheet to `output_path` (folder created when missing, file
// replaced at once, never left half-written) and returns the path.
// `target_kcal` is the bounded target the day is planned against.
// Throws AppError with a Catalan text when the file cannot be written.
QString create_cooking_pdf(const QString& output_path, const QDate& day, int target_kcal, int meal_count,
                           const QList<CookingMeal>& meals, const QString& diet_name);

// "full_cuina_<YYYY-MM-DD>.pdf"
QString cooking_pdf_file_name(const QDate& day);
