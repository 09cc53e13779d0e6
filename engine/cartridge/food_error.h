#pragma once
// What can go wrong with the foods: the catalogue's settings, the person's
// own foods and recipes, and a file of recipes being imported. The layer
// raises FoodError with one of these and the values its sentence needs; the
// engine's windows and tools say the sentence
// (engine/sentences/failure_sentences.h).
#include "common/error_kinds.h"

enum class FoodFailure {
    InvalidDietFilter,
    PortionNotNumber,            // the text typed (empty when it was not text)
    // Own foods and recipes
    FoodNameMissing,
    NegativeKcal,
    NegativeNutrients,
    PortionNotPositive,
    OwnFoodGone,
    RecipeNameMissing,
    ServingsNotPositive,
    RecipeEmpty,
    IngredientWithoutCode,
    RecipeInRecipe,
    IngredientGramsNotPositive,  // the ingredient's name
    RecipeNameTaken,             // the recipe's name
    RecipeGone,
    // A file of recipes: each line refusal names the line first
    ImportOpenQuote,             // line
    ImportFieldCount,            // line, the number of fields found
    ImportNameMissing,           // line
    ImportServingsInvalid,       // line, the text
    ImportFoodMissing,           // line
    ImportGramsInvalid,          // line, the text
    ImportFoodAmbiguous,         // line, how many foods share the name, the name
    ImportFoodUnknown,           // line, the text
    ImportServingsDiffer,        // line, the recipe, its servings, the line that set them, the servings here
    ImportRecipeRefused,         // line, the recipe's own refusal as the person reads it
    ImportNoRecipe,
    ImportUnreadable,            // the file, the system's reason
};

using FoodError = KindError<FoodFailure>;
