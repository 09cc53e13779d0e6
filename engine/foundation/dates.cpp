/*
 * Converts dates between stored ISO text and the shown day/month/year form; the parsers reject
 * malformed text and days that do not exist.
 */
#include "engine/foundation/dates.h"

#include <QRegularExpression>

QString iso(const QDate& date) { return date.toString(Qt::ISODate); }

QString dmy(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QString dmy(const QString& iso_text)
{
    const std::optional<QDate> date = parse_iso(iso_text);
    return date ? dmy(*date) : iso_text;
}

std::optional<QDate> parse_iso(const QString& text)
{
    // The pattern fixes the shape first. 2026-02-30 passes it and is then refused because QDate
    // finds it invalid.
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<QDate> parse_dmy(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    // The captures are passed as year, month, day in that order, so "5/1/2026" becomes 5 January
    // 2026.
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}
