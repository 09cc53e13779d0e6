// The cooking sheet as printed: read back from the real file.
#include "common/errors.h"
#include "common/fonts.h"
#include "engine/reports/cooking_sheet.h"
#include "tests/engine/pdf/pdf_readback.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Each item gets the code "1", which matches no recipe in any book used here. In
// recipe_lists_its_foods that is why the bread gets an empty list of parts.
MenuItem item(const QString& name, double grams, double kcal)
{
    MenuItem it;
    it.code = QStringLiteral("1");
    it.name = name;
    it.grams = grams;
    it.kcal = kcal;
    return it;
}

// One fixed date drives both the file name (2026-03-10) and the printed date (10/03/2026).
const QDate DAY(2026, 3, 10);

}  // namespace

class TestCookingSheet : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test function, so all the sheets below are made after the substitutes
    // are registered.
    void initTestCase() { register_font_substitutes(); }

    void sheet_of_a_day();
    void day_without_food();
    void total_is_rounded_once();
    void names_print_as_written();
    void meal_moves_whole_to_the_next_page();
    void total_never_stands_alone_on_a_page();
    void unwritable_folder();
    void recipe_lists_its_foods();
};

void TestCookingSheet::sheet_of_a_day()
{
    QTemporaryDir dir;
    // The "exports" subfolder does not exist yet in the fresh temporary folder. The test expects
    // the sheet to be written there anyway, and the returned path to be the one asked for.
    const QString path = dir.filePath(QStringLiteral("exports/") + cooking_pdf_file_name(DAY));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("full_cuina_2026-03-10.pdf"));
    // The third meal has no name and no items. It still prints, under the heading "ÀPAT" with
    // "Sense aliments".
    const QList<CookingMeal> meals = {
        {QStringLiteral("Esmorzar"), {item(QStringLiteral("Poma"), 150, 78), item(QStringLiteral("Oli d'oliva"), 1.5, 13.5)}},
        {QStringLiteral("Dinar"), {item(QStringLiteral("Arròs"), 250, 325.5)}},
        {QString(), {}},
    };
    // 1800 is the day's kcal target, 3 the number of meals, and the last argument is the diet name
    // shown in the header.
    QCOMPARE(create_cooking_pdf(path, DAY, 1800, 3, meals, QStringLiteral("Dieta Prova")), path);

    QString errors;
    const auto info = readback::info(path, &errors);
    QCOMPARE(errors, QString());
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Branvel - Full de cuina - 10/03/2026"));
    QCOMPARE(info.value(QStringLiteral("Author")), QStringLiteral("Branvel"));
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));

    const QStringList lines = readback::lines(path);
    // Grams keep their decimals (1.5 g) while kcal print as whole numbers. The total 417 is the
    // exact sum 78 + 13.5 + 325.5, not the sum of the printed 78 + 14 + 326 = 418.
    const QStringList expected = {
        QStringLiteral("Branvel Dieta Prova - Full de cuina"),
        QStringLiteral("Data: 10/03/2026 Objectiu: 1800 kcal Àpats: 3"),
        QStringLiteral("Esmorzar"),
        QStringLiteral("Aliment Grams Kcal"),
        QStringLiteral("Poma 150 g 78"),
        QStringLiteral("Oli d'oliva 1.5 g 14"),  // 13.5 → 14 (half to even)
        QStringLiteral("Dinar"),
        QStringLiteral("Aliment Grams Kcal"),
        QStringLiteral("Arròs 250 g 326"),  // 325.5 → 326
        QStringLiteral("ÀPAT"),
        QStringLiteral("Aliment Grams Kcal"),
        QStringLiteral("Sense aliments"),
        QStringLiteral("Total del menú: 417 kcal Objectiu: 1800 kcal"),
        QStringLiteral("Branvel - Full de cuina - 10/03/2026 Pàgina 1"),
    };
    // The whole list is compared, so line order, the repeated column headings and the footer as
    // the last line are all checked.
    QCOMPARE(lines, expected);
}

void TestCookingSheet::day_without_food()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("buit.pdf"));
    const QList<CookingMeal> meals = {{QStringLiteral("Esmorzar"), {}},
                                      {QStringLiteral("Dinar"), {}},
                                      {QStringLiteral("Sopar"), {}}};
    create_cooking_pdf(path, DAY, 4000, 3, meals, QStringLiteral("Dieta Prova"));
    const QStringList lines = readback::lines(path);
    // Each empty meal still gets its own column heading and its "Sense aliments" line, so both
    // appear three times.
    QCOMPARE(lines.count(QStringLiteral("Sense aliments")), 3);
    QCOMPARE(lines.count(QStringLiteral("Aliment Grams Kcal")), 3);
    QVERIFY(lines.contains(QStringLiteral("Total del menú: 0 kcal Objectiu: 4000 kcal")));
}

void TestCookingSheet::total_is_rounded_once()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("total.pdf"));
    // Three rows of 100.4 kcal print 100 each, but the day holds 301.2 kcal.
    const QList<CookingMeal> meals = {{QStringLiteral("Dinar"),
                                       {item(QStringLiteral("A"), 10, 100.4), item(QStringLiteral("B"), 10, 100.4),
                                        item(QStringLiteral("C"), 10, 100.4)}}};
    // Rounded row by row the three items would add up to 300. The sheet rounds the unrounded 301.2
    // once, giving 301.
    create_cooking_pdf(path, DAY, 1500, 1, meals, QStringLiteral("Dieta Prova"));
    const QStringList lines = readback::lines(path);
    QVERIFY(lines.contains(QStringLiteral("A 10 g 100")));
    QVERIFY2(lines.contains(QStringLiteral("Total del menú: 301 kcal Objectiu: 1500 kcal")), qPrintable(lines.join(u'|')));
}

void TestCookingSheet::names_print_as_written()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("noms.pdf"));
    const QList<CookingMeal> meals = {
        {QStringLiteral("Berenar & <tarda>"), {item(QStringLiteral("<b>Pa</b> &amp; <mantega>"), 40, 120)}}};
    // The layer's own tags and entities in a name are letters like any other.
    create_cooking_pdf(path, DAY, 1500, 1, meals, QStringLiteral("Dieta <&> <i>x</i>"));
    const QStringList lines = readback::lines(path);
    QVERIFY2(lines.contains(QStringLiteral("Berenar & <tarda>")), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(QStringLiteral("<b>Pa</b> &amp; <mantega> 40 g 120")), qPrintable(lines.join(u'|')));
    QVERIFY(lines.contains(QStringLiteral("Branvel Dieta <&> <i>x</i> - Full de cuina")));
}

void TestCookingSheet::meal_moves_whole_to_the_next_page()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("llarg.pdf"));
    CookingMeal first{QStringLiteral("Dinar"), {}};
    // 24 rows of Dinar fill most of page 1. The 15 rows of Sopar do not fit in what is left, so
    // the whole meal goes to page 2.
    for (int i = 1; i <= 24; ++i) first.items.append(item(QStringLiteral("dinar%1").arg(i), 10, 10));
    CookingMeal second{QStringLiteral("Sopar"), {}};
    for (int i = 1; i <= 15; ++i) second.items.append(item(QStringLiteral("sopar%1").arg(i), 10, 10));
    create_cooking_pdf(path, DAY, 1500, 2, {first, second}, QStringLiteral("Dieta Prova"));

    QCOMPARE(readback::pages(path), 2);
    const QString page1 = readback::text(path, 1);
    const QString page2 = readback::text(path, 2);
    QVERIFY(page1.contains(QStringLiteral("dinar24")));
    // The capitalised check finds the meal heading, and the lowercase check finds any of its rows.
    // Neither may appear on page 1.
    QVERIFY(!page1.contains(QStringLiteral("Sopar")));
    QVERIFY(!page1.contains(QStringLiteral("sopar")));
    QVERIFY(page2.contains(QStringLiteral("Sopar")));
    const QStringList lines2 = readback::lines(path, 2);
    // All 15 rows must be on page 2, so none were left behind on page 1.
    for (int i = 1; i <= 15; ++i) QVERIFY(lines2.contains(QStringLiteral("sopar%1 10 g 10").arg(i)));
    QVERIFY(page1.contains(QStringLiteral("Pàgina 1")));
    QVERIFY(page2.contains(QStringLiteral("Pàgina 2")));
    // 39 items of 10 kcal give 390, and the total prints on the page of the last meal.
    QVERIFY(page2.contains(QStringLiteral("Total del menú: 390 kcal")));
}

void TestCookingSheet::total_never_stands_alone_on_a_page()
{
    // Around the count where the meal fills its page, the total line would be
    // pushed onto a page of its own; it goes with the meal instead.
    QTemporaryDir dir;
    int two_page_sheets = 0;
    // Every count here gives a total of count × 10. For each count, the last page must hold both
    // the total and at least one row of the meal.
    for (int count = 26; count <= 40; ++count) {
        const QString path = dir.filePath(QStringLiteral("total_%1.pdf").arg(count));
        CookingMeal meal{QStringLiteral("Sopar"), {}};
        for (int i = 1; i <= count; ++i) meal.items.append(item(QStringLiteral("sopar%1").arg(i), 10, 10));
        create_cooking_pdf(path, DAY, 1500, 1, {meal}, QStringLiteral("Dieta Prova"));
        const int pages = readback::pages(path);
        if (pages > 1) ++two_page_sheets;
        const QString last = readback::text(path, pages);
        QVERIFY2(last.contains(QStringLiteral("Total del menú: %1 kcal").arg(count * 10)), qPrintable(path));
        QVERIFY2(last.contains(QStringLiteral("sopar")), qPrintable(QStringLiteral("%1 aliments").arg(count)));
    }
    // At least one of the counts must run onto a second page. Otherwise the page break this test
    // is about was never reached.
    QVERIFY(two_page_sheets > 0);
}

void TestCookingSheet::unwritable_folder()
{
    QTemporaryDir dir;
    // An ordinary file named "exports" stands where the folder must go. Writing exports/full.pdf
    // then has to fail with AppError instead of returning a path.
    QFile blocker(dir.filePath(QStringLiteral("exports")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY_THROWS_EXCEPTION(AppError, create_cooking_pdf(dir.filePath(QStringLiteral("exports/full.pdf")), DAY, 1500,
                                                          1, {{QStringLiteral("Dinar"), {}}}, QStringLiteral("D")));
}

void TestCookingSheet::recipe_lists_its_foods()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recepta.pdf"));
    Recipe soup;
    soup.code = QStringLiteral("RECEPTA-4");
    soup.name = QStringLiteral("Sopa de galets");
    soup.portions = 4;
    // Each ingredient is a code, a name and grams for the whole recipe. With 4 portions, 200 g of
    // galets becomes 50 g and 1000 g of brou becomes 250 g.
    soup.ingredients = {{QStringLiteral("10"), QStringLiteral("Galets"), 200},
                        {QStringLiteral("PROPI-2"), QStringLiteral("Brou de la casa"), 1000}};
    MenuItem bowl = item(QStringLiteral("Sopa de galets"), 300, 250);
    // Giving the bowl the recipe's code is what lets cooking_meal find the soup in the book.
    bowl.code = soup.code;
    const QHash<QString, Recipe> book = {{soup.code, soup}};
    const CookingMeal meal = cooking_meal(QStringLiteral("Dinar"), {item(QStringLiteral("Pa"), 40, 100), bowl}, book);
    // There is one list of parts for each item, in item order: the bread has none and the soup
    // lists its two ingredients.
    QCOMPARE(meal.parts.size(), 2);
    QVERIFY(meal.parts[0].isEmpty());
    QCOMPARE(meal.parts[1].size(), 2);
    QCOMPARE(meal.parts[1][0].grams, 50.0);  // a quarter of the dish
    create_cooking_pdf(path, DAY, 1500, 1, {meal}, QStringLiteral("Dieta Prova"));
    const QStringList lines = readback::lines(path);
    // A food line is matched only by how it starts and how it ends. The ingredient lines are
    // expected to end in grams, with no kcal after them.
    auto has = [&](const QString& start, const QString& end) {
        for (const QString& line : lines)
            if (line.contains(start) && line.endsWith(end)) return true;
        return false;
    };
    QVERIFY2(lines.contains(QStringLiteral("Sopa de galets 300 g 250")), qPrintable(lines.join(u'|')));
    QVERIFY2(has(QStringLiteral("· Galets"), QStringLiteral("50 g")), qPrintable(lines.join(u'|')));
    QVERIFY2(has(QStringLiteral("· Brou de la casa"), QStringLiteral("250 g")), qPrintable(lines.join(u'|')));
    // The foods of a dish add nothing to the day's total.
    QVERIFY(lines.contains(QStringLiteral("Total del menú: 350 kcal Objectiu: 1500 kcal")));
}

QTEST_MAIN(TestCookingSheet)
#include "test_cooking_sheet.moc"
