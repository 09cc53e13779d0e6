// The day on screen and the workflows around it; see day_controller.h.
#include "engine/planner/day_controller.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/plural.h"
#include "common/window_placement.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/amount_bounds.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/vocabulary.h"
#include "engine/planner/day_recovery.h"
#include "engine/planner/day_summary.h"
#include "engine/planner/day_workflows.h"
#include "engine/planner/distribution.h"
#include "engine/planner/food_dialog.h"
#include "engine/shopping/shopping_list.h"
#include "engine/store/app_repository.h"
#include "engine/store/setting_keys.h"

#include <QUndoStack>

#include <algorithm>

// The controller starts on today's date with an empty undo history; store_, foods_ and ctx_ are
// held by reference, so the repositories and the context must outlive it.
DayController::DayController(AppRepository& store, FoodRepository& foods, const EngineContext& context,
                             QWidget* window, QObject* parent)
    : QObject(parent), store_(store), foods_(foods), ctx_(context), window_(window)
{
    // The model and the undo stack are QObject children of the controller, so they are deleted
    // with it.
    day_ = new DayModel(this);
    day_->set_date(ctx_.today());
    undo_ = new QUndoStack(this);
    // A day left behind takes its history with it.
    connect(day_, &DayModel::date_changed, undo_, &QUndoStack::clear);
}

int DayController::meal_count() const
{
    const int count = day_->meal_count();
    // The model's count is used only when DEFAULT_DISTRIBUTIONS has an entry for it; any other
    // count is reported as 5, so distribution and meal-name lookups always find a value.
    return DEFAULT_DISTRIBUTIONS.contains(count) ? count : 5;
}

void DayController::edit_day(const QString& text, const std::function<void(DayState&)>& change, int merge_key)
{
    // The change is applied to a copy, so the model is untouched until the command is pushed.
    DayState next = day_->state();
    change(next);
    // Resizing to meal_count keeps exactly one meal per meal slot after any change, whether it
    // altered the count or replaced the meals.
    next.meals.resize(next.meal_count);
    // A change that leaves the day as it was pushes nothing, so the undo history gets no empty
    // steps; callers rely on this to skip index checks that fail inside the change.
    if (next == day_->state()) return;
    // The command holds both the old and the new state, and QUndoStack::push runs its redo() at
    // once, which is how the new state reaches the model.
    undo_->push(new DayEditCommand(day_, text, day_->state(), std::move(next), merge_key));
}

void DayController::set_menu(const DayMenu& menu, const QString& text)
{
    edit_day(text, [&menu](DayState& day) {
        // Reading with value() leaves a meal empty when the menu has fewer meals than the day,
        // instead of reading past the menu's end.
        for (int i = 0; i < day.meals.size(); ++i) day.meals[i] = menu.value(i);
    });
}

void DayController::move_food(int from_meal, int from_index, int to_meal, int to_index)
{
    const DayMenu& meals = day_->meals();
    // Both meal indices and the source index are checked against the model before any step is
    // made; to_index is only clamped later.
    if (from_meal < 0 || from_meal >= meals.size() || to_meal < 0 || to_meal >= meals.size()) return;
    if (from_index < 0 || from_index >= meals[from_meal].size()) return;
    edit_day(tr("Moure aliment"), [=](DayState& day) {
        const MenuItem item = day.meals[from_meal].takeAt(from_index);
        Meal& target = day.meals[to_meal];
        int at = to_index < 0 ? int(target.size()) : to_index;
        // Within one meal the place was counted with the item still in it.
        if (from_meal == to_meal && to_index > from_index) --at;
        // The clamp puts an index past the end at the last place.
        target.insert(std::clamp(at, 0, int(target.size())), item);
    });
}

void DayController::show_state(const DayState& state)
{
    // loading_ is true only while the model takes the state, so listeners that check loading() do
    // not write a just-read day back to the store.
    loading_ = true;
    day_->set_state(state);
    loading_ = false;
    // Clearing after set_state keeps undo from returning to the day shown before.
    undo_->clear();
}

void DayController::change_day(int delta)
{
    // A day that cannot be stored is not left: the date stays and what was
    // typed stays on screen.
    if (!save_current_day(true)) return;
    // Kept so the date can be restored when the new day cannot be read.
    const QDate previous = day_->date();
    day_->set_date(previous.addDays(delta));
    // A day that cannot be read leaves the date, and its label, as they were.
    if (!load_current_day()) day_->set_date(previous);
}

bool DayController::load_current_day()
{
    // An empty optional means the store has no row for this date.
    std::optional<DayRecord> day;
    try {
        day = store_.load_day(iso(day_->date()));
    } catch (const std::exception& e) {
        Messages::error(window_, tr("Carregar dia"),
                        tr("No s'ha pogut carregar el dia %1.\n\n%2").arg(dmy(day_->date()), error_text(e)));
        // On failure the rating, the state and the fingerprint are left as they were, and loaded()
        // is not emitted.
        return false;
    }
    // A date with no row shows no rating.
    day_->set_rating(day ? day->feedback : QString());
    if (day) {
        show_record(*day);
    } else {
        // An empty day keeps the target, the meals and their shares on screen.
        DayState empty = day_->state();
        // DayMenu(meal_count) gives one empty meal per slot, so the meal structure and
        // distribution stay while the food goes.
        empty.meals = DayMenu(empty.meal_count);
        empty.notes.clear();
        empty.pica = 0;
        show_state(empty);
    }
    // The fingerprint is taken from what the store returned, including the no-row case, so a later
    // recovery copy can be matched to it.
    stored_fingerprint_ = record_fingerprint(day);
    emit loaded();
    return true;
}

void DayController::show_record(const DayRecord& day)
{
    DayState state;
    state.target = bounded_target(QString::number(day.target_kcal));
    // A stored meal count with no default distribution is shown as 5 meals.
    state.meal_count = DEFAULT_DISTRIBUTIONS.contains(day.meal_count) ? day.meal_count : 5;
    // The stored shares are kept only if there is one per meal. For example, a record with 3
    // shares and 5 meals takes the default shares for 5.
    state.distribution = day.distribution.size() == state.meal_count ? day.distribution
                                                                     : DEFAULT_DISTRIBUTIONS.value(state.meal_count);
    // At most meal_count stored meals are taken; extra ones are dropped.
    state.meals = day.items.mid(0, state.meal_count);
    state.notes = day.notes;
    state.pica = day.pica_kcal;
    show_state(state);
}

DayDraft DayController::draft() const
{
    DayDraft draft;
    draft.day = day_->date();
    draft.record.target_kcal = day_->target();
    // meal_count() is used instead of the model's raw count, so the draft always holds a count
    // with a default distribution.
    draft.record.meal_count = meal_count();
    draft.record.distribution = day_->distribution();
    draft.record.notes = day_->notes();
    draft.record.pica_kcal = day_->pica();
    draft.record.items = day_->meals();
    // based_on records which stored version the draft was made from.
    draft.based_on = stored_fingerprint_;
    return draft;
}

void DayController::store_day(bool silent)
{
    // Emitted before anything is read, so input typed but not yet taken reaches the model and is
    // part of what is stored.
    emit storing();
    const int target = day_->target();
    const int count = meal_count();
    // Only a silent store of a blank screen on a date with no row skips the row. An explicit save
    // always writes a row, and a blank screen over an existing row overwrites it.
    if (silent && _screen_is_blank() && !store_.day_exists(iso(day_->date()))) {
        // Walking through days with ▶ or closing on a day never written to
        // leaves no empty day behind; its target and meal count still become
        // the ones the next day starts from.
        store_.set_setting(setting_key::target_kcal, QString::number(target));
        store_.set_setting(setting_key::meal_count, QString::number(count));
        // Refreshed even though no row was written, so the fingerprint matches the store's current
        // state.
        _refresh_fingerprint();
        return;
    }
    // One transaction: a failure leaves the stored day and both settings as
    // they were.
    store_.save_day(iso(day_->date()), target, count, day_->distribution(), day_->notes().trimmed(), day_->pica(),
                    day_->meals(),
                    {{setting_key::target_kcal, QString::number(target)},
                     {setting_key::meal_count, QString::number(count)}});
    _refresh_fingerprint();
}

void DayController::_refresh_fingerprint()
{
    // Just stored: what the store holds now is what a later recovery copy starts from.
    try {
        // The fingerprint is read back from the store, so it matches what load_current_day() would
        // compute for the same row.
        stored_fingerprint_ = record_fingerprint(store_.load_day(iso(day_->date())));
    } catch (const std::exception&) {
        // If the read-back fails, the fingerprint is built from the values just written.
        stored_fingerprint_ = record_fingerprint(draft().record);
    }
}

bool DayController::_screen_is_blank() const
{
    // Target, meal count and distribution do not count; notes that are only whitespace count as
    // blank, matching the trimmed notes that store_day writes.
    if (day_->pica() != 0 || !day_->notes().trimmed().isEmpty()) return false;
    for (const Meal& meal : day_->meals())
        if (!meal.isEmpty()) return false;
    return true;
}

bool DayController::save_current_day(bool silent)
{
    try {
        // Any exception from store_day, including from _refresh_fingerprint's store calls outside
        // its own try, ends here and is shown as an error box.
        store_day(silent);
    } catch (const std::exception& e) {
        Messages::error(window_, tr("Guardar"),
                        tr("No s'ha pogut guardar el dia %1. El que tens a pantalla no s'ha perdut.\n\n%2")
                            .arg(dmy(day_->date()), error_text(e)));
        return false;
    }
    // Emitted for silent and explicit saves alike, after the fingerprint was refreshed.
    emit stored(silent);
    // Only an explicit save asks for the rating, then emits saved_by_person(), then confirms. The
    // rating dialog comes before the confirmation box.
    if (!silent) {
        ask_day_feedback();
        emit saved_by_person();
        Messages::information(window_, tr("Guardar"), tr("Dia guardat correctament."));
    }
    return true;
}

void DayController::clear_current_menu()
{
    bool any = false;
    // Only food is checked here; pica-pica and notes alone still count as an empty menu.
    for (const Meal& meal : day_->meals()) any = any || !meal.isEmpty();
    if (!any) {
        Messages::information(window_, tr("Netejar menú"), tr("El menú ja està buit."));
        return;
    }
    const QString question = QStringList{tr("Vols buidar tots els aliments del menú que tens a pantalla?"),
                                          QString(),
                                          tr("NO es tocaran:"),
                                          tr("• la data"),
                                          tr("• l'objectiu de kcal"),
                                          tr("• la distribució dels àpats"),
                                          tr("• el pica-pica"),
                                          tr("• les observacions"),
                                          tr("• el rebost"),
                                          tr("• el pes i les mesures"),
                                          QString(),
                                          tr("Després podràs entrar directament a MENÚ MANUAL.")}
                                 .join(QLatin1Char('\n'));
    // Declining leaves the day and its undo history untouched.
    if (!Messages::ask_yes_no(window_, tr("Netejar menú"), question)) return;
    // The figures and the stored shopping list follow the day.
    edit_day(tr("Netejar menú"), [](DayState& day) { day.meals = DayMenu(day.meal_count); });
}

void DayController::add_food(int meal_index)
{
    // The index is checked against the normalized count, the same bound that edit_day's resize
    // gives the meals.
    if (meal_index < 0 || meal_index >= meal_count()) return;
    FoodDialog dialog(window_, &foods_, ctx_);
    // Cancelling, or accepting with no food chosen, makes no step.
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return;
    const MenuItem chosen = *dialog.chosen();
    // Capturing by reference holds because edit_day runs the change before it returns.
    edit_day(tr("Afegir aliment"), [&](DayState& day) { day.meals[meal_index].append(chosen); });
}

void DayController::edit_food(int meal_index, int item_index)
{
    if (meal_index < 0 || meal_index >= meal_count()) return;
    const Meal& meal = day_->meal(meal_index);
    if (item_index < 0 || item_index >= meal.size()) return;
    FoodDialog dialog(window_, &foods_, ctx_, meal.at(item_index));
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return;
    const MenuItem chosen = *dialog.chosen();
    edit_day(tr("Editar aliment"), [&](DayState& day) {
        // The index is checked again inside the copy; an index out of range makes no change, so no
        // step is pushed.
        if (item_index < day.meals[meal_index].size()) day.meals[meal_index][item_index] = chosen;
    });
}

void DayController::new_day()
{
    // Unlike clear_current_menu, this also resets pica-pica and the notes.
    if (!Messages::ask_yes_no(window_, tr("Nou dia"), tr("Vols buidar els àpats del dia actual?")))
        return;
    edit_day(tr("Nou dia"), [](DayState& day) {
        day.meals = DayMenu(day.meal_count);
        day.pica = 0;
        day.notes.clear();
    });
}

void DayController::register_pica()
{
    // The box starts at the current pica-pica and allows 0 to MAX_PICA_KCAL.
    const auto value = Messages::ask_int(window_, tr("Pica-pica"),
                                         tr("Quantes kcal vols registrar avui en pica-pica?"), day_->pica(), 0,
                                         MAX_PICA_KCAL);
    // An empty result means the box was cancelled.
    if (value) set_pica(*value);
}

void DayController::set_pica(int kcal)
{
    edit_day(tr("Pica-pica"), [kcal](DayState& day) { day.pica = kcal; });
}

void DayController::ask_day_feedback()
{
    QString current;
    try {
        current = store_.get_day_feedback(iso(day_->date()));
    } catch (const std::exception& e) {
        current.clear();
        log_.log(ctx_, QStringLiteral("valoració del dia"), e);
    }
    FeedbackDialog dialog(window_, current);
    dialog.exec();
    // Closing without a choice stores nothing.
    if (!dialog.chosen()) return;
    try {
        store_.set_day_feedback(iso(day_->date()), *dialog.chosen());
        // The model shows the new rating only after the store accepted it.
        day_->set_rating(*dialog.chosen());
    } catch (const std::exception& e) {
        Messages::error(window_, tr("Com ha anat el dia?"),
                        tr("No s'ha pogut guardar la valoració del dia.\n\n%1").arg(error_text(e)));
    }
}

void DayController::copy_day_dialog()
{
    const QString title = tr("Copiar dia");
    // The day before the one on screen is offered as the source.
    const auto answer =
        Messages::ask_text(window_, title, tr("Data d'origen (dd/mm/aaaa):"), dmy(day_->date().addDays(-1)));
    // Cancelling or leaving the field blank ends quietly, with no warning.
    if (!answer || answer->trimmed().isEmpty()) return;
    const auto source = parse_dmy(*answer);
    if (!source) {
        Messages::warning(window_, tr("Data"), tr("Escriu la data com dd/mm/aaaa."));
        return;
    }
    if (*source == day_->date()) {
        Messages::warning(window_, title,
                          tr("El dia d'origen és el mateix que tens a pantalla. Tria un altre dia."));
        return;
    }
    try {
        // The store checks and the copy share one try block, so a failure at any of them shows the
        // same error box.
        if (!store_.day_exists(iso(*source))) {
            Messages::warning(window_, title, tr("No hi ha cap dia guardat en aquesta data."));
            return;
        }
        // Overwriting needs a yes only when the destination already has a stored row.
        if (store_.day_exists(iso(day_->date())) &&
            !Messages::ask_yes_no(window_, title,
                                  tr("El dia de destí ja té un menú guardat.\n\nVols substituir-lo?")))
            return;
        store_.copy_day(iso(*source), iso(day_->date()), false, false);
    } catch (const std::exception& e) {
        Messages::error(window_, title, tr("No s'ha pogut copiar el dia.\n\n%1").arg(error_text(e)));
        return;
    }
    // The reload replaces whatever was on screen with the copied day and resets the fingerprint
    // from the new row.
    load_current_day();
    Messages::information(window_, title,
                          tr("Dia copiat.\n\nS'han copiat aliments, grams i àpats. No s'ha copiat el "
                                         "pica-pica ni les observacions."));
}

void DayController::copy_week_dialog()
{
    const QString title = tr("Copiar setmana");
    // The Monday of the previous week is proposed unless a good week is found.
    QDate proposed = monday_of_week(day_->date()).addDays(-7);
    try {
        const QList<GoodWeek> good = store_.good_weeks(20);
        // The first good week returned overrides the proposal only when its Monday parses as an
        // ISO date.
        if (!good.isEmpty())
            if (const auto monday = parse_iso(good.first().monday)) proposed = *monday;
    } catch (const std::exception& e) {
        // Without the good weeks the previous week is proposed.
        log_.log(ctx_, QStringLiteral("copiar setmana"), e);
    }
    auto ask_monday = [&](const QString& label, const QDate& initial) -> std::optional<QDate> {
        const auto answer = Messages::ask_text(window_, title, label, dmy(initial));
        if (!answer || answer->trimmed().isEmpty()) return std::nullopt;
        const auto date = parse_dmy(*answer);
        if (!date) {
            Messages::warning(window_, title, tr("Escriu la data com dd/mm/aaaa."));
            return std::nullopt;
        }
        // Any date typed is snapped to its week's Monday, so a Thursday selects the week that
        // contains it.
        return monday_of_week(*date);
    };
    const auto source = ask_monday(tr("Dilluns de la setmana d'origen (dd/mm/aaaa):"), proposed);
    if (!source) return;
    const auto target = ask_monday(tr("Dilluns de la setmana de destí (dd/mm/aaaa):"), monday_of_week(day_->date()));
    if (!target) return;
    if (*source == *target) {
        // Copying a week onto itself would keep its menus and lose its notes,
        // pica-pica and ratings.
        Messages::warning(window_, title,
                          tr("La setmana d'origen i la de destí són la mateixa. Tria una altra setmana."));
        return;
    }
    int copied = 0;
    try {
        int stored = 0;
        // Counts how many of the 7 destination days already have a row (0 to 7), to ask for
        // confirmation only when something would be replaced.
        for (int i = 0; i < 7; ++i) stored += store_.day_exists(iso(target->addDays(i))) ? 1 : 0;
        if (stored > 0 &&
            !Messages::ask_yes_no(window_, title,
                                  tr("Hi ha %1 a la setmana de destí.\n\nVols substituir els dies que "
                                     "coincideixin?")
                                      .arg(count_text(stored, tr("dia ja guardat"), tr("dies ja guardats")))))
            return;
        // copy_week returns the number of days it copied.
        copied = store_.copy_week(iso(*source), iso(*target));
    } catch (const std::exception& e) {
        Messages::error(window_, title, tr("No s'ha pogut copiar la setmana.\n\n%1").arg(error_text(e)));
        return;
    }
    // Zero copied days means the source week had nothing stored; the screen is not reloaded.
    if (copied == 0) {
        Messages::warning(window_, title, tr("No hi ha cap menú guardat a la setmana d'origen."));
        return;
    }
    // Reloaded because the day on screen may be in the destination week.
    load_current_day();
    Messages::information(
        window_, title,
        tr("Setmana copiada: %1.\n\nNo s'han copiat pesos, mesures, pica-pica ni observacions.")
            .arg(count_text(copied, tr("dia"), tr("dies"))));
}

void DayController::mark_current_week_good()
{
    const QString title = tr("Setmana bona");
    const QDate monday = monday_of_week(day_->date());
    const auto note = Messages::ask_text(window_, title, tr("Nota opcional per recordar aquesta setmana:"),
                                         tr("Setmana que ha anat bé"));
    // Only cancelling ends here; an empty note is still stored.
    if (!note) return;
    try {
        store_.mark_good_week(iso(monday), *note);
    } catch (const std::exception& e) {
        Messages::error(window_, title, tr("No s'ha pogut guardar la setmana.\n\n%1").arg(error_text(e)));
        return;
    }
    Messages::information(window_, title, tr("Guardada la setmana del %1.").arg(dmy(monday)));
}

bool DayController::go_to_day(const QDate& day)
{
    // Same order as change_day: a silent save first, then a read, and the date goes back if the
    // read fails.
    if (!save_current_day(true)) return false;
    const QDate previous = day_->date();
    day_->set_date(day);
    if (!load_current_day()) {
        day_->set_date(previous);
        return false;
    }
    return true;
}

void DayController::history()
{
    QList<HistoryRow> rows;
    try {
        // The rows are read once, when the window opens.
        rows = store_.days_history(iso(ctx_.today()), 160);
    } catch (const std::exception& e) {
        Messages::error(window_, tr("Historial"),
                        tr("No s'ha pogut llegir l'historial.\n\n%1").arg(error_text(e)));
        return;
    }
    auto* window = new HistoryWindow(window_, rows);
    connect(window, &HistoryWindow::day_requested, this, guarded([this, window](const QString& day) {
        const auto date = parse_iso(day);
        // The window closes only when the move succeeded; after a failed save or read it stays
        // open on the same list.
        if (date && go_to_day(*date)) window->close();
    }));
    window->show();
    maximize_window(window);
}

void DayController::remove_food(int meal_index, int item_index)
{
    // Indices are checked inside the copy; out-of-range indices leave it unchanged, so edit_day
    // pushes no step.
    edit_day(tr("Treure aliment"), [meal_index, item_index](DayState& day) {
        if (meal_index >= 0 && meal_index < day.meals.size() && item_index >= 0 &&
            item_index < day.meals[meal_index].size())
            day.meals[meal_index].removeAt(item_index);
    });
}

void DayController::set_target(int target)
{
    try {
        // The setting is written at once, so a new day starts from this target even before the day
        // is saved.
        store_.set_setting(setting_key::target_kcal, QString::number(target));
    } catch (const std::exception& e) {
        // The target still applies to the screen; it reaches the store with the next save.
        ctx_.log_error(QStringLiteral("objectiu"), e);
    }
    // The screen changes whether or not the setting was stored.
    edit_day(tr("Objectiu de kcal"), [target](DayState& day) { day.target = target; });
}

void DayController::set_meal_count(int count)
{
    // A count with no default distribution is stored and applied as 5.
    if (!DEFAULT_DISTRIBUTIONS.contains(count)) count = 5;
    try {
        store_.set_setting(setting_key::meal_count, QString::number(count));
    } catch (const std::exception& e) {
        ctx_.log_error(QStringLiteral("àpats"), e);
    }
    edit_day(tr("Àpats al dia"), [count](DayState& day) {
        // Picking the current count gives an equal state, so no step is pushed, though the setting
        // was still written above.
        if (day.meal_count == count) return;
        day.meals = regroup_meals(day.meals, count);
        day.meal_count = count;
        // Changing the count always resets the shares to the default for the new count.
        day.distribution = DEFAULT_DISTRIBUTIONS.value(count);
    });
}

void DayController::auto_distribution()
{
    // The shares come from the normalized meal count, so the lookup always finds a value.
    const QList<int> shares = DEFAULT_DISTRIBUTIONS.value(meal_count());
    edit_day(tr("Distribució automàtica"), [shares](DayState& day) { day.distribution = shares; });
}

void DayController::edit_distribution()
{
    QStringList names;
    // One title-cased name per meal of the current count labels the dialog's fields.
    for (const QString& name : MEAL_NAMES.value(meal_count())) names << title_case(name);
    DistributionDialog dialog(window_, names, day_->distribution());
    // Cancelling leaves the distribution unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    set_distribution(dialog.values());
}

void DayController::set_distribution(const QList<int>& percentages)
{
    edit_day(tr("Distribució"), [percentages](DayState& day) { day.distribution = percentages; });
}
