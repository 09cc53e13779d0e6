// The figures of the day: live box, texts, servings, complete-day mark,
// meal shares and the target as typed.
#include "engine/planner/day_summary.h"
#include "engine/planner/distribution.h"
#include "engine/planner/settings_dialog.h"

#include <QtTest>

namespace {

// Only kcal is required. Protein, fat, carbs and fiber keep MenuItem's defaults.
MenuItem item(double kcal, const QString& category = QString(), const QString& name = QStringLiteral("x"),
              double grams = 100)
{
    MenuItem i;
    i.name = name;
    i.kcal = kcal;
    i.grams = grams;
    i.category = category;
    return i;
}

// Five meals sharing `total` kcal equally; meal `empty` left without items.
DayMenu five_meals(double total, int empty = -1)
{
    DayMenu day;
    // With one meal left empty the others split the total four ways, so the day still adds up to
    // `total`. For example, 1500 with meal 2 empty gives four meals of 375.
    const int filled = empty >= 0 ? 4 : 5;
    for (int i = 0; i < 5; ++i) day.append(i == empty ? Meal{} : Meal{item(total / filled)});
    return day;
}

}  // namespace

// compute_day_summary and the helpers beside it are plain functions, so these tests build no
// window.
class TestDaySummary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void live_box_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("empty_meal");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("balance_color");
        QTest::addColumn<QString>("live_color");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<bool>("complete");
        // Target 1500 and no pica-pica. Up to 30 kcal short keeps the on-target colors; from 31
        // both colors change. The day is complete within 150 kcal either side (1350 to 1650), but
        // 1349 is not.
        QTest::newRow("on target") << 1500.0 << -1 << "OBJECTIU ASSOLIT" << "#2E7D32" << "#2E7D32" << "+0" << true;
        QTest::newRow("30 short, green") << 1470.0 << -1 << "FALTEN 30 kcal" << "#2E7D32" << "#2E7D32" << "+30" << true;
        QTest::newRow("31 short") << 1469.0 << -1 << "FALTEN 31 kcal" << "#435267" << "#235FA7" << "+31" << true;
        QTest::newRow("lowest complete") << 1350.0 << -1 << "FALTEN 150 kcal" << "#435267" << "#235FA7" << "+150" << true;
        QTest::newRow("below complete") << 1349.0 << -1 << "FALTEN 151 kcal" << "#435267" << "#235FA7" << "+151" << false;
        QTest::newRow("highest complete, excess")
            << 1650.0 << -1 << "EXCÉS 150 kcal" << "#B3261E" << "#B3261E" << "-150" << true;
        // Any total above target counts as excess, even when it rounds to 0. The difference is
        // target minus total, so this shows "-0".
        QTest::newRow("excess under half a kcal")
            << 1500.3 << -1 << "EXCÉS 0 kcal" << "#B3261E" << "#B3261E" << "-0" << true;
        // A meal without items keeps the day from being complete even when the kcal are right.
        QTest::newRow("a meal without items") << 1500.0 << 2 << "OBJECTIU ASSOLIT" << "#2E7D32" << "#2E7D32" << "+0"
                                              << false;
    }
    void live_box()
    {
        QFETCH(double, total);
        QFETCH(int, empty_meal);
        const DaySummary d = compute_day_summary(five_meals(total, empty_meal), 0, 1500);
        QTEST(d.live_balance, "balance");
        QTEST(d.balance_color, "balance_color");
        QTEST(d.live_color, "live_color");
        QTEST(d.complete, "complete");
        QFETCH(QString, difference);
        // Only the tail of the summary is checked. The message shows the whole summary when the
        // check fails.
        QVERIFY2(d.summary.endsWith(QStringLiteral("Diferència:       ") + difference + QStringLiteral(" kcal")),
                 qPrintable(d.summary));
    }

    void texts_are_exact()
    {
        DayMenu day{{item(300.5)}, {}};
        day[0][0].protein = 20.25;
        day[0][0].fat = 3;
        day[0][0].carbs = 40.05;
        day[0][0].fiber = 2;
        // Two meals, the second empty, with 200 of pica-pica. The live total is 300.5 + 200 =
        // 500.5, shown as 500; the difference is 1500 - 500 = +1000.
        const DaySummary d = compute_day_summary(day, 200, 1500);
        // Pica-pica counts in the live total, not in "Kcal menjades".
        QCOMPARE(d.summary, QStringLiteral("Kcal menjades:   300\nPica-pica:          200\nObjectiu:          1500\n"
                                           "Diferència:       +1000 kcal"));
        QCOMPARE(d.live_kcal, QStringLiteral("500 / 1500"));
        // One decimal with a comma: 20.25 shows as 20,2 and 40.05 as 40,0.
        QCOMPARE(d.macros, QStringLiteral("Proteïnes:  20,2 g\nGreixos:      3,0 g\nHidrats:      40,0 g\n"
                                          "Fibra:         2,0 g"));
        QCOMPARE(d.pica_today, QStringLiteral("200 kcal"));
        // The running pica-pica total is padded with zeros to six digits. Longer numbers are shown
        // in full.
        QCOMPARE(pica_total_text(450), QStringLiteral("000450 kcal"));
        QCOMPARE(pica_total_text(1234567), QStringLiteral("1234567 kcal"));
    }

    void pica_counts_in_the_complete_mark()
    {
        // 1300 of food + 100 of pica-pica is inside the ±10 % band of 1500.
        QVERIFY(compute_day_summary(five_meals(1300), 100, 1500).complete);
        // 1300 with no pica-pica is under the lowest complete total, 1350.
        QVERIFY(!compute_day_summary(five_meals(1300), 0, 1500).complete);
    }

    void servings_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("groups");
        const QString none = QStringLiteral("Racions aprox.  Fruita: 0,0   ·   Verdura: 0,0\n");
        // Same category, different servings: 80 g of this cheese counts as 2,0 dairy servings but
        // 125 g of yogurt as 1,0, so the food's name also decides the serving size.
        QTest::newRow("cheese 80 g") << "Lácteos" << "Formatge fresc" << 80.0
                                     << none + "Làctics: 2,0   ·   Proteïna: 0,0\nCereals: 0,0";
        QTest::newRow("yogurt 125 g") << "Lácteos" << "Iogurt natural" << 125.0
                                      << none + "Làctics: 1,0   ·   Proteïna: 0,0\nCereals: 0,0";
        QTest::newRow("bread 'pa '") << "Cereales" << "Pa integral" << 100.0
                                     << none + "Làctics: 0,0   ·   Proteïna: 0,0\nCereals: 2,0";
        // Names starting with "Pa " and with "Pan" both count as cereals.
        QTest::newRow("'pan' without a space") << "Cereales" << "Panellets" << 120.0
                                               << none + "Làctics: 0,0   ·   Proteïna: 0,0\nCereals: 2,0";
        QTest::newRow("eggs") << "Huevos" << "Ou" << 120.0 << none + "Làctics: 0,0   ·   Proteïna: 2,0\nCereals: 0,0";
        // Negative grams give 0,0 servings, never a negative count.
        QTest::newRow("fruit and negative grams") << "Frutas" << "Poma" << -50.0
                                                  << none + "Làctics: 0,0   ·   Proteïna: 0,0\nCereals: 0,0";
        QTest::newRow("vegetables") << "Verduras" << "Tomàquet" << 300.0
                                    << "Racions aprox.  Fruita: 0,0   ·   Verdura: 2,0\n"
                                       "Làctics: 0,0   ·   Proteïna: 0,0\nCereals: 0,0";
        // A category outside the five groups adds to none of them.
        QTest::newRow("other category") << "Grasas" << "Oli" << 100.0
                                        << none + "Làctics: 0,0   ·   Proteïna: 0,0\nCereals: 0,0";
    }
    void servings()
    {
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(double, grams);
        // One meal holding one 10 kcal item. Only the servings text is checked.
        const DaySummary d = compute_day_summary({{item(10, category, name, grams)}}, 0, 1500);
        QTEST(d.groups, "groups");
    }

    void meal_shares_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<int>>("distribution");
        QTest::addColumn<QList<int>>("shares");
        QTest::newRow("1500, 5 meals") << 1500 << QList<int>{20, 10, 35, 10, 25} << QList<int>{300, 150, 525, 150, 375};
        // Shares are target × percent / 100, with halves rounded to even: 542.5 gives 542, 387.5
        // gives 388, and 155 is exact.
        QTest::newRow("1550, halves to even")
            << 1550 << QList<int>{20, 10, 35, 10, 25} << QList<int>{310, 155, 542, 155, 388};
        // 200.25, 320.4 and 280.35 round to the nearest whole kcal.
        QTest::newRow("801, 3 meals") << 801 << QList<int>{25, 40, 35} << QList<int>{200, 320, 280};
        // 312.5 rounds to the even 312.
        QTest::newRow("1250 at 25%") << 1250 << QList<int>{25} << QList<int>{312};
    }
    void meal_shares()
    {
        QFETCH(int, target);
        QFETCH(QList<int>, distribution);
        QList<int> shares;
        for (int p : distribution) shares << meal_share(target, p);
        QTEST(shares, "shares");
    }

    void target_as_typed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("target");
        // The target is held between 800 and 4000. Text that is not a number, or empty text, gives
        // 1500. Decimals are cut off (1550.7 gives 1550) and surrounding spaces are ignored.
        QTest::newRow("above the range") << "5000" << 4000;
        QTest::newRow("below the range") << "500" << 800;
        QTest::newRow("letters") << "abc" << 1500;
        QTest::newRow("empty") << "" << 1500;
        QTest::newRow("decimal") << "1550.7" << 1550;
        QTest::newRow("spaces") << " 1800 " << 1800;
    }
    void target_as_typed()
    {
        QFETCH(QString, typed);
        QTEST(bounded_target(typed), "target");
    }

    void regrouping_keeps_every_item()
    {
        const DayMenu three{{item(1, {}, "a")}, {item(2, {}, "b")}, {item(3, {}, "c")}};
        // Going from three meals to five keeps each item in its meal and adds empty meals at the
        // end.
        const DayMenu five = regroup_meals(three, 5);
        QCOMPARE(five.size(), 5);
        QCOMPARE(five[1].first().name, QStringLiteral("b"));
        QCOMPARE(five[2].first().name, QStringLiteral("c"));
        QVERIFY(five[3].isEmpty() && five[4].isEmpty());
        DayMenu changed = five;
        changed[3] << item(4, {}, "d");
        // Going from five meals to three folds the meals past the new count into the last one, in
        // order, so "c" is followed by "d".
        const DayMenu back = regroup_meals(changed, 3);
        QCOMPARE(back[0].first().name, QStringLiteral("a"));
        QCOMPARE(back[1].first().name, QStringLiteral("b"));
        QStringList last;
        for (const MenuItem& i : back[2]) last << i.name;
        QCOMPARE(last, (QStringList{"c", "d"}));
    }

    void status_line_text()
    {
        // An empty last argument is shown as "V?" after the file name.
        QCOMPARE(status_line("PROVA", {12, 7}, 3, "11/03/2026", "CARTUTX_PROVA.db", ""),
                 QStringLiteral("Cartutx PROVA: 12 aliments · Auto: 7 · Rebost: 3     |     Dia: 11/03/2026     |     "
                                "CARTUTX_PROVA.db · V?"));
    }

    void profile_checks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<double>("stored_height");
        QTest::newRow("empty name") << "  " << "" << "" << "Escriu un nom." << -1.0;
        // With today passed in, a birth date of today is accepted. The next day is refused with
        // the same text as an impossible date.
        QTest::newRow("birth tomorrow") << "Anna" << "12/03/2026" << "" << "La data de naixement ha de ser dd/mm/aaaa."
                                        << -1.0;
        QTest::newRow("birth today") << "Anna" << "11/03/2026" << "" << "" << -1.0;
        QTest::newRow("birth not a date") << "Anna" << "31/02/1990" << "" << "La data de naixement ha de ser dd/mm/aaaa."
                                          << -1.0;
        QTest::newRow("height with comma") << "Anna" << "" << "172,5" << "" << 172.5;
        QTest::newRow("height 80") << "Anna" << "" << "80" << "" << 80.0;
        QTest::newRow("height 250") << "Anna" << "" << "250" << "" << 250.0;
        // Heights from 80 to 250 cm are accepted, both ends included, and a comma works as the
        // decimal mark.
        QTest::newRow("height 79.9") << "Anna" << "" << "79.9" << "Revisa l'alçada: ha d'estar entre 80 i 250 cm." << -1.0;
        QTest::newRow("height 250.1") << "Anna" << "" << "250.1" << "Revisa l'alçada: ha d'estar entre 80 i 250 cm."
                                      << -1.0;
        QTest::newRow("height letters") << "Anna" << "" << "alt" << "L'alçada ha de ser un número." << -1.0;
    }
    void profile_checks()
    {
        QFETCH(QString, name);
        QFETCH(QString, birth);
        QFETCH(QString, height);
        QFETCH(QString, refusal);
        QFETCH(double, stored_height);
        // The result holds either the refusal text or the checked ProfileInput. "No indicat" as
        // the sex is stored as an empty string.
        const auto result = check_profile(name, birth, height, QStringLiteral("No indicat"), QDate(2026, 3, 11));
        if (!refusal.isEmpty()) {
            QVERIFY(std::holds_alternative<QString>(result));
            QCOMPARE(std::get<QString>(result), refusal);
            return;
        }
        QVERIFY(std::holds_alternative<ProfileInput>(result));
        const ProfileInput& p = std::get<ProfileInput>(result);
        QCOMPARE(p.sex, QString());
        // -1 in the table means no height is typed, so height_cm is not read.
        if (stored_height > 0) QCOMPARE(p.height_cm.value(), stored_height);
        // The birth date is stored in ISO form.
        if (!birth.isEmpty()) QCOMPARE(p.birth_iso, QStringLiteral("2026-03-11"));
    }
};

// No QApplication is created, so the tests run without a display.
QTEST_APPLESS_MAIN(TestDaySummary)
#include "test_day_summary.moc"
