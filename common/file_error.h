#pragma once
// What can go wrong with files and with the checked copies of databases. The
// file helpers (file_util) and the database copies (sqlite_copy) raise these
// with the values the sentence needs; the program that shows them installs
// the sentences (common/common_sentences.h).
#include "common/error_kinds.h"

enum class FileFailure {
    NotMadePrivate,     // the path, the system's reason
    FolderNotCreated,   // the folder, the system's reason
    NotRemoved,         // the path, the system's reason
    FolderNotRead,      // the folder, the system's reason
    NotReplaced,        // the file replaced, the system's reason
    NotCopied,          // the source, the system's reason
    CopyNotCompleted,   // the source, the system's reason
    NotWritten,         // the file, the system's reason
    NotRead,            // the file, the system's reason
    SourceIsLink,       // the source
    DestinationIsLink,  // the destination folder
};

using FileError = KindError<FileFailure>;

enum class DatabaseCopyFailure {
    InUse,           // the database's name, SQLite's words
    NotChecked,      // the database's name, what stopped the check
    NoWorkFolder,    // the folder, the system's reason
    NotCopied,       // the database's name, the reason as the person reads it
    CopyDamaged,     // the database's name, what the check found
    SourceDamaged,   // the database's name, what the check found
    SourceMissing,   // the path
};

using DatabaseCopyError = KindError<DatabaseCopyFailure>;
