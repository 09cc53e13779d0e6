#pragma once
// What can go wrong handing a person's data in and out of MOTOR, reading a
// cartridge or starting the engine. The hand-over raises HandoverError with one
// of these and the values its sentence needs; the launcher's screens say the
// sentence (launcher/screens/failure_sentences.h).
#include "common/error_kinds.h"

enum class HandoverFailure {
    EngineMissing,          // the engine's file name
    EngineNotStarted,       // the engine's path, the system's reason
    EngineRunningFor,       // the name of the person whose session is open
    EngineRunning,          // nobody known holds the open session
    WorkFolderNotDeleted,   // the folder
    SessionNotSavedInUse,   // whose session, why it could not be saved (a sentence)
    SessionNotSaved,        // whose session, why it could not be saved (a sentence)
    PasswordNeeded,         // the user's name
    DatabaseNotSound,       // the database's file name, the check's words
    DatabaseNotPrepared,    // why (a sentence)
    UserDataNotPrepared,    // the user's name, why (a sentence)
    CartridgeMissing,       // the cartridge's path
    CartridgeNotSound,      // the cartridge failed SQLite's integrity check
    CartridgeTablesMissing,
    CartridgeNoDietName,
    CartridgeNoDietFilter,
    CartridgeNoColumn,      // the column its diet filter names
    CartridgeCopyDiffers,
    // Told, not thrown: the cartridges' folder is missing (scan_cartutxos).
    CartridgeFolderMissing, // the folder
    // Told, not thrown: what became of a session left in MOTOR (recover_stale_session).
    StaleUsersUnreadable,   // why the users' list could not be read (a sentence)
    StaleUnknown,
    StaleEngineOpen,        // the user's name
    StaleSealedWaits,       // the user's name
    StaleNotRecovered,      // the user's name, why (a sentence)
    StaleKeptAside,         // the user's name, where MOTOR's content went
    StaleNothingNew,        // the user's name
    StaleRecovered,         // the user's name
    // Told, not thrown: why MOTOR was left as it was after a new user (clear_motor_after_new_user).
    MotorLeftEngineOpen,
    MotorLeftPending,       // whose data waits there
    MotorLeftOldData,
};

using HandoverError = KindError<HandoverFailure>;
