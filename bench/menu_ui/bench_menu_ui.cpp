// The two waits of the automatic menu the person feels: refilling the three
// lists of the preparation dialog (on opening and on every keystroke of its
// search) with 3000 automatic foods, and the menu itself from "GENERAR MENÚ"
// to filled cards on the demo cartridge (dialogs left out).
#include "common/message_box.h"
#include "engine/foundation/engine_context.h"
#include "engine/menu/auto_menu_dialog.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/meal_card.h"
#include "engine/planner/distribution.h"
#include "engine/store/app_repository.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>

namespace {

QList<FoodRow> automatic_foods(int count)
{
    const QStringList categories = {QStringLiteral("Frutas"), QStringLiteral("Verduras"), QStringLiteral("Carnes"),
                                    QStringLiteral("Pescados"), QStringLiteral("Lácteos"), QStringLiteral("Cereales")};
    const QStringList words = {QStringLiteral("poma"), QStringLiteral("pera"), QStringLiteral("arròs"),
                               QStringLiteral("llet"), QStringLiteral("lluç"), QStringLiteral("tomàquet")};
    QList<FoodRow> out;
    for (int i = 0; i < count; ++i) {
        FoodRow f;
        f.codigo = QString::number(100000 + i * 7);
        f.categoria = categories[i % categories.size()];
        f.alimento = QStringLiteral("Alimento %1").arg(i);
        f.alimento_cat = words[(i * 5) % words.size()] + QStringLiteral(" varietat %1").arg(count - i);
        f.energia_kcal = 20 + i % 400;
        f.uso_automatico = 1;
        out.append(f);
    }
    return out;
}

void BM_preparation_refill(benchmark::State& state, const char* search)
{
    QTemporaryDir dir;
    AppRepository store(dir.filePath(QStringLiteral("app.db")), dir.filePath(QStringLiteral("none.db")));
    const QList<FoodRow> foods = automatic_foods(3000);
    QSet<QString> paused;
    for (int i = 0; i < 3000; i += 10) paused.insert(foods[i].code());
    AutoMenuDialog dialog(nullptr, store, foods, paused, false);
    dialog.resize(1320, 720);
    dialog.show();
    {
        const QSignalBlocker quiet(dialog.search());
        dialog.search()->setText(QString::fromUtf8(search));
    }
    for (auto _ : state) {
        dialog.refresh_lists();
        // Let the views lay out and paint what was filled, as on screen.
        QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_preparation_refill, all_3000_foods, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_preparation_refill, typed_search, "po")->Unit(benchmark::kMillisecond);

void BM_auto_menu_to_cards(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString source = QStringLiteral(BRANVEL_CARTRIDGE_DIR "/CARTUTX_EQUILIBRADA.db");
    if (!QFile::copy(source, dir.filePath(QStringLiteral("CARTUTX_EQUILIBRADA.db")))) {
        state.SkipWithError("demo cartridge missing");
        return;
    }
    Messages::set_scripted(true);
    auto* root = new QMainWindow();
    auto* app = new BranvelApp(
        EngineContext::create(dir.path(), std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 11), QTime(9, 30)))),
        root);
    if (!app->running()) {
        state.SkipWithError("engine refused to start");
        return;
    }
    int failures = 0;
    for (auto _ : state) {
        Messages::clear();
        app->menu_controller()->generate_auto_menu({}, false);
        // Only a run that ended with the "Menú creat." box counts as a menu.
        const auto& shown = Messages::shown();
        if (shown.size() != 1 || !shown[0].text.startsWith(QStringLiteral("Menú creat."))) ++failures;
    }
    if (failures > 0) state.SkipWithError("a generation failed");
    delete app;
    delete root;
}
BENCHMARK(BM_auto_menu_to_cards)->Unit(benchmark::kMillisecond);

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
