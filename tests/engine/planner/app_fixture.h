#pragma once
// A real BranvelApp on a temporary program folder: the small test cartridge,
// a real personal database and a clock pinned to a known day. Message boxes
// are scripted.
#include "common/message_box.h"
#include "engine/foundation/engine_context.h"
#include "engine/planner/branvel_app.h"
#include "engine/planner/meal_card.h"
#include "tests/support/cartridge_fixture.h"

#include <QMainWindow>
#include <QTemporaryDir>

#include <memory>

struct AppFixture {
    QTemporaryDir dir;
    std::shared_ptr<FixedClock> clock;
    QMainWindow* root = nullptr;
    BranvelApp* app = nullptr;

    explicit AppFixture(const QDate& today = QDate(2026, 3, 11))
        : clock(std::make_shared<FixedClock>(QDateTime(today, QTime(9, 30))))
    {
        Messages::set_scripted(true);
        Messages::clear();
        fixture::build_minimal_cartridge(dir.path());
        root = new QMainWindow();
        app = new BranvelApp(EngineContext::create(dir.path(), clock), root);
    }
    ~AppFixture()
    {
        if (app->running()) app->_release_window();
        delete root;
        Messages::clear();
    }

    AppRepository& repo() { return *app->repo(); }
    MealCard* card(int i) { return app->meal_cards.at(i); }
    QList<FoodRow> foods(const QString& text = QString()) { return app->foods()->search(text, false, false, 300); }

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
