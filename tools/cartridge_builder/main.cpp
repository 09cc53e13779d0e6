// cartridge_builder <foods.csv> <CARTUTX_NAME.db> --diet-name <name> --filter <filtro_x>
//                   [--version <text>] [--from-column <csv column>] [--max-sodium-mg <mg>]
//
// Exit status: 0 done, 1 bad data (the message names the line and column),
// 2 bad command line.
#include "common/errors.h"
#include "engine/sentences/failure_sentences.h"
#include "tools/cartridge_builder/cartridge_writer.h"
#include "tools/cartridge_builder/csv_reader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Runs before any parsing or building, ahead of the error_text call in the catch block.
    install_engine_sentences();
    QTextStream err(stderr);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Construeix un cartutx de dieta (CARTUTX_*.db) a partir del CSV d'aliments."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("csv"), QStringLiteral("el CSV d'aliments"));
    parser.addPositionalArgument(QStringLiteral("sortida"), QStringLiteral("el cartutx que s'escriu, CARTUTX_<nom>.db"));
    const QCommandLineOption name_opt(QStringLiteral("diet-name"), QStringLiteral("nom de la dieta"), QStringLiteral("nom"));
    const QCommandLineOption filter_opt(QStringLiteral("filter"), QStringLiteral("columna de filtre (filtro_...)"),
                                        QStringLiteral("columna"));
    const QCommandLineOption version_opt(QStringLiteral("version"), QStringLiteral("versió del cartutx"), QStringLiteral("text"));
    const QCommandLineOption from_opt(QStringLiteral("from-column"),
                                      QStringLiteral("columna SI/NO del CSV que diu quins aliments admet la dieta "
                                                     "(per defecte, la que es diu com el filtre)"),
                                      QStringLiteral("columna"));
    const QCommandLineOption sodium_opt(QStringLiteral("max-sodium-mg"),
                                        QStringLiteral("admet només els aliments amb una xifra de sodi no més alta "
                                                       "(mg per 100 g)"),
                                        QStringLiteral("mg"));
    parser.addOptions({name_opt, filter_opt, version_opt, from_opt, sodium_opt});

    // parse() is used rather than process() so a bad option exits with 2, not the 1 that process()
    // would use and that is reserved for bad data.
    if (!parser.parse(app.arguments())) {
        err << parser.errorText() << "\n" << parser.helpText();
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText();
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    // Only the two positionals and the two options are required; the others may be left unset.
    if (positional.size() != 2 || !parser.isSet(name_opt) || !parser.isSet(filter_opt)) {
        err << "cal el CSV, el fitxer de sortida, --diet-name i --filter\n" << parser.helpText();
        return 2;
    }

    DietSpec diet;
    diet.diet_name = parser.value(name_opt);
    diet.diet_filter = parser.value(filter_opt);
    // An unset option yields an empty string, which DietSpec reads as "no version key" and "use
    // the column named like the filter".
    diet.version = parser.value(version_opt);
    diet.admit_column = parser.value(from_opt);
    if (parser.isSet(sodium_opt)) {
        bool ok = false;
        const double mg = parser.value(sodium_opt).toDouble(&ok);
        if (!ok || mg < 0) {
            err << "--max-sodium-mg ha de ser un nombre de mil·ligrams no negatiu: " << parser.value(sodium_opt) << "\n";
            return 2;
        }
        diet.max_sodium_mg = mg;
    }

    const QString csv_path = positional[0];
    try {
        // Both calls throw AppError on unreadable, malformed or invalid data; the handler below
        // turns that into exit status 1.
        const CsvTable table = read_csv(csv_path);
        const BuildSummary summary = write_cartridge(table, diet, positional[1]);
        // For example "CARTUTX_x.db: 1200 aliments, 300 admesos per filtro_x".
        out << QFileInfo(positional[1]).fileName() << ": " << summary.foods << " aliments, " << summary.admitted
            << " admesos per " << diet.diet_filter << "\n";
        return 0;
    } catch (const std::exception& e) {
        // The message is prefixed with the CSV file name even when the failure came from writing
        // the cartridge.
        err << QFileInfo(csv_path).fileName() << ": " << error_text(e) << "\n";
        return 1;
    }
}
