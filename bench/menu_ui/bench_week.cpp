// The week of automatic menus: generating the seven days (history-aware, the
// store's history read once) and the whole wait the person feels from
// "GENERAR SETMANA" to the stored week and the filled week window, on the
// demo cartridge and on a generated cartridge of 5000 automatic foods.
#include "common/message_box.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/foundation/engine_context.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/week_plan.h"
#include "engine/menu/week_window.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/distribution.h"
#include "engine/store/app_repository.h"
#include "tests/engine/menu/synthetic_foods.h"
#include "tests/support/cartridge_fixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

namespace {

// A cartridge file holding `count` realistic automatic foods.
QString build_synthetic_cartridge(const QString& dir, int count)
{
    fixture::CartridgeSpec recipe;
    for (const FoodRow& f : synthetic::foods(count)) {
        recipe.foods << fixture::food(f.code(), f.spanish_name(), f.category(), f.energia_kcal,
                                      {{col::ALIMENTO_CAT, f.alimento_cat},
                                       {col::PROTEINAS, f.proteinas_g},
                                       {col::HIDRATOS, f.hidratos_g},
                                       {col::FIBRA, f.fibra_g},
                                       {col::GRASA, f.grasa_total_g},
                                       {col::FRECUENCIA, f.frecuencia},
                                       {col::RACION, f.racion_habitual},
                                       {col::USO_COMIDA, f.uso_comida},
                                       {col::SACIEDAD, f.saciedad_real},
                                       {col::APTO_AUTO, QStringLiteral("SI")},
                                       {col::GRUPO_AUTO, f.grupo_auto},
                                       {col::SUBGRUPO_AUTO, f.subgrupo_auto},
                                       {col::COSTE, f.coste},
                                       {col::PRIORIDAD, f.prioridad_economica},
                                       {col::USO_ECONOMICO, f.uso_automatico_economico},
                                       {col::COSTE_AUTO, f.coste_auto}});
    }
    return fixture::build_cartridge(dir, recipe, QStringLiteral("CARTUTX_SINTETIC.db"));
}

// A program folder with the demo cartridge (count 0) or a generated one.
bool prepare_folder(const QTemporaryDir& dir, int count)
{
    if (count == 0)
        return QFile::copy(QStringLiteral(BRANVEL_CARTRIDGE_DIR "/CARTUTX_EQUILIBRADA.db"),
                           dir.filePath(QStringLiteral("CARTUTX_EQUILIBRADA.db")));
    build_synthetic_cartridge(dir.path(), count);
    return true;
}

std::shared_ptr<FixedClock> clock_on_a_wednesday()
{
    return std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 11), QTime(9, 30)));
}

// The seven days of generation with the history reads, nothing stored.
void BM_generate_week(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!prepare_folder(dir, int(state.range(0)))) {
        state.SkipWithError("demo cartridge missing");
        return;
    }
    Messages::set_scripted(true);
    auto* root = new QMainWindow();
    auto* app = new BranvelApp(EngineContext::create(dir.path(), clock_on_a_wednesday()), root);
    const QList<FoodRow> foods = app->foods()->search({.only_auto = true, .limit = ALL_FOODS_LIMIT});
    state.counters["foods"] = double(foods.size());
    WeekSettings settings;
    settings.total_kcal = 1500;
    settings.meal_count = 5;
    settings.distribution = DEFAULT_DISTRIBUTIONS.value(5);
    MenuGenerator::Engine engine(42);
    for (auto _ : state) {
        const QList<WeekDay> week = generate_week(*app->repo(), foods, {}, app->current_date(), settings, {}, &engine);
        benchmark::DoNotOptimize(week.size());
    }
    delete app;
    delete root;
}
BENCHMARK(BM_generate_week)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

// From the button to the stored week and the filled window (dialogs left
// out). Every round replaces the seven days the round before stored.
void BM_week_button_to_window(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!prepare_folder(dir, int(state.range(0)))) {
        state.SkipWithError("demo cartridge missing");
        return;
    }
    Messages::set_scripted(true);
    auto* root = new QMainWindow();
    auto* app = new BranvelApp(EngineContext::create(dir.path(), clock_on_a_wednesday()), root);
    int failures = 0;
    for (auto _ : state) {
        Messages::clear();
        Messages::push_answer(true);  // replace the days the last round stored
        WeekWindow* window = app->menu_controller()->generate_auto_week({}, false);
        if (!window || window->days().size() != 7) ++failures;
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    if (failures > 0) state.SkipWithError("a week failed");
    delete app;
    delete root;
}
BENCHMARK(BM_week_button_to_window)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
