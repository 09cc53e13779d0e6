#pragma once
// The day workflow: the day on screen (a DayModel) and the person's changes
// to it as undo steps, reading and storing it, moving between days, copying
// days and weeks, the rating and the history. It asks its questions on the
// window it is given and tells the window what happened through signals;
// what the window shows of the day follows the model's own signals.
#include "engine/foundation/engine_context.h"
#include "engine/foundation/menu_item.h"
#include "engine/planner/day_model.h"
#include "engine/planner/once_log.h"
#include "engine/store/records.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class AppRepository;
class FoodRepository;
class QUndoStack;
class QWidget;
struct DayDraft;

class DayController : public QObject {
    Q_OBJECT
public:
    // Boxes and dialogs come up on `window`.
    DayController(AppRepository& store, FoodRepository& foods, const EngineContext& context, QWidget* window,
                  QObject* parent = nullptr);

    DayModel* model() const { return day_; }
    QUndoStack* undo_stack() const { return undo_; }
    const QDate& date() const { return day_->date(); }
    // The number of meals, one of those with a default distribution.
    int meal_count() const;
    // A day coming from the store (or the recovery copy) is being put on
    // screen: it is what is stored already, so nothing follows it into the store.
    bool loading() const { return loading_; }

    // --- Changes the person makes: one undo step each -------------------
    // Applies `change` to a copy of the day on screen and, when it changed
    // something, makes it one step of the undo history named `text`.
    // `merge_key` joins consecutive steps of one kind (typing a note).
    void edit_day(const QString& text, const std::function<void(DayState&)>& change, int merge_key = -1);
    // Puts `menu` on screen as one step (the automatic menu).
    void set_menu(const DayMenu& menu, const QString& text);
    // Moves an item to another meal (or another place in its own); a
    // negative `to_index` puts it last.
    void move_food(int from_meal, int from_index, int to_meal, int to_index = -1);
    void remove_food(int meal_index, int item_index);
    // The food dialog for a new item of a meal, or for the item at `item_index`.
    void add_food(int meal_index);
    void edit_food(int meal_index, int item_index);
    void new_day();
    void clear_current_menu();
    void register_pica();
    void set_pica(int kcal);
    void set_target(int target);
    void set_meal_count(int count);
    // New shares of the meals (one per meal, summing 100).
    void set_distribution(const QList<int>& percentages);
    void auto_distribution();
    void edit_distribution();

    // --- Reading and storing ---------------------------------------------
    // False when the store failed; the screen is then left as it was.
    bool load_current_day();
    // False when the store failed (an error box was shown).
    bool save_current_day(bool silent = false);
    // Writes the day on screen to the store and the two settings; throws on
    // failure. A silent store of a blank day that has no row writes only the
    // settings.
    void store_day(bool silent);
    void change_day(int delta);
    // Saves the day on screen silently and shows `day`; false when either failed.
    bool go_to_day(const QDate& day);
    // Puts a day on screen as it is stored: no undo step, the history cleared.
    void show_state(const DayState& state);
    // A stored or recovered day (target, meals, notes, pica-pica).
    void show_record(const DayRecord& day);
    // The day on screen as the recovery copy holds it.
    DayDraft draft() const;
    // record_fingerprint() of the stored day on screen, as loaded or last saved.
    const QString& stored_fingerprint() const { return stored_fingerprint_; }
    void set_stored_fingerprint(const QString& fingerprint) { stored_fingerprint_ = fingerprint; }

    // --- Around saved days -----------------------------------------------
    void ask_day_feedback();
    void copy_day_dialog();
    void copy_week_dialog();
    void mark_current_week_good();
    void history();

signals:
    // A day is about to be stored: whatever is typed but not yet taken
    // becomes the day's now.
    void storing();
    // The day on screen was stored (the fingerprint is already the new one).
    void stored(bool silent);
    // The person saved the day with GUARDAR DIA, and rated it.
    void saved_by_person();
    // A day was read from the store and is on screen.
    void loaded();

private:
    // No food, pica-pica or notes on screen.
    bool _screen_is_blank() const;
    // Reads back the day just stored for stored_fingerprint().
    void _refresh_fingerprint();

    AppRepository& store_;
    FoodRepository& foods_;
    const EngineContext& ctx_;
    QPointer<QWidget> window_;
    DayModel* day_ = nullptr;
    QUndoStack* undo_ = nullptr;
    bool loading_ = false;
    QString stored_fingerprint_;
    OnceLog log_;
};
