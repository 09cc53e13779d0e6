// menu_preview: runs independent automatic days on a cartridge (no history,
// empty pantry, nothing paused or required) and prints them, so that whoever
// labels a cartridge sees what the generator makes of the labels. With
// --week each run of seven days is one week in which every day sees the days
// before it, as the week button of the engine makes it, so that the author
// also sees the week's variety; the weeks are independent of each other.
//
//   menu_preview CARTUTX_x.db [--kcal 1500] [--meals 5] [--days 3] [--seed N] [--economic] [--week] [--json]
#include "common/errors.h"
#include "engine/cartridge/food_repository.h"
#include "engine/foundation/cartridge_config.h"
#include "engine/foundation/format.h"
#include "engine/foundation/vocabulary.h"
#include "engine/menu/auto_menu_input.h"
#include "engine/menu/menu_generator.h"
#include "engine/menu/week_plan.h"
#include "engine/store/app_repository.h"
#include "engine/sentences/failure_sentences.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <random>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

int fail(const QString& message, int code = 1)
{
    QTextStream err(stderr);
    err << message << Qt::endl;
    return code;
}

QString json_string(const QString& text)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

// Written by hand so the keys keep the documented order.
QString day_json(const GeneratedDay& day)
{
    QStringList targets;
    for (int t : day.targets) targets << QString::number(t);
    QStringList meals;
    for (const Meal& meal : day.menu) {
        QStringList items;
        for (const MenuItem& item : meal)
            items << QStringLiteral("{\"code\": %1, \"name\": %2, \"grams\": %3, \"kcal\": %4}")
                         .arg(json_string(item.code_text()), json_string(item.name), fmt::shortest(item.grams),
                              fmt::shortest(item.kcal));
        meals << QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return QStringLiteral("{\"targets\": [%1], \"meals\": [%2]}")
        .arg(targets.join(QStringLiteral(", ")), meals.join(QStringLiteral(", ")));
}

void print_day(int number, const GeneratedDay& day, int meal_count)
{
    out() << "=== Dia " << number << " ===\n";
    const QStringList names = MEAL_NAMES.value(meal_count);
    for (int m = 0; m < day.menu.size(); ++m) {
        double total = 0.0;
        for (const MenuItem& item : day.menu[m]) total += item.kcal;
        out() << names.value(m) << "  (" << fmt_kcal(total) << " / " << day.targets.value(m) << " kcal)\n";
        for (const MenuItem& item : day.menu[m])
            out() << "  " << item.code_text().leftJustified(7) << item.name.leftJustified(42) << " "
                  << (fmt::general(item.grams) + " g").rightJustified(9) << " "
                  << (fmt_kcal(item.kcal) + " kcal").rightJustified(10) << "\n";
    }
    out() << "\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    install_engine_sentences();
    QCoreApplication::setApplicationName(QStringLiteral("menu_preview"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Genera menús automàtics independents d'un cartutx (sense historial ni rebost)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("cartutx"), QStringLiteral("Fitxer CARTUTX_*.db"));
    parser.addOptions({
        {QStringLiteral("kcal"), QStringLiteral("Objectiu diari de kcal (800-4000)."), QStringLiteral("kcal"),
         QStringLiteral("1500")},
        {QStringLiteral("meals"), QStringLiteral("Nombre d'àpats: 3, 4 o 5."), QStringLiteral("n"),
         QStringLiteral("5")},
        {QStringLiteral("days"), QStringLiteral("Nombre de dies a generar."), QStringLiteral("n"),
         QStringLiteral("3")},
        {QStringLiteral("seed"), QStringLiteral("Llavor per repetir exactament la mateixa sortida."),
         QStringLiteral("n")},
        {QStringLiteral("economic"), QStringLiteral("Activa el mode econòmic.")},
        {QStringLiteral("week"),
         QStringLiteral("Cada set dies formen una setmana: cada dia té en compte els anteriors.")},
        {QStringLiteral("json"), QStringLiteral("Un objecte JSON per línia i dia.")},
    });
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 1) return fail(QStringLiteral("Cal indicar un fitxer de cartutx."), 2);
    bool ok_kcal = false, ok_meals = false, ok_days = false;
    const int kcal = parser.value(QStringLiteral("kcal")).toInt(&ok_kcal);
    const int meals = parser.value(QStringLiteral("meals")).toInt(&ok_meals);
    const int days = parser.value(QStringLiteral("days")).toInt(&ok_days);
    if (!ok_kcal || kcal < 800 || kcal > 4000)
        return fail(QStringLiteral("L'objectiu de kcal ha de ser un enter entre 800 i 4000."), 2);
    if (!ok_meals || !DEFAULT_DISTRIBUTIONS.contains(meals))
        return fail(QStringLiteral("El nombre d'àpats ha de ser 3, 4 o 5."), 2);
    if (!ok_days || days < 1) return fail(QStringLiteral("El nombre de dies ha de ser un enter positiu."), 2);
    std::optional<quint64> seed;
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok) return fail(QStringLiteral("La llavor ha de ser un enter no negatiu."), 2);
    }

    const QString path = args.first();
    if (!QFileInfo(path).isFile()) return fail(QStringLiteral("No existeix el fitxer de cartutx: ") + path);
    const CartridgeConfig config = read_cartridge_config(path);
    if (!config.ok) return fail(config.error());

    // An empty personal database: no pantry, favourites or portions.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return fail(QStringLiteral("No s'ha pogut crear una carpeta temporal."));
    try {
        const FoodRepository foods(path, scratch.filePath(QStringLiteral("preview.db")), config.diet_filter,
                                   config.diet_name);
        // Every automatic food; a big cartridge is sampled for each day (each
        // week with --week) as the automatic menu samples it.
        const QList<FoodRow> automatic = foods.search({.only_auto = true, .limit = -1});
        MenuGeneratorInputs inputs;
        inputs.economic_mode = parser.isSet(QStringLiteral("economic"));
        std::random_device entropy;
        MenuGenerator::Engine engine(seed ? *seed : (quint64(entropy()) << 32 | entropy()));
        const QList<int> split = DEFAULT_DISTRIBUTIONS.value(meals);
        const bool json = parser.isSet(QStringLiteral("json"));
        if (!json)
            out() << config.diet_name << " — " << automatic.size() << " aliments automàtics, " << kcal
                  << " kcal, " << meals << " àpats\n\n";
        if (parser.isSet(QStringLiteral("week"))) {
            WeekSettings settings;
            settings.total_kcal = kcal;
            settings.meal_count = meals;
            settings.distribution = split;
            settings.economic_mode = inputs.economic_mode;
            // Weeks start on a Monday so that a run is one whole week of counters.
            const QDate monday(2026, 1, 5);
            int printed = 0;
            for (int w = 0; printed < days; ++w) {
                // A personal database of its own for each week: the weeks stay independent.
                const AppRepository store(scratch.filePath(QStringLiteral("week_%1.db").arg(w)));
                const QList<WeekDay> week = generate_week(store, fair_sample(automatic, ALL_FOODS_LIMIT, engine),
                                                          {}, monday.addDays(7 * w), settings, {}, &engine);
                save_week(store, week, settings);
                if (!json) out() << "##### Setmana " << w + 1 << " #####\n\n";
                for (const WeekDay& day : week) {
                    if (printed == days) break;
                    const GeneratedDay generated{day.menu, day.targets};
                    if (json)
                        out() << day_json(generated) << "\n";
                    else
                        print_day(printed + 1, generated, meals);
                    ++printed;
                }
            }
            out().flush();
            return 0;
        }
        for (int d = 0; d < days; ++d) {
            // Each day gets its own generator: independent days, one reproducible stream.
            const QList<FoodRow> pool = fair_sample(automatic, ALL_FOODS_LIMIT, engine);
            MenuGenerator generator(pool, inputs, MenuGenerator::Engine(engine()));
            const GeneratedDay day = generator.generate(kcal, meals, split);
            if (json)
                out() << day_json(day) << "\n";
            else
                print_day(d + 1, day, meals);
        }
        out().flush();
    } catch (const std::exception& e) {
        return fail(QStringLiteral("No s'ha pogut generar el menú: ") + error_text(e));
    }
    return 0;
}
