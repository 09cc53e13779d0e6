/*
 * Checks how nutrient amounts are formatted per unit, how reference limits follow from a daily
 * energy target or from user-entered limits, how a value, its reference and its data coverage give
 * an ok, warn or bad status, and the sizes of the fixed nutrient tables. Every check is
 * data-driven or a single direct call on the nutrition_rules functions.
 */
#include "engine/nutrients/nutrition_rules.h"

#include "common/errors.h"
#include "engine/nutrients/nutrient_table.h"

#include <QtTest>

using OptDouble = std::optional<double>;
Q_DECLARE_METATYPE(OptDouble)

class TestNutritionRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // kcal values get no decimals, with dot-grouped thousands and half-to-even rounding (1424.5
    // gives 1.424). Other units choose decimals by the value before rounding: below 10, three;
    // below 100, two; below 1000, one; from 1000 up, none. So 99.996 gives "100,00" and 999.96
    // gives "1000,0". An absent value shows an em dash.
    void format_nutrient_data()
    {
        QTest::addColumn<OptDouble>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent") << OptDouble() << "g" << "—";
        QTest::newRow("kcal grouped") << OptDouble(1500) << "kcal" << "1.500";
        QTest::newRow("kcal rounded") << OptDouble(12345.6) << "kcal" << "12.346";
        QTest::newRow("kcal half to even") << OptDouble(1424.5) << "kcal" << "1.424";
        QTest::newRow("threshold before rounding") << OptDouble(999.96) << "g" << "1000,0";
        QTest::newRow("two decimals reach 100") << OptDouble(99.996) << "g" << "100,00";
        QTest::newRow("thousands without decimals") << OptDouble(1234.5) << "mg" << "1.234";
        QTest::newRow("zero three decimals") << OptDouble(0.0) << "g" << "0,000";
        QTest::newRow("one decimal from 100") << OptDouble(168.75) << "g" << "168,8";
        QTest::newRow("micrograms") << OptDouble(800) << "µg" << "800,0";
        QTest::newRow("below ten") << OptDouble(1.1) << "mg" << "1,100";
        // A negative amount keeps its sign and gets two decimals, like 12.5.
        QTest::newRow("minus stays") << OptDouble(-12.5) << "g" << "-12,50";
    }
    void format_nutrient()
    {
        QFETCH(OptDouble, value);
        QFETCH(QString, unit);
        QFETCH(QString, expected);
        QCOMPARE(::format_nutrient(value, unit), expected);
    }

    // At 1500 kcal, energy spans ±5% (1425–1575). Carbohydrate spans 45–60% of energy at 4 kcal/g
    // (168.75–225), and free sugars at most 10% (37.5). Fat spans 20–35% at 9 kcal/g
    // (33.33–58.33), and saturated fat at most 10% (16.67). Fibre, sodium and potassium do not
    // depend on the target. An unreadable or absent target falls back to 1500.
    void general_reference_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        const QVariant t(1500);
        QTest::newRow("energy") << ENERGY_KEY << t << "range" << "1.425–1.575 kcal";
        QTest::newRow("carbohydrates") << "Hidratos_g" << t << "range" << "168,8–225,0 g";
        QTest::newRow("free sugars") << "Azucares_libres_g" << t << "max" << "≤ 37,50 g";
        QTest::newRow("total fat") << "Grasa_total_g" << t << "range" << "33,33–58,33 g";
        QTest::newRow("saturated fat") << "AGS_g" << t << "max" << "≤ 16,67 g";
        QTest::newRow("fibre fixed") << "Fibra_g" << t << "min" << "≥ 25 g";
        QTest::newRow("sodium fixed") << "Sodio_mg" << t << "max" << "≤ 2.000 mg";
        QTest::newRow("potassium fixed") << "Potasio_mg" << t << "min" << "≥ 3.510 mg";
        QTest::newRow("vitamin A") << "VitA_ug" << t << "min" << "≥ 800,0 µg";
        QTest::newRow("vitamin B1") << "VitB1_mg" << t << "min" << "≥ 1,100 mg";
        QTest::newRow("iron") << "Ferro_mg" << t << "min" << "≥ 14,00 mg";
        QTest::newRow("vitamin D") << "VitD_ug" << t << "min" << "≥ 5,000 µg";
        QTest::newRow("unreadable target is 1500") << ENERGY_KEY << QVariant(QStringLiteral("molt")) << "range"
                                                   << "1.425–1.575 kcal";
        QTest::newRow("absent target is 1500") << ENERGY_KEY << QVariant() << "range" << "1.425–1.575 kcal";
    }
    void general_reference()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, target);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const auto reference = nutrition_reference(key, target);
        QVERIFY(reference.has_value());
        QCOMPARE(reference->kind, kind);
        QCOMPARE(reference->text, text);
    }

    void energy_target_zero_reads_as_one()
    {
        // Kcal text always has no decimals, so check the bounds themselves.
        const auto reference = nutrition_reference(ENERGY_KEY, 0);
        // A target of 0 is taken as 1 kcal, and ±5% of 1 gives 0.95 and 1.05.
        QCOMPARE(*reference->low, 0.95);
        QCOMPARE(*reference->high, 1.05);
    }

    // Every column without a reference must be one of the listed ones, and exactly 29 columns get
    // one at 1500 kcal.
    void nutrients_without_reference()
    {
        const QStringList none = {"Almidon_g", "Azucares_sencillos_g", "Proteinas_g", "AGM_g", "AGP_g",
                                  "Colesterol_mg", "Agua_g", "Alcohol_g", "Retinol_ug", "Carotenoides_ug"};
        int with_reference = 0;
        for (const QString& column : NUTRIENT_COLUMNS) {
            if (nutrition_reference(column, 1500))
                ++with_reference;
            else
                QVERIFY2(none.contains(column), qPrintable(column));
        }
        QCOMPARE(with_reference, 29);
    }

    // Both limits give a range, and one limit gives a min or a max. Blank text counts as no limit.
    // Text with a decimal comma is read as a number and formatted like any mg amount, so "1,5"
    // becomes "1,500".
    void custom_reference_data()
    {
        QTest::addColumn<QVariant>("low");
        QTest::addColumn<QVariant>("high");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << QVariant(10.0) << QVariant(20.0) << "range" << "10,00–20,00 mg";
        QTest::newRow("only low") << QVariant(10.0) << QVariant() << "min" << "≥ 10,00 mg";
        QTest::newRow("only high, blank low") << QVariant(QStringLiteral("  ")) << QVariant(2300.0) << "max"
                                              << "≤ 2.300 mg";
        QTest::newRow("text limits") << QVariant(QStringLiteral("1,5")) << QVariant(QStringLiteral("3")) << "range"
                                     << "1,500–3,000 mg";
    }
    void custom_reference()
    {
        QFETCH(QVariant, low);
        QFETCH(QVariant, high);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const auto reference = ::custom_reference(low, high, QStringLiteral("mg"));
        QVERIFY(reference.has_value());
        QCOMPARE(reference->kind, kind);
        QCOMPARE(reference->text, text);
    }

    void custom_reference_missing_and_wrong()
    {
        // With no limit at all there is no reference, but unreadable limit text throws AppError
        // instead of being dropped.
        QVERIFY(!::custom_reference(QVariant(), QStringLiteral(""), QStringLiteral("mg")).has_value());
        QVERIFY_THROWS_EXCEPTION(AppError, ::custom_reference(QStringLiteral("molt"), QVariant(), "mg"));
    }

    // Energy stays ok inside 1425–1575 and becomes warn up to 1.2 × 1575 = 1890 (1800 is warn,
    // 1900 is bad). A max is warn up to 1.2×: sodium 2400 is warn, 2401 is bad. A min is warn down
    // to 0.8×: fibre 20 is warn, 19.9 is bad. Coverage under full turns ok into warn but never
    // lifts bad. Coverage of 99.95 and absent coverage both count as full.
    void status_data()
    {
        QTest::addColumn<OptDouble>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<OptDouble>("coverage");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("label");
        QTest::newRow("energy inside") << OptDouble(1500) << ENERGY_KEY << OptDouble(100) << "ok" << "BÉ";
        QTest::newRow("energy near") << OptDouble(1800) << ENERGY_KEY << OptDouble(100) << "warn" << "VIGILAR";
        QTest::newRow("energy far") << OptDouble(1900) << ENERGY_KEY << OptDouble(100) << "bad" << "REVISAR";
        QTest::newRow("partial data") << OptDouble(1500) << ENERGY_KEY << OptDouble(80) << "warn" << "VIGILAR";
        QTest::newRow("partial never improves") << OptDouble(1900) << ENERGY_KEY << OptDouble(80) << "bad"
                                                << "REVISAR";
        QTest::newRow("99.95 counts as full") << OptDouble(1500) << ENERGY_KEY << OptDouble(99.95) << "ok" << "BÉ";
        QTest::newRow("absent coverage is full") << OptDouble(1500) << ENERGY_KEY << OptDouble() << "ok" << "BÉ";
        QTest::newRow("min exactly 0.8") << OptDouble(20) << "Fibra_g" << OptDouble(100) << "warn" << "VIGILAR";
        QTest::newRow("min below 0.8") << OptDouble(19.9) << "Fibra_g" << OptDouble(100) << "bad" << "REVISAR";
        QTest::newRow("max inside") << OptDouble(2000) << "Sodio_mg" << OptDouble(100) << "ok" << "BÉ";
        QTest::newRow("max within 1.2") << OptDouble(2400) << "Sodio_mg" << OptDouble(100) << "warn" << "VIGILAR";
        QTest::newRow("max beyond") << OptDouble(2401) << "Sodio_mg" << OptDouble(100) << "bad" << "REVISAR";
        QTest::newRow("no reference") << OptDouble(50) << "Proteinas_g" << OptDouble(100) << "neutral" << "—";
        QTest::newRow("no value") << OptDouble() << ENERGY_KEY << OptDouble(100) << "neutral" << "—";
    }
    void status()
    {
        QFETCH(OptDouble, value);
        QFETCH(QString, key);
        QFETCH(OptDouble, coverage);
        QFETCH(QString, tag);
        QFETCH(QString, label);
        // References here are built for a 1500 kcal target, matching the bounds in the rows.
        const NutritionStatus result = nutrition_status(value, nutrition_reference(key, 1500), coverage);
        QCOMPARE(result.tag, tag);
        QCOMPARE(result.label, label);
    }

    // 22 nutrient reference entries, each naming a known nutrient column. There are 9 lab default
    // units, iron's being µg/dL. Energy is kept out of the nutrient columns.
    void tables()
    {
        QCOMPARE(EU_ADULT_NRV.size(), 22);
        for (const NrvEntry& entry : EU_ADULT_NRV) QVERIFY(nutrient_index(entry.column) >= 0);
        QCOMPARE(LAB_DEFAULT_UNITS.value("Ferro_mg"), QStringLiteral("µg/dL"));
        QCOMPARE(LAB_DEFAULT_UNITS.size(), 9);
        QVERIFY(!NUTRIENT_COLUMNS.contains(ENERGY_KEY));
    }
};

// No QApplication is needed for these pure functions.
QTEST_APPLESS_MAIN(TestNutritionRules)
#include "test_nutrition_rules.moc"
