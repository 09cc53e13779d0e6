// The weight and measurements of the day shown, and the quick history.
#include "engine/planner/branvel_app.h"
#include "engine/planner/body_controller.h"

#include "engine/reports/energy_plan.h"
#include "engine/reports/target_suggestion.h"
#include "engine/reports/weight_chart.h"
#include "engine/reports/weight_history.h"

#include <QLabel>

void BranvelApp::update_weight_history()
{
    const QList<WeightRow> rows = body_ctl_->recent_weights();
    history_lbl_->setText(weight_history_text(rows));
    // The suggestion follows the weights (and the days, which load here too).
    const std::optional<EnergyPlan> plan = body_ctl_->energy_plan();
    target_suggestion_->show_plan(plan);
    draw_weight_chart(rows, plan ? trend_values(plan->trend, rows) : QList<double>());
}

void BranvelApp::draw_weight_chart(const QList<WeightRow>& rows, const QList<double>& trend)
{
    chart_canvas_->set_rows(rows, trend);
}

void BranvelApp::refresh_target_suggestion() { target_suggestion_->show_plan(body_ctl_->energy_plan()); }
