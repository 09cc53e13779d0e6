// Developer tool, not a test: draws the launcher's entry cover, login screen,
// cartridge screen (listing the real demo cartridges) and exit cover into PNG
// files, for the README, and states worth looking at: a login screen beside a
// still-running engine, a damaged users database, and the exit cover after a
// real session of the engine (when BRANVEL is built beside this tool).
//   xvfb-run -a -s "-screen 0 1920x1080x24" shoot_launcher_screens <output folder> [<width>x<height>]
#include "common/fonts.h"
#include "common/message_box.h"
#include "common/motor_lock.h"
#include "launcher/handover/motor.h"
#include "launcher/handover/workspace.h"
#include "launcher/screens/dovedova_app.h"
#include "tests/support/cartridge_fixture.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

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

    // The window's size: the whole screen when one is given, as the launcher maximised on it.
    QSize size(1280, 800);
    if (argc > 2) {
        const QStringList wh = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
        if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    dovedova->enter_from_cover();
    root->showNormal();
    root->setGeometry(QRect(QPoint(0, 0), size));
    QTest::qWait(800);
    root->setGeometry(QRect(QPoint(0, 0), size));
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

    {
        PasswordDialog dialog(root, QStringLiteral("Canviar contrasenya"), true);
        dialog.show();
        QTest::qWait(500);
        dialog.grab().save(QDir(out).filePath("launcher_change_password.png"));
    }

    // A real session of the engine, when it is built beside this tool: the
    // exit cover then says whose data was saved and offers the next person.
    const QString engine = QDir(test_env::bin_dir()).filePath(QStringLiteral("BRANVEL"));
    if (QFileInfo::exists(engine)) {
        QDir().mkpath(paths.motor_dir());
        QFile::copy(engine, motor_executable(paths));
        dovedova->open_selected();
        for (int i = 0; i < 400 && !dovedova->motor_window_seen(); ++i) QTest::qWait(50);
        if (dovedova->motor_process()) ::kill(pid_t(dovedova->motor_process()->processId()), SIGTERM);
        for (int i = 0; i < 400 && dovedova->motor_process(); ++i) QTest::qWait(50);
        QTest::qWait(1500);
        root->grab().save(QDir(out).filePath("launcher_exit_cover_after_session.png"));
        dovedova->switch_user();
        QTest::qWait(800);
        root->grab().save(QDir(out).filePath("launcher_login_after_session.png"));
    }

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
