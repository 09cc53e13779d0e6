#pragma once
// The week's menu on one A4 landscape page, large enough to read on the
// fridge door: a column per day, a row per meal with its foods and grams,
// and each day's total against its target.
#include "engine/menu/week_view.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// "menu_setmana_YYYY-MM-DD.pdf", named after the first day.
QString week_menu_pdf_file_name(const QDate& start);

// The document as bytes (title and author set); always exactly one page: the
// text shrinks until the busiest week fits.
QByteArray render_week_menu_pdf(const QList<WeekViewDay>& days, const QString& diet_name);

// Writes the document to `path` through a temporary file and one rename,
// creating the folder when missing. Throws AppError with a Catalan text.
void write_week_menu_pdf(const QString& path, const QList<WeekViewDay>& days, const QString& diet_name);
