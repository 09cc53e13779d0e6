// The preview command run as a process on the demo cartridge and on bad input.
#include "tests/support/cartridge_fixture.h"
#include "tests/support/test_env.h"

#include <QtTest>

namespace {

struct Run {
    int code = -1;
    QString out;
    QString err;
};

Run preview(const QStringList& args)
{
    QProcess p;
    p.start(QDir(test_env::bin_dir()).filePath("menu_preview"), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString demo() { return QDir(qEnvironmentVariable("BRANVEL_CARTRIDGES_DIR")).filePath("CARTUTX_EQUILIBRADA.db"); }

}  // namespace

class TestMenuPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void json_days_hit_their_targets()
    {
        const Run run = preview({demo(), "--kcal", "1800", "--meals", "4", "--days", "5", "--seed", "11", "--json"});
        QCOMPARE(run.code, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        for (const QString& line : lines) {
            QVERIFY(line.startsWith("{\"targets\": ["));
            const QJsonObject day = QJsonDocument::fromJson(line.toUtf8()).object();
            const QJsonArray targets = day.value("targets").toArray();
            const QJsonArray meals = day.value("meals").toArray();
            QCOMPARE(targets.size(), 4);
            QCOMPARE(meals.size(), 4);
            int sum = 0;
            for (int m = 0; m < 4; ++m) {
                sum += targets[m].toInt();
                double kcal = 0;
                for (const QJsonValue& item : meals[m].toArray()) {
                    QVERIFY(!item.toObject().value("code").toString().isEmpty());
                    QVERIFY(item.toObject().value("grams").toDouble() > 0);
                    kcal += item.toObject().value("kcal").toDouble();
                }
                QVERIFY2(qAbs(kcal - targets[m].toInt()) < 40, qPrintable(line));
            }
            QCOMPARE(sum, 1800);
        }
        // The same seed gives the same days.
        QCOMPARE(preview({demo(), "--kcal", "1800", "--meals", "4", "--days", "5", "--seed", "11", "--json"}).out,
                 run.out);
    }

    void readable_text()
    {
        const Run run = preview({demo(), "--days", "1", "--seed", "2"});
        QCOMPARE(run.code, 0);
        for (const char* meal : {"ESMORZAR", "MIG MATÍ", "DINAR", "BERENAR", "SOPAR"})
            QVERIFY(run.out.contains(QString::fromUtf8(meal)));
        QVERIFY(run.out.contains("=== Dia 1 ==="));
    }

    void bad_input_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << QStringList({"/no/such/CARTUTX_X.db"}) << "No existeix el fitxer de cartutx";
        QTest::newRow("meal count") << QStringList({"x.db", "--meals", "6"}) << "3, 4 o 5";
        QTest::newRow("kcal") << QStringList({"x.db", "--kcal", "molt"}) << "entre 800 i 4000";
    }
    void bad_input()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run run = preview(args);
        QVERIFY(run.code != 0);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    void invalid_cartridge_and_failed_generation()
    {
        QTemporaryDir dir;
        fixture::CartridgeSpec broken;
        broken.with_meta = false;
        const Run bad = preview({fixture::build_cartridge(dir.path(), broken, "CARTUTX_A.db")});
        QCOMPARE(bad.code, 1);
        QVERIFY(bad.err.contains("Cartutx incorrecte: no such table: cartutx_meta"));

        // A valid cartridge with nothing for the automatic menu: the generator's own refusal.
        const Run empty = preview({fixture::build_minimal_cartridge(dir.path(), "CARTUTX_B.db"), "--days", "1"});
        QCOMPARE(empty.code, 1);
        QVERIFY2(empty.err.startsWith("No s'ha pogut generar el menú: "), qPrintable(empty.err));
    }
};

QTEST_GUILESS_MAIN(TestMenuPreview)
#include "test_menu_preview.moc"
