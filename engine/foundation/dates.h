#pragma once
// The two ways the engine writes a date and how it reads them back: the store
// keeps days as ISO text (YYYY-MM-DD) and the person reads and types them as
// DD/MM/YYYY.
#include <QDate>
#include <QString>

#include <optional>

// "2026-01-05": the form every day is stored under.
QString iso(const QDate& date);

// "05/01/2026": the form every window and document shows.
QString dmy(const QDate& date);
// A stored ISO day shown as DD/MM/YYYY; text that is not an ISO day is shown
// as it is, so a damaged row still says what it holds.
QString dmy(const QString& iso_text);

// A date written YYYY-MM-DD; absent for anything else.
std::optional<QDate> parse_iso(const QString& text);
// A date typed D/M/YYYY or DD/MM/YYYY (blanks around it ignored); absent for
// anything else, including days that do not exist (31/02/2026).
std::optional<QDate> parse_dmy(const QString& text);
