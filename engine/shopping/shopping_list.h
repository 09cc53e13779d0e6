#pragma once
// What the menu needs and the pantry does not have, for the day shown and for
// its Monday-to-Sunday week, and the products the person took off a list.
// No widgets here: the shopping window and the exports build on these.
#include "engine/cartridge/own_foods.h"
#include "engine/foundation/menu_item.h"
#include "engine/store/records.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class AppRepository;
class FoodRepository;

// The codes of the pantry foods that pass the cartridge's diet filter.
QSet<QString> current_pantry_codes(const FoodRepository& foods);

// Walks the meals in order and their items in order: items without a code or
// with a pantry code are skipped; the first item of a code names the entry
// ("Aliment" when it has no name) and every item of that code adds its grams.
// A recipe of `recipes` asks for its foods instead, each for its share of the
// item's grams (a recipe no longer stored is listed as itself).
// `entries` carries on an earlier walk (the week sums several days).
void add_menu_to_entries(QList<ShoppingEntry>& entries, const DayMenu& menu, const QSet<QString>& pantry,
                         const QHash<QString, Recipe>& recipes = {});

// Orders by lower-case name, compared by code point; equal names keep the
// order in which they were first met.
void sort_shopping_entries(QList<ShoppingEntry>& entries);

// The day's entries from the menu in memory.
QList<ShoppingEntry> day_shopping_entries(const DayMenu& menu, const QSet<QString>& pantry,
                                          const QHash<QString, Recipe>& recipes = {});

// The entries of the week of `day` from the saved days, Monday to Sunday;
// days never saved add nothing. The caller saves the day on screen first so
// that its unsaved changes count.
QList<ShoppingEntry> week_shopping_entries(const AppRepository& store, const QDate& day,
                                           const QSet<QString>& pantry, const QHash<QString, Recipe>& recipes = {});

// The day's entries, after storing them as the day's shopping list.
QList<ShoppingEntry> sync_shopping_list(const AppRepository& store, const FoodRepository& foods, const QDate& day,
                                        const DayMenu& menu);

QDate monday_of_week(const QDate& day);
// "D:YYYY-MM-DD"
QString day_scope_key(const QDate& day);
// "W:" + the week's Monday as YYYY-MM-DD
QString week_scope_key(const QDate& day);

// The entries whose code is not in `codes`, order kept.
QList<ShoppingEntry> without_codes(const QList<ShoppingEntry>& entries, const QSet<QString>& codes);

// The grams in the general form and " g" ("1.5 g", "250 g", "1.23457e+06 g").
QString shopping_amount_text(double grams);

// The count line under the list: rows shown, rows marked, products taken off.
QString shopping_count_line(int rows, int marked, int taken_off);
