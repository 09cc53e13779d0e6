// Draws the main window with a filled 5-meal day from a real cartridge into a
// PNG: planner_screenshot <CARTUTX_*.db> <out.png>. Used for the picture in docs/.
#include "common/fonts.h"
#include "engine/foundation/engine_context.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/meal_card.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    register_font_substitutes();
    // Exit codes: 2 for fewer than two arguments, 3 when the cartridge cannot be copied, 4 when
    // the app does not start.
    if (argc < 3) return 2;
    QTemporaryDir dir;
    const QString cartridge = QDir(dir.path()).filePath(QFileInfo(QString::fromLocal8Bit(argv[1])).fileName());
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), cartridge)) return 3;

    auto* root = new QMainWindow();
    // No fixed clock is given, so today and the weight dates below follow the real date.
    auto* app = new BranvelApp(EngineContext::create(dir.path()), root);
    if (!app->running()) return 4;

    const QList<QList<QPair<QString, double>>> day = {
        {{"Flocs de civada", 40}, {"Iogurt natural desnatat", 125}, {"Plàtan", 120}},
        {{"Poma", 150}, {"Pa integral", 30}},
        {{"Arròs integral bullit", 150}, {"Pit de pollastre a la planxa", 130}, {"Tomàquet", 150},
         {"Oli d'oliva verge extra", 10}},
        {{"Iogurt grec desnatat", 125}, {"Nous", 15}},
        {{"Lluç", 180}, {"Llenties cuites", 120}, {"Pa de sègol", 40}},
    };
    // Stops at whichever is smaller, five or the number of meal cards.
    for (int meal = 0; meal < day.size() && meal < app->meal_cards().size(); ++meal) {
        Meal items;
        for (const auto& [name, grams] : day[meal]) {
            const QList<FoodRow> rows = app->foods()->search({.text = name, .limit = 50});
            for (const FoodRow& row : rows) {
                // Takes the first row whose name equals the wanted one, ignoring case, or else the
                // last row found. A name with no results adds nothing.
                if (row.alimento_cat.compare(name, Qt::CaseInsensitive) != 0 && &row != &rows.last()) continue;
                items.append(make_menu_item(row, grams));
                break;
            }
        }
        // Replaces the whole content of that card with the gathered items.
        app->meal_cards()[meal]->set_items(items);
    }
    app->day_controller()->set_pica(90);
    app->notes_text()->setPlainText(QStringLiteral("Dinar fora de casa: amanida sense formatge."));
    const QDate today = app->context().today();
    const double weights[] = {84.6, 84.1, 83.9, 83.2, 83.4, 82.8, 82.5};
    // Seven weights six days apart: i = 0 is 36 days back and i = 6 is today.
    for (int i = 0; i < 7; ++i) app->repo()->save_weight(today.addDays(-6 * (6 - i)).toString(Qt::ISODate), weights[i]);
    app->update_summary();
    app->update_weight_history();

    const QString out = QString::fromLocal8Bit(argv[2]);
    // The grab waits 1.5 s after the event loop starts, so the window has been laid out and
    // painted. It renders only the root window, not the screen. Then the loop quits and exec
    // returns.
    QTimer::singleShot(1500, [root, out]() {
        root->grab().save(out);
        QApplication::quit();
    });
    return application.exec();
}
