// The engine BRANVEL: plans and records one person's diet from the one
// cartridge in its program folder.
#include "common/cartridge_db.h"
#include "common/file_util.h"
#include "common/fonts.h"
#include "common/guarded_application.h"
#include "common/message_box.h"
#include "common/motor_lock.h"
#include "common/sqlite_copy.h"
#include "common/translator.h"
#include "engine/foundation/engine_context.h"
#include "engine/foundation/heap_settings.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/engine_guard.h"
#include "engine/sentences/failure_sentences.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    configure_heap();
    restrict_new_files_to_owner();
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRANVEL"));
    QApplication::setQuitOnLastWindowClosed(false);
    register_font_substitutes();
    install_catalan_translator(application);
    install_engine_sentences();

    // A stopped cartridge query, or a food left out of the cartridge, is a
    // line of errors.log; the start-up check already writes there.
    const QString error_log = QDir(app_dir()).filePath(QStringLiteral("errors.log"));
    set_cartridge_log([error_log](const QString& kind, const QString& message) {
        append_error_log(error_log, QDateTime::currentDateTime(), QStringLiteral("cartutx"), kind, message);
    });
    // Held until the process ends, after the last save: while it is held the
    // launcher touches nothing in this folder.
    const std::unique_ptr<QLockFile> folder_lock = lock_motor_folder(QDir(app_dir()).absolutePath());
    if (!folder_lock) {
        Messages::error(nullptr, QCoreApplication::translate("EngineStart", "Branvel"),
                        QCoreApplication::translate("EngineStart", "BRANVEL ja està obert en aquesta carpeta.\n\nTanca'l abans d'obrir-lo de nou."));
        return 1;
    }
    // The person's database is checked whole before anything writes to it:
    // on a long record that takes a moment, spent while the cartridge is read.
    const QString personal_db = EngineContext::personal_db_path(app_dir());
    check_database_integrity_ahead(personal_db, QFileInfo(personal_db).absolutePath());
    EngineContext context = EngineContext::create(app_dir());

    auto* root = new QMainWindow();
    QObject::connect(root, &QObject::destroyed, &application, &QCoreApplication::quit);
    auto* app = new BranvelApp(std::move(context), root);
    guard_engine(application, app);
    return application.exec();
}
