#pragma once
// The automatic menu once the preparation dialog has been accepted: generate,
// fill the cards, bring the shopping list up to date and report. Split out of
// auto_menu so that it can be run (and timed) without any dialog.
#include "engine/cartridge/food_row.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class BranvelApp;

void generate_auto_menu(BranvelApp& app, const QSet<QString>& required, bool economic_mode);

// The setting `avoid_repeat_days` as a whole number (3 when unset or unreadable).
int avoid_repeat_days(const BranvelApp& app);

// The cartridge's automatic foods less the paused ones (a required food is
// never left out), and the required ones among them.
struct AutoMenuFoods {
    QList<FoodRow> kept;
    QList<FoodRow> required;
    qsizetype paused_count = 0;  // codes the person has paused
};
// Nothing, after telling the person under `title`, when no food is left.
std::optional<AutoMenuFoods> auto_menu_foods(BranvelApp& app, const QSet<QString>& required, const QString& title);
