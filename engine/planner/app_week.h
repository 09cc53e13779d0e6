#pragma once
// The week of automatic menus as the main window runs it: generate and save
// the seven days from the day on screen, then show them in the week window,
// from which a day opens, a food is replaced, the week's shopping list opens
// and the week is printed.
#include "engine/menu/week_view.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class AppRepository;
class BranvelApp;
class WeekWindow;

// After the preparation dialog closed with "GENERAR SETMANA". Returns the week
// window it opened, or null when nothing was generated.
WeekWindow* generate_auto_week(BranvelApp& app, const QSet<QString>& required, bool economic_mode);

// The week window for the seven days from `start`, shown and owned by the main window.
WeekWindow* open_week_window(BranvelApp& app, const QDate& start);

// The seven days from `start` as stored, with each day's total and the
// difference from its target in the main window's words and colours.
QList<WeekViewDay> load_week_view(const AppRepository& store, const QDate& start, const QDate& today);

// "PDF" of the week: written in the exports folder and opened when done.
void export_week_menu_pdf(BranvelApp& app, const QDate& start);

// Replaces one food of a stored day with the ranked alternative the person
// picks; true when the day changed.
bool replace_week_food(BranvelApp& app, const QDate& day, int meal_index, int item_index);
