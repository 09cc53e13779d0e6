/*
 * Turns a day's meals, pica-pica kcal and target into the texts and colours shown for it, and
 * holds small formatting helpers for signed figures, the zero-padded pica-pica total, meal shares,
 * title case and the status line. compute_day_summary sums kcal and macronutrients over every
 * item, adds the pica-pica, picks one of three balance states against a tolerance band and calls
 * count_servings for the food-group lines. Servings are guessed from the lower-cased category by
 * substring, dividing grams by a fixed portion size per group. Nothing here keeps state between
 * calls.
 */
#include "engine/planner/day_summary.h"

#include "common/plural.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

const QString GREEN = palette::green;
const QString DANGER = palette::danger;
const QString SLATE = QStringLiteral("#435267");
const QString BLUE = palette::blue;

QString f0(double v) { return fmt::shown_fixed(v, 0); }
QString f1(double v) { return fmt::shown_fixed(v, 1); }

// Expects a lower-cased name, as count_servings passes it, and matches "pa" or "pan" only as a
// whole word at the start or between spaces. "pa integral" gives a 50 g portion; "pa" alone or at
// the end of the name does not match and counts at 60 g.
bool is_bread(const QString& name)
{
    return name.startsWith(QLatin1String("pa ")) || name.startsWith(QLatin1String("pan ")) ||
           name.contains(QLatin1String(" pa ")) || name.contains(QLatin1String(" pan "));
}

}  // namespace

QString signed_fixed(double value, int decimals)
{
    // The digits come from the absolute value and the sign from the unrounded value's sign bit, so
    // -0.0 gives "-0" while +0.0 gives "+0".
    const QString digits = fmt::shown_fixed(std::fabs(value), decimals);
    return (std::signbit(value) ? QStringLiteral("-") : QStringLiteral("+")) + digits;
}

QString pica_total_text(qint64 total)
{
    // A negative total is padded to five digits before its minus sign, so both cases are six
    // characters wide: 42 gives "000042" and -42 gives "-00042".
    QString digits = QString::number(std::llabs(total)).rightJustified(total < 0 ? 5 : 6, QLatin1Char('0'));
    if (total < 0) digits.prepend(QLatin1Char('-'));
    return QCoreApplication::translate("DaySummary", "%1 kcal").arg(digits);
}

// Example: a target of 2005 at 10% gives exactly 200.5, which rounds to 200 under the default
// rounding mode.
int meal_share(int target, int percentage)
{
    // The product is exact in double, so rounding it halves to even is exact too.
    return static_cast<int>(std::nearbyint(double(target) * percentage / 100.0));
}

QString title_case(const QString& name)
{
    // Splits on single spaces, so runs of spaces leave empty words that are joined back unchanged;
    // the rest of each word is lowered, turning "MIG MATÍ" into "Mig Matí".
    QStringList words = name.split(QLatin1Char(' '));
    for (QString& word : words)
        if (!word.isEmpty()) word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

Servings count_servings(const DayMenu& meals)
{
    // The first matching branch wins, so a category holding both "frut" and "verd" counts as
    // fruit; negative grams count as zero, and a category that matches no branch adds nothing.
    // Example: 300 g of fruit gives 2.0 fruit servings.
    Servings s;
    for (const Meal& meal : meals) {
        for (const MenuItem& item : meal) {
            const QString cat = item.category.toLower();
            const QString name = item.name.toLower();
            const double grams = std::max(0.0, item.grams);
            auto has = [&](const char* part) { return cat.contains(QString::fromUtf8(part)); };
            if (has("frut")) {
                s.fruit += grams / 150.0;
            } else if (has("verd") || has("hort")) {
                s.vegetables += grams / 150.0;
            } else if (has("láct") || has("lact")) {
                // Cheese is told apart by its name: 80 g of a cheese counts 2.0 dairy servings,
                // while 250 g of another dairy food also counts 2.0.
                const bool cheese = name.contains(QLatin1String("formatge")) || name.contains(QLatin1String("queso")) ||
                                    name.contains(QLatin1String("burgos")) || name.contains(QLatin1String("reques"));
                s.dairy += grams / (cheese ? 40.0 : 125.0);
            } else if (has("carne") || has("carn") || has("pesc") || has("peix")) {
                s.protein += grams / 100.0;
            } else if (has("huevo") || has("ou")) {
                s.protein += grams / 60.0;
            } else if (has("legumbr")) {
                s.protein += grams / 70.0;
            } else if (has("cereal")) {
                s.cereals += grams / (is_bread(name) ? 50.0 : 60.0);
            }
        }
    }
    return s;
}

DaySummary compute_day_summary(const DayMenu& meals, int pica, int target)
{
    DaySummary d;
    double food = 0, protein = 0, carbs = 0, fat = 0, fiber = 0;
    // An empty menu can never be complete; any meal without items clears this below.
    bool every_meal_filled = !meals.isEmpty();
    for (const Meal& meal : meals) {
        if (meal.isEmpty()) every_meal_filled = false;
        for (const MenuItem& item : meal) {
            food += item.kcal;
            protein += item.protein;
            carbs += item.carbs;
            fat += item.fat;
            fiber += item.fiber;
        }
    }
    const double total = food + pica;
    // Positive while kcal are still missing, negative once the target is passed.
    const double diff = target - total;
    d.food_kcal = food;
    d.total_kcal = total;

    // The spaces line the figures up in a column.
    d.summary = QCoreApplication::translate("DaySummary",
                                            "Kcal menjades:   %1\n"
                                            "Pica-pica:          %2\n"
                                            "Objectiu:          %3\n"
                                            "Diferència:       %4 kcal")
                    .arg(f0(food), f0(pica), QString::number(target), signed_fixed(diff, 0));

    d.live_kcal = f0(total) + QStringLiteral(" / ") + QString::number(target);
    // The tolerance is 2% of the target but never under 25 kcal: 2000 gives 40, 1000 gives 25.
    const double band = std::max(25.0, target * 0.02);
    // With a target of 2000: a total of 2010 is an excess; 1970 leaves 30 ≤ 40, so it is green
    // with "FALTEN 30 kcal"; exactly 2000 is "OBJECTIU ASSOLIT"; 1900 leaves 100 and stays
    // neutral.
    if (total > target) {
        d.live_balance = QCoreApplication::translate("DaySummary", "EXCÉS %1 kcal").arg(f0(total - target));
        d.balance_color = DANGER;
        d.live_color = DANGER;
    } else if (diff <= band) {
        d.live_balance = diff > 0 ? QCoreApplication::translate("DaySummary", "FALTEN %1 kcal").arg(f0(diff))
                                  : QCoreApplication::translate("DaySummary", "OBJECTIU ASSOLIT");
        d.balance_color = GREEN;
        d.live_color = GREEN;
    } else {
        d.live_balance = QCoreApplication::translate("DaySummary", "FALTEN %1 kcal").arg(f0(diff));
        d.balance_color = SLATE;
        d.live_color = BLUE;
    }

    d.macros = QCoreApplication::translate("DaySummary",
                                           "Proteïnes:  %1 g\n"
                                           "Greixos:      %2 g\n"
                                           "Hidrats:      %3 g\n"
                                           "Fibra:         %4 g")
                   .arg(f1(protein), f1(fat), f1(carbs), f1(fiber));

    const Servings s = count_servings(meals);
    d.groups = QCoreApplication::translate("DaySummary",
                                           "Racions aprox.  Fruita: %1   ·   Verdura: %2\n"
                                           "Làctics: %3   ·   Proteïna: %4\n"
                                           "Cereals: %5")
                   .arg(f1(s.fruit), f1(s.vegetables), f1(s.dairy), f1(s.protein), f1(s.cereals));

    // Needs every meal filled, a positive target and a total within 10% either side, inclusive: a
    // 2000 target accepts 1800 to 2200.
    d.complete = every_meal_filled && target > 0 && target * 0.9 <= total && total <= target * 1.1;
    d.pica_today = QCoreApplication::translate("DaySummary", "%1 kcal").arg(QString::number(pica));
    return d;
}

QString status_line(const QString& diet_name, const CartridgeCounts& counts, int pantry, const QString& day_dmy,
                    const QString& cartridge_file, const QString& version)
{
    // Only the diet count gets its noun with plural; the automatic and pantry counts are bare
    // numbers, and a missing version shows "?".
    return QCoreApplication::translate("DaySummary",
                                       "Cartutx %1: %2 · Auto: %3 · Rebost: %4     |     Dia: %5     |     %6 · V%7")
        .arg(diet_name,
             count_text(counts.diet, QCoreApplication::translate("DaySummary", "aliment"),
                        QCoreApplication::translate("DaySummary", "aliments")),
             QString::number(counts.automatic), QString::number(pantry), day_dmy, cartridge_file,
             version.isEmpty() ? QStringLiteral("?") : version);
}
