// The engine BRANVEL: plans and records one person's diet from the one
// cartridge in its program folder.
#include "common/close_signals.h"
#include "common/fonts.h"
#include "common/translator.h"
#include "engine/foundation/engine_context.h"
#include "engine/planner/branvel_app.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRANVEL"));
    QApplication::setQuitOnLastWindowClosed(false);
    register_font_substitutes();
    install_catalan_translator(application);

    EngineContext context = EngineContext::create(app_dir());

    auto* root = new QMainWindow();
    QObject::connect(root, &QObject::destroyed, &application, &QCoreApplication::quit);
    auto* app = new BranvelApp(std::move(context), root);
    QPointer<BranvelApp> guard(app);
    install_close_signal_handler(&application, [guard]() {
        if (guard) guard->close_app();
    });
    return application.exec();
}
