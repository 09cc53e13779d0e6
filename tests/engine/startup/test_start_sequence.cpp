// The engine's start sequence inside one process, through the message-box
// seam: a refused start shows its box and takes the window down 50 ms after
// the box is dismissed, without opening the personal database.
#include "common/message_box.h"
#include "engine/planner/branvel_app.h"
#include "tests/support/cartridge_fixture.h"

#include <QtTest>

class TestStartSequence : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Messages::set_scripted(true); }

    void refused_start_closes_after_the_box()
    {
        QTemporaryDir dir;
        EngineContext ctx = EngineContext::create(dir.path());
        auto* root = new QMainWindow();
        QPointer<QMainWindow> watch(root);
        auto* app = new BranvelApp(ctx, root);
        QVERIFY(!app->running());
        QTRY_COMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown()[0].kind, Messages::Kind::Error);
        QCOMPARE(Messages::shown()[0].title, QStringLiteral("Branvel - Cartutx"));
        QCOMPARE(Messages::shown()[0].text,
                 QStringLiteral("No s'ha trobat cap CARTUTX_*.db a la carpeta del programa."));
        QTRY_VERIFY(watch.isNull());
        QVERIFY(!QFile::exists(ctx.app_db));
        QVERIFY(!QFile::exists(ctx.ready_marker));
    }

    void good_start_sets_up_the_window()
    {
        QTemporaryDir dir;
        fixture::build_minimal_cartridge(dir.path());
        EngineContext ctx = EngineContext::create(dir.path());
        auto* root = new QMainWindow();
        QPointer<QMainWindow> watch(root);
        auto* app = new BranvelApp(ctx, root);
        QVERIFY(app->running());
        QCOMPARE(root->windowTitle(), QStringLiteral("BRANVEL - DIETA PROVA - Cartutx 1.0"));
        QCOMPARE(root->minimumSize(), QSize(1280, 760));
        QTRY_VERIFY(QFile::exists(ctx.ready_marker));
        QVERIFY(Messages::shown().isEmpty());

        // The close request runs the close sequence instead of just closing.
        root->close();
        QTRY_VERIFY(watch.isNull());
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
        junk.write(QByteArray(4096, 'q'));
        junk.close();
        auto* root = new QMainWindow();
        QPointer<QMainWindow> watch(root);
        auto* app = new BranvelApp(ctx, root);
        QVERIFY(!app->running());
        QTRY_COMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown()[0].title, QStringLiteral("Branvel - Dades personals"));
        QVERIFY(Messages::shown()[0].text.contains(QStringLiteral("file is not a database")));
        QTRY_VERIFY(watch.isNull());
        QVERIFY(junk.open(QIODevice::ReadOnly));
        QCOMPARE(junk.readAll(), QByteArray(4096, 'q'));
    }
};

QTEST_MAIN(TestStartSequence)
#include "test_start_sequence.moc"
