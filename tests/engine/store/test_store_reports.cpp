/*
 * Checks the reporting reads of AppRepository: the first and last dates holding data, period
 * reports with their daily rows, summary, food usage, weights and good weeks, the dashboard
 * progress summary and its weight changes. Each slot gets a fresh repository in a new temporary
 * directory, and TODAY is passed to every read so that results do not depend on the clock. The day
 * helper stores a three-meal day with food only in the first meal and then sets its rating, empty
 * by default. The last slot swaps the index on meal_items and compares a full text dump of every
 * report before and after.
 */
#include "engine/store/app_repository.h"

#include "store_test_util.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace store_test;

namespace {
// Every day these tests store lies before it.
const QString TODAY = QStringLiteral("2026-12-31");
}  // namespace

class TestStoreReports : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString db_;
    std::unique_ptr<AppRepository> repo_;

    // Splits 25, 40, 35 over three meals; the second and third meals are always empty, and
    // set_day_feedback runs even with an empty rating.
    void day(const QString& date, int target, const Meal& food, int pica = 0, const QString& notes = QString(),
             const QString& rating = QString())
    {
        repo_->save_day(date, target, 3, {25, 40, 35}, notes, pica, {food, {}, {}});
        repo_->set_day_feedback(date, rating);
    }

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        db_ = dir_->filePath("data/branvel_nerel.db");
        repo_ = std::make_unique<AppRepository>(db_);
    }

    void bounds()
    {
        ReportBounds b = repo_->report_bounds(TODAY);
        // With nothing stored, neither bound is set.
        QVERIFY(!b.first && !b.last);
        // A measurement alone is enough to set both bounds.
        repo_->save_measurements("2026-03-10", 90.0, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        b = repo_->report_bounds(TODAY);
        QCOMPARE(b.first, std::optional<QString>("2026-03-10"));
        QCOMPARE(b.last, std::optional<QString>("2026-03-10"));
        repo_->save_weight("2026-02-01", 80);
        // A day with no food, notes or rating still counts for the bounds, so 2026-04-01 becomes
        // the last date.
        day("2026-04-01", 1500, {});
        b = repo_->report_bounds(TODAY);
        QCOMPARE(*b.first, QStringLiteral("2026-02-01"));
        QCOMPARE(*b.last, QStringLiteral("2026-04-01"));
        // Planned days lie after today: the default period stops at today.
        day("2027-01-05", 1500, {item("101", "Poma", 100, 52)});
        b = repo_->report_bounds(TODAY);
        QCOMPARE(*b.last, QStringLiteral("2026-04-01"));
        // With today moved past it, the planned day becomes the last bound.
        QCOMPARE(*repo_->report_bounds("2027-01-06").last, QStringLiteral("2027-01-05"));
    }

    void period_report_edge_cases()
    {
        // The 600 pica kcal are part of the day's total, which the summary figures below use.
        day("2026-03-01", 1500, {item("101", "Poma", 200, 1000)}, 600, QString(), "Bé");  // 1600 > 1500
        day("2026-03-02", 1500, {}, 0, "només notes");                                    // notes only
        day("2026-03-03", 1500, {}, 0, "  ", "Molt bé");                                   // unknown rating
        day("2026-03-04", 1500, {});                                                        // nothing: not reported
        // Two coffee items, one with no code and one with an empty code, for 3 kcal in all.
        day("2026-03-05", 1500, {item(QString(), "Cafè", 100, 2), item("", "Cafè", 50, 1)}, 0, QString(),
            "He tingut gana");
        // Written straight to the table with an empty distribution and no items, before the
        // period, so neither report may count it.
        exec(db_, "INSERT INTO days (day, target_kcal, meal_count, distribution) VALUES ('2026-02-28', 1500, 3, '')");
        repo_->save_weight("2026-03-02", 81.0);
        repo_->save_weight("2026-03-05", 80.2);
        repo_->save_weight("2026-03-09", 70.0);  // outside the period
        repo_->mark_good_week("2026-03-02", "bona");
        // Dated before the period start, so only the mark on 2026-03-02 is reported.
        repo_->mark_good_week("2026-02-23");

        const PeriodReport report = repo_->period_report("2026-03-08", "2026-03-01", TODAY);  // given reversed
        QCOMPARE(report.start, QStringLiteral("2026-03-01"));
        QCOMPARE(report.end, QStringLiteral("2026-03-08"));
        QStringList reported;
        for (const ReportDayRow& row : report.daily) reported << row.day;
        // 2026-03-04 is left out; 2026-03-03, with blank notes and only a rating, is still listed.
        QCOMPARE(reported, (QStringList{"2026-03-01", "2026-03-02", "2026-03-03", "2026-03-05"}));
        QCOMPARE(report.daily[1].total_kcal, 0.0);
        // Item kcal plus pica: 1000 + 600 = 1600.
        QCOMPARE(report.daily[0].total_kcal, 1600.0);
        QCOMPARE(report.daily[0].protein, 20.0);

        // The figures count the eaten days only: days with words alone are
        // listed but not averaged.
        const ReportSummary& s = report.summary;
        QCOMPARE(s.days, 2);
        // Only 2026-03-05, at 3 kcal, is at or below its 1500 target; 2026-03-01 is 100 over.
        QCOMPARE(s.days_at_or_below, 1);
        // The average uses totals with pica, 1600 and 3, over the two eaten days.
        QCOMPARE(*s.avg_kcal, (1600.0 + 3) / 2);
        QCOMPARE(s.pica_total, 600);
        QCOMPARE(*s.avg_protein, (20.0 + 15.0) / 2);
        // Bé counts as good and He tingut gana as hungry.
        QCOMPARE(s.feedback.good, 1);
        QCOMPARE(s.feedback.hungry, 1);
        QCOMPARE(s.feedback.hard, 0);  // "Molt bé" counts nowhere
        // The first and last weights inside the period; the 70.0 on 2026-03-09 lies after it.
        QCOMPARE(*s.first_weight, 81.0);
        QCOMPARE(*s.last_weight, 80.2);
        // A floating subtraction, -0.8 within tolerance, so it is not compared exactly.
        QVERIFY(qAbs(*s.weight_change - (80.2 - 81.0)) < 1e-12);

        // A missing code and an empty one are one food.
        QCOMPARE(report.food_usage.size(), 2);
        QCOMPARE(report.food_usage[0].food_name, QStringLiteral("Cafè"));
        QCOMPARE(report.food_usage[0].food_code, QString());
        QCOMPARE(report.food_usage[0].n, 2);
        QCOMPARE(report.food_usage[0].grams, 150.0);
        // Per-day items keep both coffee rows apart even though food usage merges them.
        QCOMPARE(report.items_by_day.value("2026-03-05").size(), 2);
        QCOMPARE(report.weights.size(), 2);
        QCOMPARE(report.good_weeks.size(), 1);
        QCOMPARE(report.good_weeks[0].note, QStringLiteral("bona"));

        // The dashboard counts only days with something eaten.
        const ProgressSummary progress = repo_->progress_summary(TODAY);
        QCOMPARE(progress.days, 2);
        QCOMPARE(progress.recent_days.size(), 2);
        // Recent days come oldest first.
        QCOMPARE(progress.recent_days[0].day, QStringLiteral("2026-03-01"));
        QCOMPARE(*progress.avg_kcal, (1600.0 + 3) / 2);
        QCOMPARE(progress.days_at_or_below, 1);
        QCOMPARE(progress.feedback.good, 1);
        // The current weight is the newest stored, 70.0, whatever period the report above used.
        QCOMPARE(*progress.current_weight, 70.0);
    }

    void empty_period()
    {
        const PeriodReport report = repo_->period_report("2026-03-01", "2026-03-31", TODAY);
        QCOMPARE(report.summary.days, 0);
        // With no data the averages and weights are absent, not zero.
        QVERIFY(!report.summary.avg_kcal && !report.summary.first_weight && !report.summary.weight_change);
        // A date that does not exist makes period_report throw AppError instead of returning an
        // empty report.
        QVERIFY_THROWS_EXCEPTION(AppError, repo_->period_report("2026-02-30", "2026-03-01", TODAY));
        const ProgressSummary progress = repo_->progress_summary(TODAY);
        QVERIFY(!progress.avg_kcal && !progress.current_weight && !progress.change_7);
    }

    // Each row gives weight dates and values with the expected 7- and 30-day changes; an invalid
    // QVariant means that change must be absent.
    void weight_changes_data()
    {
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QList<double>>("weights");
        QTest::addColumn<QVariant>("change7");
        QTest::addColumn<QVariant>("change30");
        // Latest is 80.5 on 03-12; 03-05 lies 7 days before, so 80.5 - 81 = -0.5; 03-01 is only 11
        // days back, so no 30-day change.
        QTest::newRow("days 1, 5 and 12") << QStringList{"2026-03-01", "2026-03-05", "2026-03-12"}
                                          << QList<double>{82, 81, 80.5} << QVariant(-0.5) << QVariant();
        // 03-03 minus 7 days is 02-24 and minus 30 days is 02-01: 81 - 82 = -1 and 81 - 84 = -3,
        // so a gap of exactly the window length counts.
        QTest::newRow("exactly 7 and 30 days") << QStringList{"2026-02-01", "2026-02-24", "2026-03-03"}
                                               << QList<double>{84, 82, 81} << QVariant(-1.0) << QVariant(-3.0);
        // With one weight there is nothing older to compare, so both changes are absent.
        QTest::newRow("single weight") << QStringList{"2026-03-12"} << QList<double>{80} << QVariant() << QVariant();
    }
    void weight_changes()
    {
        QFETCH(QStringList, days);
        QFETCH(QList<double>, weights);
        QFETCH(QVariant, change7);
        QFETCH(QVariant, change30);
        for (int i = 0; i < days.size(); ++i) repo_->save_weight(days[i], weights[i]);
        // TODAY lies months after every weight, so the windows run back from the newest weight,
        // not from today.
        const ProgressSummary progress = repo_->progress_summary(TODAY);
        QCOMPARE(progress.change_7.has_value(), change7.isValid());
        if (change7.isValid()) QVERIFY(qAbs(*progress.change_7 - change7.toDouble()) < 1e-9);
        QCOMPARE(progress.change_30.has_value(), change30.isValid());
        if (change30.isValid()) QVERIFY(qAbs(*progress.change_30 - change30.toDouble()) < 1e-9);
        // The whole change, last minus first, is present even with a single weight, where it is 0.
        QCOMPARE(*progress.weight_change, weights.last() - weights.first());
    }

    void progress_keeps_last_60_weights_and_30_days()
    {
        const QDate first(2026, 1, 1);
        // 70 daily weights from 2026-01-01, and eaten days on the first 35 of them.
        for (int i = 0; i < 70; ++i) {
            const QString date = first.addDays(i).toString(Qt::ISODate);
            repo_->save_weight(date, 90.0 - i * 0.1);
            if (i < 35) day(date, 1500, {item("101", "Poma", 100, 52)});
        }
        const ProgressSummary progress = repo_->progress_summary(TODAY);
        QCOMPARE(progress.weights.size(), 60);
        // The 60 kept are the newest, so the list starts at index 10, 2026-01-11.
        QCOMPARE(progress.weights.first().day, first.addDays(10).toString(Qt::ISODate));
        // first_weight still comes from index 0, outside the 60 kept.
        QCOMPARE(*progress.first_weight, 90.0);  // the change still runs from the very first weight
        // All 35 eaten days are counted though only the 30 newest are listed, starting at index 5.
        QCOMPARE(progress.days, 35);
        QCOMPARE(progress.recent_days.size(), 30);
        QCOMPARE(progress.recent_days.first().day, first.addDays(5).toString(Qt::ISODate));
    }

    // The index that lets the reports read items without their snapshots
    // must change none of their rows, their order or their sums: the same
    // reads against the earlier index give the very same results.
    void reports_unchanged_by_the_period_index()
    {
        const QDate first(2026, 1, 1);
        for (int d = 0; d < 45; ++d) {
            Meal meal;
            // Eight items per day: every fourth has no code, the rest have codes from 100 to 112,
            // names repeat over nine values, and odd items get a category, so grouping and null
            // codes are both exercised.
            for (int i = 0; i < 8; ++i)
                meal << item(i % 4 ? QString::number(100 + (d * 7 + i) % 13) : QString(),
                             QStringLiteral("Aliment %1").arg((d + i) % 9), 10.1 + i * 3.3 + d * 0.7,
                             25.25 + i * 1.1 + d * 0.3, i % 2 ? QStringLiteral("Frutas") : QString());
            day(first.addDays(d).toString(Qt::ISODate), 1500 + d, meal, d % 4 * 15, QStringLiteral("nota %1").arg(d),
                d % 3 ? QStringLiteral("Bé") : QString());
            if (d % 3 == 0) repo_->save_weight(first.addDays(d).toString(Qt::ISODate), 90.0 - d * 0.11);
        }
        auto everything = [this]() {
            QStringList out;
            // Seventeen significant digits expose any change in the order floating values are
            // summed.
            auto n = [](double v) { return QString::number(v, 'g', 17); };
            const PeriodReport r = repo_->period_report("2026-01-03", "2026-02-10", TODAY);
            for (const ReportDayRow& d : r.daily)
                out << QStringList{d.day, n(d.food_kcal), n(d.protein), n(d.carbs), n(d.fat), n(d.fiber),
                                   n(d.total_kcal), d.notes, d.feedback}
                           .join(u'|');
            for (auto it = r.items_by_day.cbegin(); it != r.items_by_day.cend(); ++it)
                for (const PeriodItemRow& i : it.value())
                    out << QStringList{i.day, QString::number(i.meal_index), i.food_code.value_or("∅"), i.food_name,
                                       n(i.grams), n(i.kcal), n(i.protein), i.category}
                               .join(u'|');
            for (const FoodUsageRow& u : r.food_usage)
                out << QStringList{u.food_code, u.food_name, u.category, QString::number(u.n), n(u.grams), n(u.kcal)}
                           .join(u'|');
            out << n(r.summary.avg_kcal.value_or(-1)) << n(r.summary.avg_protein.value_or(-1));
            for (const HistoryRow& h : repo_->days_history(TODAY, 30)) out << h.day + n(h.food_kcal) + n(h.total_kcal);
            const ProgressSummary p = repo_->progress_summary(TODAY);
            out << n(p.avg_kcal.value_or(-1)) << QString::number(p.days);
            for (const HistoryRow& h : p.recent_days) out << h.day + n(h.food_kcal);
            const NutritionPeriodRows rows = repo_->nutrition_period_rows("2026-01-01", "2026-03-01");
            for (const PeriodItemRow& i : rows.items) out << i.day + n(i.grams) + QString::fromUtf8(i.nutrition_json);
            return out;
        };
        // The repository creates this index itself.
        QVERIFY(scalar(db_, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_meal_items_period'").toInt() == 1);
        const QStringList now = everything();
        // Guards against a dump that is empty in both runs and so trivially equal.
        QVERIFY(now.size() > 45 * 8);
        exec(db_, "DROP INDEX idx_meal_items_period");
        // Covers day, meal_index and id, so only the query plan can differ; every dumped row must
        // stay the same.
        exec(db_, "CREATE INDEX idx_meal_items_day_meal ON meal_items (day, meal_index, id)");
        QCOMPARE(now, everything());
    }
};

QTEST_APPLESS_MAIN(TestStoreReports)
#include "test_store_reports.moc"
