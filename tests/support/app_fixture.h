#pragma once
// A real BranvelApp on a temporary program folder with scripted message
// boxes and a clock pinned to a known day: either the small test cartridge, a
// cartridge built from a table, or a copy of the demo cartridge the build
// produces (suites that use it define BRANVEL_CARTRIDGE_DIR).
#include "common/message_box.h"
#include "engine/foundation/engine_context.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/body_controller.h"
#include "engine/planner/day_controller.h"
#include "engine/planner/menu_controller.h"
#include "engine/planner/settings_controller.h"
#include "engine/planner/shopping_controller.h"
#include "engine/planner/distribution.h"
#include "engine/planner/meal_card.h"
#include "tests/support/cartridge_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

struct AppFixture {
    QTemporaryDir dir;
    std::shared_ptr<FixedClock> clock;
    QMainWindow* root = nullptr;
    BranvelApp* app = nullptr;

    enum class Cartridge { Minimal, Demo };

    explicit AppFixture(Cartridge which = Cartridge::Minimal, const QDate& today = QDate(2026, 3, 11))
        : clock(std::make_shared<FixedClock>(QDateTime(today, QTime(9, 30))))
    {
        if (which == Cartridge::Demo) {
#ifdef BRANVEL_CARTRIDGE_DIR
            QFile::copy(QStringLiteral(BRANVEL_CARTRIDGE_DIR "/CARTUTX_EQUILIBRADA.db"),
                        dir.filePath(QStringLiteral("CARTUTX_EQUILIBRADA.db")));
#endif
        } else {
            fixture::build_minimal_cartridge(dir.path());
        }
        start();
    }
    explicit AppFixture(const QDate& today) : AppFixture(Cartridge::Minimal, today) {}
    // `before` prepares the folder (cartridge, data) before the engine starts in it.
    explicit AppFixture(const std::function<void(const QString&)>& before, const QDate& today = QDate(2026, 3, 11))
        : clock(std::make_shared<FixedClock>(QDateTime(today, QTime(9, 30))))
    {
        Messages::set_scripted(true);
        Messages::clear();
        before(dir.path());
        open();  // answers that `before` queued for the start are kept
    }
    explicit AppFixture(const fixture::CartridgeSpec& recipe, const QDate& today = QDate(2026, 3, 11))
        : clock(std::make_shared<FixedClock>(QDateTime(today, QTime(9, 30))))
    {
        fixture::build_cartridge(dir.path(), recipe);
        start();
    }
    ~AppFixture()
    {
        stop();
        Messages::clear();
    }

    // A new engine on the same folder, as after closing and starting again.
    void restart()
    {
        stop();
        start();
    }

    // The app goes first, then its window: what the window reports while it
    // is torn down (the kcal field losing the focus) then reaches no one.
    void stop()
    {
        delete app;
        delete root;
        root = nullptr;
        app = nullptr;
    }

    void start()
    {
        Messages::set_scripted(true);
        Messages::clear();
        open();
    }
    void open()
    {
        root = new QMainWindow();
        app = new BranvelApp(EngineContext::create(dir.path(), clock), root);
    }

    AppRepository& repo() { return *app->repo(); }
    MealCard* card(int i) { return app->meal_cards().at(i); }
    bool day_empty() const
    {
        for (const MealCard* c : app->meal_cards())
            if (!c->items().isEmpty()) return false;
        return true;
    }
    // A named part of the main window (the figures of the day, the panels),
    // found as the person sees it rather than through the app.
    template <typename T = QWidget>
    T* part(const char* name) const
    {
        T* found = root->findChild<T*>(QLatin1String(name));
        if (!found) qFatal("AppFixture::part: the main window has no part named %s", name);
        return found;
    }
    QString shown(const char* name) const { return part<QLabel>(name)->text(); }
    // The engine's error log and the recovery copy of the unsaved day.
    QString log() const { return test_env::read_text(QDir(dir.path()).filePath(QStringLiteral("errors.log"))); }
    QString copy_path() const { return app->recovery_path(); }
    QList<FoodRow> foods(const QString& text = QString()) { return app->foods()->search({.text = text, .limit = 300}); }

    // An item of the cartridge food whose search matches `text`, at `grams`.
    MenuItem item(const QString& text, double grams)
    {
        const QList<FoodRow> rows = foods(text);
        Q_ASSERT(!rows.isEmpty());
        return make_menu_item(rows.first(), grams);
    }
};

inline MenuItem plain_item(const QString& name, double kcal, const QString& category = QString(), double grams = 100)
{
    MenuItem item;
    item.name = name;
    item.kcal = kcal;
    item.grams = grams;
    item.category = category;
    return item;
}

inline QList<Messages::Shown> shown_of(Messages::Kind kind)
{
    QList<Messages::Shown> out;
    for (const auto& s : Messages::shown())
        if (s.kind == kind) out << s;
    return out;
}
