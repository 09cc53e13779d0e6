// The main window driven as the person drives it: target and meals, the food
// dialog, loading and saving days, copies, the rating, settings and backups.
#include "tests/support/app_fixture.h"
#include "engine/cartridge/own_foods.h"

#include "common/sqlite_copy.h"
#include "common/sqlite_util.h"
#include "engine/foundation/vocabulary.h"
#include "engine/planner/backups.h"
#include "engine/planner/day_workflows.h"
#include "engine/planner/distribution.h"
#include "engine/planner/food_dialog.h"
#include "engine/planner/settings_dialog.h"
#include "engine/widgets/widgets.h"
#include "tests/support/modal.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

namespace {

// Returns one meal's item names in order, so comparing with a QStringList checks both which foods
// a card holds and the order they are in.
QStringList names_of(const Meal& meal)
{
    QStringList out;
    for (const MenuItem& i : meal) out << i.name;
    return out;
}

// Walks every descendant of the header at any depth and keeps the ModernNavButton ones in
// findChildren order. The tests below index this list by position (first, 1, 2, 7, 12), so they
// depend on that order matching the tiles' order.
QList<ModernNavButton*> tiles_of(QWidget* header)
{
    QList<ModernNavButton*> out;
    for (QWidget* w : header->findChildren<QWidget*>())
        if (auto* tile = dynamic_cast<ModernNavButton*>(w)) out << tile;
    return out;
}

// Reads the distribution panel as plain strings. Each direct child named "dist_row…" or
// "dist_total" becomes one string of its labels joined by '|', for example "Dinar|40%   320 kcal".
// Any other child is skipped.
QStringList panel_texts(QFrame* panel)
{
    QStringList out;
    // Only direct children count as rows. FindDirectChildrenOnly stops widgets nested inside a row
    // from being read as rows of their own.
    for (QWidget* row : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!row->objectName().startsWith(QLatin1String("dist_row")) &&
            row->objectName() != QLatin1String("dist_total"))
            continue;
        QStringList parts;
        // Labels inside a row are joined in findChildren order, and the expected strings below are
        // written in that order.
        for (QLabel* l : row->findChildren<QLabel*>()) parts << l->text();
        out << parts.join(QLatin1Char('|'));
    }
    return out;
}

// Texts a person would see cut: labels and buttons whose text is wider (or,
// wrapped, taller) than the space they were given. A FitLabel adapts its
// text to its space by itself and is checked for that.
QStringList cut_texts(QWidget* window)
{
    QStringList out;
    // Builds the failure line from the class name, the text and the widget's current size, so a
    // failing assertion names the widget and shows how much room it had.
    auto name_of = [](QWidget* w, const QString& text) {
        return QStringLiteral("%1 \"%2\" (%3×%4)").arg(QString::fromLatin1(w->metaObject()->className()), text)
            .arg(w->width()).arg(w->height());
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Hidden labels, empty labels and rich-text labels are skipped. Rich text holds markup, so
        // measuring the raw string with QFontMetrics would not give its drawn width.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        if (auto* fit = dynamic_cast<FitLabel*>(label)) {
            // A FitLabel counts as cut only when it has elided its text and has no tooltip from
            // which the whole text can be read.
            if (fit->elided() && fit->toolTip().isEmpty()) out << name_of(label, label->text());
            continue;
        }
        if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) continue;  // cut on purpose
        // contentsRect leaves out margins and frame, so the room measured is what the text can
        // actually use.
        const QRect room = label->contentsRect();
        const QFontMetrics fm(label->font());
        if (label->wordWrap()) {
            // Wrapped labels are checked by height only: heightForWidth at the current width must
            // fit the label's height, with one pixel of slack.
            if (label->heightForWidth(label->width()) > label->height() + 1) out << name_of(label, label->text());
            continue;
        }
        // Every line of a multi-line label is measured. The widest line must fit the width with
        // one pixel of slack, and line height times line count must fit the height with two pixels
        // of slack. For example, two lines at a 15-pixel line height need 30 pixels, so the room
        // must be at least 28 pixels tall.
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest > room.width() + 1 || fm.height() * lines.size() > room.height() + 2)
            out << name_of(label, label->text());
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
        const QFontMetrics fm(button->font());
        // A button keeps four pixels of its width for its frame, and the font's line height must
        // fit within the button's height.
        if (fm.horizontalAdvance(button->text()) > button->width() - 4 || fm.height() > button->height())
            out << name_of(button, button->text());
    }
    return out;
}

}  // namespace

class TestPlannerWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts with an empty message record, so the size() and last() checks below see
    // only the messages raised in that test.
    void init() { Messages::clear(); }

    void window_is_built_with_the_day_loaded()
    {
        // The fixture opens the app on a fixed today, with a test cartridge. The status line
        // reports eight foods, seven of them automatic, and an empty pantry.
        AppFixture f;
        // Five cards is the default meal count, and the live total starts at zero against the
        // default target of 1500.
        QCOMPARE(f.app->meal_cards().size(), 5);
        QCOMPARE(f.part<QFrame>("sidebar")->width(), 232);
        QCOMPARE(f.shown("date"), cat_date(QDate(2026, 3, 11)));
        QCOMPARE(f.shown("live_kcal"), QStringLiteral("0 / 1500"));
        QCOMPARE(f.shown("complete"), QStringLiteral("○"));
        QVERIFY(f.shown("status").startsWith(QStringLiteral("Cartutx DIETA PROVA: 8 aliments · Auto: 7 · Rebost: 0")));
        QVERIFY(f.shown("status").endsWith(QStringLiteral("CARTUTX_PROVA.db · V1.0")));
        QCOMPARE(f.shown("pantry_summary"),
                 QStringLiteral("0 aliments DIETA PROVA marcats a casa.\nPrioritat: REBOST → CARTUTX DIETA PROVA."));
        QCOMPARE(f.shown("weight_history"), QStringLiteral("Encara no hi ha pesos registrats."));
        // The header holds 14 tiles. Only the first is active and drawn with the highlight
        // background; the next tile is white.
        const QList<ModernNavButton*> tiles = tiles_of(f.part<QFrame>("header"));
        QCOMPARE(tiles.size(), 14);
        QVERIFY(tiles.first()->active());
        QCOMPARE(tiles.first()->current_background(), QColor("#EAF2FF"));
        QCOMPARE(tiles[1]->current_background(), QColor("white"));
        // Pressing a tile runs its operation at once.
        QTest::mousePress(tiles[2], Qt::LeftButton);
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Menú manual"));
        // The press lands on tile 12's label rather than the tile, and the help still opens, so a
        // press on the label must reach its tile.
        QTest::mousePress(tiles[12]->label(), Qt::LeftButton);
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Ajuda"));
        // The help tells the program as it is: 30 alternatives, own foods
        // added from the pantry, the week window, planned days, the export.
        const QString help = Messages::shown().last().text;
        // The help text is pinned at exactly 23 lines, so adding or removing a line of help
        // changes this expectation.
        QCOMPARE(help.split('\n').size(), 23);
        QVERIFY(help.contains(QStringLiteral("fins a 30 alternatives")));
        QVERIFY(help.contains(QStringLiteral("A DESPENSA, AFEGIR ALIMENT NOU guarda un aliment propi a les teves dades")));
        QVERIFY(help.contains(QStringLiteral("MENÚ DE LA SETMANA")));
    }

    // The windows the main window opens stay above it and belong to it: a click
    // on the main window must not bury them.
    void side_windows_are_transient_for_the_main_window_data()
    {
        // Each row names one side window, which the test then opens through the controller that
        // owns it.
        QTest::addColumn<QString>("window");
        QTest::newRow("control nutricional") << "nutrition";
        QTest::newRow("progrés") << "report";
        QTest::newRow("llista de la compra") << "shopping";
        QTest::newRow("rebost") << "pantry";
        QTest::newRow("base d'aliments") << "foods";
        QTest::newRow("historial") << "history";
    }

    void side_windows_are_transient_for_the_main_window()
    {
        QFETCH(QString, window);
        AppFixture f;
        f.root->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.root));
        // A saved day with one item gives each window something to show when it opens.
        f.card(0)->set_items({f.item("Pan", 60)});
        QVERIFY(f.app->day_controller()->save_current_day(true));
        // The top-level widgets before the call let the test spot the new one. The last visible
        // top-level widget not in this list is taken as the window that opened.
        const QWidgetList before = QApplication::topLevelWidgets();
        if (window == "nutrition") f.app->body_controller()->open_nutrition_control();
        if (window == "report") f.app->body_controller()->open_report();
        if (window == "shopping") f.app->shopping_controller()->open_shopping_list();
        if (window == "pantry") f.app->shopping_controller()->pantry();
        if (window == "foods") f.app->shopping_controller()->open_food_database();
        if (window == "history") f.app->day_controller()->history();
        QWidget* opened = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible()) opened = w;
        QVERIFY2(opened, "no window opened");
        // A widget without a native window has no windowHandle, so the handle is checked before
        // its transient parent is read.
        QVERIFY(opened->windowHandle());
        QCOMPARE(opened->windowHandle()->transientParent(), f.root->windowHandle());
        // The window is closed so it does not stay open after the fixture is gone.
        opened->close();
    }

    // Column headings read bold on the light heading colour, not on the
    // toolkit's grey gradient: the colour is sampled from the drawn heading.
    void table_headings_are_bold_on_the_heading_colour()
    {
        AppFixture f;
        f.root->show();
        f.card(0)->set_items({f.item("Pan", 60)});
        QVERIFY(f.app->day_controller()->save_current_day(true));
        f.app->day_controller()->history();
        // The history window is found as a child of the root, which shows that history() parents
        // it to the main window.
        HistoryWindow* history = f.root->findChild<HistoryWindow*>();
        QVERIFY(history);
        // The food dialog is shown without exec, so its table can be grabbed while the test keeps
        // running.
        FoodDialog dialog(f.root, f.app->foods(), f.app->context());
        dialog.show();
        const QList<QPair<QString, QTableView*>> tables = {
            {QStringLiteral("àpat"), f.card(0)->findChild<QTableView*>()},
            {QStringLiteral("historial"), history->findChild<QTableView*>()},
            {QStringLiteral("diàleg d'aliment"), dialog.table},
        };
        for (const auto& [name, table] : tables) {
            QVERIFY2(table, qPrintable(name));
            QHeaderView* header = table->horizontalHeader();
            // Every heading must use a bold 8-point font.
            QVERIFY2(header->font().bold() && header->font().pointSize() == 8, qPrintable(name));
            // The header is rendered to an image, and two pixels are sampled: one at mid-height
            // and one at the top-left corner, both at x = 2. A vertical gradient would give
            // different colours at the two points, so both must equal the flat heading colour.
            const QImage drawn = header->grab().toImage();
            QCOMPARE(QColor(drawn.pixel(2, drawn.height() / 2)), QColor(QStringLiteral("#EEF2F6")));
            QCOMPARE(QColor(drawn.pixel(2, 2)), QColor(QStringLiteral("#EEF2F6")));
        }
        // Only the history window is closed by hand; the dialog is a local object and goes at the
        // end of scope.
        history->close();
    }

    // At the window's minimum size, and on a common laptop screen, with five
    // meals of real length and a long date, no text is cut.
    void nothing_is_cut_on_small_screens_data()
    {
        QTest::addColumn<QSize>("size");
        // The first size is the window's minimum; the other two are common screens with more room.
        QTest::newRow("mínim 1280 × 760") << QSize(1280, 760);
        QTest::newRow("portàtil 1366 × 768") << QSize(1366, 768);
        QTest::newRow("1600 × 900") << QSize(1600, 900);
    }

    void nothing_is_cut_on_small_screens()
    {
        QFETCH(QSize, size);
        // The fixture's today is chosen for its long written-out date, which is the hardest case
        // for the date label.
        AppFixture f(QDate(2026, 12, 16));  // "Dimecres, 16 d'desembre de 2026"
        // Three foods in each of five meals fill every card's table and totals. The refresh and
        // update_summary calls redraw them before the window is shown.
        for (int m = 0; m < 5; ++m) f.card(m)->set_items({f.item("Pan", 60), f.item("Yogur", 125), f.item("Aceite", 10)});
        for (int m = 0; m < 5; ++m) f.card(m)->refresh();
        f.app->update_summary();
        f.root->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.root));
        QTest::qWait(100);  // the start sequence maximises the window when first idle
        // The window leaves its maximised state so that resize can apply the exact size of the
        // row.
        f.root->setWindowState(Qt::WindowNoState);
        f.root->resize(size);
        // This short wait lets the layouts settle at the new size before anything is measured.
        QTest::qWait(50);
        // The minimum size hint must fit inside the row's size. Otherwise the window could not
        // shrink to it, and the message reports the hint it has.
        QVERIFY2(f.root->minimumSizeHint().width() <= size.width() && f.root->minimumSizeHint().height() <= size.height(),
                 qPrintable(QStringLiteral("%1×%2").arg(f.root->minimumSizeHint().width()).arg(f.root->minimumSizeHint().height())));
        // The window must have taken exactly the requested size, so the cut check below measures
        // that size and not a larger one.
        QCOMPARE(f.root->size(), size);
        const QStringList cut = cut_texts(f.root);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        // From a laptop's width up, every tile's name is whole, not cut with a tooltip.
        if (size.width() >= 1366)
            for (ModernNavButton* tile : f.root->findChildren<ModernNavButton*>()) {
                auto* name = dynamic_cast<FitLabel*>(tile->label());
                QVERIFY2(name && !name->elided(), qPrintable(tile->label_text()));
            }
        // The date keeps a readable size.
        QVERIFY2(f.part<FitLabel>("date")->drawn_points() >= 9,
                 qPrintable(QString::number(f.part<FitLabel>("date")->drawn_points())));
        QVERIFY(!f.part<FitLabel>("date")->elided());
    }

    // The day-feedback window shows its whole text, with and without the line
    // of the current rating.
    void feedback_window_shows_all_its_text_data()
    {
        QTest::addColumn<QString>("current");
        QTest::newRow("sense valoració") << QString();
        QTest::newRow("amb valoració") << QStringLiteral("He tingut gana");
    }

    void feedback_window_shows_all_its_text()
    {
        QFETCH(QString, current);
        // The dialog has no parent and receives the current rating text; the first row passes
        // none.
        FeedbackDialog dialog(nullptr, current);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The width is fixed at 470, while the height is only a lower bound, so the dialog may
        // grow to fit the rating line.
        QCOMPARE(dialog.width(), 470);
        QVERIFY(dialog.height() >= 245);
        const QStringList cut = cut_texts(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        // Every button is tall enough for its accented capitals.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(button->text()));
    }

    void hovering_lights_the_whole_tile()
    {
        AppFixture f;
        // Tile 7 is the history tile, as the label text checked at the end confirms.
        ModernNavButton* tile = tiles_of(f.part<QFrame>("header")).at(7);
        QEvent enter(QEvent::Enter);
        // Enter goes to the tile's canvas and Leave goes to its label. Entering one part must
        // light the whole tile, including the label's Window palette colour, and leaving through
        // the other part must clear it.
        QApplication::sendEvent(tile->canvas(), &enter);
        QCOMPARE(tile->current_background(), QColor("#EAF2FF"));
        QCOMPARE(tile->label()->palette().color(QPalette::Window), QColor("#EAF2FF"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tile->label(), &leave);
        QCOMPARE(tile->current_background(), QColor("white"));
        QCOMPARE(tile->label_text(), QStringLiteral("HISTORIAL"));
    }

    void brand_font_follows_the_name_length_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("size");
        // The rows sit on both sides of each step: 15 points up to 18 characters, 13 points from
        // 19 to 26, and 11 points from 27.
        QTest::newRow("18") << 18 << 15;
        QTest::newRow("19") << 19 << 13;
        QTest::newRow("26") << 26 << 13;
        QTest::newRow("27") << 27 << 11;
    }
    void brand_font_follows_the_name_length()
    {
        QFETCH(int, length);
        // QString(length, 'A') builds a name of exactly that many characters, and QTEST compares
        // the result with the "size" column.
        QTEST(brand_diet_font_size(QString(length, QLatin1Char('A'))), "size");
    }

    void target_entry_is_bounded_and_stored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // 5000 is cut to the 4000 ceiling, and 500 is raised to the 800 floor. Letters leave 1500,
        // the value the box held before typing.
        QTest::newRow("5000") << "5000" << "4000";
        QTest::newRow("500") << "500" << "800";
        QTest::newRow("letters") << "abc" << "1500";
    }
    void target_entry_is_bounded_and_stored()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        AppFixture f;
        // The text goes straight into the box's inner QLineEdit, and Return on the box commits it.
        // The committed value must appear in three places: the box, the target_kcal setting and
        // the live total.
        QLineEdit* field = f.app->target_box()->findChild<QLineEdit*>();
        field->setText(typed);
        f.app->target_box()->setFocus();
        QTest::keyClick(f.app->target_box(), Qt::Key_Return);
        QCOMPARE(f.app->target_box()->text_value(), shown);
        QCOMPARE(f.repo().get_setting("target_kcal").toString(), shown);
        QCOMPARE(f.shown("live_kcal"), QStringLiteral("0 / ") + shown);
    }

    void shares_in_headers_and_panel()
    {
        AppFixture f;
        f.app->target_box()->set_value(1550);
        // on_target_changed is called after set_value so the new target reaches the card subtitles
        // and the panel.
        f.app->on_target_changed();
        QStringList subtitles;
        for (MealCard* card : f.app->meal_cards()) subtitles << card->subtitle_lbl->text();
        // With 1550 and the default 20/10/35/10/25 split, the shares are 310, 155, 542.5, 155 and
        // 387.5 kcal. The expected texts show 542.5 as 542 and 387.5 as 388.
        QCOMPARE(subtitles, (QStringList{"310 kcal (20%)", "155 kcal (10%)", "542 kcal (35%)", "155 kcal (10%)",
                                         "388 kcal (25%)"}));
        f.app->meal_count_box()->setCurrentText("3");
        // With three meals and 801 kcal, the 25/40/35 split gives 200.25, 320.4 and 280.35, shown
        // as 200, 320 and 280. The total row shows the target, 801, not 800, the sum of the
        // rounded rows.
        f.app->target_box()->set_value(801);
        f.app->on_target_changed();
        QCOMPARE(panel_texts(f.part<QFrame>("distribution_panel")),
                 (QStringList{"Esmorzar|25%   200 kcal", "Dinar|40%   320 kcal", "Sopar|35%   280 kcal",
                              "TOTAL|100%   801 kcal"}));
    }

    void meal_count_moves_items_by_position()
    {
        AppFixture f;
        f.app->meal_count_box()->setCurrentText("3");
        QCOMPARE(f.app->meal_cards().size(), 3);
        // Each meal of the three-meal layout gets one item. The distribution is then set away from
        // the default to see whether the move keeps it.
        for (int i = 0; i < 3; ++i) f.card(i)->set_items({plain_item(QString("meal%1").arg(i), 100)});
        f.app->day_controller()->set_distribution({30, 30, 40});
        // Going to five meals moves items by position, not by meal name. The second card's item
        // lands in the five-meal second card, which is now "MIG MATÍ".
        f.app->meal_count_box()->setCurrentText("5");
        QCOMPARE(f.app->meal_cards().size(), 5);
        QCOMPARE(f.card(1)->name, QStringLiteral("MIG MATÍ"));
        QCOMPARE(names_of(f.card(1)->items()), QStringList{"meal1"});
        QCOMPARE(names_of(f.card(2)->items()), QStringList{"meal2"});
        QVERIFY(f.card(3)->items().isEmpty() && f.card(4)->items().isEmpty());
        // The 30/30/40 split is not carried over: the five-meal day gets the default
        // 20/10/35/10/25, and the new count is stored as the meal_count setting.
        QCOMPARE(f.app->day()->distribution(), (QList<int>{20, 10, 35, 10, 25}));
        QCOMPARE(f.repo().get_setting("meal_count").toString(), QStringLiteral("5"));
        // A snack in the fourth card, then back to three meals. Items past the third card fold
        // into the last card after its own items, and the 350 live total shows that none of the
        // four items were lost.
        f.card(3)->set_items({plain_item("snack", 50)});
        f.app->meal_count_box()->setCurrentText("3");
        QCOMPARE(names_of(f.card(0)->items()), QStringList{"meal0"});
        QCOMPARE(names_of(f.card(1)->items()), QStringList{"meal1"});
        QCOMPARE(names_of(f.card(2)->items()), (QStringList{"meal2", "snack"}));
        QCOMPARE(f.shown("live_kcal"), QStringLiteral("350 / 1500"));
    }

    void distribution_dialog_refusals_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("warning");
        // 50 + 50 + 10 sums to 110 and is refused. 50/50/0 sums to 100 but is refused for its
        // zero. 30/30/40 is accepted.
        QTest::newRow("sum 110") << QList<int>{50, 50, 10} << "Els percentatges han de sumar 100%.";
        QTest::newRow("a meal at 0") << QList<int>{50, 50, 0} << "Tots els àpats han de tenir un percentatge superior a 0.";
        QTest::newRow("good") << QList<int>{30, 30, 40} << "";
    }
    void distribution_dialog_refusals()
    {
        QFETCH(QList<int>, values);
        QFETCH(QString, warning);
        // Scripted mode records messages instead of opening boxes, so save() can be called
        // directly and its warning read back.
        Messages::set_scripted(true);
        Messages::clear();
        // The dialog starts from three meals at 25/40/35, which set_values then overwrites.
        DistributionDialog dialog(nullptr, {"Esmorzar", "Dinar", "Sopar"}, {25, 40, 35});
        dialog.set_values(values);
        int sum = 0;
        for (int v : values) sum += v;
        // The total text is recomputed from the values set, for example "Total: 110%" in the first
        // row.
        QCOMPARE(dialog.total_text(), QStringLiteral("Total: %1%").arg(sum));
        // save() returns true only in the good row. Success leaves no message and an Accepted
        // result; each refusal shows exactly one message titled "Distribució".
        QCOMPARE(dialog.save(), warning.isEmpty());
        if (warning.isEmpty()) {
            QVERIFY(Messages::shown().isEmpty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(Messages::shown().size(), 1);
            QCOMPARE(Messages::shown().first().title, QStringLiteral("Distribució"));
            QCOMPARE(Messages::shown().first().text, warning);
        }
    }

    void edited_distribution_is_applied()
    {
        AppFixture f;
        f.app->meal_count_box()->setCurrentText("3");
        // on_next_modal registers a callback for the next modal widget. edit_distribution then
        // opens the dialog, and the callback fills and saves it, so the checks after the call see
        // the applied values.
        on_next_modal([](QWidget* modal) {
            auto* dialog = dynamic_cast<DistributionDialog*>(modal);
            QVERIFY(dialog);
            dialog->set_values({30, 30, 40});
            QVERIFY(dialog->save());
        });
        f.app->day_controller()->edit_distribution();
        QCOMPARE(f.app->day()->distribution(), (QList<int>{30, 30, 40}));
        // The third card at 40% of the 1500 target shows 600 kcal.
        QCOMPARE(f.card(2)->subtitle_lbl->text(), QStringLiteral("600 kcal (40%)"));
    }

    void keyboard_flow_adds_the_item()
    {
        AppFixture f;
        on_next_modal([](QWidget* modal) {
            auto* dialog = dynamic_cast<FoodDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Afegir aliment"));
            // Typing "poma" leaves exactly one food visible in the list.
            QTest::keyClicks(dialog->search_edit, "poma");
            QCOMPARE(dialog->result_lbl->text(), QStringLiteral("1 aliment visible"));
            QTest::keyClick(dialog->search_edit, Qt::Key_Return);
            // Return in the search box moves on to the grams field. The check accepts either focus
            // there or a selected default "100", and the text after typing shows that "150"
            // replaced the default instead of being appended to it.
            QVERIFY(dialog->grams_edit->hasFocus() || dialog->grams_edit->selectedText() == "100");
            QTest::keyClicks(dialog->grams_edit, "150");
            QCOMPARE(dialog->grams_edit->text(), QStringLiteral("150"));
            // 150 g giving 78 kcal means 52 kcal per 100 g, the figure later tests rely on.
            QCOMPARE(dialog->calc_lbl->text(), QStringLiteral("78 kcal"));
            // Return in the grams field accepts the dialog, and add_item then puts the chosen food
            // in the first card.
            QTest::keyClick(dialog->grams_edit, Qt::Key_Return);
        });
        f.card(0)->add_item();
        QCOMPARE(f.card(0)->items().size(), 1);
        const MenuItem& item = f.card(0)->items().first();
        QCOMPARE(item.name, QStringLiteral("Poma"));
        // The code and the category come from the cartridge row chosen in the dialog.
        QCOMPARE(item.code_text(), QStringLiteral("20101"));
        QCOMPARE(item.grams, 150.0);
        QCOMPARE(item.kcal, 78.0);
        QCOMPARE(item.category, QStringLiteral("Frutas"));
        // Column 1 of the card's table shows the grams, and the card total and live total both
        // follow the new item.
        QCOMPARE(f.card(0)->table->item(0, 1)->text(), QStringLiteral("150"));
        QCOMPARE(f.card(0)->total_lbl->text(), QStringLiteral("78 kcal"));
        QCOMPARE(f.shown("live_kcal"), QStringLiteral("78 / 1500"));
    }

    void food_dialog_search_lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pantry");
        QTest::addColumn<bool>("habitual");
        QTest::addColumn<QString>("line");
        // With no filter, all 8 foods show; the habitual filter shows 7. The pantry is empty, so
        // pantry plus habitual shows 0 with a hint about the pantry filter. "zzz" with only the
        // habitual filter shows 0 without the hint, so the hint appears only while the pantry
        // filter is on.
        QTest::newRow("everything") << "" << false << false << "8 aliments visibles";
        QTest::newRow("habitual") << "" << false << true << "7 aliments visibles · habituals";
        QTest::newRow("both, no match")
            << "" << true << true
            << "0 resultats · El filtre «Només rebost» està actiu. Desmarca'l per veure tot el cartutx.";
        QTest::newRow("habitual, no match") << "zzz" << false << true << "0 resultats";
    }
    void food_dialog_search_lines()
    {
        QFETCH(QString, text);
        QFETCH(bool, pantry);
        QFETCH(bool, habitual);
        AppFixture f;
        FoodDialog dialog(f.root, f.app->foods(), f.app->context());
        // Adding with an empty search selects the first food in Catalan
        // alphabetical order of the shown names (not the Spanish names' order
        // the cartridge is kept in).
        const QList<FoodRow> all = f.foods();
        // The expected first food is the smallest shown name under catalan_compare.
        const FoodRow first = *std::min_element(all.cbegin(), all.cend(), [](const FoodRow& a, const FoodRow& b) {
            return catalan_compare(a.alimento_cat, b.alimento_cat) < 0;
        });
        // The check that this food is not the cartridge's first row makes sure the test would fail
        // if the dialog simply picked row 0.
        QVERIFY(first.code() != all.first().code());
        QCOMPARE(dialog.selected_food->code(), first.code());
        // The search text and both checkboxes are set after construction, and the result line is
        // read after all three changes.
        dialog.search_edit->setText(text);
        dialog.only_pantry_check->setChecked(pantry);
        dialog.only_auto_check->setChecked(habitual);
        QTEST(dialog.result_lbl->text(), "line");
    }

    void grams_are_read_with_comma_or_point_data()
    {
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("calc");
        QTest::addColumn<bool>("saved");
        // Comma and point both read as 12.5 g, and 12.5 g of Poma is 6.5 kcal, shown as "6 kcal".
        // Zero, negative and letters are refused on save with a "Grams" warning, yet the label
        // still shows the computed figure: -5 g gives -2.6, shown as "-3 kcal", and letters give
        // 0.
        QTest::newRow("comma") << "12,5" << "6 kcal" << true;
        QTest::newRow("point") << "12.5" << "6 kcal" << true;
        QTest::newRow("zero") << "0" << "0 kcal" << false;
        QTest::newRow("negative") << "-5" << "-3 kcal" << false;
        QTest::newRow("letters") << "molt" << "0 kcal" << false;
    }
    void grams_are_read_with_comma_or_point()
    {
        QFETCH(QString, grams);
        QFETCH(bool, saved);
        AppFixture f;
        FoodDialog dialog(f.root, f.app->foods(), f.app->context());
        // Searching "poma" makes Poma the selected food, so every row computes on the same 52 kcal
        // per 100 g.
        dialog.search_edit->setText("poma");
        dialog.grams_edit->setText(grams);
        QTEST(dialog.calc_lbl->text(), "calc");
        QCOMPARE(dialog.save(), saved);
        // chosen() holds a value exactly when save() succeeded, and then carries the parsed 12.5
        // g.
        QCOMPARE(dialog.chosen().has_value(), saved);
        if (saved) QCOMPARE(dialog.chosen()->grams, 12.5);
        if (!saved) {
            QCOMPARE(Messages::shown().last().title, QStringLiteral("Grams"));
            QCOMPARE(Messages::shown().last().text, QStringLiteral("Escriu una quantitat de grams vàlida."));
        }
    }

    void editing_a_food_no_longer_listed_takes_the_first_row()
    {
        AppFixture f;
        // "Pa" finds foods, none of them named exactly "Pa".
        f.card(2)->set_items({plain_item("Pa", 99), f.item("llenties", 80)});
        // Through the card's EDITAR: the dialog answers, the app puts the
        // answer in place of the edited row and the figures follow.
        f.card(2)->table->selectRow(0);
        bool seen = false;
        // The typed callback receives the FoodDialog directly, and seen is set when the callback
        // ran. reject_if_open rejects the dialog if it is still open after the callback.
        on_next_modal<FoodDialog>(
            [](FoodDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Editar aliment"));
                QVERIFY(dialog->selected_food);
                // The dialog opens with a selected food and grams of 100. save() takes that
                // selection, and the line that follows shows it is the first row f.foods("Pa")
                // returns.
                QCOMPARE(dialog->grams_edit->text(), QStringLiteral("100"));
                QVERIFY(dialog->save());
            },
            &seen, ModalEnd::reject_if_open);
        f.card(2)->edit_selected();
        QVERIFY(seen);
        QCOMPARE(f.card(2)->items().size(), 2);
        QCOMPARE(f.card(2)->items()[0].name, f.foods("Pa").first().alimento_cat);
        // The second row was not edited and keeps its cartridge name in its given place.
        QCOMPARE(f.card(2)->items()[1].name, QStringLiteral("Llenties cuites"));
        QCOMPARE(f.card(2)->table->item(0, 0)->text(), f.card(2)->items()[0].name);
        // The live total is the sum of both items' kcal, formatted with fmt_kcal.
        const double kcal = f.card(2)->items()[0].kcal + f.card(2)->items()[1].kcal;
        QCOMPARE(f.shown("live_kcal"), fmt_kcal(kcal) + QStringLiteral(" / 1500"));
    }

    // A recipe goes into a meal from AFEGIR like any food, by portions; the
    // day's shopping list then asks for its foods.
    void recipe_added_to_a_meal_by_portions()
    {
        AppFixture f;
        // app_db is the personal database where PersonalFoods keeps own recipes and where the
        // shopping list is read from below.
        const QString app_db = f.app->context().app_db;
        Recipe salad;
        salad.name = QStringLiteral("Amanida de llenties");
        salad.portions = 4;
        // Two ingredients given by code, 400 g and 200 g, make 600 g for four portions, so 150 g
        // per portion.
        salad.ingredients = {{QStringLiteral("60105"), QString(), 400}, {QStringLiteral("80110"), QString(), 200}};
        // save_recipe returns the code under which the recipe is listed, and the added item must
        // carry that same code.
        const QString code = PersonalFoods(app_db).save_recipe(salad);
        bool seen = false;
        on_next_modal<FoodDialog>(
            [](FoodDialog* dialog) {
                dialog->search_edit->setText(QStringLiteral("amanida de"));
                QVERIFY(dialog->selected_food);
                QCOMPARE(dialog->table->item(0, 0)->text(), QStringLiteral("Amanida de llenties · recepta"));
                QVERIFY(dialog->portions_edit->isEnabled());
                QCOMPARE(dialog->portions_edit->text(), QStringLiteral("0.666667"));  // 100 g of 150 g
                dialog->portions_edit->clear();
                // Typing 2 portions sets the grams to 2 × 150 = 300.
                QTest::keyClicks(dialog->portions_edit, QStringLiteral("2"));
                QCOMPARE(dialog->grams_edit->text(), QStringLiteral("300"));
                // (400 × 116 + 200 × 18) / 100 kcal in 600 g: 300 g are 250 kcal.
                QCOMPARE(dialog->calc_lbl->text(), QStringLiteral("250 kcal"));
                QVERIFY(dialog->save());
            },
            &seen, ModalEnd::reject_if_open);
        f.card(1)->add_item();
        QVERIFY(seen);
        QCOMPARE(f.card(1)->items().size(), 1);
        const MenuItem& item = f.card(1)->items()[0];
        QCOMPARE(item.code_text(), code);
        QCOMPARE(item.name, QStringLiteral("Amanida de llenties"));
        QVERIFY(qFuzzyCompare(item.kcal, 250.0));
        // The whole recipe has 400 × 9 / 100 + 200 × 0.9 / 100 = 37.8 g of protein. 300 g is half
        // of the 600 g, so the item holds 18.9 g.
        QVERIFY(qFuzzyCompare(item.protein, (400 * 9.0 + 200 * 0.9) / 100.0 / 2.0));
        // A cartridge food selected: no portions to type.
        FoodDialog other(f.root, f.app->foods(), f.app->context());
        other.search_edit->setText(QStringLiteral("poma"));
        // The portions field is enabled only while a recipe is selected; a cartridge food leaves
        // it disabled.
        QVERIFY(!other.portions_edit->isEnabled());

        SQLite::Database db = sqlite_util::open(app_db, false);
        SQLite::Statement rows(db, "SELECT food_code, grams FROM shopping_list ORDER BY food_code");
        QStringList stored;
        while (rows.executeStep())
            stored << QStringLiteral("%1=%2").arg(sqlite_util::text(rows.getColumn(0))).arg(rows.getColumn(1).getDouble());
        // Each ingredient is listed scaled by 300/600: 400 g becomes 200 and 200 g becomes 100,
        // ordered by food code.
        QCOMPARE(stored, (QStringList{"60105=200", "80110=100"}));
    }

    void editing_keeps_the_edited_food_selected()
    {
        AppFixture f;
        f.card(0)->set_items({f.item("poma", 200)});
        // The fourth argument is the item being edited, so the dialog opens on its food and on its
        // 200 g.
        FoodDialog dialog(f.root, f.app->foods(), f.app->context(), f.card(0)->items()[0]);
        QCOMPARE(dialog.selected_food->code(), QStringLiteral("20101"));
        QCOMPARE(dialog.grams_edit->text(), QStringLiteral("200"));
        // Clearing the search shows every food but keeps the edited food selected instead of
        // moving to the first food in alphabetical order.
        dialog.search_edit->setText("");  // the whole list: still on the edited food
        QCOMPARE(dialog.selected_food->code(), QStringLiteral("20101"));
    }

    void removing_the_last_item_empties_the_meal()
    {
        AppFixture f;
        f.card(4)->set_items({f.item("lluç", 150)});
        f.card(4)->table->selectRow(0);
        // With the row selected, delete removes it, and the table rows and the card total follow
        // to empty.
        f.card(4)->delete_selected();
        QVERIFY(f.card(4)->items().isEmpty());
        QCOMPARE(f.card(4)->table->rowCount(), 0);
        QCOMPARE(f.card(4)->total_lbl->text(), QStringLiteral("0 kcal"));
        // Without a selection: nothing, and no box.
        f.card(4)->delete_selected();
        f.card(4)->edit_selected();
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().text, QStringLiteral("Selecciona primer un aliment."));
    }

    void unsaved_day_keeps_target_and_distribution()
    {
        AppFixture f;
        // Target, distribution, an item, pica and notes are all set on today before stepping
        // forward one day.
        f.app->target_box()->set_value(1800);
        f.app->on_target_changed();
        f.app->day_controller()->set_distribution({30, 10, 30, 10, 20});
        f.card(0)->set_items({f.item("poma", 100)});
        f.app->day_controller()->set_pica(120);
        f.app->notes_text()->setPlainText("Avui bé");
        f.app->day_controller()->change_day(1);
        // The next day was never saved. It takes over today's target and distribution, but starts
        // with no items, no pica and no notes.
        QCOMPARE(f.app->current_date(), QDate(2026, 3, 12));
        QCOMPARE(f.app->day()->target(), 1800);
        QCOMPARE(f.app->day()->distribution(), (QList<int>{30, 10, 30, 10, 20}));
        for (MealCard* card : f.app->meal_cards()) QVERIFY(card->items().isEmpty());
        QCOMPARE(f.app->day()->pica(), 0);
        QVERIFY(f.app->notes_text()->toPlainText().isEmpty());
        // Coming back loads what the arrow stored.
        f.app->day_controller()->change_day(-1);
        QCOMPARE(names_of(f.card(0)->items()), QStringList{"Poma"});
        QCOMPARE(f.app->day()->pica(), 120);
        QCOMPARE(f.app->notes_text()->toPlainText(), QStringLiteral("Avui bé"));
        QCOMPARE(f.app->day()->distribution(), (QList<int>{30, 10, 30, 10, 20}));
        // The pica total is shown padded to six digits, so 120 reads "000120 kcal".
        QCOMPARE(f.shown("pica_total"), QStringLiteral("000120 kcal"));
    }

    // Walking through days stores no empty day; a day that held something
    // and was emptied is stored empty, or its old food would come back.
    void arrows_leave_no_empty_day()
    {
        AppFixture f;
        // Today is not stored when the fixture starts.
        QVERIFY(!f.repo().day_exists("2026-03-11"));
        // Two steps back over days with nothing on them store nothing. days_history with a late
        // end date then finds no stored day at all.
        f.app->day_controller()->change_day(-1);
        f.app->day_controller()->change_day(-1);
        QVERIFY(!f.repo().day_exists("2026-03-11"));
        QVERIFY(!f.repo().day_exists("2026-03-10"));
        QCOMPARE(f.repo().days_history(QStringLiteral("2026-12-31")).size(), 0);

        // Pica set two days back makes that day non-empty. Stepping forward stores it, while the
        // day stepped onto stays unstored.
        f.app->day_controller()->set_pica(40);  // on the 9th
        f.app->day_controller()->change_day(1);
        QVERIFY(f.repo().day_exists("2026-03-09"));
        QVERIFY(!f.repo().day_exists("2026-03-10"));
        // Back again, set pica to 0, then forward. The emptied day is stored with pica 0 instead
        // of being skipped, which would leave the old 40 in the store.
        f.app->day_controller()->change_day(-1);
        f.app->day_controller()->set_pica(0);
        f.app->day_controller()->change_day(1);
        QCOMPARE(f.repo().load_day("2026-03-09")->pica_kcal, 0);
    }

    void failed_save_keeps_the_date_and_the_screen()
    {
        AppFixture f;
        f.card(0)->set_items({f.item("poma", 100)});
        f.app->notes_text()->setPlainText("No ho perdis");
        {
            // The connection is opened in its own scope so it closes before the app saves.
            // Dropping meal_items makes the next save fail.
            SQLite::Database db = sqlite_util::open(f.app->context().app_db);
            db.exec("DROP TABLE meal_items");
        }
        // Moving a day saves the current day first. Because that save fails, the date, the items
        // and the notes all stay as they were.
        f.app->day_controller()->change_day(1);
        QCOMPARE(f.app->current_date(), QDate(2026, 3, 11));
        QCOMPARE(names_of(f.card(0)->items()), QStringList{"Poma"});
        QCOMPARE(f.app->notes_text()->toPlainText(), QStringLiteral("No ho perdis"));
        // Exactly one error is raised, titled "Guardar", and it names the day that could not be
        // saved.
        const auto errors = shown_of(Messages::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().title, QStringLiteral("Guardar"));
        QVERIFY(errors.first().text.startsWith(QStringLiteral("No s'ha pogut guardar el dia 11/03/2026.")));
    }

    void feedback_closed_by_its_frame_keeps_the_rating()
    {
        AppFixture f;
        // The day is stored beforehand with the rating "Bé", so there is an earlier rating for the
        // closed dialog to keep.
        f.repo().save_day("2026-03-11", 1500, 5, {20, 10, 35, 10, 25}, {}, 0, {{}, {}, {}, {}, {}});
        f.repo().set_day_feedback("2026-03-11", "Bé");
        on_next_modal([](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Com ha anat el dia?"));
            modal->close();
        });
        // The save succeeds and shows its success message even though the rating dialog was closed
        // by its frame rather than answered.
        QVERIFY(f.app->day_controller()->save_current_day(false));
        QCOMPARE(f.repo().get_day_feedback("2026-03-11"), QStringLiteral("Bé"));
        QCOMPARE(Messages::shown().last().text, QStringLiteral("Dia guardat correctament."));
        // A save also starts a latest-state backup. wait_for_backups waits for it before the test
        // checks that the file exists.
        f.app->settings_controller()->wait_for_backups();
        QVERIFY(QFile::exists(QDir(f.app->context().backup_dir).filePath("branvel_personal_ULTIM.db")));

        // At the second save, a click on the second button stores "He tingut gana" as the day's
        // rating.
        on_next_modal([](QWidget* modal) {
            auto* dialog = dynamic_cast<FeedbackDialog*>(modal);
            QVERIFY(dialog);
            dialog->buttons.at(1)->click();
        });
        QVERIFY(f.app->day_controller()->save_current_day(false));
        QCOMPARE(f.repo().get_day_feedback("2026-03-11"), QStringLiteral("He tingut gana"));
    }

    void copy_day_onto_an_unsaved_day_asks_nothing()
    {
        AppFixture f;
        // The source day has three meals, a 1700 target, 300 kcal of pica and notes.
        f.repo().save_day("2026-03-10", 1700, 3, {25, 40, 35}, "nota", 300,
                          {{f.item("poma", 150)}, {f.item("lluç", 200)}, {}});
        // The queued answer is the date typed into the prompt. Today is unsaved, so the copy asks
        // no question before going ahead.
        Messages::push_answer(QStringLiteral("10/03/2026"));
        f.app->day_controller()->copy_day_dialog();
        QCOMPARE(shown_of(Messages::Kind::Question).size(), 0);
        // The copy brings the meal count, the target and the items. Today's pica and notes stay
        // empty, as the final message says.
        QCOMPARE(f.app->meal_cards().size(), 3);
        QCOMPARE(f.app->day()->target(), 1700);
        QCOMPARE(names_of(f.card(1)->items()), QStringList{"Lluç"});
        QCOMPARE(f.app->day()->pica(), 0);
        QVERIFY(f.app->notes_text()->toPlainText().isEmpty());
        QCOMPARE(Messages::shown().last().text,
                 QStringLiteral("Dia copiat.\n\nS'han copiat aliments, grams i àpats. No s'ha copiat el pica-pica ni "
                                "les observacions."));
        // Now the day exists: a second copy asks, and "no" changes nothing.
        Messages::push_answer(QStringLiteral("10/03/2026"));
        // The false answer is for the replace question that now appears, and exactly one question
        // is recorded.
        Messages::push_answer(false);
        f.app->day_controller()->copy_day_dialog();
        QCOMPARE(shown_of(Messages::Kind::Question).size(), 1);
    }

    void copy_day_refusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("warning");
        // A wrong date format warns under "Data". A valid date with no stored day warns under
        // "Copiar dia".
        QTest::newRow("not a date") << "10-03-2026" << "Data" << "Escriu la data com dd/mm/aaaa.";
        QTest::newRow("no day there") << "01/01/2026" << "Copiar dia" << "No hi ha cap dia guardat en aquesta data.";
    }
    void copy_day_refusals()
    {
        QFETCH(QString, typed);
        AppFixture f;
        // One answer is queued for the date prompt, and exactly one warning must follow.
        Messages::push_answer(typed);
        f.app->day_controller()->copy_day_dialog();
        const auto warnings = shown_of(Messages::Kind::Warning);
        QCOMPARE(warnings.size(), 1);
        QTEST(warnings.first().title, "title");
        QTEST(warnings.first().text, "warning");
    }

    void copy_week_from_a_wednesday()
    {
        AppFixture f;  // today is Wednesday 11/03/2026
        // A menu with one Poma item in the first meal, used for both source days.
        const DayMenu menu{{f.item("poma", 100)}, {}, {}, {}, {}};
        // The source week has its Monday and Tuesday stored. The target week already has its
        // Tuesday stored with a 1400 target.
        f.repo().save_day("2026-02-23", 1600, 5, {}, "a", 10, menu);  // Monday
        f.repo().save_day("2026-02-24", 1600, 5, {}, "b", 20, menu);  // Tuesday
        f.repo().save_day("2026-03-10", 1400, 5, {}, "keep?", 0, {{}, {}, {}, {}, {}});
        // A Wednesday picks the source week and a Thursday picks the target week; the third answer
        // says yes to replacing.
        Messages::push_answer(QStringLiteral("25/02/2026"));  // a Wednesday
        Messages::push_answer(QStringLiteral("12/03/2026"));  // a Thursday
        Messages::push_answer(true);
        f.app->day_controller()->copy_week_dialog();
        const auto questions = shown_of(Messages::Kind::Question);
        // The question counts the one target day that is already stored.
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.first().text,
                 QStringLiteral("Hi ha 1 dia ja guardat a la setmana de destí.\n\nVols substituir els dies que coincideixin?"));
        // The target Monday is created and the target Tuesday is replaced, going from 1400 to
        // 1600. Today, a Wednesday, is not created because the source Wednesday held nothing; the
        // message counts 2 days.
        QVERIFY(f.repo().day_exists("2026-03-09"));
        QCOMPARE(f.repo().load_day("2026-03-10")->target_kcal, 1600);
        QVERIFY(!f.repo().day_exists("2026-03-11"));
        QCOMPARE(Messages::shown().last().text,
                 QStringLiteral("Setmana copiada: 2 dies.\n\nNo s'han copiat pesos, mesures, pica-pica ni observacions."));
    }

    void copy_week_without_source_days_changes_nothing()
    {
        AppFixture f;
        // A stored target day with a 1400 target, while the chosen source week holds no menus.
        f.repo().save_day("2026-03-09", 1400, 5, {}, "", 0, {{}, {}, {}, {}, {}});
        Messages::push_answer(QStringLiteral("02/02/2026"));
        Messages::push_answer(QStringLiteral("09/03/2026"));
        Messages::push_answer(true);
        f.app->day_controller()->copy_week_dialog();
        // With no source menus the copy stops with a message, and the target day keeps its 1400.
        QCOMPARE(Messages::shown().last().text, QStringLiteral("No hi ha cap menú guardat a la setmana d'origen."));
        QCOMPARE(f.repo().load_day("2026-03-09")->target_kcal, 1400);
    }

    void good_week_and_its_prompt()
    {
        AppFixture f;
        // One answer is queued for the prompt that mark_current_week_good shows, and the week is
        // then stored under its Monday.
        Messages::push_answer(QString());
        f.app->day_controller()->mark_current_week_good();
        QCOMPARE(f.repo().good_weeks().size(), 1);
        QCOMPARE(f.repo().good_weeks().first().monday, QStringLiteral("2026-03-09"));
        QCOMPARE(Messages::shown().last().text, QStringLiteral("Guardada la setmana del 09/03/2026."));
        // The good week is the proposed source of the next week copy.
        Messages::clear();
        // With no answer queued, the copy dialog is cancelled at once. The first message recorded
        // is its prompt, titled "Copiar setmana".
        f.app->day_controller()->copy_week_dialog();  // cancelled at once
        QCOMPARE(Messages::shown().first().title, QStringLiteral("Copiar setmana"));
    }

    void history_goes_to_a_day()
    {
        AppFixture f;
        // The notes are two lines with 90 x's after them, longer than the history notes column.
        f.repo().save_day("2026-03-01", 1500, 5, {}, "línia 1\nlínia 2 " + QString(90, 'x'), 50,
                          {{f.item("poma", 100)}, {}, {}, {}, {}});
        f.app->day_controller()->set_pica(30);  // something on today, which the jump saves
        f.app->day_controller()->history();
        HistoryWindow* window = nullptr;
        // The history window is found with dynamic_cast among the root's descendants.
        for (QWidget* w : f.root->findChildren<QWidget*>())
            if (auto* h = dynamic_cast<HistoryWindow*>(w)) window = h;
        QVERIFY(window);
        QCOMPARE(window->table->rowCount(), 1);
        QCOMPARE(window->table->item(0, 0)->text(), QStringLiteral("01/03/2026"));
        // 102 matches 52 kcal from 100 g of Poma plus the 50 of pica.
        QCOMPARE(window->table->item(0, 1)->text(), QStringLiteral("102"));
        QCOMPARE(window->table->item(0, 4)->text(), QStringLiteral("—"));
        // The notes column flattens the text to one line and cuts it to 80 characters.
        QCOMPARE(window->table->item(0, 5)->text().size(), 80);
        QVERIFY(!window->table->item(0, 5)->text().contains('\n'));
        window->table->selectRow(0);
        // go_to_selected loads the selected row's day and stores the non-empty day it leaves.
        window->go_to_selected();
        QCOMPARE(f.app->current_date(), QDate(2026, 3, 1));
        QCOMPARE(names_of(f.card(0)->items()), QStringList{"Poma"});
        QVERIFY(f.repo().day_exists("2026-03-11"));  // the day left was saved
    }

    void clear_menu_and_new_day()
    {
        AppFixture f;
        f.app->day_controller()->clear_current_menu();
        // On an empty menu, clearing only shows a message and asks nothing.
        QCOMPARE(Messages::shown().last().text, QStringLiteral("El menú ja està buit."));
        f.card(0)->set_items({f.item("poma", 100)});
        f.app->day_controller()->set_pica(50);
        f.app->notes_text()->setPlainText("nota");
        // true answers the clearing question. The items go, but pica and notes stay.
        Messages::push_answer(true);
        f.app->day_controller()->clear_current_menu();
        QVERIFY(f.card(0)->items().isEmpty());
        QCOMPARE(f.app->day()->pica(), 50);
        QCOMPARE(f.app->notes_text()->toPlainText(), QStringLiteral("nota"));
        // new_day also asks. It clears pica and notes, and leaves today unstored.
        Messages::push_answer(true);
        f.app->day_controller()->new_day();
        QCOMPARE(f.app->day()->pica(), 0);
        QVERIFY(f.app->notes_text()->toPlainText().isEmpty());
        QVERIFY(!f.repo().day_exists("2026-03-11"));
    }

    void pica_prompt()
    {
        AppFixture f;
        // 250 is the amount typed into the pica prompt, and the live total includes it.
        Messages::push_answer(250);
        f.app->day_controller()->register_pica();
        QCOMPARE(f.shown("pica_today"), QStringLiteral("250 kcal"));
        QCOMPARE(f.shown("live_kcal"), QStringLiteral("250 / 1500"));
        // An empty QVariant stands for a cancelled prompt, and the pica stays at 250.
        Messages::push_answer(QVariant());
        f.app->day_controller()->register_pica();
        QCOMPARE(f.app->day()->pica(), 250);
    }

    void settings_are_checked_and_stored()
    {
        AppFixture f;
        // The dialog works on the repository and the context's today, against which the birth date
        // is checked.
        SettingsDialog dialog(f.root, f.repo(), f.app->context().today());
        dialog.name_edit->setText("Marta");
        // A birth date after today is refused with a warning titled "Dades de l'usuari".
        dialog.birth_edit->setText("12/03/2026");
        QVERIFY(!dialog.save());
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Dades de l'usuari"));
        dialog.birth_edit->setText("11/03/1980");
        // The height typed with a comma is read as 172.5. The repeat spin is stored as the
        // avoid_repeat_days setting.
        dialog.height_edit->setText("172,5");
        dialog.repeat_spin->setValue(5);
        QVERIFY(dialog.save());
        const UserProfile p = f.repo().get_user_profile();
        QCOMPARE(p.name, QStringLiteral("Marta"));
        QCOMPARE(p.birth_date, QStringLiteral("1980-03-11"));
        QCOMPARE(p.height_cm.value(), 172.5);
        QCOMPARE(p.sex, QString());
        QCOMPARE(f.repo().get_setting("avoid_repeat_days").toString(), QStringLiteral("5"));
        // A reopened dialog reads the profile back, with the birth date as dd/mm/yyyy, the height
        // with a comma and the unset sex as "No indicat".
        SettingsDialog again(f.root, f.repo(), f.app->context().today());
        QCOMPARE(again.sex_box->currentText(), QStringLiteral("No indicat"));
        QCOMPARE(again.birth_edit->text(), QStringLiteral("11/03/1980"));
        QCOMPARE(again.height_edit->text(), QStringLiteral("172,5"));
        // The caption chosen is shown; the stored word is the item's, and a
        // reopened dialog finds it again.
        again.sex_box->setCurrentText(QStringLiteral("Dona"));
        QVERIFY(again.save());
        QCOMPARE(f.repo().get_user_profile().sex, QStringLiteral("Dona"));
        SettingsDialog third(f.root, f.repo(), f.app->context().today());
        QCOMPARE(third.sex_box->currentText(), QStringLiteral("Dona"));
        // Choosing "No indicat" again clears the stored sex.
        third.sex_box->setCurrentText(QStringLiteral("No indicat"));
        QVERIFY(third.save());
        QCOMPARE(f.repo().get_user_profile().sex, QString());
    }

    void daily_backups_keep_the_newest_twenty()
    {
        AppFixture f;
        const EngineContext& ctx = f.app->context();
        QDir backups(ctx.backup_dir);
        // For 21 days in a row, the fake clock is set to 8:00 and a backup is made twice. Each
        // copy's file time is then set to its moment, so file times agree with the names.
        for (int day = 0; day < 21; ++day) {
            const QDateTime moment(QDate(2026, 4, 1).addDays(day), QTime(8, 0));
            f.clock->set(moment);
            make_automatic_backup(ctx, f.repo());
            make_automatic_backup(ctx, f.repo());  // a second start the same day copies nothing
            const QString made = backups.filePath("branvel_personal_backup_" +
                                                  moment.toString("yyyyMMdd_HHmmss") + ".db");
            QVERIFY2(QFile::exists(made), qPrintable(made));
            QFile file(made);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(moment, QFileDevice::FileModificationTime));
        }
        // 21 copies were made and 20 are kept. The first day's copy is the one removed, and
        // last_backup_day holds the last day.
        const QStringList kept = backups.entryList({"branvel_personal_backup_*.db"}, QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), 20);
        QVERIFY(!kept.contains("branvel_personal_backup_20260401_080000.db"));
        QVERIFY(kept.contains("branvel_personal_backup_20260402_080000.db"));
        QCOMPARE(f.repo().get_setting("last_backup_day").toString(), QStringLiteral("2026-04-21"));
    }

    // The clock was a year ahead for a while: twenty copies carry next year's
    // date and file time. Today's copy is kept, the oldest by the date in its
    // name goes, and each removal is logged.
    void daily_backups_are_kept_by_the_date_in_their_names()
    {
        AppFixture f;
        const EngineContext& ctx = f.app->context();
        QDir backups(ctx.backup_dir);
        // Twenty copies are a year ahead both in their names and in their file times.
        for (int day = 0; day < 20; ++day) {
            const QDateTime ahead(QDate(2027, 3, 1).addDays(day), QTime(8, 0));
            const QString name = "branvel_personal_backup_" + ahead.toString("yyyyMMdd_HHmmss") + ".db";
            QFile file(backups.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("copia");
            QVERIFY(file.setFileTime(ahead, QFileDevice::FileModificationTime));
        }
        // A copy whose file time was touched today but whose name says it is old.
        {
            QFile old(backups.filePath("branvel_personal_backup_20250101_080000.db"));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        // One backup today makes 22 files, and two are removed: the old-named copy, even though
        // its file time is the newest, and the earliest of the future-dated ones. That leaves 20,
        // today's copy among them.
        make_automatic_backup(ctx, f.repo());
        const QStringList kept = backups.entryList({"branvel_personal_backup_*.db"}, QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), 20);
        QVERIFY(kept.contains("branvel_personal_backup_20260311_093000.db"));
        QVERIFY(!kept.contains("branvel_personal_backup_20250101_080000.db"));
        QVERIFY(!kept.contains("branvel_personal_backup_20270301_080000.db"));
        QVERIFY(kept.contains("branvel_personal_backup_20270302_080000.db"));
        // Each removal is written to error_log with the removed file's name.
        const QString log = test_env::read_text(ctx.error_log);
        QVERIFY2(log.contains("neteja backup antic: Esborrat: branvel_personal_backup_20250101_080000.db"), qPrintable(log));
        QVERIFY2(log.contains("neteja backup antic: Esborrat: branvel_personal_backup_20270301_080000.db"), qPrintable(log));
    }

    // The copies made off the window's thread let saves through between their
    // steps; a save during a copy is in the next one, and each copy is whole.
    void background_copies_let_saves_through()
    {
        AppFixture f;
        const EngineContext& ctx = f.app->context();
        {
            // Some megabytes, so that a copy takes many steps.
            SQLite::Database db = sqlite_util::open(ctx.app_db);
            // 24 rows of 256 KiB zeroblobs add 6 MiB to the database.
            for (int i = 0; i < 24; ++i)
                db.exec(QStringLiteral("INSERT INTO settings (key, value) VALUES ('llast_%1', zeroblob(262144))")
                            .arg(i)
                            .toStdString());
        }
        // BackgroundBackups starts a daily copy and a latest-state copy, then five days are saved
        // while they run, and a second latest-state copy starts after the saves.
        BackgroundBackups backups(ctx, f.repo());
        backups.start_daily();
        backups.start_latest();
        for (int day = 1; day <= 5; ++day)
            f.repo().save_day(QStringLiteral("2026-03-%1").arg(day, 2, 10, QLatin1Char('0')), 1500, 5, {}, "x", 0,
                              {{}, {}, {}, {}, {}});
        backups.start_latest();
        // wait() returns once every copy started above has finished.
        backups.wait();

        const QDir dir(ctx.backup_dir);
        const QStringList daily = dir.entryList({"branvel_personal_backup_*.db"}, QDir::Files);
        // There is one daily copy and it passes the integrity check. The latest copy holds the
        // fifth day, saved before the second start_latest.
        QCOMPARE(daily.size(), 1);
        QVERIFY(sqlite_integrity_ok(dir.filePath(daily.first())).first);
        const QString latest = dir.filePath("branvel_personal_ULTIM.db");
        QVERIFY(sqlite_integrity_ok(latest).first);
        QVERIFY(AppRepository(latest).day_exists("2026-03-05"));
        // Counting hidden files too, exactly two files remain, so no temporary is left, and no
        // error was logged.
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left
        QVERIFY(!QFile::exists(ctx.error_log));
    }

    void latest_backup_replaces_a_leftover_temporary()
    {
        AppFixture f;
        const EngineContext& ctx = f.app->context();
        // A leftover temporary with junk in it sits where the latest copy is built.
        const QString tmp = QDir(ctx.backup_dir).filePath("branvel_personal_ULTIM.tmp.db");
        QFile junk(tmp);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("half a copy");
        junk.close();
        f.repo().save_day("2026-03-11", 1500, 5, {}, "x", 0, {{}, {}, {}, {}, {}});
        // make_latest_backup removes the leftover and writes a whole copy that holds the saved
        // day.
        make_latest_backup(ctx);
        QVERIFY(!QFile::exists(tmp));
        const QString latest = QDir(ctx.backup_dir).filePath("branvel_personal_ULTIM.db");
        QVERIFY(sqlite_integrity_ok(latest).first);
        AppRepository copy(latest);
        QVERIFY(copy.day_exists("2026-03-11"));
        QVERIFY(!QFile::exists(ctx.error_log));
    }

    void backup_of_a_locked_database_keeps_the_previous_copy()
    {
        AppFixture f;
        const EngineContext& ctx = f.app->context();
        f.repo().save_day("2026-03-11", 1500, 5, {}, "x", 0, {{}, {}, {}, {}, {}});
        make_latest_backup(ctx);
        const QString latest = QDir(ctx.backup_dir).filePath("branvel_personal_ULTIM.db");
        QVERIFY(sqlite_integrity_ok(latest).first);
        // The good copy's size is remembered so the failed run can be checked against it.
        const qint64 size = QFileInfo(latest).size();
        {
            // Another program holds the database: the online backup answers "busy".
            SQLite::Database writer = sqlite_util::open(ctx.app_db);
            // An exclusive transaction holds the database while the backup runs. The writer closes
            // at the end of the scope.
            writer.exec("BEGIN EXCLUSIVE");
            writer.exec("INSERT INTO settings (key, value) VALUES ('prova', 'x')");
            make_latest_backup(ctx);
        }
        // The good copy stays; no empty or half copy is left for the launcher to carry home.
        QCOMPARE(QFileInfo(latest).size(), size);
        QVERIFY(sqlite_integrity_ok(latest).first);
        QVERIFY(AppRepository(latest).day_exists("2026-03-11"));
        QCOMPARE(QDir(ctx.backup_dir).entryList(QDir::Files | QDir::Hidden), QStringList{"branvel_personal_ULTIM.db"});
        QVERIFY(test_env::read_text(ctx.error_log).contains("backup últim estat"));
    }

    void daily_backup_removes_a_copy_cut_short()
    {
        AppFixture f;
        const EngineContext& ctx = f.app->context();
        // What an engine killed in the middle of its daily copy leaves.
        const QString cut = QDir(ctx.backup_dir).filePath("branvel_personal_backup_20260310_093000.db.tmp");
        // Both the temporary and its journal file are left behind.
        for (const QString& leftover : {cut, cut + "-journal"}) {
            QFile junk(leftover);
            QVERIFY(junk.open(QIODevice::WriteOnly));
        }
        // One backup run removes both leftovers and leaves only today's copy, which passes the
        // integrity check.
        make_automatic_backup(ctx, f.repo());
        const QStringList names = QDir(ctx.backup_dir).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(names, QStringList{"branvel_personal_backup_20260311_093000.db"});
        QVERIFY(sqlite_integrity_ok(QDir(ctx.backup_dir).filePath(names.first())).first);
    }

    void home_goes_back_to_today()
    {
        AppFixture f;
        // Three days back from today.
        f.app->day_controller()->change_day(-3);
        QCOMPARE(f.app->current_date(), QDate(2026, 3, 8));
        f.app->day_controller()->set_pica(20);  // a day with something on it is saved on the way home
        // go_home stores the non-empty day it leaves and returns to today.
        f.app->go_home();
        QCOMPARE(f.app->current_date(), QDate(2026, 3, 11));
        QVERIFY(f.repo().day_exists("2026-03-08"));
        // On today, nothing is saved.
        AppFixture g;
        // A second fixture starts on today with nothing entered, so going home from today stores
        // no day.
        g.app->go_home();
        QVERIFY(!g.repo().day_exists("2026-03-11"));
    }
};

// QTEST_MAIN creates the application and runs every private slot, feeding each test the rows of
// its matching _data slot.
QTEST_MAIN(TestPlannerWindow)
#include "test_planner_window.moc"
