// The recipe import, run as the real recipe_import process on small files and
// a real personal database: good files, bad lines, and the same file twice.
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "engine/cartridge/own_foods.h"
#include "engine/store/app_repository.h"
#include "tests/support/cartridge_fixture.h"
#include "tests/support/test_env.h"

#include <QProcess>
#include <QtTest>

namespace {

// Outcome of one recipe_import run. exit_code stays -2 when the process does not finish within the
// wait or the CSV cannot be written, and run() sets it to -1 after a crash. Either value fails any
// comparison with 0, 1 or 2.
struct Run {
    int exit_code = -2;
    QString out;
    QString err;
};


}  // namespace

// init() runs before every test and rebuilds the cartridge and the personal database inside dir_.
// food_db_, app_db_ and own_code_ hold the paths and the own-food code that the tests pass to the
// process and compare against.
class TestRecipeImport : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString food_db_;
    QString app_db_;
    QString own_code_;

    // Starts the recipe_import binary from the test binary folder and waits up to 60 seconds. Both
    // streams are read only after the process has finished, so they hold everything it printed.
    Run run(const QStringList& args) const
    {
        QProcess p;
        p.start(QDir(test_env::bin_dir()).filePath(QStringLiteral("recipe_import")), args);
        Run r;
        if (!p.waitForFinished(60000)) return r;
        // exitCode() has no meaning after a crash, so a crash is mapped to -1.
        r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    // Writes the text as UTF-8 to receptes.csv and replaces any earlier contents, so a second call
    // sees exactly the new text. It then runs the tool with the personal database, --cartridge and
    // the CSV as arguments.
    Run import(const QString& text) const
    {
        const QString csv = dir_.filePath(QStringLiteral("receptes.csv"));
        QFile f(csv);
        // If the CSV cannot be opened, the default Run (exit_code -2) is returned, and the
        // caller's exit-status checks fail.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        f.write(text.toUtf8());
        f.close();
        return run({app_db_, QStringLiteral("--cartridge"), food_db_, csv});
    }
    // Reads the recipes that are in the personal database after a run.
    QList<Recipe> stored() const { return PersonalFoods(app_db_).recipes(); }

private Q_SLOTS:
    // The five-food cartridge gives each bad-file case what it needs. Pa blanc is a unique Catalan
    // name. Tomàquet is shared by 1009 and 1010. 1030 is marked NO in filtro_prova.
    void init()
    {
        QVERIFY(dir_.isValid());
        fixture::CartridgeSpec table;
        using fixture::food;
        table.foods = {
            food("1001", "Pan blanco", "Cereales", 250, {{col::ALIMENTO_CAT, "Pa blanc"}}),
            food("1009", "Tomate", "Verduras", 20, {{col::ALIMENTO_CAT, "Tomàquet"}}),
            food("1010", "Tomate pera", "Verduras", 22, {{col::ALIMENTO_CAT, "Tomàquet"}}),
            food("1020", "Aceite de oliva", "Grasas", 899, {{col::ALIMENTO_CAT, "Oli d'oliva"}}),
            food("1030", "Jamón serrano", "Carnes", 240,
                 {{col::ALIMENTO_CAT, "Pernil serrà"}, {"filtro_prova", "NO"}}),
        };
        food_db_ = fixture::build_cartridge(dir_.path(), table);
        QDir(dir_.path()).mkpath(QStringLiteral("data"));
        app_db_ = dir_.filePath(QStringLiteral("data/branvel_nerel.db"));
        // The old personal database is deleted before AppRepository is built on that path, so
        // recipes from an earlier test do not carry over.
        QFile::remove(app_db_);
        AppRepository store(app_db_, food_db_);
        OwnFood own;
        own.name_ca = QStringLiteral("Salsa de la casa");
        own.kcal = 120;
        // The own food's code is only known after it is saved, so it is kept here and put into the
        // CSV text later with arg().
        own_code_ = PersonalFoods(app_db_).save_food(own);
    }

    void good_file_and_the_same_file_again()
    {
        // The text covers a header line, a Catalan name, a code, a decimal comma (10,5), a CRLF
        // ending, a blank line, a quoted recipe name that contains the separator, and an own-food
        // code.
        const QString text = QStringLiteral(
            "recepta;racions;aliment;grams\n"
            "Pa amb tomàquet;2;Pa blanc;120\n"
            "Pa amb tomàquet;2;1009;100\r\n"
            "Pa amb tomàquet;2;Oli d'oliva;10,5\n"
            "\n"
            "\"Amanida; la fàcil\";1;1010;150\n"
            "\"Amanida; la fàcil\";1;%1;30\n")
                                 .arg(own_code_);
        const Run first = import(text);
        QCOMPARE(first.exit_code, 0);
        QVERIFY2(first.out.startsWith(QStringLiteral("2 receptes noves.")), qPrintable(first.out));
        QList<Recipe> recipes = stored();
        QCOMPARE(recipes.size(), 2);
        // recipes() returns the bread second and the salad first, the reverse of file order, and
        // the indexes below rely on that order.
        const Recipe& bread = recipes[1];
        QCOMPARE(bread.name, QStringLiteral("Pa amb tomàquet"));
        QCOMPARE(bread.portions, 2.0);
        QCOMPARE(bread.ingredients.size(), 3);
        // Ingredients keep file order, and the Catalan name Pa blanc resolves to code 1001.
        QCOMPARE(bread.ingredients[0].code, QStringLiteral("1001"));
        QCOMPARE(bread.ingredients[1].code, QStringLiteral("1009"));
        QCOMPARE(bread.ingredients[2].code, QStringLiteral("1020"));
        QCOMPARE(bread.ingredients[2].grams, 10.5);
        QCOMPARE(recipes[0].name, QStringLiteral("Amanida; la fàcil"));
        QCOMPARE(recipes[0].ingredients[1].code, own_code_);

        // Found by the food search as a recipe with its figures.
        const FoodRepository foods(food_db_, app_db_, QStringLiteral("filtro_prova"), QStringLiteral("DIETA PROVA"));
        const QList<FoodRow> found = foods.search({.text = QStringLiteral("amb tomàquet")});
        QCOMPARE(found.size(), 1);
        // Worked example: 120 g at 250 kcal per 100 g gives 300 kcal, 100 g at 20 gives 20, and
        // 10.5 g at 899 gives 94.395. The total of 414.395 kcal over 2 portions is 207.1975 kcal,
        // which must equal kcal per 100 g times the portion grams.
        QVERIFY(qFuzzyCompare(found[0].energia_kcal * found[0].portion_g / 100.0,
                              (120 * 2.5 + 100 * 0.2 + 10.5 * 8.99) / 2.0));

        // Again: nothing is added twice, and the file says so.
        const Run again = import(text);
        QCOMPARE(again.exit_code, 0);
        QVERIFY2(again.out.startsWith(QStringLiteral("0 receptes noves, 2 que ja hi eren")), qPrintable(again.out));
        QCOMPARE(stored().size(), 2);
        // Three ingredients, not six, shows the second run did not append lines to the recipe that
        // already existed.
        QCOMPARE(stored()[1].ingredients.size(), 3);
    }

    // Each row pairs a file with the exact message the tool must print. The test slot also checks
    // that nothing was stored.
    void bad_file_is_refused_whole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // A good recipe before the bad line is not kept either.
        QTest::newRow("unknown food") << "Bona;1;1009;100\nSopa;2;1009;100\nSopa;2;Llentilles;80\n"
                                      << "Línia 3: l'aliment «Llentilles» no és ni un codi ni el nom català d'un "
                                         "aliment del cartutx o dels teus aliments propis";
        // Tomàquet is the Catalan name of both 1009 and 1010, so the name alone cannot pick a
        // food.
        QTest::newRow("name of two foods") << "Sopa;2;Tomàquet;100\n"
                                           << "Línia 1: hi ha 2 aliments que es diuen «Tomàquet»: escriu-ne el codi";
        // 1030 is in the cartridge but is NO in filtro_prova, and the expected message is the same
        // one an unknown food gets.
        QTest::newRow("food the diet leaves out") << "Sopa;2;1009;100\nSopa;2;1030;50\n"
                                                  << "Línia 2: l'aliment «1030» no és ni un codi ni el nom català "
                                                     "d'un aliment del cartutx o dels teus aliments propis";
        QTest::newRow("grams not a number") << "Sopa;2;1009;molts\n"
                                            << "Línia 1: els grams «molts» no són un nombre més gran que 0";
        QTest::newRow("zero portions") << "recipe;portions;food;grams\nSopa;0;1009;100\n"
                                       << "Línia 2: les racions «0» no són un nombre més gran que 0";
        QTest::newRow("three fields") << "Sopa;2;1009\n"
                                      << "Línia 1: s'esperaven 4 camps (recepta;racions;aliment;grams) i n'hi ha 3";
        QTest::newRow("portions change") << "Sopa;2;1009;100\nSopa;3;1001;50\n"
                                         << "Línia 2: la recepta «Sopa» té 2 racions a la línia 1 i aquí en diu 3";
        QTest::newRow("open quote") << "\"Sopa;2;1009;100\n" << "Línia 1: hi ha unes cometes que no es tanquen";
        // RECEPTA-1 as an ingredient gets the unknown-food message.
        QTest::newRow("a recipe as a food") << "Sopa;2;RECEPTA-1;100\n"
                                            << "Línia 1: l'aliment «RECEPTA-1» no és ni un codi ni el nom català "
                                               "d'un aliment del cartutx o dels teus aliments propis";
    }
    // Exit status 1 and an empty recipe list show that the whole file was refused. Standard error
    // holds the fixed prefix followed by the row's message.
    void bad_file_is_refused_whole()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const Run r = import(text);
        QCOMPARE(r.exit_code, 1);
        QCOMPARE(r.err.trimmed(), QStringLiteral("No s'ha importat res. ") + message);
        QVERIFY(stored().isEmpty());
    }

    void line_numbers_count_every_line()
    {
        const Run r = import(QStringLiteral("recepta;racions;aliment;grams\n\nSopa;2;1009;100\n\nSopa;2;;50\n"));
        QCOMPARE(r.exit_code, 1);
        QCOMPARE(r.err.trimmed(), QStringLiteral("No s'ha importat res. Línia 5: falta l'aliment"));
    }

    // Status 2 is expected for a missing CSV argument, a missing --cartridge and a personal
    // database that does not exist. Status 1 is expected for a CSV that cannot be read.
    void bad_command_line()
    {
        QCOMPARE(run({app_db_}).exit_code, 2);
        QCOMPARE(run({app_db_, QStringLiteral("x.csv")}).exit_code, 2);  // no cartridge
        const Run missing = run({dir_.filePath(QStringLiteral("cap.db")), QStringLiteral("--cartridge"), food_db_,
                                 QStringLiteral("x.csv")});
        QCOMPARE(missing.exit_code, 2);
        // The failed run must not create the personal database it was given.
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("cap.db"))));
        const Run no_file = run({app_db_, QStringLiteral("--cartridge"), food_db_, dir_.filePath("cap.csv")});
        QCOMPARE(no_file.exit_code, 1);
        QVERIFY(no_file.err.contains(QStringLiteral("No es pot llegir")));
    }
};

QTEST_APPLESS_MAIN(TestRecipeImport)
#include "test_recipe_import.moc"
