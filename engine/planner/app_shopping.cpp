// Shopping list, pantry, food browser and the printed sheets, as the main
// window runs them. The windows live with the shopping subsystem and know
// nothing of the main window: they get the gateways, the day and callbacks.
#include "engine/planner/app_shopping.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/meal_card.h"
#include "engine/reports/cooking_sheet.h"
#include "engine/shopping/food_browser.h"
#include "engine/shopping/pantry_window.h"
#include "engine/shopping/recipes_window.h"
#include "engine/shopping/shopping_list.h"
#include "engine/shopping/shopping_pdf.h"
#include "engine/shopping/shopping_window.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Opens a finished PDF; the seam falls back to the web browser by itself.
void open_pdf(const QString& path) { Messages::open_file(path); }

}  // namespace

void BranvelApp::sync_shopping_list()
{
    try {
        ::sync_shopping_list(*repo_, *foods_, day_->date(), current_items());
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
    const QHash<QString, Recipe> recipes = foods_->recipe_book();
    for (const MealCard* card : meal_cards_) meals.append(cooking_meal(card->name, card->items(), recipes));
    const QString path = QDir(ctx_.export_dir).filePath(cooking_pdf_file_name(day_->date()));
    try {
        create_cooking_pdf(path, day_->date(), safe_target(), meal_count(), meals, ctx_.diet_name);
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

namespace {

// The menu of `day` as the window that shows it must see it: the cards when
// the main window still shows that day, else the saved day.
DayMenu menu_of_day(BranvelApp& app, const QDate& day)
{
    if (app.current_date() == day) return app.current_items();
    const std::optional<DayRecord> saved = app.repo()->load_day(day.toString(Qt::ISODate));
    return saved ? saved->items : DayMenu{};
}

}  // namespace

void export_shopping_list_pdf(BranvelApp& app, const QDate& day, const QSet<QString>& leave_out, QWidget* window)
{
    QWidget* parent = window ? window : app.root();
    const QString title = QStringLiteral("Llista de la compra");
    QString path;
    try {
        path = ::export_shopping_list_pdf(*app.repo(), *app.foods(), app.context().export_dir, day,
                                          menu_of_day(app, day), leave_out);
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

void export_week_shopping_list_pdf(BranvelApp& app, const QDate& first, const QSet<QString>& leave_out, QWidget* window)
{
    QWidget* parent = window ? window : app.root();
    const QString title = QStringLiteral("Llista setmanal");
    // Unsaved changes of the day on screen count in the week.
    app.save_current_day(true);
    QString path;
    try {
        path = ::export_week_shopping_list_pdf(*app.repo(), *app.foods(), app.context().export_dir, first, leave_out);
    } catch (const std::exception& e) {
        Messages::error(parent, title, error_text(e));
        return;
    }
    open_pdf(path);
}

void BranvelApp::open_shopping_list() { _open_shopping_window(monday_of_week(day_->date())); }

ShoppingWindow* BranvelApp::open_week_shopping_list(const QDate& first)
{
    ShoppingWindow* window = _open_shopping_window(first);
    window->set_mode(ShoppingWindow::Mode::Week);
    return window;
}

namespace {

// One window, one day: everything it shows, stores and prints is the day it
// was opened on, even after the main window has moved to another day. While
// the main window still shows that day its cards (saved or not) are the
// menu; once it has moved on, the day as it was saved.
class AppShoppingSource : public ShoppingSource {
public:
    AppShoppingSource(BranvelApp& app, const QDate& day, const QDate& week_first)
        : app_(app), day_(day), week_first_(week_first)
    {
    }
    QList<ShoppingEntry> day_entries() override
    {
        const FoodRepository& foods = *app_.foods();
        if (app_.current_date() == day_) return ::sync_shopping_list(*app_.repo(), foods, day_, app_.current_items());
        return day_shopping_entries(menu_of_day(app_, day_), current_pantry_codes(foods), foods.recipe_book());
    }
    QList<ShoppingEntry> week_entries() override
    {
        app_.save_current_day(true);
        const FoodRepository& foods = *app_.foods();
        return seven_days_shopping_entries(*app_.repo(), week_first_, current_pantry_codes(foods),
                                           foods.recipe_book());
    }

private:
    BranvelApp& app_;
    QDate day_;
    QDate week_first_;
};

}  // namespace

ShoppingWindow* BranvelApp::_open_shopping_window(const QDate& week_first)
{
    const QDate day = day_->date();
    ShoppingInputs in;
    in.store = repo_.get();
    in.foods = foods_.get();
    in.day = day;
    in.week_first = week_first;
    in.source = std::make_unique<AppShoppingSource>(*this, day, week_first);
    auto* window = new ShoppingWindow(root_, std::move(in));
    connect(window, &ShoppingWindow::pantry_changed, this, guarded([this]() { update_statusbar(); }));
    connect(window, &ShoppingWindow::pdf_requested, this,
            guarded([this, window, day, week_first](ShoppingWindow::Mode mode, const QSet<QString>& codes) {
                if (mode == ShoppingWindow::Mode::Day)
                    ::export_shopping_list_pdf(*this, day, codes, window);
                else
                    ::export_week_shopping_list_pdf(*this, week_first, codes, window);
            }));
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
    return window;
}

void BranvelApp::pantry()
{
    auto* window = new PantryWindow(root_, *foods_, ctx_.diet_name);
    connect(window, &PantryWindow::pantry_changed, this, guarded([this]() { update_statusbar(); }));
    // The window read the pantry afresh before it could be listened to.
    update_statusbar();
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
}

void BranvelApp::open_food_database()
{
    auto* window = new FoodDatabaseWindow(root_, *foods_, ctx_.diet_name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
}

void BranvelApp::open_recipes()
{
    auto* window = new RecipesWindow(root_, *foods_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
}
