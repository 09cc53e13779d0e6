// What an automatic menu starts from, on a real cartridge and personal
// database: the automatic foods less the paused ones, the asked-for foods kept
// even when paused, and the repeat window as the setting says.
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "engine/menu/auto_menu_input.h"
#include "engine/store/app_repository.h"
#include "engine/store/setting_keys.h"
#include "tests/support/cartridge_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QStringList codes(const QList<FoodRow>& rows)
{
    QStringList out;
    for (const FoodRow& row : rows) out << row.code();
    return out;
}

struct Fixture {
    QTemporaryDir dir;
    QString food_db;
    QString app_db;
    std::unique_ptr<AppRepository> store;
    std::unique_ptr<FoodRepository> foods;

    Fixture()
    {
        fixture::CartridgeSpec recipe;
        using fixture::food;
        // In search order (by name): Arròs 1, Ceba 2, Enciam 3, Poma 4; Ceba is not automatic.
        recipe.foods = {food("4", "Poma", "Frutas", 52, {{col::APTO_AUTO, "SI"}}),
                        food("2", "Ceba", "Verduras", 40, {{col::APTO_AUTO, "NO"}}),
                        food("3", "Enciam", "Verduras", 15, {{col::APTO_AUTO, "SI"}}),
                        food("1", "Arròs", "Cereales", 130, {{col::APTO_AUTO, "SI"}})};
        food_db = fixture::build_cartridge(dir.path(), recipe);
        app_db = dir.filePath(QStringLiteral("branvel_prova.db"));
        store = std::make_unique<AppRepository>(app_db, food_db);
        foods = std::make_unique<FoodRepository>(food_db, app_db, QStringLiteral("filtro_prova"),
                                                 QStringLiteral("PROVA"));
    }
};

}  // namespace

class TestAutoMenuInput : public QObject {
    Q_OBJECT

private slots:
    void paused_foods_data()
    {
        QTest::addColumn<QStringList>("paused");
        QTest::addColumn<QStringList>("required");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("required_rows");
        QTest::newRow("nothing paused") << QStringList() << QStringList() << QStringList{"1", "3", "4"}
                                        << QStringList();
        QTest::newRow("a paused food is left out") << QStringList{"3", "9"} << QStringList()
                                                   << QStringList{"1", "4"} << QStringList();
        QTest::newRow("asked for beats paused") << QStringList{"3", "4"} << QStringList{"4"}
                                                << QStringList{"1", "4"} << QStringList{"4"};
        // A food the automatic menu may not use is not in its pool, asked for or not.
        QTest::newRow("asked for but not automatic") << QStringList() << QStringList{"2", "1"}
                                                     << QStringList{"1", "3", "4"} << QStringList{"1"};
        QTest::newRow("everything paused") << QStringList{"1", "3", "4"} << QStringList() << QStringList()
                                           << QStringList();
    }
    void paused_foods()
    {
        QFETCH(QStringList, paused);
        QFETCH(QStringList, required);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, required_rows);
        Fixture f;
        f.store->save_paused_food_codes(paused);
        const AutoMenuFoods pool =
            auto_menu_foods(*f.store, *f.foods, QSet<QString>(required.cbegin(), required.cend()));
        QCOMPARE(codes(pool.kept), kept);
        QCOMPARE(codes(pool.required), required_rows);
        QCOMPARE(pool.paused_count, qsizetype(QSet<QString>(paused.cbegin(), paused.cend()).size()));
    }

    void repeat_window_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("days");
        QTest::newRow("unset") << QVariant() << 3;
        QTest::newRow("a number") << QVariant(5) << 5;
        QTest::newRow("typed with blanks") << QVariant(QStringLiteral(" 7 ")) << 7;
        QTest::newRow("not a number") << QVariant(QStringLiteral("set")) << 3;
        QTest::newRow("a fraction") << QVariant(QStringLiteral("2.5")) << 3;
    }
    void repeat_window()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, days);
        Fixture f;
        if (stored.isValid()) f.store->set_setting(setting_key::avoid_repeat_days, stored);
        QCOMPARE(avoid_repeat_days(*f.store), days);
        QCOMPARE(auto_menu_foods(*f.store, *f.foods, {}).avoid_repeat_days, days);
    }
};

QTEST_GUILESS_MAIN(TestAutoMenuInput)
#include "test_auto_menu_input.moc"
