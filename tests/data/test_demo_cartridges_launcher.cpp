// The launcher lists both demo cartridges from its CARTUTXOS folder and can
// activate each one for the engine.
#include "launcher/accounts/launcher_paths.h"
#include "launcher/handover/cartutx_catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// DEMO_CARTRIDGE_DIR is a compile-time macro naming the folder with the built cartridges.
QString demo(const QString& file) { return QDir(QStringLiteral(DEMO_CARTRIDGE_DIR)).filePath(file); }
}  // namespace

class TestDemoCartridgesLauncher : public QObject {
    Q_OBJECT

private slots:
    void read_cartutx_accepts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("diet_name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("version");
        QTest::newRow("balanced") << "CARTUTX_EQUILIBRADA.db" << "DIETA EQUILIBRADA" << "filtro_equilibrada" << "1.0";
        // An empty version for the low-salt cartridge must read back as empty.
        QTest::newRow("low salt") << "CARTUTX_BAIXA_SAL.db" << "DIETA BAIXA EN SAL" << "filtro_baja_sal" << "";
    }

    void read_cartutx_accepts()
    {
        QFETCH(QString, file);
        QFETCH(QString, diet_name);
        QFETCH(QString, filter);
        QFETCH(QString, version);
        const Cartutx c = read_cartutx(demo(file));
        QCOMPARE(c.diet_name, diet_name);
        QCOMPARE(c.diet_filter, filter);
        QCOMPARE(c.version, version);
        // Both cartridges are expected to hold at least 350 foods, as the source table does.
        QVERIFY(c.foods >= 350);
    }

    void scan_lists_both_and_activation_leaves_one()
    {
        QTemporaryDir root;
        const LauncherPaths paths{root.path()};
        // The CARTUTXOS folder is created inside the temporary root before the copies go in.
        QVERIFY(QDir().mkpath(paths.cartutxos_dir()));
        for (const char* file : {"CARTUTX_EQUILIBRADA.db", "CARTUTX_BAIXA_SAL.db"})
            QVERIFY(QFile::copy(demo(QString::fromLatin1(file)), QDir(paths.cartutxos_dir()).filePath(QString::fromLatin1(file))));

        const CartutxScan scan = scan_cartutxos(paths);
        // Every scan error is printed, one per line, on failure.
        QVERIFY2(scan.errors.isEmpty(), qPrintable(scan.errors.join(QLatin1Char('\n'))));
        QCOMPARE(scan.good.size(), 2);
        // The expected order is alphabetical by visible name, B before E, even though EQUILIBRADA
        // was copied first.
        QCOMPARE(scan.good[0].visible_name(), QStringLiteral("DIETA BAIXA EN SAL"));
        QCOMPARE(scan.good[1].visible_name(), QStringLiteral("DIETA EQUILIBRADA"));

        for (const Cartutx& c : scan.good) {
            // Activations run one after the other, so the second replaces the first in the engine
            // folder.
            const QString active = activate_cartutx(paths, c.path);
            // After each activation the engine folder holds exactly one cartridge file,
            // CARTUTX_ACTIU.db.
            QCOMPARE(QDir(paths.motor_dir()).entryList({QStringLiteral("CARTUTX_*.db")}, QDir::Files),
                     QStringList{QStringLiteral("CARTUTX_ACTIU.db")});
            // The active copy must carry the diet of the cartridge just activated.
            QCOMPARE(read_cartutx(active).diet_name, c.diet_name);
        }
    }
};

QTEST_GUILESS_MAIN(TestDemoCartridgesLauncher)
#include "test_demo_cartridges_launcher.moc"
