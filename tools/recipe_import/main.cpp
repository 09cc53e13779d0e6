// recipe_import <PERSONAL_DB> --cartridge <CARTUTX.db> <FILE.csv>
//
// Adds the recipes of a file (lines "recipe;portions;food;grams") to a
// person's database, as the RECEPTES window does. The food of each line is a
// code or the exact Catalan name of a food of the cartridge or of the
// person's own foods. The whole file is refused at its first bad line; a
// recipe already stored under the same name is left as it is, so running the
// same file again adds nothing.
//
// Exit status: 0 done, 1 refused (the message names the line and the reason),
// 2 bad command line or a cartridge that cannot be used.
#include "common/errors.h"
#include "engine/cartridge/food_repository.h"
#include "engine/cartridge/recipe_import.h"
#include "engine/foundation/cartridge_config.h"
#include "engine/sentences/failure_sentences.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    install_engine_sentences();
    QTextStream err(stderr);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Afegeix les receptes d'un fitxer CSV (recepta;racions;aliment;grams) "
                                                    "a la base de dades personal."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("base_personal"), QStringLiteral("la base de dades personal (branvel_nerel.db)"));
    parser.addPositionalArgument(QStringLiteral("csv"), QStringLiteral("el fitxer de receptes"));
    const QCommandLineOption cartridge_opt(QStringLiteral("cartridge"), QStringLiteral("el cartutx (CARTUTX_*.db)"),
                                           QStringLiteral("cartutx"));
    parser.addOption(cartridge_opt);
    if (!parser.parse(app.arguments())) {
        err << parser.errorText() << "\n" << parser.helpText();
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText();
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2 || !parser.isSet(cartridge_opt)) {
        err << "cal la base personal, --cartridge i el fitxer de receptes\n" << parser.helpText();
        return 2;
    }
    const QString personal = positional[0];
    const QString csv = positional[1];
    const QString cartridge = parser.value(cartridge_opt);
    if (!QFileInfo(personal).isFile()) {
        err << "No existeix la base personal " << personal << "\n";
        return 2;
    }
    const CartridgeConfig config = read_cartridge_config(cartridge);
    if (!config.ok) {
        err << config.error() << "\n";
        return 2;
    }
    try {
        const FoodRepository foods(cartridge, personal, config.diet_filter, config.diet_name);
        const RecipeImportResult result = import_recipes_file(foods, csv);
        out << import_summary(result) << "\n";
        for (const QString& name : result.added) out << "  + " << name << "\n";
        for (const QString& name : result.skipped) out << "  = " << name << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "No s'ha importat res. " << error_text(e) << "\n";
        return 1;
    }
}
