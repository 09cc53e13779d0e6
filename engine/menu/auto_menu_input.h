#pragma once
// What an automatic menu, of one day or of a week, starts from before the
// generator runs: the cartridge's automatic foods less the ones the person
// paused (a food she asked for is never left out), the asked-for ones among
// them, and how many days back a food counts as repeated.
#include "engine/cartridge/food_row.h"

#include <QList>
#include <QSet>
#include <QString>

#include <random>

class AppRepository;
class FoodRepository;

struct AutoMenuFoods {
    QList<FoodRow> kept;      // the foods the generator may use; empty: none is left
    QList<FoodRow> required;  // the asked-for foods, in search order
    qsizetype paused_count = 0;  // codes the person has paused
    int avoid_repeat_days = 3;
};

// The generator's pool of a cartridge with more automatic foods than
// ALL_FOODS_LIMIT: that many of them, each category keeping its share of the
// foods (largest remainders) and the foods of a category chosen uniformly at
// random, so that every food of a big cartridge can be drawn and none is left
// out for its place in the alphabet. Codes in `keep` are always in. The sample
// stays in the order of `foods`. Up to ALL_FOODS_LIMIT foods it is `foods`
// itself and draws nothing from `rng`, so the seeded draws on a cartridge of
// that size are the same as ever.
QList<FoodRow> fair_sample(const QList<FoodRow>& foods, qsizetype size, std::mt19937_64& rng,
                           const QSet<QString>& keep = {});

// The setting `avoid_repeat_days` as a whole number (3 when unset or unreadable).
int avoid_repeat_days(const AppRepository& store);

// The kept foods are the automatic pool less the paused foods; on a big
// cartridge they are sampled anew at each call (from MenuGenerator's fresh
// engine) and always hold the asked-for foods. Throws what the store or the
// cartridge throws.
AutoMenuFoods auto_menu_foods(const AppRepository& store, const FoodRepository& foods, const QSet<QString>& required);
