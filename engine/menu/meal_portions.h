/*
 * Gram tables, one per portion kind, that the meal builders pass to draw_grams, which picks an
 * entry by a uniform index. A table's length, not its order of values, sets how the draw is
 * spread. Changing a length changes what a stored seed replays to.
 */
#pragma once
// The gram options of the automatic menu's portions. A value listed twice is
// twice as likely: every draw is uniform over the listed values.
namespace menu_rules {

inline constexpr double G_BREAKFAST_FRUIT[] = {80, 100, 120, 150, 180, 200};
inline constexpr double G_BREAKFAST_BREAD[] = {20, 25, 30, 35, 40, 45, 50, 60, 70, 80};
inline constexpr double G_BREAKFAST_CEREAL[] = {20, 25, 30, 35, 40, 45, 50, 60};
// A single option: breakfast oil reads index 0 directly and draws nothing from the engine.
inline constexpr double G_OIL_BREAKFAST[] = {5};
inline constexpr double G_HAM[] = {25, 30, 40, 50, 60};
inline constexpr double G_NUT[] = {5, 10, 15, 20};
// An egg portion is 60 g or 120 g, each with probability 1/2.
inline constexpr double G_EGG[] = {60, 120};

inline constexpr double G_SNACK_FRUIT[] = {60, 80, 100, 120, 150, 180, 200};
inline constexpr double G_SNACK_YOGURT[] = {100, 125, 150, 175, 200, 250};
inline constexpr double G_CHEESE_BREAD[] = {15, 20, 25, 30, 40, 50};
inline constexpr double G_HAM_BREAD[] = {20, 25, 30, 40, 50};
inline constexpr double G_NUTS_YOGURT[] = {100, 125, 150, 200};
inline constexpr double G_COMBO_BREAD[] = {20, 30, 40, 50};
inline constexpr double G_COMBO_HAM[] = {25, 40, 60};
inline constexpr double G_COMBO_NUT[] = {5, 10, 15};

inline constexpr double G_VEGETABLE[] = {80, 100, 120, 150, 180, 200};
// 5 is listed twice, so small oil is 5 g with probability 2/3 and 10 g with 1/3.
inline constexpr double G_OIL_SMALL[] = {5, 5, 10};
// Large oil is 10 g with probability 2/5, and 5, 15 or 20 g with 1/5 each.
inline constexpr double G_OIL_LARGE[] = {5, 10, 10, 15, 20};
inline constexpr double G_CEREAL_CARB[] = {15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90};
// Extends the normal cereal table with larger values. Small portions stay possible at high
// targets, but each drops from 1/12 to 1/16.
inline constexpr double G_CEREAL_CARB_LARGE[] = {15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 150, 180};
inline constexpr double G_OTHER_CARB[] = {60, 80, 100, 120, 150, 180, 200, 250, 300};
// Extends the normal other-carb table from 9 options to 11 by adding 350 g and 400 g.
inline constexpr double G_OTHER_CARB_LARGE[] = {60, 80, 100, 120, 150, 180, 200, 250, 300, 350, 400};
inline constexpr double G_MAIN_FRUIT[] = {100, 120, 150, 180, 200};

inline constexpr double G_DAIRY_POWDER[] = {10, 15, 20, 25, 30};
inline constexpr double G_DAIRY_YOGURT[] = {100, 125, 150, 175, 200, 250};
inline constexpr double G_DAIRY_BURGOS[] = {30, 40, 50, 60, 80, 100};
inline constexpr double G_DAIRY_REQUESON[] = {40, 50, 60, 80, 100, 120, 150};
inline constexpr double G_DAIRY_OTHER[] = {50, 75, 100, 125};

inline constexpr double G_EGG_LARGE[] = {120, 180};
// One option, so this portion is always 120 g.
inline constexpr double G_EGG_SMALL[] = {120};
inline constexpr double G_LEGUME_COOKED_LARGE[] = {180, 200, 220, 250};
inline constexpr double G_LEGUME_COOKED_SMALL[] = {150, 180, 200};
inline constexpr double G_LEGUME_DRY_LARGE[] = {80, 90, 100};
inline constexpr double G_LEGUME_DRY_SMALL[] = {60, 70, 80};
inline constexpr double G_MEAT_FISH_LARGE[] = {120, 150, 180, 200};
inline constexpr double G_MEAT_FISH_SMALL[] = {100, 120, 150, 180};
inline constexpr double G_OTHER_PROTEIN_LARGE[] = {120, 150, 180};
inline constexpr double G_OTHER_PROTEIN_SMALL[] = {100, 120, 150};

}  // namespace menu_rules
