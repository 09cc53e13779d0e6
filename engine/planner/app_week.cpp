/*
 * Builds, shows and edits a week of stored days for the main window. generate_auto_week stores the
 * day on screen, asks whether days that already hold foods are to be made again, generates and
 * saves seven days, reloads the screen day and opens the week window. open_week_window connects
 * each of the window's requests back to the app. A redisplay stores the screen day and rereads the
 * week through load_week_view, a replacement goes through replace_week_food, and the shopping list
 * and the PDF act on the week's start date. Every path that reads or changes stored days first
 * saves the day on screen, so the stored and shown copies of it agree.
 */
#include "engine/planner/app_week.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "engine/foundation/dates.h"
#include "common/window_placement.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_generator.h"
#include "engine/menu/week_pdf.h"
#include "engine/menu/week_plan.h"
#include "engine/menu/week_window.h"
#include "engine/planner/app_menu.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/day_summary.h"
#include "engine/shopping/shopping_window.h"
#include "engine/store/eaten_days.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Heads the boxes of week generation and of a failed week read.
const QString WEEK_TITLE = QStringLiteral("Menú de la setmana");

// One bulleted line of the list of days that already hold foods: the weekday name, then dmy of the
// date.
QString listed_day(const QDate& date)
{
    return QStringLiteral("  • ") + cat_weekday(date) + QStringLiteral(" ") + dmy(date);
}

}  // namespace

QList<WeekViewDay> load_week_view(const AppRepository& store, const QDate& start, const QDate& today)
{
    QList<WeekViewDay> days;
    // Each date from week_dates(start) becomes a view. A date with no record keeps stored false
    // and default fields.
    for (const QDate& date : week_dates(start)) {
        WeekViewDay view;
        view.date = date;
        if (const std::optional<DayRecord> record = store.load_day(iso(date))) {
            view.stored = true;
            view.target_kcal = record->target_kcal;
            view.items = record->items;
            const QStringList names = MEAL_NAMES.value(record->meal_count);
            for (int i = 0; i < record->items.size(); ++i)
                view.meal_names << names.value(i, QStringLiteral("ÀPAT %1").arg(i + 1));
            // The summary is built from the record's own items, pica and target, not from what is
            // on screen.
            const DaySummary summary = compute_day_summary(record->items, record->pica_kcal, record->target_kcal);
            view.total_kcal = summary.total_kcal;
            view.total_text = summary.live_kcal;
            view.balance_text = summary.live_balance;
            view.color = summary.balance_color;
            int items = 0;
            for (const Meal& meal : record->items) items += int(meal.size());
            // planned is decided from the date compared with today, from the item count over all
            // meals and from the pica kcal.
            view.planned = day_kind(date, today, items, record->pica_kcal) == DayKind::planned;
        }
        days << view;
    }
    return days;
}

WeekWindow* generate_auto_week(BranvelApp& app, const QSet<QString>& required, bool economic_mode)
{
    QWidget* root = app.root();
    const AppRepository& repo = *app.repo();
    // What is on screen is part of the week: stored first, as moving to another day stores it.
    if (!app.save_current_day(true)) return nullptr;
    const QDate start = app.current_date();
    try {
        const std::optional<AutoMenuFoods> foods = auto_menu_foods(app, required, WEEK_TITLE);
        if (!foods) return nullptr;
        const QList<FoodRow>& kept = foods->kept;
        const QList<FoodRow>& required_rows = foods->required;

        // keep stays empty unless the person answers No. In that case every listed day is kept as
        // it is and handed to generate_week.
        QSet<QDate> keep;
        const QList<QDate> with_foods = week_days_with_foods(repo, start);
        if (!with_foods.isEmpty()) {
            QStringList lines{QStringLiteral("Aquests dies de la setmana ja tenen aliments:"), QString()};
            for (const QDate& date : with_foods) lines << listed_day(date);
            lines << QString()
                  << QStringLiteral("Vols substituir-los pel menú nou?") << QString()
                  << QStringLiteral("Sí: es fan de nou (les notes, el pica-pica i la valoració es conserven).")
                  << QStringLiteral("No: es deixen tal com estan i el menú nou els té en compte.");
            if (!Messages::ask_yes_no(root, WEEK_TITLE, lines.join(QLatin1Char('\n'))))
                keep = QSet<QDate>(with_foods.cbegin(), with_foods.cend());
        }

        WeekSettings settings;
        settings.total_kcal = app.safe_target();
        settings.meal_count = app.meal_count();
        settings.distribution = app.distribution();
        settings.avoid_repeat_days = foods->avoid_repeat_days;
        settings.economic_mode = economic_mode;
        // Generation and saving both sit inside the try, so a failure in either is logged and
        // shown with the message that no day changed.
        const QList<WeekDay> week = generate_week(repo, kept, required_rows, start, settings, keep);
        save_week(repo, week, settings);
    } catch (const std::exception& e) {
        app.context().log_error(QStringLiteral("menú de la setmana"), e);
        Messages::error(root, WEEK_TITLE,
                        QStringLiteral("No s'ha pogut fer el menú de la setmana. Cap dia no ha canviat.\n\n") +
                            error_text(e));
        return nullptr;
    }
    // The day on screen is the first of the week: show what was stored for it.
    app.load_current_day();
    // The shopping list is brought in line with the reloaded day before the week window opens.
    app.sync_shopping_list();
    return open_week_window(app, start);
}

bool replace_week_food(BranvelApp& app, const QDate& day, int meal_index, int item_index)
{
    const QString title = QStringLiteral("Canviar aliment");
    const AppRepository& repo = *app.repo();
    // The day on screen may hold changes not stored yet: they are stored
    // first so that the replacement works on what the person sees.
    if (day == app.current_date() && !app.save_current_day(true)) return false;
    // When the edited day is on screen and its save fails, false is returned before anything is
    // read.
    std::optional<DayRecord> record;
    try {
        record = repo.load_day(iso(day));
    } catch (const std::exception& e) {
        Messages::error(app.root(), title, error_text(e));
        return false;
    }
    // A missing day, or an index past the stored meals or items, returns false without asking.
    if (!record || meal_index >= record->items.size() || item_index >= record->items[meal_index].size())
        return false;
    const std::optional<MenuItem> chosen =
        choose_replacement(app, day, record->items[meal_index][item_index], record->items);
    if (!chosen) return false;
    record->items[meal_index][item_index] = *chosen;
    try {
        // Every other field is written back as it was loaded, so only the one item changes.
        repo.save_day(iso(day), record->target_kcal, record->meal_count, record->distribution, record->notes,
                      record->pica_kcal, record->items);
    } catch (const std::exception& e) {
        Messages::error(app.root(), title,
                        QStringLiteral("No s'ha pogut guardar el canvi. El dia es queda com estava.\n\n") +
                            error_text(e));
        return false;
    }
    // Only when the edited day is on screen are the cards reloaded and its shopping list synced.
    if (day == app.current_date()) {
        app.load_current_day();
        app.sync_shopping_list();
    }
    return true;
}

void export_week_menu_pdf(BranvelApp& app, const QDate& start)
{
    const QString title = QStringLiteral("PDF del menú de la setmana");
    // Storing the screen day first puts its cards, saved or not, into the view the PDF is written
    // from.
    app.save_current_day(true);
    const QString path = QDir(app.context().export_dir).filePath(week_menu_pdf_file_name(start));
    try {
        write_week_menu_pdf(path, load_week_view(*app.repo(), start, app.context().today()), app.context().diet_name);
    } catch (const std::exception& e) {
        Messages::error(app.root(), title, QStringLiteral("No s'ha pogut crear el PDF.\n\n") + error_text(e));
        return;
    }
    // A write that raised no error but left no file is still reported, and no viewer is opened.
    if (!QFileInfo::exists(path)) {
        Messages::error(app.root(), title, QStringLiteral("El PDF no s'ha arribat a crear."));
        return;
    }
    Messages::open_file(path);
}

WeekWindow* open_week_window(BranvelApp& app, const QDate& start)
{
    auto* window = new WeekWindow(app.root(), start);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Connecting with the window as context drops this connection when the window is deleted on
    // close. The lambda holds app by reference and the window by pointer.
    QObject::connect(window, &WeekWindow::days_wanted, window, guarded([&app, window](const QDate& first) {
        try {
            app.save_current_day(true);
            // Storing the screen day before reading lets its unsaved changes appear in the week.
            window->show_days(load_week_view(*app.repo(), first, app.context().today()));
        } catch (const std::exception& e) {
            // The window keeps what it showed.
            Messages::error(window, WEEK_TITLE,
                            QStringLiteral("No s'ha pogut llegir la setmana.\n\n") + error_text(e));
        }
    }));
    QObject::connect(window, &WeekWindow::open_day_requested, window, guarded([&app](const QDate& day) {
        // The main window is raised only when go_to_day reports that it moved to the day.
        if (app.go_to_day(day)) {
            app.root()->raise();
            app.root()->activateWindow();
        }
    }));
    QObject::connect(window, &WeekWindow::replace_requested, window,
                     guarded([&app, window](const QDate& day, int meal, int item) {
                         // The window refills only when replace_week_food reports a change.
                         if (replace_week_food(app, day, meal, item)) window->fill();
                     }));
    QObject::connect(window, &WeekWindow::shopping_list_requested, window, guarded([&app, start]() {
        // The list of the week shown, which need not start on a Monday; its
        // day list is the week's first day.
        if (app.current_date() != start && !app.go_to_day(start)) return;
        // Moving the main window to start first matters because _open_shopping_window takes its
        // day from the screen.
        app.open_week_shopping_list(start);
    }));
    QObject::connect(window, &WeekWindow::print_requested, window,
                     guarded([&app, start]() { export_week_menu_pdf(app, start); }));
    // All connections are in place before the first fill and before the window is maximized.
    window->fill();
    maximize_window(window);
    return window;
}
