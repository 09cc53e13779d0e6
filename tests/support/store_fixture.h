#pragma once
// A personal store on a temporary program folder holding the small test
// cartridge, with a clock pinned to `now` and scripted message boxes.
#include "common/message_box.h"
#include "engine/foundation/engine_context.h"
#include "engine/store/app_repository.h"
#include "tests/support/cartridge_fixture.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

struct StoreFixture {
    QTemporaryDir dir;
    EngineContext ctx;
    std::unique_ptr<AppRepository> repo;

    explicit StoreFixture(const QDateTime& now)
    {
        fixture::build_minimal_cartridge(dir.path());
        ctx = EngineContext::create(dir.path(), std::make_shared<FixedClock>(now));
        repo = std::make_unique<AppRepository>(ctx.app_db, ctx.food_db);
        Messages::set_scripted(true);
    }
    ~StoreFixture() { Messages::clear(); }
    StoreFixture(const StoreFixture&) = delete;
    StoreFixture& operator=(const StoreFixture&) = delete;
};
