// The launcher DOVEDOVA: lets several people share one BRANVEL installation,
// each with a password and private data, and runs the engine for whoever logs in.
#include "common/cartridge_db.h"
#include "common/file_util.h"
#include "common/fonts.h"
#include "common/guarded_application.h"
#include "common/translator.h"
#include "common/message_box.h"
#include "launcher/handover/launcher_log.h"
#include "launcher/handover/motor.h"
#include "launcher/screens/dovedova_app.h"

#include <QLockFile>
#include <QMainWindow>

// Sets up and runs the launcher. New files are restricted to their owner before anything else, so
// every later file, including the engine's, inherits it. The guarded application does not quit
// when its last window closes; it quits only when the heap-allocated root window is destroyed.
// Unexpected failures and cartridge messages are appended to the launcher log with the current
// time. A single-instance lock is taken next: if it cannot be had, a warning is shown over a
// hidden window and the process exits with 0. Otherwise the entry and exit cover paths go to a
// DovedovaApp built on the root window, and the event loop runs while `instance` holds the lock.
int main(int argc, char* argv[])
{
    // Everything either program creates for a person is theirs alone; the engine inherits this too.
    restrict_new_files_to_owner();
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DOVEDOVA"));
    QApplication::setQuitOnLastWindowClosed(false);
    register_font_substitutes();
    install_catalan_translator(application);

    const LauncherPaths paths{QCoreApplication::applicationDirPath()};
    application.set_failure_log([paths](const GuardedApplication::Failure& failure) {
        append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("error inesperat"), failure.kind,
                            failure.text + QStringLiteral(" (finestra: ") + failure.window_title + QLatin1Char(')'));
    });
    set_cartridge_log([paths](const QString& kind, const QString& message) {
        append_launcher_log(paths, QDateTime::currentDateTime(), QStringLiteral("cartutx"), kind, message);
    });
    const std::unique_ptr<QLockFile> instance = acquire_single_instance(paths);
    if (!instance) {
        QMainWindow hidden;
        Messages::warning(&hidden, QStringLiteral("Branvel"),
                          QCoreApplication::translate("DovedovaApp", "BRANVEL ja està obert.\n\nTanca l'altra sessió abans d'obrir-ne una de nova."));
        return 0;
    }

    const DovedovaApp::Covers covers{resource_file(paths.root, QStringLiteral("PORTADES/PORTADA_ENTRADA.png")),
                                     resource_file(paths.root, QStringLiteral("PORTADES/PORTADA_SORTIDA.png"))};
    auto* root = new QMainWindow();
    QObject::connect(root, &QObject::destroyed, &application, &QCoreApplication::quit);
    new DovedovaApp(paths, covers, root);
    return application.exec();
}
