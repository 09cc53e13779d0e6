// The engine's checks before anything opens: which cartridge, whether it is
// usable, the folders it creates, its marker files and its error log.
#include "engine/foundation/cartridge_config.h"
#include "engine/foundation/engine_context.h"
#include "engine/sentences/failure_sentences.h"
#include "tests/support/cartridge_fixture.h"
#include "tests/support/test_env.h"

#include <QtTest>

#include <SQLiteCpp/Database.h>

// Qt Test runs each private slot as a test, and each *_data slot feeds rows to the slot with the
// same name minus the suffix; every test makes its own QTemporaryDir, which is deleted when the
// test returns.
class TestStartupChecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The refusals are checked as the person reads them.
    void initTestCase() { install_engine_sentences(); }

    // With an empty program folder, EngineContext::create still returns a context. The cartridge
    // is refused, the placeholder diet name is set, food_db points at a CARTUTX_FALTA.db name, and
    // the three working folders are created.
    void no_cartridge_creates_folders_only()
    {
        QTemporaryDir dir;
        const EngineContext ctx = EngineContext::create(dir.path());
        QVERIFY(!ctx.cartridge.ok);
        QCOMPARE(ctx.cartridge.error(), QStringLiteral("No s'ha trobat cap CARTUTX_*.db a la carpeta del programa."));
        QCOMPARE(ctx.diet_name, QStringLiteral("SENSE CARTUTX"));
        QVERIFY(ctx.food_db.endsWith("CARTUTX_FALTA.db"));
        for (const char* folder : {"data", "exports", "backups"}) QVERIFY(QFileInfo(dir.filePath(folder)).isDir());
        // The app database path is filled in, but no file is created while the cartridge is
        // refused.
        QVERIFY(!QFile::exists(ctx.app_db));
    }

    // Two matching files make find_active_cartridge report several and hand back a placeholder
    // path rather than either real file. The refusal must then come from that flag alone, because
    // the junk contents would fail with a different message if either file were opened.
    void two_cartridges_are_refused_unopened()
    {
        QTemporaryDir dir;
        // Neither file is a database: opening one would give another message.
        for (const char* name : {"CARTUTX_A.db", "CARTUTX_B.db"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a database");
        }
        QDir(dir.path()).mkdir("CARTUTX_FOLDER.db");  // folders never count
        // The directory made just above is not counted, so exactly the two junk files trigger the
        // several flag.
        const CartridgeLocation where = find_active_cartridge(dir.path());
        QVERIFY(where.several);
        QVERIFY(where.path.endsWith("CARTUTX_MASSA.db"));
        const CartridgeConfig config = read_cartridge_config(where);
        QVERIFY(!config.ok);
        QCOMPARE(config.error(), QStringLiteral("Hi ha més d'un fitxer CARTUTX_*.db a la carpeta del programa. "
                                             "Deixa-hi només el cartutx que vulguis fer servir."));
        QCOMPARE(config.diet_name, QStringLiteral("SENSE CARTUTX"));
    }

    // A directory named like a cartridge is skipped, so the single real cartridge beside it is
    // chosen without the several flag.
    void a_folder_is_not_a_cartridge()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("CARTUTX_DIR.db");
        const QString real = fixture::build_minimal_cartridge(dir.path());
        const CartridgeLocation where = find_active_cartridge(dir.path());
        QVERIFY(!where.several);
        QCOMPARE(where.path, real);
    }

    // Each row builds a one-food cartridge with one bad setting. The filter must start with
    // filtro_ and have something after it, a blank or an accented letter is refused even when the
    // column exists, a well-formed filter still needs a matching column, and a name that trims to
    // nothing is refused.
    void verdicts_data()
    {
        QTest::addColumn<QString>("diet_filter");
        // Whether the built cartridge has a food column named after diet_filter.
        QTest::addColumn<bool>("filter_column");
        QTest::addColumn<QString>("diet_name");
        QTest::addColumn<QString>("expected_error");
        QTest::newRow("blank after prefix") << "filtro_ x" << false << "Dieta"
                                            << "Cartutx incorrecte: diet_filter del cartutx no és vàlid.";
        QTest::newRow("wrong prefix") << "filter_suau" << true << "Dieta"
                                      << "Cartutx incorrecte: diet_filter del cartutx no és vàlid.";
        QTest::newRow("prefix only") << "filtro_" << false << "Dieta"
                                     << "Cartutx incorrecte: diet_filter del cartutx no és vàlid.";
        QTest::newRow("accented letter") << "filtro_suàu" << true << "Dieta"
                                         << "Cartutx incorrecte: diet_filter del cartutx no és vàlid.";
        QTest::newRow("missing column") << "filtro_suau" << false << "Dieta"
                                        << "Cartutx incorrecte: El cartutx diu que ha d'usar filtro_suau, però "
                                           "aquesta columna no existeix.";
        QTest::newRow("blank diet name") << "filtro_suau" << true << "   "
                                         << "Cartutx incorrecte: Falta diet_name al cartutx.";
    }
    // The checks after the message show that a refused cartridge gives back none of its own
    // values: the name becomes the CARTUTX INCORRECTE placeholder, and the filter and version are
    // empty.
    void verdicts()
    {
        QFETCH(QString, diet_filter);
        QFETCH(bool, filter_column);
        QFETCH(QString, diet_name);
        QFETCH(QString, expected_error);
        QTemporaryDir dir;
        fixture::CartridgeSpec recipe;
        recipe.diet_name = diet_name;
        recipe.diet_filter = diet_filter;
        recipe.with_filter_column = filter_column;
        recipe.foods = {fixture::food("1", "Pan", "Cereales", 250)};
        const QString path = fixture::build_cartridge(dir.path(), recipe);
        const CartridgeConfig config = read_cartridge_config(path);
        QVERIFY(!config.ok);
        QCOMPARE(config.error(), expected_error);
        QCOMPARE(config.diet_name, QStringLiteral("CARTUTX INCORRECTE"));
        QVERIFY(config.diet_filter.isEmpty());
        QVERIFY(config.version.isEmpty());
    }

    // SQLite's own error text is passed through after the common prefix, both for a cartridge
    // without its meta table and for a file that is not a database at all.
    void database_engine_errors_are_reported()
    {
        QTemporaryDir dir;
        fixture::CartridgeSpec recipe;
        recipe.with_meta = false;
        const CartridgeConfig no_meta = read_cartridge_config(fixture::build_cartridge(dir.path(), recipe));
        QVERIFY(!no_meta.ok);
        QCOMPARE(no_meta.error(), QStringLiteral("Cartutx incorrecte: no such table: cartutx_meta"));

        QFile junk(dir.filePath("CARTUTX_BROSSA.db"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // The junk must be non-empty, since SQLite opens a zero-length file as an empty database
        // and would report the missing table instead.
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        const CartridgeConfig garbage = read_cartridge_config(junk.fileName());
        QVERIFY(!garbage.ok);
        QCOMPARE(garbage.error(), QStringLiteral("Cartutx incorrecte: file is not a database"));
    }

    // The diet name is trimmed and upper-cased. With no version, the title ends in a bare Cartutx
    // and the identity's last field is empty. The personal database sits at data/branvel_nerel.db
    // under the program folder.
    void lower_case_name_without_version()
    {
        QTemporaryDir dir;
        fixture::CartridgeSpec recipe;
        recipe.diet_name = QStringLiteral("  dieta suau ");
        recipe.diet_filter = QStringLiteral("filtro_suau");
        recipe.version = QString();
        fixture::build_cartridge(dir.path(), recipe);
        const EngineContext ctx = EngineContext::create(dir.path());
        QVERIFY2(ctx.cartridge.ok, qPrintable(ctx.cartridge.error()));
        QCOMPARE(ctx.diet_name, QStringLiteral("DIETA SUAU"));
        QCOMPARE(ctx.cartridge_version, QString());
        QCOMPARE(ctx.app_title, QStringLiteral("BRANVEL - DIETA SUAU - Cartutx"));
        QCOMPARE(ctx.identity(), QStringLiteral("DIETA SUAU|filtro_suau|"));
        QCOMPARE(ctx.app_db, QDir(dir.path()).filePath("data/branvel_nerel.db"));
    }

    // Rows appended to cartutx_meta with an existing key override the earlier value. Upper-casing
    // maps ß to SS, and the version is trimmed from ' 2.1 ' to 2.1 before being appended to the
    // title after a space.
    void later_meta_rows_win_and_version_is_trimmed()
    {
        QTemporaryDir dir;
        const QString path = fixture::build_minimal_cartridge(dir.path());
        {
            // The inner scope closes this handle before read_cartridge_config opens the same file.
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
            db.exec("INSERT INTO cartutx_meta VALUES ('diet_name', 'Straße nova')");
            db.exec("INSERT INTO cartutx_meta VALUES ('cartutx_version', ' 2.1 ')");
        }
        const CartridgeConfig config = read_cartridge_config(path);
        QVERIFY(config.ok);
        QCOMPARE(config.diet_name, QStringLiteral("STRASSE NOVA"));
        QCOMPARE(config.version, QStringLiteral("2.1"));
        QCOMPARE(app_title(config), QStringLiteral("BRANVEL - STRASSE NOVA - Cartutx 2.1"));
        // The version takes no part in the identity.
        QCOMPARE(cartridge_identity(config), QStringLiteral("STRASSE NOVA|filtro_prova|"));
    }

    // A longer leftover file at the ready marker path reads back as just ready after the write, so
    // each marker write replaces the whole content instead of overwriting its start. Both markers
    // live in the program folder under the names read back below.
    void markers_replace_old_content()
    {
        QTemporaryDir dir;
        fixture::build_minimal_cartridge(dir.path());
        const EngineContext ctx = EngineContext::create(dir.path());
        QFile old(ctx.ready_marker);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("something much longer left by an older run\n");
        old.close();
        QVERIFY(ctx.write_ready_marker());
        QVERIFY(ctx.write_closing_marker());
        QCOMPARE(test_env::read_text(dir.filePath(".motor_preparat.flag")), QStringLiteral("ready"));
        QCOMPARE(test_env::read_text(dir.filePath(".sortint_branvel.flag")), QStringLiteral("closing"));
    }

    // A FixedClock makes every timestamp the same, known value. Each entry is one appended line of
    // the form [yyyy-MM-dd HH:mm:ss] context: type: message. The exception overload uses the
    // exception's class name as the type and turns newlines into spaces, so a message never splits
    // an entry.
    void error_log_lines()
    {
        QTemporaryDir dir;
        fixture::build_minimal_cartridge(dir.path());
        auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 9), QTime(7, 5, 3)));
        const EngineContext ctx = EngineContext::create(dir.path(), clock);
        ctx.log_error(QStringLiteral("backup diari"), QStringLiteral("OSError"), QStringLiteral("disc ple"));
        ctx.log_error(QStringLiteral("tancament"), std::runtime_error("línia 1\nlínia 2"));
        QCOMPARE(test_env::read_text(ctx.error_log),
                 QStringLiteral("[2026-03-09 07:05:03] backup diari: OSError: disc ple\n"
                                "[2026-03-09 07:05:03] tancament: runtime_error: línia 1 línia 2\n"));
        // A log that cannot be written is ignored.
        append_error_log(dir.filePath("no/such/folder/errors.log"), clock->now(), "x", "y", "z");
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, and the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestStartupChecks)
#include "test_startup_checks.moc"
