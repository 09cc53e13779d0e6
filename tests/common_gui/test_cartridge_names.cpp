// Both programs call the same files cartridges: the launcher never lists a
// file the engine would not open, and the other way round.
#include "common/cartridge_names.h"
#include "engine/foundation/cartridge_config.h"
#include "launcher/handover/cartutx_catalogue.h"
#include "tests/support/cartridge_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
// On Windows and macOS the tests expect lower-case names and extensions to count as cartridges;
// elsewhere the name must match exactly.
constexpr bool FOLDS_CASE = true;
#else
constexpr bool FOLDS_CASE = false;
#endif

}  // namespace

class TestCartridgeNames : public QObject {
    Q_OBJECT

private slots:
    // Rows pair a file name with whether it is a cartridge: CARTUTX_ at the very start, .db at the
    // very end, and any middle, including none.
    void name_rule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cartridge");
        QTest::newRow("usual") << "CARTUTX_EQUILIBRADA.db" << true;
        QTest::newRow("empty middle") << "CARTUTX_.db" << true;
        QTest::newRow("lower case") << "cartutx_lower.db" << FOLDS_CASE;
        QTest::newRow("upper extension") << "CARTUTX_A.DB" << FOLDS_CASE;
        QTest::newRow("other extension") << "CARTUTX_A.db.bak" << false;
        QTest::newRow("no underscore") << "CARTUTXA.db" << false;
        QTest::newRow("prefix inside") << "X_CARTUTX_A.db" << false;
    }

    void name_rule()
    {
        QFETCH(QString, name);
        QFETCH(bool, cartridge);
        QCOMPARE(is_cartridge_file_name(name), cartridge);
    }

    // Two minimal cartridges whose names differ only in case. The launcher's scan, counting good
    // and refused files together, must find as many as the engine's search, and the engine flags
    // several exactly when both count.
    void engine_and_launcher_agree_on_a_folder()
    {
        QTemporaryDir root;
        const LauncherPaths paths{root.path()};
        QVERIFY(QDir().mkpath(paths.cartutxos_dir()));
        fixture::build_minimal_cartridge(paths.cartutxos_dir(), QStringLiteral("CARTUTX_A.db"));
        fixture::build_minimal_cartridge(paths.cartutxos_dir(), QStringLiteral("cartutx_lower.db"));

        const CartutxScan scan = scan_cartutxos(paths);
        const CartridgeLocation engine = find_active_cartridge(paths.cartutxos_dir());
        const int expected = FOLDS_CASE ? 2 : 1;
        QCOMPARE(scan.good.size() + scan.errors.size(), expected);
        QCOMPARE(engine.several, expected > 1);
        // Where case matters, the launcher and the engine must both pick the upper-case file.
        if (!FOLDS_CASE) {
            QCOMPARE(QFileInfo(scan.good.value(0).path).fileName(), QStringLiteral("CARTUTX_A.db"));
            QCOMPARE(QFileInfo(engine.path).fileName(), QStringLiteral("CARTUTX_A.db"));
        }
    }
};

QTEST_GUILESS_MAIN(TestCartridgeNames)
#include "test_cartridge_names.moc"
