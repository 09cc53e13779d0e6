// The shopping workflow; see shopping_controller.h.
#include "engine/planner/shopping_controller.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/window_placement.h"
#include "engine/cartridge/food_repository.h"
#include "engine/planner/day_controller.h"
#include "engine/shopping/food_browser.h"
#include "engine/shopping/pantry_window.h"
#include "engine/shopping/recipes_window.h"
#include "engine/shopping/shopping_list.h"
#include "engine/shopping/shopping_pdf.h"
#include "engine/shopping/shopping_window.h"
#include "engine/store/app_repository.h"

#include <QFileInfo>

namespace {

// One window, one day: everything it shows, stores and prints is the day it
// was opened on, even after the main window has moved to another day. While
// the main window still shows that day its menu (saved or not) is the list's;
// once it has moved on, the day as it was saved.
class DaySource : public ShoppingSource {
public:
    DaySource(ShoppingController& shopping, AppRepository& store, FoodRepository& foods, DayController& day,
              const QDate& shown, const QDate& week_first)
        : shopping_(shopping), store_(store), foods_(foods), day_(day), shown_(shown), week_first_(week_first)
    {
    }
    QList<ShoppingEntry> day_entries() override
    {
        if (day_.date() == shown_) return ::sync_shopping_list(store_, foods_, shown_, day_.model()->meals());
        return day_shopping_entries(shopping_.menu_of_day(shown_), current_pantry_codes(foods_), foods_.recipe_book());
    }
    QList<ShoppingEntry> week_entries() override
    {
        day_.save_current_day(true);
        return seven_days_shopping_entries(store_, week_first_, current_pantry_codes(foods_), foods_.recipe_book());
    }

private:
    ShoppingController& shopping_;
    AppRepository& store_;
    FoodRepository& foods_;
    DayController& day_;
    QDate shown_;
    QDate week_first_;
};

}  // namespace

ShoppingController::ShoppingController(AppRepository& store, FoodRepository& foods, const EngineContext& context,
                                       DayController& day, QWidget* window, QObject* parent)
    : QObject(parent), store_(store), foods_(foods), ctx_(context), day_(day), window_(window)
{
    // The stored shopping list is the menu's: it follows every change of the
    // menu on screen, undo included, but not a day read from the store.
    connect(day_.model(), &DayModel::meals_changed, this, guarded([this]() {
        if (!day_.loading()) sync_shopping_list();
    }));
}

void ShoppingController::sync_shopping_list()
{
    try {
        ::sync_shopping_list(store_, foods_, day_.date(), day_.model()->meals());
    } catch (const std::exception& e) {
        // Nobody asked for this write; the next change of the day tries again.
        ctx_.log_error(QStringLiteral("llista de la compra"), e);
    }
}

DayMenu ShoppingController::menu_of_day(const QDate& day) const
{
    if (day_.date() == day) return day_.model()->meals();
    const std::optional<DayRecord> saved = store_.load_day(day.toString(Qt::ISODate));
    return saved ? saved->items : DayMenu{};
}

void ShoppingController::export_shopping_list_pdf(const QDate& day, const QSet<QString>& leave_out, QWidget* window)
{
    QWidget* parent = window ? window : window_.data();
    const QString title = tr("Llista de la compra");
    QString path;
    try {
        path = ::export_shopping_list_pdf(store_, foods_, ctx_.export_dir, day, menu_of_day(day), leave_out);
    } catch (const std::exception& e) {
        Messages::error(parent, title, error_text(e));
        return;
    }
    if (!QFileInfo::exists(path)) {
        Messages::error(parent, title, tr("El PDF no s'ha arribat a crear."));
        return;
    }
    // The seam falls back to the web browser by itself.
    Messages::open_file(path);
}

void ShoppingController::export_week_shopping_list_pdf(const QDate& first, const QSet<QString>& leave_out,
                                                       QWidget* window)
{
    QWidget* parent = window ? window : window_.data();
    const QString title = tr("Llista setmanal");
    // Unsaved changes of the day on screen count in the week.
    day_.save_current_day(true);
    QString path;
    try {
        path = ::export_week_shopping_list_pdf(store_, foods_, ctx_.export_dir, first, leave_out);
    } catch (const std::exception& e) {
        Messages::error(parent, title, error_text(e));
        return;
    }
    Messages::open_file(path);
}

void ShoppingController::open_shopping_list() { _open_shopping_window(monday_of_week(day_.date())); }

ShoppingWindow* ShoppingController::open_week_shopping_list(const QDate& first)
{
    ShoppingWindow* window = _open_shopping_window(first);
    window->set_mode(ShoppingWindow::Mode::Week);
    return window;
}

ShoppingWindow* ShoppingController::_open_shopping_window(const QDate& week_first)
{
    const QDate day = day_.date();
    ShoppingInputs in;
    in.store = &store_;
    in.foods = &foods_;
    in.day = day;
    in.week_first = week_first;
    in.source = std::make_unique<DaySource>(*this, store_, foods_, day_, day, week_first);
    auto* window = new ShoppingWindow(window_, std::move(in));
    connect(window, &ShoppingWindow::pantry_changed, this, &ShoppingController::pantry_changed);
    connect(window, &ShoppingWindow::pdf_requested, this,
            guarded([this, window, day, week_first](ShoppingWindow::Mode mode, const QSet<QString>& codes) {
                if (mode == ShoppingWindow::Mode::Day)
                    export_shopping_list_pdf(day, codes, window);
                else
                    export_week_shopping_list_pdf(week_first, codes, window);
            }));
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
    return window;
}

void ShoppingController::pantry()
{
    auto* window = new PantryWindow(window_, foods_, ctx_.diet_name);
    connect(window, &PantryWindow::pantry_changed, this, &ShoppingController::pantry_changed);
    // The window read the pantry afresh before it could be listened to.
    emit pantry_changed();
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
}

void ShoppingController::open_food_database()
{
    auto* window = new FoodDatabaseWindow(window_, foods_, ctx_.diet_name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
}

void ShoppingController::open_recipes()
{
    auto* window = new RecipesWindow(window_, foods_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    maximize_window(window);
}
