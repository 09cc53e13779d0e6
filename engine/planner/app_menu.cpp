// The automatic menu and the replacement of one item, as the main window runs
// them: the dialogs live with the menu subsystem, this file only moves data
// between them and the day on screen.
#include "engine/planner/app_menu.h"
#include "common/plural.h"
#include "engine/planner/app_week.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/foundation/dates.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/auto_menu_dialog.h"
#include "engine/menu/menu_generator.h"
#include "engine/menu/replacement.h"
#include "engine/menu/replacement_dialog.h"
#include "engine/menu/week_plan.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/meal_card.h"
#include "engine/shopping/shopping_list.h"

#include <QTimer>

namespace {

// This title heads every box of the automatic menu and is also the name set_menu gives to the
// day's change.
const QString AUTO_TITLE = QStringLiteral("Menú automàtic");

}  // namespace

// Wraps the repository overload and hands its result back unchanged, or nothing after a warning
// when no food is left.
std::optional<AutoMenuFoods> auto_menu_foods(BranvelApp& app, const QSet<QString>& required, const QString& title)
{
    const AutoMenuFoods foods = auto_menu_foods(*app.repo(), *app.foods(), required);
    // Only the kept list is checked: with it empty the generator has nothing to choose from, so
    // the person is told to allow a paused food again.
    if (foods.kept.isEmpty()) {
        Messages::warning(app.root(), title,
                          QStringLiteral("No queda cap aliment disponible per al menú automàtic.\n\n"
                                         "Torna a permetre algun aliment de la llista EN PAUSA."));
        return std::nullopt;
    }
    return foods;
}

void generate_auto_menu(BranvelApp& app, const QSet<QString>& required, bool economic_mode)
{
    QWidget* root = app.root();
    const AppRepository& repo = *app.repo();
    try {
        // Every step from reading the foods to building the report runs inside the try, so any
        // failure is logged and shown in one error box instead of reaching the caller.
        const std::optional<AutoMenuFoods> foods = auto_menu_foods(app, required, AUTO_TITLE);
        if (!foods) return;
        const QList<FoodRow>& kept = foods->kept;
        const QList<FoodRow>& required_rows = foods->required;

        const QString day = iso(app.current_date());
        const int repeat_days = foods->avoid_repeat_days;
        // The history inputs look back repeat_days from the date on screen and carry the economic
        // mode. The same inputs later supply the feedback levels for the report.
        const MenuGeneratorInputs inputs = stored_history_inputs(repo, day, repeat_days, economic_mode);

        const int target = app.safe_target();
        const int meals = app.meal_count();
        MenuGenerator generator(kept, inputs);
        // Generation uses the bounded target, the meal count and the distribution currently on
        // screen. Required foods are forced into the generated menu and its per-meal targets only
        // afterwards.
        GeneratedDay generated = generator.generate(target, meals, app.distribution());
        generator.apply_required_foods(generated.menu, generated.targets, meals, required_rows);

        // The day changes only now that generation and forcing both worked,
        // in one step that undo takes back whole; the figures and the stored
        // shopping list follow the day.
        app.set_menu(generated.menu, AUTO_TITLE);
        // The total is read back from the day after set_menu, not from generated.menu, so the
        // report shows what the day now holds.
        double total = 0.0;
        for (const Meal& meal : app.current_items())
            for (const MenuItem& item : meal) total += item.kcal;
        // Only the number of these entries reaches the report.
        const QList<ShoppingEntry> entries =
            day_shopping_entries(app.current_items(), current_pantry_codes(*app.foods()), app.foods()->recipe_book());

        QStringList adaptation;
        // Any nonzero hunger or ease level adds its phrase; with both at zero the report says
        // there is no special adaptation.
        if (inputs.feedback_profile.hunger_level != 0) adaptation << QStringLiteral("més sacietat");
        if (inputs.feedback_profile.ease_level != 0)
            adaptation << QStringLiteral("més prioritat a aliments habituals/favorits");
        const QString adapted =
            adaptation.isEmpty() ? QStringLiteral("Cap adaptació especial") : adaptation.join(QStringLiteral(", "));
        const QStringList lines = {
            QStringLiteral("Menú creat."),
            QString(),
            QStringLiteral("Objectiu: ") + QString::number(target) + QStringLiteral(" kcal"),
            QStringLiteral("Menú generat: ") + fmt_kcal(total) + QStringLiteral(" kcal"),
            QString(),
            QStringLiteral("Productes que falten del rebost: ") + QString::number(entries.size()) + QStringLiteral("."),
            QStringLiteral("Aliments que has obligat a sortir: ") + QString::number(required_rows.size()) +
                QStringLiteral("."),
            QStringLiteral("Aliments en pausa: ") + QString::number(foods->paused_count) + QStringLiteral("."),
            QStringLiteral("Mode econòmic: ") +
                (economic_mode ? QStringLiteral("ACTIVAT") : QStringLiteral("DESACTIVAT")) + QStringLiteral("."),
            QStringLiteral("Adaptació: ") + adapted + QStringLiteral("."),
            QString(),
            (repeat_days == 1 ? QStringLiteral("Repeticions: es mira l'últim ")
                              : QStringLiteral("Repeticions: es miren els últims ")) +
                count_text(repeat_days, QStringLiteral("dia"), QStringLiteral("dies")) + QStringLiteral("."),
            QStringLiteral("També es controla la varietat i la freqüència durant la setmana."),
        };
        Messages::information(root, AUTO_TITLE, lines.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        app.context().log_error(QStringLiteral("menú automàtic"), e);
        Messages::error(root, AUTO_TITLE,
                        QStringLiteral("No s'ha pogut fer el menú amb la base disponible.\n\n") + error_text(e));
    }
}

void BranvelApp::auto_menu()
{
    // Without a food base there is nothing to generate from, so the method stops before asking
    // anything.
    if (!foods_->available()) {
        Messages::error(root_, AUTO_TITLE, QStringLiteral("No trobo la base d'aliments del programa."));
        return;
    }
    bool has_items = false;
    // has_items turns true once any meal holds an item; only then is the person asked before the
    // day is replaced.
    for (const Meal& meal : day_->meals()) has_items = has_items || !meal.isEmpty();
    if (has_items &&
        !Messages::ask_yes_no(root_, AUTO_TITLE,
                              QStringLiteral("Ja hi ha aliments en el dia actual.\n\n"
                                             "Vols substituir-los per un menú automàtic nou?")))
        return;

    std::optional<AutoMenuChoice> choice;
    try {
        // The preparation dialog gives nothing when cancelled; a failure while preparing it ends
        // here with its message.
        choice = choose_auto_paused_foods(root_, *foods_, *repo_, ctx_.diet_name);
    } catch (const std::exception& e) {
        Messages::error(root_, AUTO_TITLE, error_text(e));
        return;
    }
    if (!choice) return;
    // A week choice goes to the week generator with the same required foods and economic mode and
    // never reaches the one-day path.
    if (choice->week) {
        generate_auto_week(*this, choice->required, choice->economic_mode);
        return;
    }
    generate_auto_menu(*this, choice->required, choice->economic_mode);
}

std::optional<MenuItem> choose_replacement(BranvelApp& app, const QDate& day, const MenuItem& current,
                                           const DayMenu& menu)
{
    const QString title = QStringLiteral("Canviar aliment");
    QList<ReplacementCandidate> candidates;
    try {
        // Every admitted food: the ranking is one pass, and a big cartridge's
        // foods late in the alphabet are alternatives too.
        const QList<FoodRow> rows = app.foods()->search({.limit = -1});
        // An empty base gets its own warning, distinct from the message below for a base that
        // yields no alternative.
        if (rows.isEmpty()) {
            Messages::warning(app.root(), title, QStringLiteral("La base d'aliments és buida."));
            return std::nullopt;
        }
        // Recent food codes over the repeat window the repository gives for `day` go into the
        // ranking, together with the current item and its menu.
        const QSet<QString> recent = app.repo()->recent_food_codes(iso(day), avoid_repeat_days(*app.repo()));
        candidates = replacement_candidates(rows, replacement_target(current, menu, recent));
    } catch (const std::exception& e) {
        Messages::error(app.root(), title, error_text(e));
        return std::nullopt;
    }
    if (candidates.isEmpty()) {
        Messages::information(app.root(), title, QStringLiteral("No he trobat cap alternativa disponible."));
        return std::nullopt;
    }
    ReplacementDialog dialog(app.root(), current, candidates);
    // The zero-delay timer fires once exec has started its event loop, which maximizes the dialog
    // after it is shown.
    QTimer::singleShot(0, &dialog, [&dialog]() { maximize_window(&dialog); });
    // Both a cancelled dialog and an accepted one with no chosen candidate give nothing.
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen()) return std::nullopt;
    return replacement_item(*dialog.chosen());
}

void BranvelApp::replace_food(int meal_index, int item_index)
{
    const Meal& meal = day_->meal(meal_index);
    // An item index out of range returns without opening any dialog.
    if (item_index < 0 || item_index >= meal.size()) return;
    // current_items() is passed as the item's menu, so the ranking sees the cards as shown,
    // whether saved or not.
    const std::optional<MenuItem> chosen = choose_replacement(*this, day_->date(), meal.at(item_index), current_items());
    if (!chosen) return;
    // The figures and the shopping list follow the day.
    edit_day(QStringLiteral("Canviar aliment"), [&](DayState& day) {
        // The index is checked again against the state edit_day hands in, because the dialog ran
        // between the first check and this change. A meal that has since become shorter is left as
        // it is.
        if (item_index < day.meals[meal_index].size()) day.meals[meal_index][item_index] = *chosen;
    });
}
