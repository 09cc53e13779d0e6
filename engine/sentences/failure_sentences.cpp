/*
 * Turns each failure kind of four lower-layer error types into the sentence the person reads. It
 * fills the %n placeholders from the failure's string values by position, and a missing value
 * becomes empty text rather than an error. install_engine_sentences registers the four functions
 * as the error classes' tellers, after installing the shared layers' sentences. Each translate
 * call's context string is what Qt's translation files key on, so changing one detaches its
 * existing translations.
 */
#include "engine/sentences/failure_sentences.h"

#include "common/common_sentences.h"

#include <QCoreApplication>

namespace {

// The value `index` of a failure, empty when it was not given.
QString at(const QStringList& values, int index) { return values.value(index); }

// A refused line of a recipes file: "Línia <n>: <why>".
QString on_line(const QStringList& values, const QString& why)
{
    // Value 0 is the line number for every line-prefixed import failure, so each reason's own
    // values start at index 1.
    return QCoreApplication::translate("RecipeImport", "Línia %1: %2").arg(at(values, 0), why);
}

}  // namespace

// Value 0 carries the database path, the refused date or the refused number, depending on the
// kind. SameDay and SameWeek use no values.
QString store_sentence(StoreFailure failure, const QStringList& v)
{
    switch (failure) {
    case StoreFailure::DatabaseMissing:
        return QCoreApplication::translate("AppRepository", "No existeix la base de dades %1.").arg(at(v, 0));
    case StoreFailure::NotPersonalDatabase:
        return QCoreApplication::translate("AppRepository", "%1 no és una base de dades personal del programa.").arg(at(v, 0));
    case StoreFailure::NotChecked:
        return QCoreApplication::translate("AppRepository", "No s'ha pogut comprovar la base de dades: %1").arg(at(v, 0));
    case StoreFailure::Damaged:
        return QCoreApplication::translate("AppRepository", "La base de dades està malmesa (%1).").arg(at(v, 0));
    case StoreFailure::SameDay:
        return QCoreApplication::translate("AppRepository", "El dia d'origen i el de destí són el mateix.");
    case StoreFailure::SameWeek:
        return QCoreApplication::translate("AppRepository", "La setmana d'origen i la de destí són la mateixa.");
    case StoreFailure::InvalidDate:
        return QCoreApplication::translate("StoreRows", "La data «%1» no és vàlida: cal escriure-la com AAAA-MM-DD.").arg(at(v, 0));
    case StoreFailure::NotFinite:
        return QCoreApplication::translate("StoreRows", "No es pot guardar una quantitat que no és un número finit (%1).").arg(at(v, 0));
    }
    // Reached only for a value outside the named enumerators. Having no default label lets the
    // compiler warn when a new enumerator is left unhandled.
    return QString();
}

QString food_sentence(FoodFailure failure, const QStringList& v)
{
    switch (failure) {
    case FoodFailure::InvalidDietFilter:
        return QCoreApplication::translate("FoodRepository", "diet_filter del cartutx no és vàlid.");
    case FoodFailure::PortionNotNumber:
        // Two forms: with no values, the plain sentence; with one, the refused text is appended
        // after a colon.
        return v.isEmpty() ? QCoreApplication::translate("FoodRepository", "La ració habitual ha de ser un número.")
                           : QCoreApplication::translate("FoodRepository", "La ració habitual ha de ser un número: %1").arg(at(v, 0));
    case FoodFailure::FoodNameMissing:
        return QCoreApplication::translate("OwnFoods", "Escriu el nom de l'aliment.");
    case FoodFailure::NegativeKcal:
        return QCoreApplication::translate("OwnFoods", "kcal no pot ser negatiu.");
    case FoodFailure::NegativeNutrients:
        return QCoreApplication::translate("OwnFoods", "Els nutrients no poden ser negatius.");
    case FoodFailure::PortionNotPositive:
        return QCoreApplication::translate("OwnFoods", "La ració ha de ser un nombre de grams més gran que 0.");
    case FoodFailure::OwnFoodGone:
        return QCoreApplication::translate("OwnFoods", "Aquest aliment ja no existeix.");
    case FoodFailure::RecipeNameMissing:
        return QCoreApplication::translate("OwnFoods", "Escriu el nom de la recepta.");
    case FoodFailure::ServingsNotPositive:
        return QCoreApplication::translate("OwnFoods", "El nombre de racions ha de ser més gran que 0.");
    case FoodFailure::RecipeEmpty:
        return QCoreApplication::translate("OwnFoods", "La recepta no té cap aliment.");
    case FoodFailure::IngredientWithoutCode:
        return QCoreApplication::translate("OwnFoods", "Hi ha un aliment sense codi.");
    case FoodFailure::RecipeInRecipe:
        return QCoreApplication::translate("OwnFoods", "Una recepta no pot tenir una altra recepta com a ingredient.");
    case FoodFailure::IngredientGramsNotPositive:
        // Value 0 is the ingredient's name.
        return QCoreApplication::translate("OwnFoods", "Els grams de «%1» han de ser més grans que 0.").arg(at(v, 0));
    case FoodFailure::RecipeNameTaken:
        return QCoreApplication::translate("OwnFoods", "Ja hi ha una recepta que es diu «%1».").arg(at(v, 0));
    case FoodFailure::RecipeGone:
        return QCoreApplication::translate("OwnFoods", "Aquesta recepta ja no existeix.");
    case FoodFailure::ImportOpenQuote:
        return on_line(v, QCoreApplication::translate("RecipeImport", "hi ha unes cometes que no es tanquen"));
    case FoodFailure::ImportFieldCount:
        // Value 1 is the number of fields found. Values {"7", "3"} read "Línia 7: s'esperaven 4
        // camps (recepta;racions;aliment;grams) i n'hi ha 3".
        return on_line(v, QCoreApplication::translate("RecipeImport", "s'esperaven 4 camps (recepta;racions;aliment;grams) i n'hi ha %1")
                              .arg(at(v, 1)));
    case FoodFailure::ImportNameMissing:
        return on_line(v, QCoreApplication::translate("RecipeImport", "falta el nom de la recepta"));
    case FoodFailure::ImportServingsInvalid:
        return on_line(v, QCoreApplication::translate("RecipeImport", "les racions «%1» no són un nombre més gran que 0").arg(at(v, 1)));
    case FoodFailure::ImportFoodMissing:
        return on_line(v, QCoreApplication::translate("RecipeImport", "falta l'aliment"));
    case FoodFailure::ImportGramsInvalid:
        return on_line(v, QCoreApplication::translate("RecipeImport", "els grams «%1» no són un nombre més gran que 0").arg(at(v, 1)));
    case FoodFailure::ImportFoodAmbiguous:
        // Value 1 is how many foods share the name, and value 2 is the name itself.
        return on_line(v, QCoreApplication::translate("RecipeImport", "hi ha %1 aliments que es diuen «%2»: escriu-ne el codi")
                              .arg(at(v, 1), at(v, 2)));
    case FoodFailure::ImportFoodUnknown:
        return on_line(v, QCoreApplication::translate("RecipeImport", "l'aliment «%1» no és ni un codi ni el nom català d'un aliment del "
                                                                      "cartutx o dels teus aliments propis")
                              .arg(at(v, 1)));
    case FoodFailure::ImportServingsDiffer:
        // Value 1 is the recipe, value 2 its servings on the earlier line, value 3 that line's
        // number, and value 4 the servings written on this line.
        return on_line(v, QCoreApplication::translate("RecipeImport", "la recepta «%1» té %2 racions a la línia %3 i aquí en diu %4")
                              .arg(at(v, 1), at(v, 2), at(v, 3), at(v, 4)));
    case FoodFailure::ImportRecipeRefused:
        // Value 1 is already a finished reason, so it follows the line prefix untranslated.
        return on_line(v, at(v, 1));
    case FoodFailure::ImportNoRecipe:
        // ImportNoRecipe and ImportUnreadable concern the whole file, so neither gets a line
        // prefix. For ImportUnreadable, value 0 is the file and value 1 the reason.
        return QCoreApplication::translate("RecipeImport", "El fitxer no té cap recepta.");
    case FoodFailure::ImportUnreadable:
        return QCoreApplication::translate("RecipeImport", "No es pot llegir %1: %2").arg(at(v, 0), at(v, 1));
    }
    return QString();
}

// No menu failure carries values, so the list is never read.
QString menu_sentence(MenuFailure failure, const QStringList&)
{
    switch (failure) {
    case MenuFailure::InvalidMealCount:
        return QCoreApplication::translate("MenuGenerator", "Nombre d'àpats no vàlid.");
    case MenuFailure::DistributionNotWhole:
        return QCoreApplication::translate("MenuGenerator", "La distribució dels àpats ha de sumar 100%.");
    case MenuFailure::NoBreakfast:
        return QCoreApplication::translate("MenuGenerator", "No s'ha pogut construir l'esmorzar.");
    case MenuFailure::NoSnack:
        return QCoreApplication::translate("MenuGenerator", "No s'ha pogut construir l'àpat intermedi.");
    case MenuFailure::NoProteinFamily:
        return QCoreApplication::translate("MenuGenerator",
                                           "El cartutx no té cap família proteica disponible per construir el dinar o el sopar.");
    case MenuFailure::NoMainMeal:
        return QCoreApplication::translate("MenuGenerator", "No s'ha pogut construir el dinar o el sopar.");
    }
    return QString();
}

QString cartridge_sentence(CartridgeFailure failure, const QStringList& v)
{
    // Every cartridge failure except NotFound and Several is worded as "Cartutx incorrecte: "
    // followed by its reason.
    const auto incorrect = [](const QString& why) {
        return QCoreApplication::translate("CartridgeConfig", "Cartutx incorrecte: %1").arg(why);
    };
    switch (failure) {
    case CartridgeFailure::NotFound:
        return QCoreApplication::translate("CartridgeConfig", "No s'ha trobat cap CARTUTX_*.db a la carpeta del programa.");
    case CartridgeFailure::Several:
        return QCoreApplication::translate("CartridgeConfig", "Hi ha més d'un fitxer CARTUTX_*.db a la carpeta del programa. "
                                                              "Deixa-hi només el cartutx que vulguis fer servir.");
    case CartridgeFailure::DietNameMissing:
        return incorrect(QCoreApplication::translate("CartridgeConfig", "Falta diet_name al cartutx."));
    case CartridgeFailure::InvalidDietFilter:
        // Reuses the food layer's sentence so both places read alike. It passes empty values
        // because that case reads none.
        return incorrect(food_sentence(FoodFailure::InvalidDietFilter, {}));
    case CartridgeFailure::FilterColumnMissing:
        return incorrect(QCoreApplication::translate("CartridgeConfig", "El cartutx diu que ha d'usar %1, però aquesta columna no existeix.")
                             .arg(at(v, 0)));
    case CartridgeFailure::Refused:
        return incorrect(at(v, 0));
    }
    return QString();
}

void install_engine_sentences()
{
    // The common sentences go in first, then the teller of each of the engine's four error types.
    install_common_sentences();
    StoreError::install_teller(&store_sentence);
    FoodError::install_teller(&food_sentence);
    MenuError::install_teller(&menu_sentence);
    CartridgeError::install_teller(&cartridge_sentence);
}
