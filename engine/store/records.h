#pragma once
// Records the personal store hands to the rest of the engine.
#include "engine/foundation/menu_item.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// A saved day as loaded: exactly meal_count meal lists, each in saving order.
struct DayRecord {
    int target_kcal = 0;
    int meal_count = 0;
    QList<int> distribution;
    QString notes;
    int pica_kcal = 0;
    QString feedback;
    DayMenu items;
};

struct GoodWeek {
    QString monday;
    QString note;
};

// How the last rated days went: levels 0, 1 or 2.
struct FeedbackProfile {
    int hunger_level = 0;
    int ease_level = 0;
    int hungry_days = 0;
    int hard_days = 0;
    int good_days = 0;
    QString last_feedback;
};

// Item rows of one week, the given day left out: food code → rows and
// Spanish category → rows.
struct WeekUsage {
    QHash<QString, int> food_counts;
    QHash<QString, int> category_counts;
};

struct HistoryRow {
    QString day;
    int target_kcal = 0;
    int pica_kcal = 0;
    QString feedback;
    QString notes;
    double food_kcal = 0.0;
    double total_kcal = 0.0;
};
