/*
 * Turns typed kcal targets into bounded whole numbers, regroups the meal lists when the number of
 * meals changes, and provides the two distribution controls: a spin box with free text whose
 * arrows step by 50, and a dialog with one spin box per meal. TargetSpinBox remembers the last
 * settled text, so only a changed entry emits committed. DistributionDialog updates its total
 * label whenever any spin box changes, and it accepts only once check() passes.
 */
#include "engine/planner/distribution.h"

#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/format.h"
#include "engine/foundation/amount_bounds.h"
#include "engine/foundation/palette.h"
#include "engine/widgets/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

int bounded_target(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    long long value = t.toLongLong(&ok);
    // Whole numbers take the fast path. Anything else is read as a typed decimal and truncated
    // toward zero, so "2150.7" gives 2150 before bounding. The ±1e12 clamp keeps the double inside
    // long long range for the cast. Text that reads as nothing falls back to 1500.
    if (!ok) {
        const fmt::TypedNumber real = fmt::parse_typed(t);
        if (real.ok && real.value)
            value = static_cast<long long>(std::clamp(std::trunc(*real.value), -1e12, 1e12));
        else
            value = 1500;
    }
    // Bounding comes last, so "1e20" ends at MAX_TARGET_KCAL and "12" ends at MIN_TARGET_KCAL.
    return static_cast<int>(std::clamp<long long>(value, MIN_TARGET_KCAL, MAX_TARGET_KCAL));
}

DayMenu regroup_meals(const DayMenu& meals, int count)
{
    // Example: going from five lists to three keeps lists 0–2 and adds lists 3 and 4 into list 2;
    // going from two lists to four appends two empty meals. count must be at least 1 whenever
    // lists are dropped, since they join kept[count - 1].
    DayMenu kept = meals.mid(0, count);
    for (int i = count; i < meals.size(); ++i) kept[count - 1] += meals[i];
    while (kept.size() < count) kept.append(Meal{});
    return kept;
}

TargetSpinBox::TargetSpinBox(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAlignment(Qt::AlignCenter);
    setKeyboardTracking(false);
    // Editing finishes on Return and also whenever the field loses focus: only
    // a text the person changed is a new target. A value put here by loading a
    // day is not, and must not reach the settings.
    connect(this, &QAbstractSpinBox::editingFinished, this, guarded([this]() {
        if (text_value() == settled_) return;
        settled_ = text_value();
        emit committed();
    }));
}

QString TargetSpinBox::text_value() const { return lineEdit()->text(); }

void TargetSpinBox::set_value(int value)
{
    lineEdit()->setText(QString::number(value));
    // Recording the text as settled means the editingFinished that follows focus loss sees no
    // change, so a loaded value is not committed.
    settled_ = text_value();
}

void TargetSpinBox::stepBy(int steps)
{
    // Steps start from the bounded reading of whatever is typed: "abc" steps from 1500, and one
    // step up from 3980 stops at MAX_TARGET_KCAL. set_value settles the new text before committed
    // is emitted, so leaving the box afterwards does not commit it twice.
    const int value = std::clamp(bounded_target(text_value()) + 50 * steps, MIN_TARGET_KCAL, MAX_TARGET_KCAL);
    set_value(value);
    emit committed();
}

// Every text is acceptable, so a wrong entry stays in the box to be corrected; bounding is left to
// bounded_target.
QValidator::State TargetSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

// Both arrows stay enabled even at the bounds, because stepBy clamps the result.
QAbstractSpinBox::StepEnabled TargetSpinBox::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

DistributionDialog::DistributionDialog(QWidget* parent, const QStringList& meal_names, const QList<int>& percentages)
    : QDialog(parent)
{
    setWindowTitle(tr("Editar distribució"));
    setModal(true);
    resize(390, 360);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(make_label(this, tr("Percentatge de cada àpat"), ui_font(12, true),
                                 palette::text));
    column->addWidget(make_label(this, tr("El total ha de sumar exactament 100%."), ui_font(9),
                                 palette::text));
    auto* grid = new QGridLayout();
    for (int i = 0; i < meal_names.size(); ++i) {
        grid->addWidget(make_label(this, meal_names[i], ui_font(9), palette::text), i, 0);
        auto* spin = new QSpinBox(this);
        spin->setRange(0, 100);
        spin->setSingleStep(1);
        // A missing percentage reads as 0, which check() then refuses.
        spin->setValue(percentages.value(i));
        spin->setMinimumWidth(70);
        grid->addWidget(spin, i, 1, Qt::AlignRight);
        connect(spin, &QSpinBox::valueChanged, this, [this]() { _update_total(); });
        spins << spin;
    }
    column->addLayout(grid);
    total_ = make_label(this, QString(), ui_font(9, true), palette::text);
    total_->setAlignment(Qt::AlignRight);
    column->addWidget(total_);
    column->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto* cancel = new QPushButton(tr("CANCEL·LAR"), this);
    cancel->setProperty("themed", "default");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* save_button = new QPushButton(tr("GUARDAR"), this);
    save_button->setProperty("themed", "accent");
    connect(save_button, &QPushButton::clicked, this, guarded([this]() { save(); }));
    buttons->addWidget(cancel);
    buttons->addWidget(save_button);
    column->addLayout(buttons);
    // Each setValue above ran before its box was connected, so the label gets its first total
    // here.
    _update_total();
    center_window(this);
}

QList<int> DistributionDialog::values() const
{
    QList<int> out;
    for (QSpinBox* spin : spins) out << spin->value();
    return out;
}

void DistributionDialog::set_values(const QList<int>& values)
{
    // Extra values or extra boxes are ignored. Each setValue fires valueChanged, so the total
    // follows.
    for (int i = 0; i < spins.size() && i < values.size(); ++i) spins[i]->setValue(values[i]);
}

QString DistributionDialog::total_text() const { return total_->text(); }

void DistributionDialog::_update_total()
{
    int sum = 0;
    for (int v : values()) sum += v;
    total_->setText(tr("Total: %1%").arg(sum));
}

std::optional<QString> DistributionDialog::check() const
{
    const QList<int> v = values();
    int sum = 0;
    for (int x : v) sum += x;
    // The sum is checked first, so 60, 50, 0 is refused for its total, while 50, 50, 0 sums to 100
    // and is refused for the meal at 0.
    if (sum != 100) return tr("Els percentatges han de sumar 100%.");
    if (std::any_of(v.begin(), v.end(), [](int x) { return x <= 0; }))
        return tr("Tots els àpats han de tenir un percentatge superior a 0.");
    return std::nullopt;
}

bool DistributionDialog::save()
{
    if (const auto refusal = check()) {
        Messages::warning(this, tr("Distribució"), *refusal);
        return false;
    }
    accept();
    return true;
}
