// Shopping list, pantry, food browser and the printed sheets, as the main
// window runs them. The windows live with the shopping subsystem and know
// nothing of the main window: they get the gateways, the day and callbacks.
#include "engine/planner/app_shopping.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/pdf/cooking_sheet.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/meal_card.h"
#include "engine/shopping/food_browser.h"
#include "engine/shopping/pantry_window.h"
#include "engine/shopping/shopping_window.h"
#include "engine/shopping/shopping_list.h"
#include "engine/shopping/shopping_pdf.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Opens a finished PDF; the seam falls back to the web browser by itself.
void open_pdf(const QString& path) { Messages::open_file(path); }

}  // namespace

void BranvelApp::sync_shopping_list()
{
    try {
        ::sync_shopping_list(*repo_, *foods_, current_date, current_items());
    } catch (const std::exception& e) {
        // Nobody asked for this write; the next change of the day tries again.
        ctx_.log_error(QStringLiteral("llista de la compra"), e);
    }
}

void BranvelApp::export_cooking_sheet()
{
    const QString title = QStringLiteral("PDF de cuina");
    save_current_day(true);
    QList<CookingMeal> meals;
    for (const MealCard* card : meal_cards) meals.append({card->name, card->items});
    const QString path = QDir(ctx_.export_dir).filePath(cooking_pdf_file_name(current_date));
    try {
        create_cooking_pdf(path, current_date, safe_target(), meal_count(), meals, ctx_.diet_name);
    } catch (const std::exception& e) {
        // Worded as the shopping lists word the same failure.
        Messages::error(root_, title, QStringLiteral("No s'ha pogut crear el PDF.\n\n") + error_text(e));
        return;
    }
    if (!QFileInfo::exists(path)) {
        Messages::error(root_, title, QStringLiteral("El PDF no s'ha arribat a crear."));
        return;
    }
    open_pdf(path);
}

void export_shopping_list_pdf(BranvelApp& app, const QSet<QString>& leave_out, QWidget* window)
{
    QWidget* parent = window ? window : app.root();
    const QString title = QStringLiteral("Llista de la compra");
    QString path;
    try {
        path = ::export_shopping_list_pdf(*app.repo(), *app.foods(), app.context().export_dir, app.current_date,
                                          app.current_items(), leave_out);
    } catch (const std::exception& e) {
        Messages::error(parent, title, error_text(e));
        return;
    }
    if (!QFileInfo::exists(path)) {
        Messages::error(parent, title, QStringLiteral("El PDF no s'ha arribat a crear."));
        return;
    }
    open_pdf(path);
}

void export_week_shopping_list_pdf(BranvelApp& app, const QSet<QString>& leave_out, QWidget* window)
{
    QWidget* parent = window ? window : app.root();
    const QString title = QStringLiteral("Llista setmanal");
    // Unsaved changes of the day on screen count in the week.
    app.save_current_day(true);
    QString path;
    try {
        path = ::export_week_shopping_list_pdf(*app.repo(), *app.foods(), app.context().export_dir, app.current_date,
                                               leave_out);
    } catch (const std::exception& e) {
        Messages::error(parent, title, error_text(e));
        return;
    }
    open_pdf(path);
}

void BranvelApp::open_shopping_list()
{
    ShoppingInputs in;
    in.store = repo_.get();
    in.foods = foods_.get();
    in.day = current_date;
    // The window keeps the day it was opened on; the callbacks read the cards
    // as they stand at each of its own refills.
    in.day_entries = [this]() { return ::sync_shopping_list(*repo_, *foods_, current_date, current_items()); };
    in.week_entries = [this]() {
        save_current_day(true);
        return week_shopping_entries(*repo_, current_date, current_pantry_codes(*foods_));
    };
    in.update_statusbar = [this]() { update_statusbar(); };
    in.export_day = [this](QWidget* from, const QSet<QString>& codes) {
        ::export_shopping_list_pdf(*this, codes, from);
    };
    in.export_week = [this](QWidget* from, const QSet<QString>& codes) {
        ::export_week_shopping_list_pdf(*this, codes, from);
    };
    auto* window = new ShoppingWindow(root_, std::move(in));
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
}

void BranvelApp::pantry()
{
    auto* window = new PantryWindow(root_, *foods_, ctx_.diet_name, [this]() { update_statusbar(); });
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
}

void BranvelApp::open_food_database()
{
    auto* window = new FoodDatabaseWindow(root_, *foods_, ctx_.diet_name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
}
