#pragma once
// The day's kcal target, the number of meals and the share of each meal.
#include "engine/foundation/menu_item.h"

#include <QAbstractSpinBox>
#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QSpinBox;

// The target as typed, bounded to 800–4000: a decimal counts as its whole
// part, unreadable text as 1500.
int bounded_target(const QString& text);

// The item lists of the cards after a change to `count` meals: lists move by
// position and the lists beyond the last meal join the last one.
DayMenu regroup_meals(const DayMenu& meals, int count);

// The target box: free text (so that a wrong entry can be corrected rather
// than silently refused), arrows in steps of 50 within 800–4000. Arrows,
// Return and leaving the box all emit `committed`.
class TargetSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TargetSpinBox(QWidget* parent = nullptr);
    QString text_value() const;
    void set_value(int value);
    void stepBy(int steps) override;

signals:
    // The person settled on a new target (the text may still need bounding).
    void committed();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    StepEnabled stepEnabled() const override;

private:
    // The text last set or committed; editing that ends on it commits nothing.
    QString settled_;
};

// "Editar distribució": one whole percentage per meal, refused unless they
// sum to 100 and none is 0.
class DistributionDialog : public QDialog {
    Q_OBJECT
public:
    DistributionDialog(QWidget* parent, const QStringList& meal_names, const QList<int>& percentages);

    QList<int> values() const;
    void set_values(const QList<int>& values);
    QString total_text() const;
    // The refusal of the current values, or nothing when they may be saved.
    std::optional<QString> check() const;
    // Shows the refusal and stays open, or accepts.
    bool save();

    QList<QSpinBox*> spins;

private:
    void _update_total();
    QLabel* total_;
};
