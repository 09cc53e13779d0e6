#pragma once
// Why the automatic menu could not be made. The generator raises MenuError
// with one of these; the engine's windows and tools say the sentence
// (engine/sentences/failure_sentences.h).
#include "common/error_kinds.h"

enum class MenuFailure {
    InvalidMealCount,
    DistributionNotWhole,  // the meals' shares do not add up to 100 %
    NoBreakfast,
    NoSnack,
    NoProteinFamily,       // no protein family left for lunch or dinner
    NoMainMeal,
};

using MenuError = KindError<MenuFailure>;
