// The dashboard's trend weight, maintenance and suggested target over a real
// personal database: the figures with their explanations, and the trend drawn
// on the weight-evolution chart beside the scale weights.
#include "common/fonts.h"
#include "common/message_box.h"
#include "engine/reports/dashboard.h"
#include "engine/reports/weight_chart.h"
#include "engine/store/setting_keys.h"
#include "tests/support/store_fixture.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// A stored item of 100 g and `kcal`.
MenuItem food(const QString& name, double kcal) { return MenuItem{.name = name, .grams = 100, .kcal = kcal}; }

// Today is 28/03/2026. A woman of 35, 165 cm, sedentary, aiming at 65 kg at
// half a kilo a week.
struct Fixture : StoreFixture {
    Fixture() : StoreFixture(QDateTime(QDate(2026, 3, 28), QTime(9, 30)))
    {
        repo->save_user_profile("Anna", "1990-05-01", "Dona", 165);
        repo->set_setting(setting_key::goal_weight_kg, "65");
        repo->set_setting(setting_key::weekly_rate_kg, "0.5");
        // The first weigh-in ever (trend 70) and today's (trend 69.9).
        repo->save_weight("2026-03-01", 70.0);
        repo->save_weight("2026-03-28", 69.0);
    }
    // `count` eaten days from 1 March: 1500 kcal in meals and 100 of pica-pica.
    void eat(int count)
    {
        for (int i = 0; i < count; ++i)
            repo->save_day(QDate(2026, 3, 1).addDays(i).toString(Qt::ISODate), 1500, 3, {25, 40, 35}, QString(), 100,
                           {{food("Llenties", 1500)}, {}, {}});
    }
};

bool near_trend_colour(const QColor& c)
{
    const QColor t(TREND_COLOR);
    return std::abs(c.red() - t.red()) < 40 && std::abs(c.green() - t.green()) < 40 && std::abs(c.blue() - t.blue()) < 40;
}

}  // namespace

class TestDashboardEnergy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { register_font_substitutes(); }

    void learnt_maintenance_and_the_floor()
    {
        Fixture f;
        f.eat(20);
        auto* window = open_report(nullptr, f.ctx, *f.repo);
        QVERIFY(window);
        QCOMPARE(window->trend_value->text(), QStringLiteral("69,9 kg"));
        QVERIFY(window->trend_note->text().contains(QStringLiteral("cada pesada nova l'acosta un 10 %")));
        // 1600 kcal a day, and the trend 0.1 kg down in 27 days: 1600 + 0.1 × 7700 / 27.
        QCOMPARE(window->maintenance_value->text(), QStringLiteral("1.629 kcal al dia"));
        const QString maintenance = window->maintenance_note->text();
        QVERIFY2(maintenance.contains(QStringLiteral("del 01/03/2026 al 28/03/2026 has menjat de mitjana 1.600 kcal al "
                                                     "dia (20 dies amb menjar registrat) i el pes tendència ha baixat "
                                                     "0,1 kg")),
                 qPrintable(maintenance));
        // 1629 − 550 = 1079 is below a woman's floor.
        QCOMPARE(window->suggestion_value->text(), QStringLiteral("1.200 kcal"));
        const QString suggestion = window->suggestion_note->text();
        for (const QString& part :
             {QStringLiteral("1.629 − 550 = 1.079 kcal"),
              QStringLiteral("Mai es suggereix menys del mínim segur de 1.200 kcal per a una dona."),
              // 429 kcal a day is 0.39 kg a week: 4.9 kg in 88.05 days.
              QStringLiteral("Arribaràs als 65,0 kg cap al 25/06/2026 (amb aquest objectiu el ritme real és d'uns "
                             "0,39 kg per setmana).")})
            QVERIFY2(suggestion.contains(part), qPrintable(suggestion));

        // The chart: scale weights and, under them, the trend.
        QTRY_VERIFY(window->chart->drawn());
        QCOMPARE(window->chart->trend().size(), 2);
        QVERIFY(std::fabs(window->chart->trend()[1] - 69.9) < 1e-9);
        const ProgressChartLayout layout = window->chart->layout_now();
        QCOMPARE(layout.trend_points.size(), 2);
        QCOMPARE(layout.trend_points[0], layout.points[0]);  // both start at the first weight
        const QImage image = window->chart->grab().toImage();
        const QPointF mid = (layout.trend_points[0] + layout.trend_points[1]) / 2;
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
            found = near_trend_colour(image.pixelColor(int(mid.x()), int(std::lround(mid.y())) + dy));
        QVERIFY2(found, "no trend line halfway between the two weigh-ins");
        delete window;
    }

    void too_short_a_record_says_why()
    {
        Fixture f;
        f.eat(13);
        auto* window = open_report(nullptr, f.ctx, *f.repo);
        // 10 × 69 + 6.25 × 165 − 5 × 35 − 161 = 1385.25, × 1.2 = 1662.3.
        QCOMPARE(window->maintenance_value->text(), QStringLiteral("1.662 kcal al dia"));
        const QString note = window->maintenance_note->text();
        QVERIFY2(note.contains(QStringLiteral("Estimat amb la fórmula de Mifflin-St Jeor: metabolisme basal de 1.385 "
                                              "kcal (dona, 35 anys, 165 cm, 69,0 kg)")),
                 qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("Encara no es pot aprendre del teu registre: calen almenys 14 dies amb "
                                              "menjar registrat dels últims 28 (n'hi ha 13).")),
                 qPrintable(note));
        delete window;
    }

    void without_weights_there_is_no_trend()
    {
        QTemporaryDir dir;
        fixture::build_minimal_cartridge(dir.path());
        const EngineContext ctx = EngineContext::create(
            dir.path(), std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 28), QTime(9, 30))));
        AppRepository repo(ctx.app_db, ctx.food_db);
        auto* window = open_report(nullptr, ctx, repo);
        QCOMPARE(window->trend_value->text(), QStringLiteral("—"));
        QCOMPARE(window->maintenance_value->text(), QStringLiteral("—"));
        QCOMPARE(window->suggestion_value->text(), QStringLiteral("—"));
        QVERIFY(window->trend_note->text().startsWith(QStringLiteral("Encara no hi ha pesos registrats.")));
        delete window;
    }
};

QTEST_MAIN(TestDashboardEnergy)
#include "test_dashboard_energy.moc"
