#pragma once
// Alternatives for one item of the day ("CANVIAR"): every food the diet admits,
// portioned to about the item's kcal and ranked so that what is at home comes
// first, then favourites, then foods of the same category or family. Paused
// and required foods of the automatic menu play no part here.
#include "engine/cartridge/food_row.h"
#include "engine/foundation/menu_item.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct ReplacementCandidate {
    FoodRow food;
    int grams = 0;       // multiple of 5, 5 to 600
    double kcal = 0.0;   // at `grams`
    QString family;
    double score = 0.0;  // lower is better
};

// The broad family of a cartridge category ("FRUITA", "PROTEINA", …; any
// other category stands for itself, upper-cased).
QString family(const QString& category);

// Limits to 5–600 g, then rounds to a multiple of 5 (halves to the even
// multiple: 12.5 → 10, 17.5 → 20) and never below 5.
int replacement_grams(double grams);

// What the item being replaced brings to the ranking.
struct ReplacementTarget {
    QString code;
    QString category;  // lower case
    QString family;
    double kcal = 0.0;
    QSet<QString> used_today;  // codes of every item of the day, the current one included
    QSet<QString> recent;      // codes eaten in the last days
};

ReplacementTarget replacement_target(const MenuItem& current, const DayMenu& day, const QSet<QString>& recent);

// Absent when the food cannot stand in for the item (no code, the item's own
// food, already in the day, or no energy).
std::optional<ReplacementCandidate> build_candidate(const FoodRow& food, const ReplacementTarget& target);

// The most alternatives a replacement offers (the help box says so too).
inline constexpr int MAX_REPLACEMENTS = 30;

// Same-family foods first; when fewer than 5 come out, others are added (each
// 500 worse) up to 12 in all. Sorted by score, equal scores in search order,
// at most MAX_REPLACEMENTS.
QList<ReplacementCandidate> replacement_candidates(const QList<FoodRow>& foods, const ReplacementTarget& target);

// The item that takes the replaced one's place.
MenuItem replacement_item(const ReplacementCandidate& candidate);

// The name a food shows in lists: Catalan, else Spanish, else `fallback`.
QString food_display_name(const FoodRow& food,
                          const QString& fallback = QCoreApplication::translate("Replacement", "Aliment"));
