#pragma once
// The automatic menu once the preparation dialog has been accepted: generate,
// fill the cards, bring the shopping list up to date and report. Split out of
// auto_menu so that it can be run (and timed) without any dialog.
#include "engine/menu/auto_menu_input.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class BranvelApp;

void generate_auto_menu(BranvelApp& app, const QSet<QString>& required, bool economic_mode);

// The foods of an automatic menu (engine/menu/auto_menu_input.h); nothing,
// after telling the person under `title`, when no food is left.
std::optional<AutoMenuFoods> auto_menu_foods(BranvelApp& app, const QSet<QString>& required, const QString& title);
