#pragma once
// Automatic composition of a whole day's menu from the cartridge's foods.
//
// A generator lives for one automatic menu: it is built with the foods and the
// person's history, `generate` builds the day, `apply_required_foods` forces
// the foods the person asked for, and then it is dropped. It touches no
// database and no widget.
//
// The work is spread over files by what it does: the rules (menu_rules), the
// preparation of the foods (menu_preparation.cpp), the candidates and the
// seeded draws (menu_draws.h, menu_candidates.cpp), the meal builders
// (meal_builders.cpp) and the required foods (required_foods); this class
// holds the prepared state and is what callers use.
//
// Speed matters here: a five-meal day runs 7600 randomised attempts on the
// window's thread, each with several weighted draws over pools of up to
// thousands of foods. Everything about a food that cannot change during a
// generation is worked out once at construction (codes as small integers,
// satiety, weight terms, gram options), the weights that depend on the week's
// counters are refreshed once per meal, and each builder prepares its draw
// lists once so that an attempt is only a few binary searches on cumulative
// weights and no allocation. None of this changes what can be drawn or with
// which probability.
#include "engine/cartridge/food_row.h"
#include "engine/foundation/menu_item.h"
#include "engine/menu/menu_draws.h"
#include "engine/store/records.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

// History and switches the caller hands to a generator; anything left at its
// default counts as "no history".
struct MenuGeneratorInputs {
    QSet<QString> recent_codes;     // eaten in the last `avoid_repeat_days` days
    QSet<QString> recent_14_codes;  // eaten in the last 14 days
    QHash<QString, int> weekly_category_counts;
    QHash<QString, int> weekly_food_counts;
    FeedbackProfile feedback_profile;  // only hunger_level and ease_level are read
    bool economic_mode = false;
};

struct GeneratedDay {
    DayMenu menu;         // one list of items per meal, in meal order
    QList<int> targets;   // kcal target of each meal; they add up to the day's total
};

class MenuGenerator {
public:
    using Engine = menu_draws::Engine;

    // A new engine for a generation the person asks for: seeded from the
    // operating system's entropy, so no two generations repeat, unless a
    // program that must draw the same menus on every run (the demo pictures)
    // pinned the sequence with `pin_fresh_engines`.
    static Engine fresh_engine();
    // From now on fresh engines come from one sequence seeded with `seed`.
    static void pin_fresh_engines(quint64 seed);

    // The candidate pools. `MainCarbs` and the protein families are derived.
    enum class Pool {
        Fruits,
        Nuts,
        Dairy,
        Yogurts,
        Cheeses,
        Bread,
        BreakfastCereals,
        MainGrains,
        Potatoes,
        Vegetables,
        MainCarbs,
        Oils,
        Ham,
        Eggs,
    };

    // Draws from a fresh engine.
    explicit MenuGenerator(QList<FoodRow> foods, MenuGeneratorInputs inputs = {});
    // Draws from the given engine: only tests pass one, to replay a generation.
    MenuGenerator(QList<FoodRow> foods, MenuGeneratorInputs inputs, Engine engine);

    // Makes the generator as a new one built on the same foods with `inputs`
    // and `engine` would be, keeping what depends on the foods alone. A week
    // builds its generator once and restarts it for each following day: the
    // per-food preparation is most of what a day costs on a large cartridge.
    void restart(const MenuGeneratorInputs& inputs, Engine engine);

    // Day generation. Throws AppError with the Catalan message on every failure;
    // a failure in any meal abandons the whole day.
    GeneratedDay generate(int total_kcal, int meal_count, const QList<int>& distribution);

    // Forces each required food into `menu` (changed in place) and retouches the
    // other items so that every meal comes back close to its target.
    void apply_required_foods(DayMenu& menu, const QList<int>& targets, int meal_count,
                              const QList<FoodRow>& required);

    // --- Read-only views of the state.
    QList<FoodRow> foods() const;  // in preference order
    QList<FoodRow> pool(Pool which) const;
    QStringList protein_families() const;
    QList<FoodRow> protein_pool(const QString& family) const;
    const QHash<QString, int>& weekly_food_counts() const { return weekly_food_counts_; }
    const QHash<QString, int>& weekly_category_counts() const { return weekly_category_counts_; }
    int hunger_level() const { return hunger_level_; }
    int ease_level() const { return ease_level_; }
    bool economic_mode() const { return economic_mode_; }

    // Hashes a text by its UTF-16 units; cheaper than qHash, which dominates
    // the preparation of thousands of foods otherwise.
    struct TextHash {
        std::size_t operator()(const QString& text) const noexcept
        {
            return std::hash<std::u16string_view>{}(
                std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()), std::size_t(text.size())));
        }
    };

    // The second vegetable's draw is normally derived from the first one's;
    // off, it is prepared from the pool every time. Only tests turn it off, to
    // check that both give the same menus.
    void _set_second_vegetable_shortcut(bool on) { second_vegetable_shortcut_ = on; }

private:
    enum class Freq : std::uint8_t { Habitual, Weekly, Occasional };

    // Everything about a food that stays fixed while the generator lives.
    struct FoodInfo {
        int code_id = 0;
        double kcal100 = 0.0;
        double satiety = 0.0;
        double weight_base = 0.0;   // weight terms before the weekly variety bonus
        double frequency_factor = 1.0;  // weekly 0.65, occasional 0.28
        double economic_factor = 1.0;   // the economic multiplier, or 1 with the mode off
        Freq freq = Freq::Habitual;
        bool pantry = false;
        bool recent = false;
        bool recent14 = false;
        bool cereal_carb = false;           // category "Cereales" (main-meal carbohydrate amounts)
        std::int8_t protein_category = -1;  // 0..3 for Carnes, Pescados, Huevos, Legumbres
        std::span<const double> dairy_grams;          // dairy foods only
        std::span<const double> protein_grams_large;  // foods of a protein family only
        std::span<const double> protein_grams_small;
    };

    using DrawList = menu_draws::DrawList;

    // A candidate meal under construction: food index and grams per item.
    struct Slot {
        int food;
        double grams;
    };
    static constexpr int MAX_SLOTS = 8;
    struct Attempt {
        Slot entries[MAX_SLOTS];
        int size = 0;
        void clear() { size = 0; }
        void add(int food, double grams) { entries[size++] = {food, grams}; }
    };

    // --- Preparation (menu_preparation.cpp)
    void _build(QList<FoodRow> foods, const MenuGeneratorInputs& inputs);
    // The steps of the preparation, in order, sharing what they work out.
    struct Preparation;
    void _order_foods(QList<FoodRow> foods, Preparation& prep);
    void _describe_foods(Preparation& prep);
    void _fill_pools(Preparation& prep);
    void _ready_draw_state();
    void _take_inputs(const MenuGeneratorInputs& inputs);
    void _mark_history();
    void _refresh_week_state();
    const std::vector<int>& _pool(Pool which) const;
    const FoodRow& _row(int i) const { return rows_.at(source_[i]); }

    // --- Candidates and draw lists (menu_candidates.cpp)
    // How a selection came out: the fresh candidates counted by rule
    // combination, whether only those were kept, and the rules applied.
    struct Selection {
        int fresh[8] = {};
        bool only_fresh = false;
        int required = 0;
    };
    void _select(const std::vector<int>& pool, int extra_code, bool allow_repeat, bool pantry,
                 std::vector<int>& out, Selection* selection = nullptr) const;
    void _candidates(const std::vector<int>& pool, int extra_code, bool allow_repeat, std::vector<int>& out) const;
    void _prepare_draw(const std::vector<int>& pool, bool allow_repeat, DrawList& out, int extra_code = -1,
                       Selection* selection = nullptr) const;
    // The second vegetable's draw for one first-vegetable code. Usually the
    // first list with one food taken out, kept as that food's place and the
    // cumulative weights after it (those before it are the first list's own);
    // otherwise a list of its own.
    struct SecondDraw {
        int skip = -1;             // place taken out of d_vegetable_; -1: `list` is the draw
        std::vector<double> tail;  // cumulative weights of the places after `skip`
        DrawList list;
    };
    void _prepare_second_vegetable(int code, SecondDraw& out) const;
    std::optional<int> _choose_family_index(const QSet<QString>& used_families);

    // --- Meal builders (meal_builders.cpp)
    int _draw_second(const SecondDraw& second);
    double _attempt_score(const Attempt& attempt, double target) const;
    Meal _meal_from(const Attempt& attempt) const;
    Meal _run_breakfast(int target);
    Meal _run_snack(int target);
    Meal _run_main_meal(int target, const QSet<QString>& used_families);

    QList<FoodRow> rows_;          // as the caller gave them
    std::vector<int> source_;      // preference order → position in rows_
    std::vector<FoodInfo> info_;   // same order
    std::vector<double> weight_;   // current weight of each food
    std::vector<char> allowed_;    // current frequency rule of each food
    std::vector<char> used_;       // by code id: placed today
    // The rules a draw narrows by (menu_rules::CandidateRule bits), refreshed with the weights.
    std::vector<std::uint8_t> flags_;
    std::vector<int> weekly_by_code_;  // the week's count of each code id
    std::vector<char> code_scratch_;
    std::vector<int> code_foods_start_, code_foods_;  // foods by code id, each code's run in order
    std::vector<int> main_vegetable_count_;          // by food
    Selection vegetable_selection_;                  // of the first vegetable's draw
    bool second_vegetable_shortcut_ = true;
    std::unordered_map<QString, int, TextHash> code_ids_;
    QStringList code_texts_;       // by code id

    std::vector<int> fruits_, nuts_, dairy_, yogurts_, cheeses_, bread_, breakfast_cereals_, main_grains_,
        potatoes_, vegetables_, main_carbs_, oils_, ham_, eggs_, main_vegetables_;
    QStringList family_names_;
    std::vector<std::vector<int>> family_pools_;

    QSet<QString> recent_codes_;
    QSet<QString> recent_14_codes_;
    QHash<QString, int> weekly_category_counts_;
    QHash<QString, int> weekly_food_counts_;
    int hunger_level_ = 0;
    int ease_level_ = 0;
    bool economic_mode_ = false;
    Engine rng_;

    // Scratch space reused by every builder so that the attempt loop allocates nothing.
    mutable std::vector<int> scratch_;
    DrawList d_fruit_, d_dairy_, d_bread_, d_cereal_, d_nut_, d_egg_, d_yogurt_, d_cheese_, d_protein_,
        d_vegetable_, d_carb_;
    std::vector<SecondDraw> d_second_vegetable_;  // by the first vegetable's code id
    std::vector<int> vegetable_position_;       // by code id: first place in d_vegetable_ (codes it holds)
    std::vector<double> vegetable_weights_;     // d_vegetable_'s weights in its order
    std::vector<char> d_second_vegetable_ready_;
};
