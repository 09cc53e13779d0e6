// Eaten, empty and planned days on a small personal database: one table of
// stored days, each with the kind the rule gives it, and every figure that
// counts eaten days (history, dashboard, period report, default period)
// agreeing with it.
#include "engine/store/app_repository.h"
#include "engine/store/eaten_days.h"

#include "store_test_util.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace store_test;

Q_DECLARE_METATYPE(DayKind)

namespace {

const QString TODAY = QStringLiteral("2026-03-10");

struct StoredDay {
    QString day;
    int meal_count = 3;
    QList<double> kcal_in_meals;  // one item per value, in the first meal
    double stray_kcal = -1;       // >= 0: one item stored in meal index 4
    int pica = 0;
    QString notes;
    DayKind kind = DayKind::empty;
};

// The fixture: days around TODAY with what makes each one what it is.
QList<StoredDay> fixture()
{
    return {
        {"2026-03-05", 3, {400, 250}, -1, 0, {}, DayKind::eaten},
        {"2026-03-06", 3, {}, -1, 0, {}, DayKind::empty},                // stored by an older version when passing
        {"2026-03-07", 3, {}, -1, 180, {}, DayKind::eaten},              // pica-pica only
        {"2026-03-08", 3, {}, 500, 0, {}, DayKind::empty},               // food only in a meal beyond its count
        {"2026-03-09", 3, {}, -1, 0, QStringLiteral("res"), DayKind::empty},  // words only
        {"2026-03-10", 4, {300}, 900, 20, {}, DayKind::eaten},           // today; the stray item is left out
        {"2026-03-11", 3, {700}, -1, 0, {}, DayKind::planned},
        {"2026-03-12", 3, {}, -1, 0, {}, DayKind::empty},
        {"2026-03-13", 3, {}, -1, 90, {}, DayKind::planned},
    };
}

}  // namespace

class TestEatenDays : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString db_;
    std::unique_ptr<AppRepository> repo_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        db_ = dir_.filePath(QStringLiteral("data/branvel_nerel.db"));
        repo_ = std::make_unique<AppRepository>(db_);
        for (const StoredDay& d : fixture()) {
            Meal first;
            for (double kcal : d.kcal_in_meals) first << item("101", "Poma", kcal / 2, kcal);
            DayMenu menu(d.meal_count);
            menu[0] = first;
            repo_->save_day(d.day, 1500, d.meal_count, {}, d.notes, d.pica, menu);
            if (d.stray_kcal >= 0)
                exec(db_,
                     "INSERT INTO meal_items (day, meal_index, food_code, food_name, grams, kcal, protein) "
                     "VALUES (?, 4, '102', 'Pa', 100, ?, 9)",
                     {d.day, d.stray_kcal});
        }
    }

    void rule_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("pica");
        QTest::addColumn<DayKind>("kind");
        QTest::newRow("yesterday with food") << "2026-03-09" << 2 << 0 << DayKind::eaten;
        QTest::newRow("yesterday pica-pica only") << "2026-03-09" << 0 << 50 << DayKind::eaten;
        QTest::newRow("yesterday nothing") << "2026-03-09" << 0 << 0 << DayKind::empty;
        QTest::newRow("today with food") << TODAY << 1 << 0 << DayKind::eaten;
        QTest::newRow("today nothing") << TODAY << 0 << 0 << DayKind::empty;
        QTest::newRow("tomorrow with food") << "2026-03-11" << 3 << 0 << DayKind::planned;
        QTest::newRow("tomorrow pica-pica only") << "2026-03-11" << 0 << 10 << DayKind::planned;
        QTest::newRow("tomorrow nothing") << "2026-03-11" << 0 << 0 << DayKind::empty;
        QTest::newRow("a year ahead") << "2027-03-09" << 1 << 0 << DayKind::planned;
    }
    void rule()
    {
        QFETCH(QString, day);
        QFETCH(int, items);
        QFETCH(int, pica);
        QFETCH(DayKind, kind);
        QCOMPARE(day_kind(day, TODAY, items, pica), kind);
        QCOMPARE(day_kind(QDate::fromString(day, Qt::ISODate), QDate::fromString(TODAY, Qt::ISODate), items, pica),
                 kind);
    }

    // Each stored day gets the kind of the fixture, in the day totals and in
    // the history alike, and its sums leave out the meal beyond its count.
    void stored_days_data()
    {
        QTest::addColumn<int>("index");
        const QList<StoredDay> days = fixture();
        for (int i = 0; i < days.size(); ++i) QTest::newRow(qPrintable(days[i].day)) << i;
    }
    void stored_days()
    {
        QFETCH(int, index);
        const StoredDay expected = fixture()[index];
        const QList<ReportDayRow> totals = repo_->day_totals(TODAY);
        const auto it = std::find_if(totals.cbegin(), totals.cend(),
                                     [&](const ReportDayRow& r) { return r.day == expected.day; });
        QVERIFY(it != totals.cend());
        QCOMPARE(it->kind, expected.kind);
        double food = 0;
        for (double kcal : expected.kcal_in_meals) food += kcal;
        QCOMPARE(it->food_kcal, food);
        QCOMPARE(it->items, int(expected.kcal_in_meals.size()));
        QCOMPARE(it->total_kcal, food + expected.pica);

        bool listed = false;
        for (const HistoryRow& row : repo_->days_history(TODAY)) {
            if (row.day != expected.day) continue;
            listed = true;
            QCOMPARE(row.kind, expected.kind);
            QCOMPARE(row.food_kcal, food);
        }
        QVERIFY(listed);
    }

    // The dashboard, the period report and the default period all count the
    // same days and the same kcal: those worked out here from the fixture.
    void every_figure_counts_the_eaten_days()
    {
        int eaten = 0, planned = 0;
        double kcal = 0;
        for (const StoredDay& d : fixture()) {
            if (d.kind == DayKind::planned) ++planned;
            if (d.kind != DayKind::eaten) continue;
            ++eaten;
            kcal += d.pica;
            for (double k : d.kcal_in_meals) kcal += k;
        }
        QCOMPARE(eaten, 3);

        const ProgressSummary progress = repo_->progress_summary(TODAY);
        QCOMPARE(progress.days, eaten);
        QCOMPARE(progress.days_planned, planned);
        QCOMPARE(*progress.avg_kcal, kcal / eaten);
        QCOMPARE(progress.recent_days.size(), eaten);

        const PeriodReport report = repo_->period_report("2026-03-01", "2026-03-31", TODAY);
        QCOMPARE(report.summary.days, eaten);
        QCOMPARE(report.summary.days_planned, planned);
        QCOMPARE(*report.summary.avg_kcal, kcal / eaten);
        // Listed: eaten, planned, and the day with words; not the empty ones.
        QStringList listed;
        for (const ReportDayRow& row : report.daily) listed << row.day;
        QCOMPARE(listed, (QStringList{"2026-03-05", "2026-03-07", "2026-03-09", "2026-03-10", "2026-03-11",
                                      "2026-03-13"}));
        // No item of a meal beyond the day's count, and the most used food
        // counts the eaten days only (the planned apple is not eaten yet).
        for (const QList<PeriodItemRow>& items : report.items_by_day)
            for (const PeriodItemRow& row : items) QVERIFY(row.meal_index < 3);
        QCOMPARE(report.food_usage.size(), 1);
        QCOMPARE(report.food_usage[0].n, 3);
        QCOMPARE(report.food_usage[0].kcal, 950.0);

        QCOMPARE(*repo_->report_bounds(TODAY).last, TODAY);

        // A day later, the 11th has been eaten.
        QCOMPARE(repo_->progress_summary("2026-03-11").days, eaten + 1);
    }

    // "≤ objectiu" counts the eaten days whose total (pica-pica included)
    // does not pass the day's own target: a day that lands exactly on it
    // counts, a planned day never does.
    void days_at_or_below_the_target_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("target");
        QTest::addColumn<DayKind>("kind");
        QTest::addColumn<int>("counted");
        QTest::newRow("below") << 1499.0 << 1500 << DayKind::eaten << 1;
        QTest::newRow("exactly on the target") << 1500.0 << 1500 << DayKind::eaten << 1;
        QTest::newRow("a fraction above") << 1500.5 << 1500 << DayKind::eaten << 0;
        QTest::newRow("planned below") << 900.0 << 1500 << DayKind::planned << 0;
        QTest::newRow("empty") << 0.0 << 1500 << DayKind::empty << 0;
    }
    void days_at_or_below_the_target()
    {
        QFETCH(double, total);
        QFETCH(int, target);
        QFETCH(DayKind, kind);
        ReportDayRow row;
        row.day = QStringLiteral("2026-03-09");
        row.target_kcal = target;
        row.total_kcal = total;
        row.kind = kind;
        // A second eaten day well above its target, so the count is of one day out of two.
        ReportDayRow above = row;
        above.target_kcal = 1200;
        above.total_kcal = 2000;
        above.kind = DayKind::eaten;
        const EatenSummary s = summarize_eaten({row, above});
        QTEST(s.days_at_or_below, "counted");
        QCOMPARE(s.days_recorded, kind == DayKind::eaten ? 2 : 1);
    }
};

QTEST_APPLESS_MAIN(TestEatenDays)
#include "test_eaten_days.moc"
