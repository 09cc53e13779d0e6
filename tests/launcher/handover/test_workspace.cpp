// Hand-in, take-back and recovery of one user's data through MOTOR.
#include "common/errors.h"
#include "common/motor_lock.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/handover/launcher_log.h"
#include "launcher/handover/handin_identity.h"
#include "launcher/handover/workspace.h"
#include "launcher/screens/failure_sentences.h"
#include "workspace_fixture.h"

#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace wsfix;

class TestWorkspace : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    LauncherPaths paths_;

private slots:
    // The failures read as the launcher's screens say them to the person.
    void initTestCase() { install_failure_sentences(); }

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
        // Nothing but a database holding the person's name, for the engine to show and complete.
        QCOMPARE(files(paths_.motor_file("data")), QStringList{"branvel_nerel.db"});
        {
            SQLite::Database db = sqlite_util::open(paths_.motor_db(), false);
            QCOMPARE(read_profile_name(db), QStringLiteral("Nou"));
        }
        QVERIFY(files(paths_.motor_file("backups")).isEmpty() && files(paths_.motor_file("exports")).isEmpty());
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

    void nothing_in_motor_is_touched_while_an_engine_holds_its_lock()
    {
        const UserRecord anna = make_user(paths_, "Anna");
        const UserRecord bernat = make_user(paths_, "Bernat");
        give_data(paths_, anna);
        prepare_user_workspace(paths_, anna);
        add_db_value(paths_.motor_db(), "v2");
        {
            // The engine's lock, as BRANVEL holds it for its whole life.
            const auto engine = lock_motor_folder(paths_.motor_dir());
            QVERIFY(engine);
            QCOMPARE(live_motor_pid(paths_.motor_dir()), std::optional<qint64>(QCoreApplication::applicationPid()));
            // Whose session is open, in words a person knows; the process goes to the log.
            const QString running = QStringLiteral("BRANVEL ja és obert amb la sessió de Anna: ara és al davant de tot.");
            const QList<std::function<void()>> refused = {
                [&] { prepare_user_workspace(paths_, bernat); },
                [&] { prepare_user_workspace(paths_, anna); },
                [&] { save_user_workspace(paths_, anna); },
                [&] { clear_motor_personal_workspace(paths_); },
            };
            for (const auto& step : refused) {
                try {
                    step();
                    QFAIL("MOTOR touched under a running engine");
                } catch (const AppError& e) {
                    QVERIFY2(e.message().startsWith(running), qPrintable(e.message()));
                    QVERIFY(!e.message().contains(QString::number(QCoreApplication::applicationPid())));
                }
                // Each refusal asks the engine to bring its window forward.
                QVERIFY(QFile::remove(paths_.motor_file(MOTOR_FRONT_REQUEST_FILE)));
            }
            QVERIFY(test_env::read_text(launcher_error_log(paths_))
                        .contains(QStringLiteral("BRANVEL (procés %1) és obert amb la sessió de Anna")
                                      .arg(QCoreApplication::applicationPid())));
            QCOMPARE(recover_stale_session(paths_),
                     QStringLiteral("BRANVEL encara està obert amb les dades de Anna. Es guardaran a la seva carpeta quan es tanqui."));
            QCOMPARE(clear_motor_after_new_user(paths_), QStringLiteral("BRANVEL està obert: la carpeta MOTOR no s'ha netejat."));
            QCOMPARE(db_values(paths_.motor_db()), (QStringList{"v1", "v2"}));
            QCOMPARE(db_values(anna.db_path(paths_)), QStringList{"v1"});
        }
        // The engine has ended: its data goes home.
        QVERIFY(!live_motor_pid(paths_.motor_dir()));
        QCOMPARE(recover_stale_session(paths_), QStringLiteral("S'han recuperat les dades pendents de Anna."));
        QCOMPARE(db_values(anna.db_path(paths_)), (QStringList{"v1", "v2"}));
    }

    void lock_of_a_killed_engine_is_stale()
    {
        QDir().mkpath(paths_.motor_dir());
        QProcess gone;
        gone.start("sleep", {"30"});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        gone.kill();
        gone.waitForFinished();
        // What an engine killed with SIGKILL leaves: its lock file naming a dead process.
        write(QDir(paths_.motor_dir()).filePath(MOTOR_LOCK_FILE),
              QStringLiteral("%1\nBRANVEL\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8());
        QVERIFY(!live_motor_pid(paths_.motor_dir()));
        QVERIFY(lock_motor_folder(paths_.motor_dir()));
    }

    void pending_session_is_never_cleared_for_someone_else()
    {
        const UserRecord anna = make_user(paths_, "Anna");
        const UserRecord bernat = make_user(paths_, "Bernat");
        give_data(paths_, anna);
        prepare_user_workspace(paths_, anna);
        add_db_value(paths_.motor_db(), "v2");
        // Anna's folder takes no copy (as when the disk is full): a folder stands where it goes.
        const QString blocker = anna.db_path(paths_) + ".tmp";
        QVERIFY(QDir().mkpath(blocker + "/ple"));
        QVERIFY(recover_stale_session(paths_).startsWith("No s'ha pogut recuperar la sessió anterior de Anna: "));

        for (const UserRecord& who : {bernat, anna}) {
            try {
                prepare_user_workspace(paths_, who);
                QFAIL("a hand-in cleared a pending session");
            } catch (const AppError& e) {
                QVERIFY2(e.message().startsWith("Les dades de la sessió anterior de Anna encara són a la carpeta MOTOR i "
                                                "no s'han pogut guardar a la seva carpeta:\n"),
                         qPrintable(e.message()));
            }
        }
        QVERIFY(clear_motor_after_new_user(paths_).startsWith("La carpeta MOTOR encara guarda les dades pendents de Anna"));
        QCOMPARE(db_values(paths_.motor_db()), (QStringList{"v1", "v2"}));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(anna.user_id));

        // As soon as her folder takes copies, the next hand-in saves her session first.
        QVERIFY(QDir(blocker).removeRecursively());
        prepare_user_workspace(paths_, bernat);
        QCOMPARE(db_values(anna.db_path(paths_)), (QStringList{"v1", "v2"}));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(bernat.user_id));
        // Bernat has no database yet: he gets one holding only his name, for the engine to show.
        SQLite::Database db = sqlite_util::open(paths_.motor_db(), false);
        QCOMPARE(read_profile_name(db), QStringLiteral("Bernat"));
    }

    // Only a check that ran and found damage may let a hand-in clear MOTOR: a
    // database another program holds, or one whose check finds no room on
    // the disk for the copy a hot journal needs, stays until it is saved.
    void pending_session_that_cannot_be_checked_is_never_cleared_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("held by another program") << "lock";
        QTest::newRow("no room for the check") << "full";
    }
    void pending_session_that_cannot_be_checked_is_never_cleared()
    {
        QFETCH(QString, fault);
        std::unique_ptr<test_env::SmallDisk> disk;
        if (fault == "full") {
            disk = std::make_unique<test_env::SmallDisk>(1024 * 1024);
            if (!disk->ok()) QSKIP(qPrintable(disk->why()));
            paths_.root = disk->path();
        }
        const UserRecord anna = make_user(paths_, "Anna");
        give_data(paths_, anna);
        prepare_user_workspace(paths_, anna);
        add_db_value(paths_.motor_db(), "v2");

        std::unique_ptr<QProcess> holder;
        const QByteArray old_tmpdir = qgetenv("TMPDIR");
        const auto restore_tmpdir = qScopeGuard([&] {
            if (old_tmpdir.isNull()) qunsetenv("TMPDIR");
            else qputenv("TMPDIR", old_tmpdir);
        });
        if (fault == "lock") {
            QString why;
            holder = test_env::hold_exclusive_lock(paths_.motor_db(), &why);
            QVERIFY2(holder, qPrintable(why));
        } else {
            // A writer killed mid-save: checking needs a copy, and the disk is full.
            const QString failure = test_env::leave_hot_journal(paths_.motor_db());
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            disk->fill(paths_.root);
            qputenv("TMPDIR", disk->path().toLocal8Bit());
        }

        const QString message = recover_stale_session(paths_);
        QVERIFY2(message.startsWith("No s'ha pogut recuperar la sessió anterior de Anna: "), qPrintable(message));
        QVERIFY2(!message.contains("no és correcta"), qPrintable(message));
        try {
            prepare_user_workspace(paths_, anna);
            QFAIL("a hand-in cleared a session that could not be checked");
        } catch (const AppError& e) {
            QVERIFY2(e.message().startsWith("Les dades de la sessió anterior de Anna encara són a la carpeta MOTOR"),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(fault == "lock" ? "en ús per un altre programa" : "espai"),
                     qPrintable(e.message()));
        }
        QVERIFY(QFileInfo::exists(paths_.motor_db()));
        QCOMPARE(read_session_marker(paths_), std::optional<QString>(anna.user_id));

        // Once the other program lets go, or there is room again, nothing was lost.
        holder.reset();
        if (fault == "full") {
            QFile::remove(QDir(paths_.root).filePath("omplert.bin"));
        }
        prepare_user_workspace(paths_, anna);
        QCOMPARE(db_values(anna.db_path(paths_)), (QStringList{"v1", "v2"}));
        QCOMPARE(db_values(paths_.motor_db()), (QStringList{"v1", "v2"}));
    }

    // A session marker names whose folder MOTOR goes back to; only the database
    // handed in to that person may go there. Anything else is moved aside,
    // byte for byte, reported and logged, and the person's folder (database
    // and backups) stays exactly as it was.
    void only_the_handed_in_database_is_taken_back_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("marker without a hand-in") << "marker";
        QTest::newRow("database without identity") << "foreign";
        QTest::newRow("older copy of her own database") << "older";
    }
    void only_the_handed_in_database_is_taken_back()
    {
        QFETCH(QString, planted);
        const UserRecord anna = make_user(paths_, "Anna");
        give_data(paths_, anna);
        if (planted == "marker") {
            add_db_value(paths_.motor_db(), "intrús");
            write(paths_.session_marker(), QStringLiteral("{\"user_id\": \"%1\"}").arg(anna.user_id).toUtf8());
        } else if (planted == "foreign") {
            prepare_user_workspace(paths_, anna);
            QFile::remove(paths_.motor_db());
            add_db_value(paths_.motor_db(), "intrús");
        } else {
            // Her first session comes home; during the second, its database is
            // swapped for the copy the first one left in her folder.
            prepare_user_workspace(paths_, anna);
            add_db_value(paths_.motor_db(), "intrús");
            save_user_workspace(paths_, anna);
            prepare_user_workspace(paths_, anna);
            add_db_value(paths_.motor_db(), "v3");
            QFile::remove(paths_.motor_db());
            QVERIFY(QFile::copy(anna.db_path(paths_), paths_.motor_db()));
        }
        const QStringList annas_values = db_values(anna.db_path(paths_));
        const QByteArray planted_bytes = [&] {
            QFile f(paths_.motor_db());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // The engine pruned every backup: a take-back would mirror that.
        QDir(paths_.motor_file("backups")).removeRecursively();

        const QString message = recover_stale_session(paths_);
        QVERIFY2(message.startsWith("Les dades que hi havia a la carpeta MOTOR no són les que es van lliurar a Anna: no "
                                    "s'han copiat a la seva carpeta, que queda com estava. S'han apartat a "),
                 qPrintable(message));
        QCOMPARE(db_values(anna.db_path(paths_)), annas_values);
        QCOMPARE(files(anna.backup_dir(paths_)), QStringList{"branvel_personal_backup_20240101_080000.db"});
        QVERIFY(motor_is_clean(paths_));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));

        const QStringList aside = QDir(paths_.set_aside_dir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(aside.size(), 1);
        const QDir kept(QDir(paths_.set_aside_dir()).filePath(aside.first()));
        QVERIFY(message.contains(QDir::toNativeSeparators(kept.path())));
        QFile copy(kept.filePath("data/branvel_nerel.db"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), planted_bytes);
        QVERIFY(read(kept.filePath("MOTIU.txt")).contains("Anna"));
        QVERIFY(read(launcher_error_log(paths_)).contains("DadesApartades"));
    }

    // A folder or file of MOTOR replaced by a symbolic link: clearing removes the
    // link and copying skips it, and what it points to is never touched or read.
    void links_in_motor_are_never_followed()
    {
        const UserRecord anna = make_user(paths_, "Anna");
        give_data(paths_, anna);
        const QString elsewhere = QDir(dir_.path()).filePath("altre_lloc");
        write(QDir(elsewhere).filePath("document.pdf"), "d'algú altre");
        write(QDir(elsewhere).filePath("sub/fitxer.txt"), "dins");
        const QStringList before = QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        prepare_user_workspace(paths_, anna);
        QVERIFY(QDir(paths_.motor_file("exports")).removeRecursively());
        QVERIFY(QFile::link(elsewhere, paths_.motor_file("exports")));
        QVERIFY(QFile::link(QDir(elsewhere).filePath("document.pdf"),
                            paths_.motor_file("backups/branvel_personal_backup_20260101_080000.db")));
        QFile::remove(paths_.motor_file("errors.log"));
        QVERIFY(QFile::link(QDir(elsewhere).filePath("document.pdf"), paths_.motor_file("errors.log")));

        save_user_workspace(paths_, anna);
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QCOMPARE(read(QDir(elsewhere).filePath("sub/fitxer.txt")), QStringLiteral("dins"));
        QCOMPARE(files(anna.export_dir(paths_)), QStringList{"llista.pdf"});
        QCOMPARE(files(anna.backup_dir(paths_)), QStringList{"branvel_personal_backup_20240101_080000.db"});
        QCOMPARE(read(anna.log_path(paths_)), QStringLiteral("[log]\n"));
        QVERIFY(!QFileInfo(paths_.motor_file("exports")).isSymLink());

        // The next hand-in finds the backups folder replaced by a link.
        QVERIFY(QDir(paths_.motor_file("backups")).removeRecursively());
        QVERIFY(QFile::link(elsewhere, paths_.motor_file("backups")));
        prepare_user_workspace(paths_, anna);
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QVERIFY(!QFileInfo(paths_.motor_file("backups")).isSymLink());
        QCOMPARE(files(paths_.motor_file("backups")), QStringList{"branvel_personal_backup_20240101_080000.db"});
    }

    // What a copy or backup killed half-way leaves is removed at the next
    // hand-in or take-back and never travels into a person's folder.
    void leftovers_of_copies_cut_short_never_travel()
    {
        const UserRecord anna = make_user(paths_, "Anna");
        give_data(paths_, anna);
        // A take-back killed while copying into her folder.
        write(anna.db_path(paths_) + ".tmp", "meitat");
        write(QDir(anna.export_dir(paths_)).filePath("llista.pdf.copia.tmp"), "meitat");
        prepare_user_workspace(paths_, anna);
        QVERIFY(!QFileInfo::exists(anna.db_path(paths_) + ".tmp"));
        QCOMPARE(files(anna.export_dir(paths_)), QStringList{"llista.pdf"});
        QCOMPARE(files(paths_.motor_file("exports")), QStringList{"llista.pdf"});

        // An engine killed in the middle of its backups, and a hand-in copy cut short.
        const QStringList motor_leftovers = {
            "backups/branvel_personal_backup_20260102_090000.db.tmp",
            "backups/branvel_personal_backup_20260102_090000.db.tmp-journal",
            "backups/branvel_personal_ULTIM.tmp.db",
            "backups/branvel_personal_ULTIM.tmp.db-journal",
        };
        for (const QString& name : motor_leftovers) write(paths_.motor_file(name), "meitat");
        save_user_workspace(paths_, anna);
        QCOMPARE(files(anna.backup_dir(paths_)), QStringList{"branvel_personal_backup_20240101_080000.db"});

        write(paths_.motor_file("data/branvel_nerel.db.tmp"), "meitat");
        write(paths_.motor_file("data/.recuperacio-Ab12Cd/branvel_nerel.db"), "còpia d'algú");
        write(paths_.motor_file("data/branvel_nerel.db.tmp-journal"), "meitat");
        prepare_user_workspace(paths_, anna);
        QCOMPARE(files(paths_.motor_file("data")), QStringList{"branvel_nerel.db"});
        QVERIFY(!QFileInfo::exists(paths_.motor_file("data/.recuperacio-Ab12Cd")));
    }

    void take_back_of_an_emptied_motor_keeps_the_users_backups()
    {
        const UserRecord anna = make_user(paths_, "Anna");
        give_data(paths_, anna);
        prepare_user_workspace(paths_, anna);
        // Something emptied MOTOR while the session was pending.
        QFile::remove(paths_.motor_db());
        QDir(paths_.motor_file("backups")).removeRecursively();
        QCOMPARE(recover_stale_session(paths_),
                 QStringLiteral("No hi havia dades noves de Anna per recuperar: les seves dades es queden com estaven."));
        QCOMPARE(files(anna.backup_dir(paths_)), QStringList{"branvel_personal_backup_20240101_080000.db"});
        QCOMPARE(db_values(anna.db_path(paths_)), QStringList{"v1"});
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
    }

    void pre_account_data_stays_in_motor_until_copied()
    {
        make_user(paths_, "Anna");
        add_db_value(paths_.motor_db(), "abans");
        // The migration step never ran to its end: no marker, no copy.
        QCOMPARE(clear_motor_after_new_user(paths_),
                 QStringLiteral("La carpeta MOTOR guarda dades d'abans dels usuaris que encara no s'han pogut copiar: no "
                                "s'han esborrat."));
        QCOMPARE(db_values(paths_.motor_db()), QStringList{"abans"});
        write(migration_marker_path(paths_), "2026-01-01 10:00:00");
        QCOMPARE(clear_motor_after_new_user(paths_), QString());
        QVERIFY(motor_is_clean(paths_));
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
