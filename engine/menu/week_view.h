#pragma once
// One day of a week as the week window and the week's PDF show it: its date,
// meals and foods, and its total against its target in the words and colour
// the main window uses for the difference.
#include "engine/foundation/menu_item.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct WeekViewDay {
    QDate date;
    bool stored = false;     // false: nothing saved for this day
    bool planned = false;    // after today with food: a plan, not yet eaten
    int target_kcal = 0;
    QStringList meal_names;  // one per meal, as the day's cards name them
    DayMenu items;
    double total_kcal = 0.0;  // foods and pica-pica
    QString total_text;       // "1498 / 1500"
    QString balance_text;     // "FALTEN 2 kcal", "EXCÉS 30 kcal", "OBJECTIU ASSOLIT"
    QString color;            // colour of the difference
};
