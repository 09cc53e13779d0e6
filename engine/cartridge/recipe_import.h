#pragma once
// Recipes sent as a text file, one food of a recipe per line:
//   recipe;portions;food;grams
// The food is a code (of the cartridge or one of the person's own foods) or
// the exact Catalan name of one food. The whole file is checked before
// anything is stored: the first bad line refuses the file, naming the line
// and the reason. A recipe whose name is already stored is left as it is, so
// importing the same file again adds nothing. Used by the recipe_import tool
// and by the recipes window alike.
#include <QByteArray>
#include <QString>
#include <QStringList>

class FoodRepository;

struct RecipeImportResult {
    QStringList added;    // names of the recipes stored now
    QStringList skipped;  // names already stored, left as they were
    int lines = 0;        // food lines read
};

// Reads UTF-8 text (a leading byte-order mark is skipped) and stores its
// recipes in the personal database of `foods`. Throws AppError with
// "Línia <n>: <reason>" for a bad line, nothing stored.
RecipeImportResult import_recipes(const FoodRepository& foods, const QByteArray& utf8);
// The same from a file; a file that cannot be read is an AppError too.
RecipeImportResult import_recipes_file(const FoodRepository& foods, const QString& path);

// The one-line Catalan summary both the tool and the window show.
QString import_summary(const RecipeImportResult& result);
