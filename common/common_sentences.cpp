/*
 * Gives the failure kinds of the file helpers, checked database copies and cartridge checks their
 * Catalan sentences: each function switches on the failure and fills the text's placeholders from
 * the values in order, and install_common_sentences registers the three functions as the tellers
 * of their KindError types. A KindError takes its text when it is built, so an error made before
 * installation keeps the number-and-values text.
 */
#include "common/common_sentences.h"

#include <QCoreApplication>

namespace {

// The value `index` of a failure, empty when it was not given.
QString at(const QStringList& values, int index) { return values.value(index); }

}  // namespace

// Every case except the two link ones fills %1 with the first value and %2 with the second, e.g.
// NotRemoved with {"dieta.db", "Permission denied"} gives "No s'ha pogut esborrar dieta.db:
// Permission denied".
QString file_sentence(FileFailure failure, const QStringList& v)
{
    switch (failure) {
    case FileFailure::NotMadePrivate:
        // The first argument is the context the translation catalogue groups these texts under;
        // the Catalan text itself is the lookup key, so rewording it here leaves it untranslated
        // until the catalogue is updated.
        return QCoreApplication::translate("FileUtil", "No s'han pogut canviar els permisos de %1: %2").arg(at(v, 0), at(v, 1));
    case FileFailure::FolderNotCreated:
        return QCoreApplication::translate("FileUtil", "No s'ha pogut crear la carpeta %1: %2").arg(at(v, 0), at(v, 1));
    case FileFailure::NotRemoved:
        return QCoreApplication::translate("FileUtil", "No s'ha pogut esborrar %1: %2").arg(at(v, 0), at(v, 1));
    case FileFailure::FolderNotRead:
        return QCoreApplication::translate("FileUtil", "No s'ha pogut llegir la carpeta %1: %2").arg(at(v, 0), at(v, 1));
    case FileFailure::NotReplaced:
        return QCoreApplication::translate("FileUtil", "No s'ha pogut substituir %1: %2").arg(at(v, 0), at(v, 1));
    case FileFailure::NotCopied:
        return QCoreApplication::translate("FileUtil", "No s'ha pogut copiar %1: %2").arg(at(v, 0), at(v, 1));
    case FileFailure::CopyNotCompleted:
        return QCoreApplication::translate("FileUtil", "No s'ha pogut completar la còpia de %1: %2").arg(at(v, 0), at(v, 1));
    case FileFailure::NotWritten:
        return QCoreApplication::translate("FileUtil", "No s'ha pogut escriure %1: %2").arg(at(v, 0), at(v, 1));
    case FileFailure::NotRead:
        return QCoreApplication::translate("FileUtil", "No s'ha pogut llegir %1: %2").arg(at(v, 0), at(v, 1));
    case FileFailure::SourceIsLink:
        return QCoreApplication::translate("FileUtil", "%1 és un enllaç simbòlic: no se'n copia res.").arg(at(v, 0));
    case FileFailure::DestinationIsLink:
        return QCoreApplication::translate("FileUtil", "La carpeta %1 és un enllaç simbòlic: no s'hi copia res.").arg(at(v, 0));
    }
    // An empty sentence for any failure the switch has no case for.
    return QString();
}

QString database_copy_sentence(DatabaseCopyFailure failure, const QStringList& v)
{
    switch (failure) {
    case DatabaseCopyFailure::InUse:
        return QCoreApplication::translate("SqliteCopy", "La base %1 està en ús per un altre programa i no s'ha pogut comprovar: %2")
            .arg(at(v, 0), at(v, 1));
    case DatabaseCopyFailure::NotChecked:
        return QCoreApplication::translate("SqliteCopy", "No s'ha pogut comprovar la base %1: %2").arg(at(v, 0), at(v, 1));
    case DatabaseCopyFailure::NoWorkFolder:
        return QCoreApplication::translate("SqliteCopy", "No s'ha pogut crear una carpeta temporal a %1: %2").arg(at(v, 0), at(v, 1));
    case DatabaseCopyFailure::NotCopied:
        return QCoreApplication::translate("SqliteCopy", "No s'ha pogut copiar la base %1: %2").arg(at(v, 0), at(v, 1));
    case DatabaseCopyFailure::CopyDamaged:
        return QCoreApplication::translate("SqliteCopy", "La còpia de %1 no és correcta: %2").arg(at(v, 0), at(v, 1));
    case DatabaseCopyFailure::SourceDamaged:
        return QCoreApplication::translate("SqliteCopy", "La base %1 no és correcta: %2").arg(at(v, 0), at(v, 1));
    case DatabaseCopyFailure::SourceMissing:
        return QCoreApplication::translate("SqliteCopy", "No existeix el fitxer: %1").arg(at(v, 0));
    }
    return QString();
}

// The values come in the order the comments of CartridgeCheckFailure give, e.g. FoodTextTooLong
// from check_food_table with {"Alimento", "A012", "200"} names column «Alimento», food «A012» and
// the 200-character bound.
QString cartridge_check_sentence(CartridgeCheckFailure failure, const QStringList& v)
{
    switch (failure) {
    case CartridgeCheckFailure::TableIsView:
        return QCoreApplication::translate("CartridgeCheck", "«%1» és una vista i no una taula.").arg(at(v, 0));
    case CartridgeCheckFailure::TableIsVirtual:
        return QCoreApplication::translate("CartridgeCheck", "«%1» és una taula virtual i no una taula normal.").arg(at(v, 0));
    case CartridgeCheckFailure::HiddenColumn:
        return QCoreApplication::translate("CartridgeCheck", "la taula «%1» té la columna calculada o oculta «%2».").arg(at(v, 0), at(v, 1));
    case CartridgeCheckFailure::HasTriggers:
        return QCoreApplication::translate("CartridgeCheck", "la taula «%1» té disparadors (triggers), com «%2».").arg(at(v, 0), at(v, 1));
    case CartridgeCheckFailure::MetaTextTooLong:
        return QCoreApplication::translate("CartridgeCheck", "el valor de %1 és massa llarg (%2 caràcters; com a màxim %3).")
            .arg(at(v, 0), at(v, 1), at(v, 2));
    case CartridgeCheckFailure::ColumnMissing:
        return QCoreApplication::translate("CartridgeCheck", "a la taula alimentos hi falta la columna %1.").arg(at(v, 0));
    // The only case that uses every value: they are joined with a separator that is itself
    // translatable, and the «» around each name come from check_food_table, e.g. {"«Fibra_g»",
    // "«Coste»"} gives "... les columnes «Fibra_g», «Coste».".
    case CartridgeCheckFailure::ColumnsMissing:
        return QCoreApplication::translate("CartridgeCheck", "a la taula alimentos hi falten les columnes %1.")
            .arg(v.join(QCoreApplication::translate("CartridgeCheck", ", ")));
    // Takes no values.
    case CartridgeCheckFailure::WithoutRowid:
        return QCoreApplication::translate("CartridgeCheck", "la taula alimentos no té rowid (és WITHOUT ROWID).");
    case CartridgeCheckFailure::TooManyFoods:
        return QCoreApplication::translate("CartridgeCheck", "el cartutx té %1 aliments i el màxim és %2.").arg(at(v, 0), at(v, 1));
    case CartridgeCheckFailure::FoodTextTooLong:
        return QCoreApplication::translate("CartridgeCheck", "un valor de la columna «%1» de la taula alimentos (aliment de codi «%2») "
                                                             "passa de %3 caràcters.")
            .arg(at(v, 0), at(v, 1), at(v, 2));
    // The two read failures use the context CartridgeDb, as they come from a cartridge connection;
    // %1 arrives already written with a decimal comma, e.g. "0,05" for a 50 ms budget and "15" for
    // the default one.
    case CartridgeCheckFailure::ReadTooSlow:
        return QCoreApplication::translate("CartridgeDb", "La lectura del cartutx s'ha aturat perquè trigava massa (més de %1 s). "
                                                          "El cartutx pot estar malmès o manipulat: torna'l a demanar a qui te l'ha donat.")
            .arg(at(v, 0));
    case CartridgeCheckFailure::ValueTooBig:
        return QCoreApplication::translate("CartridgeDb", "El cartutx té un valor massa llarg (més de %1 bytes). "
                                                          "El cartutx pot estar malmès o manipulat: torna'l a demanar a qui te l'ha donat.")
            .arg(at(v, 0));
    }
    // All twelve CartridgeCheckFailure kinds return above, so this is reached only for a number
    // cast into the enum that names none of them.
    return QString();
}

// Each program calls this once at start; it only sets the three static tellers, so a second call
// sets the same pointers again.
void install_common_sentences()
{
    FileError::install_teller(&file_sentence);
    DatabaseCopyError::install_teller(&database_copy_sentence);
    CartridgeCheckError::install_teller(&cartridge_check_sentence);
}
