// branvel_export PERSONAL_DB --cartridge CARTUTX.db [--from YYYY-MM-DD]
//                [--to YYYY-MM-DD] [--today YYYY-MM-DD] [--format csv|xlsx|json]
//                [--out PATH]
//
// Reads the person's database without ever writing it (the file is opened
// read-only) and writes the period as CSV files (--out: a folder, the current
// one by default), an .xlsx workbook (--out: the file) or one JSON object
// (--out: the file, standard output by default). Without --from the period
// starts at the first record; without --to it ends today. Bad arguments are
// refused with a message on standard error and exit status 2; a database or
// file that cannot be read or written ends with status 1.
#include "common/errors.h"
#include "engine/cartridge/food_repository.h"
#include "engine/exports/period_export.h"
#include "engine/foundation/cartridge_config.h"
#include "engine/foundation/dates.h"
#include "engine/sentences/failure_sentences.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// Printed to standard output on --help, and to standard error after every refusal.
const char* const USAGE =
    "Ús: branvel_export BASE_PERSONAL.db --cartridge CARTUTX.db [--from AAAA-MM-DD] [--to AAAA-MM-DD]\n"
    "                   [--today AAAA-MM-DD] [--format csv|xlsx|json] [--out CAMÍ]\n";

// Dates are kept as validated ISO text, so they can be compared as strings, and an empty string
// means the option was not given. format is json unless --format says otherwise.
struct Arguments {
    QString database;
    QString cartridge;
    QString from;
    QString to;
    QString today;
    QString format = QStringLiteral("json");
    QString out;
};

// Thrown only for bad command lines. main turns it into status 2, while exceptions from run() give
// status 1.
struct Refusal {
    QString text;
};

// Writes the UTF-8 bytes with fwrite and no further conversion, so accented Catalan text reaches
// the stream as encoded.
void print(std::FILE* stream, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stream);
}

// Accepts a value only if it parses and iso() formats it back to the identical text. An impossible
// day, or a spelling without leading zeros, is refused either way.
QString checked_date(const QString& option, const QString& value)
{
    const std::optional<QDate> date = parse_iso(value);
    if (!date || iso(*date) != value)
        throw Refusal{option + QStringLiteral(" ha de ser una data AAAA-MM-DD que existeixi, no «") + value +
                      QStringLiteral("».")};
    return value;
}

// Walks the arguments once. Anything not starting with -- is positional. Each known option may
// appear once and takes the next argument as its value. The checks that span several fields run
// after the loop, when every value is known.
Arguments parse(const QStringList& args)
{
    Arguments a;
    QStringList positional;
    QStringList seen;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QStringLiteral("--"))) {
            positional << arg;
            continue;
        }
        static const QStringList options = {QStringLiteral("--cartridge"), QStringLiteral("--from"),
                                            QStringLiteral("--to"),        QStringLiteral("--today"),
                                            QStringLiteral("--format"),    QStringLiteral("--out")};
        if (!options.contains(arg)) throw Refusal{QStringLiteral("Opció desconeguda: ") + arg + QStringLiteral(".")};
        if (seen.contains(arg)) throw Refusal{QStringLiteral("L'opció ") + arg + QStringLiteral(" surt dues vegades.")};
        seen << arg;
        // Only an absent or empty next argument counts as missing. A next argument that starts
        // with -- is taken as the value, so --out --to sets out to the text --to.
        if (i + 1 >= args.size() || args[i + 1].isEmpty())
            throw Refusal{QStringLiteral("Falta el valor de ") + arg + QStringLiteral(".")};
        const QString value = args[++i];
        if (arg == QStringLiteral("--cartridge"))
            a.cartridge = value;
        else if (arg == QStringLiteral("--from"))
            a.from = checked_date(arg, value);
        else if (arg == QStringLiteral("--to"))
            a.to = checked_date(arg, value);
        else if (arg == QStringLiteral("--today"))
            a.today = checked_date(arg, value);
        else if (arg == QStringLiteral("--format"))
            a.format = value;
        else
            a.out = value;
    }
    if (positional.size() != 1)
        throw Refusal{positional.isEmpty() ? QStringLiteral("Falta la base de dades personal.")
                                           : QStringLiteral("Només es pot indicar una base de dades personal.")};
    a.database = positional.first();
    if (a.cartridge.isEmpty()) throw Refusal{QStringLiteral("Falta --cartridge CARTUTX.db.")};
    if (!QStringList{QStringLiteral("csv"), QStringLiteral("xlsx"), QStringLiteral("json")}.contains(a.format))
        throw Refusal{QStringLiteral("--format ha de ser csv, xlsx o json, no «") + a.format + QStringLiteral("».")};
    // Comparing the strings is enough, because checked_date only lets canonical AAAA-MM-DD text
    // through.
    if (!a.from.isEmpty() && !a.to.isEmpty() && a.from > a.to)
        throw Refusal{QStringLiteral("--from no pot ser posterior a --to.")};
    return a;
}

// Checks the cartridge before opening the personal database read-only, then resolves the period,
// reads it and writes it in the chosen format. Every failure is thrown for main to report with
// status 1.
int run(const Arguments& a)
{
    const CartridgeConfig cartridge = read_cartridge_config(a.cartridge);
    if (!cartridge.ok) throw AppError(QStringLiteral("El cartutx no és vàlid: ") + cartridge.error());
    const AppRepository repo = AppRepository::open_read_only(a.database);

    // A --today value replaces the current date both as the default end and in the data passed to
    // read_period_export.
    const QString today = a.today.isEmpty() ? iso(QDate::currentDate()) : a.today;
    QString from = a.from;
    QString to = a.to.isEmpty() ? today : a.to;
    // Without --from, the period starts at the first record up to the end date. If there is no
    // record, from equals to and the period is one day.
    if (from.isEmpty()) {
        const ReportBounds bounds = repo.report_bounds(to);
        from = bounds.first.value_or(to);
    }
    // Reachable when --from or --to was defaulted, for example a --from later than today with no
    // --to. When both are given, parse has already refused this case.
    if (from > to) throw AppError(QStringLiteral("El període no té cap dia: ") + from + QStringLiteral(" és posterior a ") + to +
                                  QStringLiteral("."));
    PeriodExport data = read_period_export(repo, from, to, today);
    add_personal_foods(data, FoodRepository(a.cartridge, a.database, cartridge.diet_filter, cartridge.diet_name));

    if (a.format == QStringLiteral("json")) {
        const QByteArray json = export_json(data, {{QStringLiteral("diet_name"), cartridge.diet_name}});
        if (a.out.isEmpty()) {
            std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
            // A failed fflush on standard output gives status 1, even though the bytes were
            // already handed to the stream.
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        QFile file(a.out);
        // A short write or a failed flush is treated like a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.flush())
            throw AppError(QStringLiteral("No s'ha pogut escriure ") + a.out + QStringLiteral("."));
        return 0;
    }
    QStringList written;
    // write_export_csv may return several paths inside the --out folder. xlsx gives one file,
    // named from export_file_stem in the current folder when --out is absent. Each path is printed
    // on its own line.
    if (a.format == QStringLiteral("csv"))
        written = write_export_csv(data, a.out.isEmpty() ? QDir::currentPath() : a.out);
    else
        written << write_export_xlsx(data, a.out.isEmpty() ? QDir::current().filePath(export_file_stem(data) +
                                                                                     QStringLiteral(".xlsx"))
                                                           : a.out);
    for (const QString& path : written) print(stdout, path + QLatin1Char('\n'));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    install_engine_sentences();
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // --help or -h anywhere takes precedence over every other argument, even invalid ones, and
    // exits with 0.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        print(stdout, QString::fromUtf8(USAGE));
        return 0;
    }
    Arguments arguments;
    try {
        arguments = parse(args);
    } catch (const Refusal& refusal) {
        print(stderr, QStringLiteral("branvel_export: ") + refusal.text + QLatin1Char('\n') + QString::fromUtf8(USAGE));
        return 2;
    }
    try {
        // Any std::exception out of run() is reported through error_text and ends with status 1.
        return run(arguments);
    } catch (const std::exception& e) {
        print(stderr, QStringLiteral("branvel_export: ") + error_text(e) + QLatin1Char('\n'));
        return 1;
    }
}
