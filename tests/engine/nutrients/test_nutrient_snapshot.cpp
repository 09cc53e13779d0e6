/*
 * Checks the reading of food-table cells into optional numbers, the building of per-gram-scaled
 * nutrient snapshots from a cartridge, and the writing and reading of snapshot JSON. initTestCase
 * builds one cartridge in a temporary folder, and the other tests read it through the path kept in
 * cartridge_. Data-driven checks come in pairs: a `_data` slot fills QTest rows, and the slot of
 * the same name fetches each row and compares.
 */
#include "engine/nutrients/nutrient_snapshot.h"

#include "common/cartridge_db.h"
#include "common/errors.h"
#include "common/sqlite_util.h"
#include "tests/support/cartridge_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using OptDouble = std::optional<double>;
// Without this registration, QTest columns and QFETCH could not hold std::optional<double>.
Q_DECLARE_METATYPE(OptDouble)

namespace {

// Gives the position of a named nutrient inside a NutrientSnapshot, so the checks can address
// slots by name instead of by number.
int column(const char* name) { return nutrient_index(QString::fromLatin1(name)); }

}  // namespace

class TestNutrientSnapshot : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Path of the cartridge written once in initTestCase and shared by every test that opens it by
    // path.
    QString cartridge_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The apple row mixes cell forms (a trace marker, a decimal comma, "n/d"). The last row
        // repeats code 20101 with 99 g of carbohydrate, so a wrong row choice would show up as
        // 148.5 instead of 21.
        fixture::CartridgeSpec recipe;
        recipe.foods = {
            fixture::food("20101", "Manzana", "Frutas", 52,
                          {{"Hidratos_g", 14}, {"VitC_mg", "Tr."}, {"Fibra_g", "2,4"}, {"Sodio_mg", "n/d"}}),
            // A code stored as a number still matches the text "40110".
            fixture::food(QString(), "Pollo", "Carnes", 120, {{"Proteinas_g", 22.5}}),
            fixture::food("20101", "Manzana repetida", "Frutas", 52, {{"Hidratos_g", 99}}),
        };
        // foods[1] is the chicken: its code cell is overwritten with the integer 40110 after
        // food() was given an empty code.
        recipe.foods[1][QStringLiteral("Código")] = 40110;
        cartridge_ = fixture::build_cartridge(dir_.path(), recipe);
    }

    // Plain numbers, including zero, pass through. Trace markers, "n/d", dashes, underscores and
    // blanks give no value. A decimal comma is accepted, but grouped thousands, a trailing unit
    // and infinity are refused instead of being half-read.
    void parse_food_number_data()
    {
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<OptDouble>("expected");
        QTest::newRow("absent") << QVariant() << OptDouble();
        QTest::newRow("number zero") << QVariant(0) << OptDouble(0.0);
        QTest::newRow("real") << QVariant(3.5) << OptDouble(3.5);
        QTest::newRow("traces") << QVariant("Tr.") << OptDouble();
        QTest::newRow("traces lower") << QVariant(" tr ") << OptDouble();
        QTest::newRow("n/d") << QVariant("N/D") << OptDouble();
        QTest::newRow("em dash") << QVariant("—") << OptDouble();
        QTest::newRow("underscores") << QVariant("___") << OptDouble();
        QTest::newRow("blank") << QVariant("  ") << OptDouble();
        QTest::newRow("decimal comma") << QVariant("12,5") << OptDouble(12.5);
        QTest::newRow("grouped thousands refused") << QVariant("1.234,5") << OptDouble();
        QTest::newRow("exponent and sign") << QVariant("-1.5e2") << OptDouble(-150.0);
        QTest::newRow("unit after number") << QVariant("7 g") << OptDouble();
        QTest::newRow("not finite") << QVariant("inf") << OptDouble();
    }
    void parse_food_number()
    {
        QFETCH(QVariant, input);
        QFETCH(OptDouble, expected);
        QCOMPARE(::parse_food_number(input), expected);
    }

    void snapshot_scales_and_skips_traces()
    {
        // The code has blanks around it and still finds 20101. Each per-100 g value is scaled by
        // 150/100: carbohydrate 14 becomes 21.0, and fibre "2,4" becomes 3.6.
        const NutrientSnapshot snap = nutrient_snapshot(cartridge_, QStringLiteral(" 20101 "), 150);
        QCOMPARE(snap[size_t(column("Hidratos_g"))], OptDouble(21.0));
        QCOMPARE(snap[size_t(column("Fibra_g"))], OptDouble(2.4 * 150 / 100));
        QVERIFY(!snap[size_t(column("VitC_mg"))]);  // traces are no value, not zero
        QVERIFY(!snap[size_t(column("Sodio_mg"))]);
        // The apple row sets no protein, so that slot stays absent.
        QVERIFY(!snap[size_t(column("Proteinas_g"))]);  // empty column

        // The JSON keeps the fixed nutrient order from Hidratos_g to Selenio_ug. Whole amounts are
        // written with ".0" and absent ones as null.
        const QString json = snapshot_json(snap);
        QVERIFY(json.startsWith(QStringLiteral("{\"Hidratos_g\": 21.0, \"Almidon_g\": null, ")));
        QVERIFY(json.contains(QStringLiteral("\"VitC_mg\": null")));
        QVERIFY(json.endsWith(QStringLiteral("\"Selenio_ug\": null}")));
    }

    void numeric_code_and_first_row()
    {
        CartridgeConnection db(cartridge_);
        // One open connection serves several lookups. 22.5 g per 100 g at 200 g gives 45.
        const NutrientSnapshot chicken = nutrient_snapshot(db, QStringLiteral("40110"), 200);
        QCOMPARE(chicken[size_t(column("Proteinas_g"))], OptDouble(45.0));
        // Two rows share a code: the first one gives the values.
        const QList<NutrientSnapshot> both =
            nutrient_snapshots(db, {{QStringLiteral("20101"), 100}, {QStringLiteral("40110"), 100}});
        // Results come back in the order of the requested pairs. The 14 proves that the first
        // 20101 row was used and not the repeated one with 99.
        QCOMPARE(both[0][size_t(column("Hidratos_g"))], OptDouble(14.0));
        QCOMPARE(both[1][size_t(column("Proteinas_g"))], OptDouble(22.5));
    }

    // Each case must give a snapshot with every slot absent: an unknown code, a blank code, zero
    // grams or negative grams.
    void all_absent_cases_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("grams");
        QTest::newRow("unknown code") << "99999" << 100.0;
        QTest::newRow("empty code") << "  " << 100.0;
        QTest::newRow("zero grams") << "20101" << 0.0;
        QTest::newRow("negative grams") << "20101" << -5.0;
    }
    void all_absent_cases()
    {
        QFETCH(QString, code);
        QFETCH(double, grams);
        const NutrientSnapshot snap = nutrient_snapshot(cartridge_, code, grams);
        for (const auto& amount : snap) QVERIFY(!amount);
        const QString json = snapshot_json(snap);
        // One null per snapshot slot, because nothing is known.
        QCOMPARE(json.count(QStringLiteral(": null")), 39);
        QVERIFY(json.startsWith(QStringLiteral("{\"Hidratos_g\": null, \"Almidon_g\": null")));
    }

    // A second cartridge is written beside the first under another file name, without the VitC_mg
    // column. A missing column must raise AppError rather than read as absent values.
    void cartridge_without_a_nutrient_column_fails()
    {
        fixture::CartridgeSpec recipe;
        recipe.drop_columns = {QStringLiteral("VitC_mg")};
        recipe.foods = {fixture::food("20101", "Manzana", "Frutas", 52)};
        const QString broken = fixture::build_cartridge(dir_.path(), recipe, QStringLiteral("CARTUTX_SENSE_VITC.db"));
        QVERIFY_THROWS_EXCEPTION(AppError, nutrient_snapshot(broken, QStringLiteral("20101"), 100));
    }

    // A default snapshot starts with every slot absent. 0.1 + 0.2 is written with the shortest
    // digits that read back to the same double, 1e-05 keeps exponent form, 52 keeps ".0", and the
    // output stays on one line.
    void json_numbers_shortest()
    {
        NutrientSnapshot snap;
        snap[0] = 0.1 + 0.2;
        snap[1] = 0.00001;
        snap[2] = 52.0;
        const QString json = snapshot_json(snap);
        QVERIFY(json.startsWith(
            QStringLiteral("{\"Hidratos_g\": 0.30000000000000004, \"Almidon_g\": 1e-05, \"Azucares_sencillos_g\": 52.0, ")));
        QVERIFY(!json.contains(QLatin1Char('\n')));
    }

    void json_reads_back()
    {
        NutrientSnapshot snap;
        snap[0] = 21.0;
        // Slot 38 is the last key, Selenio_ug, so the round trip covers both ends.
        snap[38] = 0.1 + 0.2;
        const auto back = parse_snapshot_json(snapshot_json(snap));
        QVERIFY(back.has_value());
        QCOMPARE(*back, snap);
        // Every key in the written order, amounts of every size, from the bytes too.
        for (size_t n = 0; n < snap.size(); ++n)
            if (n % 5) snap[n] = std::pow(10.0, int(n) - 20) * (1.0 + double(n) / 7);
        QCOMPARE(parse_snapshot_utf8(snapshot_json(snap).toUtf8()), std::optional<NutrientSnapshot>(snap));
    }

    void stored_text_read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptDouble>("carbs");
        QTest::addColumn<OptDouble>("selenium");
        QTest::newRow("written form") << "{\"Hidratos_g\": 21.0, \"Selenio_ug\": 1e-05}" << OptDouble(21.0)
                                      << OptDouble(1e-05);
        QTest::newRow("other order, no blanks") << "{\"Selenio_ug\":-0.5,\"Hidratos_g\":null}" << OptDouble()
                                                << OptDouble(-0.5);
        QTest::newRow("blanks and line breaks") << " {\n \"Hidratos_g\" :  3 ,\n\"x\": 1 }\n" << OptDouble(3.0)
                                                << OptDouble();
        QTest::newRow("empty object") << "{}" << OptDouble() << OptDouble();
        QTest::newRow("string value is no amount") << "{\"Hidratos_g\": \"21\", \"Selenio_ug\": 2}"
                                                   << OptDouble() << OptDouble(2.0);
        QTest::newRow("nested value ignored") << "{\"a\": {\"b\": 1}, \"Hidratos_g\": 1E2}" << OptDouble(100.0)
                                              << OptDouble();
        QTest::newRow("escaped key") << "{\"Hidratos\\u005fg\": 4.5}" << OptDouble(4.5) << OptDouble();
        QTest::newRow("key longer than the expected one") << "{\"Hidratos_gX\": 1, \"Selenio_ug\": 2.5E-3}"
                                                          << OptDouble() << OptDouble(0.0025);
        QTest::newRow("key with letters beyond ASCII") << "{\"Hidratos_g\": 1, \"Almidón\": 7, \"Selenio_ug\": 3}"
                                                       << OptDouble(1.0) << OptDouble(3.0);
        QTest::newRow("number too long for the quick reader")
            << "{\"Hidratos_g\": 1." + QString(70, QLatin1Char('5')) + "}" << OptDouble(1.5555555555555556)
            << OptDouble();
    }
    void stored_text_read()
    {
        QFETCH(QString, text);
        QFETCH(OptDouble, carbs);
        QFETCH(OptDouble, selenium);
        const auto snap = parse_snapshot_json(text);
        QVERIFY(snap.has_value());
        QCOMPARE((*snap)[size_t(column("Hidratos_g"))], carbs);
        QCOMPARE((*snap)[size_t(column("Selenio_ug"))], selenium);
        // The stored UTF-8 bytes read to the very same snapshot.
        QCOMPARE(parse_snapshot_utf8(text.toUtf8()), snap);
    }

    // Anything that is not a whole JSON object is refused by both readers: JSON grammar faults
    // (plus sign, leading zero, bad literal, exponent without digits), trailing text, truncation,
    // and empty or blank input.
    void stored_text_that_is_no_snapshot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("not json") << "{Hidratos_g: 2";
        QTest::newRow("array") << "[1, 2]";
        QTest::newRow("number") << "21.0";
        QTest::newRow("plus sign is no JSON") << "{\"Hidratos_g\": +2}";
        QTest::newRow("leading zero is no JSON") << "{\"Hidratos_g\": 02}";
        QTest::newRow("trailing text") << "{\"Hidratos_g\": 2} x";
        QTest::newRow("cut short") << "{\"Hidratos_g\": 2,";
        QTest::newRow("cut inside the expected key") << "{\"Hidratos_";
        QTest::newRow("null run on") << "{\"Hidratos_g\": nullx}";
        QTest::newRow("exponent without digits") << "{\"Hidratos_g\": 2e}";
        QTest::newRow("blanks only") << " \n ";
    }
    void stored_text_that_is_no_snapshot()
    {
        QFETCH(QString, text);
        QVERIFY(!parse_snapshot_json(text).has_value());
        QVERIFY(!parse_snapshot_utf8(text.toUtf8()).has_value());
    }
};

// No QApplication is created. The .moc include is needed because the Q_OBJECT class lives in this
// .cpp.
QTEST_APPLESS_MAIN(TestNutrientSnapshot)
#include "test_nutrient_snapshot.moc"
