#pragma once
// The period calculation behind "Control nutricional": totals and daily
// averages of energy and the 39 nutrients over any period, each against its
// reference with a three-colour status, the share of the data really known
// and the latest blood test. Logic only (Qt Core): the window shows what this
// returns, and a test calls it without any widget.
#include "engine/foundation/format.h"
#include "engine/foundation/menu_item.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class AppRepository;

// The day the main window shows, as it stands now.
struct ScreenDay {
    QDate date;
    DayMenu items;     // the meal cards' items, in meal order
    int pica_kcal = 0;  // the live pica-pica
    int target_kcal = 0;  // the kcal target on screen (0: none)
};

// One row of the table, with what the editors need to know about it.
struct NutritionRow {
    QString group;
    QString label;
    QString unit;
    QString ref_key;  // a nutrient column, ENERGY_KEY, or empty (pica-pica)
    bool editable = false;
    double total = 0.0;
    double average = 0.0;
    double coverage = 0.0;
    bool custom = false;  // the reference is the person's own
    QString total_text;
    QString average_text;
    QString reference_text;
    QString status_tag;
    QString status_label;
    QString lab_text;
    QString coverage_text;
};

struct NutritionResult {
    int calendar_days = 0;
    int recorded_days = 0;
    double average_target = 0.0;
    QString summary;
    QString explanation;
    QList<NutritionRow> rows;  // empty when no day was recorded
};

// The target that stands for a day without one: the screen's, else 1500.
int fallback_target(int screen_target);

// The calculation of one period, screen state included, over the days eaten
// by `today` (eaten_days.h). Throws what the store or the cartridge throws.
NutritionResult calculate_nutrition(const AppRepository& repo, const QString& food_db, const QDate& start,
                                    const QDate& end, const ScreenDay& screen, const QDate& today);

// A limit as the reference editor shows it: rounded to 4 decimals, decimal
// comma, no trailing zeros or comma; empty when absent.
QString limit_text(std::optional<double> value);

// A typed limit: trimmed, comma read as a point; `ok` false when not a number.
using TypedLimit = fmt::TypedNumber;
inline TypedLimit parse_limit(const QString& text) { return fmt::parse_typed(text); }
