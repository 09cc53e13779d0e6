/*
 * Builds FoodRow values for menu-generator tests through the chainable F wrapper, whose
 * constructor sets name, category, kcal, a HABITUAL frequency and automatic use. Each setter
 * returns the wrapper, and an implicit conversion lets brace lists of F fill a QList<FoodRow>
 * directly. The two codes helpers flatten a food list or a generated Meal to code strings, so
 * results can be compared as plain lists. complete_base returns a fixed set of 21 foods.
 */
#pragma once
// Small hand-made foods for the generator's tests: each test states only the
// fields its rule reads.
#include "engine/cartridge/food_row.h"
#include "engine/menu/menu_generator.h"

#include <QList>
#include <QSet>
#include <QString>

namespace menu_test {

struct F {
    FoodRow row;

    // The name fills both alimento and alimento_cat. Fields not set here or by a setter keep
    // FoodRow's defaults, and kcal falls back to 100 when omitted.
    F(const QString& code, const QString& name, const QString& category, double kcal = 100.0)
    {
        row.codigo = code;
        row.alimento = name;
        row.alimento_cat = name;
        row.categoria = category;
        row.energia_kcal = kcal;
        row.frecuencia = QStringLiteral("HABITUAL");
        row.uso_automatico = 1;
    }
    // The argument order is protein, carbs, fat, fiber, matching the complete_base rows that
    // follow.
    F& macros(double protein, double carbs, double fat, double fiber)
    {
        row.proteinas_g = protein;
        row.hidratos_g = carbs;
        row.grasa_total_g = fat;
        row.fibra_g = fiber;
        return *this;
    }
    F& group(const QString& grupo, const QString& subgrupo = QString())
    {
        row.grupo_auto = grupo;
        row.subgrupo_auto = subgrupo;
        return *this;
    }
    // Takes a QVariant so a test can also store a null or non-text frequency.
    F& frequency(const QVariant& value)
    {
        row.frecuencia = value;
        return *this;
    }
    F& satiety(const QString& value)
    {
        row.saciedad_real = value;
        return *this;
    }
    // Pantry and favourite flags are stored as the integers 1 and 0, not as booleans.
    F& pantry(bool on = true)
    {
        row.al_rebost = on ? 1 : 0;
        return *this;
    }
    F& favourite(bool on = true)
    {
        row.favorit = on ? 1 : 0;
        return *this;
    }
    F& economic(const QString& use, const QString& cost)
    {
        row.uso_automatico_economico = use;
        row.coste_auto = cost;
        return *this;
    }
    // Conversion copies the row, so later changes to the wrapper do not reach lists already built
    // from it.
    operator FoodRow() const { return row; }
};

// Keeps list order, so comparisons also check the order of the foods.
inline QStringList codes(const QList<FoodRow>& foods)
{
    QStringList out;
    for (const FoodRow& f : foods) out << f.code();
    return out;
}

inline QStringList codes(const Meal& meal)
{
    QStringList out;
    for (const MenuItem& item : meal) out << item.code_text();
    return out;
}

// A cartridge in miniature with everything a 5-meal day needs: fruits,
// dairy, bread, cereals, vegetables, carbohydrates, oil, ham, nuts, eggs and
// proteins of two families.
inline QList<FoodRow> complete_base()
{
    // Only the cereal, carbohydrate (farinaceo) and protein rows set grupo_auto; the protein
    // subgroups give two meats, two fish, cold meat and egg, and every other row leaves both group
    // fields empty.
    return {
        F("F1", "Manzana", "Frutas", 52).macros(0.3, 14, 0.2, 2.4),
        F("F2", "Pera", "Frutas", 57).macros(0.4, 15, 0.1, 3.1),
        F("F3", "Naranja", "Frutas", 47).macros(0.9, 12, 0.1, 2.4),
        F("N1", "Nuez sin cascara", "Frutas", 654).macros(15, 14, 65, 7),
        F("D1", "Yogur natural desnatado", "Lácteos", 56).macros(5.7, 7.7, 0.2, 0),
        F("D2", "Queso fresco de Burgos", "Lácteos", 174).macros(12.4, 3.5, 12, 0),
        F("D3", "Leche desnatada", "Lácteos", 34).macros(3.4, 5, 0.1, 0),
        F("B1", "Pan integral", "Cereales", 247).macros(13, 41, 3.4, 7).group("cereal", "pan_habitual"),
        F("C1", "Copos de avena", "Cereales", 379).macros(13, 68, 6.5, 10).group("cereal"),
        F("G1", "Arroz integral cocido", "Cereales", 123).macros(2.7, 25.6, 1, 1.6).group("farinaceo"),
        F("V1", "Brócoli", "Verduras", 34).macros(2.8, 4, 0.4, 2.6),
        F("V2", "Calabacín", "Verduras", 17).macros(1.2, 2.2, 0.3, 1),
        F("V3", "Tomate", "Verduras", 18).macros(0.9, 2.6, 0.2, 1.2),
        F("P1", "Patata cocida", "Verduras", 77).macros(2, 17, 0.1, 2.2),
        F("O1", "Aceite de oliva virgen extra", "Grasas", 884).macros(0, 0, 100, 0),
        F("H1", "Jamón cocido extra", "Carnes", 110).macros(19, 1, 3, 0).group("proteina", "carne_fiambre"),
        F("M1", "Pechuga de pollo", "Carnes", 120).macros(22.5, 0, 2.6, 0).group("proteina", "carne_blanca"),
        F("M2", "Ternera magra", "Carnes", 131).macros(21, 0, 5, 0).group("proteina", "carne_roja"),
        F("S1", "Merluza", "Pescados", 86).macros(17.8, 0, 1.3, 0).group("proteina", "pescado_blanco"),
        F("S2", "Salmón", "Pescados", 208).macros(20, 0, 13, 0).group("proteina", "pescado_azul"),
        F("E1", "Huevo entero", "Huevos", 143).macros(12.6, 0.7, 9.5, 0).group("proteina", "huevo"),
    };
}

}  // namespace menu_test
