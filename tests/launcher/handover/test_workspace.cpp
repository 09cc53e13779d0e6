// Hand-in, take-back and recovery of one user's data through MOTOR.
#include "common/errors.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/handover/workspace.h"
#include "workspace_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace wsfix;

class TestWorkspace : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    LauncherPaths paths_;

private slots:
    void init()
    {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        paths_.root = dir_.path();
    }

    void unsaved_day_copy_travels_with_its_user_only()
    {
        const UserRecord anna = make_user(paths_, "Anna");
        const UserRecord biel = make_user(paths_, "Biel");
        give_data(paths_, anna);
        give_data(paths_, biel);
        const QString in_motor = paths_.motor_file("data/branvel_dia_pendent.json");
        const QString annas = QDir(anna.folder(paths_)).filePath("branvel_dia_pendent.json");

        // Anna's engine ended before she saved: her copy goes home with her.
        prepare_user_workspace(paths_, anna);
        write(in_motor, "{\"day\":\"2026-03-11\"}");
        save_user_workspace(paths_, anna);
        QCOMPARE(read(annas), QStringLiteral("{\"day\":\"2026-03-11\"}"));
        QVERIFY(!QFileInfo::exists(in_motor));

        // Biel never sees it; Anna gets it back at her next session.
        prepare_user_workspace(paths_, biel);
        QVERIFY(!QFileInfo::exists(in_motor));
        save_user_workspace(paths_, biel);
        prepare_user_workspace(paths_, anna);
        QCOMPARE(read(in_motor), QStringLiteral("{\"day\":\"2026-03-11\"}"));
        // Once the engine has dealt with it, her folder forgets it too.
        QFile::remove(in_motor);
        save_user_workspace(paths_, anna);
        QVERIFY(!QFileInfo::exists(annas));
    }

    void hand_in_and_take_back_round_trip()
    {
        const UserRecord u = make_user(paths_, "Anna");
        give_data(paths_, u);
        // Stale side files and a legacy database from some earlier run.
        write(paths_.motor_db() + "-wal", "stale");
        write(paths_.motor_db() + "-shm", "stale");
        write(paths_.motor_legacy_db(), "legacy");
        write(paths_.motor_ready_marker(), "ready");
        write(paths_.motor_file("CARTUTX_ACTIU.db"), "cartutx");

        prepare_user_workspace(paths_, u);
        QCOMPARE(files(paths_.motor_file("data")), QStringList{"branvel_nerel.db"});
        QCOMPARE(db_values(paths_.motor_db()), QStringList{"v1"});
        QCOMPARE(files(paths_.motor_file("backups")), files(u.backup_dir(paths_)));
        QCOMPARE(read(paths_.motor_file("exports/llista.pdf")), QStringLiteral("pdf"));
        QCOMPARE(read(paths_.motor_file("errors.log")), QStringLiteral("[log]\n"));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(u.user_id));
        QVERIFY(QFileInfo::exists(paths_.motor_file("CARTUTX_ACTIU.db")));
        QVERIFY(QFileInfo::exists(paths_.motor_ready_marker()));

        // What the engine does during a session.
        add_db_value(paths_.motor_db(), "v2");
        QFile::remove(paths_.motor_file("backups/branvel_personal_backup_20240101_080000.db"));
        write(paths_.motor_file("backups/branvel_personal_ULTIM.db"), "b-new");
        QFile::remove(paths_.motor_file("exports/llista.pdf"));
        write(paths_.motor_file("exports/informe.pdf"), "informe");
        write(paths_.motor_file("errors.log"), "[log]\n[more]\n");

        save_user_workspace(paths_, u);
        QCOMPARE(db_values(u.db_path(paths_)), (QStringList{"v1", "v2"}));
        QCOMPARE(files(u.backup_dir(paths_)), QStringList{"branvel_personal_ULTIM.db"});
        QCOMPARE(files(u.export_dir(paths_)), (QStringList{"informe.pdf", "llista.pdf"}));
        QCOMPARE(read(u.log_path(paths_)), QStringLiteral("[log]\n[more]\n"));
        QVERIFY(motor_is_clean(paths_));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        QVERIFY(QFileInfo::exists(paths_.motor_file("CARTUTX_ACTIU.db")));
    }

    void first_session_of_a_new_user()
    {
        const UserRecord u = make_user(paths_, "Nou");
        prepare_user_workspace(paths_, u);
        QVERIFY(motor_is_clean(paths_));
        QVERIFY(QFileInfo::exists(paths_.session_marker()));
        add_db_value(paths_.motor_db(), "creada pel motor");
        save_user_workspace(paths_, u);
        QCOMPARE(db_values(u.db_path(paths_)), QStringList{"creada pel motor"});
    }

    void damaged_engine_db_never_replaces_the_good_one()
    {
        const UserRecord u = make_user(paths_, "Anna");
        give_data(paths_, u);
        prepare_user_workspace(paths_, u);
        write(paths_.motor_db(), QByteArray(8192, '#'));
        try {
            save_user_workspace(paths_, u);
            QFAIL("damaged database taken back");
        } catch (const AppError& e) {
            QVERIFY2(e.message().startsWith("La base branvel_nerel.db no és correcta: "), qPrintable(e.message()));
        }
        QCOMPARE(db_values(u.db_path(paths_)), QStringList{"v1"});
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(u.user_id));
        const QString message = recover_stale_session(paths_);
        QVERIFY2(message.startsWith("No s'ha pogut recuperar la sessió anterior de Anna: La base branvel_nerel.db"),
                 qPrintable(message));
        QCOMPARE(db_values(u.db_path(paths_)), QStringList{"v1"});
        // The next hand-in starts again from the last good copy.
        prepare_user_workspace(paths_, u);
        QCOMPARE(db_values(paths_.motor_db()), QStringList{"v1"});
    }

    void recovery_data()
    {
        QTest::addColumn<QString>("marker");  // "user" = the real user's marker
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("taken_back");
        QTest::newRow("no marker") << QString() << QString() << false;
        QTest::newRow("pending data") << "user" << QString::fromUtf8("S'han recuperat les dades pendents de Anna.") << true;
        QTest::newRow("not json") << "no és json" << QString() << false;
        QTest::newRow("unknown user") << "{\"user_id\": \"U_00000000000040AA\"}"
                                      << QString::fromUtf8("S'ha trobat una sessió antiga que no es pot identificar.") << false;
        QTest::newRow("id that is a path") << "{\"user_id\": \"../../x\"}"
                                           << QString::fromUtf8("S'ha trobat una sessió antiga que no es pot identificar.") << false;
    }
    void recovery()
    {
        QFETCH(QString, marker);
        QFETCH(QString, message);
        QFETCH(bool, taken_back);
        const UserRecord u = make_user(paths_, "Anna");
        give_data(paths_, u);
        prepare_user_workspace(paths_, u);
        add_db_value(paths_.motor_db(), "v2");
        if (marker.isEmpty()) QFile::remove(paths_.session_marker());
        else if (marker != "user") write(paths_.session_marker(), marker.toUtf8());

        QCOMPARE(recover_stale_session(paths_), message);
        QCOMPARE(db_values(u.db_path(paths_)), taken_back ? (QStringList{"v1", "v2"}) : (QStringList{"v1"}));
        QCOMPARE(motor_is_clean(paths_), taken_back);
        if (taken_back) QVERIFY(!QFileInfo::exists(paths_.session_marker()));
        else if (!marker.isEmpty()) QVERIFY(QFileInfo::exists(paths_.session_marker()));
    }

    void non_json_marker_is_overwritten_by_next_hand_in()
    {
        const UserRecord u = make_user(paths_, "Anna");
        write(paths_.session_marker(), "{trencat");
        prepare_user_workspace(paths_, u);
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(u.user_id));
    }
};

QTEST_GUILESS_MAIN(TestWorkspace)
#include "test_workspace.moc"
