#pragma once
// The suggestion beside the target box's caption in the main window: the
// suggested kcal target as a link that takes it into the box with one click,
// and a "?" that explains where it comes from. The person's own number stays
// in the box until they take the suggestion. Two links on the caption's line,
// so the side bar keeps its height on a small screen.
#include "engine/reports/energy_plan.h"

#include <QWidget>

#include <optional>

class QLabel;

class TargetSuggestion : public QWidget {
    Q_OBJECT
public:
    explicit TargetSuggestion(QWidget* parent = nullptr);

    // Shows what `plan` suggests; nothing to take when the figures could not
    // be read or do not give a suggestion.
    void show_plan(const std::optional<EnergyPlan>& plan);
    std::optional<int> suggested() const { return suggested_; }
    // The text the "?" shows.
    QString explanation() const { return explanation_; }
    // The link: emits `take` when there is a suggestion.
    void take_suggestion();
    // The "?": an information box with the explanation.
    void explain();

    QLabel* value_label = nullptr;  // "Suggerit: 2.132", a link when there is one
    QLabel* why_label = nullptr;    // "?"

signals:
    // The person took the suggestion.
    void take(int kcal);

private:
    std::optional<int> suggested_;
    QString explanation_;
};
