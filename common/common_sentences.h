#pragma once
// The sentences of the shared lower layers: file helpers, checked database
// copies and the cartridge checks raise failures by kind, and both programs
// (and the tools) install these once, through their own sentence installers.
#include "common/cartridge_check.h"
#include "common/file_error.h"

#include <QString>

QString file_sentence(FileFailure failure, const QStringList& values);
QString database_copy_sentence(DatabaseCopyFailure failure, const QStringList& values);
QString cartridge_check_sentence(CartridgeCheckFailure failure, const QStringList& values);

// Makes FileError, DatabaseCopyError and CartridgeCheckError read as the
// sentences above.
void install_common_sentences();
