#pragma once
// The automatic menu once the preparation dialog has been accepted: generate,
// fill the cards, bring the shopping list up to date and report. Split out of
// auto_menu so that it can be run (and timed) without any dialog.
#include <QSet>
#include <QString>

class BranvelApp;

void generate_auto_menu(BranvelApp& app, const QSet<QString>& required, bool economic_mode);

// The setting `avoid_repeat_days` as a whole number (3 when unset or unreadable).
int avoid_repeat_days(const BranvelApp& app);
