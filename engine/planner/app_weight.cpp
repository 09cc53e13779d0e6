// The weight and measurements of the day shown, and the quick history.
#include "engine/planner/branvel_app.h"

#include "engine/reports/energy_plan.h"
#include "engine/reports/target_suggestion.h"
#include "engine/reports/weight_chart.h"
#include "engine/reports/weight_dialog.h"
#include "engine/reports/weight_history.h"

#include <QLabel>

void BranvelApp::record_weight_and_measurements()
{
    WeightDialog dialog(root_, *repo_, day_->date().toString(Qt::ISODate));
    if (dialog.exec() == QDialog::Accepted) update_weight_history();
}

void BranvelApp::update_weight_history()
{
    QList<WeightRow> rows;
    try {
        rows = repo_->recent_weights(10);
    } catch (const std::exception& e) {
        rows.clear();
        _log_once(QStringLiteral("pes"), e);
    }
    history_lbl_->setText(weight_history_text(rows));
    // The suggestion follows the weights (and the days, which load here too).
    const std::optional<EnergyPlan> plan = _read_energy_plan();
    target_suggestion_->show_plan(plan);
    draw_weight_chart(rows, plan ? trend_values(plan->trend, rows) : QList<double>());
}

void BranvelApp::draw_weight_chart(const QList<WeightRow>& rows, const QList<double>& trend)
{
    chart_canvas_->set_rows(rows, trend);
}

void BranvelApp::refresh_target_suggestion() { target_suggestion_->show_plan(_read_energy_plan()); }

std::optional<EnergyPlan> BranvelApp::_read_energy_plan()
{
    try {
        return energy_plan(*repo_, ctx_.today());
    } catch (const std::exception& e) {
        _log_once(QStringLiteral("objectiu suggerit"), e);
        return std::nullopt;
    }
}
