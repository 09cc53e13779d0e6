// The body and reports workflow; see body_controller.h.
#include "engine/planner/body_controller.h"

#include "common/errors.h"
#include "common/message_box.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/vocabulary.h"
#include "engine/nutrition/nutrition_window.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/pdf_opening.h"
#include "engine/reports/cooking_sheet.h"
#include "engine/reports/dashboard.h"
#include "engine/reports/energy_plan.h"
#include "engine/reports/weight_dialog.h"
#include "engine/store/app_repository.h"

#include <QDir>

BodyController::BodyController(AppRepository& store, FoodRepository& foods, const EngineContext& context,
                               DayController& day, QWidget* window, QObject* parent)
    : QObject(parent), store_(store), foods_(foods), ctx_(context), day_(day), window_(window)
{
}

// Shows the weight dialog for the date on screen, not today; only an accepted dialog emits
// weights_changed, which the main window answers by reading the weights and the suggestion afresh.
void BodyController::record_weight_and_measurements()
{
    WeightDialog dialog(window_, store_, day_.date().toString(Qt::ISODate));
    if (dialog.exec() == QDialog::Accepted) emit weights_changed();
}

QList<WeightRow> BodyController::recent_weights()
{
    try {
        // The ten newest rows; a store error is logged through the OnceLog and turns into an empty
        // list, so the window shows no history instead of failing.
        return store_.recent_weights(10);
    } catch (const std::exception& e) {
        log_.log(ctx_, QStringLiteral("pes"), e);
        return {};
    }
}

std::optional<EnergyPlan> BodyController::energy_plan()
{
    try {
        // The leading :: picks the free function, not this member of the same name, which would
        // otherwise call itself.
        return ::energy_plan(store_, ctx_.today());
    } catch (const std::exception& e) {
        log_.log(ctx_, QStringLiteral("objectiu suggerit"), e);
        return std::nullopt;
    }
}

// The nutrition window is not modal, so it asks for the screen each time it calculates.
void BodyController::open_nutrition_control()
{
    ::open_nutrition_control(window_, {&ctx_, &store_, [this]() {
                                           // Read at each calculation, so the nutrition window
                                           // always sees the day's current meals and target.
                                           const DayModel& day = *day_.model();
                                           return ScreenDay{day.date(), day.meals(), day.pica(), day.target()};
                                       }});
}

void BodyController::open_report() { ::open_report(window_, ctx_, store_); }

void BodyController::export_cooking_sheet()
{
    const QString title = tr("PDF de cuina");
    // The day is saved before its model is read, so the sheet matches what was stored.
    day_.save_current_day(true);
    const DayModel& day = *day_.model();
    const int count = day_.meal_count();
    // An unknown count gives an empty list, and each names.value(i) then gives an empty meal name.
    const QStringList names = MEAL_NAMES.value(count);
    QList<CookingMeal> meals;
    const QHash<QString, Recipe> recipes = foods_.recipe_book();
    for (int i = 0; i < count; ++i) meals.append(cooking_meal(names.value(i), day.meal(i), recipes));
    const QString path = QDir(ctx_.export_dir).filePath(cooking_pdf_file_name(day.date()));
    write_and_open_pdf(window_, title, path, [&]() {
        create_cooking_pdf(path, day.date(), day.target(), count, meals, ctx_.diet_name);
    });
}
