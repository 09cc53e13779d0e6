#pragma once
// The total report: everything stored between two dates on A4 pages — a
// summary, one line per day, weights, measurements, the most used foods and
// the full menu of every day.
#include "engine/foundation/vocabulary.h"
#include "engine/store/records.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// "05/03/2026", or "01/03/2026 - 31/03/2026" when the dates differ.
QString total_report_period_text(const PeriodReport& report);
// "informe_total_<start>_a_<end>.pdf" with ISO dates.
QString total_report_file_name(const QString& start, const QString& end);
// The name of meal `index` in a day of `meal_count` meals, as every export
// names it (meal_name of the vocabulary).
inline QString report_meal_name(int meal_count, int index) { return meal_name(meal_count, index); }

// Writes the report to `output_path` (folder created when missing, an older
// file replaced, never left half-written) and returns the path. `created`
// is the moment printed as "Generat:". Throws AppError when the file cannot
// be written. `progress`, when given, hears how far the layout is and may stop
// it by answering false: pdf::RenderCancelled is thrown and no file is touched.
// A long report calls `progress` from two threads.
QString create_total_report_pdf(const QString& output_path, const PeriodReport& report, const QDateTime& created,
                                const std::function<bool(int done, int total)>& progress = {});
