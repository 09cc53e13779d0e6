// The preview command run as a process on the demo cartridge and on bad input.
#include "tests/support/cartridge_fixture.h"
#include "tests/support/test_env.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/menu_generator.h"
#include "engine/menu/menu_rules.h"
#include "tests/engine/menu/synthetic_foods.h"

#include <QtTest>

namespace {

// Exit status and both output streams of one menu_preview run.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Runs menu_preview from the test binary folder with the given arguments and returns its status
// and output after waiting up to 60 seconds.
Run preview(const QStringList& args)
{
    QProcess p;
    p.start(QDir(test_env::bin_dir()).filePath("menu_preview"), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The demo cartridge's path comes from the BRANVEL_CARTRIDGES_DIR environment variable, which the
// test run must set.
QString demo() { return QDir(qEnvironmentVariable("BRANVEL_CARTRIDGES_DIR")).filePath("CARTUTX_EQUILIBRADA.db"); }

}  // namespace

class TestMenuPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With --json each day is one line. The four meal targets must add up to the 1800 kcal asked
    // for, and the items of each meal must come within 40 kcal of its target. For example, a 450
    // kcal target accepts any meal strictly between 410 and 490 kcal.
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
        // Without --meals, the text output must contain all five meal headings.
        const Run run = preview({demo(), "--days", "1", "--seed", "2"});
        QCOMPARE(run.code, 0);
        for (const char* meal : {"ESMORZAR", "MIG MATÍ", "DINAR", "BERENAR", "SOPAR"})
            QVERIFY(run.out.contains(QString::fromUtf8(meal)));
        QVERIFY(run.out.contains("=== Dia 1 ==="));
    }

    void weeks_see_their_own_days()
    {
        const Run run = preview({demo(), "--days", "14", "--week", "--seed", "5", "--json"});
        QCOMPARE(run.code, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 14);
        // The first day of a week has nothing behind it: it is the independent day of the same stream.
        const Run single = preview({demo(), "--days", "1", "--seed", "5", "--json"});
        QCOMPARE(lines.first(), single.out.trimmed());

        // Within each week a weekly food is on at most two days and an occasional one on at most one.
        QHash<QString, QString> frequency;
        // Each automatic food's frequency class is looked up by code, from the same food list that
        // the probe generator is built on.
        for (const FoodRow& f : synthetic::automatic_foods(demo())) frequency[f.code()] = menu_rules::frequency(f);
        QVERIFY(!frequency.isEmpty());
        // probe never generates days. It is only read for the foods that head the Ham and Oils
        // pools, which are exempt from the limits checked below.
        MenuGenerator probe(synthetic::automatic_foods(demo()), {}, MenuGenerator::Engine(1));
        QSet<QString> fixed;  // ham and oil are the first of their list, not a draw
        for (const FoodRow& f : probe.pool(MenuGenerator::Pool::Ham).mid(0, 1)) fixed << f.code();
        for (const FoodRow& f : probe.pool(MenuGenerator::Pool::Oils).mid(0, 1)) fixed << f.code();
        for (int week = 0; week < 2; ++week) {
            QHash<QString, int> days_of;
            for (int d = 0; d < 7; ++d) {
                QSet<QString> codes;
                const QJsonObject day = QJsonDocument::fromJson(lines[week * 7 + d].toUtf8()).object();
                for (const QJsonValue& meal : day.value("meals").toArray())
                    for (const QJsonValue& item : meal.toArray()) codes << item.toObject().value("code").toString();
                for (const QString& code : codes) ++days_of[code];
            }
            for (auto it = days_of.cbegin(); it != days_of.cend(); ++it) {
                if (fixed.contains(it.key())) continue;
                if (frequency.value(it.key()) == FREQ_WEEKLY) QVERIFY2(it.value() <= 2, qPrintable(it.key()));
                if (frequency.value(it.key()) == FREQ_OCCASIONAL) QVERIFY2(it.value() <= 1, qPrintable(it.key()));
            }
        }

        // Seventy days are ten weeks.
        const Run text = preview({demo(), "--days", "70", "--week", "--seed", "3"});
        QCOMPARE(text.code, 0);
        QCOMPARE(text.out.count("##### Setmana "), 10);
        QCOMPARE(text.out.count("=== Dia "), 70);
        QVERIFY(text.out.contains("##### Setmana 10 #####"));
    }

    // Each row gives arguments and a fragment that standard error must contain. The exit status
    // only has to be non-zero.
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

    // A cartridge built without its meta table is refused on reading with status 1 and the SQLite
    // message. A minimal valid cartridge also gives status 1, but at generation, with the
    // generator's message after a fixed prefix.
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
