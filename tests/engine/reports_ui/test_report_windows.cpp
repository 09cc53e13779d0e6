// The progress dashboard and the total report dialog over a real personal
// database; message boxes scripted, the chart checked on its painted pixels.
#include "common/fonts.h"
#include "common/message_box.h"
#include "engine/reports/dashboard.h"
#include "engine/reports/total_report_dialog.h"
#include "engine/reports/total_report_pdf.h"
#include "tests/support/modal.h"
#include "tests/support/store_fixture.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Builds an item with only its name, grams and kcal set; every other field keeps its default.
MenuItem food(const QString& name, double grams, double kcal)
{
    MenuItem it;
    it.name = name;
    it.grams = grams;
    it.kcal = kcal;
    return it;
}

// Today is fixed at 10/03/2026. day() stores the whole kcal as one item in the first of three
// meals, so the day's eaten figure equals kcal; the target defaults to 1500.
struct Fixture : StoreFixture {
    Fixture() : StoreFixture(QDateTime(QDate(2026, 3, 10), QTime(9, 30))) {}
    void day(const QString& iso, double kcal, int pica = 0, int target = 1500)
    {
        repo->save_day(iso, target, 3, {25, 40, 35}, QString(), pica, {{food(QStringLiteral("Poma"), 100, kcal)}, {}, {}});
    }
};

// Puts one weight on each consecutive day from 01/03/2026, which is why every chart starts at
// "01/03".
ProgressSummary weights_summary(const QList<double>& kilos)
{
    ProgressSummary s;
    for (int i = 0; i < kilos.size(); ++i)
        s.weights << WeightRow{QDate(2026, 3, 1).addDays(i).toString(Qt::ISODate), kilos[i]};
    return s;
}

}  // namespace

class TestReportWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { register_font_substitutes(); }

    void cards_without_weights();
    void cards_with_weights();
    void last_fifteen_days();
    void chart_geometry_data();
    void chart_geometry();
    void chart_drawn_after_opening();
    void chart_with_one_weight_draws_the_hint();
    void report_button_opens_the_dialog();

    void no_records_for_the_report();
    void dialog_starts_with_the_bounds();
    void long_report_can_be_cancelled();
    void dialog_dates_data();
    void dialog_dates();
    void failed_write_is_logged();
    void export_writes_the_period();
    void planned_days_stay_out_of_the_default_period();
};

void TestReportWindows::cards_without_weights()
{
    Fixture f;
    // The 100 of pica-pica adds to the 1400 eaten, so the fourth card shows 1500 and its detail
    // shows the 100 accumulated.
    f.day(QStringLiteral("2026-03-02"), 1400, 100);
    auto* window = open_report(nullptr, f.ctx, *f.repo);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Branvel - Progrés"));
    const QStringList values = {window->card_values[0]->text(), window->card_values[1]->text(),
                                window->card_values[2]->text(), window->card_values[3]->text()};
    QCOMPARE(values, QStringList({QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("1"), QStringLiteral("1500")}));
    const QStringList details = {window->card_details[0]->text(), window->card_details[1]->text(),
                                 window->card_details[2]->text(), window->card_details[3]->text()};
    QCOMPARE(details, QStringList({QStringLiteral("Sense pesos registrats"),
                                   QStringLiteral("Calen registres separats almenys 7 dies"),
                                   QStringLiteral("≤ objectiu: 1"), QStringLiteral("Pica-pica acumulat: 100 kcal")}));
    // With no feedback and no weights, every rating counts 0 and the 30-day change stays "—".
    QCOMPARE(window->ratings_lbl->text(),
             QStringLiteral("🟢 Bé: 0\n\n🟡 He tingut gana: 0\n\n🔴 M'ha costat: 0\n\nCanvi 30 dies: —"));
    delete window;
}

void TestReportWindows::cards_with_weights()
{
    Fixture f;
    f.repo->save_weight(QStringLiteral("2026-02-01"), 84.0);
    f.repo->save_weight(QStringLiteral("2026-03-01"), 81.5);
    f.repo->save_weight(QStringLiteral("2026-03-05"), 81.2);
    f.repo->save_weight(QStringLiteral("2026-03-12"), 80.7);
    f.day(QStringLiteral("2026-03-02"), 1300);
    f.day(QStringLiteral("2026-03-03"), 1700.5);
    f.repo->set_day_feedback(QStringLiteral("2026-03-02"), QStringLiteral("Bé"));
    f.repo->set_day_feedback(QStringLiteral("2026-03-03"), QStringLiteral("He tingut gana"));

    auto* window = open_report(nullptr, f.ctx, *f.repo);
    // The 12/03 weight lies after the fixture's today (10/03), yet it is the one shown. Total
    // change: 80.7 − 84.0 = −3.3.
    QCOMPARE(window->card_values[0]->text(), QStringLiteral("80,7 kg"));
    QCOMPARE(window->card_details[0]->text(), QStringLiteral("Canvi total: -3,3 kg"));
    // 12/03 against the last weight on or before 05/03; against 10/02 for 30 days.
    QCOMPARE(window->card_values[1]->text(), QStringLiteral("-0,5 kg"));
    // Two eaten days, of which only the 1300 one is at or below its 1500 target.
    QCOMPARE(window->card_values[2]->text(), QStringLiteral("2"));
    QCOMPARE(window->card_details[2]->text(), QStringLiteral("≤ objectiu: 1"));
    QCOMPARE(window->card_values[3]->text(), QStringLiteral("1500"));  // 1500.25 → 1500
    // The 30-day change compares 80.7 with 84.0, the last weight on or before 10/02: −3.3.
    QCOMPARE(window->ratings_lbl->text(),
             QStringLiteral("🟢 Bé: 1\n\n🟡 He tingut gana: 1\n\n🔴 M'ha costat: 0\n\nCanvi 30 dies: -3,3 kg"));
    delete window;
}

void TestReportWindows::last_fifteen_days()
{
    Fixture f;
    // Seventeen days from 01/02. Day d eats 1000 + d + 0.5 against a target of 1400 + d, so every
    // eaten figure ends in .5 and shows how the table rounds.
    for (int d = 0; d < 17; ++d) f.day(QDate(2026, 2, 1).addDays(d).toString(Qt::ISODate), 1000 + d + 0.5, 0, 1400 + d);
    f.repo->set_day_feedback(QStringLiteral("2026-02-17"), QStringLiteral("M'ha costat"));
    auto* window = open_report(nullptr, f.ctx, *f.repo);
    QTableWidget* table = window->days_table;
    // Only the 15 newest of the 17 days are listed, newest first, so 01/02 and 02/02 drop out.
    QCOMPARE(table->rowCount(), 15);
    auto row = [table](int r) {
        QStringList out;
        for (int c = 0; c < 4; ++c) out << table->item(r, c)->text();
        return out;
    };
    // Columns are date, eaten, target and rating. Halves go to the even neighbour, as 1002.5 →
    // 1002 in the last row also shows.
    QCOMPARE(row(0), QStringList({"17/02/2026", "1016", "1416", "M'ha costat"}));  // 1016.5 → 1016
    QCOMPARE(row(1), QStringList({"16/02/2026", "1016", "1415", "—"}));           // 1015.5 → 1016
    QCOMPARE(row(14), QStringList({"03/02/2026", "1002", "1402", "—"}));
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Com ha anat"));
    delete window;
}

void TestReportWindows::chart_geometry_data()
{
    QTest::addColumn<QList<double>>("kilos");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QString>("hi_text");
    // The margin kept around the weights is half a kilo, or 15 % of the spread when that is
    // larger. For 80 and 81, 15 % of 1 is 0.15, so 0.5 is kept. For 80–90, 15 % of 10 is 1.5,
    // giving 78.5 and 91.5.
    QTest::newRow("two equal weights") << QList<double>{80.0, 80.0} << 79.5 << 80.5 << "80,5 kg";
    QTest::newRow("small spread keeps half a kilo") << QList<double>{80.0, 81.0} << 79.5 << 81.5 << "81,5 kg";
    QTest::newRow("wide spread adds 15 %") << QList<double>{90.0, 80.0, 85.0} << 78.5 << 91.5 << "91,5 kg";
}

void TestReportWindows::chart_geometry()
{
    QFETCH(QList<double>, kilos);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QString, hi_text);
    const ProgressSummary s = weights_summary(kilos);
    // The 300 × 100 asked for is raised to the 500 × 250 checked below.
    const ProgressChartLayout chart = progress_chart_layout(s.weights, 300, 100);  // below the minimum size
    QCOMPARE(chart.width, 500);
    QCOMPARE(chart.height, 250);
    QVERIFY(chart.enough);
    QCOMPARE(chart.lo, lo);
    QCOMPARE(chart.hi, hi);
    QCOMPARE(chart.hi_text, hi_text);
    // The first point sits 45 px in from the left and the last 20 px in from the right edge.
    QCOMPARE(chart.points.first().x(), 45.0);
    QCOMPARE(chart.points.last().x(), 500.0 - 20);
    for (int i = 0; i < kilos.size(); ++i)
        QCOMPARE(chart.points[i].y(), 12 + (250.0 - 46) * (hi - kilos[i]) / (hi - lo));
    QCOMPARE(chart.first_date, QStringLiteral("01/03"));
    if (kilos.size() == 2 && kilos[0] == kilos[1]) {
        // A flat line exactly in the middle of the plot.
        QCOMPARE(chart.points[0].y(), 12 + 204.0 / 2);
        QCOMPARE(chart.points[1].y(), chart.points[0].y());
    }
}

void TestReportWindows::chart_drawn_after_opening()
{
    Fixture f;
    f.repo->save_weight(QStringLiteral("2026-03-01"), 80.0);
    f.repo->save_weight(QStringLiteral("2026-03-08"), 80.0);
    auto* window = open_report(nullptr, f.ctx, *f.repo);
    // The chart is not drawn the moment the window opens. QTRY_VERIFY keeps the event loop turning
    // until it is.
    QVERIFY(!window->chart->drawn());
    QTRY_VERIFY(window->chart->drawn());
    QCOMPARE(window->chart->weights().size(), 2);

    // Painted: the flat blue line across the middle, the grey axis below it.
    const ProgressChartLayout layout = window->chart->layout_now();
    const QImage image = window->chart->grab().toImage();
    // Rounded to the nearest pixel row so the sample lands on the line itself.
    const int mid_y = int(std::lround(layout.points[0].y()));
    const int mid_x = int((layout.points[0].x() + layout.points[1].x()) / 2);
    QCOMPARE(image.pixelColor(mid_x, mid_y), QColor(QStringLiteral("#235FA7")));
    // Six pixels above the line is plain background.
    QCOMPARE(image.pixelColor(mid_x, mid_y - 6), QColor(Qt::white));
    const int axis_y = layout.height - 28;
    // The axis row, 28 px above the bottom, is only checked when it falls inside the grabbed
    // image.
    if (axis_y < image.height()) QVERIFY(image.pixelColor(mid_x, axis_y) != QColor(Qt::white));
    delete window;
}

void TestReportWindows::chart_with_one_weight_draws_the_hint()
{
    // A bare chart drawn directly, with no dashboard around it.
    ProgressChart chart;
    chart.resize(600, 300);
    draw_progress_chart(&chart, weights_summary({80.0}).weights);
    // A single weight is not enough for a line.
    QVERIFY(!chart.layout_now().enough);
    const QImage image = chart.grab().toImage();
    // Only the grey hint in the middle: no blue anywhere.
    bool blue = false, grey_text = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strongly blue pixels would mean a line or point had been painted.
            if (c.blue() > 150 && c.red() < 80) blue = true;
            // Any non-white pixel within 15 rows of y = 150, the middle of the 300 px height,
            // counts as the hint text.
            if (c != QColor(Qt::white) && std::abs(y - 150) < 15) grey_text = true;
        }
    QVERIFY(!blue);
    QVERIFY(grey_text);
}

void TestReportWindows::report_button_opens_the_dialog()
{
    Fixture f;
    f.day(QStringLiteral("2026-03-02"), 1400);
    auto* window = open_report(nullptr, f.ctx, *f.repo);
    bool seen = false;
    QString title;
    // Armed before the click, since the click is what opens the dialog. The handler reads the
    // title and rejects the dialog if it is still open.
    on_next_modal<QDialog>([&title](QDialog* d) { title = d->windowTitle(); }, &seen, ModalEnd::reject_if_open);
    window->report_button->click();
    QVERIFY(seen);
    QCOMPARE(title, QStringLiteral("Branvel - Informe total"));
    delete window;
}

void TestReportWindows::no_records_for_the_report()
{
    Fixture f;
    // With an empty store, only an information box appears.
    open_total_report_dialog(nullptr, f.ctx, *f.repo);
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Information);
    QCOMPARE(Messages::shown().first().title, QStringLiteral("Informe total"));
    QCOMPARE(Messages::shown().first().text, QStringLiteral("Encara no hi ha dades guardades per poder fer l'informe."));
}

// A report expected to take more than about half a second shows its
// progress, and its cancel button gives it up: no file, no box, the dates stay for another try.
void TestReportWindows::long_report_can_be_cancelled()
{
    Fixture f;
    const QDate first(2025, 1, 1);
    Meal meal;
    // 25 items a day over 500 days gives 12,500 items, enough for the report to run long and show
    // its progress dialog.
    for (int i = 0; i < 25; ++i) meal << food(QStringLiteral("Aliment %1").arg(i), 50 + i, 60);
    for (int d = 0; d < 500; ++d)
        f.repo->save_day(first.addDays(d).toString(Qt::ISODate), 1500, 3, {25, 40, 35}, QStringLiteral("Nota"), 0,
                         {meal, {}, {}});
    const QString last = first.addDays(499).toString(Qt::ISODate);
    TotalReportDialog dialog(nullptr, f.ctx, *f.repo, first.toString(Qt::ISODate), last);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QString label, button;
    // Every 20 ms while create_pdf runs, any visible progress dialog has its label and button text
    // saved and is then cancelled.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&]() {
        for (QProgressDialog* progress : dialog.findChildren<QProgressDialog*>()) {
            // Skipping dialogs already cancelled means each one is cancelled just once.
            if (!progress->isVisible() || progress->wasCanceled()) continue;
            label = progress->labelText();
            if (auto* cancel = progress->findChild<QPushButton*>()) button = cancel->text();
            progress->cancel();
        }
    });
    watch.start();
    // A cancelled report returns false.
    QVERIFY(!dialog.create_pdf());
    QCOMPARE(label, QStringLiteral("S'està creant l'informe total..."));
    QCOMPARE(button, QStringLiteral("Cancel·la"));
    QVERIFY(Messages::shown().isEmpty());
    QVERIFY(dialog.isVisible());
    QVERIFY(!QFileInfo::exists(
        QDir(f.ctx.export_dir).filePath(total_report_file_name(first.toString(Qt::ISODate), last))));
}

void TestReportWindows::dialog_starts_with_the_bounds()
{
    Fixture f;
    // Measurements give the earliest record (05/01) and a weight the latest (04/03), so the bounds
    // come from two different kinds of record.
    f.repo->save_measurements(QStringLiteral("2026-01-05"), 90, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    f.day(QStringLiteral("2026-02-10"), 1400);
    f.repo->save_weight(QStringLiteral("2026-03-04"), 80.0);

    TotalReportDialog dialog(nullptr, f.ctx, *f.repo, QStringLiteral("2026-01-05"), QStringLiteral("2026-03-04"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.from_edit->text(), QStringLiteral("05/01/2026"));
    QCOMPARE(dialog.to_edit->text(), QStringLiteral("04/03/2026"));
    QVERIFY(dialog.from_edit->hasFocus());
    // The whole first date is selected, so typing replaces it.
    QCOMPARE(dialog.from_edit->selectedText(), QStringLiteral("05/01/2026"));
    bool found = false;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Registres disponibles: 05/01/2026  -  04/03/2026")) found = true;
    QVERIFY(found);

    // Return walks to the second date; "TOT EL PERÍODE" puts both back.
    dialog.from_edit->setText(QStringLiteral("1/2/2026"));
    // Return in the first field only moves on; the dialog stays open and no report is made.
    QTest::keyClick(dialog.from_edit, Qt::Key_Return);
    QVERIFY(dialog.to_edit->hasFocus());
    QVERIFY(dialog.isVisible());
    // Restores the 05/01 bound over the typed 1/2/2026 and returns focus to the first field.
    dialog.whole_period();
    QCOMPARE(dialog.from_edit->text(), QStringLiteral("05/01/2026"));
    QVERIFY(dialog.from_edit->hasFocus());

    // Return in the second date creates the report of the whole period.
    QTest::keyClick(dialog.to_edit, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The file name uses the ISO form of both bounds.
    QVERIFY(QFileInfo::exists(QDir(f.ctx.export_dir).filePath(QStringLiteral("informe_total_2026-01-05_a_2026-03-04.pdf"))));
}

void TestReportWindows::dialog_dates_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // Short day and month are accepted and the spaces around the second date are ignored. An ISO
    // date, a 30 February and reversed dates are refused with warnings, and January 2025 holds no
    // records.
    QTest::newRow("short dates") << "1/2/2026" << " 28/2/2026 " << int(Messages::Kind::OpenFile)
                                 << "informe_total_2026-02-01_a_2026-02-28.pdf";
    QTest::newRow("one day") << "10/02/2026" << "10/02/2026" << int(Messages::Kind::OpenFile)
                             << "informe_total_2026-02-10_a_2026-02-10.pdf";
    QTest::newRow("iso date") << "2026-02-01" << "28/02/2026" << int(Messages::Kind::Warning)
                              << "Escriu les dates com dd/mm/aaaa.";
    QTest::newRow("impossible day") << "30/02/2026" << "28/02/2026" << int(Messages::Kind::Warning)
                                    << "Escriu les dates com dd/mm/aaaa.";
    QTest::newRow("start after end") << "28/02/2026" << "01/02/2026" << int(Messages::Kind::Warning)
                                     << "La data DES DE no pot ser posterior a la data FINS A.";
    QTest::newRow("nothing stored") << "01/01/2025" << "31/01/2025" << int(Messages::Kind::Information)
                                    << "No hi ha registres guardats dins d'aquest període.";
}

void TestReportWindows::dialog_dates()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, kind);
    QFETCH(QString, text);
    Fixture f;
    f.day(QStringLiteral("2026-02-10"), 1400);
    TotalReportDialog dialog(nullptr, f.ctx, *f.repo, QStringLiteral("2026-02-10"), QStringLiteral("2026-02-10"));
    dialog.show();
    dialog.from_edit->setText(from);
    dialog.to_edit->setText(to);
    // A report is expected only for OpenFile rows; that message's text is then the full path of
    // the new file.
    const bool created = kind == int(Messages::Kind::OpenFile);
    QCOMPARE(dialog.create_pdf(), created);
    QCOMPARE(Messages::shown().size(), 1);
    const Messages::Shown shown = Messages::shown().first();
    QCOMPARE(int(shown.kind), kind);
    if (created) {
        const QString path = QDir(f.ctx.export_dir).filePath(text);
        QCOMPARE(shown.text, path);
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    } else {
        QCOMPARE(shown.title, QStringLiteral("Informe total"));
        QCOMPARE(shown.text, text);
        QVERIFY(dialog.isVisible());
        // A refused period leaves the export folder with no files.
        QVERIFY(QDir(f.ctx.export_dir).entryList(QDir::Files).isEmpty());
    }
}

void TestReportWindows::failed_write_is_logged()
{
    Fixture f;
    f.day(QStringLiteral("2026-02-10"), 1400);
    // A folder already sits where the PDF should go.
    QVERIFY(QDir(f.ctx.export_dir).mkpath(QStringLiteral("informe_total_2026-02-10_a_2026-02-10.pdf")));
    TotalReportDialog dialog(nullptr, f.ctx, *f.repo, QStringLiteral("2026-02-10"), QStringLiteral("2026-02-10"));
    dialog.show();
    QVERIFY(!dialog.create_pdf());
    QVERIFY(dialog.isVisible());
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Error);
    QCOMPARE(Messages::shown().first().title, QStringLiteral("Informe total"));
    QVERIFY(Messages::shown().first().text.startsWith(QStringLiteral("No s'ha pogut crear el PDF.\n\n")));
    // More than 30 characters means a detail follows the fixed first sentence.
    QVERIFY(Messages::shown().first().text.size() > 30);
    const QString log = test_env::read_text(f.ctx.error_log);
    // The failure is also written to the error log under the informe_total_pdf tag.
    QVERIFY2(log.contains(QStringLiteral("] informe_total_pdf: ")), qPrintable(log));
}

// "EXPORTAR": four CSV files and a workbook in `exports`, named after the
// period, the food file holding the eaten day's item only; the dialog stays.
void TestReportWindows::export_writes_the_period()
{
    Fixture f;
    f.day(QStringLiteral("2026-03-02"), 1400);
    f.day(QStringLiteral("2026-03-12"), 700);  // planned: after the fixture's today
    // The dialog opens with the 02/03–10/03 bounds, but both fields are then widened to the whole
    // of March.
    TotalReportDialog dialog(nullptr, f.ctx, *f.repo, QStringLiteral("2026-03-02"), QStringLiteral("2026-03-10"));
    dialog.show();
    dialog.from_edit->setText(QStringLiteral("01/03/2026"));
    dialog.to_edit->setText(QStringLiteral("31/03/2026"));
    // Exporting returns true and, unlike a created PDF, keeps the dialog open.
    QVERIFY(dialog.export_period());
    QVERIFY(dialog.isVisible());
    QStringList names;
    for (const QString& path : dialog.exported_paths) names << QFileInfo(path).fileName();
    const QString stem = QStringLiteral("branvel_2026-03-01_a_2026-03-31");
    QCOMPARE(names, (QStringList{stem + "_aliments.csv", stem + "_dies.csv", stem + "_pesos.csv",
                                 stem + "_mesures.csv", stem + ".xlsx"}));
    for (const QString& path : dialog.exported_paths) QVERIFY(QFileInfo(path).isFile());
    // Lines end in CRLF; empty parts are skipped, so a final line break adds no entry.
    const QStringList food_lines =
        test_env::read_text(QDir(f.ctx.export_dir).filePath(stem + "_aliments.csv")).split(QStringLiteral("\r\n"),
                                                                                           Qt::SkipEmptyParts);
    // A header plus the one item of 02/03, although the planned 12/03 also lies inside March.
    QCOMPARE(food_lines.size(), 2);
    // Date, the first meal's name, item name, an empty field, 100 g and 1400 kcal.
    QVERIFY(food_lines[1].startsWith(QStringLiteral("2026-03-02,ESMORZAR,Poma,,100,1400,")));
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().title, QStringLiteral("Exportar"));
    QVERIFY(Messages::shown().first().text.contains(stem + ".xlsx"));

    // Wrong dates are refused as the PDF refuses them, and nothing is written.
    Messages::clear();
    dialog.from_edit->setText(QStringLiteral("31/03/2026"));
    dialog.to_edit->setText(QStringLiteral("01/03/2026"));
    QVERIFY(!dialog.export_period());
    QCOMPARE(Messages::shown().first().text, QStringLiteral("La data DES DE no pot ser posterior a la data FINS A."));
}

// A week planned ahead is not part of "all the records": the default period
// ends today, and the dialog says which days count.
void TestReportWindows::planned_days_stay_out_of_the_default_period()
{
    Fixture f;
    f.day(QStringLiteral("2026-03-02"), 1400);
    // Seven days, 11–17 March, lie after today and count as planned.
    for (int d = 11; d <= 17; ++d) f.day(QStringLiteral("2026-03-%1").arg(d), 1500);
    bool seen = false;
    QString to;
    QString intro;
    // Armed before the call below opens the dialog. It saves the second date and any label that
    // mentions planned days, then rejects the dialog.
    on_next_modal<TotalReportDialog>(
        [&](TotalReportDialog* d) {
            to = d->to_edit->text();
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->text().contains(QStringLiteral("planificats"))) intro = l->text();
        },
        &seen, ModalEnd::reject_if_open);
    open_total_report_dialog(nullptr, f.ctx, *f.repo);
    QVERIFY(seen);
    // The default period ends at the last record on or before today, 02/03, not at 17/03.
    QCOMPARE(to, QStringLiteral("02/03/2026"));
    QVERIFY(!intro.isEmpty());
}

QTEST_MAIN(TestReportWindows)
#include "test_report_windows.moc"
