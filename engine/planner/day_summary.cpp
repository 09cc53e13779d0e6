#include "engine/planner/day_summary.h"

#include "common/plural.h"
#include "engine/foundation/format.h"
#include "engine/foundation/palette.h"

#include <algorithm>
#include <cmath>

namespace {

const QString GREEN = palette::green;
const QString DANGER = palette::danger;
const QString SLATE = QStringLiteral("#435267");
const QString BLUE = palette::blue;

QString f0(double v) { return fmt::shown_fixed(v, 0); }
QString f1(double v) { return fmt::shown_fixed(v, 1); }

bool is_bread(const QString& name)
{
    return name.startsWith(QLatin1String("pa ")) || name.startsWith(QLatin1String("pan ")) ||
           name.contains(QLatin1String(" pa ")) || name.contains(QLatin1String(" pan "));
}

}  // namespace

QString signed_fixed(double value, int decimals)
{
    const QString digits = fmt::shown_fixed(std::fabs(value), decimals);
    return (std::signbit(value) ? QStringLiteral("-") : QStringLiteral("+")) + digits;
}

QString pica_total_text(qint64 total)
{
    QString digits = QString::number(std::llabs(total)).rightJustified(total < 0 ? 5 : 6, QLatin1Char('0'));
    if (total < 0) digits.prepend(QLatin1Char('-'));
    return digits + QStringLiteral(" kcal");
}

int meal_share(int target, int percentage)
{
    // The product is exact in double, so rounding it halves to even is exact too.
    return static_cast<int>(std::nearbyint(double(target) * percentage / 100.0));
}

QString title_case(const QString& name)
{
    QStringList words = name.split(QLatin1Char(' '));
    for (QString& word : words)
        if (!word.isEmpty()) word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

Servings count_servings(const DayMenu& meals)
{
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
    const double diff = target - total;
    d.food_kcal = food;
    d.total_kcal = total;

    auto sp = [](int n) { return QString(n, QLatin1Char(' ')); };
    d.summary = QStringLiteral("Kcal menjades:") + sp(3) + f0(food) + QStringLiteral("\nPica-pica:") + sp(10) + f0(pica) +
                QStringLiteral("\nObjectiu:") + sp(10) + QString::number(target) + QStringLiteral("\nDiferència:") +
                sp(7) + signed_fixed(diff, 0) + QStringLiteral(" kcal");

    d.live_kcal = f0(total) + QStringLiteral(" / ") + QString::number(target);
    const double band = std::max(25.0, target * 0.02);
    if (total > target) {
        d.live_balance = QStringLiteral("EXCÉS ") + f0(total - target) + QStringLiteral(" kcal");
        d.balance_color = DANGER;
        d.live_color = DANGER;
    } else if (diff <= band) {
        d.live_balance = diff > 0 ? QStringLiteral("FALTEN ") + f0(diff) + QStringLiteral(" kcal")
                                  : QStringLiteral("OBJECTIU ASSOLIT");
        d.balance_color = GREEN;
        d.live_color = GREEN;
    } else {
        d.live_balance = QStringLiteral("FALTEN ") + f0(diff) + QStringLiteral(" kcal");
        d.balance_color = SLATE;
        d.live_color = BLUE;
    }

    d.macros = QStringLiteral("Proteïnes:") + sp(2) + f1(protein) + QStringLiteral(" g\nGreixos:") + sp(6) + f1(fat) +
               QStringLiteral(" g\nHidrats:") + sp(6) + f1(carbs) + QStringLiteral(" g\nFibra:") + sp(9) + f1(fiber) +
               QStringLiteral(" g");

    const Servings s = count_servings(meals);
    const QString dot = QStringLiteral("   ·   ");
    d.groups = QStringLiteral("Racions aprox.") + sp(2) + QStringLiteral("Fruita: ") + f1(s.fruit) + dot +
               QStringLiteral("Verdura: ") + f1(s.vegetables) + QStringLiteral("\nLàctics: ") + f1(s.dairy) + dot +
               QStringLiteral("Proteïna: ") + f1(s.protein) + QStringLiteral("\nCereals: ") + f1(s.cereals);

    d.complete = every_meal_filled && target > 0 && target * 0.9 <= total && total <= target * 1.1;
    d.pica_today = QString::number(pica) + QStringLiteral(" kcal");
    return d;
}

QString status_line(const QString& diet_name, const CartridgeCounts& counts, int pantry, const QString& day_dmy,
                    const QString& cartridge_file, const QString& version)
{
    const QString bar = QStringLiteral("     |     ");
    return QStringLiteral("Cartutx %1: %2 · Auto: %3 · Rebost: %4")
               .arg(diet_name)
               .arg(count_text(counts.diet, QStringLiteral("aliment"), QStringLiteral("aliments")))
               .arg(counts.automatic)
               .arg(pantry) +
           bar + QStringLiteral("Dia: ") + day_dmy + bar + cartridge_file + QStringLiteral(" · V") +
           (version.isEmpty() ? QStringLiteral("?") : version);
}
