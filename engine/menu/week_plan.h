#pragma once
// A whole week of automatic menus in one go: seven days from a start date,
// each generated exactly as if the person had generated and saved the days
// before it one by one. The history each day reads (recent foods, the week's
// counters and families) includes the days made earlier in the same run, and
// the days the person chose to keep count as they are stored.
//
// Nothing is written while the week is generated: `save_week` stores every
// generated day in one transaction, so a failure leaves every day as it was.
#include "engine/cartridge/food_row.h"
#include "engine/menu/menu_generator.h"
#include "engine/store/app_repository.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

inline constexpr int WEEK_DAYS = 7;

// What every day of the week takes from the screen and the preparation dialog.
struct WeekSettings {
    int total_kcal = 0;
    int meal_count = 3;
    QList<int> distribution;
    int avoid_repeat_days = 3;
    bool economic_mode = false;
};

struct WeekDay {
    QDate date;
    bool generated = false;  // false: a day the person kept as stored
    DayMenu menu;            // the new menu, or the stored one of a kept day
    QList<int> targets;      // meal targets of a generated day
};

// The stored item rows around a week, with the days generated so far laid
// over them, answering the same questions the store answers about saved days.
class WeekHistory {
public:
    explicit WeekHistory(const QList<UsageRow>& rows);
    // The day's rows become those of `menu`, as saving it would leave them.
    void replace_day(const QString& day, const DayMenu& menu);
    // Same meaning as AppRepository::recent_food_codes and week_usage.
    QSet<QString> recent_food_codes(const QString& before, int days_back) const;
    WeekUsage week_usage(const QString& day) const;

private:
    QMap<QString, QList<UsageRow>> by_day_;
};

// The seven dates from `start`.
QList<QDate> week_dates(const QDate& start);

// The dates of the seven from `start` whose stored day shows at least one food.
QList<QDate> week_days_with_foods(const AppRepository& store, const QDate& start);

// The generator's inputs for `day` read from the saved history, as the
// single-day automatic menu reads them.
MenuGeneratorInputs stored_history_inputs(const AppRepository& store, const QString& day, int avoid_repeat_days,
                                          bool economic_mode);

// Generates the seven days from `start`; the dates in `keep` are left as
// stored. `foods` are the foods the generator may use (paused ones already
// left out), `required` those forced into every generated day. Each day's
// generator draws from an engine seeded from `engine` when given (tests),
// from the operating system's entropy otherwise. Throws AppError with the
// Catalan text of the first day that fails; nothing is stored.
QList<WeekDay> generate_week(const AppRepository& store, const QList<FoodRow>& foods,
                             const QList<FoodRow>& required, const QDate& start, const WeekSettings& settings,
                             const QSet<QDate>& keep = {}, MenuGenerator::Engine* engine = nullptr);

// Stores every generated day as saving the day stores it (snapshots
// included), keeping the notes, pica-pica and rating each day already had.
// One transaction: on any failure no day changes and the error reaches the caller.
void save_week(const AppRepository& store, const QList<WeekDay>& days, const WeekSettings& settings);
