// The food search and the person's marks on foods, on real cartridge and
// personal database files.
#include "common/errors.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/vocabulary.h"
#include "tests/support/cartridge_fixture.h"

#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// Collects each row's code in the rows' own order, so comparing against a list checks both which
// foods came back and their order.
QStringList codes(const QList<FoodRow>& rows)
{
    QStringList out;
    for (const FoodRow& r : rows) out << r.code();
    return out;
}

}  // namespace

// QtTest makes one object and runs every slot on it, so dir_ and its files outlive a single test;
// init() rebuilds the cartridge and drops the personal database before each one.
class TestFoodRepository : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString food_db_;
    // Personal database under a data folder, removed in init() so marks set by one test never
    // reach the next.
    QString app_db_;

    // Each call builds a new repository, so calls share only what sits in the two files; the
    // filter names the cartridge column that decides which foods the diet admits.
    FoodRepository repo(const QString& filter = QStringLiteral("filtro_prova")) const
    {
        return FoodRepository(food_db_, app_db_, filter, QStringLiteral("DIETA PROVA"));
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(dir_.isValid());
        // Nine foods whose values cover the shapes the number and "si" readings must handle; foods
        // that set no filter value are admitted, as filter_and_names shows.
        fixture::CartridgeSpec recipe;
        using fixture::food;
        recipe.foods = {
            food("1001", "Pan blanco", "Cereales", "250", {{col::ALIMENTO_CAT, " Pa blanc "}}),
            food("1002", "Patata cocida", "Verduras", "45,6", {{col::ALIMENTO_CAT, ""}}),
            food("1003", "Manzana", "Frutas", "", {{col::ALIMENTO_CAT, "Poma"}, {col::APTO_AUTO, " si "}}),
            food("1004", "Queso fresco", "Lácteos", "n/d", {{col::ALIMENTO_CAT, "Formatge fresc"}}),
            food("1005", "Ternera", "Carnes", "7 g", {{"filtro_prova", "si "}, {col::ALIMENTO_CAT, "Vedella"}}),
            food("1006", "Chorizo", "Carnes", 455.5, {{"filtro_prova", "SÍ"}, {col::ALIMENTO_CAT, "Xoriço"}}),
            food("1007", "Pollo", "carnes", "1.234,5", {{"filtro_prova", QVariant()}}),
            food("1008", "Papaya", "carnes", "12,5", {{col::PROTEINAS, "Tr."}, {col::GRASA, " 0,5 "}}),
            food("1009", "Avena", "Cereales", 389, {{col::FRECUENCIA, "DIARIO"}, {col::APTO_AUTO, "SI"}}),
        };
        food_db_ = fixture::build_cartridge(dir_.path(), recipe);
        app_db_ = dir_.filePath("data/branvel_nerel.db");
        // The folder must exist before the personal database can be created in it.
        QDir(dir_.path()).mkdir("data");
        QFile::remove(app_db_);
    }

    void filter_and_names()
    {
        // Rows come sorted by stored name ignoring case: Avena, Manzana, Pan blanco, Papaya,
        // Patata cocida, Queso fresco, Ternera. 5000 is far above nine, so nothing is cut.
        const QList<FoodRow> rows = repo().search({.limit = 5000});
        // "si " passes; "SÍ" with an accent and an absent value do not.
        QCOMPARE(codes(rows), QStringList({"1009", "1003", "1001", "1008", "1002", "1004", "1005"}) );
        // A blank Catalan name falls back to the stored name; one with blanks around it is
        // trimmed.
        QCOMPARE(rows[4].alimento_cat, QStringLiteral("Patata cocida"));
        QCOMPARE(rows[2].alimento_cat, QStringLiteral("Pa blanc"));
        // Row 6 is 1005, with no automatic mark; row 1 is 1003, whose " si " counts as yes. With
        // no personal marks yet, favorite is 0 and the portion is empty.
        QCOMPARE(rows[6].uso_automatico, 0);
        QCOMPARE(rows[1].uso_automatico, 1);
        QCOMPARE(rows[1].favorit, 0);
        QVERIFY(!rows[1].racio_habitual_g);
        QCOMPARE(rows[0].frecuencia.toString(), QStringLiteral("DIARIO"));
    }

    // Each row traces one kcal text: "45,6" reads the comma as a decimal point, blank and "n/d"
    // give 0, "7 g" keeps the leading number, and a stored 389 passes as is.
    void numeric_rule_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("kcal");
        QTest::newRow("comma") << "1002" << 45.6;
        QTest::newRow("blank") << "1003" << 0.0;
        QTest::newRow("marker") << "1004" << 0.0;
        QTest::newRow("unit after") << "1005" << 7.0;
        QTest::newRow("text number") << "1001" << 250.0;
        QTest::newRow("stored number") << "1009" << 389.0;
    }
    void numeric_rule()
    {
        QFETCH(QString, code);
        QFETCH(double, kcal);
        // The text also matches codes, and each of these codes occurs in no other field, so
        // exactly one row is expected.
        const QList<FoodRow> rows = repo().search({.text = code});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].energia_kcal, kcal);
    }

    void numeric_rule_on_macros()
    {
        // The rule covers the macros too: "Tr." becomes 0 and " 0,5 " becomes 0.5.
        const FoodRow papaya = repo().search({.text = "Papaya"}).value(0);
        QCOMPARE(papaya.energia_kcal, 12.5);
        QCOMPARE(papaya.proteinas_g, 0.0);
        QCOMPARE(papaya.grasa_total_g, 0.5);
    }

    // Matching tests containment in name, Catalan name, stored category and code, ignoring ASCII
    // case only; "%" and "_" act as LIKE wildcards. "Carns" is only the shown form of a category,
    // so no stored field holds it.
    void text_search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("pa in any case") << "pa" << QStringList({"1001", "1008", "1002"});
        QTest::newRow("catalan name") << "  POMA " << QStringList({"1003"});
        QTest::newRow("code") << "1005" << QStringList({"1005"});
        QTest::newRow("stored category") << "lácteos" << QStringList({"1004"});
        QTest::newRow("shown category finds nothing") << "Carns" << QStringList();
        QTest::newRow("non-ascii letters match exactly") << "LÁCTEOS" << QStringList();
        QTest::newRow("lone percent is everything")
            << "%" << QStringList({"1009", "1003", "1001", "1008", "1002", "1004", "1005"});
        QTest::newRow("underscore is a wildcard") << "P_n" << QStringList({"1001"});
    }
    void text_search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(codes(repo().search({.text = text, .limit = 5000})), expected);
    }

    // The windows' ranked search: best answers first on the shown name, the
    // limit taken after ranking, the filters as in the plain search, and the
    // plain search's own order left as it was.
    void ranked_search()
    {
        // For "e", Avena, Formatge fresc and Vedella hold it in the shown name and come first;
        // 1001, 1008 and 1002 match only through categories, in plain order. With limit 4 the
        // ranked list keeps 1001, while the plain list stops after Avena, Pan blanco, Papaya and
        // Patata cocida.
        const FoodRepository foods = repo();
        // "e" inside three Catalan names, then only in a category.
        QCOMPARE(codes(foods.search({.text = "e", .limit = 4, .ranked = true})),
                 QStringList({"1009", "1004", "1005", "1001"}));
        // A limit of -1 means no limit.
        QCOMPARE(codes(foods.search({.text = "e", .limit = -1, .ranked = true})),
                 QStringList({"1009", "1004", "1005", "1001", "1008", "1002"}));
        QCOMPARE(codes(foods.search({.text = "e", .limit = 4})), QStringList({"1009", "1001", "1008", "1002"}));
        QCOMPARE(codes(foods.search({.text = "A", .only_auto = true, .ranked = true})), QStringList({"1009", "1003"}));
        foods.set_pantry("1001", true);
        foods.set_pantry("1005", true);
        // 1005 matches "E" through Vedella, 1001 only through Cereales, so 1005 leads.
        const FoodRow first = foods.search({.text = "E", .only_pantry = true, .ranked = true}).value(0);
        QCOMPARE(first.code(), QStringLiteral("1005"));
        QCOMPARE(first.al_rebost, 1);
        // Without text, ranking leaves the plain order by name.
        QCOMPARE(codes(foods.search({.only_pantry = true, .ranked = true})), QStringList({"1001", "1005"}));
        // Ranked answers keep the number rule: "n/d" still reads as 0.
        QCOMPARE(foods.search({.text = "formatge", .ranked = true}).value(0).energia_kcal, 0.0);
    }

    void limit_auto_and_missing_cartridge()
    {
        QCOMPARE(repo().search({.limit = 2}).size(), 2);
        QCOMPARE(codes(repo().search({.only_auto = true})), QStringList({"1009", "1003"}));
        // A missing cartridge file is not an error: the repository reports itself unavailable and
        // answers empty or zero.
        FoodRepository gone(dir_.filePath("CARTUTX_NO.db"), app_db_, "filtro_prova", "X");
        QVERIFY(!gone.available());
        QVERIFY(gone.search().isEmpty());
        QCOMPARE(gone.pantry_count(), 0);
    }

    // The status bar's counts are the sizes of the search's pools (blanks
    // around "SI", tabs and line ends included, are read alike), kept between
    // refreshes; a file that changes is counted again.
    void food_counts_follow_the_file()
    {
        // The filter admits 1, 2, 5 and 4, since only 3 says NO, so diet is 4; 1, 2 and 5 are
        // automatic, so automatic is 3.
        fixture::CartridgeSpec recipe;
        recipe.foods = {fixture::food("1", "Pera", "Frutas", 50, {{col::APTO_AUTO, "SI"}}),
                        fixture::food("2", "Poma", "Frutas", 52, {{col::APTO_AUTO, " si "}}),
                        fixture::food("3", "Kiwi", "Frutas", 61, {{col::APTO_AUTO, "NO"}, {"filtro_prova", "NO"}}),
                        fixture::food("5", "Meló", "Frutas", 30, {{col::APTO_AUTO, "SI\r"}, {"filtro_prova", "\tSI"}}),
                        fixture::food("4", "Pa", "Cereales", 250, {{col::APTO_AUTO, "NO"}})};
        const QString food_db = fixture::build_cartridge(dir_.path(), recipe, "CARTUTX_COMPTES.db");
        const FoodRepository foods(food_db, app_db_, "filtro_prova", "X");
        for (int twice = 0; twice < 2; ++twice) {
            const CartridgeCounts counts = foods.food_counts();
            QCOMPARE(counts.diet, 4);
            QCOMPARE(counts.automatic, 3);
        }
        // Counts agree with admitted_count() and with an unlimited automatic search.
        QCOMPARE(foods.food_counts().diet, foods.admitted_count());
        QCOMPARE(foods.food_counts().automatic, int(foods.search({.only_auto = true, .limit = -1}).size()));

        // Rebuilding the file without food 4 must drop the diet count to 3, so kept counts are not
        // reused for a changed file.
        recipe.foods.removeLast();
        QVERIFY(QFile::remove(food_db));
        fixture::build_cartridge(dir_.path(), recipe, "CARTUTX_COMPTES.db");
        QCOMPARE(foods.food_counts().diet, 3);

        const FoodRepository gone(dir_.filePath("CARTUTX_CAP.db"), app_db_, "filtro_prova", "X");
        QCOMPARE(gone.food_counts().diet, 0);
        QCOMPARE(gone.food_counts().automatic, 0);
        // A cartridge that cannot be counted is the caller's to report.
        fixture::CartridgeSpec without_auto;
        // Without the automatic column, counting throws SQLite::Exception instead of answering
        // zeros.
        without_auto.drop_columns = {col::APTO_AUTO};
        without_auto.foods = {fixture::food("1", "Pera", "Frutas", 50)};
        const QString broken = fixture::build_cartridge(dir_.path(), without_auto, "CARTUTX_TRENCAT.db");
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, FoodRepository(broken, app_db_, "filtro_prova", "X").food_counts());
    }

    void pantry()
    {
        const FoodRepository foods = repo();
        foods.set_pantry("1001", true);
        // Blanks around the code are trimmed, so this marks 1005.
        foods.set_pantry(" 1005 ", true);
        foods.set_pantry("1001", true);  // already there
        foods.set_pantry("1006", true);  // not admitted by the diet
        foods.set_pantry("", true);
        // The repeated mark counts once, 1006 is not admitted so it is not counted, and the empty
        // code adds nothing: 1001 and 1005 make 2.
        QCOMPARE(foods.pantry_count(), 2);
        QCOMPARE(codes(foods.search({.only_pantry = true})), QStringList({"1001", "1005"}));
        QCOMPARE(foods.search({.text = "1001"}).value(0).al_rebost, 1);

        // Another cartridge admitting none of them: the count drops, the rows stay.
        FoodRepository other(food_db_, app_db_, "filtro_otro", "OTRA");
        {
            // The new column is empty for every food, so filtro_otro admits none; the scope closes
            // this connection before counting.
            SQLite::Database db(food_db_.toStdString(), SQLite::OPEN_READWRITE);
            db.exec("ALTER TABLE alimentos ADD COLUMN filtro_otro TEXT");
        }
        QCOMPARE(other.pantry_count(), 0);
        QCOMPARE(foods.pantry_count(), 2);

        // Unmarking 1006, never counted, changes nothing; unmarking 1005 leaves 1001.
        foods.set_pantry("1006", false);
        foods.set_pantry("1005", false);
        QCOMPARE(foods.pantry_count(), 1);
        foods.clear_pantry();
        QCOMPARE(foods.pantry_count(), 0);
    }

    void preferences()
    {
        const FoodRepository foods = repo();
        // The code is trimmed and the text "120" is read as 120.
        foods.set_habitual_portion(" 1001 ", QVariant(QStringLiteral("120")));
        foods.set_favorite("1001", true);
        FoodRow pa = foods.search({.text = "1001"}).value(0);
        QCOMPARE(pa.favorit, 1);
        QCOMPARE(pa.racio_habitual_g, std::optional<double>(120.0));

        // Each setter leaves the other value alone; zero or empty clears the portion.
        foods.set_favorite("1001", false);
        QCOMPARE(foods.search({.text = "1001"}).value(0).racio_habitual_g, std::optional<double>(120.0));
        // Zero as integer, real or text, the empty string and null all clear the portion; each
        // round first sets 50 so the clearing is seen.
        for (const QVariant& none : {QVariant(0), QVariant(0.0), QVariant(QStringLiteral("")),
                                     QVariant(QStringLiteral("0.0")), QVariant()}) {
            foods.set_habitual_portion("1001", 50);
            foods.set_habitual_portion("1001", none);
            QVERIFY(!foods.search({.text = "1001"}).value(0).racio_habitual_g);
        }
        foods.set_habitual_portion("1002", 80.5);
        pa = foods.search({.text = "1002"}).value(0);
        QCOMPARE(pa.favorit, 0);
        QCOMPARE(pa.racio_habitual_g, std::optional<double>(80.5));

        // Text that is not a number throws AppError and leaves the earlier 80.5 in place.
        QVERIFY_THROWS_EXCEPTION(AppError, foods.set_habitual_portion("1002", QStringLiteral("molt")));
        QCOMPARE(foods.search({.text = "1002"}).value(0).racio_habitual_g, std::optional<double>(80.5));
    }

    void categories_by_stored_value()
    {
        // "Carnes" (1005) and "carnes" (1008) are two stored values.
        // Equal names apart from case come in no defined order between them.
        const QStringList shown = repo().categories();
        // categories() gives a shown name per distinct stored value, sorted ignoring case:
        // "Carnes" shows as "Carns" and "carnes" stays "carnes", so the two tie and only their set
        // is checked.
        QCOMPARE(QSet<QString>(shown.begin(), shown.begin() + 2), QSet<QString>({"Carns", "carnes"}));
        QCOMPARE(shown.mid(2), QStringList({"Cereals", "Fruites", "Làctics", "Verdures"}));
    }

    void missing_column_is_an_error()
    {
        fixture::CartridgeSpec recipe;
        // Without the cost column, search throws SQLite::Exception, unlike a missing file, which
        // answers empty.
        recipe.drop_columns = {col::COSTE};
        recipe.foods = {fixture::food("1", "Pan", "Cereales", 250)};
        const QString broken = fixture::build_cartridge(dir_.path(), recipe, "CARTUTX_TRENCAT.db");
        FoodRepository foods(broken, app_db_, "filtro_prova", "X");
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, foods.search());
    }

    void menu_item_from_row()
    {
        const FoodRow patata = repo().search({.text = "1002"}).value(0);
        // Energy scales with the grams: 45.6 × 200 / 100 = 91.2.
        const MenuItem item = make_menu_item(patata, 200);
        QCOMPARE(item.code_text(), QStringLiteral("1002"));
        QCOMPARE(item.name, QStringLiteral("Patata cocida"));
        QCOMPARE(item.category, QStringLiteral("Verduras"));
        QCOMPARE(item.kcal, 91.2);
    }

    // Lowercase "ocasional" maps to the occasional constant.
    void normalize_frequency() { QCOMPARE(FoodRepository::normalize_frequency("ocasional"), FREQ_OCCASIONAL); }
};

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_GUILESS_MAIN(TestFoodRepository)
#include "test_food_repository.moc"
