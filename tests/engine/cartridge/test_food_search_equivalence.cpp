// The food search keeps the cartridge's foods in memory and reads only the
// person's marks on each call. These tests hold it to the plain SQL search it
// replaced (kept here as the reference): the same rows, in the same order,
// with the same values, for every kind of text, filter and limit; and they
// check that the person's marks and a replaced cartridge file are never stale.
#include "common/sqlite_util.h"
#include "engine/cartridge/cartridge_columns.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/vocabulary.h"
#include "tests/support/cartridge_fixture.h"

#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <climits>
#include <random>

namespace {

// The search as one SQL statement over the cartridge with the personal
// database attached: the definition the in-memory search must reproduce.
QList<FoodRow> reference_search(const QString& food_db, const QString& app_db, const QString& filter,
                                const QString& text, bool only_auto, bool only_pantry, int limit)
{
    const QString a = QStringLiteral("a");
    QString where = sql_says_si(a, filter);
    if (only_auto) where += QStringLiteral(" AND ") + sql_says_si(a, col::APTO_AUTO);
    if (only_pantry) where += QStringLiteral(" AND r.codigo IS NOT NULL");
    const QString needle = text.trimmed();
    if (!needle.isEmpty())
        where += QStringLiteral(" AND (a.\"Alimento\" LIKE ?1 OR IFNULL(a.\"alimento_cat\", '') LIKE ?1 "
                                "OR a.\"Categoria\" LIKE ?1 OR a.\"Código\" LIKE ?1)");
    const QString sql =
        QStringLiteral("SELECT a.\"Código\", a.\"Categoria\", a.\"Alimento\", a.\"alimento_cat\", %1, %2, %3, %4, %5, "
                       "a.\"Racion_habitual\", a.\"Uso_comida\", a.\"Saciedad_real\", a.\"Frecuencia recomendada\", "
                       "(%6), a.\"grupo_auto\", a.\"subgrupo_auto\", a.\"Coste\", a.\"Prioridad_economica\", "
                       "a.\"Uso_automatico_economico\", a.\"coste_auto\", IFNULL(p.favorit, 0), p.racio_habitual_g, "
                       "r.codigo IS NOT NULL FROM alimentos a "
                       "LEFT JOIN personal.rebost r ON r.codigo = CAST(a.\"Código\" AS TEXT) "
                       "LEFT JOIN personal.food_preferences p ON p.codigo = CAST(a.\"Código\" AS TEXT) "
                       "WHERE %7 ORDER BY a.\"Alimento\" COLLATE NOCASE LIMIT ?2")
            .arg(sql_food_number(a, col::ENERGIA), sql_food_number(a, col::PROTEINAS),
                 sql_food_number(a, col::HIDRATOS), sql_food_number(a, col::FIBRA), sql_food_number(a, col::GRASA),
                 sql_says_si(a, col::APTO_AUTO), where);
    SQLite::Database db = sqlite_util::open(food_db, false, false);
    SQLite::Statement attach(db, "ATTACH DATABASE ? AS personal");
    attach.bind(1, sqlite_util::s(app_db));
    attach.exec();
    SQLite::Statement query(db, sqlite_util::s(sql));
    if (!needle.isEmpty()) query.bind(1, sqlite_util::s(QLatin1Char('%') + needle + QLatin1Char('%')));
    query.bind(2, limit);
    QList<FoodRow> rows;
    while (query.executeStep()) {
        FoodRow row;
        row.codigo = sqlite_util::value(query.getColumn(0));
        row.categoria = sqlite_util::value(query.getColumn(1));
        row.alimento = sqlite_util::value(query.getColumn(2));
        row.alimento_cat = sqlite_util::text(query.getColumn(3)).trimmed();
        if (row.alimento_cat.isEmpty()) row.alimento_cat = stored_text(row.alimento);
        row.energia_kcal = query.getColumn(4).getDouble();
        row.proteinas_g = query.getColumn(5).getDouble();
        row.hidratos_g = query.getColumn(6).getDouble();
        row.fibra_g = query.getColumn(7).getDouble();
        row.grasa_total_g = query.getColumn(8).getDouble();
        row.racion_habitual = sqlite_util::value(query.getColumn(9));
        row.uso_comida = sqlite_util::value(query.getColumn(10));
        row.saciedad_real = sqlite_util::value(query.getColumn(11));
        row.frecuencia = sqlite_util::value(query.getColumn(12));
        row.uso_automatico = query.getColumn(13).getInt();
        row.grupo_auto = sqlite_util::value(query.getColumn(14));
        row.subgrupo_auto = sqlite_util::value(query.getColumn(15));
        row.coste = sqlite_util::value(query.getColumn(16));
        row.prioridad_economica = sqlite_util::value(query.getColumn(17));
        row.uso_automatico_economico = sqlite_util::value(query.getColumn(18));
        row.coste_auto = sqlite_util::value(query.getColumn(19));
        row.favorit = query.getColumn(20).getInt();
        if (!query.getColumn(21).isNull()) row.racio_habitual_g = query.getColumn(21).getDouble();
        row.al_rebost = query.getColumn(22).getInt();
        rows << row;
    }
    return rows;
}

// Every field, with the stored values' types: a code stored as a number must
// not come back as text.
QString describe(const FoodRow& r)
{
    auto v = [](const QVariant& value) {
        return value.isNull() ? QStringLiteral("∅") : QStringLiteral("%1:%2").arg(value.typeName(), value.toString());
    };
    return QStringList{v(r.codigo), v(r.categoria), v(r.alimento), r.alimento_cat,
                       QString::number(r.energia_kcal, 'g', 17), QString::number(r.proteinas_g, 'g', 17),
                       QString::number(r.hidratos_g, 'g', 17), QString::number(r.fibra_g, 'g', 17),
                       QString::number(r.grasa_total_g, 'g', 17), v(r.racion_habitual), v(r.uso_comida),
                       v(r.saciedad_real), v(r.frecuencia), QString::number(r.uso_automatico), v(r.grupo_auto),
                       v(r.subgrupo_auto), v(r.coste), v(r.prioridad_economica), v(r.uso_automatico_economico),
                       v(r.coste_auto), QString::number(r.favorit),
                       r.racio_habitual_g ? QString::number(*r.racio_habitual_g, 'g', 17) : QStringLiteral("∅"),
                       QString::number(r.al_rebost)}
        .join(QStringLiteral(" | "));
}

QStringList describe(const QList<FoodRow>& rows)
{
    QStringList out;
    for (const FoodRow& r : rows) out << describe(r);
    return out;
}

}  // namespace

class TestFoodSearchEquivalence : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString food_db_;
    QString app_db_;
    // A second cartridge: values of one column in every stored type, and
    // codes held by more than one food.
    QTemporaryDir mixed_dir_;
    QString mixed_db_;
    QString mixed_app_db_;

private Q_SLOTS:
    void initTestCase()
    {
        // Names, codes and values of every shape a cartridge may hold: codes
        // as whole numbers, reals and text; names with accents, capitals, "%"
        // and "_"; blank and absent Catalan names; an absent name and
        // category; numbers with commas, markers and units. Names are distinct,
        // since equal names come in no defined order.
        static const QStringList syllables = {"pa", "PA", "ta", "Ma", "po", "llé", "car", "ÑE", "ro", "sa", "ba",
                                              "què", "so", "li", "mon", "to", "çe", "bo", "lla", "pi", "%", "_", "É"};
        static const QStringList categories = {"Cereales", "Frutas", "Verduras", "Carnes", "carnes", "Lácteos",
                                               "LÁCTEOS", "Legumbres"};
        static const QVariantList admitted = {"SI", "si ", " Si", "SÍ", QVariant(), "NO", "SI", "SI"};
        std::mt19937 random(5);
        fixture::CartridgeSpec recipe;
        for (int i = 0; i < 600; ++i) {
            QString name;
            for (int k = 0; k < 3; ++k) name += syllables[int(random() % syllables.size())];
            name += QStringLiteral(" %1").arg(i, 3, 10, QLatin1Char('0'));
            QVariant code = QString::number(2000 + i);
            if (i % 5 == 1) code = 2000 + i;
            if (i % 5 == 2) code = 2000.5 + i;
            QVariant catalan = name.toLower() + QStringLiteral(" cat");
            if (i % 9 == 0) catalan = QString();
            if (i % 11 == 0) catalan = QVariant();
            if (i % 13 == 0) catalan = 42 + i;
            QVariant kcal = QString::number(double(random() % 5000) / 10).replace('.', ',');
            if (i % 7 == 0) kcal = "Tr.";
            if (i % 7 == 1) kcal = double(random() % 900) / 10;
            if (i % 7 == 2) kcal = QStringLiteral(" %1 g").arg(random() % 300);
            recipe.foods << fixture::food(code.toString(), i == 17 ? QString() : name,
                                          categories[int(random() % categories.size())], kcal,
                                          {{col::ALIMENTO_CAT, catalan},
                                           {col::PROTEINAS, i % 4 ? QVariant(double(i % 30)) : QVariant("n/d")},
                                           {col::HIDRATOS, QStringLiteral("%1,5").arg(i % 60)},
                                           {col::GRASA, i % 3 ? QVariant(i % 20) : QVariant()},
                                           {col::FIBRA, QStringLiteral(" 1.234,5 ")},
                                           {col::APTO_AUTO, admitted[int(random() % admitted.size())]},
                                           {col::FRECUENCIA, i % 2 ? "HABITUAL" : "DE VEZ EN CUANDO"},
                                           {col::COSTE, double(i) / 7},
                                           {"filtro_prova", admitted[int(random() % admitted.size())]}});
            recipe.foods.last()[col::CODIGO] = code;
        }
        recipe.foods[17][col::ALIMENTO] = QVariant();  // one food without a name
        recipe.foods[23][col::CATEGORIA] = QVariant();  // and one without a category
        recipe.foods[29][col::CODIGO] = QVariant();     // and one without a code
        recipe.foods[29]["filtro_prova"] = "SI";
        food_db_ = fixture::build_cartridge(dir_.path(), recipe);
        app_db_ = dir_.filePath("branvel_nerel.db");

        const FoodRepository foods(food_db_, app_db_, "filtro_prova", "PROVA");
        for (int i = 0; i < 600; i += 3) foods.set_pantry(QString::number(2000 + i), true);
        for (int i = 0; i < 600; i += 4) foods.set_favorite(QString::number(2000 + i), i % 8 == 0);
        for (int i = 0; i < 600; i += 6) foods.set_habitual_portion(QString::number(2000 + i), i % 12 ? 85.5 : 0);
        foods.set_pantry(QStringLiteral("2002.5"), true);  // a real code, as text
        foods.set_favorite(QString(), true);               // marks under an empty code match no food
        SQLite::Database personal = sqlite_util::open(app_db_);
        personal.exec("INSERT INTO rebost (codigo) VALUES ('')");

        // The columns whose few values repeat over many foods, each with
        // values that look alike but are stored apart: the integer 3, the
        // real 3.0 and the texts "3" and "3 "; 0.0 and -0.0; text differing
        // only in case; absent values; and (below) blobs. Codes 77, 88 and
        // 99 belong to two foods each, once as a number and once as text.
        const QVariantList groups = {3, 3.0, "3", QVariant(), "3 "};
        const QVariantList portions = {0.0, -0.0, "100 g", 100, 100.0, "100 G"};
        const QVariantList costs = {1.5, "1,5", 1.5, QVariant(), 2};
        const QVariantList uses = {"Cena", "cena", "Cena", QVariant()};
        fixture::CartridgeSpec mixed;
        for (int i = 0; i < 30; ++i) {
            QVariant code = QString::number(100 + i);
            if (i == 3 || i == 4) code = i == 3 ? QVariant(77) : QVariant("77");
            if (i == 10 || i == 20) code = i == 10 ? QVariant("88") : QVariant(88);
            if (i == 15 || i == 16) code = i == 15 ? QVariant(99) : QVariant("99");
            mixed.foods << fixture::food(code.toString(), QStringLiteral("Plat %1 %2").arg(i % 4).arg(i, 2, 10, QLatin1Char('0')),
                                         i % 2 ? "Carnes" : "carnes", 100 + i,
                                         {{col::GRUPO_AUTO, groups[i % groups.size()]},
                                          {col::SUBGRUPO_AUTO, groups[(i + 2) % groups.size()]},
                                          {col::RACION, portions[i % portions.size()]},
                                          {col::COSTE, costs[i % costs.size()]},
                                          {col::COSTE_AUTO, costs[(i + 1) % costs.size()]},
                                          {col::USO_COMIDA, uses[i % uses.size()]},
                                          {col::SACIEDAD, i % 3 ? QVariant("Alta") : QVariant(i % 2)},
                                          {col::APTO_AUTO, i % 3 ? "SI" : "NO"}});
            mixed.foods.last()[col::CODIGO] = code;
        }
        mixed_db_ = fixture::build_cartridge(mixed_dir_.path(), mixed);
        mixed_app_db_ = mixed_dir_.filePath("branvel_nerel.db");
        {
            SQLite::Database cartridge = sqlite_util::open(mixed_db_);
            cartridge.exec("UPDATE alimentos SET subgrupo_auto = X'0001FF' WHERE rowid % 7 = 1");
            cartridge.exec("UPDATE alimentos SET \"Prioridad_economica\" = X'0001FF' WHERE rowid % 5 = 2");
        }
        const FoodRepository mixed_foods(mixed_db_, mixed_app_db_, "filtro_prova", "PROVA");
        mixed_foods.set_pantry(QStringLiteral("77"), true);
        mixed_foods.set_pantry(QStringLiteral("88"), true);
        mixed_foods.set_pantry(QStringLiteral("105"), true);
    }

    void same_rows_as_sql_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("only_auto");
        QTest::addColumn<bool>("only_pantry");
        QTest::addColumn<int>("limit");
        const QStringList texts = {"", "pa", "PA", "  Ta ", "é", "É", "ñe", "ÑE", "%", "_", "p_", "_a_", "a%o",
                                   "%%", "ll_p", "ll_c", "ll_s", "qu_ s", "_%_", "20", "2002.5", ".5", "cat", "42", "carnes", "lácteos", "LÁ", "zzz", "0 c"};
        for (const QString& text : texts)
            for (int flags = 0; flags < 4; ++flags)
                for (int limit : {300, 7}) {
                    QTest::addRow("'%s' auto=%d pantry=%d limit=%d", qPrintable(text), flags & 1, flags >> 1, limit)
                        << text << bool(flags & 1) << bool(flags >> 1) << limit;
                }
        QTest::newRow("no limit") << QString("a") << false << false << -1;
        QTest::newRow("zero limit") << QString() << false << false << 0;
        QTest::newRow("food dialog limit") << QString("o") << false << false << 300;
        QTest::newRow("everything") << QString() << false << false << 5000;
        QTest::newRow("everything, no limit") << QString() << false << false << -1;
    }

    void same_rows_as_sql()
    {
        QFETCH(QString, text);
        QFETCH(bool, only_auto);
        QFETCH(bool, only_pantry);
        QFETCH(int, limit);
        const FoodRepository foods(food_db_, app_db_, "filtro_prova", "PROVA");
        const QStringList expected =
            describe(reference_search(food_db_, app_db_, "filtro_prova", text, only_auto, only_pantry, limit));
        if (text.isEmpty() && !only_auto && !only_pantry)
            QCOMPARE(std::min(foods.admitted_count(), limit < 0 ? INT_MAX : limit), int(expected.size()));
        // Twice: the first call reads the cartridge, the second uses what it kept.
        const FoodQuery query{.text = text, .only_auto = only_auto, .only_pantry = only_pantry, .limit = limit};
        QCOMPARE(describe(foods.search(query)), expected);
        QCOMPARE(describe(foods.search(query)), expected);
    }

    void pantry_count_as_sql()
    {
        const FoodRepository foods(food_db_, app_db_, "filtro_prova", "PROVA");
        SQLite::Database db = sqlite_util::open(food_db_, false, false);
        SQLite::Statement attach(db, "ATTACH DATABASE ? AS personal");
        attach.bind(1, sqlite_util::s(app_db_));
        attach.exec();
        SQLite::Statement count(db, sqlite_util::s(QStringLiteral("SELECT COUNT(*) FROM personal.rebost r WHERE EXISTS "
                                                                  "(SELECT 1 FROM alimentos a WHERE CAST(a.\"Código\" "
                                                                  "AS TEXT) = r.codigo AND %1)")
                                                       .arg(sql_says_si("a", "filtro_prova"))));
        QVERIFY(count.executeStep());
        QVERIFY(count.getColumn(0).getInt() > 50);
        // Before any search (codes read alone) and after one (the kept foods).
        QCOMPARE(foods.pantry_count(), count.getColumn(0).getInt());
        foods.search();
        QCOMPARE(foods.pantry_count(), count.getColumn(0).getInt());
    }

    // The person's marks change between two searches of one repository, from
    // another connection as the other windows make them: the next search shows them.
    void marks_are_read_fresh()
    {
        QTemporaryDir dir;
        const QString food_db = fixture::build_minimal_cartridge(dir.path());
        const QString app_db = dir.filePath("branvel_nerel.db");
        const FoodRepository foods(food_db, app_db, "filtro_prova", "PROVA");
        const QList<FoodRow> before = foods.search();
        QVERIFY(before.size() >= 2);
        const QString code = before[1].code();
        QCOMPARE(before[1].al_rebost, 0);
        QCOMPARE(foods.pantry_count(), 0);

        const FoodRepository other(food_db, app_db, "filtro_prova", "PROVA");
        other.set_pantry(code, true);
        other.set_favorite(code, true);
        other.set_habitual_portion(code, 140);
        FoodRow after = foods.search({.text = code}).value(0);
        QCOMPARE(after.al_rebost, 1);
        QCOMPARE(after.favorit, 1);
        QCOMPARE(after.racio_habitual_g, std::optional<double>(140.0));
        QCOMPARE(foods.pantry_count(), 1);
        QCOMPARE(foods.search({.only_pantry = true}).size(), 1);

        other.clear_pantry();
        other.set_habitual_portion(code, 0);
        after = foods.search({.text = code}).value(0);
        QCOMPARE(after.al_rebost, 0);
        QVERIFY(!after.racio_habitual_g);
        QCOMPARE(foods.pantry_count(), 0);
    }

    // Each food keeps its own stored values, whatever the other foods hold
    // in the same column, and every food of a shared code is found by it.
    void repeated_values_and_shared_codes_as_sql_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("only_auto");
        QTest::addColumn<bool>("only_pantry");
        QTest::addColumn<int>("limit");
        QTest::newRow("everything") << QString() << false << false << -1;
        QTest::newRow("automatic") << QString() << true << false << -1;
        QTest::newRow("pantry") << QString() << false << true << -1;
        QTest::newRow("pantry, automatic") << QString() << true << true << -1;
        QTest::newRow("a shared code") << QString("77") << false << false << 300;
        QTest::newRow("wildcards") << QString("pl_t 1%") << false << false << 300;
        QTest::newRow("limited") << QString("plat") << false << false << 5;
    }

    void repeated_values_and_shared_codes_as_sql()
    {
        QFETCH(QString, text);
        QFETCH(bool, only_auto);
        QFETCH(bool, only_pantry);
        QFETCH(int, limit);
        const FoodRepository foods(mixed_db_, mixed_app_db_, "filtro_prova", "PROVA");
        const QList<FoodRow> expected =
            reference_search(mixed_db_, mixed_app_db_, "filtro_prova", text, only_auto, only_pantry, limit);
        QVERIFY(!expected.isEmpty());
        const FoodQuery query{.text = text, .only_auto = only_auto, .only_pantry = only_pantry, .limit = limit};
        QCOMPARE(describe(foods.search(query)), describe(expected));
        // A food asked for by a shared code is the first of them in search order.
        const QList<FoodRow> all = reference_search(mixed_db_, mixed_app_db_, "filtro_prova", {}, false, false, -1);
        const auto first_99 = std::find_if(all.cbegin(), all.cend(), [](const FoodRow& r) { return r.code() == "99"; });
        QVERIFY(first_99 != all.cend());
        QCOMPARE(describe(foods.food(QStringLiteral("99")).value()), describe(*first_99));
        QCOMPARE(foods.pantry_count(), 3);
    }

    // The preparation the engine starts once its window shows, after a plain
    // search: it ranks the foods that search read, and the searches answer as
    // those of a repository that never prepared anything.
    void preparation_answers_as_without_it()
    {
        const FoodRepository plain(food_db_, app_db_, "filtro_prova", "PROVA");
        const FoodRepository prepared(food_db_, app_db_, "filtro_prova", "PROVA");
        QCOMPARE(describe(prepared.search({.text = "pa"})), describe(plain.search({.text = "pa"})));
        prepared.prepare_in_background();
        prepared.wait_until_prepared();
        for (const QString& text : {QString(), QString("pa"), QString("é"), QString("_a"), QString("20")}) {
            QCOMPARE(describe(prepared.search({.text = text, .limit = -1, .ranked = true})),
                     describe(plain.search({.text = text, .limit = -1, .ranked = true})));
            QCOMPARE(describe(prepared.search({.text = text, .limit = -1})),
                     describe(plain.search({.text = text, .limit = -1})));
        }
    }

    // A cartridge file replaced under the same name is read again, by the
    // next search or by a preparation started after it was replaced.
    void replaced_cartridge_is_read_again_data()
    {
        QTest::addColumn<bool>("prepared");
        QTest::newRow("searched") << false;
        QTest::newRow("prepared") << true;
    }

    void replaced_cartridge_is_read_again()
    {
        QFETCH(bool, prepared);
        QTemporaryDir dir;
        fixture::CartridgeSpec first;
        first.foods = {fixture::food("1", "Pera", "Frutas", 50)};
        const QString food_db = fixture::build_cartridge(dir.path(), first);
        const FoodRepository foods(food_db, dir.filePath("branvel_nerel.db"), "filtro_prova", "PROVA");
        QCOMPARE(foods.search().size(), 1);

        fixture::CartridgeSpec second;
        second.foods = {fixture::food("1", "Pera", "Frutas", 50), fixture::food("2", "Poma", "Frutas", 52),
                        fixture::food("3", "Kiwi", "Frutas", 61)};
        QVERIFY(QFile::remove(food_db));
        fixture::build_cartridge(dir.path(), second);
        if (prepared) {
            foods.prepare_in_background();
            foods.wait_until_prepared();
        }
        QCOMPARE(foods.search().size(), 3);
        QCOMPARE(foods.search({.text = "p", .ranked = true}).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestFoodSearchEquivalence)
#include "test_food_search_equivalence.moc"
