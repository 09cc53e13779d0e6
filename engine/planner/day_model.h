#pragma once
// The day on screen as data: its date, kcal target, number of meals and their
// shares, the meals and their items, the notes, the pica-pica and the rating.
// The cards, the figures, saving, the recovery copy and the shopping list all
// read the day from here and follow its signals; no window keeps a copy of
// its own. Every change goes through set_state(), which compares the new day
// with the old one and announces exactly what differs, so that undo, a move
// between meals and a freshly loaded day all reach the screen the same way.
#include "engine/foundation/menu_item.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QUndoCommand>

// What the person shapes on one day (everything but the date and the rating,
// which are not undone).
struct DayState {
    int target = 1500;
    int meal_count = 5;
    QList<int> distribution;
    DayMenu meals;
    QString notes;
    int pica = 0;

    bool operator==(const DayState& other) const;
};

class DayModel : public QObject {
    Q_OBJECT
public:
    explicit DayModel(QObject* parent = nullptr);

    const QDate& date() const { return date_; }
    const DayState& state() const { return state_; }
    int target() const { return state_.target; }
    int meal_count() const { return state_.meal_count; }
    const QList<int>& distribution() const { return state_.distribution; }
    const DayMenu& meals() const { return state_.meals; }
    // The items of meal `index`; an empty list past the last meal.
    const Meal& meal(int index) const;
    const QString& notes() const { return state_.notes; }
    int pica() const { return state_.pica; }
    const QString& rating() const { return rating_; }

    void set_date(const QDate& date);
    void set_rating(const QString& rating);
    // The whole day at once. There are always `meal_count` meals: missing
    // ones are added empty and extra ones dropped.
    void set_state(DayState state);
    // One meal's items.
    void set_meal(int index, const Meal& items);

signals:
    void date_changed();
    void rating_changed();
    // The number of meals changed: whoever shows one thing per meal rebuilds.
    void meal_count_changed();
    void target_changed();
    void distribution_changed();
    void meal_changed(int index);
    // Some meal's items changed (after the meal_changed of each one).
    void meals_changed();
    void notes_changed();
    void pica_changed();
    // After any of the above but the date and the rating.
    void changed();

private:
    QDate date_;
    QString rating_;
    DayState state_;
};

// One change of the day on screen, undone by putting back the day as it was.
// A day is a few dozen items, so keeping it whole costs less than working out
// the reverse of each kind of change, and undo can never drift from redo.
class DayEditCommand : public QUndoCommand {
public:
    // `merge_key` other than -1 lets consecutive edits with the same key
    // become one step (the letters of one note).
    DayEditCommand(DayModel* model, const QString& text, DayState before, DayState after, int merge_key = -1);
    void undo() override;
    void redo() override;
    int id() const override { return merge_key_; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    DayModel* model_;
    DayState before_;
    DayState after_;
    int merge_key_;
};
