#pragma once
// The body and reports workflow as the main window runs it: the weight and
// measurements of the day on screen, the energy figures behind the suggested
// target, the nutrition control, the progress dashboard and the cooking
// sheet. The windows live with their subsystems; the main window shows the
// weights and the suggestion when this controller says they changed.
#include "engine/foundation/engine_context.h"
#include "engine/planner/once_log.h"
#include "engine/store/records.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class AppRepository;
class DayController;
class FoodRepository;
class QWidget;
struct EnergyPlan;

class BodyController : public QObject {
    Q_OBJECT
public:
    BodyController(AppRepository& store, FoodRepository& foods, const EngineContext& context, DayController& day,
                   QWidget* window, QObject* parent = nullptr);

    void record_weight_and_measurements();
    // The latest weights, newest first; empty (and logged) when the store failed.
    QList<WeightRow> recent_weights();
    // The energy figures as of today; absent (and logged) when the store failed.
    std::optional<EnergyPlan> energy_plan();
    void open_nutrition_control();
    void open_report();
    void export_cooking_sheet();

signals:
    // A weight or a measurement was stored.
    void weights_changed();

private:
    AppRepository& store_;
    FoodRepository& foods_;
    const EngineContext& ctx_;
    DayController& day_;
    QPointer<QWidget> window_;
    OnceLog log_;
};
