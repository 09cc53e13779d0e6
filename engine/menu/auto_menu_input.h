#pragma once
// What an automatic menu, of one day or of a week, starts from before the
// generator runs: the cartridge's automatic foods less the ones the person
// paused (a food she asked for is never left out), the asked-for ones among
// them, and how many days back a food counts as repeated.
#include "engine/cartridge/food_row.h"

#include <QList>
#include <QSet>
#include <QString>

class AppRepository;
class FoodRepository;

struct AutoMenuFoods {
    QList<FoodRow> kept;      // the foods the generator may use; empty: none is left
    QList<FoodRow> required;  // the asked-for foods, in search order
    qsizetype paused_count = 0;  // codes the person has paused
    int avoid_repeat_days = 3;
};

// The setting `avoid_repeat_days` as a whole number (3 when unset or unreadable).
int avoid_repeat_days(const AppRepository& store);

// Throws what the store or the cartridge throws.
AutoMenuFoods auto_menu_foods(const AppRepository& store, const FoodRepository& foods, const QSet<QString>& required);
