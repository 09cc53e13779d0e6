/*
 * Generates a week of menus in memory, so each day sees the days before it, and saves the
 * generated days together. WeekHistory keeps stored usage rows keyed by ISO day. generate_week
 * loads rows covering the run's look-back and weeks, and builds each day's generator inputs from
 * that history. After each day is generated, replace_day writes its menu back so later days count
 * it. Kept days are only read from the store, and save_week turns the generated days into one
 * save_days call, carrying over notes and pica-pica.
 */
#include "engine/menu/week_plan.h"

#include "engine/foundation/dates.h"

#include <algorithm>
#include <optional>
#include <random>

WeekHistory::WeekHistory(const QList<UsageRow>& rows)
{
    // ISO day strings sort in date order in the QMap, so the lowerBound scans below walk the days
    // chronologically.
    for (const UsageRow& row : rows) by_day_[row.day].append(row);
}

void WeekHistory::replace_day(const QString& day, const DayMenu& menu)
{
    QList<UsageRow>& rows = by_day_[day];
    // Clearing first means only the latest menu of a day counts; an empty menu still leaves an
    // empty entry.
    rows.clear();
    for (const Meal& meal : menu)
        for (const MenuItem& item : meal) rows << UsageRow{day, item.code, item.category};
}

QSet<QString> WeekHistory::recent_food_codes(const QString& before, int days_back) const
{
    QSet<QString> codes;
    if (days_back <= 0) return codes;
    // The window runs from days_back days before `before` up to the day before it: with days_back
    // 3, a Thursday reads Monday to Wednesday. Rows without a code add nothing.
    const QDate end = QDate::fromString(before, Qt::ISODate);
    const QString first = iso(end.addDays(-days_back));
    for (auto it = by_day_.lowerBound(first); it != by_day_.cend() && it.key() < before; ++it)
        for (const UsageRow& row : it.value())
            if (row.code) codes.insert(*row.code);
    return codes;
}

WeekUsage WeekHistory::week_usage(const QString& day) const
{
    const QDate date = QDate::fromString(day, Qt::ISODate);
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so this steps back to the week's Monday; a
    // Sunday goes back six days. `end` is the next Monday, excluded.
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    const QString end = iso(monday.addDays(7));
    WeekUsage usage;
    for (auto it = by_day_.lowerBound(iso(monday)); it != by_day_.cend() && it.key() < end; ++it) {
        // The day itself is skipped, so its own earlier rows never count against the menu being
        // made for it.
        if (it.key() == day) continue;
        for (const UsageRow& row : it.value()) {
            if (row.code && !row.code->isEmpty()) ++usage.food_counts[*row.code];
            if (!row.category.isEmpty()) ++usage.category_counts[row.category];
        }
    }
    return usage;
}

QList<QDate> week_dates(const QDate& start)
{
    QList<QDate> dates;
    for (int i = 0; i < WEEK_DAYS; ++i) dates << start.addDays(i);
    return dates;
}

QList<QDate> week_days_with_foods(const AppRepository& store, const QDate& start)
{
    QList<QDate> out;
    for (const QDate& date : week_dates(start)) {
        // A stored day whose meals are all empty doesn't count.
        const std::optional<DayRecord> record = store.load_day(iso(date));
        if (!record) continue;
        const bool any = std::any_of(record->items.cbegin(), record->items.cend(),
                                     [](const Meal& meal) { return !meal.isEmpty(); });
        if (any) out << date;
    }
    return out;
}

MenuGeneratorInputs stored_history_inputs(const AppRepository& store, const QString& day, int avoid_repeat_days,
                                          bool economic_mode)
{
    MenuGeneratorInputs inputs;
    // Must stay in step with the inputs generate_week builds from WeekHistory, so a week run and a
    // single day read the same history.
    inputs.recent_codes = store.recent_food_codes(day, avoid_repeat_days);
    inputs.recent_14_codes = store.recent_food_codes(day, 14);
    const WeekUsage usage = store.week_usage(day);
    inputs.weekly_food_counts = usage.food_counts;
    inputs.weekly_category_counts = usage.category_counts;
    inputs.feedback_profile = store.feedback_profile(day, 10);
    inputs.economic_mode = economic_mode;
    return inputs;
}

QList<WeekDay> generate_week(const AppRepository& store, const QList<FoodRow>& foods,
                             const QList<FoodRow>& required, const QDate& start, const WeekSettings& settings,
                             const QSet<QDate>& keep, MenuGenerator::Engine* engine)
{
    const QList<QDate> dates = week_dates(start);
    // Everything the seven days can look back on: the recent-food window of
    // the first day and the Monday-to-Sunday weeks the run touches.
    const int look_back = std::max(14, settings.avoid_repeat_days);
    const QDate last = dates.last();
    // `from` is the earlier of the look-back start and the Monday of the start's week. `to` is the
    // Sunday of the last date's week. Starting on a Wednesday with look_back 14, `from` is 14 days
    // back and `to` is the Sunday after the following Tuesday.
    const QDate from = std::min(start.addDays(-look_back), start.addDays(1 - start.dayOfWeek()));
    const QDate to = last.addDays(7 - last.dayOfWeek());
    WeekHistory history(store.usage_rows(iso(from), iso(to)));

    std::optional<MenuGenerator> generator;
    QList<WeekDay> week;
    for (const QDate& date : dates) {
        WeekDay day;
        day.date = date;
        const QString key = iso(date);
        // A kept day is copied from the store as it is, and its rows are already in the history.
        // Without a stored record its menu stays empty.
        if (keep.contains(date)) {
            const std::optional<DayRecord> record = store.load_day(key);
            if (record) day.menu = record->items;
            week << day;
            continue;
        }
        MenuGeneratorInputs inputs;
        inputs.recent_codes = history.recent_food_codes(key, settings.avoid_repeat_days);
        inputs.recent_14_codes = history.recent_food_codes(key, 14);
        const WeekUsage usage = history.week_usage(key);
        inputs.weekly_food_counts = usage.food_counts;
        inputs.weekly_category_counts = usage.category_counts;
        // Ratings belong to the days and a run never changes one, so the
        // stored ones are exactly what a day-by-day run would read.
        inputs.feedback_profile = store.feedback_profile(key, 10);
        inputs.economic_mode = settings.economic_mode;

        // One generator for the whole week, restarted for each day with that
        // day's history: the same as a new one, without preparing every food again.
        MenuGenerator::Engine day_engine = engine ? MenuGenerator::Engine((*engine)()) : MenuGenerator::fresh_engine();
        if (!generator)
            generator.emplace(foods, inputs, std::move(day_engine));
        else
            generator->restart(inputs, std::move(day_engine));
        GeneratedDay generated = generator->generate(settings.total_kcal, settings.meal_count, settings.distribution);
        generator->apply_required_foods(generated.menu, generated.targets, settings.meal_count, required);
        // Putting the finished menu, required foods included, into the history lets the following
        // days avoid its foods and count them in the week.
        history.replace_day(key, generated.menu);
        day.generated = true;
        day.menu = std::move(generated.menu);
        day.targets = std::move(generated.targets);
        week << day;
    }
    return week;
}

void save_week(const AppRepository& store, const QList<WeekDay>& days, const WeekSettings& settings)
{
    QList<DaySave> saves;
    for (const WeekDay& day : days) {
        // Kept days are never rewritten.
        if (!day.generated) continue;
        DaySave save;
        save.day = iso(day.date);
        save.target = settings.total_kcal;
        save.meal_count = settings.meal_count;
        save.distribution = settings.distribution;
        save.items = day.menu;
        if (const std::optional<DayRecord> record = store.load_day(save.day)) {
            save.notes = record->notes;
            save.pica_kcal = record->pica_kcal;
        }
        saves << save;
    }
    // All days go in one call; with none generated the store is not touched.
    if (!saves.isEmpty()) store.save_days(saves);
}
