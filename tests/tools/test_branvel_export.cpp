// branvel_export run as a real process on a small personal database: the
// JSON checked against sums worked out here from the fixture, the CSV files
// parsed back, the workbook opened with openpyxl, the database never written,
// and bad arguments refused with a clear message. The windows' figures (the
// dashboard) are compared too: both count through the same calculation.
#include "common/cartridge_columns.h"
#include "engine/cartridge/own_foods.h"
#include "engine/exports/period_export.h"
#include "engine/nutrients/nutrient_table.h"
#include "engine/foundation/vocabulary.h"
#include "engine/store/setting_keys.h"
#include "engine/store/app_repository.h"
#include "tests/support/cartridge_fixture.h"
#include "tests/support/test_env.h"

#include "common/sqlite_util.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString TODAY = QStringLiteral("2026-03-10");

struct Item {
    int meal;
    QString name;
    double grams, kcal, protein;
};

struct Day {
    QString day;
    int meal_count;
    QList<Item> items;
    int pica;
    bool eaten;  // what the rule says of it, worked out by hand
};

// Two eaten days (one with a food named with a comma and quotes), a day with
// pica-pica only, an empty day, a day whose only food sits in a meal beyond
// its count (stored by hand below), and two planned days.
const QList<Day> DAYS = {
    {"2026-03-02", 3, {{0, "Poma", 150, 78, 0.45}, {1, "Llenties, \"cuites\"", 200, 232, 18}}, 0, true},
    {"2026-03-04", 4, {{0, "Pa", 60, 150, 5.1}, {3, "Iogurt", 125, 70.5, 4.6}}, 120, true},
    {"2026-03-06", 3, {}, 250, true},
    {"2026-03-07", 3, {}, 0, false},
    {"2026-03-08", 3, {}, 0, false},
    {"2026-03-10", 3, {{2, "Lluç", 150, 129, 27.3}}, 0, true},
    {"2026-03-11", 3, {{0, "Poma", 150, 78, 0.45}}, 0, false},
    {"2026-03-13", 3, {{1, "Arròs", 80, 280, 6}}, 40, false},
};
const QList<QPair<QString, double>> WEIGHTS = {{"2026-03-01", 81.4}, {"2026-03-06", 80.9}, {"2026-03-10", 80.2}};

QByteArray file_hash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// RFC 4180 rows: quoted fields may hold commas, quotes ("") and line breaks.
QList<QStringList> parse_csv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
        } else if (c == u'\r') {
        } else if (c == u'\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
        } else {
            cell += c;
        }
    }
    return rows;
}

MenuItem menu_item(const QString& name, double kcal)
{
    MenuItem m;
    m.name = name;
    m.grams = 100;
    m.kcal = kcal;
    return m;
}

struct Run {
    int code = -1;
    QByteArray out;
    QString err;
};

}  // namespace

class TestBranvelExport : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString db_;
    QString cartridge_;
    QByteArray hash_;

    Run run(const QStringList& args)
    {
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        p.start(QDir(test_env::bin_dir()).filePath(QStringLiteral("branvel_export")), args);
        Run r;
        if (!p.waitForFinished(60000)) return r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    QStringList base() { return {db_, QStringLiteral("--cartridge"), cartridge_, QStringLiteral("--today"), TODAY}; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        cartridge_ = fixture::build_minimal_cartridge(dir_.path());
        db_ = dir_.filePath(QStringLiteral("data/branvel_nerel.db"));
        AppRepository repo(db_);
        for (const Day& d : DAYS) {
            DayMenu menu(d.meal_count);
            for (const Item& it : d.items) {
                MenuItem m;
                m.name = it.name;
                m.grams = it.grams;
                m.kcal = it.kcal;
                m.protein = it.protein;
                menu[it.meal] << m;
            }
            repo.save_day(d.day, 1500, d.meal_count, {}, QString(), d.pica, menu);
        }
        // A food left in a meal beyond the day's count counts for nothing.
        SQLite::Database db = sqlite_util::open(db_);
        db.exec("INSERT INTO meal_items (day, meal_index, food_name, grams, kcal, protein) "
                "VALUES ('2026-03-08', 3, 'Xocolata', 40, 215, 3)");
        for (const auto& [day, kg] : WEIGHTS) repo.save_weight(day, kg);
        repo.save_measurements("2026-03-06", 92.5, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                               QStringLiteral("després, de sopar"));
        hash_ = file_hash(db_);
    }

    // The JSON against sums worked out here, and against the dashboard.
    void json_matches_an_independent_sum()
    {
        const Run r = run(base() << QStringLiteral("--format") << QStringLiteral("json"));
        QCOMPARE(r.code, 0);
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(r.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);

        int recorded = 0, planned = 0;
        double kcal = 0, protein = 0;
        for (const Day& d : DAYS) {
            if (d.day > TODAY && (!d.items.isEmpty() || d.pica > 0)) ++planned;
            if (!d.eaten) continue;
            ++recorded;
            kcal += d.pica;
            for (const Item& it : d.items) {
                kcal += it.kcal;
                protein += it.protein;
            }
        }
        QCOMPARE(recorded, 4);
        QCOMPARE(json.value("days_recorded").toInt(), recorded);
        QCOMPARE(json.value("days_planned").toInt(), 0);  // the period ends today by default
        QVERIFY(qAbs(json.value("average_kcal").toDouble() - kcal / recorded) < 1e-9);
        QVERIFY(qAbs(json.value("average_protein_g").toDouble() - protein / recorded) < 1e-9);
        QCOMPARE(json.value("from").toString(), QStringLiteral("2026-03-01"));
        QCOMPARE(json.value("to").toString(), TODAY);
        const QJsonArray weights = json.value("weights").toArray();
        QCOMPARE(weights.size(), WEIGHTS.size());
        for (int i = 0; i < WEIGHTS.size(); ++i) {
            QCOMPARE(weights[i].toObject().value("day").toString(), WEIGHTS[i].first);
            QCOMPARE(weights[i].toObject().value("kg").toDouble(), WEIGHTS[i].second);
        }

        // The energy figures as of --today: the trend over the three weigh-ins
        // (81.4; + 0.1 × (80.9 − 81.4); + 0.1 × (80.2 − 81.35)); two weigh-in
        // days and four eaten days are too short a record to learn from, and
        // without sex, age or height there is no estimate to suggest from.
        QVERIFY(qAbs(json.value("trend_weight_kg").toDouble() - 81.235) < 1e-9);
        QVERIFY(json.contains("estimated_maintenance_kcal") && json.value("estimated_maintenance_kcal").isNull());
        QVERIFY(json.contains("suggested_target_kcal") && json.value("suggested_target_kcal").isNull());

        // With the planned days inside the period they are counted apart.
        const Run ahead = run(base() << QStringLiteral("--to") << QStringLiteral("2026-03-31"));
        QCOMPARE(ahead.code, 0);
        const QJsonObject later = QJsonDocument::fromJson(ahead.out).object();
        QCOMPARE(later.value("days_planned").toInt(), planned);
        QCOMPARE(later.value("days_recorded").toInt(), recorded);
        QCOMPARE(later.value("average_kcal").toDouble(), json.value("average_kcal").toDouble());

        // The dashboard counts exactly the same.
        const AppRepository repo = AppRepository::open_read_only(db_);
        const ProgressSummary dashboard = repo.progress_summary(TODAY);
        QCOMPARE(dashboard.days, recorded);
        QCOMPARE(*dashboard.avg_kcal, json.value("average_kcal").toDouble());
    }

    // A record long enough to learn from, worked out by hand: 28 eaten days
    // of 2000 kcal (1900 in meals, 100 of pica-pica) up to today, weigh-ins
    // 40 days back (81.0), 27 days back (80.0) and today (79.0). The trend:
    // 81.0, then 80.9 and 80.71; from the first to the last weigh-in of the
    // window it fell 0.19 kg in 27 days, so the body spent 0.19 × 7700 / 27
    // kcal a day more than the 2000 eaten. A planned day of 5000 kcal and a
    // meal beyond a day's count change nothing.
    void energy_figures_from_a_known_record()
    {
        const QDate today = QDate::fromString(TODAY, Qt::ISODate);
        const QString db = dir_.filePath(QStringLiteral("energia/branvel_anna.db"));
        {
            AppRepository repo(db);
            repo.save_user_profile(QStringLiteral("Anna"), QStringLiteral("1990-05-20"), QStringLiteral("Dona"), 168);
            repo.set_setting(setting_key::goal_weight_kg, QStringLiteral("70"));
            repo.set_setting(setting_key::weekly_rate_kg, QStringLiteral("0,5"));
            for (int back = 0; back < 28; ++back) {
                DayMenu menu(4);
                menu[0] << menu_item(QStringLiteral("Esmorzar"), 500);
                menu[1] << menu_item(QStringLiteral("Dinar"), 900);
                menu[2] << menu_item(QStringLiteral("Sopar"), 500);
                menu[3] << menu_item(QStringLiteral("Fora del compte"), 3000);
                repo.save_day(today.addDays(-back).toString(Qt::ISODate), 1800, 3, {}, QString(), 100, menu);
            }
            DayMenu planned(3);
            planned[0] << menu_item(QStringLiteral("Pla"), 5000);
            repo.save_day(today.addDays(1).toString(Qt::ISODate), 1800, 3, {}, QString(), 0, planned);
            repo.save_weight(today.addDays(-40).toString(Qt::ISODate), 81.0);
            repo.save_weight(today.addDays(-27).toString(Qt::ISODate), 80.0);
            repo.save_weight(TODAY, 79.0);
        }
        const Run r = run({db, "--cartridge", cartridge_, "--today", TODAY, "--to", "2026-03-31"});
        QCOMPARE(r.code, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(json.value("days_recorded").toInt(), 28);
        QCOMPARE(json.value("days_planned").toInt(), 1);
        QVERIFY(qAbs(json.value("average_kcal").toDouble() - 2000.0) < 1e-9);
        QVERIFY(qAbs(json.value("trend_weight_kg").toDouble() - 80.71) < 1e-9);
        const double maintenance = 2000.0 + 0.19 * 7700.0 / 27.0;  // 2054.19
        QVERIFY2(qAbs(json.value("estimated_maintenance_kcal").toDouble() - maintenance) < 1e-6,
                 qPrintable(QString::number(json.value("estimated_maintenance_kcal").toDouble())));
        // Losing 0.5 kg a week takes 0.5 × 7700 / 7 = 550 kcal a day off.
        QCOMPARE(json.value("suggested_target_kcal").toInt(), qRound(maintenance - 550.0));
        QVERIFY(json.value("suggested_target_kcal").isDouble());

        // A day before the fourteenth eaten day the same record is too short:
        // the suggestion falls back to the formula, the learnt figure is null.
        const Run early = run({db, "--cartridge", cartridge_, "--today", today.addDays(-15).toString(Qt::ISODate)});
        QCOMPARE(early.code, 0);
        const QJsonObject before = QJsonDocument::fromJson(early.out).object();
        QVERIFY(before.value("estimated_maintenance_kcal").isNull());
        QVERIFY(qAbs(before.value("trend_weight_kg").toDouble() - 80.9) < 1e-9);
        QVERIFY(before.value("suggested_target_kcal").isDouble());
    }

    // The CSV files read back: one row per stored item of the eaten days,
    // days, weights and measurements in files of their own.
    void csv_reads_back()
    {
        const QString out = dir_.filePath(QStringLiteral("csv"));
        const Run r = run(base() << QStringLiteral("--format") << QStringLiteral("csv") << QStringLiteral("--out")
                                 << out << QStringLiteral("--from") << QStringLiteral("2026-03-01")
                                 << QStringLiteral("--to") << QStringLiteral("2026-03-31"));
        QCOMPARE(r.code, 0);
        const QString stem = QStringLiteral("branvel_2026-03-01_a_2026-03-31_");
        const QList<QStringList> items = parse_csv(test_env::read_text(QDir(out).filePath(stem + "aliments.csv")));
        QCOMPARE(items.value(0), (QStringList{"data", "apat", "aliment", "codi", "grams", "kcal", "proteines_g",
                                               "hidrats_g", "greix_g", "fibra_g"}));
        QList<QStringList> expected;
        for (const Day& d : DAYS)
            if (d.eaten)
                for (const Item& it : d.items)
                    expected << QStringList{d.day, meal_name(d.meal_count, it.meal), it.name,
                                            QString::number(it.grams), QString::number(it.kcal)};
        QCOMPARE(items.size() - 1, expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QStringList& row = items[i + 1];
            QCOMPARE(row.size(), 10);
            QCOMPARE((QStringList{row[0], row[1], row[2]}), expected[i].mid(0, 3));
            QCOMPARE(row[4].toDouble(), expected[i][3].toDouble());
            QCOMPARE(row[5].toDouble(), expected[i][4].toDouble());
        }

        const QList<QStringList> days = parse_csv(test_env::read_text(QDir(out).filePath(stem + "dies.csv")));
        QCOMPARE(days.size() - 1, DAYS.size());
        QStringList kinds;
        for (int i = 1; i < days.size(); ++i) kinds << days[i][1];
        QCOMPARE(kinds, (QStringList{"menjat", "menjat", "menjat", "buit", "buit", "menjat", "planificat",
                                     "planificat"}));
        const QList<QStringList> weights = parse_csv(test_env::read_text(QDir(out).filePath(stem + "pesos.csv")));
        QCOMPARE(weights.size() - 1, WEIGHTS.size());
        QCOMPARE(weights[2], (QStringList{"2026-03-06", "80.9"}));
        const QList<QStringList> measures = parse_csv(test_env::read_text(QDir(out).filePath(stem + "mesures.csv")));
        QCOMPARE(measures.size(), 2);
        QCOMPARE(measures[1], (QStringList{"2026-03-06", "92.5", "", "", "", "", "després, de sopar"}));
    }

    // The workbook opened by a reader that has nothing of ours: its four
    // sheets hold the same rows as the CSV files.
    void workbook_opens_with_openpyxl()
    {
        const QString book = dir_.filePath(QStringLiteral("llibre.xlsx"));
        const Run r = run(base() << QStringLiteral("--format") << QStringLiteral("xlsx") << QStringLiteral("--out")
                                 << book);
        QCOMPARE(r.code, 0);
        // Debian's own interpreter, where python3-openpyxl installs the reader.
        const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                      : QStringLiteral("python3");
        QProcess py;
        py.start(python,
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, sys, openpyxl\n"
                                 "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                 "print(json.dumps({ws.title: [list(r) for r in ws.iter_rows(values_only=True)] "
                                 "for ws in wb.worksheets}))\n"),
                  book});
        QVERIFY(py.waitForFinished(60000));
        QVERIFY2(py.exitCode() == 0, py.readAllStandardError().constData());
        const QJsonObject sheets = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
        QCOMPARE(sheets.keys(), (QStringList{"Aliments", "Dies", "Mesures", "Pesos"}));
        const QJsonArray items = sheets.value("Aliments").toArray();
        QCOMPARE(items[0].toArray()[2].toString(), QStringLiteral("aliment"));
        double kcal = 0;
        int rows = 0;
        for (int i = 1; i < items.size(); ++i, ++rows) kcal += items[i].toArray()[5].toDouble();
        double expected = 0;
        int expected_rows = 0;
        for (const Day& d : DAYS)
            if (d.eaten)
                for (const Item& it : d.items) expected += it.kcal, ++expected_rows;
        QCOMPARE(rows, expected_rows);
        QCOMPARE(kcal, expected);
        QCOMPARE(items[2].toArray()[2].toString(), QStringLiteral("Llenties, \"cuites\""));
        const QJsonArray weights = sheets.value("Pesos").toArray();
        QCOMPARE(weights.size(), WEIGHTS.size() + 1);
        QCOMPARE(weights[3].toArray()[1].toDouble(), 80.2);  // a number, not text
    }

    // The person's own foods and recipes go out with the record: the JSON
    // lists each recipe with its figures per portion, worked out here by
    // hand (200 g of wholemeal bread at 247 kcal and 13 g of protein per
    // 100 g, 100 g of the own cake at 380 and 7.5, 100 g of apple at 52 and
    // 0.3: 926 kcal and 33.8 g in four portions), and the CSV files carry
    // both lists.
    void own_foods_and_recipes_are_exported()
    {
        const QString folder = dir_.filePath(QStringLiteral("propis"));
        QVERIFY(QDir().mkpath(folder));
        const QString cartridge = fixture::build_minimal_cartridge(folder);
        const QString db = QDir(folder).filePath(QStringLiteral("data/branvel_nerel.db"));
        AppRepository(db).save_weight("2026-03-01", 80.0);
        OwnFood cake;
        cake.name_ca = QStringLiteral("Pa de pessic, de l'àvia");
        cake.category = QStringLiteral("Cereales");
        cake.kcal = 380;
        cake.nutrients[size_t(nutrient_index(col::PROTEINAS))] = 7.5;
        const QString own = PersonalFoods(db).save_food(cake);
        Recipe recipe;
        recipe.name = QStringLiteral("Berenar");
        recipe.portions = 4;
        recipe.ingredients = {{QStringLiteral("10305"), QStringLiteral("Pa integral"), 200},
                              {own, QStringLiteral("Pa de pessic"), 100},
                              {QStringLiteral("20101"), QStringLiteral("Poma"), 100}};
        PersonalFoods(db).save_recipe(recipe);
        const QByteArray before = file_hash(db);

        const QStringList args{db, QStringLiteral("--cartridge"), cartridge, QStringLiteral("--today"), TODAY};
        const Run r = run(QStringList(args) << QStringLiteral("--format") << QStringLiteral("json"));
        QCOMPARE(r.code, 0);
        const QJsonArray recipes = QJsonDocument::fromJson(r.out).object().value("recipes").toArray();
        QCOMPARE(recipes.size(), 1);
        const QJsonObject berenar = recipes[0].toObject();
        QCOMPARE(berenar.value("name").toString(), QStringLiteral("Berenar"));
        QCOMPARE(berenar.value("portions").toDouble(), 4.0);
        QVERIFY(qAbs(berenar.value("kcal_per_portion").toDouble() - 926.0 / 4) < 1e-9);
        QVERIFY(qAbs(berenar.value("protein_g_per_portion").toDouble() - 33.8 / 4) < 1e-9);

        const QString out = QDir(folder).filePath(QStringLiteral("csv"));
        QCOMPARE(run(QStringList(args) << QStringLiteral("--format") << QStringLiteral("csv") << QStringLiteral("--out")
                                       << out)
                     .code,
                 0);
        const QString stem = QStringLiteral("branvel_2026-03-01_a_2026-03-10_");
        const QList<QStringList> foods = parse_csv(test_env::read_text(QDir(out).filePath(stem + "aliments_propis.csv")));
        QCOMPARE(foods.size(), 2);
        QCOMPARE((QStringList{foods[1][0], foods[1][1], foods[1][3], foods[1][4]}),
                 (QStringList{own, cake.name_ca, "380", "7.5"}));
        const QList<QStringList> dishes = parse_csv(test_env::read_text(QDir(out).filePath(stem + "receptes.csv")));
        QCOMPARE(dishes.size(), 2);
        QCOMPARE(dishes[1][1], QStringLiteral("Berenar"));
        QCOMPARE(dishes[1][3].toDouble(), 231.5);
        QCOMPARE(dishes[1][5], QStringLiteral("0"));  // every food found in the cartridge in use
        QCOMPARE(file_hash(db), before);
    }

    void bad_arguments_are_refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString db = QStringLiteral("DB");  // replaced by the fixture's database
        const QString cart = QStringLiteral("CART");
        QTest::newRow("nothing") << QStringList{} << 2 << "Falta la base de dades personal.";
        QTest::newRow("no cartridge") << QStringList{db} << 2 << "Falta --cartridge CARTUTX.db.";
        QTest::newRow("unknown option") << QStringList{db, "--cartridge", cart, "--desde", "2026-03-01"} << 2
                                        << "Opció desconeguda: --desde.";
        QTest::newRow("bad format") << QStringList{db, "--cartridge", cart, "--format", "pdf"} << 2
                                    << "--format ha de ser csv, xlsx o json";
        QTest::newRow("impossible date") << QStringList{db, "--cartridge", cart, "--from", "2026-02-30"} << 2
                                         << "--from ha de ser una data AAAA-MM-DD";
        QTest::newRow("Catalan date") << QStringList{db, "--cartridge", cart, "--to", "10/03/2026"} << 2
                                      << "--to ha de ser una data AAAA-MM-DD";
        QTest::newRow("period backwards") << QStringList{db, "--cartridge", cart, "--from", "2026-03-09", "--to",
                                                         "2026-03-01"}
                                          << 2 << "--from no pot ser posterior a --to.";
        QTest::newRow("missing value") << QStringList{db, "--cartridge", cart, "--out"} << 2 << "Falta el valor de --out.";
        QTest::newRow("two databases") << QStringList{db, db, "--cartridge", cart} << 2
                                       << "Només es pot indicar una base de dades personal.";
        QTest::newRow("no such database") << QStringList{"no_hi_es.db", "--cartridge", cart} << 1
                                          << "No existeix la base de dades";
        QTest::newRow("cartridge as database") << QStringList{cart, "--cartridge", cart} << 1
                                               << "no és una base de dades personal";
        QTest::newRow("database as cartridge") << QStringList{db, "--cartridge", db} << 1 << "El cartutx no és vàlid";
    }
    void bad_arguments_are_refused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        args.replaceInStrings(QRegularExpression("^DB$"), db_);
        args.replaceInStrings(QRegularExpression("^CART$"), cartridge_);
        const Run r = run(args);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // After every run above the database is byte for byte what it was, with
    // no journal left beside it, and a file the tool may not write is read.
    void the_database_is_never_written()
    {
        QCOMPARE(file_hash(db_), hash_);
        QVERIFY(!QFile::exists(db_ + "-journal") && !QFile::exists(db_ + "-wal"));
        const QString locked = dir_.filePath(QStringLiteral("nomes_lectura.db"));
        QVERIFY(QFile::copy(db_, locked));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const Run r = run({locked, "--cartridge", cartridge_, "--today", TODAY});
        QCOMPARE(r.code, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out).object().value("days_recorded").toInt(), 4);
        QCOMPARE(file_hash(locked), hash_);
    }
};

QTEST_GUILESS_MAIN(TestBranvelExport)
#include "test_branvel_export.moc"
