/*
 * Stores the person's own foods and recipes in the personal database and reads them back, checking
 * each one before it is written. Each PersonalFoods call opens its own connection, and the saves
 * run inside a transaction. A new row is inserted first so that its code can be built from a
 * prefix and the row id, and that code is then written back. Recipes are read in two passes: the
 * recipe rows sorted by name, then their ingredients attached by row id in position order.
 * Nutrients other than energy are kept as a compact JSON object keyed by the col::NUTRIENTS names.
 */
#include "engine/cartridge/own_foods.h"

#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_error.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cmath>
#include <cstdint>

using sqlite_util::s;

namespace {

// The code is written from the row id once the row exists: AUTOINCREMENT never
// gives an id twice, not even after the row with the highest one is deleted.
const char* const OWN_FOOD_SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS own_foods ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " codigo TEXT UNIQUE,"
    " nom TEXT NOT NULL,"
    " nom_es TEXT DEFAULT '',"
    " categoria TEXT DEFAULT '',"
    " frecuencia TEXT DEFAULT 'HABITUAL',"
    " energia_kcal REAL NOT NULL DEFAULT 0,"
    " nutrients_json TEXT NOT NULL DEFAULT '{}',"
    " racio_g REAL,"
    " automatic INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS recipes ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " codigo TEXT UNIQUE,"
    " nom TEXT NOT NULL,"
    " porcions REAL NOT NULL,"
    " notes TEXT DEFAULT '',"
    " categoria TEXT DEFAULT '',"
    " automatic INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS recipe_ingredients ("
    " recipe_id INTEGER NOT NULL REFERENCES recipes(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " food_code TEXT NOT NULL,"
    " food_name TEXT DEFAULT '',"
    " grams REAL NOT NULL,"
    " PRIMARY KEY (recipe_id, position))",
};

// Only the amounts that are present get a key, so an absent nutrient stays absent when
// parse_nutrients reads the text back, rather than turning into 0.
QString nutrients_json(const NutrientAmounts& amounts)
{
    QJsonObject object;
    for (int i = 0; i < col::NUTRIENTS.size(); ++i)
        if (amounts[size_t(i)]) object.insert(col::NUTRIENTS.at(i), *amounts[size_t(i)]);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON object, an empty string included, yields an empty object, so every
// amount comes back absent; a key whose value is not a number is also read as absent.
NutrientAmounts parse_nutrients(const QString& text)
{
    NutrientAmounts amounts{};
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    for (int i = 0; i < col::NUTRIENTS.size(); ++i) {
        const QJsonValue value = object.value(col::NUTRIENTS.at(i));
        if (value.isDouble()) amounts[size_t(i)] = value.toDouble();
    }
    return amounts;
}


// A NULL column reads as absent, not as 0, which keeps "no usual portion" apart from a portion of
// zero.
std::optional<double> optional_real(const SQLite::Column& column)
{
    if (column.isNull()) return std::nullopt;
    return column.getDouble();
}

// Surrounding spaces are ignored, and at least one character must follow the prefix, so a code
// that is only the prefix matches neither kind.
bool has_prefix(const QString& code, const QString& prefix)
{
    const QString c = code.trimmed();
    return c.size() > prefix.size() && c.startsWith(prefix);
}

// simplified() trims both ends and collapses each inner run of whitespace to one space, so "  Pa
// de  pessic " is stored as "Pa de pessic".
QString trimmed_name(const QString& name) { return name.simplified(); }

// Own foods and recipes are few: the whole list is read and searched.
template <typename Entry>
std::optional<Entry> find_by_code(const QList<Entry>& entries, const QString& code)
{
    // Only the asked code is trimmed; stored codes are compared as they are, and the first match
    // in list order wins.
    const QString wanted = code.trimmed();
    for (const Entry& entry : entries)
        if (entry.code == wanted) return entry;
    return std::nullopt;
}

bool recipe_name_taken(SQLite::Database& db, const QString& name, const QString& except_code)
{
    // Rows whose code equals except_code are ignored, so a recipe saved again under its own name
    // is not taken for a clash; the name comparison is exact.
    SQLite::Statement query(db, "SELECT 1 FROM recipes WHERE nom = ? AND IFNULL(codigo, '') <> ?");
    query.bind(1, s(name));
    query.bind(2, s(except_code));
    return query.executeStep();
}

}  // namespace

bool is_own_food_code(const QString& code) { return has_prefix(code, OWN_FOOD_PREFIX); }
bool is_recipe_code(const QString& code) { return has_prefix(code, RECIPE_PREFIX); }
bool is_personal_code(const QString& code) { return is_own_food_code(code) || is_recipe_code(code); }

double Recipe::total_grams() const
{
    double total = 0.0;
    for (const RecipeIngredient& ingredient : ingredients) total += ingredient.grams;
    return total;
}

// Scales each ingredient to its part of `grams` of the dish. For example, 200 g of flour and 300 g
// of milk make 500 g in all, so share(100) gives 40 g and 60 g. The list comes back empty when the
// total is not positive or `grams` is not finite.
QList<RecipeIngredient> Recipe::share(double grams) const
{
    QList<RecipeIngredient> out;
    const double total = total_grams();
    if (!(total > 0.0) || !std::isfinite(grams)) return out;
    for (RecipeIngredient ingredient : ingredients) {
        ingredient.grams = ingredient.grams * grams / total;
        out << ingredient;
    }
    return out;
}

void ensure_own_food_tables(SQLite::Database& db)
{
    // Every statement is CREATE TABLE IF NOT EXISTS, so running it on each open leaves existing
    // tables and rows as they are.
    for (const char* statement : OWN_FOOD_SCHEMA) db.exec(statement);
}

void ensure_own_food_tables(const QString& app_db)
{
    SQLite::Database db = sqlite_util::open(app_db);
    ensure_own_food_tables(db);
}

QList<OwnFood> read_own_foods(SQLite::Database& db)
{
    QList<OwnFood> out;
    // Reading never creates the table: a database without it just yields no foods.
    if (!sqlite_util::table_exists(db, QStringLiteral("own_foods"))) return out;
    // Rows whose code is still NULL are skipped; id order is the order in which the foods were
    // created.
    SQLite::Statement query(db, "SELECT codigo, nom, nom_es, categoria, frecuencia, energia_kcal, nutrients_json, "
                                "racio_g, automatic FROM own_foods WHERE codigo IS NOT NULL ORDER BY id");
    while (query.executeStep()) {
        OwnFood food;
        food.code = sqlite_util::text(query.getColumn(0));
        food.name_ca = sqlite_util::text(query.getColumn(1));
        food.name_es = sqlite_util::text(query.getColumn(2));
        food.category = sqlite_util::text(query.getColumn(3));
        food.frequency = sqlite_util::text(query.getColumn(4));
        food.kcal = query.getColumn(5).getDouble();
        food.nutrients = parse_nutrients(sqlite_util::text(query.getColumn(6)));
        food.portion_g = optional_real(query.getColumn(7));
        // The flag is stored as an integer, and any non-zero value reads as true.
        food.automatic = query.getColumn(8).getInt() != 0;
        out << food;
    }
    return out;
}

QList<Recipe> read_recipes(SQLite::Database& db)
{
    QList<Recipe> out;
    if (!sqlite_util::table_exists(db, QStringLiteral("recipes"))) return out;
    // Maps each recipe's row id to its index in `out`, so that the second pass can attach every
    // ingredient to its recipe.
    QHash<int64_t, qsizetype> by_id;
    {
        // Names are sorted case-insensitively, and the id breaks ties between equal names.
        SQLite::Statement query(db, "SELECT id, codigo, nom, porcions, notes, categoria, automatic FROM recipes "
                                    "WHERE codigo IS NOT NULL ORDER BY nom COLLATE NOCASE, id");
        while (query.executeStep()) {
            Recipe recipe;
            recipe.code = sqlite_util::text(query.getColumn(1));
            recipe.name = sqlite_util::text(query.getColumn(2));
            recipe.portions = query.getColumn(3).getDouble();
            recipe.notes = sqlite_util::text(query.getColumn(4));
            recipe.category = sqlite_util::text(query.getColumn(5));
            recipe.automatic = query.getColumn(6).getInt() != 0;
            by_id.insert(query.getColumn(0).getInt64(), out.size());
            out << recipe;
        }
    }
    // Ingredient rows are read in position order, so each recipe's list keeps the order in which
    // it was saved.
    SQLite::Statement items(db, "SELECT recipe_id, food_code, food_name, grams FROM recipe_ingredients "
                                "ORDER BY recipe_id, position");
    while (items.executeStep()) {
        const auto found = by_id.constFind(items.getColumn(0).getInt64());
        // Ingredients of a recipe the first query skipped (no code) find no entry here and are
        // dropped.
        if (found == by_id.cend()) continue;
        out[*found].ingredients << RecipeIngredient{sqlite_util::text(items.getColumn(1)),
                                                    sqlite_util::text(items.getColumn(2)),
                                                    items.getColumn(3).getDouble()};
    }
    return out;
}

// Runs inside the caller's transaction. The name is simplified and validated, and a name held by
// another recipe throws before anything is written. A recipe without a code is inserted and
// numbered; one with a code is found, updated, and its ingredients are deleted and then written
// again, so their positions are always 0 to n-1 in list order.
QString write_recipe(SQLite::Database& db, Recipe recipe)
{
    recipe.name = trimmed_name(recipe.name);
    PersonalFoods::validate(recipe);
    if (recipe_name_taken(db, recipe.name, recipe.code))
        throw FoodError(FoodFailure::RecipeNameTaken, {recipe.name});
    int64_t id = 0;
    if (recipe.code.isEmpty()) {
        SQLite::Statement insert(db, "INSERT INTO recipes (nom, porcions, notes, categoria, automatic) "
                                     "VALUES (?, ?, ?, ?, ?)");
        insert.bind(1, s(recipe.name));
        insert.bind(2, recipe.portions);
        insert.bind(3, s(recipe.notes));
        insert.bind(4, s(recipe.category));
        insert.bind(5, recipe.automatic ? 1 : 0);
        insert.exec();
        id = db.getLastInsertRowid();
        // The code is the recipe prefix followed by the row id; AUTOINCREMENT keeps the code
        // unique even after deletions.
        recipe.code = RECIPE_PREFIX + QString::number(id);
        SQLite::Statement code(db, "UPDATE recipes SET codigo = ? WHERE id = ?");
        code.bind(1, s(recipe.code));
        code.bind(2, id);
        code.exec();
    } else {
        SQLite::Statement find(db, "SELECT id FROM recipes WHERE codigo = ?");
        find.bind(1, s(recipe.code));
        // The code was given but its row no longer exists.
        if (!find.executeStep()) throw FoodError(FoodFailure::RecipeGone);
        id = find.getColumn(0).getInt64();
        SQLite::Statement update(db, "UPDATE recipes SET nom = ?, porcions = ?, notes = ?, categoria = ?, "
                                     "automatic = ? WHERE id = ?");
        update.bind(1, s(recipe.name));
        update.bind(2, recipe.portions);
        update.bind(3, s(recipe.notes));
        update.bind(4, s(recipe.category));
        update.bind(5, recipe.automatic ? 1 : 0);
        update.bind(6, id);
        update.exec();
        SQLite::Statement clear(db, "DELETE FROM recipe_ingredients WHERE recipe_id = ?");
        clear.bind(1, id);
        clear.exec();
    }
    SQLite::Statement item(db, "INSERT INTO recipe_ingredients (recipe_id, position, food_code, food_name, grams) "
                               "VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < recipe.ingredients.size(); ++i) {
        const RecipeIngredient& ingredient = recipe.ingredients[i];
        item.bind(1, id);
        item.bind(2, i);
        item.bind(3, s(ingredient.code.trimmed()));
        item.bind(4, s(ingredient.name));
        item.bind(5, ingredient.grams);
        item.exec();
        // Resetting lets the same prepared statement run again with the next ingredient's values.
        item.reset();
    }
    return recipe.code;
}

// The tables are created at construction, so every later read and write finds them.
PersonalFoods::PersonalFoods(QString app_db) : app_db_(std::move(app_db)) { ensure_own_food_tables(app_db_); }

void PersonalFoods::validate(const OwnFood& food)
{
    if (trimmed_name(food.name_ca).isEmpty()) throw FoodError(FoodFailure::FoodNameMissing);
    // The negated and isfinite checks also refuse NaN and infinities, which the plain comparison
    // alone would let through.
    if (!std::isfinite(food.kcal) || food.kcal < 0)
        throw FoodError(FoodFailure::NegativeKcal);
    for (const std::optional<double>& amount : food.nutrients)
        if (amount && (!std::isfinite(*amount) || *amount < 0))
            throw FoodError(FoodFailure::NegativeNutrients);
    // An absent portion is allowed; a present one must be finite and greater than zero.
    if (food.portion_g && !(*food.portion_g > 0 && std::isfinite(*food.portion_g)))
        throw FoodError(FoodFailure::PortionNotPositive);
}

void PersonalFoods::validate(const Recipe& recipe)
{
    if (trimmed_name(recipe.name).isEmpty()) throw FoodError(FoodFailure::RecipeNameMissing);
    // Writing it as !(portions > 0) makes NaN fail as well.
    if (!(recipe.portions > 0) || !std::isfinite(recipe.portions))
        throw FoodError(FoodFailure::ServingsNotPositive);
    if (recipe.ingredients.isEmpty()) throw FoodError(FoodFailure::RecipeEmpty);
    for (const RecipeIngredient& ingredient : recipe.ingredients) {
        if (ingredient.code.trimmed().isEmpty()) throw FoodError(FoodFailure::IngredientWithoutCode);
        // A recipe may not contain another recipe, so a recipe's amounts come only from the
        // cartridge and the own foods.
        if (is_recipe_code(ingredient.code))
            throw FoodError(FoodFailure::RecipeInRecipe);
        if (!(ingredient.grams > 0) || !std::isfinite(ingredient.grams))
            throw FoodError(FoodFailure::IngredientGramsNotPositive, {ingredient.name});
    }
}

QList<OwnFood> PersonalFoods::foods() const
{
    SQLite::Database db = sqlite_util::open(app_db_);
    return read_own_foods(db);
}

// The whole list is read again on each call.
std::optional<OwnFood> PersonalFoods::food(const QString& code) const { return find_by_code(foods(), code); }

QString PersonalFoods::save_food(OwnFood food) const
{
    food.name_ca = trimmed_name(food.name_ca);
    food.name_es = trimmed_name(food.name_es);
    validate(food);
    // The four macronutrients of the form are nutrients of the snapshot too.
    SQLite::Database db = sqlite_util::open(app_db_);
    SQLite::Transaction tx(db);
    // A new food is inserted with its name only and numbered from its row id; the update below
    // then fills every field, the same way it does for an existing food.
    if (food.code.isEmpty()) {
        SQLite::Statement insert(db, "INSERT INTO own_foods (nom) VALUES (?)");
        insert.bind(1, s(food.name_ca));
        insert.exec();
        const int64_t id = db.getLastInsertRowid();
        food.code = OWN_FOOD_PREFIX + QString::number(id);
        SQLite::Statement code(db, "UPDATE own_foods SET codigo = ? WHERE id = ?");
        code.bind(1, s(food.code));
        code.bind(2, id);
        code.exec();
    }
    SQLite::Statement update(db, "UPDATE own_foods SET nom = ?, nom_es = ?, categoria = ?, frecuencia = ?, "
                                 "energia_kcal = ?, nutrients_json = ?, racio_g = ?, automatic = ? WHERE codigo = ?");
    update.bind(1, s(food.name_ca));
    update.bind(2, s(food.name_es));
    update.bind(3, s(food.category));
    update.bind(4, s(food.frequency));
    update.bind(5, food.kcal);
    update.bind(6, s(nutrients_json(food.nutrients)));
    // Binding with no value writes NULL, which read_own_foods turns back into an absent portion.
    if (food.portion_g)
        update.bind(7, *food.portion_g);
    else
        update.bind(7);
    update.bind(8, food.automatic ? 1 : 0);
    update.bind(9, s(food.code));
    // No row was changed, so the code no longer exists; the throw leaves the transaction
    // uncommitted, and SQLiteCpp rolls it back.
    if (update.exec() == 0) throw FoodError(FoodFailure::OwnFoodGone);
    tx.commit();
    return food.code;
}

void PersonalFoods::delete_food(const QString& code) const
{
    // Saved days keep the item as they stored it (name, amounts, snapshot);
    // recipes that used the food show it as missing.
    SQLite::Database db = sqlite_util::open(app_db_);
    // An unknown code deletes nothing and raises no error.
    SQLite::Statement remove(db, "DELETE FROM own_foods WHERE codigo = ?");
    remove.bind(1, s(code.trimmed()));
    remove.exec();
}

QList<Recipe> PersonalFoods::recipes() const
{
    SQLite::Database db = sqlite_util::open(app_db_);
    return read_recipes(db);
}

std::optional<Recipe> PersonalFoods::recipe(const QString& code) const { return find_by_code(recipes(), code); }

QString PersonalFoods::save_recipe(Recipe recipe) const
{
    SQLite::Database db = sqlite_util::open(app_db_);
    SQLite::Transaction tx(db);
    const QString code = write_recipe(db, std::move(recipe));
    tx.commit();
    return code;
}

void PersonalFoods::delete_recipe(const QString& code) const
{
    SQLite::Database db = sqlite_util::open(app_db_);
    // An unknown code deletes nothing and raises no error.
    SQLite::Statement remove(db, "DELETE FROM recipes WHERE codigo = ?");
    remove.bind(1, s(code.trimmed()));
    remove.exec();
}

QString PersonalFoods::copy_recipe(const QString& code) const
{
    // The original is read on a connection of its own before the transaction is opened.
    std::optional<Recipe> original = recipe(code);
    if (!original) throw FoodError(FoodFailure::RecipeGone);
    SQLite::Database db = sqlite_util::open(app_db_);
    SQLite::Transaction tx(db);
    Recipe copy = *original;
    // Clearing the code makes write_recipe insert a new row instead of updating the original.
    copy.code.clear();
    copy.name = QCoreApplication::translate("OwnFoods", "%1 (còpia)").arg(original->name);
    // The copy is named "X (còpia)", then "X (còpia 2)", "X (còpia 3)" and so on, until a name no
    // recipe holds is found.
    for (int n = 2; recipe_name_taken(db, copy.name, QString()); ++n)
        copy.name = QCoreApplication::translate("OwnFoods", "%1 (còpia %2)").arg(original->name, QString::number(n));
    const QString new_code = write_recipe(db, copy);
    tx.commit();
    return new_code;
}
