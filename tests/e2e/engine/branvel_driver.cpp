// Not the engine, but the engine's own start-up and close wiring around the
// real BranvelApp, with one addition: once the window is up it fills the day
// on screen and opens the window named on the command line (a modal dialog, a
// message box, a prompt, a popup), the way a person would have. The process
// tests then send it SIGTERM while that window is open. It writes
// "window.flag" in its folder with the class and title of the window on top
// once the window with the expected title (second argument) is showing.
#include "common/fonts.h"
#include "common/guarded_application.h"
#include "engine/foundation/engine_context.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/settings_controller.h"
#include "engine/planner/engine_guard.h"
#include "engine/planner/food_dialog.h"
#include "engine/planner/meal_card.h"

#include <SQLiteCpp/Exception.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

void fill_day(BranvelApp* app)
{
    try {
        const QList<FoodRow> foods = app->foods()->search({.limit = 5});
        app->meal_cards()[0]->set_items(app->meal_cards()[0]->items() + Meal{make_menu_item(foods.first(), 120)});
    } catch (const std::exception&) {
        // A cartridge the search cannot read: the day gets no food.
    }
    app->notes_text()->setPlainText(QStringLiteral("nota del dia"));
    app->day_controller()->set_pica(77);
    app->update_summary();
}

// Presses "Sí" on the question box on top, if there is one.
void answer_yes()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::YesRole) button->click();
}

void open_window(BranvelApp* app, const QString& which)
{
    if (which == QLatin1String("food_dialog")) {
        app->meal_cards()[1]->add_item();
    } else if (which == QLatin1String("food_dialog_warning")) {
        // A warning box over the food dialog: two nested loops.
        QTimer::singleShot(150, app, []() {
            if (auto* dialog = dynamic_cast<FoodDialog*>(QApplication::activeModalWidget())) {
                dialog->grams_edit->setText(QStringLiteral("x"));
                dialog->save();
            }
        });
        app->meal_cards()[1]->add_item();
    } else if (which == QLatin1String("food_dialog_long_text")) {
        // A page of accented text pasted into the search field.
        QTimer::singleShot(150, app, []() {
            if (auto* dialog = dynamic_cast<FoodDialog*>(QApplication::activeModalWidget()))
                dialog->search_edit->insert(QString(25000, QChar(0x00E0)));
        });
        app->meal_cards()[1]->add_item();
    } else if (which == QLatin1String("escape")) {
        // A handler that lets a database error out, as the food dialog's
        // search once did: the guard must catch it.
        QTimer::singleShot(50, app, [app]() { (void)app->foods()->search({.text = QStringLiteral("a"), .limit = 5}); });
    } else if (which == QLatin1String("help")) {
        app->settings_controller()->help();
    } else if (which == QLatin1String("question")) {
        app->day_controller()->new_day();
    } else if (which == QLatin1String("pica_prompt")) {
        app->day_controller()->register_pica();
    } else if (which == QLatin1String("text_prompt")) {
        app->day_controller()->copy_week_dialog();
    } else if (which == QLatin1String("settings")) {
        app->settings_controller()->open_settings();
    } else if (which == QLatin1String("distribution")) {
        app->day_controller()->edit_distribution();
    } else if (which == QLatin1String("feedback")) {
        app->day_controller()->save_current_day(false);
    } else if (which == QLatin1String("auto_menu")) {
        // The day has foods: the question comes first, then the preparation dialog.
        QTimer::singleShot(150, app, []() { answer_yes(); });
        app->menu_controller()->auto_menu();
    } else if (which == QLatin1String("popup")) {
        app->meal_count_box()->showPopup();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRANVEL"));
    QApplication::setQuitOnLastWindowClosed(false);
    register_font_substitutes();
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString expected = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    EngineContext context = EngineContext::create(app_dir());
    const QString flag = QDir(context.root_dir).filePath(QStringLiteral("window.flag"));

    auto* root = new QMainWindow();
    QObject::connect(root, &QObject::destroyed, &application, &QCoreApplication::quit);
    auto* app = new BranvelApp(std::move(context), root);
    guard_engine(application, app);

    auto* watch = new QTimer(app);
    QObject::connect(watch, &QTimer::timeout, app, [watch, flag, expected]() {
        QWidget* top = QApplication::activePopupWidget();
        if (!top) top = QApplication::activeModalWidget();
        if (!top || !top->isVisible()) return;
        // Custom dialogs share their class name; the title tells them apart.
        const QString name = QString::fromLatin1(top->metaObject()->className()) + QLatin1Char('|') + top->windowTitle();
        if (!expected.isEmpty() && !name.endsWith(QLatin1Char('|') + expected)) return;
        // Written whole or not at all: the test reads it as soon as it exists.
        QSaveFile file(flag);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(name.toUtf8());
            file.commit();
        }
        watch->stop();
    });
    QTimer::singleShot(300, app, [app, which, watch]() {
        if (!app->running()) return;
        // A cartridge that changes under the running engine (the only way
        // one it accepted at start can fail a search): the test leaves the
        // new one beside it.
        const QString changed = QDir(app->context().root_dir).filePath(QStringLiteral("canviat_cartutx.db"));
        if (QFile::exists(changed)) {
            QFile::remove(app->context().food_db);
            QFile::rename(changed, app->context().food_db);
        }
        fill_day(app);
        watch->start(20);
        open_window(app, which);
    });
    return application.exec();
}
