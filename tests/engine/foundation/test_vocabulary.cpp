/*
 * Checks the label translators between the cartridge's Spanish vocabulary and the Catalan shown on
 * screen, the fixed category, meal-name and meal-distribution tables, how menu items scale with
 * grams, and the window placement helpers. Translator rows name the function they exercise, and
 * one test slot dispatches each row by that name, so a new translator needs a branch there as well
 * as rows.
 */
#include "common/window_placement.h"
#include "engine/foundation/menu_item.h"
#include "engine/foundation/vocabulary.h"

#include <QtTest>

#include <numeric>

class TestVocabulary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Inputs are trimmed before lookup; a known name maps, an already-shown name passes through,
    // and a null value gives an empty string. Category lookup is case-sensitive (" carnes " is
    // kept as carnes), while frequency lookup matches diario in lower case. An unknown frequency
    // keeps its original case. The frequency_class rows show DE VEZ EN CUANDO classed HABITUAL,
    // even though frequencia_visible shows it as DE MOLT TANT EN TANT.
    void translators_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("category with blanks") << "categoria_visible" << QVariant("  Carnes ") << "Carns";
        QTest::newRow("category already shown") << "categoria_visible" << QVariant("Carns") << "Carns";
        QTest::newRow("category absent") << "categoria_visible" << QVariant() << "";
        QTest::newRow("category long") << "categoria_visible" << QVariant("Edulcorantes y productos hipocalóricos")
                                       << "Edulcorants i productes hipocalòrics";
        QTest::newRow("category unknown kept") << "categoria_visible" << QVariant(" carnes ") << "carnes";
        QTest::newRow("internal from shown") << "categoria_interna" << QVariant("Làctics") << "Lácteos";
        QTest::newRow("internal unknown") << "categoria_interna" << QVariant(" Altres ") << "Altres";
        QTest::newRow("diario lower case") << "frequencia_visible" << QVariant("diario") << "HABITUAL";
        QTest::newRow("3-4 semana") << "frequencia_visible" << QVariant("3-4 Semana") << "3-4 VEGADES/SETMANA";
        QTest::newRow("de vez en cuando") << "frequencia_visible" << QVariant("De vez en cuando")
                                          << "DE MOLT TANT EN TANT";
        QTest::newRow("weekly keeps its case") << "frequencia_visible" << QVariant(" 1-2 vegades/setmana ")
                                               << "1-2 vegades/setmana";
        QTest::newRow("use any") << "us_visible" << QVariant(" Cualquiera ") << "Qualsevol";
        QTest::newRow("use other") << "us_visible" << QVariant("Esmorzar") << "Esmorzar";
        QTest::newRow("satiety media") << "sacietat_visible" << QVariant("Media") << "Mitjana";
        QTest::newRow("satiety baja") << "sacietat_visible" << QVariant("Baja") << "Baixa";
        QTest::newRow("satiety alta") << "sacietat_visible" << QVariant("Alta") << "Alta";
        QTest::newRow("class weekly spaced") << "frequency_class" << QVariant("1-2 vegades / setmana")
                                             << "1-2 VEGADES/SETMANA";
        QTest::newRow("class rarely") << "frequency_class" << QVariant("de molt tant en tant")
                                      << "1-2 VEGADES/SETMANA";
        QTest::newRow("class occasional") << "frequency_class" << QVariant("ocasional") << "OCASIONAL";
        QTest::newRow("class empty") << "frequency_class" << QVariant("") << "HABITUAL";
        QTest::newRow("class spanish rarely is habitual") << "frequency_class" << QVariant("DE VEZ EN CUANDO")
                                                          << "HABITUAL";
    }
    void translators()
    {
        QFETCH(QString, function);
        QFETCH(QVariant, input);
        QFETCH(QString, expected);
        QString got;
        if (function == "categoria_visible") got = categoria_visible(input);
        else if (function == "categoria_interna") got = categoria_interna(input);
        else if (function == "frequencia_visible") got = frequencia_visible(input);
        else if (function == "us_visible") got = us_visible(input);
        else if (function == "sacietat_visible") got = sacietat_visible(input);
        else if (function == "frequency_class") got = frequency_class(input);
        QCOMPARE(got, expected);
    }

    // Both category tables hold 15 entries, and CATEGORY_ES undoes CATEGORY_CA: looking up each
    // value of CATEGORY_CA in CATEGORY_ES gives back its key. For 3, 4 and 5 meals there is one
    // name per meal, and the default split has one percentage per meal, summing to 100.
    void tables_are_consistent()
    {
        QCOMPARE(CATEGORY_CA.size(), 15);
        QCOMPARE(CATEGORY_ES.size(), 15);
        for (auto it = CATEGORY_CA.cbegin(); it != CATEGORY_CA.cend(); ++it)
            QCOMPARE(CATEGORY_ES.value(it.value()), it.key());
        for (int meals : {3, 4, 5}) {
            QCOMPARE(MEAL_NAMES.value(meals).size(), meals);
            const QList<int> split = DEFAULT_DISTRIBUTIONS.value(meals);
            QCOMPARE(split.size(), meals);
            QCOMPARE(std::accumulate(split.begin(), split.end(), 0), 100);
        }
        // Callers work on copies: changing one leaves the table as it was.
        QList<int> copy = DEFAULT_DISTRIBUTIONS.value(4);
        copy[0] = 99;
        // The 4-meal default split starts at 20 percent.
        QCOMPARE(DEFAULT_DISTRIBUTIONS.value(4).first(), 20);
    }

    // Nutrients are given per 100 g in the order kcal, protein, carbs, fat, fiber, and are scaled
    // by grams/100. For 150 g, 52 kcal becomes 78 and 14 g carbs becomes 21. The item starts with
    // no satiety value.
    void menu_item_scaling()
    {
        const MenuItem item = make_menu_item("20101", "Poma", "Frutas", {52, 0.3, 14, 0.2, 2.4}, 150);
        QCOMPARE(item.kcal, 78.0);
        QVERIFY(qFuzzyCompare(item.protein, 0.45));
        QCOMPARE(item.carbs, 21.0);
        QVERIFY(qFuzzyCompare(item.fat, 0.3));
        QVERIFY(qFuzzyCompare(item.fiber, 3.6));
        QVERIFY(!item.satiety);

        MenuItem rebalanced = item;
        // Going from 150 to 300 g doubles every amount: kcal 78 becomes 156 and carbs 21 becomes
        // 42.
        rescale_menu_item(rebalanced, 300, 0.52);
        QVERIFY(qFuzzyCompare(rebalanced.kcal, 156.0));
        QVERIFY(qFuzzyCompare(rebalanced.carbs, 42.0));
        QCOMPARE(rebalanced.grams, 300.0);
    }

    void window_geometry()
    {
        // The screen size is used when it is at least 800x600; a smaller screen still gets an
        // 800x600 frame at the origin.
        QCOMPARE(maximized_fallback_geometry(QSize(1024, 600)), QRect(0, 0, 1024, 600));
        QCOMPARE(maximized_fallback_geometry(QSize(640, 480)), QRect(0, 0, 800, 600));
        // The third size raises each side to at least its value: the width becomes 500 while the
        // height stays 300, so x = (1920-500)/2 = 710 and y = (1080-300)/2 = 390. In the next case
        // the halves 312.5 and 234.5 round down.
        QCOMPARE(centered_geometry(QSize(1920, 1080), QSize(400, 300), QSize(500, 200)), QRect(710, 390, 500, 300));
        QCOMPARE(centered_geometry(QSize(1025, 769), QSize(400, 300), QSize(0, 0)), QRect(312, 234, 400, 300));
        // Never off the top-left corner for windows larger than the screen.
        QCOMPARE(centered_geometry(QSize(800, 600), QSize(1000, 700), QSize(0, 0)), QRect(0, 0, 1000, 700));
        // A maximise request counts as granted only when the frame really fills
        // the work area: a window left larger than the screen has not been maximised.
        const QRect work(0, 0, 1366, 740);
        // The last argument is a tolerance in pixels: a frame 2 px short of the left and bottom
        // edges still fills the area, but one larger than the area or inset by 100x60 does not.
        QVERIFY(fills_area(QRect(0, 0, 1366, 740), work, 8));
        QVERIFY(fills_area(QRect(2, 0, 1364, 738), work, 8));
        QVERIFY(!fills_area(QRect(0, 0, 1600, 900), work, 8));
        QVERIFY(!fills_area(QRect(100, 60, 1266, 680), work, 8));
    }
};

// QTEST_APPLESS_MAIN creates no Qt application object, so these tests run the functions without
// one.
QTEST_APPLESS_MAIN(TestVocabulary)
#include "test_vocabulary.moc"
