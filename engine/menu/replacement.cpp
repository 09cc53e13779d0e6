/*
 * Ranks alternatives for one menu item. replacement_target gathers the item's code, lower-case
 * category, broad family, kcal, the day's codes and the recent codes. build_candidate portions a
 * food to about that kcal, or to its habitual portion when that is close enough, rounds to 5 g and
 * scores it. replacement_candidates runs a same-family pass, adds a penalised pass from other
 * families when too few came out, then sorts and cuts the list.
 */
#include "engine/menu/replacement.h"

#include <algorithm>
#include <cmath>

QString family(const QString& category)
{
    // The first matching check wins, so "frutos secos" counts as FRUITA. The short "ou" is reached
    // only after the earlier checks fail.
    const QString c = category.toLower();
    auto has = [&](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (c.contains(QString::fromUtf8(w))) return true;
        return false;
    };
    if (has({"frut"})) return QStringLiteral("FRUITA");
    if (has({"verd", "hort"})) return QStringLiteral("VERDURA");
    if (has({"láct", "lact"})) return QStringLiteral("LACTI");
    if (has({"cereal"})) return QStringLiteral("CEREAL");
    if (has({"carne", "carn", "pesc", "peix", "huevo", "ou", "legumbr"})) return QStringLiteral("PROTEINA");
    if (has({"aceite", "grasa"})) return QStringLiteral("GREIX");
    if (has({"bebida"})) return QStringLiteral("BEGUDA");
    // Unmatched categories stand for themselves: "Condimentos" gives "CONDIMENTOS".
    return category.trimmed().toUpper();
}

int replacement_grams(double grams)
{
    // NaN becomes 5. Example: 123.4 gives 24.68, which rounds to 25, so 125 g.
    if (std::isnan(grams)) grams = 5.0;
    grams = std::clamp(grams, 5.0, 600.0);
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const int rounded = int(std::nearbyint(grams / 5.0)) * 5;
    return std::max(5, rounded);
}

ReplacementTarget replacement_target(const MenuItem& current, const DayMenu& day, const QSet<QString>& recent)
{
    ReplacementTarget t;
    t.code = current.code_text();
    t.category = current.category.toLower();
    t.family = family(t.category);
    t.kcal = current.kcal;
    for (const Meal& meal : day)
        for (const MenuItem& item : meal)
            if (item.code) t.used_today.insert(*item.code);
    // The current code is excluded even when `day` does not hold it.
    if (current.code) t.used_today.insert(*current.code);
    t.recent = recent;
    return t;
}

std::optional<ReplacementCandidate> build_candidate(const FoodRow& food, const ReplacementTarget& target)
{
    const QString code = food.code();
    if (code.isEmpty() || code == target.code || target.used_today.contains(code)) return std::nullopt;
    const double kcal100 = food.energia_kcal;
    // The negated test also rejects NaN energy.
    if (!(kcal100 > 0)) return std::nullopt;

    // Example: a 200 kcal target with a food at 80 kcal/100 g gives 250 g. Without a positive
    // target kcal, 100 g is used.
    double grams = target.kcal > 0 ? target.kcal * 100.0 / kcal100 : 100.0;
    if (food.racio_habitual_g && *food.racio_habitual_g != 0) {
        const double habitual = *food.racio_habitual_g;
        const double habitual_kcal = kcal100 * habitual / 100.0;
        // The habitual portion wins within max(45, 25 %) of the target. At 200 kcal the tolerance
        // is 50, so a habitual 150 g at 80 kcal (120 kcal) is off by 80, and 250 g stays.
        if (!(target.kcal > 0) ||
            std::abs(habitual_kcal - target.kcal) <= std::max(45.0, 0.25 * target.kcal))
            grams = habitual;
    }

    ReplacementCandidate c;
    c.food = food;
    c.grams = replacement_grams(grams);
    c.kcal = kcal100 * c.grams / 100.0;
    const QString category = food.category().toLower();
    c.family = family(category);
    // The pantry bonus of −1000 outweighs any kcal gap under 1000, and favourites and a match of
    // category or family come next. A recent food is pushed back by 150.
    double score = std::abs(c.kcal - target.kcal);
    if (food.al_rebost) score -= 1000;
    if (food.favorit) score -= 100;
    if (category == target.category)
        score -= 60;
    else if (c.family == target.family)
        score -= 30;
    if (target.recent.contains(code)) score += 150;
    c.score = score;
    return c;
}

QList<ReplacementCandidate> replacement_candidates(const QList<FoodRow>& foods, const ReplacementTarget& target)
{
    QList<ReplacementCandidate> out;
    QSet<QString> taken;
    for (const FoodRow& food : foods) {
        if (family(food.category().toLower()) != target.family) continue;
        if (auto c = build_candidate(food, target)) {
            taken.insert(c->food.code());
            out.append(std::move(*c));
        }
    }
    // The second pass runs only when fewer than 5 came out. It skips codes already taken and stops
    // at 12 in all.
    if (out.size() < 5) {
        for (const FoodRow& food : foods) {
            if (out.size() >= 12) break;
            if (taken.contains(food.code())) continue;
            if (auto c = build_candidate(food, target)) {
                c->score += 500;
                taken.insert(c->food.code());
                out.append(std::move(*c));
            }
        }
    }
    // Being stable, the sort keeps the order of `foods` among equal scores.
    std::stable_sort(out.begin(), out.end(),
                     [](const ReplacementCandidate& a, const ReplacementCandidate& b) { return a.score < b.score; });
    if (out.size() > MAX_REPLACEMENTS) out.resize(MAX_REPLACEMENTS);
    return out;
}

QString food_display_name(const FoodRow& food, const QString& fallback)
{
    if (!food.alimento_cat.trimmed().isEmpty()) return food.alimento_cat;
    const QString es = food.spanish_name();
    return es.isEmpty() ? fallback : es;
}

MenuItem replacement_item(const ReplacementCandidate& candidate)
{
    const FoodRow& food = candidate.food;
    return make_menu_item(food.code(), food_display_name(food, QString()), food.category(), food.per100(),
                          double(candidate.grams));
}
