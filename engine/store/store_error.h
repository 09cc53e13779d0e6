#pragma once
// What can go wrong in the person's store. The store raises StoreError with
// one of these and the values its sentence needs; the engine's windows and
// tools say the sentence (engine/sentences/failure_sentences.h).
#include "common/error_kinds.h"

enum class StoreFailure {
    DatabaseMissing,      // the database's path
    NotPersonalDatabase,  // the database's path
    NotChecked,           // SQLite's words: the check could not run (in use, no room)
    Damaged,              // SQLite's words
    SameDay,              // a day copied onto itself
    SameWeek,             // a week copied onto itself
    InvalidDate,          // the text given for a date
    NotFinite,            // the amount, written out
};

using StoreError = KindError<StoreFailure>;
