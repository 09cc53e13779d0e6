#pragma once
// The person's own foods and recipes, kept in the personal database so that
// they travel with the person and survive a change of cartridge; the
// cartridge itself is never written. Their codes carry a prefix that no
// cartridge code may have (the cartridge builder refuses it and the food
// search skips a cartridge row that has one), so an own food can never be
// taken for a cartridge food nor the other way round. Codes are compared as
// text like every food code, and a number once given is never given again,
// so a saved day that names a deleted food never meets a new one by mistake.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace SQLite {
class Database;
}

inline const QString OWN_FOOD_PREFIX = QStringLiteral("PROPI-");
inline const QString RECIPE_PREFIX = QStringLiteral("RECEPTA-");

bool is_own_food_code(const QString& code);
bool is_recipe_code(const QString& code);
// Either of the two: a code that belongs to the person, not to a cartridge.
bool is_personal_code(const QString& code);

// Amounts per 100 g (own foods) in the order of the 39 nutrient columns;
// absent when the person gave none.
using NutrientAmounts = std::array<std::optional<double>, 39>;

struct OwnFood {
    QString code;      // empty for a food not saved yet
    QString name_ca;   // the name shown
    QString name_es;   // optional; the Catalan name when blank
    QString category;  // Spanish, as the cartridge stores categories
    QString frequency = QStringLiteral("HABITUAL");
    double kcal = 0.0;  // per 100 g
    NutrientAmounts nutrients{};
    std::optional<double> portion_g;  // the food's usual portion
    bool automatic = false;           // the automatic menu may use it
};

struct RecipeIngredient {
    QString code;  // cartridge code or own food code, as text
    QString name;  // the food's name when it was added: shown if the food goes missing
    double grams = 0.0;
};

struct Recipe {
    QString code;  // empty for a recipe not saved yet
    QString name;
    double portions = 1.0;
    QString notes;
    QString category;  // Spanish; decides its pool when the automatic menu may use it
    bool automatic = false;
    QList<RecipeIngredient> ingredients;

    double total_grams() const;
    // The foods of `grams` of the whole dish, each with its share of grams.
    QList<RecipeIngredient> share(double grams) const;
};

// Creates the own-food and recipe tables when missing. The personal store
// runs this with its schema; the food search runs it too, as it does for the
// pantry tables, so that either may meet a database first.
void ensure_own_food_tables(SQLite::Database& db);
void ensure_own_food_tables(const QString& app_db);

// Reading and writing the person's foods and recipes. Every call opens its
// own connection and closes it; a write commits at once. Refusals are
// AppError with a Catalan text.
class PersonalFoods {
public:
    explicit PersonalFoods(QString app_db);

    QList<OwnFood> foods() const;
    std::optional<OwnFood> food(const QString& code) const;
    // Inserts (empty code: a new code is given) or replaces; returns the code.
    QString save_food(OwnFood food) const;
    void delete_food(const QString& code) const;

    QList<Recipe> recipes() const;
    std::optional<Recipe> recipe(const QString& code) const;
    QString save_recipe(Recipe recipe) const;
    void delete_recipe(const QString& code) const;
    // A copy under "<name> (còpia)" (numbered when that name is taken).
    QString copy_recipe(const QString& code) const;

    // Checks that a recipe can be stored; throws the refusal.
    static void validate(const Recipe& recipe);
    static void validate(const OwnFood& food);

    const QString& app_db() const { return app_db_; }

private:
    QString app_db_;
};

// The same reads on an open connection (the day save and the nutrient
// snapshot read them inside their own transaction).
QList<OwnFood> read_own_foods(SQLite::Database& db);
QList<Recipe> read_recipes(SQLite::Database& db);
// Saves a recipe on an open connection (the import stores many in one
// transaction); returns its code.
QString write_recipe(SQLite::Database& db, Recipe recipe);
