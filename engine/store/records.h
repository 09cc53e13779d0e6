#pragma once
// Records the personal store hands to the rest of the engine.
#include "engine/foundation/menu_item.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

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

// What a saved day is for the figures (the rule is in eaten_days.h): eaten
// (up to today, with food or pica-pica), empty, or planned (after today).
enum class DayKind { empty, eaten, planned };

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
    double food_kcal = 0.0;  // items of the meals below the day's meal count
    double total_kcal = 0.0;
    DayKind kind = DayKind::empty;
};

// --- Body, nutrition and shopping records -------------------------------

struct WeightRow {
    QString day;
    double weight = 0.0;
};

// Centimetres; absent where the person left the field empty.
struct MeasurementRow {
    QString day;
    std::optional<double> cintura;
    std::optional<double> maluc;
    std::optional<double> pit;
    std::optional<double> cuixa;
    std::optional<double> brac;
    QString altres;
};

struct PeriodDayRow {
    QString day;
    int target_kcal = 0;  // 0 when the stored value is absent
    int pica_kcal = 0;    // 0 when the stored value is absent
};

// One saved item as stored. `nutrition_json` is empty for items merged from
// older files (and in the period report, which does not read it).
struct PeriodItemRow {
    QString day;
    int meal_index = 0;
    std::optional<QString> food_code;
    QString food_name;
    double grams = 0.0;
    double kcal = 0.0;
    double protein = 0.0;
    double carbs = 0.0;
    double fat = 0.0;
    double fiber = 0.0;
    QString category;
    QByteArray nutrition_json;  // UTF-8, as stored
};

struct NutritionPeriodRows {
    QList<PeriodDayRow> days;    // by date
    QList<PeriodItemRow> items;  // by day, meal index and saving order
};

struct NutritionTarget {
    std::optional<double> min;
    std::optional<double> max;
    QString unit;
};

struct LabResult {
    QString nutrient_key;
    QString analysis_date;
    double value = 0.0;
    QString unit;
    QString note;
    qint64 id = 0;
};

// One product of a shopping list as the list window passes it.
struct ShoppingEntry {
    QString code;
    QString name;
    double grams = 0.0;
};

// --- Reports -----------------------------------------------------------

struct ReportBounds {
    std::optional<QString> first;
    std::optional<QString> last;
};

// Days rated exactly "Bé", "He tingut gana" and "M'ha costat".
struct FeedbackCounts {
    int good = 0;
    int hungry = 0;
    int hard = 0;
};

// One saved day with the sums of the items in its meals (those below its
// meal count, as a loaded day shows them) and its kind.
struct ReportDayRow {
    QString day;
    int target_kcal = 0;
    int meal_count = 0;
    QString distribution;  // as stored
    int pica_kcal = 0;
    QString feedback;
    QString notes;
    double food_kcal = 0.0;
    double protein = 0.0;
    double carbs = 0.0;
    double fat = 0.0;
    double fiber = 0.0;
    double total_kcal = 0.0;
    int items = 0;  // items in the meals
    DayKind kind = DayKind::empty;
};

struct FoodUsageRow {
    QString food_code;  // empty when missing
    QString food_name;
    QString category;   // empty when missing
    int n = 0;
    double grams = 0.0;
    double kcal = 0.0;
};

// Figures over the eaten days of the period only.
struct ReportSummary {
    int days = 0;  // eaten days
    int days_planned = 0;
    int days_at_or_below = 0;
    std::optional<double> avg_kcal;
    int pica_total = 0;
    std::optional<double> avg_protein;
    std::optional<double> avg_carbs;
    std::optional<double> avg_fat;
    std::optional<double> avg_fiber;
    FeedbackCounts feedback;
    std::optional<double> first_weight;
    std::optional<double> last_weight;
    std::optional<double> weight_change;
};

struct PeriodReport {
    QString start;
    QString end;
    ReportSummary summary;
    QList<ReportDayRow> daily;  // eaten and planned days, and days with words only
    // Items of the listed days, in meals below each day's meal count.
    QMap<QString, QList<PeriodItemRow>> items_by_day;
    QList<WeightRow> weights;
    QList<MeasurementRow> measurements;
    QList<GoodWeek> good_weeks;
    QList<FoodUsageRow> food_usage;  // over the eaten days
};

struct ProgressSummary {
    std::optional<double> first_weight;
    std::optional<double> current_weight;
    std::optional<double> weight_change;
    std::optional<double> change_7;
    std::optional<double> change_30;
    int days = 0;  // eaten days
    int days_planned = 0;
    int days_at_or_below = 0;
    std::optional<double> avg_kcal;
    int pica_total = 0;
    FeedbackCounts feedback;
    QList<HistoryRow> recent_days;  // last 30 eaten days, oldest first
    QList<WeightRow> weights;       // last 60 weights, oldest first
};
