#pragma once
// The printed shopping list (day or week) and the non-window part of the two
// exports: which entries go on paper, where the file goes, and the Catalan
// text of a failure. Opening the finished file is the window's job.
#include "engine/foundation/menu_item.h"
#include "engine/store/records.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class AppRepository;
class FoodRepository;

// Writes the A4 list to `output_path` (folder created when missing, file
// replaced at once, never left half-written) and returns the path. The
// period defaults to the day as DD/MM/YYYY. Throws AppError with a Catalan
// text when the file cannot be written.
QString create_shopping_pdf(
    const QString& output_path, const QDate& day, const QList<ShoppingEntry>& entries,
    const QString& title = QCoreApplication::translate("ShoppingList", "Branvel - Llista de la compra"),
    const std::optional<QString>& period = std::nullopt,
    const QString& description = QCoreApplication::translate("ShoppingList",
                                                             "Productes necessaris que no consten al rebost."));

// "llista_compra_<YYYY-MM-DD>.pdf" and "llista_compra_setmana_<first day>.pdf"
// (the first day is the Monday of the usual week)
QString shopping_pdf_file_name(const QDate& day);
QString week_shopping_pdf_file_name(const QDate& first);

// The day list: syncs the day's list (which stores it), leaves out `leave_out`
// and the products taken off the day's scope, and writes the PDF in
// `export_dir`. Returns the file's path. A failure to write throws AppError
// "No s'ha pogut crear el PDF." + blank line + the reason.
QString export_shopping_list_pdf(const AppRepository& store, const FoodRepository& foods, const QString& export_dir,
                                 const QDate& day, const DayMenu& menu, const QSet<QString>& leave_out = {});

// The week list from the saved days of the seven days from `first` (the
// caller saves the day on screen first), without `leave_out` and the products
// taken off the scope of those days. Same failure text as the day list.
QString export_week_shopping_list_pdf(const AppRepository& store, const FoodRepository& foods,
                                      const QString& export_dir, const QDate& first,
                                      const QSet<QString>& leave_out = {});
