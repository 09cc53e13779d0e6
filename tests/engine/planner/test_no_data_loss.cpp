// Whatever the person or the system does, the engine neither ends nor loses
// what was typed: the guard around event delivery, a food search that fails,
// the recovery copy of the unsaved day, and the faults that used to lose or
// mix data (copy onto itself, the shopping window's day, the target written
// by loading a day, number prompts that cut digits).
#include "common/errors.h"
#include "common/guarded_application.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"
#include "common/sqlite_util.h"
#include <QPlainTextEdit>
#include "engine/cartridge/cartridge_columns.h"
#include "engine/menu/auto_menu_dialog.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/shopping_controller.h"
#include "engine/planner/day_recovery.h"
#include "engine/planner/distribution.h"
#include "engine/planner/food_dialog.h"
#include "engine/planner/meal_card.h"
#include "engine/shopping/shopping_list.h"
#include "engine/shopping/shopping_window.h"
#include "tests/support/app_fixture.h"
#include "tests/support/cartridge_fixture.h"
#include "tests/support/test_env.h"

#include <SQLiteCpp/Exception.h>

#include <QCheckBox>
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace {

const QDate TODAY(2026, 3, 11);  // a Wednesday

// A window whose handler fails the way a store call can.
class FailingWindow : public QWidget {
public:
    enum Failure { Database, Refusal, Anything };
    Failure failure = Database;
    int handled = 0;

    // Throws as a handler can fail.
    [[noreturn]] static void fail(Failure failure)
    {
        switch (failure) {
        case Database: throw SQLite::Exception("no such column: a.Coste", 1);
        case Refusal: throw AppError(QStringLiteral("Refusat."));
        case Anything: break;
        }
        throw 42;
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QWidget::event(e);
        ++handled;
        fail(failure);
    }
};

// Acts on modal windows as they open, one step per window, in order.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalScript(QList<Step> steps) : steps_(std::move(steps))
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_ || !modal->isVisible() || steps_.isEmpty()) return;
            last_ = modal;
            steps_.takeFirst()(modal);
        });
        timer_.start();
    }
    bool done() const { return steps_.isEmpty(); }

private:
    QList<Step> steps_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

void type_into_prompt(QWidget* modal, const QString& text)
{
    QLineEdit* edit = modal->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}


// The stored state a failed write must leave whole: days, items, the two
// settings a save writes, and the day's shopping list.
QString stored_state(const QString& db_path)
{
    SQLite::Database db = sqlite_util::open(db_path, false);
    QStringList out;
    const char* queries[] = {
        "SELECT day || '|' || target_kcal || '|' || meal_count || '|' || distribution || '|' || IFNULL(notes,'') || '|' "
        "|| pica_kcal || '|' || IFNULL(feedback,'') FROM days ORDER BY day",
        "SELECT day || '|' || meal_index || '|' || IFNULL(food_code,'') || '|' || grams FROM meal_items "
        "ORDER BY day, meal_index, id",
        "SELECT key || '=' || value FROM settings WHERE key IN ('target_kcal', 'meal_count') ORDER BY key",
        "SELECT day || '|' || food_code || '|' || grams FROM shopping_list ORDER BY day, food_code"};
    for (const char* sql : queries) {
        SQLite::Statement q(db, sql);
        while (q.executeStep()) out << sqlite_util::text(q.getColumn(0));
        out << QStringLiteral("--");
    }
    return out.join(QLatin1Char('\n'));
}

// Makes every `operation` (INSERT, UPDATE or DELETE) on `table` fail.
void make_writes_fail(const QString& db_path, const QString& table, const QString& operation)
{
    SQLite::Database db = sqlite_util::open(db_path);
    db.exec(sqlite_util::s(QStringLiteral("CREATE TRIGGER fault_%1_%2 BEFORE %2 ON %1 BEGIN "
                                          "SELECT RAISE(ABORT, 'fallada provocada'); END")
                               .arg(table, operation)));
}

// The answers an operation asks for: the day or the weeks to copy, then yes.
void queue_answers(const QString& operation)
{
    if (operation == QLatin1String("copy day")) {
        Messages::push_answer(QStringLiteral("10/03/2026"));
        Messages::push_answer(true);
    } else if (operation == QLatin1String("copy week")) {
        Messages::push_answer(QStringLiteral("02/03/2026"));
        Messages::push_answer(QStringLiteral("09/03/2026"));
        Messages::push_answer(true);
    }
}

// Prepares the day on screen and the stored days an operation works on, and
// queues its answers.
void prepare(AppFixture& f, const QString& operation)
{
    const DayMenu stored{{f.item("lluç", 120)}, {}, {}, {}, {}};
    f.repo().save_day("2026-03-02", 1600, 5, {}, "dilluns", 10, {{f.item("poma", 100)}, {}, {}, {}, {}});
    f.repo().save_day("2026-03-03", 1700, 5, {}, "dimarts", 0, {{f.item("tomàquet", 200)}, {}, {}, {}, {}});
    f.repo().save_day("2026-03-10", 1400, 5, {}, "ahir", 0, stored);
    f.repo().save_day("2026-03-11", 1400, 5, {}, "avui", 5, stored);
    f.app->day_controller()->load_current_day();
    f.app->meal_cards()[1]->set_items({f.item("iogurt", 125)});
    f.app->notes_text()->setPlainText(QStringLiteral("avui, canviat"));
    f.app->update_summary();
    queue_answers(operation);
}

void run(AppFixture& f, const QString& operation)
{
    if (operation == QLatin1String("save"))
        f.app->day_controller()->save_current_day(true);
    else if (operation == QLatin1String("copy day"))
        f.app->day_controller()->copy_day_dialog();
    else if (operation == QLatin1String("copy week"))
        f.app->day_controller()->copy_week_dialog();
    else if (operation == QLatin1String("close"))
        f.app->close_app();
}

}  // namespace

class TestNoDataLoss : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Messages::set_scripted(true); }

    // ---- The guard --------------------------------------------------------

    // An error that escapes an event handler is caught by the application's
    // guard; one thrown by a slot is caught at the slot's own edge (guarded),
    // since nothing may unwind through the signal's emitter. Either way it
    // is logged and shown with the window's title, and the program goes on.
    void guard_turns_an_escaping_error_into_a_log_line_and_a_box_data()
    {
        QTest::addColumn<bool>("slot");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        for (const bool slot : {false, true}) {
            const char* route = slot ? "slot: " : "event: ";
            QTest::addRow("%sdatabase", route) << slot << int(FailingWindow::Database) << "DatabaseError"
                                               << "no such column: a.Coste";
            QTest::addRow("%srefusal", route) << slot << int(FailingWindow::Refusal) << "AppError" << "Refusat.";
            QTest::addRow("%snot an exception", route) << slot << int(FailingWindow::Anything) << "UnknownError"
                                                       << "Error desconegut.";
        }
    }
    void guard_turns_an_escaping_error_into_a_log_line_and_a_box()
    {
        QFETCH(bool, slot);
        QFETCH(int, failure);
        Messages::clear();
        auto* application = static_cast<GuardedApplication*>(qApp);
        QList<GuardedApplication::Failure> logged;
        application->set_failure_log([&logged](const GuardedApplication::Failure& f) { logged << f; });
        FailingWindow window;
        window.failure = FailingWindow::Failure(failure);
        window.setWindowTitle(QStringLiteral("Finestra que falla"));
        window.show();
        if (slot) {
            // A button clicked from code emits outside any event: without the
            // slot's own edge the exception would unwind into this test.
            auto* button = new QPushButton(QStringLiteral("Desa"), &window);
            int after = 0;
            QObject::connect(button, &QPushButton::clicked, &window, guarded([&window]() {
                                 ++window.handled;
                                 FailingWindow::fail(window.failure);
                             }));
            QObject::connect(button, &QPushButton::clicked, &window, [&after]() { ++after; });
            button->click();
            button->click();
            // The signal's other slots ran each time.
            QCOMPARE(after, 2);
        } else {
            QEvent event(QEvent::User);
            QCOMPARE(QCoreApplication::sendEvent(&window, &event), false);
            // The program goes on: the next event reaches the window again.
            QCoreApplication::sendEvent(&window, &event);
        }
        QCOMPARE(window.handled, 2);
        QCOMPARE(logged.size(), 2);
        QTEST(logged[0].kind, "kind");
        QTEST(logged[0].text, "text");
        QCOMPARE(logged[0].window_title, QStringLiteral("Finestra que falla"));
        const auto errors = shown_of(Messages::Kind::Error);
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors[0].title, QStringLiteral("Finestra que falla"));
        QVERIFY(errors[0].text.contains(logged[0].text));
        application->set_failure_log({});
    }

    // A member function takes the signal's arguments it declares, as it
    // would connected directly.
    void guarded_member_takes_the_signal_arguments()
    {
        struct Receiver {
            QList<int> seen;
            void take(int value)
            {
                seen << value;
                if (value == 3) throw AppError(QStringLiteral("Tres no."));
            }
        } receiver;
        Messages::clear();
        QSpinBox box;
        QObject::connect(&box, &QSpinBox::valueChanged, &box, guarded(&receiver, &Receiver::take));
        box.setValue(3);
        box.setValue(4);
        QCOMPARE(receiver.seen, (QList<int>{3, 4}));
        const auto errors = shown_of(Messages::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].text.contains(QStringLiteral("Tres no.")));
    }

    void food_search_that_fails_keeps_the_dialog_and_the_day()
    {
        // The cartridge passed the start's check, then was replaced by one
        // without a column the search reads.
        fixture::CartridgeSpec recipe;
        recipe.foods = {fixture::food("101", "Manzana", "Frutas", 52)};
        AppFixture f(recipe);
        QVERIFY(f.app->running());
        recipe.drop_columns = {col::COSTE};
        fixture::build_cartridge(f.dir.path(), recipe);
        f.app->meal_cards()[0]->set_items({make_menu_item(QStringLiteral("9"), QStringLiteral("Poma"), QString(),
                                                        Per100g{52, 0, 0, 0, 0}, 150)});
        {
            FoodDialog dialog(f.root, f.app->foods(), f.app->context());
            QVERIFY(dialog.rows.isEmpty());
            QVERIFY2(dialog.result_lbl->text().startsWith(QStringLiteral("No s'ha pogut buscar al cartutx")),
                     qPrintable(dialog.result_lbl->text()));
            // Each keystroke searches again; the box comes once per failure.
            dialog.search_edit->setText(QStringLiteral("ma"));
            dialog.search_edit->setText(QStringLiteral("man"));
            const auto errors = shown_of(Messages::Kind::Error);
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors[0].title, QStringLiteral("Afegir aliment"));
            QVERIFY(errors[0].text.contains(QStringLiteral("Coste")));
            QVERIFY(!dialog.save());  // nothing chosen: refused, the dialog stays
        }
        QCOMPARE(f.app->meal_cards()[0]->items().size(), 1);
        QVERIFY(f.log().contains(QStringLiteral("cerca d'aliments: DatabaseError:")));
    }

    void a_pasted_page_of_text_is_searched_within_bounds()
    {
        AppFixture f;
        const QString pasted(25000, QChar(0x00E0));  // à × 25 000
        QCOMPARE(f.app->foods()->search({.text = pasted, .limit = 300}).size(), 0);
        FoodDialog dialog(f.root, f.app->foods(), f.app->context());
        dialog.search_edit->setText(pasted);
        QCOMPARE(dialog.search_edit->text().size(), SEARCH_TEXT_LIMIT);
        QCOMPARE(dialog.result_lbl->text(), QStringLiteral("0 resultats"));
        QVERIFY(shown_of(Messages::Kind::Error).isEmpty());
    }

    // ---- Recovery copy of the unsaved day -----------------------------------

    void changes_are_copied_and_the_copy_goes_with_the_save()
    {
        AppFixture f;
        QTRY_VERIFY(f.app->running());
        QTest::qWait(50);  // the start's idle step (no copy to offer)
        f.app->meal_cards()[0]->set_items({f.item("poma", 150)});
        f.app->update_summary();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(f.copy_path()), 3000);
        const auto draft = read_draft(f.copy_path());
        QVERIFY(draft);
        QCOMPARE(draft->day, TODAY);
        QCOMPARE(draft->record.items.value(0).size(), 1);
        QVERIFY(f.app->day_controller()->save_current_day(true));
        QVERIFY(!QFile::exists(f.copy_path()));
        // Back as stored: no copy is written.
        f.app->update_summary();
        QTest::qWait(500);
        QVERIFY(!QFile::exists(f.copy_path()));
    }

    void a_copy_left_by_a_crash_is_offered_at_start_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("stored_before");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("stored_items");
        QTest::newRow("yes: shown and saved") << QVariant(true) << false << 1 << 1;
        QTest::newRow("no: forgotten") << QVariant(false) << false << 1 << -1;
        QTest::newRow("same as stored: nothing asked") << QVariant() << true << 0 << 1;
    }
    void a_copy_left_by_a_crash_is_offered_at_start()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, stored_before);
        QFETCH(int, questions);
        QFETCH(int, stored_items);
        const QDate day = TODAY.addDays(-2);
        AppFixture f([&](const QString& dir) {
            fixture::build_minimal_cartridge(dir);
            QDir(dir).mkpath("data");
            DayDraft draft;
            draft.day = day;
            draft.record.target_kcal = 1700;
            draft.record.meal_count = 5;
            draft.record.distribution = {20, 10, 35, 10, 25};
            draft.record.notes = QStringLiteral("sopar fora");
            draft.record.pica_kcal = 40;
            MenuItem apple;
            apple.code = QStringLiteral("20101");
            apple.name = QStringLiteral("Poma");
            apple.grams = 150;
            apple.kcal = 78;
            draft.record.items = {{apple}, {}, {}, {}, {}};
            if (stored_before) {
                AppRepository repo(QDir(dir).filePath("data/branvel_nerel.db"));
                repo.save_day(day.toString(Qt::ISODate), 1700, 5, draft.record.distribution, draft.record.notes, 40,
                              draft.record.items);
            }
            QVERIFY(write_draft(QDir(dir).filePath(QString("data/") + DAY_RECOVERY_FILE), draft));
            if (answer.isValid()) Messages::push_answer(answer);
        });
        QTRY_COMPARE_WITH_TIMEOUT(Messages::pending_answers(), 0, 3000);
        QTest::qWait(50);
        QCOMPARE(shown_of(Messages::Kind::Question).size(), questions);
        QVERIFY(!QFile::exists(f.copy_path()));
        const auto stored = f.repo().load_day(day.toString(Qt::ISODate));
        if (stored_items < 0) {
            QVERIFY(!stored);
            QCOMPARE(f.app->current_date(), TODAY);
            return;
        }
        QVERIFY(stored);
        QCOMPARE(stored->items.value(0).size(), stored_items);
        QCOMPARE(stored->notes, QStringLiteral("sopar fora"));
        QCOMPARE(stored->pica_kcal, 40);
        if (questions) QCOMPARE(f.app->current_date(), day);
    }

    // Another program holds the database when the copy is to be offered: the
    // copy waits in backups and is offered once the store answers, and the
    // session's own copy is written all the while.
    void a_copy_survives_a_locked_database_at_start()
    {
        const QDate day = TODAY.addDays(-1);
        AppFixture f([&](const QString& dir) {
            fixture::build_minimal_cartridge(dir);
            AppRepository(QDir(dir).filePath("data/branvel_nerel.db"));
            DayDraft draft;
            draft.day = day;
            draft.record.target_kcal = 1600;
            draft.record.meal_count = 5;
            draft.record.distribution = {20, 10, 35, 10, 25};
            draft.record.notes = QStringLiteral("sense guardar");
            draft.record.items = {{}, {}, {}, {}, {}};
            QVERIFY(write_draft(QDir(dir).filePath(QString("data/") + DAY_RECOVERY_FILE), draft));
        });
        QString why;
        auto holder = test_env::hold_exclusive_lock(f.app->context().app_db, &why);
        QVERIFY2(holder, qPrintable(why));
        // The first offer meets the lock.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(f.copy_path()), 15000);
        const QDir backups(f.app->context().backup_dir);
        QCOMPARE(backups.entryList({"branvel_dia_pendent_*.json"}, QDir::Files).size(), 1);
        QCOMPARE(shown_of(Messages::Kind::Question).size(), 0);

        // What is typed now is copied as usual.
        f.app->notes_text()->setPlainText(QStringLiteral("escrit ara"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(f.copy_path()), 3000);
        QCOMPARE(read_draft(f.copy_path())->record.notes, QStringLiteral("escrit ara"));

        // The other program lets go: the waiting copy is offered and kept.
        Messages::push_answer(true);
        holder.reset();
        QTRY_COMPARE_WITH_TIMEOUT(Messages::pending_answers(), 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(backups.entryList({"branvel_dia_pendent_*.json"}, QDir::Files).isEmpty(), 5000);
        QCOMPARE(f.repo().load_day(day.toString(Qt::ISODate))->notes, QStringLiteral("sense guardar"));
        // And what was typed in the meantime was saved before the old day was shown.
        QCOMPARE(f.repo().load_day(TODAY.toString(Qt::ISODate))->notes, QStringLiteral("escrit ara"));
        QCOMPARE(f.app->current_date(), day);
    }

    // A copy taken before the day was saved again elsewhere is older than the
    // store: it is never offered (it would put the older day back) and is kept.
    void a_copy_older_than_the_saved_day_is_not_offered()
    {
        const QDate day = TODAY.addDays(-2);
        AppFixture f([&](const QString& dir) {
            fixture::build_minimal_cartridge(dir);
            AppRepository repo(QDir(dir).filePath("data/branvel_nerel.db"));
            DayDraft draft;
            draft.day = day;
            draft.record.target_kcal = 1500;
            draft.record.meal_count = 5;
            draft.record.distribution = {20, 10, 35, 10, 25};
            draft.record.notes = QStringLiteral("versió vella");
            draft.record.items = {{}, {}, {}, {}, {}};
            // Taken while the day had never been saved...
            draft.based_on = record_fingerprint(std::nullopt);
            QVERIFY(write_draft(QDir(dir).filePath(QString("data/") + DAY_RECOVERY_FILE), draft));
            // ...which has been saved since.
            repo.save_day(day.toString(Qt::ISODate), 1500, 5, {20, 10, 35, 10, 25}, QStringLiteral("versió nova"), 0,
                          {{}, {}, {}, {}, {}});
        });
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(f.copy_path()), 3000);
        QTest::qWait(50);
        QCOMPARE(shown_of(Messages::Kind::Question).size(), 0);
        QCOMPARE(f.repo().load_day(day.toString(Qt::ISODate))->notes, QStringLiteral("versió nova"));
        const QStringList kept =
            QDir(f.app->context().backup_dir).entryList({"branvel_dia_pendent_*.json"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(read_draft(QDir(f.app->context().backup_dir).filePath(kept.first()))->record.notes,
                 QStringLiteral("versió vella"));
    }

    // The notes box takes a bounded text: a huge paste or a key past the bound
    // is refused whole with a message; a longer note already stored is shown
    // by its beginning, read-only, and stored back whole.
    void notes_are_bounded_and_a_stored_long_note_is_kept_whole()
    {
        const QString huge(4 * 1024 * 1024, QLatin1Char('n'));
        const QDate day = TODAY.addDays(-1);
        AppFixture f([&](const QString& dir) {
            fixture::build_minimal_cartridge(dir);
            AppRepository repo(QDir(dir).filePath("data/branvel_nerel.db"));
            repo.save_day(day.toString(Qt::ISODate), 1500, 5, {20, 10, 35, 10, 25}, huge, 0, {{}, {}, {}, {}, {}});
        });
        QPlainTextEdit* box = f.app->notes_text();
        QApplication::clipboard()->setText(QString(NOTES_MAX_CHARS + 1, QLatin1Char('p')));
        box->setFocus();
        box->paste();
        QCOMPARE(box->toPlainText(), QString());
        QCOMPARE(shown_of(Messages::Kind::Warning).size(), 1);
        QCOMPARE(shown_of(Messages::Kind::Warning).first().text,
                 QStringLiteral("Les observacions del dia poden tenir com a màxim %1 caràcters.\n\n"
                                "El text que volies afegir no hi cap i no s'hi ha posat.")
                     .arg(NOTES_MAX_CHARS));
        // Up to the bound, and not one character more.
        box->setPlainText(QString(NOTES_MAX_CHARS - 1, QLatin1Char('a')));
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, "bc");
        QCOMPARE(box->toPlainText().size(), NOTES_MAX_CHARS);
        QVERIFY(box->toPlainText().endsWith('b'));
        QCOMPARE(shown_of(Messages::Kind::Warning).size(), 2);

        // The stored 4 MB note: shown by its beginning, never cut when saved again.
        f.app->day_controller()->change_day(-1);
        QCOMPARE(f.app->current_date(), day);
        QVERIFY(box->isReadOnly());
        QVERIFY(box->toPlainText().size() < NOTES_MAX_CHARS + 200);
        QVERIFY(box->toPlainText().contains("Es conserva sencer."));
        QCOMPARE(f.app->day()->notes(), huge);
        f.app->day_controller()->change_day(1);
        QCOMPARE(f.repo().load_day(day.toString(Qt::ISODate))->notes, huge);
        QVERIFY(!box->isReadOnly());
    }

    // ---- Every store write failing in turn ------------------------------------

    void each_failing_write_leaves_old_or_new_state_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char* operation : {"save", "copy day", "copy week", "close"}) QTest::newRow(operation) << operation;
    }
    void each_failing_write_leaves_old_or_new_state()
    {
        QFETCH(QString, operation);
        // The state the operation leaves when nothing fails.
        QString new_state;
        {
            AppFixture clean;
            QTest::qWait(20);
            prepare(clean, operation);
            run(clean, operation);
            new_state = stored_state(clean.app->context().app_db);
        }
        int refused = 0;
        for (const QString& table : {QStringLiteral("days"), QStringLiteral("meal_items"), QStringLiteral("settings"),
                                     QStringLiteral("shopping_list")}) {
            for (const QString& write : {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE")}) {
                const QString point = table + QLatin1Char(' ') + write;
                AppFixture f;
                QTest::qWait(20);  // the start's idle step
                prepare(f, operation);
                const QString db = f.app->context().app_db;
                const QString old_state = stored_state(db);
                make_writes_fail(db, table, write);
                Messages::clear();
                queue_answers(operation);
                run(f, operation);
                const QString after = stored_state(db);
                QVERIFY2(after == old_state || after == new_state, qPrintable(point + "\n" + after));
                if (after != old_state) continue;
                ++refused;
                if (operation == QLatin1String("close")) {
                    // Nobody is there to read a box: the log says it, and what
                    // was on screen waits in the recovery copy.
                    QVERIFY2(f.log().contains(QStringLiteral("tancament: DatabaseError:")), qPrintable(point));
                    const auto draft = read_draft(f.copy_path());
                    QVERIFY2(draft, qPrintable(point));
                    QCOMPARE(draft->record.notes, QStringLiteral("avui, canviat"));
                } else {
                    QVERIFY2(!shown_of(Messages::Kind::Error).isEmpty(), qPrintable(point));
                    QVERIFY(f.app->running());
                }
            }
        }
        QVERIFY(refused > 0);
    }

    void each_failing_write_of_the_automatic_menu_is_caught()
    {
        int refused = 0;
        for (const QString& table :
             {QStringLiteral("paused_foods"), QStringLiteral("settings"), QStringLiteral("shopping_list")}) {
            for (const QString& write : {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE")}) {
                const QString point = table + QLatin1Char(' ') + write;
                // The demo cartridge: enough foods for every meal.
                AppFixture f([](const QString& dir) {
                    QFile::copy(QStringLiteral(BRANVEL_CARTRIDGE_DIR "/CARTUTX_EQUILIBRADA.db"),
                                QDir(dir).filePath(QStringLiteral("CARTUTX_EQUILIBRADA.db")));
                });
                QVERIFY(f.app->running());
                QTest::qWait(20);
                const QString paused_code = f.app->foods()->search({.only_auto = true, .limit = 1}).first().code();
                f.repo().save_paused_food_codes(QStringList{paused_code});
                f.repo().save_shopping_list("2026-03-11", {{QStringLiteral("OLD"), QStringLiteral("Abans"), 90}});
                const QString db = f.app->context().app_db;
                make_writes_fail(db, table, write);
                Messages::clear();
                bool prepared = false;
                // The preparation dialog: economic mode on, then generate; a
                // dialog refused by the store stays open and is cancelled.
                QTimer::singleShot(0, [&]() {
                    auto* dialog = dynamic_cast<AutoMenuDialog*>(QApplication::activeModalWidget());
                    if (!dialog) return;
                    prepared = true;
                    dialog->economic_box()->setChecked(true);
                    dialog->accept_and_generate();
                    if (dialog->isVisible()) dialog->reject();
                });
                f.app->menu_controller()->auto_menu();
                QVERIFY2(prepared, qPrintable(point));
                QVERIFY(f.app->running());
                const QString economic = f.repo().get_setting("economic_mode", "0").toString();
                const QSet<QString> paused = f.repo().paused_food_codes();
                QCOMPARE(paused, QSet<QString>{paused_code});
                bool menu_made = false;
                for (MealCard* card : f.app->meal_cards()) menu_made = menu_made || !card->items().isEmpty();
                if (!menu_made) {
                    // Refused before anything was generated: the box says so
                    // and the choices are stored as they were.
                    ++refused;
                    QString boxes;
                    for (const auto& shown : Messages::shown()) boxes += shown.title + ": " + shown.text + "\n";
                    QVERIFY2(economic == QStringLiteral("0"), qPrintable(point + "\n" + boxes));
                    QVERIFY2(!shown_of(Messages::Kind::Error).isEmpty(), qPrintable(point));
                    continue;
                }
                QCOMPARE(economic, QStringLiteral("1"));
                // The stored list is the old one or the new menu's, never a mix.
                QList<ShoppingEntry> stored;
                {
                    SQLite::Database raw = sqlite_util::open(db, false);
                    SQLite::Statement q(raw, "SELECT food_code, food_name, grams FROM shopping_list "
                                             "WHERE day = '2026-03-11' ORDER BY food_code");
                    while (q.executeStep())
                        stored.append({sqlite_util::text(q.getColumn(0)), sqlite_util::text(q.getColumn(1)),
                                       q.getColumn(2).getDouble()});
                }
                QList<ShoppingEntry> expected =
                    day_shopping_entries(f.app->day()->meals(), current_pantry_codes(*f.app->foods()));
                std::sort(expected.begin(), expected.end(),
                          [](const ShoppingEntry& a, const ShoppingEntry& b) { return a.code < b.code; });
                const bool old_list = stored.size() == 1 && stored[0].code == QStringLiteral("OLD");
                bool new_list = stored.size() == expected.size();
                for (int i = 0; new_list && i < stored.size(); ++i)
                    new_list = stored[i].code == expected[i].code && qFuzzyCompare(stored[i].grams, expected[i].grams);
                QVERIFY2(old_list || new_list, qPrintable(point));
                if (old_list && !new_list) {
                    ++refused;
                    QVERIFY2(f.log().contains(QStringLiteral("llista de la compra: DatabaseError:")), qPrintable(point));
                }
            }
        }
        QVERIFY(refused > 0);
    }

    // ---- Copies onto themselves -----------------------------------------------

    void copying_a_week_or_a_day_onto_itself_changes_nothing_data()
    {
        QTest::addColumn<bool>("week");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("week, proposed dates") << true << QStringList{"09/03/2026", "09/03/2026"}
                                              << "La setmana d'origen i la de destí són la mateixa. Tria una altra setmana.";
        QTest::newRow("week, two days of it") << true << QStringList{"10/03/2026", "15/03/2026"}
                                              << "La setmana d'origen i la de destí són la mateixa. Tria una altra setmana.";
        QTest::newRow("day") << false << QStringList{"11/03/2026"}
                             << "El dia d'origen és el mateix que tens a pantalla. Tria un altre dia.";
    }
    void copying_a_week_or_a_day_onto_itself_changes_nothing()
    {
        QFETCH(bool, week);
        QFETCH(QStringList, typed);
        AppFixture f;
        const DayMenu menu{{f.item("poma", 100)}, {}, {}, {}, {}};
        f.repo().save_day("2026-03-10", 1600, 5, {}, "nota de dimarts", 30, menu);
        f.repo().save_day("2026-03-11", 1600, 5, {}, "nota de dimecres", 20, menu);
        f.repo().set_day_feedback("2026-03-10", "Bé");
        f.repo().mark_good_week("2026-03-09", "bona");
        for (const QString& t : typed) Messages::push_answer(t);
        Messages::push_answer(true);  // would replace, if asked
        if (week)
            f.app->day_controller()->copy_week_dialog();
        else
            f.app->day_controller()->copy_day_dialog();
        const auto warnings = shown_of(Messages::Kind::Warning);
        QCOMPARE(warnings.size(), 1);
        QTEST(warnings[0].text, "warning");
        QVERIFY(shown_of(Messages::Kind::Question).isEmpty());
        QCOMPARE(f.repo().load_day("2026-03-10")->notes, QStringLiteral("nota de dimarts"));
        QCOMPARE(f.repo().load_day("2026-03-11")->pica_kcal, 20);
        QCOMPARE(f.repo().get_day_feedback("2026-03-10"), QStringLiteral("Bé"));
        // The store refuses it on its own too.
        QVERIFY_THROWS_EXCEPTION(AppError, f.repo().copy_week("2026-03-09", "2026-03-09"));
        QVERIFY_THROWS_EXCEPTION(AppError, f.repo().copy_day("2026-03-10", "2026-03-10"));
    }

    // ---- The shopping window keeps its day --------------------------------------

    void shopping_window_uses_the_day_it_was_opened_on()
    {
        AppFixture f;
        f.app->meal_cards()[0]->set_items({f.item("poma", 150)});  // 20101, today, not saved
        f.app->shopping_controller()->open_shopping_list();
        ShoppingWindow* window = nullptr;
        for (QWidget* w : f.root->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<ShoppingWindow*>(w)) window = found;
        QVERIFY(window);
        QCOMPARE(window->rows().size(), 1);
        QCOMPARE(window->rows()[0].code, QStringLiteral("20101"));

        // The main window moves to tomorrow, which holds another food.
        f.repo().save_day("2026-03-12", 1500, 5, {}, QString(), 0, {{f.item("lluç", 120)}, {}, {}, {}, {}});
        f.app->day_controller()->change_day(1);
        QCOMPARE(f.app->current_date(), TODAY.addDays(1));

        window->fill();
        QCOMPARE(window->rows().size(), 1);
        QCOMPARE(window->rows()[0].code, QStringLiteral("20101"));
        window->mark_all();
        Messages::push_answer(true);
        window->take_off();
        QCOMPARE(f.repo().shopping_excluded_codes("D:2026-03-11"), QSet<QString>{QStringLiteral("20101")});
        QVERIFY(f.repo().shopping_excluded_codes("D:2026-03-12").isEmpty());
        QVERIFY(window->rows().isEmpty());
    }

    // ---- Loading a day writes no target -----------------------------------------

    void loading_a_day_does_not_write_its_target()
    {
        AppFixture f;
        f.repo().save_day("2026-03-12", 1500, 5, {}, QString(), 0, {{}, {}, {}, {}, {}});
        TargetSpinBox* target = f.app->target_box();
        target->findChild<QLineEdit*>()->setText(QStringLiteral("2000"));
        emit target->editingFinished();  // Return
        QCOMPARE(f.repo().get_setting("target_kcal").toString(), QStringLiteral("2000"));
        f.app->day_controller()->change_day(1);
        QCOMPARE(target->text_value(), QStringLiteral("1500"));
        emit target->editingFinished();  // the field loses focus (a click in the notes)
        QCOMPARE(f.repo().get_setting("target_kcal").toString(), QStringLiteral("2000"));
        // A target the person types is still a new target.
        target->findChild<QLineEdit*>()->setText(QStringLiteral("1800"));
        emit target->editingFinished();
        QCOMPARE(f.repo().get_setting("target_kcal").toString(), QStringLiteral("1800"));
    }

    // ---- Closing while the kcal field is being typed in -------------------------

    void closing_while_the_target_is_typed_data()
    {
        QTest::addColumn<bool>("through_close");
        QTest::newRow("SORTIR") << true;
        QTest::newRow("app, then window destroyed") << false;
    }
    // The field loses the focus while the window goes: whatever it reports
    // must not reach an app or widgets already gone.
    void closing_while_the_target_is_typed()
    {
        QFETCH(bool, through_close);
        AppFixture f;
        f.root->show();
        f.root->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.root));
        TargetSpinBox* target = f.app->target_box();
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        target->findChild<QLineEdit*>()->setText(QStringLiteral("1900"));  // typed, not yet committed
        const QPointer<QMainWindow> window = f.root;
        if (through_close) {
            f.app->close_app();
            QTRY_VERIFY(!window);
        } else {
            delete f.app;
            delete f.root;
        }
        f.root = nullptr;
        f.app = nullptr;
        QVERIFY(f.log().isEmpty());
        f.start();
        // The close sequence stores what the field shows.
        if (through_close) QCOMPARE(f.repo().get_setting("target_kcal").toString(), QStringLiteral("1900"));
        QVERIFY(f.app->running());
    }

    // ---- Number prompts keep every digit ------------------------------------------

    void number_prompt_refuses_instead_of_cutting_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("too_big");
        QTest::addColumn<QString>("good");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("warning");
        QTest::newRow("pica-pica 6000") << true << "6000" << "4000" << 4000.0 << "Escriu un número enter entre 0 i 5000.";
        QTest::newRow("portion 2500") << false << "2500" << "180,5" << 180.5 << "Escriu un número entre 1 i 2000.";
    }
    void number_prompt_refuses_instead_of_cutting()
    {
        QFETCH(bool, whole);
        QFETCH(QString, too_big);
        QFETCH(QString, good);
        QFETCH(double, expected);
        QFETCH(QString, warning);
        Messages::set_scripted(false);
        QString warned;
        ModalScript script({[&](QWidget* prompt) { type_into_prompt(prompt, too_big); },
                            [&](QWidget* box) {
                                auto* message = qobject_cast<QMessageBox*>(box);
                                QVERIFY(message);
                                warned = message->text();
                                message->buttons().first()->click();
                            },
                            [&](QWidget* prompt) {
                                // Asked again with what was typed, every digit of it.
                                QCOMPARE(prompt->findChild<QLineEdit*>()->text(), too_big);
                                type_into_prompt(prompt, good);
                            }});
        std::optional<double> value;
        if (whole) {
            const auto typed = Messages::ask_int(nullptr, QStringLiteral("Pica-pica"), QStringLiteral("kcal?"), 0, 0, 5000);
            if (typed) value = *typed;
        } else {
            value = Messages::ask_real(nullptr, QStringLiteral("Ració habitual"), QStringLiteral("g?"), 100, 1, 2000);
        }
        Messages::set_scripted(true);
        QVERIFY(script.done());
        QCOMPARE(warned, warning);
        QVERIFY(value);
        QCOMPARE(*value, expected);
    }
};

int main(int argc, char* argv[])
{
    GuardedApplication application(argc, argv);
    // Tests drive events without an event loop of their own.
    GuardedApplication::set_main_loop_level(0);
    TestNoDataLoss test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_no_data_loss.moc"
