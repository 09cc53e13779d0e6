#pragma once
// What can go wrong writing an export. Raised as ExportError; the window or
// the tool says the sentence (engine/sentences/failure_sentences.h).
#include "common/error_kinds.h"

enum class ExportFailure {
    NotWritten,        // the file, the reason
    FolderNotCreated,  // the folder
    BookNotStarted,    // the spreadsheet file
    BookNotPlaced,     // the spreadsheet file: written, but not renamed into place
};

using ExportError = KindError<ExportFailure>;
