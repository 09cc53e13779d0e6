// The two costs the person feels on every change: the refresh of the summary
// and status bar (40 items on screen, a 5000-food cartridge) and one keystroke
// in the food dialog (search plus table fill, 300 rows).
#include "engine/cartridge/cartridge_columns.h"
#include "engine/foundation/engine_context.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/food_dialog.h"
#include "engine/planner/meal_card.h"
#include "tests/support/cartridge_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Bench {
    QTemporaryDir dir;
    QMainWindow* root = nullptr;
    BranvelApp* app = nullptr;

    Bench()
    {
        const QStringList categories = {"Frutas", "Verduras", "Lácteos", "Carnes", "Pescados", "Cereales", "Legumbres"};
        fixture::CartridgeSpec recipe;
        for (int i = 0; i < 5000; ++i) {
            recipe.foods << fixture::food(QString::number(100000 + i), QStringLiteral("Alimento %1 de prueba").arg(i),
                                        categories[i % categories.size()], 40 + i % 400,
                                        {{col::ALIMENTO_CAT, QStringLiteral("Aliment %1 de prova").arg(i)},
                                         {col::PROTEINAS, i % 30},
                                         {col::HIDRATOS, i % 50},
                                         {col::GRASA, i % 20},
                                         {col::FIBRA, i % 7},
                                         {col::FRECUENCIA, "HABITUAL"},
                                         {col::APTO_AUTO, i % 3 ? "SI" : "NO"}});
        }
        fixture::build_cartridge(dir.path(), recipe);
        root = new QMainWindow();
        app = new BranvelApp(EngineContext::create(dir.path()), root);
        const QList<FoodRow> foods = app->foods()->search(QString(), false, false, 40);
        for (int i = 0; i < 40; ++i) app->meal_cards[i % 5]->items << make_menu_item(foods[i], 50 + i);
    }
};

Bench& bench()
{
    static Bench instance;
    return instance;
}

void BM_update_summary(benchmark::State& state)
{
    BranvelApp* app = bench().app;
    for (auto _ : state) app->update_summary();
}
BENCHMARK(BM_update_summary)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_food_dialog_keystroke(benchmark::State& state)
{
    FoodDialog dialog(bench().app, 0);
    {
        const QSignalBlocker quiet(dialog.search_edit);
        dialog.search_edit->setText(QStringLiteral("de"));  // matches every food: the 300-row cut applies
    }
    for (auto _ : state) dialog.refresh_search(true);
    state.counters["rows"] = dialog.rows.size();
}
BENCHMARK(BM_food_dialog_keystroke)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
