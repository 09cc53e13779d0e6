#pragma once
// The controller of the engine's one main window: it runs the start sequence,
// owns the two gateways to data and the state of the day shown, and runs the
// close sequence.
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/engine_context.h"
#include "engine/store/app_repository.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

#include <QMainWindow>

class BranvelApp : public QObject {
    Q_OBJECT
public:
    // Runs the start sequence on `root`, which the app takes over: a refused
    // start shows its error box and destroys the window 50 ms later.
    BranvelApp(EngineContext context, QMainWindow* root);
    ~BranvelApp() override;

    const EngineContext& context() const { return ctx_; }
    QMainWindow* root() const { return root_; }
    bool running() const { return running_; }

    AppRepository* repo() const { return repo_.get(); }
    FoodRepository* foods() const { return foods_.get(); }

    // Writes the ready marker.
    void _signal_motor_ready();
    // Closing marker, silent save of the day, latest-state backup, then the
    // window is destroyed and the event loop ends.
    void close_app();

    // Day state.
    QDate current_date;
    int target_kcal = 1500;
    int meal_count = 5;
    int pica_kcal = 0;
    QList<int> distribution;
    UserProfile profile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _refuse(const QString& title, const QString& message);

    EngineContext ctx_;
    QPointer<QMainWindow> root_;
    std::unique_ptr<AppRepository> repo_;
    std::unique_ptr<FoodRepository> foods_;
    bool running_ = false;
    bool closing_ = false;
};
