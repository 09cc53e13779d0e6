/*
 * Gives a food row its text views and turns it into a menu item or the name a table shows. The
 * shown name prefers the Catalan name and, through origin_mark, adds a mark only for the person's
 * own foods and recipes.
 */
#include "engine/cartridge/food_row.h"

#include "engine/foundation/vocabulary.h"

#include <QCoreApplication>

QString FoodRow::code() const { return stored_text(codigo); }
QString FoodRow::category() const { return stored_text(categoria); }
QString FoodRow::spanish_name() const { return stored_text(alimento); }

Per100g FoodRow::per100() const { return {energia_kcal, proteinas_g, hidratos_g, grasa_total_g, fibra_g}; }

MenuItem make_menu_item(const FoodRow& food, double grams)
{
    return make_menu_item(food.code(), food.alimento_cat, food.category(), food.per100(), grams);
}

QString origin_mark(const FoodRow& food)
{
    switch (food.origin) {
    case FoodOrigin::own:
        return QCoreApplication::translate("FoodRow", "propi");
    case FoodOrigin::recipe:
        return QCoreApplication::translate("FoodRow", "recepta");
    case FoodOrigin::cartridge:
        // A cartridge food falls through to the empty mark, so shown_food_name leaves its name
        // bare.
        break;
    }
    return QString();
}

QString shown_food_name(const FoodRow& food)
{
    // A Catalan name of only spaces counts as blank, and the Spanish name is shown in its place.
    const QString name = food.alimento_cat.trimmed().isEmpty() ? food.spanish_name() : food.alimento_cat;
    const QString mark = origin_mark(food);
    return mark.isEmpty() ? name : QCoreApplication::translate("FoodRow", "%1 · %2").arg(name, mark);
}
