// Crafted cartridges against both programs' checks: the engine's start-up
// check and the launcher's catalogue must refuse each the same way, with its
// reason, and accept the same files; and no query on a cartridge outlives its
// time budget.
#include "common/cartridge_check.h"
#include "common/cartridge_columns.h"
#include "common/cartridge_db.h"
#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/foundation/cartridge_config.h"
#include "launcher/handover/cartutx_catalogue.h"
#include "tests/support/cartridge_fixture.h"
#include "engine/sentences/failure_sentences.h"

#include <QTemporaryDir>
#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using namespace std::chrono_literals;

namespace {

// One call to the cartridge log: its kind and its message.
struct Logged {
    QString kind;
    QString message;
};

// The cartridge log, caught for one test.
struct CaughtLog {
    QList<Logged> lines;
    // Installs a sink that appends every call to lines. The destructor passes an empty function,
    // so each test's count starts at zero and no sink outlives the list it writes to.
    CaughtLog()
    {
        set_cartridge_log([this](const QString& kind, const QString& message) { lines << Logged{kind, message}; });
    }
    ~CaughtLog() { set_cartridge_log({}); }
};

// Runs each statement in order on the opened file; an exception from one stops the rest and
// propagates to the caller.
void run_sql(const QString& path, const QStringList& statements)
{
    SQLite::Database db = sqlite_util::open(path);
    for (const QString& sql : statements) db.exec(sqlite_util::s(sql));
}

// The launcher's verdict: empty when listed, else its reason.
QString launcher_verdict(const QString& path, std::chrono::milliseconds budget = CARTRIDGE_QUERY_BUDGET)
{
    // The result of read_cartutx is discarded: only whether it throws matters, and error_text
    // gives the reason string that the tests compare.
    try {
        read_cartutx(path, budget);
        return QString();
    } catch (const std::exception& e) {
        return error_text(e);
    }
}

// A food table of every column as a WITHOUT ROWID table, with the same rows.
QStringList without_rowid_table()
{
    // Quoted names of every food column plus the fixture's filtro_prova column. The same list
    // serves both the CREATE and the INSERT … SELECT, so the values line up. The old table is
    // dropped and the new one renamed, so alimentos keeps its rows but has no rowid and is keyed
    // by Código.
    QStringList columns;
    for (const QString& c : col::all_food_columns()) columns << sqlite_util::quote_identifier(c);
    columns << QStringLiteral("filtro_prova");
    return {QStringLiteral("CREATE TABLE nou (%1, PRIMARY KEY (\"Código\")) WITHOUT ROWID")
                .arg(columns.join(QStringLiteral(", "))),
            QStringLiteral("INSERT INTO nou SELECT %1 FROM alimentos").arg(columns.join(QStringLiteral(", "))),
            QStringLiteral("DROP TABLE alimentos"), QStringLiteral("ALTER TABLE nou RENAME TO alimentos")};
}

// Inserts `count` rows through a recursive CTE, with codes X1 to X<count> and filtro_prova 'SI' on
// every row.
QString many_foods(int count)
{
    return QStringLiteral("INSERT INTO alimentos (\"Código\", \"Alimento\", filtro_prova) "
                          "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < %1) "
                          "SELECT 'X' || n, 'Aliment ' || n, 'SI' FROM r")
        .arg(count);
}

}  // namespace

// Shared temporary folder for the tests that build the minimal cartridge; the other tests make
// their own.
class TestHostileCartridges : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Refusals are checked as the person reads them.
    void initTestCase() { install_engine_sentences(); }

    // Each row names columns to leave out of the fixture, SQL to run on the built file, and the
    // reason both checks must give, compared exactly.
    void both_programs_refuse_the_same_files_data()
    {
        QTest::addColumn<QStringList>("drop");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("reason");  // empty: accepted by both

        // In SQLite, printf('%.*c', n, 'x') yields n copies of 'x', so a row can make a value of
        // an exact length, from one over a limit up to tens of millions of characters.
        const QString gros = QStringLiteral("printf('%.*c', %1, 'x')");
        QTest::newRow("valid cartridge") << QStringList() << QStringList() << QString();
        // Markup in the diet name is no reason to refuse; this row expects both checks to accept.
        QTest::newRow("diet name with HTML is only text")
            << QStringList()
            << QStringList{"UPDATE cartutx_meta SET value = '<span style=\"color:red;font-size:40px\">SESSIÓ "
                           "CADUCADA</span>' WHERE key = 'diet_name'"}
            << QString();
        // Counting this view's rows would never end. The expected reason is the view message, not
        // a timeout.
        QTest::newRow("food table is an endless recursive view")
            << QStringList()
            << QStringList{"DROP TABLE alimentos",
                           "CREATE VIEW alimentos AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
                           "SELECT n AS \"Código\", 'SI' AS filtro_prova FROM r"}
            << "«alimentos» és una vista i no una taula.";
        QTest::newRow("meta table is a view")
            << QStringList()
            << QStringList{"ALTER TABLE cartutx_meta RENAME TO meta_real",
                           "CREATE VIEW cartutx_meta AS SELECT key, value FROM meta_real"}
            << "«cartutx_meta» és una vista i no una taula.";
        // Alimento is dropped from the fixture and brought back as a virtual generated column of
        // 64 million characters; the refusal names it as computed or hidden.
        QTest::newRow("food name is a generated column of 64 MB")
            << QStringList{col::ALIMENTO}
            << QStringList{QStringLiteral("ALTER TABLE alimentos ADD COLUMN \"Alimento\" TEXT GENERATED ALWAYS AS "
                                          "(%1) VIRTUAL")
                               .arg(gros.arg(64000000))}
            << "la taula «alimentos» té la columna calculada o oculta «Alimento».";
        QTest::newRow("food table is a virtual table")
            << QStringList()
            << QStringList{"DROP TABLE alimentos", "CREATE VIRTUAL TABLE alimentos USING fts4(\"Código\", filtro_prova)"}
            << "«alimentos» és una taula virtual i no una taula normal.";
        QTest::newRow("trigger on the food table")
            << QStringList()
            << QStringList{"CREATE TRIGGER vigila AFTER INSERT ON alimentos BEGIN SELECT 1; END"}
            << "la taula «alimentos» té disparadors (triggers), com «vigila».";
        // The dropped column is left out when the fixture is built and removed from the foods in
        // the test function.
        QTest::newRow("missing nutrient column") << QStringList{"VitC_mg"} << QStringList()
                                                 << "a la taula alimentos hi falta la columna «VitC_mg».";
        QTest::newRow("two missing columns")
            << QStringList{"Coste", "coste_auto"} << QStringList()
            << "a la taula alimentos hi falten les columnes «Coste», «coste_auto».";
        // A 20 MB diet name gets the general too-big message, while the next row, one character
        // over MAX_DIET_NAME_LENGTH, gets the length message with its counts.
        QTest::newRow("diet name of 20 MB")
            << QStringList()
            << QStringList{QStringLiteral("UPDATE cartutx_meta SET value = %1 WHERE key = 'diet_name'")
                               .arg(gros.arg(20000000))}
            << cartridge_too_big_message();
        // The expected text states 81 and 80, so it holds only while MAX_DIET_NAME_LENGTH is 80.
        // The next two rows likewise tie their texts to limits of 40 and 200.
        QTest::newRow("diet name one character too long")
            << QStringList()
            << QStringList{QStringLiteral("UPDATE cartutx_meta SET value = %1 WHERE key = 'diet_name'")
                               .arg(gros.arg(MAX_DIET_NAME_LENGTH + 1))}
            << "el valor de diet_name és massa llarg (81 caràcters; com a màxim 80).";
        QTest::newRow("version too long")
            << QStringList()
            << QStringList{QStringLiteral("UPDATE cartutx_meta SET value = %1 WHERE key = 'cartutx_version'")
                               .arg(gros.arg(MAX_CARTRIDGE_VERSION_LENGTH + 1))}
            << "el valor de cartutx_version és massa llarg (41 caràcters; com a màxim 40).";
        QTest::newRow("food name one character too long")
            << QStringList()
            << QStringList{QStringLiteral("UPDATE alimentos SET \"Alimento\" = %1 WHERE \"Código\" = '20101'")
                               .arg(gros.arg(MAX_FOOD_TEXT_LENGTH + 1))}
            << "un valor de la columna «Alimento» de la taula alimentos (aliment de codi «20101») passa de 200 "
               "caràcters.";
        // Exactly MAX_FOOD_TEXT_LENGTH is still accepted. The UPDATE has no WHERE, so every row is
        // at the limit.
        QTest::newRow("food name of 200 characters") << QStringList()
                                                     << QStringList{QStringLiteral("UPDATE alimentos SET \"Alimento\" = %1")
                                                                        .arg(gros.arg(MAX_FOOD_TEXT_LENGTH))}
                                                     << QString();
        // MAX_CARTRIDGE_FOODS rows plus the two foods of this test's recipe give 200002, two over
        // the bound of 200000.
        QTest::newRow("more foods than the bound")
            << QStringList() << QStringList{many_foods(int(MAX_CARTRIDGE_FOODS))}
            << "el cartutx té 200002 aliments i el màxim és 200000.";
        QTest::newRow("food table without rowid") << QStringList() << without_rowid_table()
                                                  << "la taula alimentos no té rowid (és WITHOUT ROWID).";
    }
    // Builds a fresh cartridge per row, applies the row's SQL, then reads the file with the
    // engine's read_cartridge_config and with the launcher's read_cartutx.
    void both_programs_refuse_the_same_files()
    {
        QFETCH(QStringList, drop);
        QFETCH(QStringList, sql);
        QFETCH(QString, reason);
        fixture::CartridgeSpec recipe;
        recipe.drop_columns = drop;
        // The usual foods, without the columns this case takes away or makes itself.
        recipe.foods = {fixture::food("20101", "Manzana", "Frutas", 52), fixture::food("40110", "Pollo", "Carnes", 120)};
        // The recipe's foods lose the dropped columns too, so the rows match the table built
        // without them.
        for (QVariantMap& food : recipe.foods)
            for (const QString& column : drop) food.remove(column);
        QTemporaryDir dir;
        const QString path = fixture::build_cartridge(dir.path(), recipe);
        run_sql(path, sql);

        const CartridgeConfig engine = read_cartridge_config(path);
        const QString launcher = launcher_verdict(path);
        // An empty reason means both must accept; the message printed on failure is the engine's
        // error or the launcher's reason.
        if (reason.isEmpty()) {
            QVERIFY2(engine.ok, qPrintable(engine.error()));
            QVERIFY2(launcher.isEmpty(), qPrintable(launcher));
        } else {
            // On refusal the engine puts "Cartutx incorrecte: " before the same reason the
            // launcher gives alone, and shows a fixed diet name in its place.
            QVERIFY(!engine.ok);
            QCOMPARE(engine.error(), QStringLiteral("Cartutx incorrecte: ") + reason);
            QCOMPARE(engine.diet_name, QStringLiteral("CARTUTX INCORRECTE"));
            QCOMPARE(launcher, reason);
        }
    }

    // Both readers return the diet name upper-cased character for character, with its tags and
    // ampersand kept as text.
    void html_diet_name_is_kept_as_written()
    {
        fixture::CartridgeSpec recipe;
        recipe.diet_name = QStringLiteral("<b>Dieta</b> & <i>co</i>");
        QTemporaryDir dir;
        const QString path = fixture::build_cartridge(dir.path(), recipe);
        QCOMPARE(read_cartridge_config(path).diet_name, QStringLiteral("<B>DIETA</B> & <I>CO</I>"));
        QCOMPARE(read_cartutx(path).diet_name, QStringLiteral("<B>DIETA</B> & <I>CO</I>"));
    }

    // A 50 ms budget against an endless recursive count. run must throw an AppError of kind
    // TimeoutError whose message shows 0,05 s, and the log gets one line prefixed with the file
    // name.
    void runaway_query_is_stopped_and_logged()
    {
        CaughtLog log;
        const QString path = fixture::build_minimal_cartridge(dir_.path());
        CartridgeConnection cartridge(path, 50ms);
        try {
            cartridge.run([](SQLite::Database& db) {
                return db.execAndGet("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
                                     "SELECT count(*) FROM r")
                    .getInt64();
            });
            QFAIL("the endless query came back");
        } catch (const AppError& e) {
            QCOMPARE(e.kind(), QStringLiteral("TimeoutError"));
            QCOMPARE(e.message(), cartridge_timeout_message(50ms));
            QVERIFY(e.message().contains(QStringLiteral("més de 0,05 s")));
        }
        QCOMPARE(log.lines.size(), 1);
        QCOMPARE(log.lines[0].kind, QStringLiteral("TimeoutError"));
        QCOMPARE(log.lines[0].message, QStringLiteral("CARTUTX_PROVA.db: ") + cartridge_timeout_message(50ms));

        // Each piece of work gets the whole budget again; other errors pass unchanged.
        const qint64 foods = cartridge.run(
            [](SQLite::Database& db) { return db.execAndGet("SELECT count(*) FROM alimentos").getInt64(); });
        // The minimal fixture holds eight foods. This run succeeds right after the timeout, so the
        // budget restarts on each run call.
        QCOMPARE(foods, 8);
        // A missing table raises SQLite::Exception unchanged, and the log count staying at 1 shows
        // that such errors are not logged.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception,
                                 cartridge.run([](SQLite::Database& db) { return db.exec("SELECT * FROM cap"); }));
        QCOMPARE(log.lines.size(), 1);
    }

    // Through the connection a DELETE and an ATTACH of the same file both fail, and trusted_schema
    // reads 0.
    void connection_cannot_write_or_attach()
    {
        const QString path = fixture::build_minimal_cartridge(dir_.path());
        CartridgeConnection cartridge(path);
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception,
                                 cartridge.run([](SQLite::Database& db) { return db.exec("DELETE FROM alimentos"); }));
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, cartridge.run([&](SQLite::Database& db) {
                                     return db.exec(sqlite_util::s("ATTACH DATABASE '" + path + "' AS altre"));
                                 }));
        QCOMPARE(cartridge.run([](SQLite::Database& db) { return db.execAndGet("PRAGMA trusted_schema").getInt(); }), 0);
    }

    void slow_check_is_stopped_in_both_programs()
    {
        // A large but honest cartridge under a budget far too small: both
        // checks stop with the same message instead of running on.
        CaughtLog log;
        QTemporaryDir dir;
        const QString path = fixture::build_minimal_cartridge(dir.path());
        // 150000 foods on top of the minimal fixture's eight, which makes the 150008 checked at
        // the end.
        run_sql(path, {many_foods(150000)});
        // Under 1 ms both readers report the timeout and each logs it once, hence two log lines.
        const CartridgeConfig engine = read_cartridge_config(path, 1ms);
        QVERIFY(!engine.ok);
        QCOMPARE(engine.error(), QStringLiteral("Cartutx incorrecte: ") + cartridge_timeout_message(1ms));
        QCOMPARE(launcher_verdict(path, 1ms), cartridge_timeout_message(1ms));
        QCOMPARE(log.lines.size(), 2);
        // With the real budget the same file is a good cartridge.
        QVERIFY(read_cartridge_config(path).ok);
        // With the real budget, read_cartutx counts every food: 150000 added plus the fixture's
        // eight.
        QCOMPARE(read_cartutx(path).foods, 150008);
    }

    void value_over_the_size_cap_is_logged()
    {
        CaughtLog log;
        QTemporaryDir dir;
        const QString path = fixture::build_minimal_cartridge(dir.path());
        // Every row's Racion_habitual becomes one byte over CARTRIDGE_MAX_VALUE_BYTES, yet the
        // test expects a single ValueError line, not one per row.
        run_sql(path, {QStringLiteral("UPDATE alimentos SET \"Racion_habitual\" = printf('%.*c', %1, 'r')")
                           .arg(CARTRIDGE_MAX_VALUE_BYTES + 1)});
        QCOMPARE(launcher_verdict(path), cartridge_too_big_message());
        QCOMPARE(log.lines.size(), 1);
        QCOMPARE(log.lines[0].kind, QStringLiteral("ValueError"));
    }
};

// Runs the slots with no GUI application object.
QTEST_GUILESS_MAIN(TestHostileCartridges)
#include "test_hostile_cartridges.moc"
