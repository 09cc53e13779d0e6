/*
 * Produces repeatable synthetic foods from a fixed table of categories, base kinds and name
 * variants, and varies nutrients and labels with a seeded std::mt19937; it also makes up a
 * recent-use history for MenuGeneratorInputs. The table order and the sequence of random draws are
 * fixed, so with the same standard library the same count and seed give the same foods in the same
 * order. Inserting or reordering a draw changes every food after it. The last two functions list
 * real cartridge files in a folder and load their automatic foods through FoodRepository.
 */
#include "tests/engine/menu/synthetic_foods.h"

#include "engine/cartridge/food_repository.h"
#include "engine/foundation/cartridge_config.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <random>

namespace synthetic {

namespace {

// One base food. Empty group strings leave the food with no grupo_auto or subgrupo_auto.
struct Kind {
    const char* name;
    const char* group;     // grupo_auto
    const char* subgroup;  // subgrupo_auto
    double kcal, protein, carbs, fat, fiber;  // typical per 100 g
};

// share sets how many foods the category gets per 3000 requested; the shares in the table sum to
// exactly 3000.
struct Category {
    const char* name;
    int share;  // foods per 3000
    std::vector<Kind> kinds;
    QStringList variants;
};

// The table is built once on first call as a function-local static, and later calls return the
// same object.
const std::vector<Category>& categories()
{
    static const std::vector<Category> table = {
        {"Verduras", 420,
         {{"Acelga", "", "", 20, 1.8, 2.9, 0.2, 1.6},       {"Brócoli", "", "", 34, 2.8, 4.0, 0.4, 2.6},
          {"Calabacín", "", "", 17, 1.2, 2.2, 0.3, 1.0},    {"Berenjena", "", "", 24, 1.0, 3.5, 0.2, 3.0},
          {"Judía verde", "", "", 31, 1.8, 4.3, 0.2, 2.7},  {"Espinaca", "", "", 23, 2.9, 1.4, 0.4, 2.2},
          {"Tomate", "", "", 18, 0.9, 2.6, 0.2, 1.2},       {"Pimiento rojo", "", "", 31, 1.0, 4.7, 0.3, 2.1},
          {"Coliflor", "", "", 25, 1.9, 3.0, 0.3, 2.0},     {"Zanahoria", "", "", 41, 0.9, 7.6, 0.2, 2.8},
          {"Lechuga", "", "", 15, 1.4, 1.5, 0.2, 1.3},      {"Champiñón", "", "", 22, 3.1, 0.5, 0.3, 1.0},
          {"Alcachofa", "", "", 47, 3.3, 5.1, 0.2, 5.4},    {"Espárrago", "", "", 20, 2.2, 1.9, 0.1, 2.1},
          {"Patata", "farinaceo", "", 77, 2.0, 17.0, 0.1, 2.2}, {"Ajo", "", "", 149, 6.4, 30.0, 0.5, 2.1},
          {"Edamame", "proteina", "soja", 121, 11.9, 8.9, 5.2, 5.2}},
         {"crudo", "cocido", "congelado", "a la plancha", "al vapor", "en conserva", "ecológico", "de temporada"}},
        {"Frutas", 300,
         {{"Manzana", "", "", 52, 0.3, 14.0, 0.2, 2.4},     {"Pera", "", "", 57, 0.4, 15.0, 0.1, 3.1},
          {"Naranja", "", "", 47, 0.9, 12.0, 0.1, 2.4},     {"Plátano", "", "", 89, 1.1, 23.0, 0.3, 2.6},
          {"Fresa", "", "", 32, 0.7, 7.7, 0.3, 2.0},        {"Kiwi", "", "", 61, 1.1, 15.0, 0.5, 3.0},
          {"Melocotón", "", "", 39, 0.9, 10.0, 0.3, 1.5},   {"Sandía", "", "", 30, 0.6, 7.6, 0.2, 0.4},
          {"Mandarina", "", "", 53, 0.8, 13.0, 0.3, 1.8},   {"Piña", "", "", 50, 0.5, 13.0, 0.1, 1.4},
          {"Nuez sin cascara", "", "", 654, 15.2, 13.7, 65.2, 6.7}, {"Limón", "", "", 29, 1.1, 9.3, 0.3, 2.8}},
         {"", "golden", "de temporada", "ecológica", "madura", "en almíbar ligero"}},
        {"Lácteos", 280,
         {{"Leche desnatada", "", "", 34, 3.4, 5.0, 0.1, 0},   {"Leche semidesnatada", "", "", 46, 3.3, 4.8, 1.6, 0},
          {"Leche en polvo desnatada", "", "", 362, 36.2, 52.0, 0.8, 0},
          {"Yogur natural desnatado", "", "", 56, 5.7, 7.7, 0.2, 0},
          {"Yogur griego ligero", "", "", 73, 9.0, 4.0, 2.0, 0},
          {"Queso fresco de Burgos", "", "", 174, 12.4, 3.5, 12.0, 0},
          {"Requesón", "", "", 96, 13.6, 4.0, 3.9, 0},       {"Kéfir", "", "", 55, 3.6, 4.5, 2.5, 0},
          {"Queso curado", "", "", 390, 26.0, 0.5, 32.0, 0}},
         {"", "marca blanca", "sin lactosa", "ecológico", "de cabra", "con calcio"}},
        {"Cereales", 330,
         {{"Pan integral", "cereal", "pan_habitual", 247, 13.0, 41.0, 3.4, 7.0},
          {"Pan de centeno", "cereal", "pan_habitual", 259, 8.5, 48.0, 3.3, 5.8},
          {"Pan blanco", "cereal", "pan_habitual", 265, 9.0, 49.0, 3.2, 2.7},
          {"Copos de avena", "cereal", "", 379, 13.2, 67.7, 6.5, 10.1},
          {"Muesli sin azúcar", "cereal", "", 340, 10.0, 60.0, 6.0, 8.0},
          {"Arroz integral cocido", "farinaceo", "", 123, 2.7, 25.6, 1.0, 1.6},
          {"Pasta integral cocida", "farinaceo", "", 149, 5.8, 30.0, 1.0, 3.9},
          {"Quinoa cocida", "farinaceo", "", 120, 4.4, 21.3, 1.9, 2.8},
          {"Cuscús cocido", "farinaceo", "", 112, 3.8, 23.2, 0.2, 1.4},
          {"Tortitas de arroz", "", "", 387, 8.2, 81.5, 2.8, 4.2}},
         {"", "ecológico", "sin sal", "de molde", "artesano", "de espelta"}},
        {"Carnes", 450,
         {{"Pechuga de pollo", "proteina", "carne_blanca", 120, 22.5, 0, 2.6, 0},
          {"Pechuga de pavo", "proteina", "carne_blanca", 114, 23.0, 0, 1.9, 0},
          {"Ternera magra", "proteina", "carne_roja", 131, 21.0, 0, 5.0, 0},
          {"Lomo de cerdo", "proteina", "carne_roja", 155, 21.0, 0, 7.5, 0},
          {"Conejo", "proteina", "carne_blanca", 136, 21.0, 0, 5.5, 0},
          {"Jamón cocido extra", "proteina", "carne_fiambre", 110, 19.0, 1.0, 3.0, 0},
          {"Jamón serrano", "proteina", "carne_curada", 241, 30.0, 0, 13.0, 0}},
         {"", "a la plancha", "al horno", "fileteado", "sin piel", "ecológico", "picado"}},
        {"Pescados", 380,
         {{"Merluza", "proteina", "pescado_blanco", 86, 17.8, 0, 1.3, 0},
          {"Bacalao fresco", "proteina", "pescado_blanco", 82, 18.0, 0, 0.7, 0},
          {"Salmón", "proteina", "pescado_azul", 208, 20.0, 0, 13.0, 0},
          {"Atún al natural", "proteina", "pescado_azul", 116, 26.0, 0, 1.0, 0},
          {"Sardina", "proteina", "pescado_azul", 208, 24.6, 0, 11.5, 0},
          {"Gambas", "proteina", "marisco", 99, 24.0, 0.2, 0.3, 0},
          {"Mejillones", "proteina", "marisco", 86, 11.9, 3.7, 2.2, 0}},
         {"", "congelado", "a la plancha", "al horno", "en conserva", "fresco"}},
        {"Huevos", 40,
         {{"Huevo entero", "proteina", "huevo", 143, 12.6, 0.7, 9.5, 0},
          {"Clara de huevo", "proteina", "huevo", 52, 10.9, 0.7, 0.2, 0}},
         {"", "cocido", "pasado por agua", "camperos"}},
        {"Legumbres", 150,
         {{"Lentejas cocidas", "proteina", "legumbre", 116, 9.0, 16.3, 0.4, 7.9},
          {"Garbanzos en conserva", "proteina", "legumbre", 139, 7.0, 19.0, 2.6, 6.0},
          {"Alubias secas", "proteina", "legumbre", 333, 23.0, 40.0, 1.5, 15.0},
          {"Soja texturizada", "proteina", "legumbre_soja", 330, 50.0, 30.0, 1.0, 18.0}},
         {"", "ecológicas", "pardinas", "a granel"}},
        {"Grasas", 60,
         {{"Aceite de oliva virgen extra", "", "", 884, 0, 0, 100, 0},
          {"Aguacate", "", "", 160, 2.0, 8.5, 14.7, 6.7}},
         {"", "ecológico", "de primera presión"}},
        {"Platos preparados", 250,
         {{"Gazpacho", "", "", 40, 0.8, 4.0, 2.0, 0.8}, {"Crema de verduras", "", "", 52, 1.5, 6.0, 2.5, 1.5}},
         {"", "envasado", "casero", "sin sal"}},
        {"Bebidas", 150, {{"Infusión", "", "", 1, 0, 0.2, 0, 0}, {"Bebida de soja", "", "", 33, 3.0, 1.0, 1.8, 0.5}},
         {"", "sin azúcar", "ecológica"}},
        {"Condimentos", 110, {{"Vinagre", "", "", 18, 0, 0.6, 0, 0}, {"Mostaza", "", "", 66, 4.4, 5.8, 3.3, 3.3}},
         {"", "de Módena", "a la antigua"}},
        {"Dulces", 80, {{"Chocolate negro 85%", "", "", 580, 11.0, 20.0, 46.0, 12.0}}, {"", "sin azúcar"}},
    };
    return table;
}

}  // namespace

QList<FoodRow> foods(int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> spread(0.85, 1.15);
    std::uniform_int_distribution<int> percent(0, 99);
    static const QStringList frequencies_habitual = {QStringLiteral("HABITUAL"), QStringLiteral("DIARIO"),
                                                     QStringLiteral("3-4 SEMANA")};
    static const QStringList satiety = {QStringLiteral("Alta"), QStringLiteral("Media"), QStringLiteral("Baja")};
    static const QStringList use = {QStringLiteral("sí"), QStringLiteral("revisar"), QStringLiteral("no"),
                                    QString()};
    static const QStringList cost = {QStringLiteral("muy_bajo"), QStringLiteral("bajo"), QStringLiteral("medio"),
                                     QStringLiteral("revisar")};

    QList<FoodRow> out;
    out.reserve(count);
    int code = 10001;
    const auto& table = categories();
    for (const Category& category : table) {
        // Integer division rounds each category down, and no category gets fewer than one. For a
        // count of 100 the categories get 14, 10, 9, 11, 15, 12, 1, 5, 2, 8, 5, 3 and 2 foods, 97
        // in all, so the result can be shorter than count. For 10, the cap stops the last three
        // categories, and for 0 the list stays empty.
        const int n = std::max(1, category.share * count / 3000);
        for (int k = 0; k < n && out.size() < count; ++k) {
            // Names walk through every kind before moving to the next variant. Verduras has 17
            // kinds, so k = 17 gives Acelga with its second variant, cocido.
            const Kind& kind = category.kinds[k % category.kinds.size()];
            const QString variant = category.variants[(k / category.kinds.size()) % category.variants.size()];
            QString name = QString::fromUtf8(kind.name);
            if (!variant.isEmpty()) name += QLatin1Char(' ') + variant;
            // Keep the exact names the pools look for ("Limón", "Ajo") as they are.
            const bool exact = name == QStringLiteral("Limón") || name == QLatin1String("Ajo");
            // After every kind×variant pair has been used once (136 for Verduras), a round number
            // is appended: k = 136 yields Acelga crudo 2. Names matching one of the two exact
            // names skip the suffix, so such a bare name can occur more than once.
            if (k >= static_cast<int>(category.kinds.size() * category.variants.size()) && !exact)
                name += QStringLiteral(" %1").arg(k / (category.kinds.size() * category.variants.size()) + 1);

            FoodRow f;
            // Codes run on from 10001 across all categories, so every generated code is unique.
            f.codigo = QString::number(code++);
            f.categoria = QString::fromUtf8(category.name);
            f.alimento = name;
            f.alimento_cat = name;
            // Each nutrient draws its own factor between 0.85 and 1.15, so kcal is not recomputed
            // from the macros and the ratios between them vary.
            const double s = spread(rng);
            f.energia_kcal = kind.kcal * s;
            f.proteinas_g = kind.protein * spread(rng);
            f.hidratos_g = kind.carbs * spread(rng);
            f.grasa_total_g = kind.fat * spread(rng);
            f.fibra_g = kind.fiber * spread(rng);
            // percent gives 0–99, and % 3 gives the first label 34 times in 100 and the others 33.
            f.saciedad_real = satiety[percent(rng) % 3];
            // The ranges give 70 percent habitual labels (chosen by p % 3), then 15 weekly, 8
            // OCASIONAL, 5 of the Spanish DE VEZ EN CUANDO, and 2 with no frequency.
            const int p = percent(rng);
            if (p < 70)
                f.frecuencia = frequencies_habitual[p % 3];
            else if (p < 85)
                f.frecuencia = QStringLiteral("1-2 VEGADES/SETMANA");
            else if (p < 93)
                f.frecuencia = QStringLiteral("OCASIONAL");
            else if (p < 98)
                f.frecuencia = QStringLiteral("DE VEZ EN CUANDO");
            else
                f.frecuencia = QString();
            f.uso_automatico = 1;
            f.grupo_auto = QString::fromUtf8(kind.group);
            f.subgrupo_auto = QString::fromUtf8(kind.subgroup);
            // The list includes a null QString, so about a quarter of the foods have no
            // economic-use value; with four entries, % 4 over 0–99 splits evenly.
            f.uso_automatico_economico = use[percent(rng) % use.size()];
            f.coste_auto = cost[percent(rng) % cost.size()];
            // About 3 percent of foods become favourites and about 8 percent are put in the
            // pantry.
            f.favorit = percent(rng) < 3 ? 1 : 0;
            f.al_rebost = percent(rng) < 8 ? 1 : 0;
            out.append(f);
        }
    }
    return out;
}

// The recent set takes 40 random codes, and duplicates collapse, so it can hold fewer. The 14-day
// set starts as a copy of it and gains 140 more draws, so it always contains the recent set. The
// 45 weekly food counts can also land on the same code repeatedly.
MenuGeneratorInputs history(const QList<FoodRow>& foods, unsigned seed)
{
    std::mt19937 rng(seed);
    // The distribution is built before the empty check, and std::max keeps its range at 0..0 for
    // an empty list instead of an invalid 0..-1.
    std::uniform_int_distribution<int> pick(0, std::max(0, static_cast<int>(foods.size()) - 1));
    MenuGeneratorInputs inputs;
    if (foods.isEmpty()) return inputs;
    for (int i = 0; i < 40; ++i) inputs.recent_codes.insert(foods[pick(rng)].code());
    inputs.recent_14_codes = inputs.recent_codes;
    for (int i = 0; i < 140; ++i) inputs.recent_14_codes.insert(foods[pick(rng)].code());
    for (int i = 0; i < 45; ++i) inputs.weekly_food_counts[foods[pick(rng)].code()] += 1;
    inputs.weekly_category_counts = {{QStringLiteral("Carnes"), 4},
                                     {QStringLiteral("Pescados"), 2},
                                     {QStringLiteral("Huevos"), 1},
                                     {QStringLiteral("Legumbres"), 1},
                                     {QStringLiteral("Frutas"), 9}};
    inputs.feedback_profile.hunger_level = 1;
    return inputs;
}

// Only regular files match, so folders named like cartridges are left out. The paths are full and
// sorted by file name.
QStringList find_cartridges(const QString& dir)
{
    QStringList paths;
    for (const QString& file : QDir(dir).entryList({QStringLiteral("CARTUTX_*.db")}, QDir::Files, QDir::Name))
        paths << QDir(dir).filePath(file);
    return paths;
}

// Returns an empty list for any cartridge that read_cartridge_config refuses. Otherwise it builds
// a throwaway personal database with the mark tables the repository needs, then searches for
// automatic foods with no practical limit.
QList<FoodRow> automatic_foods(const QString& cartridge_path)
{
    const CartridgeConfig config = read_cartridge_config(cartridge_path);
    if (!config.ok) return {};
    QTemporaryDir personal;
    const QString app_db = QDir(personal.path()).filePath(QStringLiteral("personal.db"));
    ensure_food_mark_tables(app_db);
    // repository is declared after personal, so it is destroyed first, before the temporary folder
    // and its database are deleted.
    FoodRepository repository(cartridge_path, app_db, config.diet_filter, config.diet_name);
    return repository.search({.only_auto = true, .limit = ALL_FOODS_LIMIT});
}

}  // namespace synthetic
