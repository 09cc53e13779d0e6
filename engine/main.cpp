// The engine BRANVEL: plans and records one person's diet from the one
// cartridge in its program folder.
#include "common/fonts.h"
#include "common/guarded_application.h"
#include "engine/foundation/engine_context.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/engine_guard.h"

#include <QMainWindow>

int main(int argc, char* argv[])
{
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRANVEL"));
    QApplication::setQuitOnLastWindowClosed(false);
    register_font_substitutes();

    EngineContext context = EngineContext::create(app_dir());

    auto* root = new QMainWindow();
    QObject::connect(root, &QObject::destroyed, &application, &QCoreApplication::quit);
    auto* app = new BranvelApp(std::move(context), root);
    guard_engine(application, app);
    return application.exec();
}
