// The engine's start sequence inside one process, through the message-box
// seam: a refused start shows its box and takes the window down 50 ms after
// the box is dismissed, without opening the personal database.
#include "common/message_box.h"
#include "engine/planner/branvel_app.h"
#include "engine/store/app_repository.h"
#include "tests/support/app_fixture.h"
#include "tests/support/cartridge_fixture.h"

#include <QtTest>

class TestStartSequence : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function, so each one starts with message boxes scripted. The tests
    // then read the boxes back from Messages::shown().
    void init() { Messages::set_scripted(true); }

    // No cartridge is built in the temporary folder, so the start is refused.
    void refused_start_closes_after_the_box()
    {
        QTemporaryDir dir;
        // The context takes all its paths from the temporary folder, so the checks below look only
        // inside it.
        EngineContext ctx = EngineContext::create(dir.path());
        auto* root = new QMainWindow();
        // The test never deletes root. The QPointer turns null once the window is destroyed, and
        // that is how the test sees the window taken down.
        QPointer<QMainWindow> watch(root);
        auto* app = new BranvelApp(ctx, root);
        // running() is already false once the constructor returns. The box is awaited with QTRY
        // because it may appear only once the event loop runs.
        QVERIFY(!app->running());
        QTRY_COMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown()[0].kind, Messages::Kind::Error);
        QCOMPARE(Messages::shown()[0].title, QStringLiteral("Branvel - Cartutx"));
        QCOMPARE(Messages::shown()[0].text,
                 QStringLiteral("No s'ha trobat cap CARTUTX_*.db a la carpeta del programa."));
        // QTRY_VERIFY keeps running the event loop until the window is destroyed or the default
        // timeout passes.
        QTRY_VERIFY(watch.isNull());
        // Neither the personal database nor the ready marker may exist after a refusal.
        QVERIFY(!QFile::exists(ctx.app_db));
        QVERIFY(!QFile::exists(ctx.ready_marker));
    }

    void good_start_sets_up_the_window()
    {
        QTemporaryDir dir;
        // The cartridge in the folder is what lets this start be accepted.
        fixture::build_minimal_cartridge(dir.path());
        EngineContext ctx = EngineContext::create(dir.path());
        auto* root = new QMainWindow();
        QPointer<QMainWindow> watch(root);
        auto* app = new BranvelApp(ctx, root);
        QVERIFY(app->running());
        QCOMPARE(root->windowTitle(), QStringLiteral("BRANVEL - DIETA PROVA - Cartutx 1.0"));
        QCOMPARE(root->minimumSize(), QSize(1280, 760));
        // The ready marker may be written after construction, hence the polling.
        QTRY_VERIFY(QFile::exists(ctx.ready_marker));
        QVERIFY(Messages::shown().isEmpty());

        // The close request runs the close sequence instead of just closing.
        root->close();
        QTRY_VERIFY(watch.isNull());
        // After the close sequence, the closing marker holds exactly the bytes "closing".
        QFile closing(ctx.closing_marker);
        QVERIFY(closing.open(QIODevice::ReadOnly));
        QCOMPARE(closing.readAll(), QByteArray("closing"));
    }

    void unreadable_personal_database_is_refused()
    {
        QTemporaryDir dir;
        fixture::build_minimal_cartridge(dir.path());
        EngineContext ctx = EngineContext::create(dir.path());
        QFile junk(ctx.app_db);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // 4096 bytes of 'q' stand in the personal database's place, so the cartridge is fine but
        // the personal file cannot be opened as a database.
        junk.write(QByteArray(4096, 'q'));
        junk.close();
        auto* root = new QMainWindow();
        QPointer<QMainWindow> watch(root);
        auto* app = new BranvelApp(ctx, root);
        QVERIFY(!app->running());
        QTRY_COMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown()[0].title, QStringLiteral("Branvel - Dades personals"));
        // The box carries the database library's own message.
        QVERIFY(Messages::shown()[0].text.contains(QStringLiteral("file is not a database")));
        QTRY_VERIFY(watch.isNull());
        QVERIFY(junk.open(QIODevice::ReadOnly));
        // The file is unchanged byte for byte, so the refusal wrote nothing to it.
        QCOMPARE(junk.readAll(), QByteArray(4096, 'q'));
    }

    // A start with another diet than the last one empties today's menu: what
    // it empties is first kept in a copy in backups, and the status bar says so.
    void change_of_diet_keeps_a_copy_before_emptying_today_data()
    {
        QTest::addColumn<bool>("menu_saved");
        QTest::newRow("today's menu saved") << true;
        QTest::newRow("nothing saved today") << false;
    }
    void change_of_diet_keeps_a_copy_before_emptying_today()
    {
        QFETCH(bool, menu_saved);
        const QString today = QStringLiteral("2026-03-11");
        // The callback prepares the folder before the app starts: a cartridge, a stored last
        // cartridge that differs from the one built, and, in one row, a saved menu.
        AppFixture f([&](const QString& dir) {
            fixture::build_minimal_cartridge(dir);
            AppRepository repo(QDir(dir).filePath("data/branvel_nerel.db"));
            repo.set_setting("last_active_cartridge", "UNA ALTRA DIETA|2.0");
            if (menu_saved) {
                MenuItem apple;
                apple.code = QStringLiteral("20101");
                apple.name = QStringLiteral("Poma");
                apple.grams = 150;
                apple.kcal = 78;
                // Five meals with the apple alone in the first, a 1500 kcal target and the note
                // "nota".
                repo.save_day(today, 1500, 5, {}, QStringLiteral("nota"), 0, {{apple}, {}, {}, {}, {}});
            }
        });
        QVERIFY(f.app->running());
        // In both rows today's menu is empty once the start is done.
        QVERIFY(f.day_empty());
        const QDir backups(f.app->context().backup_dir);
        const QStringList copies = backups.entryList({"branvel_personal_CANVI_DIETA_*.db"}, QDir::Files);
        // With nothing to empty, no copy is made and the status bar says nothing of a diet change.
        if (!menu_saved) {
            QVERIFY(copies.isEmpty());
            QVERIFY(!f.shown("status").contains("Canvi de dieta"));
            return;
        }
        QCOMPARE(copies, QStringList{"branvel_personal_CANVI_DIETA_20260311_093000.db"});
        AppRepository copy(backups.filePath(copies.first()));
        // The copy still holds the single apple in meal 0 of today.
        QCOMPARE(copy.load_day(today)->items.value(0).size(), 1);
        QVERIFY2(f.shown("status").contains("Canvi de dieta: el menú d'avui s'ha buidat; el que hi havia és a "
                                            "backups/branvel_personal_CANVI_DIETA_20260311_093000.db"),
                 qPrintable(f.shown("status")));
        // The notes and the target stay; only the foods went.
        QCOMPARE(f.repo().load_day(today)->notes, QStringLiteral("nota"));
    }
};

QTEST_MAIN(TestStartSequence)
#include "test_start_sequence.moc"
