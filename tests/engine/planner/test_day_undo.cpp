// The day on screen as a model: every change the person makes is one step
// that Ctrl+Z takes back and Ctrl+Shift+Z makes again, with the cards, the
// figures and the stored shopping list following the day each time; a food
// moves between meals by its row's menu or by dragging it.
#include "engine/planner/menu_controller.h"
#include "engine/planner/day_summary.h"
#include "engine/planner/food_dialog.h"
#include "engine/menu/replacement_dialog.h"
#include "tests/support/app_fixture.h"

#include "common/sqlite_util.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {

// The stored shopping list of one day, "code grams" per line, in code order.
QStringList stored_list(AppFixture& f, const QDate& day)
{
    SQLite::Database db = sqlite_util::open(f.app->context().app_db, false, false);
    SQLite::Statement query(db, "SELECT food_code || ' ' || grams FROM shopping_list WHERE day = ? ORDER BY food_code");
    query.bind(1, sqlite_util::s(day.toString(Qt::ISODate)));
    QStringList out;
    while (query.executeStep()) out << sqlite_util::text(query.getColumn(0));
    return out;
}

QStringList names(const Meal& meal)
{
    QStringList out;
    for (const MenuItem& item : meal) out << item.name;
    return out;
}

// A day with food in three meals, put on screen as a loaded day would be.
void fill_day(AppFixture& f)
{
    f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150), f.item(QStringLiteral("Pan integral"), 60)});
    f.card(1)->set_items({f.item(QStringLiteral("Yogur"), 125)});
    f.card(2)->set_items({f.item(QStringLiteral("Pechuga"), 125), f.item(QStringLiteral("Tomate"), 200)});
}

// What the screen shows of the day, for comparing before and after.
struct Screen {
    QString live;
    QString summary;
    QList<int> rows;
    QString notes;
    QString target;
    QString meals;
    QStringList shopping;
    QStringList headers;
    bool operator==(const Screen&) const = default;
};

Screen screen(AppFixture& f)
{
    Screen s{f.shown("live_kcal"), QString(), {}, f.app->notes_text()->toPlainText(),
             f.app->target_box()->text_value(), f.app->meal_count_box()->currentText(),
             stored_list(f, f.app->current_date())};
    s.summary = compute_day_summary(f.app->day()->meals(), f.app->day()->pica(), f.app->day()->target()).summary;
    for (const MealCard* card : f.app->meal_cards()) {
        s.rows << card->table->rowCount();
        s.headers << card->subtitle_lbl->text();
    }
    return s;
}

char* toString(const Screen& s)
{
    QStringList rows;
    for (int r : s.rows) rows << QString::number(r);
    return QTest::toString(QStringList{s.live, rows.join(','), s.notes, s.target, s.meals, s.shopping.join(';'),
                                       s.headers.join(',')}
                               .join(QStringLiteral(" | ")));
}

void click(AppFixture& f, const char* name)
{
    auto* button = f.part<QPushButton>(name);
    QVERIFY2(button->isEnabled(), name);
    button->click();
}

}  // namespace

class TestDayUndo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Messages::clear();
        ++modal_watch_generation();
    }

    // Removing a food takes it out of the day's figures and out of the stored
    // shopping list at once, and undoing the removal puts it back in both.
    void removed_food_leaves_the_figures_and_the_shopping_list()
    {
        AppFixture f;
        fill_day(f);
        const QString day_live = f.shown("live_kcal");
        QCOMPARE(stored_list(f, f.app->current_date()).size(), 5);
        f.card(0)->table->selectRow(0);
        f.card(0)->buttons[3]->click();  // TREURE
        QCOMPARE(names(f.app->day()->meals()[0]), QStringList{QStringLiteral("Pa integral")});
        QCOMPARE(f.card(0)->table->rowCount(), 1);
        const DaySummary expected = compute_day_summary(f.app->day()->meals(), 0, 1500);
        QCOMPARE(f.shown("live_kcal"), expected.live_kcal);
        QVERIFY(f.shown("live_kcal") != day_live);
        const QStringList list = stored_list(f, f.app->current_date());
        QCOMPARE(list.size(), 4);
        QVERIFY(!list.join(';').contains(QStringLiteral("20101")));

        click(f, "undo");
        QCOMPARE(f.shown("live_kcal"), day_live);
        QCOMPARE(stored_list(f, f.app->current_date()).size(), 5);
        QCOMPARE(f.card(0)->table->rowCount(), 2);
    }

    void every_change_is_undone_and_redone_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* change : {"add", "edit", "remove", "replace", "move by menu", "move by dragging", "clear", "new day", "target", "meal count", "distribution",
                                   "notes", "pica-pica"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void every_change_is_undone_and_redone()
    {
        QFETCH(QString, change);
        AppFixture f;
        fill_day(f);
        f.app->day_controller()->set_pica(40);
        f.app->undo_stack()->clear();  // the day as loaded
        const DayState before = f.app->day()->state();
        const Screen shown_before = screen(f);

        if (change == "add") {
            on_next_modal<FoodDialog>([](FoodDialog* dialog) {
                QTest::keyClicks(dialog->search_edit, "llenties");
                QTest::keyClick(dialog->search_edit, Qt::Key_Return);
                QTest::keyClicks(dialog->grams_edit, "180");
                QTest::keyClick(dialog->grams_edit, Qt::Key_Return);
            });
            f.card(3)->add_item();
        } else if (change == "edit") {
            on_next_modal<FoodDialog>([](FoodDialog* dialog) {
                dialog->grams_edit->setText(QStringLiteral("90"));
                QTest::keyClick(dialog->grams_edit, Qt::Key_Return);
            });
            f.app->day_controller()->edit_food(0, 1);
        } else if (change == "remove") {
            f.card(2)->table->selectRow(1);
            f.card(2)->delete_selected();
        } else if (change == "replace") {
            on_next_modal<ReplacementDialog>([](ReplacementDialog* d) { d->apply_selected(); });
            f.app->menu_controller()->replace_food(2, 0);
        } else if (change == "move by menu") {
            QMenu* menu = f.card(0)->row_menu(1);
            QMenu* move = menu->actions().first()->menu();
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("Moure a…"));
            QAction* to_dinner = nullptr;
            for (QAction* action : move->actions())
                if (action->text() == QStringLiteral("Dinar")) to_dinner = action;
            QVERIFY(to_dinner);
            QCOMPARE(move->actions().size(), 4);  // every meal but its own
            to_dinner->trigger();
            delete menu;
            QCOMPARE(names(f.app->day()->meals()[2]),
                     (QStringList{QStringLiteral("Pit de pollastre"), QStringLiteral("Tomàquet"),
                                  QStringLiteral("Pa integral")}));
        } else if (change == "move by dragging") {
            // The row dragged from breakfast, dropped on dinner's second row.
            QTableWidget* source = f.card(0)->table;
            QTableWidget* target = f.card(2)->table;
            target->resize(300, 200);
            std::unique_ptr<QMimeData> data(source->model()->mimeData({source->model()->index(0, 0)}));
            QVERIFY(data);
            QVERIFY(f.card(2)->drop_mime(data.get(), 1));
            QMimeData foreign;
            foreign.setText(QStringLiteral("Poma"));
            QVERIFY(!f.card(2)->drop_mime(&foreign, 0));  // text from elsewhere is no food
            QCOMPARE(names(f.app->day()->meals()[0]), QStringList{QStringLiteral("Pa integral")});
            QCOMPARE(names(f.app->day()->meals()[2]),
                     (QStringList{QStringLiteral("Pit de pollastre"), QStringLiteral("Poma"),
                                  QStringLiteral("Tomàquet")}));
            QCOMPARE(source->rowCount(), 1);
            QCOMPARE(target->rowCount(), 3);
        } else if (change == "clear") {
            Messages::push_answer(true);
            f.app->day_controller()->clear_current_menu();
        } else if (change == "new day") {
            Messages::push_answer(true);
            f.app->day_controller()->new_day();
        } else if (change == "target") {
            f.app->target_box()->set_value(1900);
            f.app->on_target_changed();
        } else if (change == "meal count") {
            f.app->meal_count_box()->setCurrentText(QStringLiteral("3"));
            QCOMPARE(f.app->meal_cards().size(), 3);
        } else if (change == "distribution") {
            f.app->day_controller()->set_distribution({10, 10, 40, 10, 30});
        } else if (change == "notes") {
            QTest::keyClicks(f.app->notes_text(), "sense sal");
        } else if (change == "pica-pica") {
            f.app->day_controller()->set_pica(300);
        }
        const DayState after = f.app->day()->state();
        QVERIFY2(!(after == before), "the change changed nothing");
        const Screen shown_after = screen(f);
        QVERIFY(!(shown_after == shown_before));
        // One step, whatever the change (the letters of a note included).
        QCOMPARE(f.app->undo_stack()->count(), 1);

        click(f, "undo");
        QVERIFY(f.app->day()->state() == before);
        QCOMPARE(screen(f), shown_before);
        QVERIFY(!f.part<QPushButton>("undo")->isEnabled());

        click(f, "redo");
        QVERIFY(f.app->day()->state() == after);
        QCOMPARE(screen(f), shown_after);
    }

    // The automatic menu (on the demo cartridge, which has the foods it
    // needs) is one step: undo brings the day before it back whole.
    void automatic_menu_is_one_step()
    {
        AppFixture f(AppFixture::Cartridge::Demo);
        f.card(0)->set_items({f.item(QStringLiteral("Manzana"), 150)});
        f.app->undo_stack()->clear();
        const DayState before = f.app->day()->state();
        const QStringList list_before = stored_list(f, f.app->current_date());
        f.app->menu_controller()->generate_auto_menu({}, false);
        QCOMPARE(shown_of(Messages::Kind::Information).size(), 1);
        const DayState after = f.app->day()->state();
        QVERIFY(!(after == before));
        QCOMPARE(f.app->undo_stack()->count(), 1);
        const QStringList list_after = stored_list(f, f.app->current_date());
        QVERIFY(list_after != list_before);
        click(f, "undo");
        QVERIFY(f.app->day()->state() == before);
        QCOMPARE(stored_list(f, f.app->current_date()), list_before);
        QCOMPARE(f.card(0)->table->rowCount(), 1);
        click(f, "redo");
        QVERIFY(f.app->day()->state() == after);
        QCOMPARE(stored_list(f, f.app->current_date()), list_after);
    }

    // The keys work anywhere in the main window, the notes included.
    void keys_undo_and_redo()
    {
        AppFixture f;
        f.root->show();
        QApplication::setActiveWindow(f.root);
        QVERIFY(QTest::qWaitForWindowActive(f.root));
        f.app->day_controller()->set_pica(120);
        f.app->notes_text()->setFocus();
        QTest::keyClicks(f.app->notes_text(), "ok");
        QTest::keyClick(f.app->notes_text(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.app->notes_text()->toPlainText(), QString());
        QTest::keyClick(f.app->notes_text(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.app->day()->pica(), 0);
        QTest::keyClick(f.root, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.app->day()->pica(), 120);
        QCOMPARE(f.shown("pica_today"), compute_day_summary({}, 120, 1500).pica_today);
    }

    // Saving is not a change of day: the steps stay. Another day starts with none.
    void saving_keeps_the_history_until_the_day_changes()
    {
        AppFixture f;
        fill_day(f);
        f.app->day_controller()->set_pica(70);
        QVERIFY(f.app->day_controller()->save_current_day(true));
        QVERIFY(f.app->undo_stack()->canUndo());
        click(f, "undo");
        QCOMPARE(f.app->day()->pica(), 0);
        f.app->day_controller()->change_day(1);
        QVERIFY(!f.app->undo_stack()->canUndo());
        QVERIFY(!f.app->undo_stack()->canRedo());
        QVERIFY(!f.part<QPushButton>("undo")->isEnabled());
        f.app->day_controller()->change_day(-1);
        // What was stored when leaving (the undone pica-pica) is what comes back.
        QCOMPARE(f.app->day()->pica(), 0);
        QCOMPARE(f.card(0)->items().size(), 2);
        QVERIFY(!f.app->undo_stack()->canUndo());
    }

    // A move within one meal puts the item where it was dropped.
    void move_within_a_meal()
    {
        AppFixture f;
        fill_day(f);
        f.app->day_controller()->move_food(2, 0, 2, 2);
        QCOMPARE(names(f.app->day()->meals()[2]),
                 (QStringList{QStringLiteral("Tomàquet"), QStringLiteral("Pit de pollastre")}));
        f.app->day_controller()->move_food(2, 1, 2, 0);
        QCOMPARE(names(f.app->day()->meals()[2]),
                 (QStringList{QStringLiteral("Pit de pollastre"), QStringLiteral("Tomàquet")}));
        f.app->day_controller()->move_food(2, 5, 0);  // no such item: nothing
        f.app->day_controller()->move_food(2, 0, 7);  // no such meal: nothing
        QCOMPARE(f.app->undo_stack()->count(), 2);
    }
};

QTEST_MAIN(TestDayUndo)
#include "test_day_undo.moc"
