#pragma once
// The suggestion under the target box of the main window: the suggested kcal
// target, a button that takes it into the box, and a "?" that explains where
// it comes from. The person's own number stays in the box until they take it.
#include "engine/reports/energy_plan.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

class TargetSuggestion : public QWidget {
    Q_OBJECT
public:
    explicit TargetSuggestion(QWidget* parent = nullptr);

    // Shows what `plan` suggests; nothing when the figures could not be read.
    void show_plan(const std::optional<EnergyPlan>& plan);
    std::optional<int> suggested() const { return suggested_; }
    // The text the "?" shows.
    QString explanation() const { return explanation_; }
    // The "?": an information box with the explanation.
    void explain();

    QLabel* value_label = nullptr;
    QPushButton* take_button = nullptr;
    QPushButton* why_button = nullptr;

signals:
    // The person took the suggestion.
    void take(int kcal);

private:
    std::optional<int> suggested_;
    QString explanation_;
};
