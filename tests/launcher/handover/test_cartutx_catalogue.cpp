// Listing and activating cartridges on real SQLite files.
#include "common/errors.h"
#include "common/file_util.h"
#include "launcher/handover/cartutx_catalogue.h"
#include "launcher/screens/failure_sentences.h"
#include "tests/support/cartridge_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestCartutxCatalogue : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Its root is set in init to the temporary folder, which the object keeps for its whole life.
    LauncherPaths paths_;

    QString cartridges() const { return paths_.cartutxos_dir(); }

private slots:
    // The failures read as the launcher's screens say them to the person.
    void initTestCase() { install_failure_sentences(); }

    // The same temporary folder is used for every test, so it is wiped and recreated here so that
    // no cartridge or motor file carries over from the previous test.
    void init()
    {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        paths_.root = dir_.path();
    }

    // The cartridge folder is never created in this test. The scan returns no cartridges and a
    // single error naming the folder's absolute path.
    void no_folder_gives_one_error_line()
    {
        const CartutxScan scan = scan_cartutxos(paths_);
        QVERIFY(scan.good.isEmpty());
        QCOMPARE(scan.errors, QStringList{"No existeix la carpeta: " + QDir(cartridges()).absolutePath()});
    }

    // Each variant breaks one part of an otherwise valid single-food cartridge. The test expects
    // read_cartutx to throw an AppError whose message is the given reason.
    void read_cartutx_reasons_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing filter column") << 1 << "no existeix la columna filtro_prova";
        QTest::newRow("no meta table") << 2 << "falten les taules cartutx_meta/alimentos";
        QTest::newRow("empty diet name") << 3 << "falta diet_name";
        QTest::newRow("empty filter") << 4 << "falta diet_filter";
    }
    void read_cartutx_reasons()
    {
        QFETCH(int, variant);
        QFETCH(QString, reason);
        fixture::CartridgeSpec recipe;
        recipe.foods = {fixture::food("1", "Pan", "Cereales", 250)};
        if (variant == 1) recipe.with_filter_column = false;
        if (variant == 2) recipe.with_meta = false;
        if (variant == 3) recipe.diet_name = "  ";
        // Here the filter column is removed as well, and the expected reason is still "falta
        // diet_filter". So the blank filter is the reason reported, not the missing column.
        if (variant == 4) {
            recipe.diet_filter = " ";
            recipe.with_filter_column = false;
        }
        QDir().mkpath(cartridges());
        const QString path = fixture::build_cartridge(cartridges(), recipe);
        try {
            read_cartutx(path);
            QFAIL("accepted");
        } catch (const AppError& e) {
            QCOMPARE(e.message(), reason);
        }
    }

    // Three valid cartridges with the same two foods, plus three entries the scan must handle: a
    // 4096-byte junk file, a folder named like a cartridge, and a file whose name lacks the
    // CARTUTX_ prefix.
    void scan_lists_good_ones_sorted_and_reports_broken()
    {
        QDir().mkpath(cartridges());
        fixture::CartridgeSpec recipe;
        recipe.foods = {fixture::food("1", "Pan", "Cereales", 250), fixture::food("2", "Leche", "Lácteos", 60)};
        recipe.diet_name = "  dieta suau ";
        recipe.version = QString();  // no version key
        fixture::build_cartridge(cartridges(), recipe, "CARTUTX_B.db");
        recipe.diet_name = QString::fromUtf8("Àpat");
        recipe.version = "2";
        fixture::build_cartridge(cartridges(), recipe, "CARTUTX_A.db");
        recipe.diet_name = "DIETA SUAU";
        fixture::build_cartridge(cartridges(), recipe, "CARTUTX_C.db");
        QFile junk(QDir(cartridges()).filePath("CARTUTX_X.db"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'j'));
        junk.close();
        QDir().mkpath(QDir(cartridges()).filePath("CARTUTX_DIR.db"));
        QFile other(QDir(cartridges()).filePath("ALTRE.db"));
        QVERIFY(other.open(QIODevice::WriteOnly));

        // Expected order: B ("  dieta suau ", shown as "DIETA SUAU"), then C (the same visible
        // name), then A ("Àpat", shown as "ÀPAT"). Only the junk file produces an error; the
        // folder and ALTRE.db are not reported.
        const CartutxScan scan = scan_cartutxos(paths_);
        QCOMPARE(scan.good.size(), 3);
        QCOMPARE(scan.good[0].visible_name(), QStringLiteral("DIETA SUAU"));
        QCOMPARE(QFileInfo(scan.good[0].path).fileName(), QStringLiteral("CARTUTX_B.db"));
        QCOMPARE(scan.good[0].version, QString());
        QCOMPARE(scan.good[0].foods, 2);
        QCOMPARE(QFileInfo(scan.good[1].path).fileName(), QStringLiteral("CARTUTX_C.db"));
        QCOMPARE(scan.good[2].visible_name(), QString::fromUtf8("ÀPAT"));
        QCOMPARE(scan.errors.size(), 1);
        // Told in Catalan with what to do; SQLite's own words kept apart, for the log.
        QCOMPARE(scan.errors[0], QStringLiteral("CARTUTX_X.db: El fitxer no és una base de dades que es pugui llegir "
                                                "(potser està a mig copiar o és un altre tipus de fitxer). Torna'l a "
                                                "copiar o treu-lo de la carpeta."));
        // The technical SQLite message is kept in details, separate from the sentence meant for
        // the person.
        QCOMPARE(scan.details, QStringList{"CARTUTX_X.db: file is not a database"});
    }

    // The motor folder starts with two older cartridge files. After activation, only
    // CARTUTX_ACTIU.db remains; its SHA-256 and modification time match the chosen cartridge, and
    // the staging name __cartutx_nou__.db is gone.
    void activation_leaves_exactly_one_verified_copy()
    {
        QDir().mkpath(cartridges());
        const QString chosen = fixture::build_minimal_cartridge(cartridges(), "CARTUTX_NOU.db");
        QDir().mkpath(paths_.motor_dir());
        for (const char* old : {"CARTUTX_ACTIU.db", "CARTUTX_VELL.db"}) {
            QFile f(paths_.motor_file(old));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("vell");
        }
        const QString active = activate_cartutx(paths_, chosen);
        QCOMPARE(active, paths_.motor_file("CARTUTX_ACTIU.db"));
        QCOMPARE(QDir(paths_.motor_dir()).entryList({"CARTUTX_*.db"}, QDir::Files), QStringList{"CARTUTX_ACTIU.db"});
        QCOMPARE(sha256(active), sha256(chosen));
        QVERIFY(!QFileInfo::exists(paths_.motor_file("__cartutx_nou__.db")));
        QCOMPARE(QFileInfo(active).lastModified(), QFileInfo(chosen).lastModified());
    }

    // A good cartridge is activated first to set a baseline hash. A cartridge without the filter
    // column and a path that does not exist must both throw an AppError, and the active copy must
    // keep the same SHA-256 after each failure.
    void failed_activation_keeps_previous_active_cartridge()
    {
        QDir().mkpath(cartridges());
        const QString good = fixture::build_minimal_cartridge(cartridges(), "CARTUTX_BO.db");
        activate_cartutx(paths_, good);
        const QString before = sha256(paths_.motor_file("CARTUTX_ACTIU.db"));
        fixture::CartridgeSpec recipe;
        recipe.with_filter_column = false;
        const QString broken = fixture::build_cartridge(cartridges(), recipe, "CARTUTX_DOLENT.db");
        QVERIFY_THROWS_EXCEPTION(AppError, activate_cartutx(paths_, broken));
        QCOMPARE(sha256(paths_.motor_file("CARTUTX_ACTIU.db")), before);
        QVERIFY_THROWS_EXCEPTION(AppError, activate_cartutx(paths_, QDir(cartridges()).filePath("CARTUTX_CAP.db")));
        QCOMPARE(sha256(paths_.motor_file("CARTUTX_ACTIU.db")), before);
    }
};

QTEST_GUILESS_MAIN(TestCartutxCatalogue)
#include "test_cartutx_catalogue.moc"
