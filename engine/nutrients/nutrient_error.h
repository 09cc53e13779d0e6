#pragma once
// What can go wrong with the nutrients: a limit typed as something else than
// a number, a cartridge without a nutrient's column. Raised as NutrientError;
// the engine's windows say the sentence (engine/sentences/failure_sentences.h).
#include "common/error_kinds.h"

enum class NutrientFailure {
    LimitNotNumber,
    ColumnMissing,  // the column
};

using NutrientError = KindError<NutrientFailure>;
