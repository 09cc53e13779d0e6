// The total report as printed: real days, weights and measurements in a real
// personal database, the PDF written and read back with pdftotext/pdfinfo.
#include "common/fonts.h"
#include "engine/pdf/pdf_document.h"
#include "engine/foundation/dates.h"
#include "engine/reports/total_report_pdf.h"
#include "engine/store/app_repository.h"
#include "tests/engine/pdf/pdf_readback.h"
#include "tests/support/cartridge_fixture.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed creation time, so the period line always ends "Generat: 10/03/2026 09:30" whatever the
// clock says.
const QDateTime CREATED(QDate(2026, 3, 10), QTime(9, 30));
// Passed as today to period_report; all test days fall in 2026, before it, so none is dropped as a
// planned day under the rule the report prints on its fourth line.
const QString FAR_TODAY = QStringLiteral("2030-01-01");  // every stored day counts as eaten

// Protein is a tenth of the grams, so 150 g gives 15. The category lands in the Grup column of the
// foods table, which is why the yogurt asks for "Lácteos".
MenuItem food(const QString& name, double grams, double kcal, const QString& category = QStringLiteral("Frutas"))
{
    MenuItem it;
    it.name = name;
    it.grams = grams;
    it.kcal = kcal;
    it.protein = grams / 10;
    it.category = category;
    return it;
}

// Both files live in the temporary folder. Because dir is declared before repo, repo is destroyed
// first, so the database is closed before the folder goes away.
struct Store {
    QTemporaryDir dir;
    std::unique_ptr<AppRepository> repo;
    Store()
    {
        // The returned cartridge path is what the repository reads its foods from.
        const QString cartridge = fixture::build_minimal_cartridge(dir.path());
        repo = std::make_unique<AppRepository>(dir.filePath(QStringLiteral("data/branvel_nerel.db")), cartridge);
    }
    // Writes the PDF under exports/ with the same file name the application builds, using
    // FAR_TODAY and CREATED. It returns the path for readback.
    QString pdf(const QString& start, const QString& end)
    {
        const QString path = dir.filePath(QStringLiteral("exports/") + total_report_file_name(start, end));
        create_total_report_pdf(path, repo->period_report(start, end, FAR_TODAY), CREATED);
        return path;
    }
};

// The lines between two headings (the first one excluded).
QStringList between(const QStringList& lines, const QString& from, const QString& to)
{
    const int a = int(lines.indexOf(from));
    // An empty heading for the end means "to the end of the list"; the menu detail, the last
    // section, is sliced this way.
    int b = to.isEmpty() ? int(lines.size()) : int(lines.indexOf(to));
    if (a < 0) return {};
    if (b < 0) b = int(lines.size());
    // Either heading may be missing: no start gives an empty list, and no end runs to the last
    // line. For example, [A, x, y, B] from A to B gives a=0, b=3 and mid(1, 2), which is x and y.
    return lines.mid(a + 1, b - a - 1);
}

QStringList without_footers(QStringList lines)
{
    // Every page footer starts with the title followed by " - ", while the heading line "Branvel -
    // Informe total" has nothing after it and stays. Removing footers keeps a section whole when a
    // page break falls inside it.
    lines.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("Branvel - Informe total - ")); });
    return lines;
}

}  // namespace

class TestTotalReport : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all test functions, ahead of any PDF layout.
    void initTestCase() { register_font_substitutes(); }

    void texts_data();
    void texts();
    void whole_report();
    void one_day_period();
    void weights_without_days();
    void only_twenty_foods_and_repeated_header();
    void unwritable_path();
    void progress_and_cancel();
};

// Each row is a meal count, an index and the expected name. An index at or past the count gets the
// generic "Àpat N" with N = index + 1. A count of 0 or 7 falls back to the five-meal names, where
// index 3 is BERENAR and index 4 is SOPAR.
void TestTotalReport::texts_data()
{
    QTest::addColumn<int>("meal_count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("3 meals, first") << 3 << 0 << "ESMORZAR";
    QTest::newRow("3 meals, third") << 3 << 2 << "SOPAR";
    QTest::newRow("3 meals, beyond") << 3 << 3 << "Àpat 4";
    QTest::newRow("4 meals, index 4") << 4 << 4 << "Àpat 5";
    QTest::newRow("5 meals, index 3") << 5 << 3 << "BERENAR";
    QTest::newRow("missing count uses five") << 0 << 3 << "BERENAR";
    QTest::newRow("count 7 uses five") << 7 << 4 << "SOPAR";
}

void TestTotalReport::texts()
{
    QFETCH(int, meal_count);
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(report_meal_name(meal_count, index), name);

    // ISO dates joined by "_a_", so file names sort by start date.
    QCOMPARE(total_report_file_name(QStringLiteral("2026-02-01"), QStringLiteral("2026-02-28")),
             QStringLiteral("informe_total_2026-02-01_a_2026-02-28.pdf"));
    // parse_dmy trims spaces and accepts an unpadded day and month. It rejects ISO order,
    // impossible dates such as 30 February, and two-digit years.
    QCOMPARE(parse_dmy(QStringLiteral(" 1/2/2026 ")), std::optional<QDate>(QDate(2026, 2, 1)));
    QVERIFY(!parse_dmy(QStringLiteral("2026-02-01")));
    QVERIFY(!parse_dmy(QStringLiteral("30/02/2026")));
    QVERIFY(!parse_dmy(QStringLiteral("1/2/26")));
}

void TestTotalReport::whole_report()
{
    Store s;
    // The 1500 is the day's target and the 50 the pica-pica kcal. The notes hold a newline and the
    // characters < and &, to show they print literally and over two lines.
    s.repo->save_day(QStringLiteral("2026-03-02"), 1500, 3, {25, 40, 35}, QStringLiteral("Línia 1\nA < B & C"), 50,
                     {{food(QStringLiteral("Poma"), 150, 78)}, {food(QStringLiteral("Arròs"), 250, 325.5)}, {}});
    // Feedback with & and <> must reach the "Com ha anat" column unchanged.
    s.repo->set_day_feedback(QStringLiteral("2026-03-02"), QStringLiteral("Bé & <molt> bé"));
    // A 4-meal day whose item sits at meal index 4.
    s.repo->save_day(QStringLiteral("2026-03-03"), 1600, 4, {20, 15, 40, 25}, QString(), 0,
                     {{}, {}, {}, {}, {food(QStringLiteral("Iogurt"), 125, 70, QStringLiteral("Lácteos"))}});
    // Only notes: still a reported day, with no items.
    s.repo->save_day(QStringLiteral("2026-03-04"), 1500, 3, {25, 40, 35}, QStringLiteral("Dia de festa"), 0,
                     {{}, {}, {}});
    s.repo->save_weight(QStringLiteral("2026-03-02"), 82.4);
    s.repo->save_weight(QStringLiteral("2026-03-04"), 81.9);
    // Waist 92 and hip 80.5. The three missing measurements must print as "-", and "x<y" goes to
    // Altres as plain text.
    s.repo->save_measurements(QStringLiteral("2026-03-03"), 92, 80.5, std::nullopt, std::nullopt, std::nullopt,
                              QStringLiteral("x<y"));
    // Gives "Setmanes bones 1" in the summary.
    s.repo->mark_good_week(QStringLiteral("2026-03-02"));

    const QString path = s.pdf(QStringLiteral("2026-03-02"), QStringLiteral("2026-03-04"));
    QString errors;
    // Any error text from reading the file back must stay empty.
    const auto info = readback::info(path, &errors);
    QCOMPARE(errors, QString());
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Branvel - Informe total - 02/03/2026 - 04/03/2026"));
    QCOMPARE(info.value(QStringLiteral("Author")), QStringLiteral("Branvel"));
    QVERIFY(info.value(QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));

    // Footers go first so each section slice below holds only its own rows.
    const QStringList lines = without_footers(readback::lines(path));
    const QStringList head = {
        QStringLiteral("Branvel - Informe total"),
        QStringLiteral("Període: 02/03/2026 - 04/03/2026 Generat: 10/03/2026 09:30"),
        QStringLiteral("Inclou els registres guardats de menús, calories, pica-pica, valoracions, pes, mesures i "
                       "observacions del període seleccionat."),
    };
    QCOMPARE(lines.mid(0, 2), head.mid(0, 2));
    // Only the start of the long introduction is checked, so how it wraps onto further lines does
    // not matter.
    QVERIFY(lines.value(2).startsWith(head[2].left(40)));
    // The rule behind every figure, said once under the heading.
    QCOMPARE(lines.value(3), QStringLiteral("Només compten els dies fins avui amb aliments o pica-pica; els dies "
                                            "posteriors a avui són planificats i no compten."));
    // A single eaten day means the average equals that day's total, 454.
    const QStringList summary = between(lines, QStringLiteral("RESUM DEL PERÍODE"), QStringLiteral("RESUM DIARI"));
    // Only the 2nd is eaten: the 3rd's food sits beyond its meal count and the
    // 4th has words only. 78 + 325.5 + 50 = 453.5 → 454 (half to even).
    QVERIFY2(summary.contains(QStringLiteral("Dies registrats 1 Dies <= objectiu 1")), qPrintable(summary.join('\n')));
    QVERIFY(summary.contains(QStringLiteral("Mitjana kcal/dia 454 Pica-pica total 50 kcal")));
    QVERIFY(summary.contains(QStringLiteral("Dies: Bé 0 Dies: He tingut gana 0")));
    QVERIFY(summary.contains(QStringLiteral("Dies: M'ha costat 0 Setmanes bones 1")));
    // The first and last weights of the period give 82.4 − 81.9 = −0.5. Numbers print with a
    // decimal comma.
    QVERIFY(summary.contains(QStringLiteral("Pes inicial període 82,4 kg Pes final període 81,9 kg")));
    QVERIFY(summary.contains(QStringLiteral("Canvi de pes -0,5 kg Registres de pes 2")));

    // Menjar is 78 + 325.5 = 403.5, and Dif. is 454 − 1500 = −1046.
    const QStringList daily = between(lines, QStringLiteral("RESUM DIARI"), QStringLiteral("PES"));
    const QStringList expected_daily = {
        QStringLiteral("Data Menjar Pica Total Objectiu Dif. Com ha anat"),
        QStringLiteral("02/03/2026 404 50 454 1500 -1046 Bé & <molt> bé"),  // 403.5 → 404, 453.5 → 454
        // The 3rd is an empty day with no words: not listed. The 4th is listed for its notes.
        QStringLiteral("04/03/2026 0 0 0 1500 -1500 -"),
    };
    QCOMPARE(daily, expected_daily);
    QCOMPARE(between(lines, QStringLiteral("PES"), QStringLiteral("MESURES")),
             QStringList({QStringLiteral("Data Pes"), QStringLiteral("02/03/2026 82,4 kg"),
                          QStringLiteral("04/03/2026 81,9 kg")}));
    // Only the 3rd has measurements, so this is the only row.
    QCOMPARE(between(lines, QStringLiteral("MESURES"), QStringLiteral("ALIMENTS MÉS UTILITZATS")),
             QStringList({QStringLiteral("Data Cintura Maluc Pit Cuixa Braç Altres"),
                          QStringLiteral("03/03/2026 92 80,5 - - - x<y")}));
    QCOMPARE(between(lines, QStringLiteral("ALIMENTS MÉS UTILITZATS"), QStringLiteral("DETALL DELS MENÚS")),
             QStringList({QStringLiteral("Aliment Grup Vegades Grams totals"), QStringLiteral("Arròs Frutas 1 250 g"),
                          QStringLiteral("Poma Frutas 1 150 g")}));  // the yogurt beyond its day's meals is not eaten
    // Runs to the end, which is safe because footers are already gone. Rice's 325.5 kcal prints as
    // 326, half to even.
    const QStringList detail = between(lines, QStringLiteral("DETALL DELS MENÚS"), QString());
    const QStringList expected_detail = {
        QStringLiteral("02/03/2026"),
        QStringLiteral("Objectiu: 1500 kcal Menjar: 404 kcal Pica-pica: 50 kcal Total: 454 kcal Diferència: -1046 kcal"),
        QStringLiteral("Com ha anat: Bé & <molt> bé"),
        QStringLiteral("Observacions: Línia 1"),
        QStringLiteral("A < B & C"),
        QStringLiteral("Àpat Aliment Grams Kcal"),
        QStringLiteral("ESMORZAR Poma 150 78"),
        QStringLiteral("DINAR Arròs 250 326"),
        QStringLiteral("04/03/2026"),
        QStringLiteral("Objectiu: 1500 kcal Menjar: 0 kcal Pica-pica: 0 kcal Total: 0 kcal Diferència: -1500 kcal"),
        QStringLiteral("Com ha anat: -"),
        QStringLiteral("Observacions: Dia de festa"),
        QStringLiteral("Àpat Aliment Grams Kcal"),
        QStringLiteral("Sense aliments registrats."),
    };
    // The lists are joined so a failure prints both texts in full.
    QCOMPARE(detail.join(u'\n'), expected_detail.join(u'\n'));
    // Every page carries its footer.
    const QStringList all = readback::lines(path);
    const int pages = readback::pages(path);
    for (int p = 1; p <= pages; ++p)
        QVERIFY(all.contains(QStringLiteral("Branvel - Informe total - 02/03/2026 - 04/03/2026 Pàgina %1").arg(p)));
}

// With start equal to end, the title, period line and footer show one date, while the file name
// still carries both.
void TestTotalReport::one_day_period()
{
    Store s;
    s.repo->save_day(QStringLiteral("2026-03-02"), 1500, 3, {25, 40, 35}, QString(), 0,
                     {{food(QStringLiteral("Poma"), 150, 78)}, {}, {}});
    const QString path = s.pdf(QStringLiteral("2026-03-02"), QStringLiteral("2026-03-02"));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("informe_total_2026-03-02_a_2026-03-02.pdf"));
    QCOMPARE(readback::info(path).value(QStringLiteral("Title")), QStringLiteral("Branvel - Informe total - 02/03/2026"));
    const QStringList lines = readback::lines(path);
    QCOMPARE(lines.at(1), QStringLiteral("Període: 02/03/2026 Generat: 10/03/2026 09:30"));
    // The last line is page 1's footer, so the whole report fits on one page.
    QCOMPARE(lines.last(), QStringLiteral("Branvel - Informe total - 02/03/2026 Pàgina 1"));
    // Without weights the summary has neither weight row (no "-" placeholders).
    QVERIFY(!lines.join('\n').contains(QStringLiteral("Pes inicial període")));
    QVERIFY(!lines.join('\n').contains(QStringLiteral("Pes final període")));
    QVERIFY(!lines.join('\n').contains(QStringLiteral("Canvi de pes")));
    // No week was marked good in this store.
    QVERIFY(lines.contains(QStringLiteral("Dies: M'ha costat 0 Setmanes bones 0")));
    QVERIFY(lines.contains(QStringLiteral("No hi ha registres de pes dins d'aquest període.")));
    QVERIFY(lines.contains(QStringLiteral("No hi ha mesures dins d'aquest període.")));
}

// Weights are stored but no day is, so the kcal and macro averages print "-" while the weight rows
// are still filled. 80.0 − 79.25 = 0.75 is an exact tie, which is why it shows the rounding.
void TestTotalReport::weights_without_days()
{
    Store s;
    s.repo->save_weight(QStringLiteral("2026-03-02"), 80.0);
    s.repo->save_weight(QStringLiteral("2026-03-09"), 79.25);
    const QString path = s.pdf(QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"));
    const QStringList lines = readback::lines(path);
    QVERIFY(lines.contains(QStringLiteral("Dies registrats 0 Dies <= objectiu 0")));
    QVERIFY(lines.contains(QStringLiteral("Mitjana kcal/dia - Pica-pica total 0 kcal")));
    QVERIFY(lines.contains(QStringLiteral("Proteïnes mitjanes - Hidrats mitjans -")));
    QVERIFY(lines.contains(QStringLiteral("Pes inicial període 80,0 kg Pes final període 79,2 kg")));  // 79.25 → 79.2
    QVERIFY(lines.contains(QStringLiteral("Canvi de pes -0,8 kg Registres de pes 2")));  // −0.75 → −0.8
    QVERIFY(lines.contains(QStringLiteral("No hi ha dies de menú guardats dins d'aquest període.")));
    QVERIFY(lines.contains(QStringLiteral("No hi ha aliments registrats dins d'aquest període.")));
    QVERIFY(lines.contains(QStringLiteral("09/03/2026 79,2 kg")));
    // With no saved day the detail section is left out entirely, and the report stays on one page.
    QVERIFY(!lines.contains(QStringLiteral("DETALL DELS MENÚS")));
    QCOMPARE(readback::pages(path), 1);
}

// Day 1 holds Aliment 01 to 25 at 101 to 125 g. Each of the next 69 days adds 101 g of Aliment 01,
// for 70 uses and 7070 g. The rest follow from 125 g down, and 01 plus 25…07 make 20 rows, which
// leaves out 06 and below.
void TestTotalReport::only_twenty_foods_and_repeated_header()
{
    Store s;
    // 25 different foods on the first day, each used once; grams decide the order.
    Meal meal;
    for (int i = 1; i <= 25; ++i)
        meal << food(QStringLiteral("Aliment %1").arg(i, 2, 10, QLatin1Char('0')), 100 + i, 10);
    s.repo->save_day(QStringLiteral("2026-01-01"), 1500, 3, {25, 40, 35}, QString(), 0, {meal, {}, {}});
    // Enough days for the daily table to continue on a second page.
    for (int d = 1; d < 70; ++d)
        s.repo->save_day(QDate(2026, 1, 1).addDays(d).toString(Qt::ISODate), 1500, 3, {25, 40, 35}, QString(), 0,
                         {{food(QStringLiteral("Aliment 01"), 101, 10)}, {}, {}});
    const QString path = s.pdf(QStringLiteral("2026-01-01"), QStringLiteral("2026-03-11"));

    const QStringList lines = readback::lines(path);
    const QStringList foods =
        between(lines, QStringLiteral("ALIMENTS MÉS UTILITZATS"), QStringLiteral("DETALL DELS MENÚS"));
    // The foods table may itself cross a page, so footers and every repeated header line are
    // dropped before counting.
    QStringList rows = without_footers(foods);
    rows.removeAll(QStringLiteral("Aliment Grup Vegades Grams totals"));
    QCOMPARE(rows.size(), 20);
    QCOMPARE(rows.first(), QStringLiteral("Aliment 01 Frutas 70 7070 g"));
    QCOMPARE(rows.at(1), QStringLiteral("Aliment 25 Frutas 1 125 g"));
    QCOMPARE(rows.last(), QStringLiteral("Aliment 07 Frutas 1 107 g"));
    QVERIFY(!rows.join('\n').contains(QStringLiteral("Aliment 06")));

    // The daily table's header opens page 2 again.
    const QStringList page2 = readback::lines(path, 2);
    // Seventy daily rows overflow page 1, and the table reopens page 2 with its header.
    QCOMPARE(page2.first(), QStringLiteral("Data Menjar Pica Total Objectiu Dif. Com ha anat"));
    QVERIFY(page2.last().endsWith(QStringLiteral("Pàgina 2")));
}

void TestTotalReport::unwritable_path()
{
    Store s;
    s.repo->save_weight(QStringLiteral("2026-03-02"), 80.0);
    // A folder where the file should go: the write must fail loudly.
    const QString path = s.dir.filePath(QStringLiteral("exports/informe.pdf"));
    // A directory now sits at the target file's path.
    QVERIFY(QDir().mkpath(path));
    QVERIFY_THROWS_EXCEPTION(std::exception, create_total_report_pdf(path, s.repo->period_report(
                                                                               QStringLiteral("2026-03-01"),
                                                                               QStringLiteral("2026-03-31"), FAR_TODAY),
                                                                     CREATED));
    // After the failure the directory is still there, neither replaced nor removed.
    QVERIFY(QFileInfo(path).isDir());
}

// The layout reports how far it is; answering false stops it and leaves the
// file that was there (or none) untouched.
void TestTotalReport::progress_and_cancel()
{
    Store s;
    for (int d = 0; d < 30; ++d)
        s.repo->save_day(QDate(2026, 1, 1).addDays(d).toString(Qt::ISODate), 1500, 3, {25, 40, 35}, QString(), 0,
                         {{food(QStringLiteral("Poma"), 150, 78)}, {}, {}});
    const PeriodReport report = s.repo->period_report(QStringLiteral("2026-01-01"), QStringLiteral("2026-01-30"), FAR_TODAY);
    const QString path = s.dir.filePath(QStringLiteral("exports/informe.pdf"));

    QList<int> seen;
    int total = -1;
    // The callback receives steps done and steps in all; true lets the layout go on.
    create_total_report_pdf(path, report, CREATED, [&](int done, int of) {
        seen << done;
        total = of;
        return true;
    });
    QVERIFY(total > 30 * 4);  // every day brings its own pieces
    QCOMPARE(seen.first(), 0);
    QCOMPARE(seen.last(), total);
    // One call per step from 0 to total inclusive, so total + 1 calls.
    QCOMPARE(seen.size(), total + 1);
    // If the file cannot be opened this gives an empty array, and the startsWith check below
    // fails.
    const QByteArray whole = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(whole.startsWith("%PDF"));

    int calls = 0;
    QVERIFY_THROWS_EXCEPTION(pdf::RenderCancelled,
                             create_total_report_pdf(path, report, CREATED, [&](int done, int of) {
                                 ++calls;
                                 // The callback refuses once half is reached: with of = 200 it
                                 // returns false at done = 100, and the write throws
                                 // RenderCancelled.
                                 return done < of / 2;
                             }));
    // The layout stopped before reaching every step.
    QVERIFY(calls < total);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file from the first run is still byte for byte the same.
    QCOMPARE(kept.readAll(), whole);
}

QTEST_MAIN(TestTotalReport)
#include "test_total_report.moc"
