// Not a test: draws the preparation dialog and the shopping window over the
// demo cartridge into PNG files (first argument: the output folder), to look
// at them or put them in docs/.
#include "engine/menu/auto_menu_dialog.h"
#include "engine/planner/menu_controller.h"
#include "engine/shopping/shopping_window.h"
#include "tests/support/app_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

int main(int argc, char** argv)
{
    // Forces the offscreen platform only when the caller has not picked one, so the program runs
    // without a display but can still be pointed at a real screen.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The output folder is the first argument; without one the PNG files go to the current
    // directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    AppFixture f(AppFixture::Cartridge::Demo);
    f.root->resize(1400, 860);

    const QList<FoodRow> foods = f.app->foods()->search({.only_auto = true, .limit = ALL_FOODS_LIMIT});
    QSet<QString> paused;
    // Pauses every fortieth automatic food, starting at index 3, so the dialog's paused list has
    // rows in the picture.
    for (int i = 3; i < foods.size(); i += 40) paused.insert(foods[i].code());
    AutoMenuDialog dialog(f.root, f.repo(), foods, paused, false);
    dialog.resize(1320, 720);
    dialog.show();
    auto* left = dialog.list(AutoMenuDialog::List::Normal);
    // Rows 2 and 5 of the normal list are selected and then required, so the picture also shows a
    // filled middle list.
    left->topLevelItem(2)->setSelected(true);
    left->topLevelItem(5)->setSelected(true);
    dialog.require_selected();
    // Lets pending events run so the dialog reflects the new lists before it is grabbed.
    QCoreApplication::processEvents();
    dialog.grab().save(QDir(out).filePath(QStringLiteral("preparar_menu.png")));
    dialog.hide();

    // Builds an automatic menu for the current day first, so the shopping list has products to
    // show.
    f.app->menu_controller()->generate_auto_menu({}, false);
    f.app->shopping_controller()->open_shopping_list();
    // The shopping window is found among the root's direct children by type.
    for (QWidget* child : f.root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* w = dynamic_cast<ShoppingWindow*>(child)) {
            w->showNormal();
            w->resize(980, 700);
            // Two rows are toggled so the picture shows rows in both states.
            w->toggle_row(1);
            w->toggle_row(3);
            QCoreApplication::processEvents();
            w->grab().save(QDir(out).filePath(QStringLiteral("llista_compra.png")));
        }
    return 0;
}
