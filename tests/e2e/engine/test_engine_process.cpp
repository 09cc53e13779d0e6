// The real BRANVEL program in a temporary program folder: refused and good
// starts, the marker files and the close sequence on SIGTERM, whatever window
// is open when it comes.
#include "common/motor_lock.h"
#include "engine/planner/day_recovery.h"
#include "engine/store/app_repository.h"

#include <SQLiteCpp/Database.h>
#include "tests/support/cartridge_fixture.h"
#include "tests/support/test_env.h"

#include <QtTest>

#include <csignal>
#include <sys/stat.h>

namespace {

// A cartridge the driver puts in place of the active one after the engine's
// start-up check (see branvel_driver.cpp); its name is no cartridge's.
const QString CHANGED_CARTRIDGE = QStringLiteral("canviat_cartutx.db");

// Copies the engine into `dir` as it would lie in MOTOR/.
QString install_engine(const QString& dir)
{
    const QString target = QDir(dir).filePath("BRANVEL");
    QFile::remove(target);
    if (!QFile::copy(QDir(test_env::bin_dir()).filePath("BRANVEL"), target)) return QString();
    return target;
}

// The engine's start-up and close wiring around the real app, which opens a
// window on request (see branvel_driver.cpp), installed the same way.
QString install_driver(const QString& dir)
{
    const QString target = QDir(dir).filePath("BRANVEL");
    QFile::remove(target);
    if (!QFile::copy(QDir(test_env::bin_dir()).filePath("branvel_driver"), target)) return QString();
    return target;
}

void terminate(QProcess& process) { ::kill(static_cast<pid_t>(process.processId()), SIGTERM); }

QProcessEnvironment scripted_env()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

}  // namespace

class TestEngineProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refused_start_leaves_no_personal_database()
    {
        QTemporaryDir dir;
        const QString engine = install_engine(dir.path());
        QVERIFY(!engine.isEmpty());
        QProcess process;
        process.setProcessEnvironment(scripted_env());
        process.setWorkingDirectory(QDir::tempPath());  // the working folder must not matter
        process.start(engine, {});
        QVERIFY(process.waitForStarted());
        // The error box waits for the person; the offscreen platform has no
        // one to press it, so the program is still there, refused.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir.filePath("backups")).isDir(), 10000);
        QTest::qWait(300);
        QCOMPARE(process.state(), QProcess::Running);
        for (const char* folder : {"data", "exports"}) QVERIFY(QFileInfo(dir.filePath(folder)).isDir());
        QVERIFY(!QFile::exists(dir.filePath("data/branvel_nerel.db")));
        QVERIFY(!QFile::exists(dir.filePath(".motor_preparat.flag")));
        process.kill();
        process.waitForFinished();
    }

    void good_start_and_close_on_sigterm()
    {
        QTemporaryDir dir;
        const QString engine = install_engine(dir.path());
        fixture::build_minimal_cartridge(dir.path(), "CARTUTX_ACTIU.db");
        // An old marker left by an earlier run is rewritten.
        QFile stale(dir.filePath(".motor_preparat.flag"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("old");
        stale.close();

        QProcess process;
        process.setProcessEnvironment(scripted_env());
        process.start(engine, {});
        QVERIFY(process.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(test_env::read_text(dir.filePath(".motor_preparat.flag")), QStringLiteral("ready"),
                                  15000);
        QVERIFY(QFile::exists(dir.filePath("data/branvel_nerel.db")));
        QVERIFY(!QFile::exists(dir.filePath(".sortint_branvel.flag")));
        // The daily copy follows the ready marker.
        QTRY_COMPARE_WITH_TIMEOUT(
            QDir(dir.filePath("backups")).entryList({"branvel_personal_backup_*.db"}, QDir::Files).size(), 1, 15000);

        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(15000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(test_env::read_text(dir.filePath(".sortint_branvel.flag")), QStringLiteral("closing"));
        // The close sequence stored the day on screen and refreshed the latest copy.
        QVERIFY(QFile::exists(dir.filePath("backups/branvel_personal_ULTIM.db")));
        QVERIFY(!QFile::exists(dir.filePath("backups/branvel_personal_ULTIM.tmp.db")));
        QVERIFY(!QFile::exists(dir.filePath("errors.log")));
    }

    void sigterm_with_a_window_open_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("requests");
        QTest::newRow("food dialog") << "food_dialog" << "Afegir aliment" << 1;
        QTest::newRow("warning over the food dialog") << "food_dialog_warning" << "Grams" << 1;
        QTest::newRow("help box") << "help" << "Ajuda" << 1;
        QTest::newRow("yes/no question") << "question" << "Nou dia" << 1;
        QTest::newRow("number prompt") << "pica_prompt" << "Pica-pica" << 1;
        QTest::newRow("text prompt") << "text_prompt" << "Copiar setmana" << 1;
        QTest::newRow("settings dialog") << "settings" << "Configuració i dades de l'usuari" << 1;
        QTest::newRow("distribution dialog") << "distribution" << "Editar distribució" << 1;
        QTest::newRow("feedback during a save") << "feedback" << "Com ha anat el dia?" << 1;
        QTest::newRow("automatic menu preparation") << "auto_menu" << "Preparar menú automàtic" << 1;
        QTest::newRow("drop-down list open") << "popup" << "" << 1;
        QTest::newRow("two requests in a row") << "food_dialog" << "Afegir aliment" << 2;
    }
    void sigterm_with_a_window_open()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(int, requests);
        QTemporaryDir dir;
        const QString engine = install_driver(dir.path());
        QVERIFY(!engine.isEmpty());
        fixture::build_minimal_cartridge(dir.path(), "CARTUTX_ACTIU.db");

        QProcess process;
        process.setProcessEnvironment(scripted_env());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(engine, {window, title});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("window.flag")), 20000);
        QVERIFY2(test_env::read_text(dir.filePath("window.flag")).endsWith("|" + title),
                 qPrintable(test_env::read_text(dir.filePath("window.flag"))));

        for (int i = 0; i < requests; ++i) terminate(process);
        QVERIFY(process.waitForFinished(20000));
        const QByteArray output = process.readAll();
        QVERIFY2(process.exitStatus() == QProcess::NormalExit, output.constData());
        QVERIFY2(process.exitCode() == 0, output.constData());
        QCOMPARE(test_env::read_text(dir.filePath(".sortint_branvel.flag")), QStringLiteral("closing"));
        QVERIFY(QFile::exists(dir.filePath("backups/branvel_personal_ULTIM.db")));

        // The day on screen was saved: its food, notes and pica-pica.
        AppRepository repo(dir.filePath("data/branvel_nerel.db"));
        const auto day = repo.load_day(QDate::currentDate().toString(Qt::ISODate));
        QVERIFY(day);
        QCOMPARE(day->notes, QStringLiteral("nota del dia"));
        QCOMPARE(day->pica_kcal, 77);
        QVERIFY(!day->items.isEmpty());
        QCOMPARE(day->items[0].size(), 1);
        QCOMPARE(day->items[0][0].grams, 120.0);
        // Nothing was left to recover, and nothing escaped into the log.
        QVERIFY(!QFile::exists(dir.filePath(QString("data/") + DAY_RECOVERY_FILE)));
        QVERIFY2(!QFile::exists(dir.filePath("errors.log")), qPrintable(test_env::read_text(dir.filePath("errors.log"))));
    }

    void bad_input_does_not_end_the_engine_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("without_coste");
        QTest::addColumn<QString>("logged");
        QTest::newRow("food dialog, cartridge without a searched column")
            << "food_dialog" << "Afegir aliment" << true << "cerca d'aliments: DatabaseError:";
        QTest::newRow("error escaping a handler") << "escape" << "BRANVEL - DIETA PROVA - Cartutx 1.0" << true
                                                  << "error inesperat: DatabaseError:";
        QTest::newRow("pasted page of text") << "food_dialog_long_text" << "Afegir aliment" << false << "";
    }
    void bad_input_does_not_end_the_engine()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(bool, without_coste);
        QFETCH(QString, logged);
        QTemporaryDir dir;
        const QString engine = install_driver(dir.path());
        fixture::CartridgeSpec recipe;
        recipe.foods = {fixture::food("101", "Manzana", "Frutas", 52), fixture::food("102", "Pera", "Frutas", 57)};
        fixture::build_cartridge(dir.path(), recipe, "CARTUTX_ACTIU.db");
        if (without_coste) {
            // Put in place by the driver once the start's check has passed.
            recipe.drop_columns = {"Coste"};
            fixture::build_cartridge(dir.path(), recipe, CHANGED_CARTRIDGE);
        }

        QProcess process;
        process.setProcessEnvironment(scripted_env());
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The driver fills the day from the search, which fails here: the
        // empty day is what must survive, with the notes and pica-pica.
        process.start(engine, {window, title});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("window.flag")), 20000);
        QTest::qWait(400);
        QCOMPARE(process.state(), QProcess::Running);
        terminate(process);
        QVERIFY(process.waitForFinished(20000));
        const QByteArray output = process.readAll();
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
        QCOMPARE(test_env::read_text(dir.filePath(".sortint_branvel.flag")), QStringLiteral("closing"));
        const QString log = test_env::read_text(dir.filePath("errors.log"));
        if (logged.isEmpty())
            QVERIFY2(log.isEmpty(), qPrintable(log));
        else
            QVERIFY2(log.contains(logged), qPrintable(log));
    }

    void locked_database_at_close_loses_nothing()
    {
        QTemporaryDir dir;
        const QString engine = install_driver(dir.path());
        fixture::build_minimal_cartridge(dir.path(), "CARTUTX_ACTIU.db");
        QProcess process;
        process.setProcessEnvironment(scripted_env());
        process.start(engine, {"question", "Nou dia"});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("window.flag")), 20000);
        const QString copy = dir.filePath(QString("data/") + DAY_RECOVERY_FILE);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 5000);
        {
            // Another program holds the personal database while the engine closes.
            SQLite::Database holder(dir.filePath("data/branvel_nerel.db").toStdString(), SQLite::OPEN_READWRITE);
            holder.exec("BEGIN EXCLUSIVE");
            terminate(process);
            QVERIFY(process.waitForFinished(30000));
            holder.exec("ROLLBACK");
        }
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(test_env::read_text(dir.filePath("errors.log")).contains("tancament: DatabaseError:"));
        // What was on screen waits in the recovery copy for the next start.
        const auto draft = read_draft(copy);
        QVERIFY(draft);
        QCOMPARE(draft->record.notes, QStringLiteral("nota del dia"));
        QCOMPARE(draft->record.pica_kcal, 77);
    }

    void sigterm_during_the_refused_start_box_data()
    {
        QTest::addColumn<bool>("cartridge");
        QTest::addColumn<QStringList>("drop");
        QTest::addColumn<QStringList>("sql");
        QTest::newRow("no cartridge") << false << QStringList() << QStringList();
        // These once kept the engine busy for minutes, deaf to SIGTERM.
        QTest::newRow("endless recursive view")
            << true << QStringList()
            << QStringList{"DROP TABLE alimentos",
                           "CREATE VIEW alimentos AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
                           "SELECT n AS \"Código\", 'SI' AS filtro_prova FROM r"};
        QTest::newRow("food name generated, 64 MB a row")
            << true << QStringList{"Alimento"}
            << QStringList{"ALTER TABLE alimentos ADD COLUMN \"Alimento\" TEXT GENERATED ALWAYS AS "
                           "(printf('%.*c', 64000000, 'x')) VIRTUAL"};
        QTest::newRow("diet name of 20 MB")
            << true << QStringList()
            << QStringList{"UPDATE cartutx_meta SET value = printf('%.*c', 20000000, 'x') WHERE key = 'diet_name'"};
    }
    void sigterm_during_the_refused_start_box()
    {
        QFETCH(bool, cartridge);
        QFETCH(QStringList, drop);
        QFETCH(QStringList, sql);
        QTemporaryDir dir;
        const QString engine = install_engine(dir.path());
        if (cartridge) {
            fixture::CartridgeSpec recipe;
            recipe.drop_columns = drop;
            recipe.foods = {QVariantMap{{"Código", "1"}, {"Energia_kcal", 52}}};
            const QString path = fixture::build_cartridge(dir.path(), recipe, "CARTUTX_ACTIU.db");
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
            for (const QString& statement : sql) db.exec(statement.toStdString());
        }
        QProcess process;
        process.setProcessEnvironment(scripted_env());
        process.start(engine, {});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir.filePath("backups")).isDir(), 10000);
        QTest::qWait(500);  // the refusal box is up
        QCOMPARE(process.state(), QProcess::Running);
        terminate(process);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(!QFile::exists(dir.filePath("data/branvel_nerel.db")));
        QVERIFY(!QFile::exists(dir.filePath(".motor_preparat.flag")));
    }

    void unsaved_day_survives_kill_9()
    {
        QTemporaryDir dir;
        fixture::build_minimal_cartridge(dir.path(), "CARTUTX_ACTIU.db");
        // The driver fills the day on screen (a food, notes, pica-pica) and
        // then asks a question that nobody answers; nothing has been saved.
        const QString driver = install_driver(dir.path());
        QProcess process;
        process.setProcessEnvironment(scripted_env());
        process.start(driver, {"question", "Nou dia"});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("window.flag")), 20000);
        const QString copy = dir.filePath(QString("data/") + DAY_RECOVERY_FILE);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy), 5000);
        process.kill();  // SIGKILL: no close sequence at all
        QVERIFY(process.waitForFinished(10000));
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        {
            AppRepository repo(dir.filePath("data/branvel_nerel.db"));
            QVERIFY(!repo.load_day(today));  // lost, but for the copy
        }
        const auto draft = read_draft(copy);
        QVERIFY(draft);
        QCOMPARE(draft->record.notes, QStringLiteral("nota del dia"));
        QCOMPARE(draft->record.items.value(0).size(), 1);

        // The real engine offers it back at the next start; a close request
        // during that question is no answer, so the copy stays.
        const QString engine = install_engine(dir.path());
        QFile::remove(dir.filePath(".motor_preparat.flag"));
        QProcess again;
        again.setProcessEnvironment(scripted_env());
        again.start(engine, {});
        QVERIFY(again.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(test_env::read_text(dir.filePath(".motor_preparat.flag")), QStringLiteral("ready"),
                                  15000);
        QTest::qWait(500);
        terminate(again);
        QVERIFY(again.waitForFinished(15000));
        QCOMPARE(again.exitStatus(), QProcess::NormalExit);
        QCOMPARE(again.exitCode(), 0);
        QVERIFY(QFile::exists(copy));
        QVERIFY(read_draft(copy));
    }

    void folder_lock_held_for_life_and_files_private()
    {
        QTemporaryDir dir;
        const QString engine = install_engine(dir.path());
        fixture::build_minimal_cartridge(dir.path(), "CARTUTX_ACTIU.db");
        // An older version left its backups folder open to everyone.
        QVERIFY(QDir(dir.path()).mkdir("backups"));
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("backups")).constData(), 0755) == 0);

        const mode_t previous = ::umask(022);  // the engine must not depend on the session's mask
        QProcess process;
        process.setProcessEnvironment(scripted_env());
        process.start(engine, {});
        QVERIFY(process.waitForStarted());
        ::umask(previous);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(".motor_preparat.flag")), 15000);
        QCOMPARE(live_motor_pid(dir.path()), std::optional<qint64>(process.processId()));

        // A second engine on the same folder never gets going: no lock, no ready marker.
        QVERIFY(QFile::remove(dir.filePath(".motor_preparat.flag")));
        QProcess second;
        second.setProcessEnvironment(scripted_env());
        second.start(engine, {});
        QVERIFY(second.waitForStarted());
        QTest::qWait(4500);
        QCOMPARE(second.state(), QProcess::Running);  // its error box waits for the person
        QVERIFY(!QFile::exists(dir.filePath(".motor_preparat.flag")));
        QCOMPARE(live_motor_pid(dir.path()), std::optional<qint64>(process.processId()));
        second.kill();
        second.waitForFinished();

        QTRY_COMPARE_WITH_TIMEOUT(
            QDir(dir.filePath("backups")).entryList({"branvel_personal_backup_*.db"}, QDir::Files).size(), 1, 15000);
        for (const char* folder : {"data", "backups", "exports"})
            QCOMPARE(QString::number(test_env::mode_of(dir.filePath(folder)), 8), QStringLiteral("700"));
        QCOMPARE(QString::number(test_env::mode_of(dir.filePath("data/branvel_nerel.db")), 8), QStringLiteral("600"));
        for (const QString& name : QDir(dir.filePath("backups")).entryList(QDir::Files))
            QCOMPARE(QString::number(test_env::mode_of(dir.filePath("backups/" + name)), 8), QStringLiteral("600"));

        // Killed, it leaves its lock file behind; a dead holder does not count.
        process.kill();
        QVERIFY(process.waitForFinished());
        QVERIFY(!live_motor_pid(dir.path()));
    }

    void damaged_personal_database_is_left_untouched()
    {
        QTemporaryDir dir;
        const QString engine = install_engine(dir.path());
        fixture::build_minimal_cartridge(dir.path());
        QDir(dir.path()).mkdir("data");
        const QByteArray junk(8192, 'z');
        QFile personal(dir.filePath("data/branvel_nerel.db"));
        QVERIFY(personal.open(QIODevice::WriteOnly));
        personal.write(junk);
        personal.close();

        QProcess process;
        process.setProcessEnvironment(scripted_env());
        process.start(engine, {});
        QVERIFY(process.waitForStarted());
        QTest::qWait(1500);
        // Refused: no ready marker, and the file is byte for byte what it was.
        QVERIFY(!QFile::exists(dir.filePath(".motor_preparat.flag")));
        QVERIFY(personal.open(QIODevice::ReadOnly));
        QCOMPARE(personal.readAll(), junk);
        process.kill();
        process.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestEngineProcess)
#include "test_engine_process.moc"
