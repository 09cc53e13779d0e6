#pragma once
// The automatic menu once the preparation dialog has been accepted: generate,
// fill the cards, bring the shopping list up to date and report. Split out of
// auto_menu so that it can be run (and timed) without any dialog.
#include "engine/foundation/menu_item.h"
#include "engine/menu/auto_menu_input.h"

#include <QDate>

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class BranvelApp;

void generate_auto_menu(BranvelApp& app, const QSet<QString>& required, bool economic_mode);

// The foods of an automatic menu (engine/menu/auto_menu_input.h); nothing,
// after telling the person under `title`, when no food is left.
std::optional<AutoMenuFoods> auto_menu_foods(BranvelApp& app, const QSet<QString>& required, const QString& title);

// Asks the person for a replacement of `current`, an item of `menu` (the menu
// of `day`), among the ranked alternatives. Nothing when the person cancels,
// or after saying so in a box when there is none or the foods cannot be read.
std::optional<MenuItem> choose_replacement(BranvelApp& app, const QDate& day, const MenuItem& current,
                                           const DayMenu& menu);
