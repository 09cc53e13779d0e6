/*
 * Builds menu items from per-100 g values and rescales an item to a new weight.
 */
#include "engine/foundation/menu_item.h"

MenuItem make_menu_item(const QString& code, const QString& name, const QString& category, const Per100g& food,
                        double grams)
{
    // Per-100 g values scale by grams/100: 150 g of a food with 200 kcal per 100 g gives 300 kcal.
    const double factor = grams / 100.0;
    MenuItem item;
    item.code = code;
    item.name = name;
    item.grams = grams;
    item.kcal = food.kcal * factor;
    item.protein = food.protein * factor;
    item.carbs = food.carbs * factor;
    item.fat = food.fat * factor;
    item.fiber = food.fiber * factor;
    item.category = category;
    return item;
}

void rescale_menu_item(MenuItem& item, double new_grams, double kcal_per_gram)
{
    // Kcal is recomputed from the per-gram rate, while the other nutrients scale by the ratio of
    // weights. A zero-gram item gets ratio 0, so those nutrients become zero.
    const double ratio = item.grams != 0.0 ? new_grams / item.grams : 0.0;
    item.kcal = kcal_per_gram * new_grams;
    item.protein *= ratio;
    item.carbs *= ratio;
    item.fat *= ratio;
    item.fiber *= ratio;
    item.grams = new_grams;
}
