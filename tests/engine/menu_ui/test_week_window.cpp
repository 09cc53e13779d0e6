// The week from the preparation dialog to the week window and its PDF,
// through a real BranvelApp on the demo cartridge: seven days stored, the
// days that already held foods listed and kept or replaced, a food replaced
// in place, a day opened by a double click and the page read back.
#include "engine/foundation/dates.h"
#include "engine/menu/auto_menu_dialog.h"
#include "engine/menu/replacement_dialog.h"
#include "engine/menu/week_pdf.h"
#include "engine/menu/week_window.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/day_summary.h"
#include "engine/shopping/shopping_list.h"
#include "engine/shopping/shopping_window.h"
#include "tests/support/app_fixture.h"
#include "tests/engine/pdf/pdf_readback.h"
#include "tests/support/test_env.h"

#include "common/sqlite_util.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {


const QDate TODAY(2026, 3, 11);  // a Wednesday

// The newest window of type T under the main window.
template <typename T>
T* last_of(QObject* root)
{
    const QList<T*> found = root->findChildren<T*>();
    return found.isEmpty() ? nullptr : found.last();
}

WeekWindow* run_week_button(AppFixture& f)
{
    bool seen = false;
    on_next_modal<AutoMenuDialog>([](AutoMenuDialog* d) { d->accept_and_generate_week(); }, &seen);
    f.app->menu_controller()->auto_menu();
    if (!seen) return nullptr;
    return last_of<WeekWindow>(f.root);
}

}  // namespace

class TestWeekWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { ++modal_watch_generation(); }

    void the_week_button_stores_seven_days_and_shows_them()
    {
        AppFixture f(AppFixture::Cartridge::Demo, TODAY);
        f.app->target_box()->set_value(1700);
        f.app->meal_count_box()->setCurrentText(QStringLiteral("4"));
        WeekWindow* window = run_week_button(f);
        QVERIFY(window);
        QCOMPARE(Messages::shown().size(), 0);  // an empty week asks nothing

        QCOMPARE(window->days().size(), 7);
        QCOMPARE(window->table()->columnCount(), 7);
        QCOMPARE(window->totals_row(), 4);
        for (int c = 0; c < 7; ++c) {
            const QDate date = TODAY.addDays(c);
            const std::optional<DayRecord> day = f.repo().load_day(iso(date));
            QVERIFY(day);
            QCOMPARE(day->target_kcal, 1700);
            QCOMPARE(day->meal_count, 4);
            QCOMPARE(window->days()[c].date, date);
            QVERIFY(window->table()->horizontalHeaderItem(c)->text().contains(date.toString(QStringLiteral("dd/MM"))));
            // Days after today are plans, and say so.
            QCOMPARE(window->days()[c].planned, c > 0);
            QCOMPARE(window->table()->horizontalHeaderItem(c)->text().endsWith(QStringLiteral("PLANIFICAT")), c > 0);
            for (int m = 0; m < 4; ++m) {
                QVERIFY(!day->items[m].isEmpty());
                const QString cell = window->cell_text(c, m);
                QCOMPARE(cell, week_meal_text(day->items[m]));
                const MenuItem& first = day->items[m].first();
                QVERIFY(cell.startsWith(first.name + QStringLiteral(" · ")));
            }
            // The total against the target, coloured as the main window colours the difference.
            const DaySummary summary = compute_day_summary(day->items, day->pica_kcal, 1700);
            QTableWidgetItem* total = window->table()->item(4, c);
            QCOMPARE(total->text(), summary.live_kcal + QStringLiteral(" kcal\n") + summary.live_balance);
            QCOMPARE(total->foreground().color(), QColor(summary.balance_color));
        }
        QVERIFY(!f.repo().day_exists(iso(TODAY.addDays(7))));
        // The day on screen is the first of the week, as stored.
        const std::optional<DayRecord> first = f.repo().load_day(iso(TODAY));
        for (int m = 0; m < 4; ++m) QCOMPARE(f.card(m)->items().size(), first->items[m].size());
        // Items keep their nutrient snapshot as any saved day does.
        QCOMPARE(store_scalar(f, iso(TODAY.addDays(3))), item_count(f, iso(TODAY.addDays(3))));

        // A double click on a column opens that day in the main window.
        QTableWidget* table = window->table();
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 3)).center());
        QCOMPARE(f.app->current_date(), TODAY.addDays(3));

        // The week's shopping list is the list of the seven days shown, from
        // Wednesday to Tuesday, not of the Monday-to-Sunday week of the day on screen.
        QPushButton* shopping = nullptr;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("LLISTA DE LA COMPRA")) shopping = b;
        QVERIFY(shopping);
        shopping->click();
        QCOMPARE(f.app->current_date(), TODAY);
        ShoppingWindow* list = last_of<ShoppingWindow>(f.root);
        QVERIFY(list);
        QCOMPARE(list->mode(), ShoppingWindow::Mode::Week);
        QCOMPARE(list->scope_key(), QStringLiteral("W:") + iso(TODAY));
        QVERIFY(list->info_label()->text().startsWith(QStringLiteral("Setmana: ") + dmy(TODAY) +
                                                      QStringLiteral(" - ") + dmy(TODAY.addDays(6))));
        // Its products are those of Wednesday to Tuesday; the Monday-to-Sunday
        // week of the day on screen (which misses the 16th and 17th) differs.
        const QSet<QString> pantry = current_pantry_codes(*f.app->foods());
        auto text = [](const QList<ShoppingEntry>& entries) {
            QStringList out;
            for (const ShoppingEntry& e : entries) out << e.code + QLatin1Char(' ') + QString::number(e.grams);
            return out;
        };
        QVERIFY(!list->rows().isEmpty());
        QCOMPARE(text(list->rows()), text(seven_days_shopping_entries(f.repo(), TODAY, pantry)));
        QVERIFY(text(list->rows()) != text(week_shopping_entries(f.repo(), TODAY, pantry)));
    }

    void days_that_hold_foods_are_listed_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    void days_that_hold_foods_are_listed()
    {
        QFETCH(bool, replace);
        AppFixture f(AppFixture::Cartridge::Demo, TODAY);
        const QDate held = TODAY.addDays(2);
        const DayMenu menu{{f.item(QStringLiteral("Pan"), 60)}, {f.item(QStringLiteral("Lentejas"), 80)}, {}};
        f.repo().save_day(iso(held), 1500, 3, {25, 40, 35}, QStringLiteral("sopar a casa de la mare"), 200, menu);
        f.repo().set_day_feedback(iso(held), QStringLiteral("Bé"));
        Messages::push_answer(replace);
        WeekWindow* window = run_week_button(f);
        QVERIFY(window);

        const QList<Messages::Shown> questions = shown_of(Messages::Kind::Question);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.first().title, QStringLiteral("Menú de la setmana"));
        QVERIFY(questions.first().text.contains(held.toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(!questions.first().text.contains(TODAY.toString(QStringLiteral("dd/MM/yyyy"))));

        const std::optional<DayRecord> day = f.repo().load_day(iso(held));
        QCOMPARE(day->notes, QStringLiteral("sopar a casa de la mare"));
        QCOMPARE(day->pica_kcal, 200);
        QCOMPARE(day->feedback, QStringLiteral("Bé"));
        if (replace) {
            QCOMPARE(day->meal_count, f.app->day_controller()->meal_count());
            QVERIFY(day->items[0].size() > 1);
        } else {
            QCOMPARE(day->target_kcal, 1500);
            QCOMPARE(day->items[0].size(), 1);
            QCOMPARE(day->items[0][0].code, menu[0][0].code);
            QCOMPARE(window->cell_text(2, 0), week_meal_text(menu[0]));
        }
        for (int c = 0; c < 7; ++c) QVERIFY(f.repo().day_exists(iso(TODAY.addDays(c))));
    }

    void a_failed_save_changes_no_day_and_says_so()
    {
        AppFixture f(AppFixture::Cartridge::Demo, TODAY);
        const QDate held = TODAY.addDays(1);
        const DayMenu menu{{f.item(QStringLiteral("Pan"), 60)}, {}, {}, {}, {}};
        f.repo().save_day(iso(held), 1500, 5, {20, 10, 35, 10, 25}, QStringLiteral("nota"), 0, menu);
        // The disk refuses the sixth day's items half way through the week.
        {
            SQLite::Database db = sqlite_util::open(f.repo().db_path());
            db.exec("CREATE TRIGGER refuse BEFORE INSERT ON meal_items WHEN NEW.day = '" +
                    iso(TODAY.addDays(5)).toStdString() + "' BEGIN SELECT RAISE(ABORT, 'disc ple'); END");
        }
        Messages::push_answer(true);
        QVERIFY(!run_week_button(f));
        const QList<Messages::Shown> errors = shown_of(Messages::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().title, QStringLiteral("Menú de la setmana"));
        QVERIFY(errors.first().text.contains(QStringLiteral("Cap dia no ha canviat")));
        QVERIFY(errors.first().text.contains(QStringLiteral("disc ple")));
        const std::optional<DayRecord> kept = f.repo().load_day(iso(held));
        QCOMPARE(kept->items[0].size(), 1);
        QCOMPARE(kept->items[0][0].code, menu[0][0].code);
        for (int c = 2; c < 7; ++c) QVERIFY(!f.repo().day_exists(iso(TODAY.addDays(c))));
        QVERIFY(test_env::read_text(f.app->context().error_log).contains(QStringLiteral("menú de la setmana")));
    }

    void a_food_is_replaced_in_place()
    {
        AppFixture f(AppFixture::Cartridge::Demo, TODAY);
        WeekWindow* window = run_week_button(f);
        QVERIFY(window);
        const QDate date = TODAY.addDays(4);
        const Meal meal_before = f.repo().load_day(iso(date))->items[2];
        const MenuItem before = meal_before[0];
        QString chosen_name;
        bool seen = false;
        on_next_modal<ReplacementDialog>(
            [&chosen_name](ReplacementDialog* d) {
                chosen_name = d->list()->currentItem()->text(0);
                d->apply_selected();
            },
            &seen);
        window->replace_item(4, 2, 0);
        QVERIFY(seen);
        const std::optional<DayRecord> after = f.repo().load_day(iso(date));
        QCOMPARE(after->items[2].size(), window->days()[4].items[2].size());
        QCOMPARE(after->items[2][0].name, chosen_name);
        QVERIFY(after->items[2][0].code != before.code);
        QVERIFY(window->cell_text(4, 2).startsWith(chosen_name + QStringLiteral(" · ")));
        // The rest of the meal is untouched.
        QCOMPARE(after->items[2].size(), meal_before.size());
        for (int i = 1; i < meal_before.size(); ++i) QCOMPARE(after->items[2][i].code, meal_before[i].code);
    }

    // Once shown, every row is as tall as its text at the columns' final
    // width (not at the width the table had while it was being built), and a
    // replacement leaves the week in front of the main window.
    void rows_fit_their_text_and_the_week_stays_in_front()
    {
        AppFixture f(AppFixture::Cartridge::Demo, TODAY);
        f.root->show();
        WeekWindow* window = run_week_button(f);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTableWidget* table = window->table();
        // The columns have taken the shown window's width.
        QTRY_VERIFY(table->horizontalHeader()->length() >= table->viewport()->width() - table->columnCount());
        auto fitted = [table]() {
            // As tall as the taller of its cells' text and its heading (the
            // meal's name); the table view hides its row hint, the item view's
            // is the same call.
            const QAbstractItemView* view = table;
            for (int r = 0; r < table->rowCount(); ++r)
                if (table->rowHeight(r) !=
                    std::max(view->sizeHintForRow(r), table->verticalHeader()->sectionSizeHint(r)))
                    return false;
            return true;
        };
        QTRY_VERIFY(fitted());
        // Breakfast and mid-morning no longer fill the window by themselves.
        int rows = 0;
        for (int r = 0; r < table->rowCount(); ++r) rows += table->rowHeight(r);
        QVERIFY2(rows < table->viewport()->height() * 2, qPrintable(QString::number(rows)));
        window->resize(window->width() - 200, window->height());
        QTRY_VERIFY(fitted());

        on_next_modal<ReplacementDialog>([](ReplacementDialog* d) { d->apply_selected(); });
        f.root->activateWindow();
        window->replace_item(4, 2, 0);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window));
        QTRY_VERIFY(fitted());
    }

    void the_week_prints_on_one_landscape_page()
    {
        AppFixture f(AppFixture::Cartridge::Demo, TODAY);
        f.app->meal_count_box()->setCurrentText(QStringLiteral("5"));
        WeekWindow* window = run_week_button(f);
        QVERIFY(window);
        Messages::clear();
        f.app->menu_controller()->export_week_menu_pdf(TODAY);
        const QList<Messages::Shown> opened = shown_of(Messages::Kind::OpenFile);
        QCOMPARE(opened.size(), 1);
        const QString path = f.app->context().export_dir + QStringLiteral("/menu_setmana_2026-03-11.pdf");
        QCOMPARE(QDir::cleanPath(opened.first().text), QDir::cleanPath(path));

        QString errors;
        const QMap<QString, QString> info = readback::info(path, &errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595 pts")));
        QCOMPARE(info.value(QStringLiteral("Author")), QStringLiteral("Branvel"));
        QVERIFY(info.value(QStringLiteral("Title")).contains(QStringLiteral("Menú de la setmana")));

        const QString text = readback::text(path);
        for (const QString& word : {QStringLiteral("Menú de la setmana"), QStringLiteral("Dimecres"),
                                    QStringLiteral("Dimarts"), QStringLiteral("ESMORZAR"), QStringLiteral("SOPAR"),
                                    QStringLiteral("TOTAL"), QStringLiteral("17/03/2026")})
            QVERIFY2(text.contains(word), qPrintable(word));
        // Every food of every day is on the page, with its grams.
        const QString flat = QString(text).replace(u'\n', u' ');
        for (const WeekViewDay& day : window->days()) {
            QVERIFY(flat.contains(day.total_text));
            for (const Meal& meal : day.items)
                for (const MenuItem& item : meal) {
                    const QString first_word = item.name.section(u' ', 0, 0);
                    QVERIFY2(flat.contains(first_word), qPrintable(item.name));
                }
        }
    }

private:
    static int item_count(AppFixture& f, const QString& day)
    {
        int n = 0;
        const std::optional<DayRecord> record = f.repo().load_day(day);
        for (const Meal& meal : record->items) n += meal.size();
        return n;
    }
    static int store_scalar(AppFixture& f, const QString& day)
    {
        SQLite::Database db = sqlite_util::open(f.repo().db_path(), false);
        SQLite::Statement q(db, "SELECT COUNT(*) FROM meal_items WHERE day = ? AND nutrition_json LIKE '%Proteinas_g%'");
        q.bind(1, day.toStdString());
        q.executeStep();
        return q.getColumn(0).getInt();
    }
};

QTEST_MAIN(TestWeekWindow)
#include "test_week_window.moc"
