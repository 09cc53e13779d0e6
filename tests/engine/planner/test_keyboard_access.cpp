// The main window to a keyboard and to a screen reader, through Qt's own
// accessibility interfaces (what the platform bridge hands to AT-SPI): the
// tiles are named, focusable buttons with a key each, no button is left out
// of the Tab order or named by a bare symbol, the meals' tables carry their
// meal's name, and a day can be filled and saved with the keys alone.
#include "engine/planner/day_workflows.h"
#include "engine/planner/food_dialog.h"
#include "engine/reports/weight_chart.h"
#include "engine/widgets/widgets.h"
#include "tests/support/app_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QAccessible>
#include <QPushButton>
#include <QtTest>

namespace {

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

bool has_letter(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter()) return true;
    return false;
}

// Presses Tab until the focus is on a widget whose accessible name is `name`
// (optionally inside `within`); false after a whole round without it.
bool tab_to(QWidget* window, const QString& name, QWidget* within = nullptr)
{
    for (int presses = 0; presses < 400; ++presses) {
        // A dialog that just closed may leave the window without the focus.
        if (!QApplication::focusWidget()) {
            QApplication::setActiveWindow(window);
            if (!QTest::qWaitForWindowActive(window)) return false;
        }
        QWidget* focus = QApplication::focusWidget();
        if (focus && accessible(focus)->text(QAccessible::Name) == name &&
            (!within || within->isAncestorOf(focus)))
            return true;
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
    }
    return false;
}

}  // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Messages::clear();
        ++modal_watch_generation();
    }

    void tiles_are_named_focusable_buttons()
    {
        AppFixture f;
        const QList<ModernNavButton*> tiles = f.part<QFrame>("header")->findChildren<ModernNavButton*>();
        QCOMPARE(tiles.size(), 14);
        QStringList names, keys;
        for (ModernNavButton* tile : tiles) {
            QAccessibleInterface* face = accessible(tile);
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::Button);
            QVERIFY(face->state().focusable);
            QVERIFY(tile->focusPolicy() & Qt::TabFocus);
            QVERIFY(!tile->shortcut().isEmpty());
            QVERIFY(face->actionInterface() &&
                    face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            names << face->text(QAccessible::Name);
            keys << tile->shortcut().toString();
        }
        QCOMPARE(names.first(), QStringLiteral("INICI"));
        QCOMPARE(names[1], QStringLiteral("MENÚ AUTOMÀTIC"));
        QVERIFY(names.contains(QStringLiteral("RECEPTES")));
        QCOMPARE(names.last(), QStringLiteral("SORTIR"));
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 14);  // a key each

        // The screen reader's "press" runs the tile, as a click does.
        accessible(tiles[12])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!Messages::shown().isEmpty());
        QCOMPARE(Messages::shown().last().title, QStringLiteral("Ajuda"));
    }

    // Every button is reachable by Tab and is read by a name made of words.
    void buttons_take_the_focus_and_have_names()
    {
        AppFixture f;
        const QList<QAbstractButton*> buttons = f.root->findChildren<QAbstractButton*>();
        QVERIFY(buttons.size() > 40);
        for (QAbstractButton* button : buttons) {
            // A table's own corner button is the table's, not the window's.
            if (QLatin1String(button->metaObject()->className()) == QLatin1String("QTableCornerButton")) continue;
            const QString name = accessible(button)->text(QAccessible::Name);
            QVERIFY2(button->focusPolicy() & Qt::TabFocus,
                     qPrintable(name + QStringLiteral(" ") + button->metaObject()->className() +
                                QStringLiteral(" ") + button->parentWidget()->metaObject()->className()));
            QVERIFY2(has_letter(name), qPrintable(QStringLiteral("button read as \"%1\"").arg(name)));
        }
        QCOMPARE(accessible(f.part<QPushButton>("previous_day"))->text(QAccessible::Name),
                 QStringLiteral("Dia anterior"));
        QCOMPARE(accessible(f.part<QPushButton>("next_day"))->text(QAccessible::Name), QStringLiteral("Dia següent"));
        // Tables by their meal, the chart by what it draws.
        QStringList tables;
        for (MealCard* card : f.app->meal_cards()) tables << accessible(card->table)->text(QAccessible::Name);
        QCOMPARE(tables, (QStringList{"Esmorzar", "Mig Matí", "Dinar", "Berenar", "Sopar"}));
        QCOMPARE(accessible(f.root->findChild<WeightChart*>(QStringLiteral("weight_chart")))->text(QAccessible::Name),
                 QStringLiteral("Gràfic del pes"));
    }

    // Tab order follows the window: the tiles, the sidebar's fields, the day
    // header, then the meals from the first to the last.
    void tab_order_follows_the_window()
    {
        AppFixture f;
        f.root->show();
        QApplication::setActiveWindow(f.root);
        QVERIFY(QTest::qWaitForWindowActive(f.root));
        f.part<QFrame>("header")->findChildren<ModernNavButton*>().first()->setFocus();
        QStringList order;
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << accessible(QApplication::focusWidget())->text(QAccessible::Name);
        }
        auto at = [&](const QString& name) { return order.indexOf(name); };
        QVERIFY(at(QStringLiteral("MENÚ AUTOMÀTIC")) >= 0);
        QVERIFY(at(QStringLiteral("MENÚ AUTOMÀTIC")) < at(QStringLiteral("SORTIR")));
        QVERIFY(at(QStringLiteral("SORTIR")) < at(QStringLiteral("Objectiu diari, kcal totals")));
        QVERIFY(at(QStringLiteral("Objectiu diari, kcal totals")) < at(QStringLiteral("Observacions del dia")));
        QVERIFY(at(QStringLiteral("Observacions del dia")) < at(QStringLiteral("Dia anterior")));
        QVERIFY(at(QStringLiteral("Dia anterior")) < at(QStringLiteral("Esmorzar")));
        QVERIFY(at(QStringLiteral("Esmorzar")) < at(QStringLiteral("Mig Matí")));
        // The meals come before the summary and the quick actions, and
        // nothing falls out of the chain on the way.
        QVERIFY(at(QStringLiteral("Sopar")) < at(QStringLiteral("GUARDAR DIA")));
        QVERIFY(at(QStringLiteral("GUARDAR DIA")) < order.lastIndexOf(QStringLiteral("INICI")));
    }

    // From the tiles to a saved day without the mouse.
    void a_day_is_filled_by_keyboard_only()
    {
        AppFixture f;
        f.root->show();
        QApplication::setActiveWindow(f.root);
        QVERIFY(QTest::qWaitForWindowActive(f.root));
        f.part<QFrame>("header")->findChildren<ModernNavButton*>().first()->setFocus();

        bool added = false;
        on_next_modal<FoodDialog>(
            [&added](FoodDialog* dialog) {
                QTest::keyClicks(dialog->search_edit, "poma");
                QTest::keyClick(dialog->search_edit, Qt::Key_Return);
                QTest::keyClicks(dialog->grams_edit, "150");
                QTest::keyClick(dialog->grams_edit, Qt::Key_Return);
                added = true;
            },
            nullptr, ModalEnd::reject_if_open);
        QVERIFY(tab_to(f.root, QStringLiteral("AFEGIR"), f.card(2)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(added);
        QCOMPARE(f.card(2)->items().size(), 1);
        QCOMPARE(f.card(2)->items().first().name, QStringLiteral("Poma"));

        // Pica-pica by its button, then the day saved by GUARDAR DIA.
        Messages::push_answer(QStringLiteral("90"));
        QVERIFY(tab_to(f.root, QStringLiteral("REGISTRAR")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(f.app->day()->pica(), 90);
        on_next_modal<FeedbackDialog>([](FeedbackDialog* d) { d->reject(); });
        QVERIFY(tab_to(f.root, QStringLiteral("GUARDAR DIA")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        const std::optional<DayRecord> stored = f.repo().load_day(QStringLiteral("2026-03-11"));
        QVERIFY(stored);
        QCOMPARE(stored->items.value(2).size(), 1);
        QCOMPARE(stored->pica_kcal, 90);

        // A tile by its key: Alt+H opens the history.
        QApplication::setActiveWindow(f.root);
        QVERIFY(QTest::qWaitForWindowActive(f.root));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.root, Qt::Key_H,
                        Qt::AltModifier);
        QTRY_VERIFY2(f.root->findChild<HistoryWindow*>(),
                     qPrintable(Messages::shown().isEmpty() ? QString() : Messages::shown().last().text));
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "test_keyboard_access.moc"
