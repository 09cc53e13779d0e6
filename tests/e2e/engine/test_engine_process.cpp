// The real BRANVEL program in a temporary program folder: refused and good
// starts, the marker files and the close sequence on SIGTERM.
#include "common/motor_lock.h"
#include "tests/support/cartridge_fixture.h"
#include "tests/support/test_env.h"

#include <QtTest>

#include <csignal>
#include <sys/stat.h>

namespace {

// Copies the engine into `dir` as it would lie in MOTOR/.
QString install_engine(const QString& dir)
{
    const QString target = QDir(dir).filePath("BRANVEL");
    QFile::remove(target);
    if (!QFile::copy(QDir(test_env::bin_dir()).filePath("BRANVEL"), target)) return QString();
    return target;
}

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
