/*
 * Implements equality for a day's state, change reporting for the day model, and the undo command
 * that swaps whole day states. DayState equality compares every field, meals in order and each
 * item field by field. set_state normalises the meal count, returns early when nothing differs,
 * and otherwise emits one signal per changed part before a final changed(). DayEditCommand's undo
 * and redo both go through set_state, so they raise the same signals as any other edit.
 */
#include "engine/planner/day_model.h"

#include "engine/foundation/vocabulary.h"

#include <algorithm>

namespace {

// Returned by meal() for an index outside the meals, so callers get a reference to an empty list
// that outlives any state change.
const Meal NO_MEAL;

// A missing code equals only another missing code, because the optional codes are compared as a
// whole.
bool same_item(const MenuItem& a, const MenuItem& b)
{
    return a.code == b.code && a.name == b.name && a.grams == b.grams && a.kcal == b.kcal && a.protein == b.protein &&
           a.carbs == b.carbs && a.fat == b.fat && a.fiber == b.fiber && a.category == b.category &&
           a.satiety == b.satiety;
}

bool same_meal(const Meal& a, const Meal& b)
{
    // The four-iterator form also requires equal lengths, so a meal with one extra trailing item
    // differs.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), same_item);
}

}  // namespace

bool DayState::operator==(const DayState& other) const
{
    return target == other.target && meal_count == other.meal_count && distribution == other.distribution &&
           notes == other.notes && pica == other.pica &&
           std::equal(meals.cbegin(), meals.cend(), other.meals.cbegin(), other.meals.cend(), same_meal);
}

DayModel::DayModel(QObject* parent) : QObject(parent)
{
    state_.distribution = DEFAULT_DISTRIBUTIONS.value(state_.meal_count);
    state_.meals = DayMenu(state_.meal_count);
}

const Meal& DayModel::meal(int index) const
{
    return index >= 0 && index < state_.meals.size() ? state_.meals[index] : NO_MEAL;
}

void DayModel::set_date(const QDate& date)
{
    if (date == date_) return;
    date_ = date;
    emit date_changed();
}

void DayModel::set_rating(const QString& rating)
{
    if (rating == rating_) return;
    rating_ = rating;
    emit rating_changed();
}

void DayModel::set_state(DayState state)
{
    // A meal count of 0 or below becomes 1, and the list is padded with empty meals or cut before
    // comparing; for example, 3 meals given with a count of 5 become 5 meals, the last two empty.
    state.meal_count = std::max(1, state.meal_count);
    state.meals.resize(state.meal_count);
    // An unchanged day emits no signal at all, not even changed().
    if (state == state_) return;
    // The old state is kept only for comparison, and state_ already holds the new day, so every
    // slot reached by the signals below reads the new values.
    const DayState before = std::exchange(state_, std::move(state));
    if (before.meal_count != state_.meal_count) emit meal_count_changed();
    if (before.target != state_.target) emit target_changed();
    if (before.distribution != state_.distribution) emit distribution_changed();
    bool meals = false;
    for (int i = 0; i < state_.meals.size(); ++i) {
        // Meals past the old count have no counterpart and are always reported; going from 3 to 5
        // meals emits meal_changed(3) and meal_changed(4).
        if (i < before.meals.size() && same_meal(before.meals[i], state_.meals[i])) continue;
        meals = true;
        emit meal_changed(i);
    }
    // A meal that went away with the meal count changed the menu too.
    if (meals || before.meals.size() > state_.meals.size()) emit meals_changed();
    if (before.notes != state_.notes) emit notes_changed();
    if (before.pica != state_.pica) emit pica_changed();
    emit changed();
}

void DayModel::set_meal(int index, const Meal& items)
{
    if (index < 0 || index >= state_.meals.size()) return;
    DayState next = state_;
    next.meals[index] = items;
    set_state(std::move(next));
}

DayEditCommand::DayEditCommand(DayModel* model, const QString& text, DayState before, DayState after, int merge_key)
    : QUndoCommand(text), model_(model), before_(std::move(before)), after_(std::move(after)), merge_key_(merge_key)
{
}

void DayEditCommand::undo() { model_->set_state(before_); }

void DayEditCommand::redo() { model_->set_state(after_); }

// QUndoStack offers a merge only when both ids match and are not -1. The older command keeps its
// own before_ and takes the newer after_, so one undo returns to the state before the first merged
// edit.
bool DayEditCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const DayEditCommand*>(other);
    // Edits of a different model stay separate steps, even when they share a key.
    if (next->model_ != model_) return false;
    after_ = next->after_;
    return true;
}
