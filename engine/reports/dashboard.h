#pragma once
// "QUADRE DE PROGRÉS": current weight and its changes, kcal averages, day
// ratings, the weight-evolution chart and the last saved days. The figures are
// read once when the window opens; it does not refresh while open.
#include "engine/foundation/engine_context.h"
#include "engine/reports/energy_plan.h"
#include "engine/reports/progress_chart.h"
#include "engine/store/app_repository.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class SectionBox;
class QTableWidget;

struct DashboardCard {
    QString title;
    QString value;
    QString detail;
};

// The four cards, left to right.
QList<DashboardCard> dashboard_cards(const ProgressSummary& summary);
// The text of "COM HAN ANAT ELS DIES".
QString ratings_text(const ProgressSummary& summary);
// The rows of "ÚLTIMS DIES GUARDATS": the last 15 counted days, newest first.
QList<QStringList> recent_day_rows(const ProgressSummary& summary);
// A change in kg: one decimal with its sign ("+1.5", "-0.3").
QString signed_kg(double value);

// The white canvas of "EVOLUCIÓ DEL PES". Blank until the chart is drawn.
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);
    bool drawn() const { return drawn_; }
    const QList<WeightRow>& weights() const { return weights_; }
    const QList<double>& trend() const { return trend_; }
    // The layout as the canvas's current size gives it.
    ProgressChartLayout layout_now() const;
    // `trend`: the trend weight of each of `weights`, or empty for none.
    void set_weights(const QList<WeightRow>& weights, const QList<double>& trend = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<WeightRow> weights_;
    QList<double> trend_;
    bool drawn_ = false;
};

// Draws the weight-evolution chart of `weights` (and their trend) on the canvas.
void draw_progress_chart(ProgressChart* canvas, const QList<WeightRow>& weights, const QList<double>& trend = {});

class ProgressDashboard : public QWidget {
    Q_OBJECT
public:
    // Without `plan`, the energy figures are read here, as of the context's today.
    ProgressDashboard(QWidget* parent, const EngineContext& context, const AppRepository& repo,
                      const ProgressSummary& summary, std::optional<EnergyPlan> plan = std::nullopt);

    // "INFORME TOTAL PDF".
    void open_total_report();

    QList<QLabel*> card_values;
    QList<QLabel*> card_details;
    ProgressChart* chart = nullptr;
    QLabel* ratings_lbl = nullptr;
    QTableWidget* days_table = nullptr;
    QPushButton* report_button = nullptr;
    // "MANTENIMENT I OBJECTIU": trend weight, maintenance and suggested
    // target, each value with its explanation below it.
    QLabel* trend_value = nullptr;
    QLabel* trend_note = nullptr;
    QLabel* maintenance_value = nullptr;
    QLabel* maintenance_note = nullptr;
    QLabel* suggestion_value = nullptr;
    QLabel* suggestion_note = nullptr;

private:
    QLayout* _title_row();
    QLayout* _cards_row(const ProgressSummary& summary);
    QLayout* _chart_and_ratings(const ProgressSummary& summary);
    void _fill_recent_days(QWidget* area, const ProgressSummary& summary);
    SectionBox* _energy_section(const EnergyPlan& plan);

    const EngineContext& context_;
    const AppRepository& repo_;
};

// Opens the dashboard (the chart follows 120 ms later). Null when the figures
// could not be read; an error box was shown.
ProgressDashboard* open_report(QWidget* parent, const EngineContext& context, const AppRepository& repo);
