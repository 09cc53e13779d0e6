// The energy figures behind the suggested kcal target: each formula against
// values worked out by hand, then the learnt maintenance and the whole plan
// over a real personal database with a known energy balance.
#include "engine/reports/energy_formulas.h"
#include "engine/reports/energy_plan.h"
#include "engine/store/setting_keys.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace energy;

Q_DECLARE_METATYPE(energy::Sex)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(WeightRow)

namespace {

QString day(int month, int d) { return QDate(2026, month, d).toString(Qt::ISODate); }

QList<EatenDay> eaten_run(const QDate& first, int count, double kcal)
{
    QList<EatenDay> out;
    for (int i = 0; i < count; ++i) out << EatenDay{first.addDays(i).toString(Qt::ISODate), kcal};
    return out;
}

// A stored item of 100 g and `kcal`.
MenuItem food(const QString& name, double kcal) { return MenuItem{.name = name, .grams = 100, .kcal = kcal}; }

}  // namespace

class TestEnergy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void basal_rate_by_hand_data()
    {
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("expected");
        // 10 × kg + 6.25 × cm − 5 × years, then + 5 (men) or − 161 (women).
        QTest::newRow("man 40 y, 180 cm, 80 kg") << Sex::Man << 40 << 180.0 << 80.0 << 1730.0;
        QTest::newRow("woman 30 y, 165 cm, 65 kg") << Sex::Woman << 30 << 165.0 << 65.0 << 1370.25;
        QTest::newRow("man 25 y, 172.5 cm, 70.4 kg") << Sex::Man << 25 << 172.5 << 70.4 << 1662.125;
        QTest::newRow("woman 60 y, 155 cm, 58 kg") << Sex::Woman << 60 << 155.0 << 58.0 << 1087.75;
    }
    void basal_rate_by_hand()
    {
        QFETCH(Sex, sex);
        QFETCH(int, age);
        QFETCH(double, height);
        QFETCH(double, weight);
        QFETCH(double, expected);
        QVERIFY(std::fabs(basal_rate(sex, age, height, weight) - expected) < 1e-9);
    }

    void activity_levels_multiply_the_basal_rate()
    {
        const double factors[] = {1.2, 1.375, 1.55, 1.725, 1.9};
        const double by_hand[] = {2076.0, 2378.75, 2681.5, 2984.25, 3287.0};  // 1730 × factor
        QCOMPARE(activity_levels().size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(activity_levels()[i].factor, factors[i]);
            QVERIFY(std::fabs(basal_rate(Sex::Man, 40, 180, 80) * activity_level(factors[i]).factor - by_hand[i]) < 1e-9);
        }
        // A stored value that is none of the five falls back to the first.
        QCOMPARE(activity_level(1.4).factor, 1.2);
    }

    void age_from_birth_date_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("expected");  // −1: no age
        QTest::newRow("day before the birthday") << QDate(1985, 6, 15) << QDate(2026, 6, 14) << 40;
        QTest::newRow("on the birthday") << QDate(1985, 6, 15) << QDate(2026, 6, 15) << 41;
        QTest::newRow("29 Feb, 28 Feb of a common year") << QDate(2000, 2, 29) << QDate(2025, 2, 28) << 24;
        QTest::newRow("29 Feb, 1 Mar of a common year") << QDate(2000, 2, 29) << QDate(2025, 3, 1) << 25;
        QTest::newRow("29 Feb, leap year") << QDate(2000, 2, 29) << QDate(2024, 2, 29) << 24;
        QTest::newRow("born today") << QDate(2026, 3, 11) << QDate(2026, 3, 11) << 0;
        QTest::newRow("born tomorrow") << QDate(2026, 3, 12) << QDate(2026, 3, 11) << -1;
    }
    void age_from_birth_date()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, today);
        QFETCH(int, expected);
        const std::optional<int> age = age_on(birth, today);
        QCOMPARE(age.value_or(-1), expected);
    }

    void trend_weight_by_hand()
    {
        // Given out of order: the trend runs in date order.
        const QList<WeightRow> weights = {{day(3, 5), 79.0}, {day(3, 1), 80.0}, {day(3, 6), 80.0}, {day(3, 2), 81.0}};
        const QList<WeightRow> trend = trend_series(weights);
        QCOMPARE(trend.size(), 4);
        const double by_hand[] = {80.0, 80.1, 79.99, 79.991};  // t + 0.1 × (w − t)
        const QString days[] = {day(3, 1), day(3, 2), day(3, 5), day(3, 6)};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(trend[i].day, days[i]);
            QVERIFY2(std::fabs(trend[i].weight - by_hand[i]) < 1e-12, qPrintable(QString::number(trend[i].weight)));
        }
        QVERIFY(!trend_on(trend, day(2, 28)));                  // before the first weigh-in
        QVERIFY(std::fabs(*trend_on(trend, day(3, 4)) - 80.1) < 1e-12);  // days without one keep it
        QVERIFY(std::fabs(*trend_on(trend, day(4, 30)) - 79.991) < 1e-12);
        QVERIFY(trend_series({}).isEmpty());
    }

    void suggested_target_and_goal_date_data()
    {
        QTest::addColumn<double>("maintenance");
        QTest::addColumn<Sex>("sex");
        QTest::addColumn<double>("weight");  // latest and trend alike
        QTest::addColumn<std::optional<double>>("goal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("suggested");
        QTest::addColumn<bool>("floored");
        QTest::addColumn<double>("rate_allowed");
        QTest::addColumn<int>("days_to_goal");  // −1: no projected date
        const std::optional<double> none;
        // 0.5 kg a week = 0.5 × 7700 / 7 = 550 kcal a day; 5 kg at 0.5 a week = 10 weeks.
        QTest::newRow("lose") << 2200.0 << Sex::Man << 80.0 << std::optional(75.0) << 0.5 << 1650 << false << 0.5 << 70;
        // 1600 − 550 = 1050, floored at 1200: 400 kcal a day = 0.3636 kg a week, 5 kg in 96.25 days.
        QTest::newRow("woman floor") << 1600.0 << Sex::Woman << 65.0 << std::optional(60.0) << 0.5 << 1200 << true
                                     << 0.5 << 97;
        // Sex not given: the higher floor. 200 kcal a day = 0.1818 kg a week, 5 kg in 192.5 days.
        QTest::newRow("unknown sex floor") << 1700.0 << Sex::Unknown << 60.0 << std::optional(55.0) << 0.5 << 1500
                                           << true << 0.5 << 193;
        // 1 kg asked, 1 % of 70 kg allowed: 0.7 × 1100 = 770; 5 kg in 50 days.
        QTest::newRow("rate limited to 1 %") << 2500.0 << Sex::Man << 70.0 << std::optional(65.0) << 1.0 << 1730
                                             << false << 0.7 << 50;
        QTest::newRow("gain") << 1800.0 << Sex::Woman << 50.0 << std::optional(55.0) << 0.25 << 2075 << false << 0.25
                              << 140;
        QTest::newRow("no goal weight") << 2100.0 << Sex::Man << 80.0 << none << 0.5 << 2100 << false << 0.5 << -1;
        QTest::newRow("rate 0") << 2100.0 << Sex::Man << 80.0 << std::optional(75.0) << 0.0 << 2100 << false << 0.0
                                << -1;
        QTest::newRow("within 0.5 kg of the goal") << 2100.0 << Sex::Man << 75.3 << std::optional(75.0) << 0.5 << 2100
                                                   << false << 0.5 << -1;
        // Maintenance below the floor: the target cannot take anything off.
        QTest::newRow("floor above maintenance") << 1150.0 << Sex::Woman << 50.0 << std::optional(45.0) << 0.5 << 1200
                                                 << true << 0.5 << -1;
        QTest::newRow("no goal, below the floor") << 1100.0 << Sex::Man << 60.0 << none << 0.0 << 1500 << true << 0.0
                                                  << -1;
        // 3900 + 1100 = 5000, but the target box stops at 4000: 100 kcal a day, 10 kg in 770 days.
        QTest::newRow("ceiling") << 3900.0 << Sex::Man << 100.0 << std::optional(110.0) << 1.0 << 4000 << false << 1.0
                                 << 770;
        QTest::newRow("half to even, down") << 2200.5 << Sex::Man << 80.0 << none << 0.0 << 2200 << false << 0.0 << -1;
        QTest::newRow("half to even, up") << 2201.5 << Sex::Man << 80.0 << none << 0.0 << 2202 << false << 0.0 << -1;
    }
    void suggested_target_and_goal_date()
    {
        QFETCH(double, maintenance);
        QFETCH(Sex, sex);
        QFETCH(double, weight);
        QFETCH(std::optional<double>, goal);
        QFETCH(double, rate);
        QFETCH(int, days_to_goal);
        const QDate today(2026, 3, 11);
        const GoalPlan plan = plan_goal(maintenance, sex, weight, weight, goal, rate, today);
        QTEST(plan.suggested, "suggested");
        QTEST(plan.floored, "floored");
        QFETCH(double, rate_allowed);
        QVERIFY(std::fabs(plan.rate_allowed - rate_allowed) < 1e-9);
        QCOMPARE(plan.projected ? today.daysTo(*plan.projected) : -1, qint64(days_to_goal));
    }

    void learnt_maintenance_by_hand()
    {
        const QDate today(2026, 3, 28);  // the window is 1 to 28 March
        // First weigh-in ever on the 1st (trend 80), next on the 28th (trend 79.9):
        // −0.1 kg in 27 days; 20 eaten days of 2000 kcal.
        LearntMaintenance l = learn_maintenance({{day(3, 1), 80.0}, {day(3, 28), 79.0}},
                                                eaten_run(QDate(2026, 3, 1), 20, 2000), today);
        QCOMPARE(int(l.status), int(LearntMaintenance::Status::Learnt));
        QCOMPARE(l.days_between, 27);
        QVERIFY(std::fabs(*l.kcal - (2000 + 0.1 * 7700 / 27)) < 1e-6);  // 2028.52

        // The trend starts before the window: 80 on 1 Feb, 79.8 on 5 Mar, 79.72 on
        // 25 Mar; a = 5 Mar, b = 25 Mar, −0.08 kg in 20 days = +30.8 kcal a day.
        // Exactly 14 eaten days: 4 before a (not in the intake), 10 of 1800 from a.
        QList<EatenDay> eaten = eaten_run(QDate(2026, 3, 1), 4, 3000) + eaten_run(QDate(2026, 3, 5), 10, 1800);
        eaten << EatenDay{day(3, 29), 9000};  // after today: ignored
        l = learn_maintenance({{day(2, 1), 80.0}, {day(3, 5), 78.0}, {day(3, 25), 79.0}, {day(3, 30), 60.0}}, eaten,
                              today);
        QCOMPARE(int(l.status), int(LearntMaintenance::Status::Learnt));
        QCOMPARE(l.first_day, day(3, 5));
        QCOMPARE(l.last_day, day(3, 25));
        QCOMPARE(l.eaten_days, 14);
        QCOMPARE(l.eaten_between, 10);
        QVERIFY(std::fabs(l.trend_first - 79.8) < 1e-9);
        QVERIFY(std::fabs(l.trend_last - 79.72) < 1e-9);
        QVERIFY(std::fabs(*l.kcal - 1830.8) < 1e-6);
    }

    void record_too_short_data()
    {
        QTest::addColumn<QList<WeightRow>>("weights");
        QTest::addColumn<int>("eaten");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("weigh_in_days");
        using S = LearntMaintenance::Status;
        // 28 Feb is one day before the window.
        QTest::newRow("one weigh-in in the window")
            << QList<WeightRow>{{day(2, 28), 80.0}, {day(3, 20), 79.0}} << 20 << int(S::FewWeighIns) << 1;
        QTest::newRow("no weigh-in") << QList<WeightRow>{} << 28 << int(S::FewWeighIns) << 0;
        QTest::newRow("13 eaten days")
            << QList<WeightRow>{{day(3, 1), 80.0}, {day(3, 20), 79.0}} << 13 << int(S::FewEatenDays) << 2;
        QTest::newRow("the window's first day counts")
            << QList<WeightRow>{{day(3, 1), 80.0}, {day(3, 20), 79.0}} << 14 << int(S::Learnt) << 2;
    }
    void record_too_short()
    {
        QFETCH(QList<WeightRow>, weights);
        QFETCH(int, eaten);
        const LearntMaintenance l = learn_maintenance(weights, eaten_run(QDate(2026, 3, 1), eaten, 1900), QDate(2026, 3, 28));
        QTEST(int(l.status), "status");
        QTEST(l.weigh_in_days, "weigh_in_days");
        QCOMPARE(l.kcal.has_value(), l.status == LearntMaintenance::Status::Learnt);
    }

    void nothing_eaten_between_the_weigh_ins()
    {
        // Twenty eaten days, but all before the two weigh-ins of the window.
        const LearntMaintenance l = learn_maintenance({{day(3, 26), 80.0}, {day(3, 28), 79.0}},
                                                      eaten_run(QDate(2026, 3, 1), 20, 1900), QDate(2026, 3, 28));
        QCOMPARE(int(l.status), int(LearntMaintenance::Status::NothingEatenBetween));
        QVERIFY(!l.kcal);
    }

    // A person who burns 2300 kcal a day eats 1800 (1700 in meals, 100 of
    // pica-pica) for months and weighs in every morning: 500 kcal short a day
    // is 500 / 7700 kg a day. Learnt from the store, the maintenance is 2300.
    void learnt_from_a_record_with_a_known_balance()
    {
        QTemporaryDir dir;
        AppRepository repo(dir.filePath("p.db"));
        const QDate today(2026, 3, 28);
        const double loss_per_day = 500.0 / KCAL_PER_KG;
        for (int back = 200; back >= 0; --back)
            repo.save_weight(today.addDays(-back).toString(Qt::ISODate), 95.0 - loss_per_day * (200 - back));
        for (int back = 0; back < 28; ++back) {
            // A fourth list is stored but lies beyond the day's three meals: not eaten.
            repo.save_day(today.addDays(-back).toString(Qt::ISODate), 1800, 3, {25, 40, 35}, QString(), 100,
                          {{food("Esmorzar", 400)}, {food("Dinar", 800)}, {food("Sopar", 500)}, {food("Extra", 5000)}});
        }
        // Neither a planned day nor a day with only notes was eaten.
        repo.save_day(today.addDays(1).toString(Qt::ISODate), 1800, 3, {25, 40, 35}, QString(), 0,
                      {{food("Pla", 3000)}, {}, {}});
        repo.save_day(today.addDays(-40).toString(Qt::ISODate), 1800, 3, {25, 40, 35}, QStringLiteral("nota"), 0,
                      {{}, {}, {}});

        const QList<EatenDay> eaten = eaten_days(repo, today.addDays(-27), today.addDays(5), today);
        QCOMPARE(eaten.size(), 28);
        QCOMPARE(eaten.first().kcal, 1800.0);

        repo.save_user_profile("Pau", "1986-03-28", "Home", 180);  // 40 today
        repo.set_setting(setting_key::activity_level, "1.55");
        repo.set_setting(setting_key::goal_weight_kg, "75");
        repo.set_setting(setting_key::weekly_rate_kg, "0,5");
        const EnergyPlan plan = energy_plan(repo, today);
        QVERIFY(plan.maintenance_learnt);
        QVERIFY2(std::fabs(*plan.maintenance - 2300.0) < 0.5, qPrintable(QString::number(*plan.maintenance)));
        // The trend lags the falling scale by nine days' loss: (1 − 0.1) / 0.1 × 500 / 7700 kg.
        const double scale_today = 95.0 - loss_per_day * 200;
        QVERIFY(std::fabs(*plan.trend_weight - (scale_today + 9 * loss_per_day)) < 1e-3);
        QCOMPARE(plan.latest_weight->day, today.toString(Qt::ISODate));
        QCOMPARE(plan.suggested_target().value(), 2300 - 550);
        // The starting estimate is still worked out, for the window that explains it.
        QCOMPARE(plan.age.value(), 40);
        QVERIFY(std::fabs(*plan.starting_estimate - basal_rate(Sex::Man, 40, 180, plan.latest_weight->weight) * 1.55) <
                1e-9);
        QVERIFY(maintenance_explanation(plan).startsWith(QStringLiteral("Après del teu registre")));
        QVERIFY(maintenance_explanation(plan).contains(QStringLiteral("1.800 kcal al dia (28 dies")));
        QVERIFY(suggestion_explanation(plan).contains(QStringLiteral("2.300 − 550 = 1.750 kcal")));
    }

    void too_short_a_record_falls_back_to_the_formula()
    {
        QTemporaryDir dir;
        AppRepository repo(dir.filePath("p.db"));
        const QDate today(2026, 3, 28);
        repo.save_user_profile("Anna", "1996-01-10", "Dona", 165);  // 30 today
        repo.save_weight(day(3, 1), 66.0);
        repo.save_weight(day(3, 27), 65.0);
        for (int i = 0; i < 10; ++i)
            repo.save_day(QDate(2026, 3, 10).addDays(i).toString(Qt::ISODate), 1500, 3, {25, 40, 35}, QString(), 0,
                          {{food("Poma", 1500)}, {}, {}});
        const EnergyPlan plan = energy_plan(repo, today);
        QVERIFY(!plan.maintenance_learnt);
        // No activity stored: sedentary. 10 × 65 + 6.25 × 165 − 5 × 30 − 161 = 1370.25; × 1.2 = 1644.3.
        QVERIFY(std::fabs(*plan.maintenance - 1644.3) < 1e-9);
        QCOMPARE(plan.suggested_target().value(), 1644);  // no goal: maintain
        const QString why = maintenance_explanation(plan);
        QVERIFY2(why.contains(QStringLiteral("metabolisme basal de 1.370 kcal (dona, 30 anys, 165 cm, 65,0 kg) × 1,2 "
                                             "per l'activitat sedentària = 1.644 kcal al dia")),
                 qPrintable(why));
        QVERIFY2(why.contains(QStringLiteral("calen almenys 14 dies amb menjar registrat dels últims 28 (n'hi ha 10)")),
                 qPrintable(why));
        QCOMPARE(suggestion_value_text(plan), QStringLiteral("1.644 kcal"));
    }

    void nothing_to_work_from()
    {
        QTemporaryDir dir;
        AppRepository repo(dir.filePath("p.db"));
        repo.save_user_profile("Anna", QString(), "Dona", 165);
        const EnergyPlan plan = energy_plan(repo, QDate(2026, 3, 28));
        QVERIFY(!plan.maintenance && !plan.suggested_target() && !plan.trend_weight);
        QCOMPARE(maintenance_value_text(plan), QStringLiteral("—"));
        QVERIFY2(maintenance_explanation(plan).contains(QStringLiteral("falta la data de naixement i un pes registrat")),
                 qPrintable(maintenance_explanation(plan)));
    }

    void goal_fields_are_checked_data()
    {
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("weight");  // −1: none recorded
        QTest::addColumn<QString>("refusal");  // empty: accepted
        QTest::newRow("both empty") << "" << "" << 80.0 << "";
        QTest::newRow("comma decimals") << "72,5" << "0,8" << 80.0 << "";
        QTest::newRow("goal not a number") << "setanta" << "" << 80.0 << "El pes objectiu ha de ser un número.";
        QTest::newRow("goal too low") << "29,9" << "" << 80.0 << "Revisa el pes objectiu: ha d'estar entre 30 i 300 kg.";
        QTest::newRow("rate not a number") << "70" << "mig" << 80.0 << "El ritme ha de ser un número.";
        QTest::newRow("rate negative") << "70" << "-0,5" << 80.0
                                       << "El ritme no pot ser negatiu: indica quants kg per setmana.";
        QTest::newRow("rate above 1 %") << "70" << "0,81" << 80.0
                                        << "Revisa el ritme: com a màxim l'1 % del teu pes per setmana (0,8 kg).";
        QTest::newRow("1 % of 78.4") << "70" << "0,79" << 78.4
                                     << "Revisa el ritme: com a màxim l'1 % del teu pes per setmana (0,78 kg).";
        QTest::newRow("no weight: the goal's 1 %") << "60" << "0,61" << -1.0
                                                   << "Revisa el ritme: com a màxim l'1 % del teu pes per setmana (0,6 kg).";
    }
    void goal_fields_are_checked()
    {
        QFETCH(QString, goal);
        QFETCH(QString, rate);
        QFETCH(double, weight);
        QFETCH(QString, refusal);
        const auto checked = check_goal_input(goal, rate, weight < 0 ? std::nullopt : std::optional<double>(weight));
        if (refusal.isEmpty())
            QVERIFY(std::holds_alternative<GoalInput>(checked));
        else
            QCOMPARE(std::get<QString>(checked), refusal);
    }
};

QTEST_GUILESS_MAIN(TestEnergy)
#include "test_energy.moc"
