// The weight and measurements of the day shown, and the quick history.
#include "engine/planner/branvel_app.h"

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
    draw_weight_chart(rows);
}

void BranvelApp::draw_weight_chart(const QList<WeightRow>& rows) { chart_canvas_->set_rows(rows); }
