// Developer tool, not a test: draws the launcher's entry cover, login screen,
// cartridge screen (listing the real demo cartridges) and exit cover into PNG
// files, for the README, and two states worth looking at: a login screen
// beside a still-running engine, and a damaged users database.
//   xvfb-run -a -s "-screen 0 1920x1080x24" shoot_launcher_screens <output folder>
#include "common/fonts.h"
#include "common/message_box.h"
#include "common/motor_lock.h"
#include "launcher/handover/workspace.h"
#include "launcher/screens/dovedova_app.h"
#include "tests/support/cartridge_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    register_font_substitutes();
    Messages::set_scripted(true);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    QTemporaryDir dir;
    const LauncherPaths paths{dir.path()};
    QDir().mkpath(paths.cartutxos_dir());
    for (const QFileInfo& demo : QDir(QStringLiteral(DEMO_CARTRIDGES_DIR)).entryInfoList({"CARTUTX_*.db"}, QDir::Files))
        QFile::copy(demo.absoluteFilePath(), QDir(paths.cartutxos_dir()).filePath(demo.fileName()));
    const UserRecord anna = create_user(paths, QStringLiteral("Anna Puig"), QStringLiteral("clau-anna"));
    create_user(paths, QStringLiteral("Bernat"), QStringLiteral("clau-bernat"));

    auto* root = new QMainWindow();
    const QString covers = QStringLiteral(COVERS_DIR);
    auto* dovedova = new DovedovaApp(paths, {covers + "/PORTADA_ENTRADA.png", covers + "/PORTADA_SORTIDA.png"}, root);
    // Without a window manager the launcher covers the screen by itself.
    QTest::qWait(1500);
    root->grab().save(QDir(out).filePath("launcher_entry_cover.png"));

    dovedova->enter_from_cover();
    root->showNormal();
    root->resize(1280, 800);
    QTest::qWait(800);
    root->resize(1280, 800);
    QTest::qWait(300);
    root->grab().save(QDir(out).filePath("launcher_login.png"));

    {
        // What a new person reads before the account exists.
        NewUserDialog dialog(root, false);
        dialog.show();
        QTest::qWait(500);
        dialog.grab().save(QDir(out).filePath("launcher_new_user.png"));
    }
    // Anna's first login shows her recovery code once.
    dovedova->run_recovery_code_dialog = [&](const UserRecord& user, const QString& code) {
        RecoveryCodeDialog dialog(root, user.name, code);
        dialog.show();
        QTest::qWait(500);
        dialog.grab().save(QDir(out).filePath("launcher_recovery_code.png"));
        // The kit's page as a picture (poppler's pdftoppm).
        const QString pdf = dir.filePath(QStringLiteral("kit.pdf"));
        write_recovery_kit_pdf(pdf, user.name, code, now_text());
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                                       QStringLiteral("-singlefile"), pdf,
                                                       QDir(out).filePath(QStringLiteral("launcher_recovery_kit"))});
    };
    dovedova->password_field()->setText(QStringLiteral("clau-anna"));
    dovedova->login();
    QTest::qWait(500);
    root->grab().save(QDir(out).filePath("launcher_cartridges.png"));

    dovedova->show_exit_cover();
    QTest::qWait(1500);
    root->grab().save(QDir(out).filePath("launcher_exit_cover.png"));
    delete root;

    // Anna's session still in MOTOR, its engine (here: this process's lock) still running.
    prepare_user_workspace(paths, anna);
    {
        const auto engine = lock_motor_folder(paths.motor_dir());
        root = new QMainWindow();
        new DovedovaApp(paths, {}, root);
        root->setGeometry(0, 0, 1280, 800);
        root->show();
        QTest::qWait(800);
        root->grab().save(QDir(out).filePath("launcher_engine_still_open.png"));
        delete root;
    }

    QTemporaryDir damaged;
    const LauncherPaths broken{damaged.path()};
    QDir().mkpath(broken.users_dir());
    QFile junk(broken.users_db());
    if (junk.open(QIODevice::WriteOnly)) junk.write(QByteArray(8192, 'z'));
    junk.close();
    root = new QMainWindow();
    new DovedovaApp(broken, {}, root);
    root->setGeometry(0, 0, 1280, 800);
    root->show();
    QTest::qWait(800);
    root->grab().save(QDir(out).filePath("launcher_users_unreadable.png"));
    delete root;
    return 0;
}
