// Single instance, starting the engine, and the return of data after a failed open.
#include "common/errors.h"
#include "common/file_util.h"
#include "launcher/accounts/session_marker.h"
#include "launcher/handover/motor.h"
#include "launcher/handover/workspace.h"
#include "launcher/screens/failure_sentences.h"
#include "workspace_fixture.h"

#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace wsfix;

// Each slot runs against a launcher root inside one temporary folder that lives as long as the
// test object, so slots share the folder but not its contents.
class TestMotor : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Only root is set, in init(); every other path the code under test uses is derived from it.
    LauncherPaths paths_;

private slots:
    // The failures read as the launcher's screens say them to the person.
    void initTestCase() { install_failure_sentences(); }

    void init()
    {
        // Wiping and recreating the root before each slot means a lock file, engine script or
        // session marker left by an earlier slot cannot change the next one's outcome.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        paths_.root = dir_.path();
    }

    void second_instance_is_refused_until_the_first_ends()
    {
        // The returned owner holds a QLockFile. While it lives, a second call for the same root
        // yields nothing. Resetting it releases the lock, so the third call succeeds.
        auto first = acquire_single_instance(paths_);
        QVERIFY(first);
        QVERIFY(first->isLocked());
        QVERIFY(!acquire_single_instance(paths_));
        first.reset();
        QVERIFY(acquire_single_instance(paths_));
    }

    void missing_engine_is_reported_with_its_name()
    {
        try {
            // With no engine in MOTOR the call must throw. Were a process returned, nothing would
            // own it because the parent is null, so it is deleted right away.
            delete start_motor(paths_, nullptr);
            QFAIL("started nothing");
        } catch (const AppError& e) {
            QVERIFY2(e.message().startsWith("No s'ha trobat MOTOR/BRANVEL"), qPrintable(e.message()));
#ifndef Q_OS_WIN
            // The Windows script does not exist here: the message names how
            // this build is made again.
            QCOMPARE(e.message(), QStringLiteral("No s'ha trobat MOTOR/BRANVEL. Executa ./scripts/run.sh a la carpeta "
                                                 "del codi font per reconstruir els dos programes."));
#endif
        }
        // The message builder puts whatever executable name it is given into the text, so the
        // reported name follows the platform's file name.
        QCOMPARE(missing_motor_message(QStringLiteral("BRANVEL.exe")).contains(QStringLiteral("BRANVEL.exe")), true);
    }

    void engine_runs_in_motor_without_arguments()
    {
        QDir().mkpath(paths_.motor_dir());
        write(motor_executable(paths_), "#!/bin/sh\npwd > cwd.txt\necho \"$#\" > argc.txt\n");
        QFile::setPermissions(motor_executable(paths_), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
        QProcess* p = start_motor(paths_, this);
        QVERIFY(p->waitForFinished(5000));
        // pwd reports the resolved folder, so the expected value is canonicalised as well. A
        // temporary folder reached through a link would otherwise compare unequal.
        QCOMPARE(read(paths_.motor_file("cwd.txt")).trimmed(), QDir(paths_.motor_dir()).canonicalPath());
        QCOMPARE(read(paths_.motor_file("argc.txt")).trimmed(), QStringLiteral("0"));
    }

    void failed_open_returns_data_only_after_complete_hand_in()
    {
        // The user's database starts with the single value v1.
        const UserRecord u = make_user(paths_, "Anna");
        give_data(paths_, u);
        // Data of an engine started outside the launcher, and no marker: never copied over the user's.
        add_db_value(paths_.motor_db(), "d'algú altre");
        // With no session marker, the foreign row is never copied: the user's database keeps only
        // v1.
        return_user_data_after_failed_open(paths_, u);
        QCOMPARE(db_values(u.db_path(paths_)), QStringList{"v1"});

        // After a real hand-in the marker names the user, and MOTOR holds a copy of v1. Returning
        // it therefore leaves the user's values unchanged, empties MOTOR and removes the marker.
        prepare_user_workspace(paths_, u);
        return_user_data_after_failed_open(paths_, u);
        QCOMPARE(db_values(u.db_path(paths_)), QStringList{"v1"});
        QVERIFY(motor_is_clean(paths_));
        QVERIFY(!QFileInfo::exists(paths_.session_marker()));
    }

    void permission_failures_are_told_apart()
    {
        // Only an AppError carrying the permission kind counts. A plain AppError or any other
        // std::exception does not.
        QVERIFY(is_permission_failure(AppError("x", PERMISSION_ERROR_KIND)));
        QVERIFY(!is_permission_failure(AppError("x")));
        QVERIFY(!is_permission_failure(std::runtime_error("x")));
    }
};

QTEST_GUILESS_MAIN(TestMotor)
#include "test_motor.moc"
