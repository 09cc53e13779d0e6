// The launcher DOVEDOVA: lets several people share one BRANVEL installation,
// each with a password and private data, and runs the engine for whoever logs in.
#include "common/fonts.h"
#include "common/translator.h"
#include "common/message_box.h"
#include "launcher/handover/motor.h"
#include "launcher/screens/dovedova_app.h"

#include <QApplication>
#include <QLockFile>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DOVEDOVA"));
    QApplication::setQuitOnLastWindowClosed(false);
    register_font_substitutes();
    install_catalan_translator(application);

    const LauncherPaths paths{QCoreApplication::applicationDirPath()};
    const std::unique_ptr<QLockFile> instance = acquire_single_instance(paths);
    if (!instance) {
        QMainWindow hidden;
        Messages::warning(&hidden, QStringLiteral("Branvel"),
                          QStringLiteral("BRANVEL ja està obert.\n\nTanca l'altra sessió abans d'obrir-ne una de nova."));
        return 0;
    }

    const DovedovaApp::Covers covers{resource_file(paths.root, QStringLiteral("PORTADES/PORTADA_ENTRADA.png")),
                                     resource_file(paths.root, QStringLiteral("PORTADES/PORTADA_SORTIDA.png"))};
    auto* root = new QMainWindow();
    QObject::connect(root, &QObject::destroyed, &application, &QCoreApplication::quit);
    new DovedovaApp(paths, covers, root);
    return application.exec();
}
