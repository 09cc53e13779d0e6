// The menu and week workflow; see menu_controller.h.
#include "engine/planner/menu_controller.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/plural.h"
#include "common/window_placement.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/format.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/auto_menu_dialog.h"
#include "engine/menu/menu_generator.h"
#include "engine/menu/replacement.h"
#include "engine/menu/replacement_dialog.h"
#include "engine/menu/week_pdf.h"
#include "engine/menu/week_plan.h"
#include "engine/menu/week_window.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/day_summary.h"
#include "engine/planner/pdf_opening.h"
#include "engine/shopping/shopping_list.h"
#include "engine/store/app_repository.h"
#include "engine/store/eaten_days.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace {

// Read when shown, not at start-up, so that they follow the translation
// loaded by then.
QString auto_title() { return QCoreApplication::translate("MenuController", "Menú automàtic"); }
// Like auto_title, it is read at call time, for the week flow's boxes.
QString week_title() { return QCoreApplication::translate("MenuController", "Menú de la setmana"); }

// One bullet line per day, with weekday and date, for the confirmation that lists the days that
// already have foods.
QString listed_day(const QDate& date)
{
    return QCoreApplication::translate("MenuController", "  • %1 %2").arg(cat_weekday(date), dmy(date));
}

}  // namespace

// The controller keeps references to the store, the foods, the context and the day controller, so
// all four must outlive it. window_ is a QPointer, so it turns null if the window is destroyed.
MenuController::MenuController(AppRepository& store, FoodRepository& foods, const EngineContext& context,
                               DayController& day, QWidget* window, QObject* parent)
    : QObject(parent), store_(store), foods_(foods), ctx_(context), day_(day), window_(window)
{
}

// Builds the food pool for both the day flow and the week flow, and `title` names the warning box.
// An empty `kept` list ends the flow before anything is generated.
std::optional<AutoMenuFoods> MenuController::_foods(const QSet<QString>& required, const QString& title)
{
    const AutoMenuFoods foods = auto_menu_foods(store_, foods_, required);
    if (foods.kept.isEmpty()) {
        Messages::warning(window_, title,
                          tr("No queda cap aliment disponible per al menú automàtic.\n\n"
                                         "Torna a permetre algun aliment de la llista EN PAUSA."));
        return std::nullopt;
    }
    return foods;
}

void MenuController::generate_auto_menu(const QSet<QString>& required, bool economic_mode)
{
    // The whole generation runs inside one try. An exception from gathering foods, reading
    // history, generating or counting the shopping entries is logged under "menú automàtic" and
    // reported in a box.
    try {
        const std::optional<AutoMenuFoods> foods = _foods(required, auto_title());
        if (!foods) return;
        const QList<FoodRow>& kept = foods->kept;
        const QList<FoodRow>& required_rows = foods->required;

        const QString day = iso(day_.date());
        const int repeat_days = foods->avoid_repeat_days;
        // History is read for the day on screen over the stored repeat window, together with the
        // economic choice.
        const MenuGeneratorInputs inputs = stored_history_inputs(store_, day, repeat_days, economic_mode);

        const int target = day_.model()->target();
        const int meals = day_.meal_count();
        MenuGenerator generator(kept, inputs);
        // A menu is made first for the target, the meal count and the distribution of the day on
        // screen. The required foods are then forced into it, which can change both the menu and
        // the per-meal targets.
        GeneratedDay generated = generator.generate(target, meals, day_.model()->distribution());
        generator.apply_required_foods(generated.menu, generated.targets, meals, required_rows);

        // The day changes only now that generation and forcing both worked,
        // in one step that undo takes back whole; the figures and the stored
        // shopping list follow the day.
        day_.set_menu(generated.menu, auto_title());
        // The total is read back from the day model after set_menu, so the report shows what the
        // screen now holds.
        double total = 0.0;
        for (const Meal& meal : day_.model()->meals())
            for (const MenuItem& item : meal) total += item.kcal;
        // The shopping entries are only counted, for the report line about missing pantry
        // products.
        const QList<ShoppingEntry> entries =
            day_shopping_entries(day_.model()->meals(), current_pantry_codes(foods_), foods_.recipe_book());

        QStringList adaptation;
        // A nonzero hunger level or ease level in the feedback profile each adds one phrase. With
        // both at zero, the report says there is no special adaptation.
        if (inputs.feedback_profile.hunger_level != 0) adaptation << tr("més sacietat");
        if (inputs.feedback_profile.ease_level != 0)
            adaptation << tr("més prioritat a aliments habituals/favorits");
        const QString adapted =
            adaptation.isEmpty() ? tr("Cap adaptació especial") : adaptation.join(QStringLiteral(", "));
        const QStringList lines = {
            tr("Menú creat."),
            QString(),
            tr("Objectiu: %1 kcal").arg(QString::number(target)),
            tr("Menú generat: %1 kcal").arg(fmt_kcal(total)),
            QString(),
            tr("Productes que falten del rebost: %1.").arg(QString::number(entries.size())),
            tr("Aliments que has obligat a sortir: %1.").arg(QString::number(required_rows.size())),
            tr("Aliments en pausa: %1.").arg(QString::number(foods->paused_count)),
            tr("Mode econòmic: %1.").arg(economic_mode ? tr("ACTIVAT") : tr("DESACTIVAT")),
            tr("Adaptació: %1.").arg(adapted),
            QString(),
            (repeat_days == 1 ? tr("Repeticions: es mira l'últim %1.") : tr("Repeticions: es miren els últims %1."))
                .arg(count_text(repeat_days, tr("dia"), tr("dies"))),
            tr("També es controla la varietat i la freqüència durant la setmana."),
        };
        Messages::information(window_, auto_title(), lines.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        ctx_.log_error(QStringLiteral("menú automàtic"), e);
        Messages::error(window_, auto_title(),
                        tr("No s'ha pogut fer el menú amb la base disponible.\n\n%1").arg(error_text(e)));
    }
}

void MenuController::auto_menu()
{
    // Without the food base nothing starts, not even the preparation dialog.
    if (!foods_.available()) {
        Messages::error(window_, auto_title(), tr("No trobo la base d'aliments del programa."));
        return;
    }
    bool has_items = false;
    // Any meal with items counts. Only then is the person asked before the day is overwritten.
    for (const Meal& meal : day_.model()->meals()) has_items = has_items || !meal.isEmpty();
    if (has_items &&
        !Messages::ask_yes_no(window_, auto_title(),
                              tr("Ja hi ha aliments en el dia actual.\n\n"
                                             "Vols substituir-los per un menú automàtic nou?")))
        return;

    std::optional<AutoMenuChoice> choice;
    try {
        // The dialog can throw. When it does, the flow ends with the error text and nothing
        // changes.
        choice = choose_auto_paused_foods(window_, foods_, store_, ctx_.diet_name);
    } catch (const std::exception& e) {
        Messages::error(window_, auto_title(), error_text(e));
        return;
    }
    // No choice means the dialog was cancelled.
    if (!choice) return;
    // The dialog chooses between a week and a single day. Both get the same required foods and the
    // same economic mode.
    if (choice->week) {
        generate_auto_week(choice->required, choice->economic_mode);
        return;
    }
    generate_auto_menu(choice->required, choice->economic_mode);
}

std::optional<MenuItem> MenuController::_choose_replacement(const QDate& day, const MenuItem& current,
                                                            const DayMenu& menu)
{
    const QString title = tr("Canviar aliment");
    QList<ReplacementCandidate> candidates;
    try {
        // Every admitted food: the ranking is one pass, and a big cartridge's
        // foods late in the alphabet are alternatives too.
        const QList<FoodRow> rows = foods_.search({.limit = -1});
        // An empty base gets its own warning, apart from the case where foods exist but none of
        // them fits.
        if (rows.isEmpty()) {
            Messages::warning(window_, title, tr("La base d'aliments és buida."));
            return std::nullopt;
        }
        // Foods recorded up to `day` over the same repeat window as the automatic menu go into the
        // replacement target, together with the current item and its menu. replacement_candidates
        // then ranks against that target.
        const QSet<QString> recent = store_.recent_food_codes(iso(day), avoid_repeat_days(store_));
        candidates = replacement_candidates(rows, replacement_target(current, menu, recent));
    } catch (const std::exception& e) {
        Messages::error(window_, title, error_text(e));
        return std::nullopt;
    }
    if (candidates.isEmpty()) {
        Messages::information(window_, title, tr("No he trobat cap alternativa disponible."));
        return std::nullopt;
    }
    ReplacementDialog dialog(window_, current, candidates);
    // The zero-delay timer fires once exec() has started the dialog's event loop, so the dialog is
    // maximized after it appears.
    QTimer::singleShot(0, &dialog, [&dialog]() { maximize_window(&dialog); });
    // The result needs both an accepted dialog and a chosen candidate. Anything else counts as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return std::nullopt;
    return replacement_item(*dialog.chosen());
}

void MenuController::replace_food(int meal_index, int item_index)
{
    const Meal& meal = day_.model()->meal(meal_index);
    // An index outside the meal does nothing.
    if (item_index < 0 || item_index >= meal.size()) return;
    const std::optional<MenuItem> chosen = _choose_replacement(day_.date(), meal.at(item_index), day_.model()->meals());
    if (!chosen) return;
    // The figures and the shopping list follow the day.
    day_.edit_day(tr("Canviar aliment"), [&](DayState& day) {
        if (item_index < day.meals[meal_index].size()) day.meals[meal_index][item_index] = *chosen;
    });
}

QList<WeekViewDay> load_week_view(const AppRepository& store, const QDate& start, const QDate& today)
{
    // There is one entry for each date from week_dates(start). A date with no stored day keeps the
    // entry's defaults, with `stored` false.
    QList<WeekViewDay> days;
    for (const QDate& date : week_dates(start)) {
        WeekViewDay view;
        view.date = date;
        if (const std::optional<DayRecord> record = store.load_day(iso(date))) {
            view.stored = true;
            view.target_kcal = record->target_kcal;
            view.items = record->items;
            // MEAL_NAMES is looked up by the stored meal count, and an unknown count gives an
            // empty list. Any meal without a name gets "ÀPAT n", counted from 1, so the third meal
            // becomes "ÀPAT 3".
            const QStringList names = MEAL_NAMES.value(record->meal_count);
            for (int i = 0; i < record->items.size(); ++i)
                view.meal_names << names.value(i, QCoreApplication::translate("WeekView", "ÀPAT %1").arg(i + 1));
            const DaySummary summary = compute_day_summary(record->items, record->pica_kcal, record->target_kcal);
            view.total_kcal = summary.total_kcal;
            view.total_text = summary.live_kcal;
            view.balance_text = summary.live_balance;
            view.color = summary.balance_color;
            // The number of foods across all meals, together with the pica kcal, is what day_kind
            // uses to tell whether a day is planned.
            int items = 0;
            for (const Meal& meal : record->items) items += int(meal.size());
            view.planned = day_kind(date, today, items, record->pica_kcal) == DayKind::planned;
        }
        days << view;
    }
    return days;
}

WeekWindow* MenuController::generate_auto_week(const QSet<QString>& required, bool economic_mode)
{
    // What is on screen is part of the week: stored first, as moving to another day stores it.
    if (!day_.save_current_day(true)) return nullptr;
    const QDate start = day_.date();
    try {
        const std::optional<AutoMenuFoods> foods = _foods(required, week_title());
        if (!foods) return nullptr;
        const QList<FoodRow>& kept = foods->kept;
        const QList<FoodRow>& required_rows = foods->required;

        // Days in `keep` are not generated again. They are added only when the person answers No.
        QSet<QDate> keep;
        const QList<QDate> with_foods = week_days_with_foods(store_, start);
        if (!with_foods.isEmpty()) {
            QStringList lines{tr("Aquests dies de la setmana ja tenen aliments:"), QString()};
            for (const QDate& date : with_foods) lines << listed_day(date);
            lines << QString()
                  << tr("Vols substituir-los pel menú nou?") << QString()
                  << tr("Sí: es fan de nou (les notes, el pica-pica i la valoració es conserven).")
                  << tr("No: es deixen tal com estan i el menú nou els té en compte.");
            if (!Messages::ask_yes_no(window_, week_title(), lines.join(QLatin1Char('\n'))))
                keep = QSet<QDate>(with_foods.cbegin(), with_foods.cend());
        }

        // Every day of the week takes the target, the meal count and the distribution of the day
        // on screen.
        WeekSettings settings;
        settings.total_kcal = day_.model()->target();
        settings.meal_count = day_.meal_count();
        settings.distribution = day_.model()->distribution();
        settings.avoid_repeat_days = foods->avoid_repeat_days;
        settings.economic_mode = economic_mode;
        // If generate_week or save_week throws, the error is logged and reported, no days_stored
        // is emitted and null is returned.
        const QList<WeekDay> week = generate_week(store_, kept, required_rows, start, settings, keep);
        save_week(store_, week, settings);
    } catch (const std::exception& e) {
        ctx_.log_error(QStringLiteral("menú de la setmana"), e);
        Messages::error(window_, week_title(),
                        tr("No s'ha pogut fer el menú de la setmana. Cap dia no ha canviat.\n\n%1")
                            .arg(error_text(e)));
        return nullptr;
    }
    // The day on screen is the first of the week: it shows what was stored for it.
    emit days_stored(start, 7);
    return open_week_window(start);
}

bool MenuController::replace_week_food(const QDate& day, int meal_index, int item_index)
{
    const QString title = tr("Canviar aliment");
    // The day on screen may hold changes not stored yet: they are stored
    // first so that the replacement works on what the person sees.
    if (day == day_.date() && !day_.save_current_day(true)) return false;
    std::optional<DayRecord> record;
    try {
        record = store_.load_day(iso(day));
    } catch (const std::exception& e) {
        Messages::error(window_, title, error_text(e));
        return false;
    }
    // When the day is missing, or an index goes past its meals or items, the function returns
    // false without asking.
    if (!record || meal_index >= record->items.size() || item_index >= record->items[meal_index].size())
        return false;
    const std::optional<MenuItem> chosen =
        _choose_replacement(day, record->items[meal_index][item_index], record->items);
    if (!chosen) return false;
    // Only the chosen item changes. Every other field is saved back as it was loaded.
    record->items[meal_index][item_index] = *chosen;
    try {
        store_.save_day(iso(day), record->target_kcal, record->meal_count, record->distribution, record->notes,
                      record->pica_kcal, record->items);
    } catch (const std::exception& e) {
        Messages::error(window_, title,
                        tr("No s'ha pogut guardar el canvi. El dia es queda com estava.\n\n%1")
                            .arg(error_text(e)));
        return false;
    }
    emit days_stored(day, 1);
    return true;
}

void MenuController::export_week_menu_pdf(const QDate& start)
{
    const QString title = tr("PDF del menú de la setmana");
    // The day on screen is stored first, so that the PDF, which reads the store, includes it.
    day_.save_current_day(true);
    // The file name comes from the week's first day and goes inside the context's export folder.
    const QString path = QDir(ctx_.export_dir).filePath(week_menu_pdf_file_name(start));
    write_and_open_pdf(window_, title, path, [&]() {
        write_week_menu_pdf(path, load_week_view(store_, start, ctx_.today()), ctx_.diet_name);
    });
}

WeekWindow* MenuController::open_week_window(const QDate& start)
{
    // The window is parented to the main window and deleted when closed. The lambdas below capture
    // its pointer and are connected to its signals.
    auto* window = new WeekWindow(window_, start);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Moving through weeks stores the day on screen and reads the requested week from the store.
    // If reading fails, the window keeps what it showed.
    connect(window, &WeekWindow::days_wanted, this, guarded([this, window](const QDate& first) {
        try {
            day_.save_current_day(true);
            window->show_days(load_week_view(store_, first, ctx_.today()));
        } catch (const std::exception& e) {
            // The window keeps what it showed.
            Messages::error(window, week_title(),
                            tr("No s'ha pogut llegir la setmana.\n\n%1").arg(error_text(e)));
        }
    }));
    connect(window, &WeekWindow::open_day_requested, this, guarded([this](const QDate& day) {
        // The main window comes forward only when go_to_day succeeds and the window still exists.
        if (day_.go_to_day(day) && window_) {
            window_->raise();
            window_->activateWindow();
        }
    }));
    connect(window, &WeekWindow::replace_requested, this,
            guarded([this, window](const QDate& day, int meal, int item) {
                // The week window redraws only when the stored day actually changed.
                if (replace_week_food(day, meal, item)) window->fill();
            }));
    // The list is requested for the shown week's `start`. If the day on screen cannot move there,
    // nothing is requested.
    connect(window, &WeekWindow::shopping_list_requested, this, guarded([this, start]() {
        // The list of the week shown, which need not start on a Monday; its
        // day list is the week's first day.
        if (day_.date() != start && !day_.go_to_day(start)) return;
        emit week_shopping_list_requested(start);
    }));
    connect(window, &WeekWindow::print_requested, this, guarded([this, start]() { export_week_menu_pdf(start); }));
    // The window is filled once, before it is maximized and returned.
    window->fill();
    maximize_window(window);
    return window;
}
