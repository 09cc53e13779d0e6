#pragma once
// The engine's only gateway to foods: the cartridge joined with the person's
// own marks (pantry, favourites, usual portion) kept in the personal database.
// The cartridge never changes while the engine runs, so its admitted foods are
// read once, in search order, and kept (read again only if the file itself
// changes); the person's marks are read fresh on every call, each call opening
// and closing its own connection. The cartridge is never written.
#include "engine/cartridge/food_row.h"
#include "engine/cartridge/own_foods.h"

#include <QHash>

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <future>
#include <functional>
#include <memory>
#include <optional>

struct EngineContext;
struct FoodCatalogue;
struct AdmittedCodes;
struct CountedFoods;
struct PreparedFoods;
class FoodSearchIndex;

// Foods of the active diet and, among them, those the automatic menu may use.
struct CartridgeCounts {
    int diet = 0;
    int automatic = 0;
};

// The longest search text that reaches the query: no food name is longer, and
// a pasted page of text would otherwise make SQLite refuse the LIKE pattern.
constexpr int SEARCH_TEXT_LIMIT = 100;
// The size of the automatic menu's pool (a bigger cartridge is sampled to it,
// see fair_sample) and the row cap of the pantry codes and of the paused-food
// chooser.
constexpr int ALL_FOODS_LIMIT = 3000;

// What a food search asks for. Callers name only what differs from the
// defaults: search({.text = typed, .only_pantry = true}).
struct FoodQuery {
    // Looked for in the name, the Catalan name, the category and the code;
    // "%" and "_" are wildcards. Text beyond SEARCH_TEXT_LIMIT characters is
    // not searched for. Initialised explicitly so that a query naming only
    // later fields reads as complete to the compiler's field check.
    QString text{};
    bool only_auto = false;    // only foods the automatic menu may use
    bool only_pantry = false;  // only foods marked at home
    int limit = 150;           // rows at most; a negative limit returns every row
    // Best answers first (see food_ranking.h) instead of the repository's own
    // order, the limit taken after ranking; accents in the text are ignored.
    // For the windows where a person looks for a food.
    bool ranked = false;
};

class FoodRepository {
public:
    // `diet_filter` must be a validated filter column: it is the one name
    // ever written into query text.
    FoodRepository(QString food_db, QString app_db, QString diet_filter, QString diet_name);
    explicit FoodRepository(const EngineContext& context);

    bool available() const;
    // The admitted foods that answer `query`, in search order.
    QList<FoodRow> search(const FoodQuery& query = {}) const;
    int pantry_count() const;
    // The person's own foods and recipes as food rows, read fresh: own foods
    // first, then recipes, with a recipe's amounts from its foods as the
    // cartridge in place and the own foods give them.
    QList<FoodRow> personal_rows() const;
    // The food of one code, cartridge or the person's, as the search would
    // give it without the person's marks; absent when there is none.
    std::optional<FoodRow> food(const QString& code) const;
    // The person's recipes by code, each food named as it is shown now (a
    // food the cartridge in place lacks keeps the name it was added with).
    QHash<QString, Recipe> recipe_book() const;
    // A recipe (saved or being edited) as one food: amounts per 100 g of the
    // dish from its foods as the cartridge and the own foods give them now,
    // the grams of one portion, and how many of its foods are missing.
    FoodRow recipe_food(const Recipe& recipe) const;
    // Whether a recipe's food is one the cartridge in place or the own foods have.
    bool has_food(const QString& code) const;
    // How many foods the diet admits (what a search with no text and no
    // limit would return); 0 when the cartridge is not available.
    int admitted_count() const;
    // The status bar's two counts, by the same rules as the search (so they
    // are the sizes of its pools); both 0 when the cartridge is not there.
    // Kept for the file as it is, since the bar asks after every change.
    CartridgeCounts food_counts() const;
    void set_pantry(const QVariant& code, bool present) const;
    void clear_pantry() const;
    void set_favorite(const QVariant& code, bool value) const;
    // Absent, empty or zero grams store an absent portion; text that is not a
    // number throws AppError.
    void set_habitual_portion(const QVariant& code, const QVariant& grams) const;
    QStringList categories() const;
    static QString normalize_frequency(const QVariant& value);

    // Reads the cartridge's foods and prepares them for ranked searches on
    // a thread of its own, so that the first search (the first keystroke in
    // a window) finds them ready; a search asked for before the preparation
    // ends waits for it. Nothing happens when they are ready already.
    void prepare_in_background() const;
    // For benchmarks and tests: returns once a preparation has ended.
    void wait_until_prepared() const;

    const QString& food_db() const { return food_db_; }
    const QString& app_db() const { return app_db_; }
    const QString& diet_filter() const { return diet_filter_; }

private:
    // The admitted foods of the cartridge, read on first use. A food whose
    // energy or macronutrients are out of range is left out (one log line).
    const FoodCatalogue& _catalogue() const;
    // The catalogue's ranking index, built on the first ranked search.
    const FoodSearchIndex& _search_index(const FoodCatalogue& catalogue) const;
    // Whether the diet admits a food of a code (as text): the cartridge file
    // is looked at once, when this is made, and the test then answers from
    // the catalogue when it is in memory and otherwise from the codes alone.
    std::function<bool(const QByteArray&)> _admission() const;
    QList<FoodRow> _personal_rows(const QList<OwnFood>& own, const QList<Recipe>& recipes) const;

    QString food_db_;
    QString app_db_;
    QString diet_filter_;
    QString diet_name_;
    mutable std::shared_ptr<const FoodCatalogue> catalogue_;
    mutable std::shared_future<std::shared_ptr<const PreparedFoods>> preparing_;
    mutable std::shared_ptr<const AdmittedCodes> admitted_;
    mutable std::shared_ptr<const CountedFoods> counted_;
};

// Creates the pantry and food-preference tables of the personal database when
// missing (the personal store creates them too, with the same definition).
void ensure_food_mark_tables(const QString& app_db);
