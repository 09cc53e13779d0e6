// The ranking of the windows where a person looks for a food: the shown
// Catalan name first (whole, start, a word's start, anywhere), accents and case
// ignored, other texts after, ties in Catalan alphabetical order.
#include "engine/cartridge/food_ranking.h"

#include <QtTest>

namespace {

struct Food {
    const char* code;
    const char* catalan;
    const char* spanish;
    const char* category;
};

// Everyday foods whose names trip a search that is not ranked.
constexpr Food FOODS[] = {
    {"1001", "Pa", "Pan", "Cereales"},
    {"1002", "Pa blanc", "Pan blanco", "Cereales"},
    {"1003", "Pa integral", "Pan integral", "Cereales"},
    {"1004", "Patata bullida", "Patata cocida", "Verduras"},
    {"1005", "Torrades de pa", "Tostadas", "Cereales"},
    {"1006", "Espaguetis", "Espaguetis", "Cereales"},
    {"1007", "Mandonguilles amb tomàquet", "Albóndigas con tomate", "Platos preparados"},
    {"1008", "Ànec", "Pato", "Carnes"},
    {"1009", "Api", "Apio", "Verduras"},
    {"1010", "Llet sencera", "Leche entera", "Lácteos"},
    {"1011", "Llet de cabra", "Leche de cabra", "Lácteos"},
    {"1012", "Arròs amb llet", "Arroz con leche", "Dulces"},
    {"1013", "Xocolata amb llet", "Chocolate con leche", "Dulces"},
    {"1014", "Pollastre rostit", "Pollo entero asado", "Carnes"},
    {"1015", "Ales de pollastre", "Alitas de pollo", "Carnes"},
    {"1016", "Pit de pollastre", "Pechuga de pollo", "Carnes"},
    {"1017", "Brou de pollastre", "Caldo de pollo", "Condimentos"},
    {"1018", "Pèsols", "Guisantes", "Verduras"},
    {"1019", "Pèsols secs cuits", "Guisantes secos cocidos", "Legumbres"},
};

QStringList ranked_names(const QString& typed)
{
    QList<std::pair<QString, QStringList>> foods;
    for (const Food& f : FOODS)
        foods.append({QString::fromUtf8(f.catalan),
                      {QString::fromUtf8(f.spanish), QString::fromUtf8(f.category), QString::fromUtf8(f.code)}});
    QStringList names;
    for (const qsizetype index : rank_foods(foods, typed)) names << foods[index].first;
    return names;
}

}  // namespace

class TestFoodRanking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ranking_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // The whole name, then names that start with it, then a word that
        // does, then inside a word, then only the Spanish name or category.
        QTest::newRow("pa") << "pa"
                            << QStringList{"Pa", "Pa blanc", "Pa integral", "Patata bullida", "Torrades de pa",
                                           "Espaguetis", "Ànec", "Mandonguilles amb tomàquet"};
        QTest::newRow("llet") << "llet"
                              << QStringList{"Llet de cabra", "Llet sencera", "Arròs amb llet", "Xocolata amb llet"};
        QTest::newRow("pollastre") << "pollastre"
                                   << QStringList{"Pollastre rostit", "Ales de pollastre", "Brou de pollastre",
                                                  "Pit de pollastre"};
        QTest::newRow("pesol without its accent") << "pesol" << QStringList{"Pèsols", "Pèsols secs cuits"};
        QTest::newRow("capitals and accents") << "  PÈSOLS SECS " << QStringList{"Pèsols secs cuits"};
        QTest::newRow("accent missing inside a word") << "tomaquet" << QStringList{"Mandonguilles amb tomàquet"};
        QTest::newRow("accent typed on a plain name") << "pà" << ranked_names("pa");
        QTest::newRow("code only") << "1012" << QStringList{"Arròs amb llet"};
        QTest::newRow("Spanish name only") << "leche" << QStringList{"Arròs amb llet", "Llet de cabra",
                                                                     "Llet sencera", "Xocolata amb llet"};
        QTest::newRow("wildcard: name, then elsewhere") << "p_t"
                                                        << QStringList{"Patata bullida", "Pit de pollastre", "Ànec"};
        QTest::newRow("nothing") << "quinoa" << QStringList{};
        // No text: every food, in Catalan order (À with the A's, a space
        // before any letter), never in the order of the bytes.
        QTest::newRow("no text is the Catalan alphabet")
            << "" << QStringList{"Ales de pollastre", "Ànec", "Api", "Arròs amb llet", "Brou de pollastre",
                                 "Espaguetis", "Llet de cabra", "Llet sencera", "Mandonguilles amb tomàquet", "Pa",
                                 "Pa blanc", "Pa integral", "Patata bullida", "Pèsols", "Pèsols secs cuits",
                                 "Pit de pollastre", "Pollastre rostit", "Torrades de pa", "Xocolata amb llet"};
    }
    void ranking()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QCOMPARE(ranked_names(typed), expected);
    }

    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("folded");
        QTest::newRow("grave accent and capital") << "Pèsols" << QByteArray("pesols");
        QTest::newRow("all capitals") << "ÀNEC" << QByteArray("anec");
        QTest::newRow("cedilla") << "Xoriço" << QByteArray("xorico");
        QTest::newRow("middle dot stays") << "Col·liflor" << QByteArray("col\xC2\xB7liflor");
        QTest::newRow("ascii") << "Pa BLANC" << QByteArray("pa blanc");
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, folded);
        QCOMPARE(search_fold(text), folded);
    }

    // The limit keeps the best answers, not the first ones in the list, and a
    // caller's filter leaves foods out before they count.
    void limit_and_filter()
    {
        FoodSearchIndex index;
        index.add(QStringLiteral("Xocolata amb llet"), {});
        index.add(QStringLiteral("Arròs amb llet"), {});
        index.add(QStringLiteral("Llet sencera"), {});
        index.finish();
        QCOMPARE(index.rank(QStringLiteral("llet"), 1), std::vector<qsizetype>{2});
        QCOMPARE(index.rank(QStringLiteral("llet"), 2, [](qsizetype position) { return position != 2; }),
                 (std::vector<qsizetype>{1, 0}));
        const std::vector<qsizetype> among{0};
        QCOMPARE(index.rank(QStringLiteral("llet"), -1, {}, &among), std::vector<qsizetype>{0});
    }
};

QTEST_GUILESS_MAIN(TestFoodRanking)
#include "test_food_ranking.moc"
