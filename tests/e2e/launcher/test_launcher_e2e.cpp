// Whole sessions with the real engine BRANVEL (and the real launcher binary
// where a second process matters) on a temporary ROOT, offscreen. The launcher
// controller runs in this process so the test can log in and press buttons.
#include "engine/cartridge/own_foods.h"
#include "common/message_box.h"
#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/handover/cartutx_catalogue.h"
#include "launcher/handover/motor.h"
#include "launcher/handover/workspace.h"
#include "launcher/screens/dovedova_app.h"
#include "launcher/accounts/vault.h"
#include "tests/support/cartridge_fixture.h"
#include "tests/support/sealed_fixture.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QDirIterator>

#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

void drain()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QStringList files(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

bool motor_is_clean(const LauncherPaths& p)
{
    return files(p.motor_file("data")).isEmpty() && files(p.motor_file("backups")).isEmpty() &&
           files(p.motor_file("exports")).isEmpty() && !QFileInfo::exists(p.motor_file("errors.log"));
}

bool plant_file(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) > 0;
}

bool db_ok(const QString& path) { return sqlite_integrity_ok(path).first; }

QString last_text() { return Messages::shown().isEmpty() ? QString() : Messages::shown().last().text; }

// Every folder and file under `dir` (itself included) that is not private to
// its owner: folders must be 0700, files 0600.
QStringList not_private(const QString& dir)
{
    QStringList out;
    if (test_env::mode_of(dir) != 0700) out << dir;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const int want = it.fileInfo().isDir() ? 0700 : 0600;
        if (test_env::mode_of(path) != want)
            out << QStringLiteral("%1 %2").arg(path).arg(test_env::mode_of(path), 0, 8);
    }
    return out;
}

}  // namespace

class TestLauncherE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    LauncherPaths paths_;
    QPointer<QMainWindow> root_;
    DovedovaApp* app_ = nullptr;
    UserRecord user_;
    QList<QProcess*> launchers_;

    // ROOT with the engine, one cartridge and (optionally) the launcher binary.
    // Anna's account is sealed, or (`legacy`) one from before the keys.
    void make_tree(bool with_launcher = false, bool legacy = false)
    {
        dir_ = std::make_unique<QTemporaryDir>();
        paths_.root = dir_->path();
        QDir().mkpath(paths_.motor_dir());
        QVERIFY(QFile::copy(QDir(test_env::bin_dir()).filePath("BRANVEL"), motor_executable(paths_)));
        if (with_launcher) QVERIFY(QFile::copy(QDir(test_env::bin_dir()).filePath("DOVEDOVA"), paths_.root + "/DOVEDOVA"));
        QDir().mkpath(paths_.cartutxos_dir());
        fixture::build_minimal_cartridge(paths_.cartutxos_dir());
        user_ = legacy ? sealed_fix::legacy_user(paths_, "Anna", "clau-anna") : create_user(paths_, "Anna", "clau-anna");
    }

    // The plain copy of one of Anna's sealed files (her record from create_user holds the key).
    QString opened(const QString& relative = QStringLiteral("branvel_personal.db"))
    {
        return sealed_fix::open_copy(paths_, user_, relative, dir_->filePath("obert"));
    }

    void start_app()
    {
        root_ = new QMainWindow();
        app_ = new DovedovaApp(paths_, {QString(), QStringLiteral(COVERS_DIR "/PORTADA_SORTIDA.png")}, root_);
        app_->run_recovery_code_dialog = [](const UserRecord&, const QString&) {};
    }

    void open_session()
    {
        app_->user_combo()->setCurrentText("Anna");
        app_->password_field()->setText("clau-anna");
        app_->login();
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
        app_->open_selected();
        QVERIFY2(app_->motor_running(), qPrintable(last_text()));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(user_.user_id));
        QTRY_VERIFY_WITH_TIMEOUT(app_->motor_window_seen(), 20000);
        QVERIFY(!root_->isVisible());
        QVERIFY(QFileInfo::exists(paths_.motor_db()));
    }

    void log_in(const QString& name, const QString& password)
    {
        app_->user_combo()->setCurrentText(name);
        app_->password_field()->setText(password);
        app_->login();
        QCOMPARE(app_->screen_name(), QStringLiteral("cartutxos"));
    }

    // What a launcher killed in the middle of a session leaves behind: the
    // user's data handed in, the marker, and its engine still running.
    void start_engine_without_launcher(QProcess& engine)
    {
        prepare_user_workspace(paths_, user_);
        activate_cartutx(paths_, scan_cartutxos(paths_).good.first().path);
        engine.setProgram(motor_executable(paths_));
        engine.setWorkingDirectory(paths_.motor_dir());
        engine.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(paths_.motor_ready_marker()), 20000);
    }

    QProcess* start_launcher_binary()
    {
        auto* p = new QProcess(this);
        p->setProgram(paths_.root + "/DOVEDOVA");
        p->setWorkingDirectory(paths_.root);
        p->start();
        launchers_ << p;
        return p;
    }

private slots:
    void init() { Messages::set_scripted(true); }
    void cleanup()
    {
        delete root_;
        drain();
        for (QProcess* p : launchers_) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
        launchers_.clear();
    }

    void whole_session_closed_by_sigterm()
    {
        make_tree();
        start_app();
        open_session();
        QCOMPARE(files(paths_.motor_dir()).filter(QRegularExpression("^CARTUTX_")), QStringList{"CARTUTX_ACTIU.db"});
        const qint64 pid = app_->motor_process()->processId();
        ::kill(pid_t(pid), SIGTERM);
        // The engine's close sequence writes its closing marker; the exit cover goes up over it.
        QTRY_VERIFY_WITH_TIMEOUT(app_->on_final_cover(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!app_->motor_process(), 20000);
        QVERIFY(db_ok(opened()));
        QVERIFY(motor_is_clean(paths_));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        QVERIFY(!QFileInfo::exists(paths_.motor_ready_marker()) && !QFileInfo::exists(paths_.motor_closing_marker()));
        QVERIFY(root_->isVisible());
        QTest::keyClick(root_, Qt::Key_Return);  // the exit cover's action ends the launcher
        drain();
        QVERIFY(!root_);
    }

    // The person's own foods and recipes live in the personal database, so
    // they come back with it from one session and go to the engine in the next.
    void own_food_travels_through_a_session()
    {
        make_tree();
        start_app();
        open_session();
        OwnFood cake;
        cake.name_ca = QStringLiteral("Pastís de la iaia");
        cake.kcal = 390;
        const QString code = PersonalFoods(paths_.motor_db()).save_food(cake);
        ::kill(pid_t(app_->motor_process()->processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(app_->on_final_cover(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!app_->motor_process(), 20000);
        QTest::keyClick(root_, Qt::Key_Return);
        drain();

        start_app();
        open_session();
        QCOMPARE(PersonalFoods(paths_.motor_db()).food(code)->name_ca, cake.name_ca);
        OwnFood soup;
        soup.name_ca = QStringLiteral("Brou casolà");
        soup.kcal = 15;
        const QString added = PersonalFoods(paths_.motor_db()).save_food(soup);
        ::kill(pid_t(app_->motor_process()->processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(app_->on_final_cover(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!app_->motor_process(), 20000);
        const QList<OwnFood> back = PersonalFoods(opened()).foods();
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].code, code);
        QCOMPARE(back[0].kcal, 390.0);
        QCOMPARE(back[1].code, added);
        QVERIFY(motor_is_clean(paths_));
    }

    void engine_killed_mid_session_keeps_saved_data()
    {
        make_tree();
        start_app();
        open_session();
        // Something the engine had saved before it was killed.
        {
            SQLite::Database db = sqlite_util::open(paths_.motor_db());
            db.exec("CREATE TABLE IF NOT EXISTS prova_e2e (v TEXT); INSERT INTO prova_e2e VALUES ('desat')");
        }
        ::kill(pid_t(app_->motor_process()->processId()), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(!app_->motor_process(), 5000);
        QVERIFY(app_->on_final_cover());
        SQLite::Database db = sqlite_util::open(opened(), false);
        QCOMPARE(QString::fromStdString(db.execAndGet("SELECT v FROM prova_e2e").getString()), QStringLiteral("desat"));
        QVERIFY(motor_is_clean(paths_));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
    }

    void damaged_engine_db_is_not_copied_over_the_good_one()
    {
        make_tree();
        {
            SQLite::Database db = sqlite_util::open(user_.db_path(paths_));
            db.exec("CREATE TABLE bona (v TEXT); INSERT INTO bona VALUES ('v1')");
        }
        seal_plain_files(paths_, user_, *user_.data_key);
        const QString sealed = user_.db_path(paths_) + SEALED_SUFFIX;
        const QByteArray good = [&] { QFile f(sealed); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        start_app();
        open_session();
        {
            QFile f(paths_.motor_db());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(16384, '\x5a'));
        }
        ::kill(pid_t(app_->motor_process()->processId()), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(!app_->motor_process(), 5000);
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Branvel"));
        QVERIFY2(last_text().startsWith("El programa s'ha tancat però hi ha hagut un problema guardant les dades de l'usuari:\n\n"
                                        "La base branvel_nerel.db no és correcta"), qPrintable(last_text()));
        QFile f(sealed);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), good);
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(user_.user_id));
        // The next start says the session still waits in MOTOR.
        delete root_;
        drain();
        Messages::clear();
        start_app();
        auto* note = root_->findChild<QLabel*>("recovery_message");
        QVERIFY(note);
        QVERIFY2(note->text().startsWith("Les dades de la sessió anterior de Anna són a la carpeta MOTOR."), qPrintable(note->text()));
    }

    void typed_texts_never_rest_in_the_clear()
    {
        make_tree();
        start_app();
        open_session();
        // What Anna types during the session: a note on a day and a food of hers.
        const QString note = QStringLiteral("Avui m'ha tornat el mal de genoll 7391");
        const QString food = QStringLiteral("Llenties estofades de la iaia Roser");
        {
            SQLite::Database db = sqlite_util::open(paths_.motor_db());
            SQLite::Statement day(db, "INSERT INTO days (day, target_kcal, meal_count, distribution, notes) "
                                      "VALUES ('2026-01-05', 1800, 4, '[]', ?)");
            day.bind(1, note.toStdString());
            day.exec();
            SQLite::Statement item(db, "INSERT INTO meal_items (day, meal_index, food_code, food_name, grams, kcal) "
                                       "VALUES ('2026-01-05', 1, 'X1', ?, 250, 320)");
            item.bind(1, food.toStdString());
            item.exec();
        }
        QFile exported(paths_.motor_file("exports/full_cuina_20260105.pdf"));
        QVERIFY(exported.open(QIODevice::WriteOnly));
        exported.write(food.toUtf8());
        exported.close();
        ::kill(pid_t(app_->motor_process()->processId()), SIGTERM);  // the close writes the latest backup too
        QTRY_VERIFY_WITH_TIMEOUT(!app_->motor_process(), 20000);
        QVERIFY(motor_is_clean(paths_));

        const QString folder = user_.folder(paths_);
        QVERIFY(sealed_fix::all_files(folder).size() >= 3);
        QCOMPARE(sealed_fix::plain_files(folder), QStringList());
        QCOMPARE(sealed_fix::files_containing(paths_.users_dir(), {note, food, "mal de genoll", "Llenties"}), QStringList());
        // The texts are there for Anna: in her database and her latest backup.
        SQLite::Database db = sqlite_util::open(opened(), false);
        QCOMPARE(QString::fromStdString(db.execAndGet("SELECT notes FROM days WHERE day = '2026-01-05'").getString()), note);
        QCOMPARE(sealed_fix::files_containing(dir_->filePath("obert"), {note}).size(), 1);
        QVERIFY(!sealed_fix::files_containing(QFileInfo(opened("backups/branvel_personal_ULTIM.db")).absolutePath(), {food})
                     .isEmpty());
    }

    void launcher_killed_after_hand_in_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::newRow("account from before the keys") << true;
        QTest::newRow("sealed account") << false;
    }
    void launcher_killed_after_hand_in()
    {
        QFETCH(bool, legacy);
        make_tree(true, legacy);
        // What a launcher leaves behind when it is killed with the engine running.
        prepare_user_workspace(paths_, user_);
        activate_cartutx(paths_, scan_cartutxos(paths_).good.first().path);
        QProcess engine;
        engine.setProgram(motor_executable(paths_));
        engine.setWorkingDirectory(paths_.motor_dir());
        engine.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(paths_.motor_ready_marker()), 20000);
        engine.terminate();  // SIGTERM: the engine saves and ends
        QVERIFY(engine.waitForFinished(20000));
        QVERIFY(QFileInfo::exists(paths_.motor_db()));
        QVERIFY(!QFileInfo::exists(user_.db_path(paths_)));

        if (legacy) {
            // The real launcher, started again, takes the data back before its first screen.
            start_launcher_binary();
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(paths_.session_marker()), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(db_ok(user_.db_path(paths_)), 5000);
            QVERIFY(motor_is_clean(paths_));
            QCOMPARE(launchers_.first()->state(), QProcess::Running);
            return;
        }
        // Sealing needs Anna's key: the real launcher leaves her session in MOTOR…
        start_launcher_binary();
        QTest::qWait(3000);
        QCOMPARE(launchers_.first()->state(), QProcess::Running);
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(user_.user_id));
        QVERIFY(QFileInfo::exists(paths_.motor_db()));
        QVERIFY(!QFileInfo::exists(user_.db_path(paths_) + SEALED_SUFFIX));
        launchers_.first()->kill();
        launchers_.first()->waitForFinished(5000);
        // …until she logs in.
        start_app();
        log_in("Anna", "clau-anna");
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        QVERIFY(motor_is_clean(paths_));
        QVERIFY(db_ok(opened()));
        QCOMPARE(sealed_fix::plain_files(user_.folder(paths_)), QStringList());
    }

    void hot_journal_left_by_a_killed_writer_is_recovered()
    {
        make_tree(true, true);
        test_env::add_db_value(user_.db_path(paths_), "abans");
        prepare_user_workspace(paths_, user_);
        // The session's committed work, then a write cut short by a kill: half
        // a transaction in the database file, the old pages in its journal.
        test_env::add_db_value(paths_.motor_db(), "desat");
        const QString failure = test_env::leave_hot_journal(paths_.motor_db());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // The real launcher, started again, takes back the committed work.
        start_launcher_binary();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(paths_.session_marker()), 20000);
        QVERIFY(db_ok(user_.db_path(paths_)));
        QCOMPARE(test_env::db_values(user_.db_path(paths_)), (QStringList{"abans", "desat"}));
        QVERIFY(motor_is_clean(paths_));
        QCOMPARE(launchers_.first()->state(), QProcess::Running);
    }

    // A session marker planted beside someone else's database: the real
    // launcher, started, never copies it over Anna's data nor touches her
    // backups; it moves it aside and says so in its log.
    void planted_marker_never_overwrites_a_users_data()
    {
        make_tree(true);
        test_env::add_db_value(user_.db_path(paths_), "d'Anna");
        const QString backup = QDir(user_.backup_dir(paths_)).filePath("branvel_personal_backup_20260101_080000.db");
        QVERIFY(QFile::copy(user_.db_path(paths_), backup));
        test_env::add_db_value(paths_.motor_db(), "d'algú altre");
        QVERIFY(plant_file(paths_.session_marker(), QStringLiteral("{\"user_id\": \"%1\", \"started_at\": \"x\"}")
                                                          .arg(user_.user_id)));

        start_launcher_binary();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(paths_.session_marker()), 20000);
        QCOMPARE(test_env::db_values(user_.db_path(paths_)), QStringList{"d'Anna"});
        QCOMPARE(files(user_.backup_dir(paths_)), QStringList{"branvel_personal_backup_20260101_080000.db"});
        QVERIFY(motor_is_clean(paths_));
        const QStringList aside = QDir(paths_.set_aside_dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(test_env::db_values(QDir(paths_.set_aside_dir()).filePath(aside.first() + "/data/branvel_nerel.db")),
                 QStringList{"d'algú altre"});
        QVERIFY(test_env::read_text(QDir(paths_.users_dir()).filePath("errors_dovedova.log")).contains("DadesApartades"));
        QCOMPARE(launchers_.first()->state(), QProcess::Running);
    }

    void launcher_restarted_beside_its_running_engine()
    {
        make_tree();
        test_env::add_db_value(user_.db_path(paths_), "abans");
        seal_plain_files(paths_, user_, *user_.data_key);
        QProcess engine;
        start_engine_without_launcher(engine);

        // A new launcher leaves the running engine's files alone and says why.
        start_app();
        QVERIFY(QFileInfo::exists(paths_.motor_db()));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(user_.user_id));
        QPointer<QLabel> note = root_->findChild<QLabel*>("recovery_message");
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("BRANVEL encara està obert amb les dades de Anna. Es guardaran a la seva "
                                              "carpeta quan es tanqui."));
        // It starts no second engine on the same folder.
        log_in("Anna", "clau-anna");
        app_->open_selected();
        QVERIFY(!app_->motor_running());
        QVERIFY2(last_text().startsWith(QStringLiteral("No s'ha pogut engegar el motor:\n\nBRANVEL encara està obert (procés %1)")
                                            .arg(engine.processId())),
                 qPrintable(last_text()));
        QCOMPARE(test_env::db_values(paths_.motor_db()), QStringList{"abans"});
        QCOMPARE(engine.state(), QProcess::Running);

        // What the engine saves from now on still reaches the user's folder.
        test_env::add_db_value(paths_.motor_db(), "després");
        app_->logout();
        note = root_->findChild<QLabel*>("recovery_message");
        QVERIFY(note);
        engine.terminate();  // the person closes it: last save, latest backup
        QVERIFY(engine.waitForFinished(20000));
        // Sealing it needs Anna's key: the login screen says it waits for her.
        QTRY_COMPARE_WITH_TIMEOUT(note->text(), QStringLiteral("Les dades de la sessió anterior de Anna són a la carpeta "
                                                               "MOTOR. Es guardaran xifrades a la seva carpeta quan Anna "
                                                               "torni a entrar."),
                                  10000);
        QVERIFY(note->isVisible());
        log_in("Anna", "clau-anna");
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        QCOMPARE(test_env::db_values(opened()), (QStringList{"abans", "després"}));
        QVERIFY(db_ok(opened("backups/branvel_personal_ULTIM.db")));
        QVERIFY(motor_is_clean(paths_));
    }

    void pending_take_back_survives_a_hand_in_and_a_new_user()
    {
        make_tree();
        const UserRecord bernat = create_user(paths_, "Bernat", "clau-bernat");
        test_env::add_db_value(user_.db_path(paths_), "abans");
        const QString old_backup = QDir(user_.backup_dir(paths_)).filePath("branvel_personal_backup_20240101_080000.db");
        test_env::add_db_value(old_backup, "còpia antiga");
        start_app();
        open_session();
        test_env::add_db_value(paths_.motor_db(), "sessió");
        // Anna's folder takes no copy, as a full disk or a read-only folder
        // would: a folder stands where the copy of her database goes.
        const QString blocker = user_.db_path(paths_) + SEALED_SUFFIX + ".tmp";
        QVERIFY(QDir().mkpath(blocker + "/ple"));
        ::kill(pid_t(app_->motor_process()->processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(!app_->motor_process(), 20000);
        QVERIFY2(last_text().startsWith("El programa s'ha tancat però hi ha hagut un problema guardant les dades"),
                 qPrintable(last_text()));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(user_.user_id));
        delete root_;
        drain();

        // Next start: the session waits for Anna, and says so.
        Messages::clear();
        start_app();
        auto* note = root_->findChild<QLabel*>("recovery_message");
        QVERIFY(note);
        QVERIFY2(note->text().startsWith("Les dades de la sessió anterior de Anna són a la carpeta MOTOR."), qPrintable(note->text()));
        // Bernat's hand-in is refused, with the reason.
        log_in("Bernat", "clau-bernat");
        app_->open_selected();
        QVERIFY(!app_->motor_running());
        QVERIFY2(last_text().contains("Les dades de la sessió anterior de Anna encara són a la carpeta MOTOR"),
                 qPrintable(last_text()));
        QCOMPARE(test_env::db_values(paths_.motor_db()), (QStringList{"abans", "sessió"}));
        // A new user leaves MOTOR as it is, and the person is told.
        app_->logout();
        app_->run_new_user_dialog = [](bool) { return std::optional(NewUserDialog::Result{"Carles", "clau-carles", false}); };
        app_->new_user();
        QVERIFY2(last_text().startsWith("Usuari Carles creat correctament.\n\nLa carpeta MOTOR encara guarda les dades "
                                        "pendents de Anna"),
                 qPrintable(last_text()));
        QCOMPARE(test_env::db_values(paths_.motor_db()), (QStringList{"abans", "sessió"}));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(user_.user_id));
        QCOMPARE(test_env::db_values(opened()), QStringList{"abans"});
        QVERIFY(QFileInfo::exists(old_backup + SEALED_SUFFIX));
        delete root_;
        drain();

        // Once her folder takes copies again, her next login saves the session.
        QVERIFY(QDir(blocker).removeRecursively());
        Messages::clear();
        start_app();
        log_in("Anna", "clau-anna");
        QVERIFY2(Messages::shown().first().text == QStringLiteral("S'han recuperat les dades pendents de Anna."),
                 qPrintable(Messages::shown().first().text));
        QCOMPARE(test_env::db_values(opened()), (QStringList{"abans", "sessió"}));
        QCOMPARE(test_env::db_values(opened("backups/branvel_personal_backup_20240101_080000.db")), QStringList{"còpia antiga"});
        QVERIFY(QFileInfo::exists(QDir(user_.backup_dir(paths_)).filePath("branvel_personal_ULTIM.db" + SEALED_SUFFIX)));
        QVERIFY(motor_is_clean(paths_));
        QVERIFY(!QFileInfo::exists(bernat.db_path(paths_) + SEALED_SUFFIX));
    }

    void files_stay_private_to_their_owner()
    {
        const mode_t previous = ::umask(022);  // what a desktop session usually has
        make_tree();
        // What an older version left: folders and files open to everyone.
        const QString old_export = QDir(user_.export_dir(paths_)).filePath("llista_antiga.pdf");
        {
            QFile f(old_export);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("pdf");
        }
        for (const auto& [path, mode] : {std::pair{paths_.users_dir(), 0755}, {user_.folder(paths_), 0755},
                                        {user_.export_dir(paths_), 0755}, {old_export, 0644}})
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
        start_app();
        open_session();
        ::kill(pid_t(app_->motor_process()->processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(!app_->motor_process(), 20000);
        const std::optional<QString> archive = deactivate_user(paths_, user_);
        ::umask(previous);
        QVERIFY(archive);
        QVERIFY(QFileInfo::exists(QDir(*archive).filePath("branvel_personal.db" + SEALED_SUFFIX)));
        QCOMPARE(not_private(paths_.users_dir()), QStringList());
        for (const char* folder : {"data", "backups", "exports"})
            QCOMPARE(not_private(paths_.motor_file(folder)), QStringList());
    }

    void recovery_message_names_the_user()
    {
        make_tree(false, true);
        test_env::add_db_value(user_.db_path(paths_), "v1");
        prepare_user_workspace(paths_, user_);
        start_app();
        auto* note = root_->findChild<QLabel*>("recovery_message");
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("S'han recuperat les dades pendents de Anna."));
    }

    void second_launcher_is_refused_while_the_first_runs()
    {
        make_tree(true, true);
        // Pending data the first launcher takes back at its start: once it is
        // gone, the first launcher is past its start-up.
        prepare_user_workspace(paths_, user_);
        QProcess* first = start_launcher_binary();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(paths_.session_marker()), 20000);
        QVERIFY(QFileInfo::exists(paths_.users_dir() + "/.dovedova.lock"));
        QVERIFY(!acquire_single_instance(paths_));
        // New pending data: a second launcher that got past the lock would take it back at once.
        prepare_user_workspace(paths_, user_);
        QProcess* second = start_launcher_binary();
        QVERIFY(second->waitForStarted(5000));
        QTest::qWait(2000);
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(user_.user_id));
        QCOMPARE(first->state(), QProcess::Running);
        first->kill();
        first->waitForFinished(5000);
        // A killed launcher leaves a stale lock that the next one takes over.
        second->kill();
        second->waitForFinished(5000);
        QVERIFY(acquire_single_instance(paths_));
    }
};

QTEST_MAIN(TestLauncherE2E)
#include "test_launcher_e2e.moc"
