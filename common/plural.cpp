#include "common/plural.h"

QString count_text(qint64 count, const QString& one, const QString& many)
{
    // Catalan agrees in the singular only for one; zero takes the plural.
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}
