/*
 * Turns any exception into a LibraryError that carries a sentence a person can act on, the
 * failure's kind, and the exception's own text as detail. A LibraryError is returned unchanged. An
 * AppError keeps its message and kind and has no detail. SQLite errors get a sentence chosen by
 * result code, and memory and all other failures get fixed sentences. error_detail gives the same
 * detail without building the error.
 */
#include "common/library_error.h"

#include <QCoreApplication>

#include <SQLiteCpp/Exception.h>

#include <new>

namespace {

// What a person can do about each family of SQLite result codes.
QString sqlite_sentence(int code)
{
    // Extended result codes keep the primary code in their low byte: 266 & 0xff is 10, so 266 gets
    // the disk sentence.
    switch (code & 0xff) {
    case 26:  // SQLITE_NOTADB
        return QCoreApplication::translate("LibraryError", "El fitxer no és una base de dades que es pugui llegir (potser està a mig copiar o és "
                              "un altre tipus de fitxer). Torna'l a copiar o treu-lo de la carpeta.");
    case 11:  // SQLITE_CORRUPT
        return QCoreApplication::translate("LibraryError", "El fitxer de dades està malmès. Restaura'n una còpia de seguretat.");
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return QCoreApplication::translate("LibraryError", "Un altre programa està fent servir el fitxer de dades. Tanca'l i torna-ho a provar.");
    case 3:   // SQLITE_PERM
    case 8:   // SQLITE_READONLY
    case 14:  // SQLITE_CANTOPEN
    case 23:  // SQLITE_AUTH
        return QCoreApplication::translate("LibraryError", "No es pot obrir o escriure el fitxer de dades. Comprova que la carpeta sigui teva i "
                              "que els permisos deixin escriure-hi.");
    case 13:  // SQLITE_FULL
        return QCoreApplication::translate("LibraryError", "El disc és ple. Allibera espai i torna-ho a provar.");
    case 10:  // SQLITE_IOERR
        return QCoreApplication::translate("LibraryError", "No s'ha pogut llegir o escriure al disc. Comprova que hi hagi espai lliure i que el disc "
                              "estigui connectat, i torna-ho a provar.");
    case 9:   // SQLITE_INTERRUPT
        return QCoreApplication::translate("LibraryError", "La lectura del fitxer de dades ha trigat massa i s'ha aturat. Torna-ho a provar.");
    // Any code not listed above gets the generic sentence that points to a backup.
    default:
        return QCoreApplication::translate("LibraryError", "El fitxer de dades no s'ha pogut fer servir. Torna-ho a provar; si torna a passar, "
                              "restaura'n una còpia de seguretat.");
    }
}

}  // namespace

LibraryError as_person_error(const std::exception& e)
{
    // A LibraryError is returned as a copy, with its sentence, kind and detail unchanged.
    if (auto told = dynamic_cast<const LibraryError*>(&e)) return *told;
    if (auto app = dynamic_cast<const AppError*>(&e)) return LibraryError(app->message(), app->kind(), QString());
    // The exception's own text is kept as detail for the log, while the person sees only the
    // chosen sentence.
    const QString original = QString::fromUtf8(e.what());
    if (auto sqlite = dynamic_cast<const SQLite::Exception*>(&e))
        return LibraryError(sqlite_sentence(sqlite->getErrorCode()), error_kind(e), original);
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return LibraryError(QCoreApplication::translate("LibraryError", "No hi ha prou memòria. Tanca altres programes i torna-ho a provar."),
                            error_kind(e), original);
    return LibraryError(QCoreApplication::translate("LibraryError", "Hi ha hagut un error inesperat. Torna-ho a provar; si torna a passar, reinicia "
                                       "l'ordinador."),
                        error_kind(e), original);
}

QString error_detail(const std::exception& e)
{
    if (auto told = dynamic_cast<const LibraryError*>(&e)) return told->detail();
    // An AppError's message is already the person's text, so it has no separate detail, matching
    // the empty detail as_person_error gives it.
    if (dynamic_cast<const AppError*>(&e)) return QString();
    return QString::fromUtf8(e.what());
}

