// The printed shopping lists, read back from the real files.
#include "common/errors.h"
#include "common/fonts.h"
#include "engine/shopping/shopping_list.h"
#include "engine/shopping/shopping_pdf.h"
#include "tests/engine/pdf/pdf_readback.h"
#include "tests/engine/shopping/shopping_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Fixed list day used by every test in this file. The week tests reach its Monday through
// monday_of_week, and the expected week file name and period start from that Monday, the 9th.
const QDate TUESDAY(2026, 3, 10);

// Finds the first line starting with "Període:" and returns the number after "Productes: " on it.
// For example, a line ending in "Productes: 3" gives 3. When no such line exists it returns -1, so
// a missing period line fails a comparison against 0 instead of passing it.
int product_count(const QStringList& lines)
{
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("Període:"))) return line.section(QStringLiteral("Productes: "), 1).toInt();
    return -1;
}

}  // namespace

class TestShoppingPdf : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so every PDF below is written after the font substitutes
    // are registered.
    void initTestCase() { register_font_substitutes(); }

    void empty_list_is_one_page();
    void list_lines_and_metadata();
    void amounts_in_general_form_data();
    void amounts_in_general_form();
    void long_list_repeats_header_and_numbers_pages();
    void day_export_leaves_out_marked_and_taken_off();
    void week_export_uses_its_scope_and_period();
    void unwritable_export_folder_changes_nothing();
};

// The "exports" subfolder does not exist inside the fresh temporary folder, so the call is
// expected to create it and return the very path it was given. The full line list then pins the
// whole single-page layout: title, period with a count of 0, explanatory note, column heading, the
// "nothing missing" sentence and the footer with page 1.
void TestShoppingPdf::empty_list_is_one_page()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exports/buida.pdf"));
    QCOMPARE(create_shopping_pdf(path, TUESDAY, {}), path);
    QCOMPARE(readback::pages(path), 1);
    const QStringList lines = readback::lines(path);
    QCOMPARE(lines, (QStringList{
                        "Branvel - Llista de la compra",
                        "Període: 10/03/2026 Productes: 0",
                        "Productes necessaris que no consten al rebost.",
                        "Fet Producte Quantitat",
                        "No falta cap producte per aquest període.",
                        "Branvel - Llista de la compra - 10/03/2026 Pàgina 1",
                    }));
}

void TestShoppingPdf::list_lines_and_metadata()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("llista.pdf"));
    // The names carry &, < > and an apostrophe, and the amounts are whole and fractional, so the
    // checks below cover both literal text and number form.
    create_shopping_pdf(path, TUESDAY,
                        {{"1", "Pa & mantega", 40}, {"2", "<Llet> semi", 250}, {"3", "Oli d'oliva", 1.5}});
    QString errors;
    // The info read must report no error text before the Title and Author entries are trusted.
    const auto info = readback::info(path, &errors);
    QCOMPARE(errors, QString());
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Branvel - Llista de la compra - 10/03/2026"));
    QCOMPARE(info.value(QStringLiteral("Author")), QStringLiteral("Branvel"));

    const QStringList lines = readback::lines(path);
    // On failure the message prints every read-back line joined with "|", so the actual layout is
    // visible in the test log.
    QVERIFY2(lines.contains(QStringLiteral("[ ] Pa & mantega 40 g")), qPrintable(lines.join(u'|')));
    QVERIFY(lines.contains(QStringLiteral("[ ] <Llet> semi 250 g")));
    QVERIFY(lines.contains(QStringLiteral("[ ] Oli d'oliva 1,5 g")));
    // Three entries in, three counted on the period line.
    QCOMPARE(product_count(lines), 3);
}

// Expected printed forms: a fraction keeps a decimal comma (1.5 → "1,5 g"), a whole value drops
// its decimals (250.0 → "250 g"), and 2500000 switches to exponent notation ("2,5e+06 g").
void TestShoppingPdf::amounts_in_general_form_data()
{
    QTest::addColumn<double>("grams");
    QTest::addColumn<QString>("printed");
    QTest::newRow("one and a half") << 1.5 << "1,5 g";
    QTest::newRow("two hundred and fifty") << 250.0 << "250 g";
    QTest::newRow("above a million") << 2500000.0 << "2,5e+06 g";
}

void TestShoppingPdf::amounts_in_general_form()
{
    QFETCH(double, grams);
    QFETCH(QString, printed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quantitat.pdf"));
    // One product per row, so the only product line must be "[ ] Arròs " followed by the expected
    // amount.
    create_shopping_pdf(path, TUESDAY, {{"1", "Arròs", grams}});
    QVERIFY(readback::lines(path).contains(QStringLiteral("[ ] Arròs ") + printed));
}

// Entry i weighs 10·i grams, so entry 90 must print as "900 g". With 90 rows the list must spread
// over at least three pages.
void TestShoppingPdf::long_list_repeats_header_and_numbers_pages()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("llarga.pdf"));
    QList<ShoppingEntry> entries;
    for (int i = 1; i <= 90; ++i) entries.append({QString::number(i), QStringLiteral("Producte %1").arg(i), 10.0 * i});
    create_shopping_pdf(path, TUESDAY, entries);

    const int pages = readback::pages(path);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    int listed = 0;
    // Pages are numbered from 1. Every page must repeat the column heading and end with its own
    // footer. The product lines counted over all pages must add up to exactly 90, so no row is
    // lost or printed twice at a page break.
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = readback::lines(path, page);
        QVERIFY(lines.contains(QStringLiteral("Fet Producte Quantitat")));
        QCOMPARE(lines.last(), QStringLiteral("Branvel - Llista de la compra - 10/03/2026 Pàgina %1").arg(page));
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("[ ] Producte "))) ++listed;
    }
    QCOMPARE(listed, 90);
    // The last product must land on the last page.
    QVERIFY(readback::lines(path, pages).contains(QStringLiteral("[ ] Producte 90 900 g")));
}

void TestShoppingPdf::day_export_leaves_out_marked_and_taken_off()
{
    ShoppingFixture f;
    const QString exports = f.dir.filePath(QStringLiteral("exports"));
    // Code 103 is excluded under this day's scope key in the store. Code 102 is passed as marked
    // in the call. Both must be absent, leaving 101 and 104, so the count is 2.
    f.store->add_shopping_excluded(day_scope_key(TUESDAY), QSet<QString>{QStringLiteral("103")});
    const DayMenu menu = {{menu_item("101", "Poma", 150), menu_item("102", "Pa", 40)},
                          {menu_item("103", "Llet", 200), menu_item("104", "Oli", 10)}};

    const QString path = export_shopping_list_pdf(*f.store, *f.foods, exports, TUESDAY, menu,
                                                  {QStringLiteral("102"), QString()});
    // The file name is built from the day in year-month-day form, inside the exports folder, which
    // the call creates.
    QCOMPARE(path, QDir(exports).filePath(QStringLiteral("llista_compra_2026-03-10.pdf")));
    const QStringList lines = readback::lines(path);
    QCOMPARE(product_count(lines), 2);
    QVERIFY(lines.contains(QStringLiteral("[ ] Oli 10 g")));
    QVERIFY(lines.contains(QStringLiteral("[ ] Poma 150 g")));
    // The whole text is searched, not just the line list, so a dropped product cannot appear in
    // any line.
    QVERIFY(!readback::text(path).contains(QStringLiteral("Pa ")));
    QVERIFY(!readback::text(path).contains(QStringLiteral("Llet")));

    // With everything marked the list prints without products, same file.
    export_shopping_list_pdf(*f.store, *f.foods, exports, TUESDAY, menu,
                             {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("104")});
    // Marking the remaining three codes leaves nothing to print. The same day writes to the same
    // file name, so it is overwritten.
    QVERIFY(readback::lines(path).contains(QStringLiteral("No falta cap producte per aquest període.")));
    // Exactly one file remains in the folder after both exports.
    QCOMPARE(QDir(exports).entryList(QDir::Files), QStringList{"llista_compra_2026-03-10.pdf"});
}

void TestShoppingPdf::week_export_uses_its_scope_and_period()
{
    ShoppingFixture f;
    const QString exports = f.dir.filePath(QStringLiteral("exports"));
    // Two saved days: Monday holds Poma 150, Pa 40 and Llet 200, and Thursday holds Poma 100.
    // Within the week, Poma adds up to 150 + 100 = 250 g.
    f.store->save_day("2026-03-09", 1800, 3, {30, 40, 30}, QString(), 0,
                      {{menu_item("101", "Poma", 150)}, {menu_item("102", "Pa", 40)}, {menu_item("103", "Llet", 200)}});
    f.store->save_day("2026-03-12", 1800, 3, {30, 40, 30}, QString(), 0, {{menu_item("101", "Poma", 100)}, {}, {}});
    // Llet is excluded under the week's scope. The day-scope exclusion of 101 belongs to the day
    // list only, so Poma must still appear. With Pa passed as marked, only one product remains.
    f.store->add_shopping_excluded(week_scope_key(TUESDAY), QSet<QString>{QStringLiteral("103")});
    f.store->add_shopping_excluded(day_scope_key(TUESDAY), QSet<QString>{QStringLiteral("101")});  // not this list's

    const QString path =
        export_week_shopping_list_pdf(*f.store, *f.foods, exports, monday_of_week(TUESDAY), {QStringLiteral("102")});
    // The week file name and title are built from the first and last day of the seven-day window.
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("llista_compra_setmana_2026-03-09.pdf"));
    QCOMPARE(readback::info(path).value(QStringLiteral("Title")),
             QStringLiteral("Branvel - Llista de la compra setmanal - 09/03/2026 - 15/03/2026"));
    const QStringList lines = readback::lines(path);
    QCOMPARE(lines.value(0), QStringLiteral("Branvel - Llista de la compra setmanal"));
    QCOMPARE(lines.value(1), QStringLiteral("Període: 09/03/2026 - 15/03/2026 Productes: 1"));
    QVERIFY(lines.contains(QStringLiteral("[ ] Poma 250 g")));

    // A week without any saved day lists no product.
    const QString empty = export_week_shopping_list_pdf(*f.store, *f.foods, exports, QDate(2026, 3, 23));
    QVERIFY(readback::lines(empty).contains(QStringLiteral("No falta cap producte per aquest període.")));

    // Seven days from a Thursday (a week the week window made): the 12th to
    // the 18th, so Monday's milk and bread are not in it, and its own scope.
    const QDate thursday(2026, 3, 12);
    // The window starts on the given day, not on the week's Monday, so only Thursday's Poma 100
    // falls inside. Monday's 150 g is outside the window.
    const QString shown = export_week_shopping_list_pdf(*f.store, *f.foods, exports, thursday);
    QCOMPARE(QFileInfo(shown).fileName(), QStringLiteral("llista_compra_setmana_2026-03-12.pdf"));
    const QStringList shown_lines = readback::lines(shown);
    QCOMPARE(shown_lines.value(1), QStringLiteral("Període: 12/03/2026 - 18/03/2026 Productes: 1"));
    QVERIFY(shown_lines.contains(QStringLiteral("[ ] Poma 100 g")));
}

void TestShoppingPdf::unwritable_export_folder_changes_nothing()
{
    ShoppingFixture f;
    const QString exports = f.dir.filePath(QStringLiteral("exports"));
    // A plain file takes the folder's path, so creating the folder must fail for both kinds of
    // export.
    QFile blocker(exports);  // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.store->add_shopping_excluded(day_scope_key(TUESDAY), QSet<QString>{QStringLiteral("103")});
    const DayMenu menu = {{menu_item("101", "Poma", 150)}};

    // Both exports run against the same blocker. Each must throw an AppError whose message begins
    // with the PDF failure followed by the folder failure.
    for (bool week : {false, true}) {
        try {
            if (week)
                export_week_shopping_list_pdf(*f.store, *f.foods, exports, monday_of_week(TUESDAY),
                                              {QStringLiteral("101")});
            else
                export_shopping_list_pdf(*f.store, *f.foods, exports, TUESDAY, menu, {QStringLiteral("101")});
            // Reached only if the export returns without throwing.
            QFAIL("the export should have failed");
        } catch (const AppError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("No s'ha pogut crear el PDF.\n\nNo s'ha pogut crear la carpeta ")),
                     qPrintable(e.message()));
        }
    }
    // After both failures the blocker is still a file. The day scope still holds only 103, and the
    // week scope is still empty, so code 101, passed as marked, reached neither.
    QVERIFY(QFileInfo(exports).isFile());
    QCOMPARE(f.store->shopping_excluded_codes(day_scope_key(TUESDAY)), QSet<QString>{QStringLiteral("103")});
    QVERIFY(f.store->shopping_excluded_codes(week_scope_key(TUESDAY)).isEmpty());
}

QTEST_MAIN(TestShoppingPdf)
#include "test_shopping_pdf.moc"
