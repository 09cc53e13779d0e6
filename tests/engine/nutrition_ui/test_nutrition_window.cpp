// The nutrition control window over a real cartridge and a real personal
// database: the table filled from a period, the two editors and the
// double-click dispatch. The period calculation has its own test beside the
// other nutrition logic.
#include "common/fonts.h"
#include "common/message_box.h"
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/foundation/dates.h"
#include "engine/store/eaten_days.h"
#include "engine/nutrition/nutrition_lab_dialog.h"
#include "engine/nutrition/nutrition_reference_dialog.h"
#include "engine/nutrients/nutrition_rules.h"
#include "engine/nutrition/nutrition_window.h"
#include "tests/support/nutrition_fixture.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>

namespace {

using namespace nutrition_fixture;

// Switches the message boxes to scripted mode for as long as the fixture lives, so each warning or
// error is recorded and read back through Messages::shown(); the destructor clears that record so
// no message counts over into the next test.
struct Fixture : Ground {
    Fixture() { Messages::set_scripted(true); }
    ~Fixture() { Messages::clear(); }

    // The third member is a callback that returns a copy of screen at each call, so edits made to
    // f.screen after the window is built are what the window sees when it next asks; because it
    // captures this, the fixture must outlive any window built from these inputs.
    NutritionInputs inputs()
    {
        return {&ctx, repo.get(), [this]() { return screen; }};
    }
};

// Linear search on ref_key that returns the first matching row, or -1 when no row has the key;
// callers use the result directly as a table row index.
int index_of(const QList<NutritionRow>& rows, const QString& key)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].ref_key == key) return i;
    return -1;
}

// Keeps only warnings and errors from the recorded messages, so a test can require a quiet run
// without counting any other kind of message.
QList<Messages::Shown> warnings()
{
    QList<Messages::Shown> out;
    for (const auto& s : Messages::shown())
        if (s.kind == Messages::Kind::Warning || s.kind == Messages::Kind::Error) out << s;
    return out;
}

}  // namespace

// Each test slot builds its own Fixture, so no saved day or recorded message carries over from one
// test to the next; each *_data slot feeds the test of the same name one row at a time.
class TestNutritionWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, ahead of any window being built.
    void initTestCase() { register_font_substitutes(); }

    void seven_calendar_days_four_recorded();
    void no_recorded_day();
    void unreadable_cartridge_keeps_the_table();
    void window_dates_data();
    void window_dates();
    void period_buttons();
    void sodium_reference_and_original_value();
    void reference_editor_checks_data();
    void reference_editor_checks();
    void reference_editor_starts_from_general_reference();
    void iron_blood_test();
    void lab_editor_checks_data();
    void lab_editor_checks();
    void double_click_dispatch_data();
    void double_click_dispatch();
};

void TestNutritionWindow::seven_calendar_days_four_recorded()
{
    Fixture f;
    // Four recorded days inside the seven-day window ending 10/03/2026 (04, 06, 08 and 09 March),
    // each with item "1" at 100 in the first meal and 10 as the last argument, matching the second
    // row's 4 × 10 = 40 total and 10 a day checked below.
    for (const char* day : {"2026-03-04", "2026-03-06", "2026-03-08", "2026-03-09"})
        f.save(QString::fromLatin1(day), {{item("1", 100)}, {}, {}}, 10);
    f.screen.items = DayMenu(3);

    // Built with no parent, so the test owns the window and deletes it at the end.
    auto* window = open_nutrition_control(nullptr, f.inputs());
    // The default period ends on 10/03/2026 and runs seven calendar days back, counting both ends:
    // 10 − 6 = 4 March.
    QCOMPARE(window->start_edit->text(), QStringLiteral("04/03/2026"));
    QCOMPARE(window->end_edit->text(), QStringLiteral("10/03/2026"));
    // Seven calendar days but only four with a record, and both counts appear in the summary.
    QCOMPARE(window->summary_lbl->text(),
             QStringLiteral("Període: 04/03/2026 → 10/03/2026  ·  7 dies de calendari  ·  4 dies amb menú/registre"));
    QVERIFY(window->explain_lbl->text().startsWith(eaten_day_rule_text()));
    QVERIFY(window->explain_lbl->text().contains(QStringLiteral("La mitjana es divideix pels dies realment")));
    // The same 42-row count is expected in window_dates, which has a single saved day.
    QCOMPARE(window->table->rowCount(), 42);

    // Totals over the four days, averages divided by 4 (not by 7).
    QCOMPARE(window->table->item(0, 1)->text(), QStringLiteral("Energia del menú"));
    // Menu energy: 160 kcal over the four days gives 160 / 4 = 40 a day; dividing by the seven
    // calendar days would have given about 22.9.
    QCOMPARE(window->table->item(0, 2)->text(), QStringLiteral("160 kcal"));
    QCOMPARE(window->table->item(0, 3)->text(), QStringLiteral("40 kcal"));
    // Second row: 40 kcal total and 10 a day, with "—" where there is no reference.
    QCOMPARE(window->table->item(1, 2)->text(), QStringLiteral("40 kcal"));
    QCOMPARE(window->table->item(1, 3)->text(), QStringLiteral("10 kcal"));
    QCOMPARE(window->table->item(1, 4)->text(), QStringLiteral("—"));
    // The third row adds the two totals, 160 + 40 = 200, and prints its reference range with the
    // dot as thousands separator and an en dash between the limits.
    QCOMPARE(window->table->item(2, 2)->text(), QStringLiteral("200 kcal"));
    QCOMPARE(window->table->item(2, 4)->text(), QStringLiteral("1.425–1.575 kcal"));
    QCOMPARE(window->table->item(2, 5)->text(), QStringLiteral("REVISAR"));

    // Looked up by key rather than by a fixed index, so added or reordered rows do not shift this
    // check.
    const int vitc = index_of(window->rows(), QStringLiteral("VitC_mg"));
    QCOMPARE(window->table->item(vitc, 0)->text(), QStringLiteral("VITAMINES"));
    // 400,0 mg over four days gives 100,0 mg a day against a lower bound of 80,00, hence BÉ;
    // amounts use the decimal comma with one decimal, the reference with two.
    QCOMPARE(window->table->item(vitc, 2)->text(), QStringLiteral("400,0 mg"));
    QCOMPARE(window->table->item(vitc, 3)->text(), QStringLiteral("100,0 mg"));
    QCOMPARE(window->table->item(vitc, 4)->text(), QStringLiteral("≥ 80,00 mg"));
    QCOMPARE(window->table->item(vitc, 5)->text(), QStringLiteral("BÉ"));
    QCOMPARE(window->table->item(vitc, 6)->text(), QStringLiteral("—"));
    QCOMPARE(window->table->item(vitc, 7)->text(), QStringLiteral("100%"));
    // Status colours: the BÉ cell is green text on green; the first cell of the REVISAR row is
    // tinted red, while the row with no reference keeps a white background with slate text.
    QCOMPARE(window->table->item(vitc, 5)->background().color(), QColor(QStringLiteral("#EAF7EE")));
    QCOMPARE(window->table->item(vitc, 5)->foreground().color(), QColor(QStringLiteral("#166534")));
    QCOMPARE(window->table->item(2, 0)->background().color(), QColor(QStringLiteral("#FDECEC")));
    QCOMPARE(window->table->item(1, 0)->background().color(), QColor(Qt::white));
    QCOMPARE(window->table->item(1, 0)->foreground().color(), QColor(QStringLiteral("#334155")));
    // Four days of well-formed data must raise no warning or error.
    QCOMPARE(warnings().size(), 0);
    delete window;
}

void TestNutritionWindow::no_recorded_day()
{
    Fixture f;
    // The screen's day moves to 1 April, and this fixture has saved nothing, so the default period
    // holds no recorded day.
    f.screen.date = QDate(2026, 4, 1);
    NutritionWindow window(nullptr, f.inputs());
    // An empty period is not a refusal: calculate() returns true, leaves the table with no rows
    // and the explanation blank.
    QVERIFY(window.calculate());
    QCOMPARE(window.table->rowCount(), 0);
    QCOMPARE(window.summary_lbl->text(), QStringLiteral("No hi ha cap dia registrat en aquest període."));
    QCOMPARE(window.explain_lbl->text(), QString());
}

void TestNutritionWindow::unreadable_cartridge_keeps_the_table()
{
    Fixture f;
    f.save(QStringLiteral("2026-03-09"), {{item("1", 100)}, {}, {}});
    NutritionWindow window(nullptr, f.inputs());
    QVERIFY(window.calculate());
    // Snapshot of the first total, compared after the refused recalculation.
    const QString before = window.table->item(0, 2)->text();

    // Items without a stored snapshot must be read from a cartridge that
    // lacks a nutrient column: the calculation is refused, nothing half-done.
    {
        // The block scope closes this database handle before the window reads the same file again.
        SQLite::Database db = sqlite_util::open(f.ctx.app_db);
        // With an empty snapshot, each saved item has to be recomputed from the cartridge in
        // ctx.food_db.
        db.exec("UPDATE meal_items SET nutrition_json = ''");
    }
    // The temporary folder lives to the end of the function, since the broken cartridge inside it
    // stays in use.
    QTemporaryDir other;
    fixture::CartridgeSpec broken;
    broken.foods = {fixture::food(QStringLiteral("1"), QStringLiteral("Naranja"), QStringLiteral("Frutas"), 40)};
    broken.drop_columns = {QStringLiteral("VitC_mg")};
    // Swaps the window's cartridge for one built without the VitC_mg column.
    f.ctx.food_db = fixture::build_cartridge(other.path(), broken);
    f.save(QStringLiteral("2026-03-10"), {{item("1", 100)}, {}, {}});  // changes the totals if it were used
    // Refused: false is returned and exactly one error is recorded, naming the missing column
    // under the window's title.
    QVERIFY(!window.calculate());
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Error);
    QCOMPARE(Messages::shown().first().title, QStringLiteral("Control nutricional"));
    QVERIFY(Messages::shown().first().text.contains(QStringLiteral("VitC_mg")));
    // The table still shows the earlier result, not a partly updated one.
    QCOMPARE(window.table->item(0, 2)->text(), before);
}

void TestNutritionWindow::window_dates_data()
{
    // start and end are typed into the two edits; an empty warning means the dates must be
    // accepted.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("warning");
    // Single-digit day and month are accepted and surrounding blanks trimmed; ISO dates,
    // impossible days such as 31 February, two-digit years and empty text share one warning, while
    // an end before the start gets its own, and a one-day period is valid.
    QTest::newRow("short day and month") << "1/3/2026" << " 10/03/2026 " << "";
    QTest::newRow("one day") << "10/03/2026" << "10/03/2026" << "";
    QTest::newRow("iso date") << "2026-03-01" << "10/03/2026" << "Escriu les dates com dd/mm/aaaa.";
    QTest::newRow("no such day") << "31/02/2026" << "10/03/2026" << "Escriu les dates com dd/mm/aaaa.";
    QTest::newRow("two-digit year") << "01/03/26" << "10/03/2026" << "Escriu les dates com dd/mm/aaaa.";
    QTest::newRow("empty") << "" << "10/03/2026" << "Escriu les dates com dd/mm/aaaa.";
    QTest::newRow("end before start") << "10/03/2026" << "09/03/2026"
                                      << "La data final no pot ser anterior a la inicial.";
}

void TestNutritionWindow::window_dates()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, warning);
    Fixture f;
    // One saved day, shown on screen as well, gives a first calculation to compare against.
    f.save(QStringLiteral("2026-03-10"), {{item("1", 100)}, {}, {}});
    f.screen.items = {{item("1", 100)}, {}, {}};  // the screen shows the saved day
    NutritionWindow window(nullptr, f.inputs());
    QVERIFY(window.calculate());
    const QString before = window.summary_lbl->text();
    // Drops whatever the baseline calculation recorded, so only the message caused by the edited
    // dates is counted.
    Messages::clear();
    window.start_edit->setText(start);
    window.end_edit->setText(end);
    // calculate() returns true exactly when no warning is expected.
    QCOMPARE(window.calculate(), warning.isEmpty());
    if (warning.isEmpty()) {
        QCOMPARE(Messages::shown().size(), 0);
        // The summary echoes the start in canonical form: "1/3/2026" goes through parse_dmy and is
        // shown as "01/03/2026".
        QVERIFY(window.summary_lbl->text().startsWith(QStringLiteral("Període: ") + parse_dmy(start)->toString("dd/MM/yyyy")));
    } else {
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Warning);
        QCOMPARE(Messages::shown().first().title, QStringLiteral("Control nutricional"));
        QCOMPARE(Messages::shown().first().text, warning);
        // The table stays as it was.
        QCOMPARE(window.summary_lbl->text(), before);
        QCOMPARE(window.table->rowCount(), 42);
    }
}

void TestNutritionWindow::period_buttons()
{
    Fixture f;
    // Three saved days: one far back in November 2025 for the whole-period button, then 1 and 10
    // March 2026.
    f.save(QStringLiteral("2025-11-20"), {{item("1", 100)}, {}, {}});
    f.save(QStringLiteral("2026-03-01"), {{item("1", 100)}, {}, {}});
    f.save(QStringLiteral("2026-03-10"), {{item("1", 100)}, {}, {}});
    f.screen.items = {{item("1", 100)}, {}, {}};  // the screen shows the saved day
    NutritionWindow window(nullptr, f.inputs());
    // Each case pairs a button action with the start date it must produce; all run in turn on one
    // window, so each must set the start by itself, whatever the previous case left.
    struct Case {
        std::function<void()> press;
        QString start;
    };
    // Ending on 10/03/2026 inclusive: 1 day starts on 10/03, 7 days on 10 − 6 = 04/03, 30 days
    // goes 29 days back through the 28 days of February 2026 to 09/02, and the whole period starts
    // on the earliest saved day, 20/11/2025.
    const QList<Case> cases = {
        {[&]() { window.set_period_days(1); }, QStringLiteral("10/03/2026")},
        {[&]() { window.set_period_days(7); }, QStringLiteral("04/03/2026")},
        {[&]() { window.set_period_days(30); }, QStringLiteral("09/02/2026")},
        {[&]() { window.set_whole_period(); }, QStringLiteral("20/11/2025")},
    };
    for (const Case& c : cases) {
        c.press();
        QCOMPARE(window.start_edit->text(), c.start);
        // The end stays on 10/03/2026 for every button.
        QCOMPARE(window.end_edit->text(), QStringLiteral("10/03/2026"));
        QVERIFY(window.summary_lbl->text().startsWith(QStringLiteral("Període: ") + c.start));
    }
    // After the last case, the whole period, all three saved days are counted.
    QVERIFY(window.summary_lbl->text().endsWith(QStringLiteral("  ·  3 dies amb menú/registre")));

    // With no saved day "TOT" starts at the current date.
    Fixture empty;
    NutritionWindow other(nullptr, empty.inputs());
    other.set_whole_period();
    QCOMPARE(other.start_edit->text(), QStringLiteral("10/03/2026"));
}

void TestNutritionWindow::sodium_reference_and_original_value()
{
    Fixture f;
    f.save(QStringLiteral("2026-03-10"), {{item("1", 100)}, {}, {}});
    f.screen.items = {{item("1", 100)}, {}, {}};  // the screen shows the saved day
    NutritionWindow window(nullptr, f.inputs());
    QVERIFY(window.calculate());
    const int sodium = index_of(window.rows(), QStringLiteral("Sodio_mg"));
    // The default sodium reference is a maximum only, printed with the thousands dot.
    QCOMPARE(window.table->item(sodium, 4)->text(), QStringLiteral("≤ 2.000 mg"));

    bool seen = false;
    // Queued before the double click: the handler runs on the dialog that opens and sets seen, and
    // reject_if_open is passed so a dialog still open after the handler gets rejected.
    on_next_modal<QDialog>(
        [](QDialog* d) {
            auto* dialog = dynamic_cast<NutritionReferenceDialog*>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Menjar / dia"));
            // The editor opens on the default: no minimum, 2000 as the maximum, unit mg.
            QCOMPARE(dialog->min_edit->text(), QString());
            QCOMPARE(dialog->max_edit->text(), QStringLiteral("2000"));
            QCOMPARE(dialog->unit_edit->text(), QStringLiteral("mg"));
            // The padded " 2300 " must be trimmed and stored as 2300.0, and the blanked unit falls
            // back to mg, as the stored target below shows.
            dialog->max_edit->setText(QStringLiteral(" 2300 "));
            dialog->unit_edit->setText(QString());
            QVERIFY(dialog->save());
        },
        &seen, ModalEnd::reject_if_open);
    // 1 is the return for the reference editor; the lab editor gives 2 and a cell with no editor
    // gives 0.
    QCOMPARE(window.on_double_click(sodium, NutritionWindow::COL_REFERENCE), 1);
    QVERIFY(seen);
    const NutritionTarget stored = f.repo->nutrition_targets().value(QStringLiteral("Sodio_mg"));
    QVERIFY(!stored.min);
    QCOMPARE(stored.max, std::optional<double>(2300.0));
    QCOMPARE(stored.unit, QStringLiteral("mg"));
    // A custom target is printed with a trailing pencil mark and the row's custom flag is set.
    QCOMPARE(window.table->item(sodium, 4)->text(), QStringLiteral("≤ 2.300 mg  ✎"));
    QVERIFY(window.rows()[sodium].custom);

    seen = false;
    on_next_modal<QDialog>(
        [](QDialog* d) {
            auto* dialog = dynamic_cast<NutritionReferenceDialog*>(d);
            QCOMPARE(dialog->max_edit->text(), QStringLiteral("2300"));
            // Restoring the original deletes the stored target, so the row returns to the default
            // 2.000 mg without the mark.
            QVERIFY(dialog->restore_original());
        },
        &seen, ModalEnd::reject_if_open);
    window.on_double_click(sodium, NutritionWindow::COL_REFERENCE);
    QVERIFY(seen);
    QVERIFY(!f.repo->nutrition_targets().contains(QStringLiteral("Sodio_mg")));
    QCOMPARE(window.table->item(sodium, 4)->text(), QStringLiteral("≤ 2.000 mg"));
    // Neither the edit nor the restore raised a warning or error.
    QCOMPARE(warnings().size(), 0);
}

void TestNutritionWindow::reference_editor_checks_data()
{
    // low and high go into the minimum and maximum edits of the fibre editor; an empty warning
    // means the save must succeed.
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("warning");
    // Both decimal separators are accepted, one limit alone is enough and equal limits are
    // allowed; "2,5,0" is not a number, and a blank-only minimum with an empty maximum counts as
    // both missing.
    QTest::newRow("range with comma") << "1,5" << "2.25" << "";
    QTest::newRow("only min") << "10" << "" << "";
    QTest::newRow("equal limits") << "5" << "5" << "";
    QTest::newRow("text") << "molt" << "" << "El mínim i el màxim han de ser números.";
    QTest::newRow("text in max") << "1" << "2,5,0" << "El mínim i el màxim han de ser números.";
    QTest::newRow("both missing") << "  " << "" << "Posa com a mínim un valor: mínim o màxim.";
    QTest::newRow("min above max") << "30" << "20" << "El mínim no pot ser superior al màxim.";
}

void TestNutritionWindow::reference_editor_checks()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, warning);
    Fixture f;
    NutritionRow row;
    // A bare editable row built by hand, so the dialog is exercised apart from the window.
    row.ref_key = QStringLiteral("Fibra_g");
    row.label = QStringLiteral("Fibra");
    row.unit = QStringLiteral("g");
    row.editable = true;
    // Built directly with 1500 as the energy target; for fibre the minimum already reads 25 before
    // anything is typed.
    NutritionReferenceDialog dialog(nullptr, *f.repo, row, 1500);
    QCOMPARE(dialog.min_edit->text(), QStringLiteral("25"));
    dialog.min_edit->setText(low);
    dialog.max_edit->setText(high);
    // On success the target is stored and the dialog ends as Accepted; on failure one warning is
    // recorded under the dialog's own title and nothing reaches the repository.
    QCOMPARE(dialog.save(), warning.isEmpty());
    if (warning.isEmpty()) {
        QVERIFY(f.repo->nutrition_targets().contains(QStringLiteral("Fibra_g")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().title, QStringLiteral("Menjar / dia"));
        QCOMPARE(Messages::shown().first().text, warning);
        QVERIFY(f.repo->nutrition_targets().isEmpty());
    }
}

void TestNutritionWindow::reference_editor_starts_from_general_reference()
{
    Fixture f;
    NutritionRow row;
    row.ref_key = QStringLiteral("Hidratos_g");
    row.label = QStringLiteral("Hidrats de carboni");
    row.unit = QStringLiteral("g");
    // 0.45 × 1500 / 4 = 168.75 and 0.60 × 1500 / 4 = 225; no target on screen counts as 1500.
    NutritionReferenceDialog dialog(nullptr, *f.repo, row, 0);
    QCOMPARE(dialog.min_edit->text(), QStringLiteral("168,75"));  // shown with the decimal comma
    QCOMPARE(dialog.max_edit->text(), QStringLiteral("225"));
    // Protein has no general reference, so both edits open blank.
    row.ref_key = QStringLiteral("Proteinas_g");
    NutritionReferenceDialog none(nullptr, *f.repo, row, 1500);
    QCOMPARE(none.min_edit->text(), QString());
    QCOMPARE(none.max_edit->text(), QString());
}

void TestNutritionWindow::iron_blood_test()
{
    Fixture f;
    f.save(QStringLiteral("2026-03-10"), {{item("1", 100)}, {}, {}});
    f.screen.items = {{item("1", 100)}, {}, {}};  // the screen shows the saved day
    NutritionWindow window(nullptr, f.inputs());
    QVERIFY(window.calculate());
    const int iron = index_of(window.rows(), QStringLiteral("Ferro_mg"));
    // Kept to show that a lab result leaves the status as it was.
    const QString status_before = window.table->item(iron, 5)->text();
    QCOMPARE(window.table->item(iron, 6)->text(), QStringLiteral("—"));

    bool seen = false;
    on_next_modal<QDialog>(
        [](QDialog* d) {
            // The lab editor opens with 10/03/2026 as the date, the unit proposed for iron, and no
            // last-result label, since nothing is stored for this key yet.
            auto* dialog = dynamic_cast<NutritionLabDialog*>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Dada d'analítica"));
            QCOMPARE(dialog->date_edit->text(), QStringLiteral("10/03/2026"));
            QCOMPARE(dialog->unit_edit->text(), QStringLiteral("µg/dL"));
            QVERIFY(!dialog->last_lbl);
            // "1,2" with the decimal comma must read as 1.2, and the note's surrounding blanks
            // must be trimmed.
            dialog->value_edit->setText(QStringLiteral("1,2"));
            dialog->note_edit->setText(QStringLiteral("  dejú "));
            QVERIFY(dialog->save());
        },
        &seen, ModalEnd::reject_if_open);
    // 2 identifies the lab editor.
    QCOMPARE(window.on_double_click(iron, NutritionWindow::COL_ANALYSIS), 2);
    QVERIFY(seen);
    const LabResult stored = f.repo->latest_lab_results().value(QStringLiteral("Ferro_mg"));
    QCOMPARE(stored.value, 1.2);
    // The date typed as dd/mm/yyyy is stored in ISO form.
    QCOMPARE(stored.analysis_date, QStringLiteral("2026-03-10"));
    QCOMPARE(stored.note, QStringLiteral("dejú"));
    // The analysis cell shows the value with three decimals, its unit, and the date back in
    // dd/mm/yyyy.
    QCOMPARE(window.table->item(iron, 6)->text(), QStringLiteral("1,200 µg/dL · 10/03/2026"));
    QCOMPARE(window.table->item(iron, 5)->text(), status_before);

    // The next result offers the last unit and shows the last value.
    NutritionLabDialog again(nullptr, *f.repo, window.rows()[iron], TODAY);
    QVERIFY(again.last_lbl);
    QCOMPARE(again.last_lbl->text(), QStringLiteral("Última guardada: 1,200 µg/dL · 10/03/2026"));
}

void TestNutritionWindow::lab_editor_checks_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("warning");
    // The lab date takes d/m/yyyy like the period edits, but ISO dates get this editor's own
    // wording; blank or non-numeric values share one warning.
    QTest::newRow("good") << "2/3/2026" << "45" << "";
    QTest::newRow("iso date") << "2026-03-02" << "45" << "La data ha de ser dd/mm/aaaa.";
    QTest::newRow("empty value") << "02/03/2026" << " " << "Escriu un valor numèric.";
    QTest::newRow("text value") << "02/03/2026" << "alt" << "Escriu un valor numèric.";
}

void TestNutritionWindow::lab_editor_checks()
{
    QFETCH(QString, date);
    QFETCH(QString, value);
    QFETCH(QString, warning);
    Fixture f;
    NutritionRow row;
    row.ref_key = QStringLiteral("VitD_ug");
    row.label = QStringLiteral("Vitamina D");
    row.unit = QStringLiteral("µg");
    // The lab unit proposed for vitamin D is ng/mL although the row's own unit is µg, so the lab
    // unit does not come from the row.
    NutritionLabDialog dialog(nullptr, *f.repo, row, TODAY);
    QCOMPARE(dialog.unit_edit->text(), QStringLiteral("ng/mL"));
    dialog.date_edit->setText(date);
    dialog.value_edit->setText(value);
    QCOMPARE(dialog.save(), warning.isEmpty());
    if (warning.isEmpty()) {
        // "2/3/2026" is stored as 2026-03-02.
        QCOMPARE(f.repo->latest_lab_results().value(QStringLiteral("VitD_ug")).analysis_date,
                 QStringLiteral("2026-03-02"));
    } else {
        QCOMPARE(Messages::shown().size(), 1);
        // The warning carries the title "Analítica", not the dialog's window title.
        QCOMPARE(Messages::shown().first().title, QStringLiteral("Analítica"));
        QCOMPARE(Messages::shown().first().text, warning);
        QVERIFY(f.repo->latest_lab_results().isEmpty());
    }
}

void TestNutritionWindow::double_click_dispatch_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("opened");
    // Columns used: 1 element, 4 reference, 5 status, 6 analysis; opened is the expected return, 0
    // for no dialog, 1 reference editor, 2 lab editor. The energy rows open nothing, and for fibre
    // only the reference and analysis cells open an editor.
    QTest::newRow("menu energy, reference") << "Energia del menú" << 4 << 0;
    QTest::newRow("pica-pica, reference") << "Pica-pica registrada" << 4 << 0;
    QTest::newRow("total energy, analysis") << "Energia total (menú + pica-pica)" << 6 << 0;
    QTest::newRow("fibre, element") << "Fibra" << 1 << 0;
    QTest::newRow("fibre, status") << "Fibra" << 5 << 0;
    QTest::newRow("fibre, reference") << "Fibra" << 4 << 1;
    QTest::newRow("fibre, analysis") << "Fibra" << 6 << 2;
}

void TestNutritionWindow::double_click_dispatch()
{
    QFETCH(QString, row);
    QFETCH(int, column);
    QFETCH(int, opened);
    Fixture f;
    f.save(QStringLiteral("2026-03-10"), {{item("1", 100)}, {}, {}});
    f.screen.items = {{item("1", 100)}, {}, {}};  // the screen shows the saved day
    NutritionWindow window(nullptr, f.inputs());
    QVERIFY(window.calculate());
    int index = -1;
    // Finds the row by its visible label; with duplicate labels the last one wins.
    for (int i = 0; i < window.rows().size(); ++i)
        if (window.rows()[i].label == row) index = i;
    QVERIFY(index >= 0);
    bool seen = false;
    QString title;
    // The handler is queued only when a dialog should open; it records the title so the kind of
    // dialog can be checked after it closes.
    if (opened) on_next_modal<QDialog>([&title](QDialog* d) { title = d->windowTitle(); }, &seen, ModalEnd::reject_if_open);
    QCOMPARE(window.on_double_click(index, column), opened);
    QCOMPARE(seen, opened != 0);
    if (opened == 1) QCOMPARE(title, QStringLiteral("Menjar / dia"));
    if (opened == 2) QCOMPARE(title, QStringLiteral("Dada d'analítica"));
    // No modal dialog is left open after the double click, in any case.
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestNutritionWindow)
#include "test_nutrition_window.moc"
