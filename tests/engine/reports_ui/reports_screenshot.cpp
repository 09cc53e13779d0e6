// Not a test: fills six weeks of days from a real cartridge and draws the
// nutrition window and the progress dashboard into PNGs, and writes the total
// report of the period, for the pictures in docs/.
//   reports_screenshot <CARTUTX_*.db> <out folder>
#include "common/fonts.h"
#include "common/message_box.h"
#include "engine/cartridge/food_repository.h"
#include "engine/nutrition/nutrition_window.h"
#include "engine/reports/dashboard.h"
#include "engine/foundation/dates.h"
#include "engine/reports/total_report_pdf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    register_font_substitutes();
    // Scripted message boxes are recorded rather than left open, so no box stops this unattended
    // run.
    Messages::set_scripted(true);
    // Exit codes tell the failures apart: 2 for missing arguments, 3 for a failed copy, 4 for a
    // cartridge that did not open.
    if (argc < 3) return 2;
    QTemporaryDir dir;
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    // The engine is opened on this copy in the temporary folder, so the six weeks of days saved
    // below go into the copy, not into the file named on the command line.
    if (!QFile::copy(source, dir.filePath(QFileInfo(source).fileName()))) return 3;

    // A fixed day and a fixed clock at 19:05 give the same pictures and report on every run.
    const QDate today(2026, 3, 10);
    EngineContext ctx = EngineContext::create(dir.path(), std::make_shared<FixedClock>(QDateTime(today, QTime(19, 5))));
    if (!ctx.cartridge.ok) return 4;
    AppRepository repo(ctx.app_db, ctx.food_db);
    FoodRepository foods(ctx);

    // Takes the first of at most 20 search hits. When nothing matches it returns an empty item,
    // and the empty name keeps it out of the meal.
    auto pick = [&](const QString& text, double grams) {
        const QList<FoodRow> rows = foods.search({.text = text, .limit = 20});
        return rows.isEmpty() ? MenuItem{} : make_menu_item(rows.first(), grams);
    };
    // Five meals, each a list of search text and base grams.
    const QList<QList<QPair<QString, double>>> week = {
        {{"civada", 30}, {"iogurt", 125}, {"plàtan", 100}},
        {{"poma", 150}},
        {{"arròs", 60}, {"pollastre", 120}, {"tomàquet", 150}, {"oli", 8}},
        {{"taronja", 150}},
        {{"lluç", 150}, {"llenties", 60}, {"pa", 30}, {"enciam", 80}},
    };
    // Indexed by d % 6, so the ratings repeat every six days.
    const QStringList ratings = {QStringLiteral("Bé"), QStringLiteral("Bé"), QStringLiteral("He tingut gana"),
                                 QString(), QStringLiteral("Bé"), QStringLiteral("M'ha costat")};
    DayMenu screen_menu;
    // d runs from 41 down to 0, which is 42 days ending today. The days where d % 6 == 3 (3, 9, …,
    // 39) are seven days left empty.
    for (int d = 41; d >= 0; --d) {
        if (d % 6 == 3) continue;  // a few days without a menu
        const QDate day = today.addDays(-d);
        DayMenu menu;
        for (int m = 0; m < week.size(); ++m) {
            Meal meal;
            for (int i = 0; i < week[m].size(); ++i) {
                // A meal with more than one item loses item i on days where d + i + m leaves 4 mod
                // 5; for example, on d = 2 the plàtan of the first meal is dropped. Single-item
                // meals always keep their item.
                if ((d + i + m) % 5 == 4 && week[m].size() > 1) continue;
                // Grams rise by 0, 10 or 20 with d % 3, so the 30 g of civada becomes 50 g when d
                // = 2.
                MenuItem item = pick(week[m][i].first, week[m][i].second + (d % 3) * 10);
                if (!item.name.isEmpty()) meal << item;
            }
            menu << meal;
        }
        // Today's menu is not stored; it becomes the day the nutrition window shows on screen.
        if (d == 0) {
            screen_menu = menu;
            continue;
        }
        // Each day has a 1600 kcal target and five meals whose split adds up to 100. Every ninth
        // day gets a note, and every fourth day gets 120 of pica-pica.
        repo.save_day(day.toString(Qt::ISODate), 1600, 5, {20, 10, 35, 10, 25},
                      d % 9 == 0 ? QStringLiteral("Sopar fora: amanida & peix a la planxa.") : QString(),
                      d % 4 == 0 ? 120 : 0, menu);
        if (!ratings[d % ratings.size()].isEmpty())
            repo.set_day_feedback(day.toString(Qt::ISODate), ratings[d % ratings.size()]);
    }
    const double kilos[] = {86.4, 86.0, 85.7, 85.9, 85.1, 84.8, 84.6, 84.1, 83.9, 83.6, 83.7, 83.2};
    // Twelve weigh-ins four days apart, from 44 days ago (i = 0) to today (−44 + 11 × 4 = 0).
    for (int i = 0; i < 12; ++i) repo.save_weight(today.addDays(-44 + i * 4).toString(Qt::ISODate), kilos[i]);
    repo.save_measurements(today.addDays(-40).toString(Qt::ISODate), 98, 104, 101, 58, 31, QStringLiteral("Al matí"));
    repo.save_measurements(today.addDays(-10).toString(Qt::ISODate), 95.5, 102, 100, 57, 30.5, QString());
    repo.add_lab_result(QStringLiteral("Ferro_mg"), today.addDays(-20).toString(Qt::ISODate), 1.2, QStringLiteral("µg/dL"));
    repo.add_lab_result(QStringLiteral("VitD_ug"), today.addDays(-20).toString(Qt::ISODate), 28, QStringLiteral("ng/mL"));
    repo.save_nutrition_target(QStringLiteral("Sodio_mg"), std::nullopt, 2300, QStringLiteral("mg"));
    repo.mark_good_week(QStringLiteral("2026-02-16"));

    const ScreenDay screen{today, screen_menu, 90, 1600};
    auto* nutrition = new NutritionWindow(nullptr, {&ctx, &repo, [screen]() { return screen; }});
    nutrition->resize(1540, 1080);
    nutrition->show();
    nutrition->set_period_days(30);

    ProgressSummary summary = repo.progress_summary(iso(today));
    auto* dashboard = new ProgressDashboard(nullptr, ctx, repo, summary);
    dashboard->resize(1280, 860);
    dashboard->show();

    // The report period starts at the first weigh-in, 44 days back, so it covers every stored
    // weight and menu.
    const QString start = today.addDays(-44).toString(Qt::ISODate), end = today.toString(Qt::ISODate);
    create_total_report_pdf(QDir(out).filePath(QStringLiteral("total_report.pdf")), repo.period_report(start, end, iso(today)),
                            ctx.now());

    // The 800 ms wait gives both windows time to lay out and paint before they are grabbed.
    // Quitting then ends exec() below.
    QTimer::singleShot(800, [&]() {
        nutrition->grab().save(QDir(out).filePath(QStringLiteral("nutrition_window.png")));
        dashboard->grab().save(QDir(out).filePath(QStringLiteral("dashboard.png")));
        QApplication::quit();
    });
    return application.exec();
}
