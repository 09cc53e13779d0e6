#pragma once
// The sentences of the launcher's lower layers: the accounts and the hand-over
// raise failures by kind (account_error.h, handover_error.h) and the person
// reads what is written here. Installed once by the launcher when it starts
// (DovedovaApp), after which every such error reads as its sentence.
#include "launcher/accounts/account_error.h"
#include "launcher/handover/handover_error.h"

#include <QString>

QString account_sentence(AccountFailure failure, const QStringList& values);
QString handover_sentence(HandoverFailure failure, const QStringList& values);

// Makes AccountError and HandoverError read as the sentences above, and the
// shared layers' errors as common/common_sentences.h says them.
void install_failure_sentences();
