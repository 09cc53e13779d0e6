#pragma once
// What can go wrong with the users, their passwords, keys and sealed files.
// The accounts layer raises AccountError with one of these and the values its
// sentence needs; the launcher's screens say the sentence
// (launcher/screens/failure_sentences.h).
#include "common/error_kinds.h"

enum class AccountFailure {
    UsersDbInUse,            // the users' database, the library's words
    UsersDbDamaged,          // the users' database, the library's words
    UsersDbUnreadable,       // the users' database, the library's words
    FolderNotMoved,          // from, to, the system's reason
    InvalidUserId,
    PasswordNotDerived,
    NameTooShort,
    PasswordTooShort,        // the least number of characters
    NameTaken,
    FolderNotCreated,        // the folder, the system's reason
    UserGone,
    DeactivationPending,     // the user has a session waiting to be taken back
    ArchiveExists,           // the archive folder's name
    FileNotWritten,          // the file, the system's reason
    FileNotRead,             // the file, the system's reason
    SealedFileRefused,       // the sealed file's name
    CryptoUnavailable,
    KeyMemory,               // no memory to derive the key of a password
    HashMemory,              // no memory to hash a password
    FolderSealedByOther,     // the user's name
    UserChangedWhileSealing, // the user's name
    KeyNotFound,             // the user's name
    DataKeyUnusable,         // the user's name: the key row is missing or not active
    DataKeyNotFound,         // the user's name
    PasswordChangeNeedsLogin,
    RecoveryNeedsLogin,
    // Refusals handed back to the login (Unlock::refusal), not thrown:
    WrongPassword,
    WrongRecoveryCode,
    NoRecoveryCode,          // the user's name
    LoginWaiting,            // seconds to wait before the next attempt
    NextAttemptWaits,        // seconds the next attempt will wait (follows a refusal)
    // What became of a deactivation cut short (finish_deactivations), not thrown:
    DeactivationUndone,      // the user's name
    DeactivationFinished,    // the user's name
};

using AccountError = KindError<AccountFailure>;
