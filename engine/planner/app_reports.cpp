// The nutrition control and the progress dashboard. Their windows live with
// their subsystems; the main window only hands them the day on screen.
#include "engine/planner/branvel_app.h"

#include "engine/nutrition/nutrition_window.h"
#include "engine/reports/dashboard.h"

// The nutrition window is not modal, so it asks for the screen each time it calculates.
void BranvelApp::open_nutrition_control()
{
    ::open_nutrition_control(root_, {&ctx_, repo_.get(), [this]() {
                                         return ScreenDay{day_->date(), current_items(), day_->pica(), safe_target()};
                                     }});
}

void BranvelApp::open_report() { ::open_report(root_, ctx_, *repo_); }
