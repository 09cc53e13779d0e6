// Moving between days, loading and saving the day shown, emptying it, the
// pica-pica, the live summary and the status bar.
#include "engine/planner/branvel_app.h"
#include "common/plural.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "engine/foundation/amount_bounds.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/vocabulary.h"
#include "engine/planner/day_recovery.h"
#include "engine/planner/day_summary.h"
#include "engine/planner/distribution.h"
#include "engine/planner/food_dialog.h"
#include "engine/planner/meal_card.h"
#include "engine/store/setting_keys.h"
#include "engine/widgets/bounded_text_edit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

QString store_failure(const QString& what, const std::exception& e)
{
    return what + QStringLiteral("\n\n") + error_text(e);
}

}  // namespace

DayMenu BranvelApp::current_items() const { return day_->meals(); }

QString BranvelApp::notes() const { return day_->notes(); }

void BranvelApp::edit_day(const QString& text, const std::function<void(DayState&)>& change, int merge_key)
{
    DayState next = day_->state();
    change(next);
    next.meals.resize(next.meal_count);
    if (next == day_->state()) return;
    undo_->push(new DayEditCommand(day_, text, day_->state(), std::move(next), merge_key));
}

void BranvelApp::set_menu(const DayMenu& menu, const QString& text)
{
    edit_day(text, [&menu](DayState& day) {
        for (int i = 0; i < day.meals.size(); ++i) day.meals[i] = menu.value(i);
    });
}

void BranvelApp::move_food(int from_meal, int from_index, int to_meal, int to_index)
{
    const DayMenu& meals = day_->meals();
    if (from_meal < 0 || from_meal >= meals.size() || to_meal < 0 || to_meal >= meals.size()) return;
    if (from_index < 0 || from_index >= meals[from_meal].size()) return;
    edit_day(QStringLiteral("Moure aliment"), [=](DayState& day) {
        const MenuItem item = day.meals[from_meal].takeAt(from_index);
        Meal& target = day.meals[to_meal];
        int at = to_index < 0 ? int(target.size()) : to_index;
        // Within one meal the place was counted with the item still in it.
        if (from_meal == to_meal && to_index > from_index) --at;
        target.insert(std::clamp(at, 0, int(target.size())), item);
    });
}

void BranvelApp::_show_state(const DayState& state)
{
    loading_ = true;
    day_->set_state(state);
    loading_ = false;
    undo_->clear();
}

void BranvelApp::change_day(int delta)
{
    // A day that cannot be stored is not left: the date stays and what was
    // typed stays on screen.
    if (!save_current_day(true)) return;
    const QDate previous = day_->date();
    day_->set_date(previous.addDays(delta));
    if (!load_current_day()) {
        day_->set_date(previous);
        update_date_label();
    }
}

void BranvelApp::update_date_label() { date_lbl_->setText(cat_date(day_->date())); }

bool BranvelApp::load_current_day()
{
    std::optional<DayRecord> day;
    try {
        day = repo_->load_day(iso(day_->date()));
    } catch (const std::exception& e) {
        Messages::error(root_, QStringLiteral("Carregar dia"),
                        store_failure(QStringLiteral("No s'ha pogut carregar el dia ") +
                                          dmy(day_->date()) + QStringLiteral("."),
                                      e));
        return false;
    }
    update_date_label();
    day_->set_rating(day ? day->feedback : QString());
    if (day) {
        _show_record(*day);
    } else {
        // An empty day keeps the target, the meals and their shares on screen.
        DayState empty = day_->state();
        empty.meals = DayMenu(empty.meal_count);
        empty.notes.clear();
        empty.pica = 0;
        _show_state(empty);
    }
    update_summary();
    update_weight_history();
    update_statusbar();
    // What is on screen now is what the store holds; the recovery copy (if
    // one is left from an earlier run) stays until it has been offered.
    stored_fingerprint_ = record_fingerprint(day);
    _mark_stored(false);
    return true;
}

void BranvelApp::_show_record(const DayRecord& day)
{
    DayState state;
    state.target = bounded_target(QString::number(day.target_kcal));
    state.meal_count = DEFAULT_DISTRIBUTIONS.contains(day.meal_count) ? day.meal_count : 5;
    state.distribution = day.distribution.size() == state.meal_count ? day.distribution
                                                                     : DEFAULT_DISTRIBUTIONS.value(state.meal_count);
    state.meals = day.items.mid(0, state.meal_count);
    state.notes = day.notes;
    state.pica = day.pica_kcal;
    _show_state(state);
}

// --- Recovery copy -----------------------------------------------------------

QString BranvelApp::recovery_path() const { return QDir(ctx_.data_dir).filePath(QString::fromUtf8(DAY_RECOVERY_FILE)); }

DayDraft BranvelApp::_screen_draft() const
{
    DayDraft draft;
    draft.day = day_->date();
    draft.record.target_kcal = safe_target();
    draft.record.meal_count = meal_count();
    draft.record.distribution = day_->distribution();
    draft.record.notes = notes();
    draft.record.pica_kcal = day_->pica();
    draft.record.items = current_items();
    draft.based_on = stored_fingerprint_;
    return draft;
}

void BranvelApp::_note_change()
{
    if (running_ && recovery_ready_ && recovery_timer_) recovery_timer_->start();
}

void BranvelApp::_mark_stored(bool remove_copy)
{
    if (remove_copy) {
        // Just saved: what the store holds now is what a later copy starts from.
        try {
            stored_fingerprint_ = record_fingerprint(repo_->load_day(iso(day_->date())));
        } catch (const std::exception&) {
            stored_fingerprint_ = record_fingerprint(_screen_draft().record);
        }
    }
    recovery_baseline_ = draft_to_json(_screen_draft());
    if (!remove_copy || !recovery_ready_) return;
    if (recovery_timer_) recovery_timer_->stop();
    if (QFile::exists(recovery_path()) && !QFile::remove(recovery_path()))
        ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("OSError"),
                       QStringLiteral("No s'ha pogut esborrar ") + recovery_path());
}

void BranvelApp::write_recovery_copy()
{
    if (recovery_timer_) recovery_timer_->stop();
    const DayDraft draft = _screen_draft();
    if (draft_to_json(draft) == recovery_baseline_) {
        QFile::remove(recovery_path());
        return;
    }
    if (!write_draft(recovery_path(), draft))
        ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("OSError"),
                       QStringLiteral("No s'ha pogut escriure ") + recovery_path());
}

namespace {

// Copies that could not be answered when found wait in "backups", which
// travels with the person's data, under this name and a time stamp.
const QString WAITING_COPY_PATTERN = QStringLiteral("branvel_dia_pendent_*.json");
constexpr int RECOVERY_RETRIES = 5;
constexpr int RECOVERY_RETRY_MS = 2000;

}  // namespace

QStringList BranvelApp::_recovery_copies() const
{
    // Once this session writes its own copy, the file beside the database is
    // that copy: later attempts offer only the copies waiting in backups.
    QStringList copies;
    if (!recovery_ready_ && QFile::exists(recovery_path())) copies << recovery_path();
    const QDir waiting(ctx_.backup_dir);
    for (const QString& name : waiting.entryList({WAITING_COPY_PATTERN}, QDir::Files, QDir::Name))
        copies << waiting.filePath(name);
    return copies;
}

QString BranvelApp::_set_copy_aside(const QString& path, const QString& why)
{
    const QString stamp = QStringLiteral("branvel_dia_pendent_") + ctx_.now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString target = QDir(ctx_.backup_dir).filePath(stamp + QStringLiteral(".json"));
    for (int n = 2; QFile::exists(target); ++n)
        target = QDir(ctx_.backup_dir).filePath(stamp + QStringLiteral("_%1.json").arg(n));
    if (!QFile::rename(path, target)) {
        ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("OSError"),
                       QStringLiteral("No s'ha pogut apartar ") + path + QStringLiteral(" (") + why + QLatin1Char(')'));
        return QString();
    }
    ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("Apartada"), why + QStringLiteral(": ") + target);
    return target;
}

BranvelApp::Offer BranvelApp::_offer_copy(const QString& path)
{
    {
        // A copy that cannot be opened now (held, no rights) is not a broken one.
        QFile readable(path);
        if (!readable.open(QIODevice::ReadOnly)) {
            ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("OSError"),
                           QStringLiteral("No s'ha pogut llegir ") + path + QStringLiteral(": ") + readable.errorString());
            return Offer::waiting;
        }
    }
    QString reason;
    const std::optional<DayDraft> draft = read_draft(path, &reason);
    if (!draft) {
        // Cut short by the crash it was meant for, or changed by someone:
        // nothing in it is used.
        ctx_.log_error(QStringLiteral("còpia de recuperació"), QStringLiteral("ValueError"),
                       QStringLiteral("Còpia de recuperació il·legible, descartada (%1): ").arg(reason) + path);
        QFile::remove(path);
        return Offer::done;
    }
    std::optional<DayRecord> stored;
    try {
        stored = repo_->load_day(iso(draft->day));
    } catch (const std::exception& e) {
        // Kept, and asked again once the store answers.
        _log_once(QStringLiteral("còpia de recuperació"), e);
        return Offer::waiting;
    }
    if (!draft_differs(*draft, stored)) {
        QFile::remove(path);
        return Offer::done;
    }
    if (draft_is_older_than(*draft, stored)) {
        // The day was saved again after this copy was taken: bringing it back
        // would put an older day over the newer one. It is kept, not offered.
        if (path == recovery_path())
            _set_copy_aside(path, QStringLiteral("Còpia més antiga que el dia guardat, no oferta"));
        return Offer::done;
    }
    const bool yes = Messages::ask_yes_no(
        root_, QStringLiteral("Recuperar dia"),
        QStringLiteral("El programa es va tancar sense guardar els canvis del dia %1.\n\n"
                       "Vols recuperar el que tenies a pantalla? Es guardarà en aquest dia.")
            .arg(dmy(draft->day)));
    // A close request cut the question short: nobody said no, so the copy
    // stays for the next start.
    if (Messages::closing() || !running_) return Offer::cut_short;
    if (!yes) {
        QFile::remove(path);
        return Offer::done;
    }
    // Asked later in the session: what was typed since is saved first.
    if (draft_to_json(_screen_draft()) != recovery_baseline_ && !save_current_day(true)) return Offer::waiting;
    day_->set_date(draft->day);
    update_date_label();
    _show_record(draft->record);
    stored_fingerprint_ = record_fingerprint(stored);
    update_summary();
    update_weight_history();
    // Saved at once: the person chose to keep it. A failed save keeps the copy.
    const bool was_ready = recovery_ready_;
    recovery_ready_ = true;
    const bool saved = save_current_day(true);
    recovery_ready_ = was_ready;
    if (saved) {
        update_statusbar();
        if (path != recovery_path()) QFile::remove(path);
    }
    return Offer::done;
}

bool BranvelApp::offer_recovery()
{
    bool waiting = false;
    for (const QString& path : _recovery_copies()) {
        const Offer outcome = _offer_copy(path);
        if (outcome == Offer::cut_short) return false;
        if (outcome != Offer::waiting) continue;
        waiting = true;
        // The session's own copy goes on being written from now on: the one
        // that could not be answered waits beside the backups, not in its place.
        if (path == recovery_path() &&
            _set_copy_aside(path, QStringLiteral("No s'ha pogut llegir el dia guardat; es tornarà a oferir")).isEmpty())
            return false;
    }
    if (waiting && recovery_retries_ < RECOVERY_RETRIES) {
        ++recovery_retries_;
        QTimer::singleShot(RECOVERY_RETRY_MS, this, [this]() {
            if (running_ && !closing_) offer_recovery();
        });
    }
    return true;
}

void BranvelApp::_store_day(bool silent)
{
    _take_typed_target();
    const int target = safe_target();
    const int count = meal_count();
    if (silent && _screen_is_blank() && !repo_->day_exists(iso(day_->date()))) {
        // Walking through days with ▶ or closing on a day never written to
        // leaves no empty day behind; its target and meal count still become
        // the ones the next day starts from.
        repo_->set_setting(setting_key::target_kcal, QString::number(target));
        repo_->set_setting(setting_key::meal_count, QString::number(count));
        return;
    }
    // One transaction: a failure leaves the stored day and both settings as
    // they were.
    repo_->save_day(iso(day_->date()), target, count, day_->distribution(), notes().trimmed(), day_->pica(),
                    current_items(),
                    {{setting_key::target_kcal, QString::number(target)},
                     {setting_key::meal_count, QString::number(count)}});
}

bool BranvelApp::_screen_is_blank() const
{
    if (day_->pica() != 0 || !notes().trimmed().isEmpty()) return false;
    for (const Meal& meal : current_items())
        if (!meal.isEmpty()) return false;
    return true;
}

bool BranvelApp::save_current_day(bool silent)
{
    try {
        _store_day(silent);
    } catch (const std::exception& e) {
        Messages::error(root_, QStringLiteral("Guardar"),
                        store_failure(QStringLiteral("No s'ha pogut guardar el dia ") +
                                          dmy(day_->date()) +
                                          QStringLiteral(". El que tens a pantalla no s'ha perdut."),
                                      e));
        return false;
    }
    _mark_stored(true);
    update_summary();
    if (!silent) {
        ask_day_feedback();
        make_latest_backup();
        refresh_target_suggestion();  // a newly eaten day can move the learnt maintenance
        Messages::information(root_, QStringLiteral("Guardar"), QStringLiteral("Dia guardat correctament."));
    }
    return true;
}

void BranvelApp::clear_current_menu()
{
    bool any = false;
    for (const Meal& meal : day_->meals()) any = any || !meal.isEmpty();
    if (!any) {
        Messages::information(root_, QStringLiteral("Netejar menú"), QStringLiteral("El menú ja està buit."));
        return;
    }
    const QString question = QStringList{QStringLiteral("Vols buidar tots els aliments del menú que tens a pantalla?"),
                                          QString(),
                                          QStringLiteral("NO es tocaran:"),
                                          QStringLiteral("• la data"),
                                          QStringLiteral("• l'objectiu de kcal"),
                                          QStringLiteral("• la distribució dels àpats"),
                                          QStringLiteral("• el pica-pica"),
                                          QStringLiteral("• les observacions"),
                                          QStringLiteral("• el rebost"),
                                          QStringLiteral("• el pes i les mesures"),
                                          QString(),
                                          QStringLiteral("Després podràs entrar directament a MENÚ MANUAL.")}
                                 .join(QLatin1Char('\n'));
    if (!Messages::ask_yes_no(root_, QStringLiteral("Netejar menú"), question)) return;
    // The figures and the stored shopping list follow the day.
    edit_day(QStringLiteral("Netejar menú"), [](DayState& day) { day.meals = DayMenu(day.meal_count); });
}

void BranvelApp::add_food(int meal_index)
{
    if (meal_index < 0 || meal_index >= meal_cards_.size()) return;
    FoodDialog dialog(root_, foods_.get(), ctx_);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return;
    const MenuItem chosen = *dialog.chosen();
    edit_day(QStringLiteral("Afegir aliment"), [&](DayState& day) { day.meals[meal_index].append(chosen); });
}

void BranvelApp::edit_food(int meal_index, int item_index)
{
    if (meal_index < 0 || meal_index >= meal_cards_.size()) return;
    const Meal& meal = day_->meal(meal_index);
    if (item_index < 0 || item_index >= meal.size()) return;
    FoodDialog dialog(root_, foods_.get(), ctx_, meal.at(item_index));
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return;
    const MenuItem chosen = *dialog.chosen();
    edit_day(QStringLiteral("Editar aliment"), [&](DayState& day) {
        if (item_index < day.meals[meal_index].size()) day.meals[meal_index][item_index] = chosen;
    });
}

void BranvelApp::new_day()
{
    if (!Messages::ask_yes_no(root_, QStringLiteral("Nou dia"), QStringLiteral("Vols buidar els àpats del dia actual?")))
        return;
    edit_day(QStringLiteral("Nou dia"), [](DayState& day) {
        day.meals = DayMenu(day.meal_count);
        day.pica = 0;
        day.notes.clear();
    });
}

void BranvelApp::register_pica()
{
    const auto value = Messages::ask_int(root_, QStringLiteral("Pica-pica"),
                                         QStringLiteral("Quantes kcal vols registrar avui en pica-pica?"), day_->pica(), 0,
                                         MAX_PICA_KCAL);
    if (value) set_pica(*value);
}

void BranvelApp::set_pica(int kcal)
{
    edit_day(QStringLiteral("Pica-pica"), [kcal](DayState& day) { day.pica = kcal; });
}

void BranvelApp::update_summary()
{
    const int target = safe_target();
    const DaySummary d = compute_day_summary(current_items(), day_->pica(), target);
    summary_lbl_->setText(d.summary);
    live_kcal_lbl_->setText(d.live_kcal);
    live_kcal_lbl_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(d.live_color));
    live_balance_lbl_->setText(d.live_balance);
    live_balance_lbl_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(d.balance_color));
    macro_lbl_->setText(d.macros);
    groups_lbl_->setText(d.groups);
    complete_lbl_->setText(d.complete ? QStringLiteral("✓") : QStringLiteral("○"));
    pica_today_lbl_->setText(d.pica_today);
    qint64 others = 0;
    try {
        others = repo_->pica_total_except(iso(day_->date()));
    } catch (const std::exception& e) {
        // The figure on screen still counts; the stored part returns with the store.
        _log_once(QStringLiteral("resum del dia"), e);
    }
    pica_total_lbl_->setText(pica_total_text(others + day_->pica()));
    update_statusbar();
    _note_change();
}

void BranvelApp::update_statusbar()
{
    CartridgeCounts counts;
    int pantry_count = 0;
    try {
        // A cartridge that cannot be counted shows 0 and 0, as a missing one does.
        if (foods_) counts = foods_->food_counts();
    } catch (const std::exception& e) {
        counts = {};
        _log_once(QStringLiteral("comptes del cartutx"), e);
    }
    try {
        pantry_count = foods_ ? foods_->pantry_count() : 0;
    } catch (const std::exception& e) {
        pantry_count = 0;
        _log_once(QStringLiteral("barra d'estat"), e);
    }
    pantry_summary_lbl_->setText(
        count_text(pantry_count, QStringLiteral("aliment"), QStringLiteral("aliments")) +
        QStringLiteral(" %1 ").arg(ctx_.diet_name) +
        (pantry_count == 1 ? QStringLiteral("marcat") : QStringLiteral("marcats")) +
        QStringLiteral(" a casa.\nPrioritat: REBOST → CARTUTX %1.").arg(ctx_.diet_name));
    QString line = status_line(ctx_.diet_name, counts, pantry_count, dmy(day_->date()),
                               QFileInfo(ctx_.food_db).fileName(), ctx_.cartridge_version);
    if (!start_notice_.isEmpty()) line += QStringLiteral("     |     ") + start_notice_;
    status_->setText(line);
}
