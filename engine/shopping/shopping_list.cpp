/*
 * Builds the shopping entries for a day or for a span of seven days: each menu item becomes grams
 * of a food code, recipes are split into their ingredients, pantry codes are skipped, and the
 * result is sorted by lower-cased name. add_menu_to_entries is the shared accumulator. The day
 * path calls it once on the menu in memory. The seven-day path calls it once per saved day over
 * the same list, so the grams of a code add up across days. sync_shopping_list also stores the
 * day's result, and the scope-key helpers give the keys under which taken-off codes are kept.
 */
#include "engine/shopping/shopping_list.h"
#include "common/plural.h"

#include "engine/cartridge/food_repository.h"
#include "engine/foundation/format.h"
#include "engine/store/app_repository.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

QSet<QString> current_pantry_codes(const FoodRepository& foods)
{
    QSet<QString> codes;
    for (const FoodRow& row : foods.search({.only_pantry = true, .limit = ALL_FOODS_LIMIT})) codes.insert(row.code());
    return codes;
}

void add_menu_to_entries(QList<ShoppingEntry>& entries, const DayMenu& menu, const QSet<QString>& pantry,
                         const QHash<QString, Recipe>& recipes)
{
    QHash<QString, qsizetype> index;
    // The index maps each code already in `entries` to its position, so a code met again in a
    // later meal or day adds to that entry instead of appending a second one.
    for (qsizetype i = 0; i < entries.size(); ++i) index.insert(entries[i].code, i);
    auto add = [&](const QString& code, const QString& item_name, double grams) {
        // Empty codes and pantry codes are dropped here, which also covers recipe ingredients
        // whose trimmed code is empty.
        if (code.isEmpty() || pantry.contains(code)) return;
        auto found = index.constFind(code);
        if (found == index.constEnd()) {
            const QString name = item_name.isEmpty() ? QStringLiteral("Aliment") : item_name;
            entries.append({code, name, 0.0});
            // Inserting returns the iterator of the new position, so the gram step below works the
            // same for a new entry and an existing one.
            found = index.insert(code, entries.size() - 1);
        }
        // Non-finite grams are ignored, but the entry has already been made, so the food is still
        // listed; e.g. items of 100, NaN and 50 g give one entry of 150 g.
        if (std::isfinite(grams)) entries[*found].grams += grams;
    };
    for (const Meal& meal : menu) {
        for (const MenuItem& item : meal) {
            const QString code = item.code_text();
            // Only codes found in `recipes` are split; any other code falls through and is listed
            // as itself.
            if (const auto recipe = recipes.constFind(code); recipe != recipes.cend()) {
                // A dish is bought as the foods it is cooked from.
                for (const RecipeIngredient& part : recipe->share(item.grams)) add(part.code.trimmed(), part.name, part.grams);
                // Skips the dish's own code, so only its ingredients reach the list.
                continue;
            }
            add(code, item.name, item.grams);
        }
    }
}

void sort_shopping_entries(QList<ShoppingEntry>& entries)
{
    // UTF-16 order differs from code point order above U+D7FF, so compare
    // the decoded code points.
    QList<std::pair<std::u32string, ShoppingEntry>> keyed;
    keyed.reserve(entries.size());
    for (const ShoppingEntry& e : entries) {
        // Lower-casing gives a case-insensitive order, and toUcs4 joins surrogate pairs into
        // single code points before comparing.
        const QList<uint> points = e.name.toLower().toUcs4();
        keyed.append({std::u32string(points.begin(), points.end()), e});
    }
    // stable_sort keeps entries with equal lower-case names in first-met order, which is the order
    // of meals, items and days in which they were added.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // `keyed` has exactly entries.size() elements, so copying back by index rewrites every entry
    // in sorted order.
    for (qsizetype i = 0; i < entries.size(); ++i) entries[i] = keyed[i].second;
}

QList<ShoppingEntry> day_shopping_entries(const DayMenu& menu, const QSet<QString>& pantry,
                                          const QHash<QString, Recipe>& recipes)
{
    QList<ShoppingEntry> entries;
    add_menu_to_entries(entries, menu, pantry, recipes);
    sort_shopping_entries(entries);
    return entries;
}

QList<ShoppingEntry> week_shopping_entries(const AppRepository& store, const QDate& day, const QSet<QString>& pantry,
                                           const QHash<QString, Recipe>& recipes)
{
    return seven_days_shopping_entries(store, monday_of_week(day), pantry, recipes);
}

QList<ShoppingEntry> seven_days_shopping_entries(const AppRepository& store, const QDate& first,
                                                 const QSet<QString>& pantry, const QHash<QString, Recipe>& recipes)
{
    QList<ShoppingEntry> entries;
    // The span is `first` plus the six following days; addDays carries across month and year ends.
    for (int offset = 0; offset < 7; ++offset) {
        // Days are looked up by their ISO date text, and a day with no stored record adds nothing.
        const auto record = store.load_day(first.addDays(offset).toString(Qt::ISODate));
        if (record) add_menu_to_entries(entries, record->items, pantry, recipes);
    }
    // Sorting once at the end is enough, because each add_menu_to_entries call rebuilds its code
    // index from the list as it stands.
    sort_shopping_entries(entries);
    return entries;
}

QList<ShoppingEntry> sync_shopping_list(const AppRepository& store, const FoodRepository& foods, const QDate& day,
                                        const DayMenu& menu)
{
    // The pantry and the recipe book are read from `foods` on every call, so the stored list
    // follows the current pantry.
    const QList<ShoppingEntry> entries = day_shopping_entries(menu, current_pantry_codes(foods), foods.recipe_book());
    // The list is stored before it is returned; if storing throws, the caller gets no entries.
    store.save_shopping_list(day.toString(Qt::ISODate), entries);
    return entries;
}

// dayOfWeek runs from 1 for Monday to 7 for Sunday, so the step is 0 to -6; e.g. a Thursday (4)
// moves back 3 days.
QDate monday_of_week(const QDate& day) { return day.addDays(1 - day.dayOfWeek()); }

QString day_scope_key(const QDate& day) { return QStringLiteral("D:") + day.toString(Qt::ISODate); }

// Every day of one week maps to the same key, and it equals seven_days_scope_key only when the
// span starts on that Monday.
QString week_scope_key(const QDate& day) { return seven_days_scope_key(monday_of_week(day)); }

QString seven_days_scope_key(const QDate& first) { return QStringLiteral("W:") + first.toString(Qt::ISODate); }

QList<ShoppingEntry> without_codes(const QList<ShoppingEntry>& entries, const QSet<QString>& codes)
{
    QList<ShoppingEntry> out;
    for (const ShoppingEntry& e : entries)
        if (!codes.contains(e.code)) out.append(e);
    return out;
}

QString shopping_amount_text(double grams)
{
    // The number is formatted by fmt::shown_general, and the translated template holds the unit.
    return QCoreApplication::translate("ShoppingList", "%1 g").arg(fmt::shown_general(grams));
}

QString shopping_count_line(int rows, int marked, int taken_off)
{
    QString line;
    const auto products = [rows] {
        return count_text(rows, QCoreApplication::translate("ShoppingList", "producte"),
                          QCoreApplication::translate("ShoppingList", "productes"));
    };
    // An empty list shows its own line even if marks or taken-off counts exist. count_text is
    // given the count with both the singular and the plural word. The taken-off part is joined
    // after whichever line was chosen.
    if (rows == 0)
        line = QCoreApplication::translate("ShoppingList", "No falta res a la llista.");
    else if (marked > 0)
        line = QCoreApplication::translate("ShoppingList", "%1 a la llista · %2.")
                   .arg(products(), count_text(marked, QCoreApplication::translate("ShoppingList", "marcat"),
                                               QCoreApplication::translate("ShoppingList", "marcats")));
    else
        line = QCoreApplication::translate("ShoppingList", "%1 a la llista.").arg(products());
    if (taken_off > 0)
        line = QCoreApplication::translate("ShoppingList", "%1 · %2 manualment.")
                   .arg(line, count_text(taken_off, QCoreApplication::translate("ShoppingList", "tret"),
                                         QCoreApplication::translate("ShoppingList", "trets")));
    return line;
}
