// Not a test: plans a real demo fortnight on a cartridge (automatic menus,
// weights, measurements, feedback) and photographs every window of the engine
// over it, as the person sees them on a screen with a window manager, plus
// the three PDF sheets. Used to look at the windows and for docs/.
//
//   demo_screens <CARTUTX_*.db> <out folder> [only-name...]
//
// Run it under a display of the wanted size (e.g. Xvfb -screen 0 1280x760x24
// with a window manager). Pictures are whole-screen grabs named after the window.
#include "common/fonts.h"
#include "common/message_box.h"
#include "common/translator.h"
#include "common/window_placement.h"
#include "engine/foundation/engine_context.h"
#include "engine/menu/menu_generator.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/shopping_controller.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/body_controller.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/settings_controller.h"
#include "engine/planner/meal_card.h"
#include "engine/foundation/dates.h"
#include "engine/reports/total_report_dialog.h"
#include "engine/shopping/shopping_list.h"
#include "engine/shopping/food_browser.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QString out_dir;
QStringList only;

// A name is taken when no names were given after the folder, or when it is one of them. main
// checks main_window, food_card, warning_box, pdf and total_report_pdf itself; shoot_modal and
// shoot_window check the rest.
bool wanted(const QString& name) { return only.isEmpty() || only.contains(name); }

// Always grabs the whole primary screen, so the picture shows the window manager's frames and any
// other window that is up, not only the named window.
void shoot(const QString& name)
{
    // Gives pending layout, painting and window manager placement time to settle before the grab.
    QTest::qWait(700);
    // The file is name.png in the output folder; a failed save is not reported.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(out_dir).filePath(name + QStringLiteral(".png")));
}

// Runs `open`, which brings up a modal window; photographs it and closes it.
void shoot_modal(const QString& name, const std::function<void()>& open,
                 const std::function<void(QWidget*)>& before = {})
{
    // The check comes first, so a skipped name never runs `open`.
    if (!wanted(name)) return;
    // The timer is started before `open` because `open` blocks inside the modal's own event loop.
    // The timer then fires inside that loop every 20 ms until a modal widget exists.
    auto* poll = new QTimer();
    poll->setInterval(20);
    // poll, name and before are captured by value, so the lambda holds its own copies of them.
    QObject::connect(poll, &QTimer::timeout, [poll, name, before]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // The timer stops and deletes itself at the first modal it finds, so each call photographs
        // exactly one window.
        poll->stop();
        poll->deleteLater();
        if (before) before(modal);
        shoot(name);
        // Rejecting a QDialog ends its exec and lets `open` return. Any other modal widget is only
        // closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
    });
    poll->start();
    open();
}

// Runs `open`, which brings up a window beside the main one; photographs and closes it.
void shoot_window(QMainWindow* root, const QString& name, const std::function<void()>& open,
                  const std::function<void(QWidget*)>& before = {})
{
    if (!wanted(name)) return;
    // The top-level widgets are noted before `open`, so the new window is found as the difference.
    const QWidgetList existing = QApplication::topLevelWidgets();
    open();
    QWidget* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!existing.contains(w) && w->isVisible() && w != root) opened = w;
    if (before && opened) before(opened);
    shoot(name);
    if (opened) opened->close();
    // Lets the close take effect before the next window is opened.
    QTest::qWait(200);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // No blinking caret: two runs then give the same pixels.
    QApplication::setCursorFlashTime(0);
    register_font_substitutes();
    install_catalan_translator(application);
    // Exit codes: 2 for fewer than two arguments, 3 when the cartridge cannot be copied, 4 when
    // the app does not start.
    if (argc < 3) return 2;
    out_dir = QString::fromLocal8Bit(argv[2]);
    // Every argument after the output folder is a picture name to limit the run to.
    for (int i = 3; i < argc; ++i) only << QString::fromLocal8Bit(argv[i]);
    QDir().mkpath(out_dir);
    // The engine is pointed at this temporary folder, which holds a copy of the cartridge under
    // its own file name. The folder is removed when main returns.
    QTemporaryDir dir;
    const QString source = QString::fromLocal8Bit(argv[1]);
    if (!QFile::copy(source, QDir(dir.path()).filePath(QFileInfo(source).fileName()))) return 3;

    const QDate today(2026, 12, 17);
    // The same fortnight on every run, so pictures of two builds compare.
    MenuGenerator::pin_fresh_engines(20261217);
    // With scripted messages, message boxes do not wait for the person. Queued answers from
    // push_answer are used, and shown messages are recorded for Messages::shown.
    Messages::set_scripted(true);
    auto* root = new QMainWindow();
    auto* app = new BranvelApp(
        EngineContext::create(dir.path(), std::make_shared<FixedClock>(QDateTime(today, QTime(10, 5)))), root);
    if (!app->running()) return 4;
    AppRepository& repo = *app->repo();

    // A pantry with the staples and a few favourites, as a person keeps them.
    for (const QString& staple : {QStringLiteral("Oli d'oliva verge extra"), QStringLiteral("Arròs integral"),
                                  QStringLiteral("Llenties"), QStringLiteral("Pa integral"), QStringLiteral("Ceba"),
                                  QStringLiteral("Tomàquet"), QStringLiteral("Flocs de civada"), QStringLiteral("Poma")}) {
        // Only the first of at most five matches is marked. A staple that matches nothing is
        // skipped.
        const QList<FoodRow> rows = app->foods()->search({.text = staple, .limit = 5});
        if (rows.isEmpty()) continue;
        app->foods()->set_pantry(rows.first().code(), true);
        if (staple == QStringLiteral("Poma") || staple == QStringLiteral("Llenties"))
            app->foods()->set_favorite(rows.first().code(), true);
    }

    // A fortnight of automatic menus up to today, with ratings and a note now and then.
    const QStringList ratings = {QStringLiteral("Bé"), QStringLiteral("He tingut gana"), QStringLiteral("Bé"),
                                 QStringLiteral("M'ha costat"), QStringLiteral("Bé")};
    // d runs from 13 down to 0, so 14 days are planned oldest first, ending with today. The second
    // argument is true for d = 13, 9, 5 and 1. Pica-pica 120 is set for d = 12, 7 and 2, and the
    // note for d = 12, 6 and 0.
    for (int d = 13; d >= 0; --d) {
        const QDate day = today.addDays(-d);
        app->day_controller()->go_to_day(day);
        app->menu_controller()->generate_auto_menu({}, d % 4 == 1);
        if (d % 5 == 2) app->day_controller()->set_pica(120);
        if (d % 6 == 0) app->notes_text()->setPlainText(QStringLiteral("Sopar fora de casa: amanida i peix a la planxa."));
        app->day_controller()->save_current_day(true);
        // Today gets no feedback here. Other days take ratings[d % 5]; for example d = 13 gives
        // "M'ha costat".
        if (d > 0) repo.set_day_feedback(day.toString(Qt::ISODate), ratings[d % ratings.size()]);
    }
    const double kilos[] = {86.4, 86.0, 85.7, 85.9, 85.1, 84.8, 84.6, 84.1, 83.9, 83.6, 83.7, 83.2, 82.9};
    // Thirteen weights 4 days apart, starting 48 days back, so the last one (i = 12) falls on
    // today.
    for (int i = 0; i < 13; ++i) repo.save_weight(today.addDays(-48 + i * 4).toString(Qt::ISODate), kilos[i]);
    repo.save_measurements(today.addDays(-40).toString(Qt::ISODate), 98, 104, 101, 58, 31, QStringLiteral("Al matí"));
    repo.save_measurements(today.addDays(-8).toString(Qt::ISODate), 95.5, 102, 100, 57, 30.5, QString());
    repo.add_lab_result(QStringLiteral("Ferro_mg"), today.addDays(-20).toString(Qt::ISODate), 1.2,
                        QStringLiteral("µg/dL"));
    // Back on today, so the main window and the weight history show the planned fortnight.
    app->day_controller()->go_to_day(today);
    app->update_weight_history();
    // Drops the messages recorded while setting up.
    Messages::clear();

    root->show();
    // Maximized before the first grab, so every picture has the main window at full screen behind
    // it.
    maximize_window(root);
    if (wanted("main_window")) shoot(QStringLiteral("main_window"));

    shoot_window(root, QStringLiteral("nutrition_window"), [app]() { app->body_controller()->open_nutrition_control(); });
    shoot_window(root, QStringLiteral("dashboard"), [app]() { app->body_controller()->open_report(); });
    shoot_window(root, QStringLiteral("shopping_window"), [app]() { app->shopping_controller()->open_shopping_list(); });
    shoot_window(root, QStringLiteral("pantry"), [app]() { app->shopping_controller()->pantry(); });
    shoot_window(root, QStringLiteral("food_database"), [app]() { app->shopping_controller()->open_food_database(); });
    shoot_window(root, QStringLiteral("history"), [app]() { app->day_controller()->history(); });
    if (wanted("food_card")) {
        auto* browser = new FoodDatabaseWindow(root, *app->foods(), app->context().diet_name);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->show();
        maximize_window(browser);
        // The sixth row, or the last when there are fewer than six. show_details returning null
        // means no food_card picture is taken.
        browser->table()->selectRow(std::min(5, browser->table()->model()->rowCount() - 1));
        if (QWidget* card = browser->show_details()) {
            shoot(QStringLiteral("food_card"));
            card->close();
        }
        browser->close();
    }

    shoot_modal(QStringLiteral("auto_menu_dialog"), [app]() {
        // The answer is queued before the call because the confirmation is asked before the dialog
        // opens.
        Messages::push_answer(true);  // replace the day's menu
        app->menu_controller()->auto_menu();
    });
    // Drops the answer in case no confirmation took it.
    Messages::clear();
    shoot_modal(QStringLiteral("food_dialog"), [app]() { app->meal_cards()[2]->add_item(); });
    shoot_modal(QStringLiteral("distribution"), [app]() { app->day_controller()->edit_distribution(); });
    // Today's feedback is stored first, so the feedback dialog opens with it filled in.
    repo.set_day_feedback(today.toString(Qt::ISODate), QStringLiteral("Bé"));
    shoot_modal(QStringLiteral("feedback"), [app]() { app->day_controller()->ask_day_feedback(); });
    shoot_modal(QStringLiteral("settings"), [app]() { app->settings_controller()->open_settings(); });
    shoot_modal(QStringLiteral("weight"), [app]() { app->body_controller()->record_weight_and_measurements(); });
    shoot_modal(QStringLiteral("total_report_dialog"),
                [app, root]() { open_total_report_dialog(root, app->context(), *app->repo()); });
    // Replacement dialog for the first item of the third meal.
    shoot_modal(QStringLiteral("replacement"), [app]() { app->menu_controller()->replace_food(2, 0); });
    if (wanted("warning_box")) {
        // Scripting is turned off so a real message box comes up as a modal that shoot_modal can
        // catch. It is turned back on afterwards.
        Messages::set_scripted(false);
        shoot_modal(QStringLiteral("warning_box"), [root]() {
            Messages::warning(root, QStringLiteral("Dades de l'usuari"), QStringLiteral("Cal un nom."));
        });
        Messages::set_scripted(true);
    }

    // The three printed sheets, written where the engine writes them.
    if (wanted("pdf")) {
        app->body_controller()->export_cooking_sheet();
        app->shopping_controller()->export_shopping_list_pdf(app->current_date());
        app->shopping_controller()->export_week_shopping_list_pdf(monday_of_week(app->current_date()));
        // Each OpenFile message carries the path of a sheet that was written. That file is copied
        // into the output folder under its own name.
        for (const Messages::Shown& shown : Messages::shown())
            if (shown.kind == Messages::Kind::OpenFile)
                QFile::copy(shown.text, QDir(out_dir).filePath(QFileInfo(shown.text).fileName()));
    }
    if (wanted("total_report_pdf")) {
        Messages::clear();
        const ReportBounds bounds = app->repo()->report_bounds(iso(app->context().today()));
        // The report spans the first to the last day that report_bounds finds up to today.
        TotalReportDialog dialog(root, app->context(), *app->repo(), *bounds.first, *bounds.last);
        if (dialog.create_pdf())
            QFile::copy(dialog.created_path, QDir(out_dir).filePath(QFileInfo(dialog.created_path).fileName()));
    }
    delete app;
    delete root;
    return 0;
}
