#pragma once
// Counts written with their noun in agreement, for every text of both
// programs that puts a number before a word: "1 dia", "0 dies", "2 dies".
#include <QString>

// `count` and the singular `one` when it is exactly 1, else the plural `many`.
QString count_text(qint64 count, const QString& one, const QString& many);
