/*
 * Turns account and handover failures into the Catalan sentences a person reads. Each failure
 * comes as an enum value plus a list of positional strings (paths, names, seconds, library
 * messages); the two teller functions pick a sentence per value and fill its %-markers from that
 * list. Every sentence goes through QCoreApplication::translate under a context, so a translation
 * file can replace the Catalan text. install_failure_sentences registers both tellers with the
 * error types, after the common sentences, so later error texts are built from here.
 */
#include "launcher/screens/failure_sentences.h"

#include "common/common_sentences.h"

#include <QCoreApplication>

namespace {

// The value `index` of a failure, empty when it was not given.
QString at(const QStringList& values, int index) { return values.value(index); }

// Picks the singular only for the exact text "1": "1" gives "1 segon", "30" gives "30 segons". The
// test is on the string, so "01" would take the plural form.
QString seconds_text(const QString& seconds)
{
    return seconds == QLatin1String("1") ? QCoreApplication::translate("Vault", "1 segon")
                                         : QCoreApplication::translate("Vault", "%1 segons").arg(seconds);
}

}  // namespace

// Each case reads just the indices its sentence needs from `v`, in the order the markers appear;
// cases with no markers ignore `v` entirely.
QString account_sentence(AccountFailure failure, const QStringList& v)
{
    switch (failure) {
    case AccountFailure::UsersDbInUse:
        // The two-argument arg fills %1 and %2 in one pass, so a path or library message that
        // itself contains "%2" is left as written rather than substituted again.
        return QCoreApplication::translate("UserStore", "La base de dades d'usuaris (%1) està en ús per un altre programa:\n%2")
            .arg(at(v, 0), at(v, 1));
    case AccountFailure::UsersDbDamaged:
        return QCoreApplication::translate("UserStore", "La base de dades d'usuaris (%1) està malmesa i no es pot llegir:\n%2")
            .arg(at(v, 0), at(v, 1));
    case AccountFailure::UsersDbUnreadable:
        return QCoreApplication::translate("UserStore", "No es pot llegir la base de dades d'usuaris (%1):\n%2")
            .arg(at(v, 0), at(v, 1));
    case AccountFailure::FolderNotMoved:
        // Three values: the folder moved, where it was going, and the reason it failed.
        return QCoreApplication::translate("UserStore", "No s'ha pogut moure %1 a %2: %3").arg(at(v, 0), at(v, 1), at(v, 2));
    case AccountFailure::InvalidUserId:
        return QCoreApplication::translate("UserStore", "Identificador d'usuari no vàlid.");
    case AccountFailure::PasswordNotDerived:
        return QCoreApplication::translate("UserStore", "No s'ha pogut calcular la contrasenya.");
    case AccountFailure::NameTooShort:
        return QCoreApplication::translate("UserStore", "El nom ha de tenir almenys 2 caràcters.");
    case AccountFailure::PasswordTooShort:
        // Value 0 is the minimum length as text, so "8" reads "almenys 8 caràcters".
        return QCoreApplication::translate("UserStore", "La contrasenya ha de tenir almenys %1 caràcters.").arg(at(v, 0));
    case AccountFailure::NameTaken:
        return QCoreApplication::translate("UserStore", "Ja existeix un usuari amb aquest nom.");
    case AccountFailure::FolderNotCreated:
        return QCoreApplication::translate("UserStore", "No s'ha pogut crear la carpeta %1: %2").arg(at(v, 0), at(v, 1));
    case AccountFailure::UserGone:
        return QCoreApplication::translate("UserStore", "Aquest usuari ja no existeix.");
    // Fixed text with no values: the person is told to let the pending session be recovered before
    // the account is deactivated.
    case AccountFailure::DeactivationPending:
        return QCoreApplication::translate("UserStore", "Aquest usuari té una sessió pendent. Obre Branvel i deixa que recuperi/guardi "
                                                        "les dades abans de donar-lo de baixa.");
    case AccountFailure::ArchiveExists:
        return QCoreApplication::translate("UserStore", "Ja existeix la carpeta de baixa: %1").arg(at(v, 0));
    case AccountFailure::FileNotWritten:
        // These two share the "SealedFile" context with the next cases, so their translations are
        // looked up under that context rather than "UserStore".
        return QCoreApplication::translate("SealedFile", "No s'ha pogut escriure %1: %2").arg(at(v, 0), at(v, 1));
    case AccountFailure::FileNotRead:
        return QCoreApplication::translate("SealedFile", "No s'ha pogut llegir %1: %2").arg(at(v, 0), at(v, 1));
    // Value 0 is the sealed file; the sentence states that nothing of it was read.
    case AccountFailure::SealedFileRefused:
        return QCoreApplication::translate("SealedFile", "El fitxer xifrat %1 ha estat modificat, està incomplet o no és d'aquest usuari: "
                                                         "no se n'ha llegit res.")
            .arg(at(v, 0));
    case AccountFailure::CryptoUnavailable:
        return QCoreApplication::translate("SealedFile", "No s'ha pogut iniciar la biblioteca de xifratge.");
    case AccountFailure::KeyMemory:
        return QCoreApplication::translate("Vault", "No hi ha prou memòria per calcular la clau de la contrasenya.");
    case AccountFailure::HashMemory:
        return QCoreApplication::translate("Vault", "No hi ha prou memòria per calcular la contrasenya.");
    case AccountFailure::FolderSealedByOther:
        // Value 0 names the person whose folder already holds data this account cannot open.
        return QCoreApplication::translate("Vault", "La carpeta de %1 ja conté dades xifrades que aquest compte no pot obrir. "
                                                    "No s'hi ha tocat res.")
            .arg(at(v, 0));
    case AccountFailure::UserChangedWhileSealing:
        return QCoreApplication::translate("Vault", "L'usuari %1 ha canviat mentre es xifraven les seves dades.").arg(at(v, 0));
    case AccountFailure::KeyNotFound:
        return QCoreApplication::translate("Vault", "No s'ha trobat la clau de %1.").arg(at(v, 0));
    case AccountFailure::DataKeyUnusable:
        return QCoreApplication::translate("Vault", "No es troba la clau de les dades de %1: no es poden obrir.").arg(at(v, 0));
    case AccountFailure::DataKeyNotFound:
        return QCoreApplication::translate("Vault", "No es troba la clau de les dades de %1.").arg(at(v, 0));
    case AccountFailure::PasswordChangeNeedsLogin:
        return QCoreApplication::translate("Vault", "Cal entrar amb la contrasenya actual per poder-la canviar.");
    case AccountFailure::RecoveryNeedsLogin:
        return QCoreApplication::translate("Vault", "Cal entrar amb la contrasenya per fer un codi de recuperació.");
    case AccountFailure::DeactivationUndone:
        return QCoreApplication::translate("UserStore", "La baixa de %1 no es va acabar i s'ha desfet.").arg(at(v, 0));
    case AccountFailure::DeactivationFinished:
        return QCoreApplication::translate("UserStore", "S'ha acabat la baixa de %1.").arg(at(v, 0));
    case AccountFailure::WrongPassword:
        return QCoreApplication::translate("Vault", "Contrasenya incorrecta.");
    case AccountFailure::WrongRecoveryCode:
        return QCoreApplication::translate("Vault", "El codi de recuperació no és correcte.");
    case AccountFailure::NoRecoveryCode:
        return QCoreApplication::translate("Vault", "%1 encara no té cap codi de recuperació. Entra amb la contrasenya i desa el "
                                                    "kit de recuperació quan se't mostri.")
            .arg(at(v, 0));
    // Value 0 is the wait in seconds as text, passed through seconds_text: "1" gives "Espera 1
    // segon", "12" gives "Espera 12 segons".
    case AccountFailure::LoginWaiting:
        return QCoreApplication::translate("Vault", "Massa intents fallits. Espera %1 abans de tornar-ho a provar.")
            .arg(seconds_text(at(v, 0)));
    // Begins with two newlines, so when it is placed after another sentence it reads as a separate
    // paragraph.
    case AccountFailure::NextAttemptWaits:
        return QCoreApplication::translate("Vault", "\n\nPer seguretat, el pròxim intent haurà d'esperar %1.")
            .arg(seconds_text(at(v, 0)));
    }
    // Reached only for a value no case lists, for example an integer cast to the enum; the result
    // is then an empty string.
    return QString();
}

QString handover_sentence(HandoverFailure failure, const QStringList& v)
{
    switch (failure) {
    // The Windows build names a batch script and the other builds a shell script; in both, value 0
    // is the engine's file name under MOTOR.
    case HandoverFailure::EngineMissing:
#ifdef Q_OS_WIN
        return QCoreApplication::translate("Motor", "No s'ha trobat MOTOR/%1. Executa FER_EXES_BRANVEL.bat per reconstruir els dos EXE.")
            .arg(at(v, 0));
#else
        // This build has no Windows script: the two programs are rebuilt and laid
        // out again by the project's own build script.
        return QCoreApplication::translate("Motor", "No s'ha trobat MOTOR/%1. Executa ./scripts/run.sh a la carpeta del codi font per "
                                                    "reconstruir els dos programes.")
            .arg(at(v, 0));
#endif
    // Value 0 is the program that could not be started, value 1 the reason.
    case HandoverFailure::EngineNotStarted:
        return QCoreApplication::translate("Motor", "No s'ha pogut engegar %1: %2").arg(at(v, 0), at(v, 1));
    // The single-argument arg replaces every %1, so both mentions of the person get the same name.
    case HandoverFailure::EngineRunningFor:
        return QCoreApplication::translate("Workspace", "BRANVEL ja és obert amb la sessió de %1: ara és al davant de tot.\n\n"
                                                        "Abans d'obrir-lo per a una altra persona, %1 l'ha de tancar des de la seva finestra "
                                                        "(les dades es guarden en tancar-lo).")
            .arg(at(v, 0));
    case HandoverFailure::EngineRunning:
        return QCoreApplication::translate("Workspace", "BRANVEL ja és obert en aquest ordinador: ara és al davant de tot.\n\n"
                                                        "Tanca'l des de la seva finestra (les dades es guarden en tancar-lo) i torna-ho a provar.");
    case HandoverFailure::WorkFolderNotDeleted:
        return QCoreApplication::translate("Workspace", "No s'ha pogut esborrar %1").arg(at(v, 0));
    // Both failures share one sentence; only its third marker differs, chosen by comparing
    // `failure`: in use asks to close the program holding the files, otherwise to check disk space
    // and that USUARIS is writable.
    case HandoverFailure::SessionNotSavedInUse:
    case HandoverFailure::SessionNotSaved:
        return QCoreApplication::translate("Workspace", "Les dades de la sessió anterior de %1 encara són a la carpeta MOTOR i no "
                                                        "s'han pogut guardar a la seva carpeta:\n%2\n\nNo s'obrirà cap sessió fins "
                                                        "que estiguin guardades. %3")
            .arg(at(v, 0), at(v, 1),
                 failure == HandoverFailure::SessionNotSavedInUse
                     ? QCoreApplication::translate("Workspace", "Tanca el programa que fa servir aquests fitxers i "
                                                                "torna-ho a provar.")
                     : QCoreApplication::translate("Workspace", "Comprova que hi hagi espai al disc i que la carpeta "
                                                                "USUARIS es pugui escriure, i torna-ho a provar."));
    // %1 appears twice and both are filled with the name in value 0.
    case HandoverFailure::PasswordNeeded:
        return QCoreApplication::translate("SealedWorkspace", "Les dades de %1 es guarden xifrades: cal que %1 entri amb la seva contrasenya "
                                                              "perquè es puguin obrir o guardar.")
            .arg(at(v, 0));
    case HandoverFailure::DatabaseNotSound:
        return QCoreApplication::translate("SealedWorkspace", "La base %1 no és correcta: %2").arg(at(v, 0), at(v, 1));
    case HandoverFailure::DatabaseNotPrepared:
        return QCoreApplication::translate("HandinIdentity", "No s'ha pogut preparar la base de dades per a BRANVEL. %1").arg(at(v, 0));
    case HandoverFailure::UserDataNotPrepared:
        return QCoreApplication::translate("HandinIdentity", "No s'han pogut preparar les dades de %1 per a BRANVEL. %2")
            .arg(at(v, 0), at(v, 1));
    // The cartridge sentences below take at most one value (a path or a column name); several are
    // short lowercase phrases with no markers.
    case HandoverFailure::CartridgeMissing:
        return QCoreApplication::translate("CartutxCatalogue", "No existeix el fitxer: %1").arg(at(v, 0));
    case HandoverFailure::CartridgeNotSound:
        return QCoreApplication::translate("CartutxCatalogue", "integrity_check no és OK");
    case HandoverFailure::CartridgeTablesMissing:
        return QCoreApplication::translate("CartutxCatalogue", "falten les taules cartutx_meta/alimentos");
    case HandoverFailure::CartridgeNoDietName:
        return QCoreApplication::translate("CartutxCatalogue", "falta diet_name");
    case HandoverFailure::CartridgeNoDietFilter:
        return QCoreApplication::translate("CartutxCatalogue", "falta diet_filter");
    case HandoverFailure::CartridgeNoColumn:
        return QCoreApplication::translate("CartutxCatalogue", "no existeix la columna %1").arg(at(v, 0));
    case HandoverFailure::CartridgeCopyDiffers:
        return QCoreApplication::translate("CartutxCatalogue", "La còpia del cartutx no coincideix amb l'original.");
    case HandoverFailure::CartridgeFolderMissing:
        return QCoreApplication::translate("CartutxCatalogue", "No existeix la carpeta: %1").arg(at(v, 0));
    // Value 0 is the reason the users list could not be read; the data is said to stay in MOTOR
    // until it can be.
    case HandoverFailure::StaleUsersUnreadable:
        return QCoreApplication::translate("Workspace", "Hi ha dades d'una sessió pendent a la carpeta MOTOR, però no s'ha pogut llegir la llista "
                                                        "d'usuaris per saber de qui són: %1\nEs queden on són fins que es pugui.")
            .arg(at(v, 0));
    case HandoverFailure::StaleUnknown:
        return QCoreApplication::translate("Workspace", "S'ha trobat una sessió antiga que no es pot identificar.");
    case HandoverFailure::StaleEngineOpen:
        return QCoreApplication::translate("Workspace", "BRANVEL encara està obert amb les dades de %1. Es guardaran a la seva carpeta quan es tanqui.")
            .arg(at(v, 0));
    // %1 appears twice, both filled with value 0, the person whose sealed data waits in MOTOR.
    case HandoverFailure::StaleSealedWaits:
        return QCoreApplication::translate("Workspace", "Les dades de la sessió anterior de %1 són a la carpeta MOTOR. Es guardaran xifrades a la "
                                                        "seva carpeta quan %1 torni a entrar.")
            .arg(at(v, 0));
    case HandoverFailure::StaleNotRecovered:
        return QCoreApplication::translate("Workspace", "No s'ha pogut recuperar la sessió anterior de %1: %2")
            .arg(at(v, 0), at(v, 1));
    // Value 0 is the person, value 1 where the unexpected MOTOR data was moved aside; her own
    // folder is said to be untouched.
    case HandoverFailure::StaleKeptAside:
        return QCoreApplication::translate("Workspace", "Les dades que hi havia a la carpeta MOTOR no són les que es van lliurar a %1: no s'han "
                                                        "copiat a la seva carpeta, que queda com estava. S'han apartat a %2.")
            .arg(at(v, 0), at(v, 1));
    case HandoverFailure::StaleNothingNew:
        return QCoreApplication::translate("Workspace", "No hi havia dades noves de %1 per recuperar: les seves dades es queden com estaven.")
            .arg(at(v, 0));
    case HandoverFailure::StaleRecovered:
        return QCoreApplication::translate("Workspace", "S'han recuperat les dades pendents de %1.")
            .arg(at(v, 0));
    // These MotorLeft sentences describe why the MOTOR folder was left as it was; only the
    // pending-data case takes a name, in value 0.
    case HandoverFailure::MotorLeftEngineOpen:
        return QCoreApplication::translate("Workspace", "BRANVEL està obert: la carpeta MOTOR no s'ha netejat.");
    case HandoverFailure::MotorLeftPending:
        return QCoreApplication::translate("Workspace", "La carpeta MOTOR encara guarda les dades pendents de %1: no s'han esborrat i es "
                                                        "guardaran a la seva carpeta tan aviat com es pugui.")
            .arg(at(v, 0));
    case HandoverFailure::MotorLeftOldData:
        return QCoreApplication::translate("Workspace", "La carpeta MOTOR guarda dades d'abans dels usuaris que encara no s'han pogut copiar: "
                                                        "no s'han esborrat.");
    }
    // As in account_sentence, an unlisted value yields an empty string.
    return QString();
}

// Registers the common sentences first, then hands each error type a pointer to its teller; these
// are free functions, so the pointers stay valid for the whole run.
void install_failure_sentences()
{
    install_common_sentences();
    AccountError::install_teller(&account_sentence);
    HandoverError::install_teller(&handover_sentence);
}
