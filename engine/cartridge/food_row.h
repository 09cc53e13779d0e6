#pragma once
// One food as the food search returns it. Values "as stored" keep the
// cartridge's own type (text, number or absent); absent text reads as empty.
#include "engine/foundation/menu_item.h"

#include <QString>
#include <QVariant>

#include <optional>

// Where a food comes from: the cartridge, or the person's own foods and recipes.
enum class FoodOrigin { cartridge, own, recipe };

struct FoodRow {
    QVariant codigo;        // "Código" as stored; compare code() as text
    QVariant categoria;     // Spanish category as stored
    QVariant alimento;      // Spanish name as stored
    QString alimento_cat;   // Catalan name trimmed, or "Alimento" when blank
    double energia_kcal = 0.0;
    double proteinas_g = 0.0;
    double hidratos_g = 0.0;
    double fibra_g = 0.0;
    double grasa_total_g = 0.0;
    QVariant racion_habitual;
    QVariant uso_comida;
    QVariant saciedad_real;
    QVariant frecuencia;
    int uso_automatico = 0;  // 1 when the automatic menu may use the food
    QVariant grupo_auto;
    QVariant subgrupo_auto;
    QVariant coste;
    QVariant prioridad_economica;
    QVariant uso_automatico_economico;
    QVariant coste_auto;
    int favorit = 0;
    std::optional<double> racio_habitual_g;
    int al_rebost = 0;
    FoodOrigin origin = FoodOrigin::cartridge;
    // A recipe only: the grams of one portion, and how many of its foods the
    // cartridge in place no longer has (their amounts are then not counted).
    double portion_g = 0.0;
    int missing_ingredients = 0;

    QString code() const;          // the code as text
    QString category() const;      // the Spanish category as text
    QString spanish_name() const;  // "Alimento" as text
    Per100g per100() const;
    bool is_personal() const { return origin != FoodOrigin::cartridge; }
};

// The mark the windows put beside a food of the person's: "propi" for an own
// food, "recepta" for a recipe, empty for a cartridge food.
QString origin_mark(const FoodRow& food);
// The name a food table shows: the Catalan name, with the mark when the food
// is the person's ("Pa de pessic · propi").
QString shown_food_name(const FoodRow& food);

// The scaling rule for `grams` of a food; the name shown is the Catalan one.
MenuItem make_menu_item(const FoodRow& food, double grams);
