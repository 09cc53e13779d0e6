#pragma once
// A strict reader for the comma-separated food tables (RFC 4180: a field is
// quoted when it holds a comma, a quote or a line break; quotes inside are
// doubled). Every row remembers the line it starts on so that errors can
// name it.
#include <QList>
#include <QString>
#include <QStringList>

struct CsvRow {
    int line = 0;  // 1-based line of the file where the row starts
    QStringList fields;
};

struct CsvTable {
    QStringList header;
    QList<CsvRow> rows;

    // Position of a header column, or -1.
    int column(const QString& name) const { return header.indexOf(name); }
};

// Parses UTF-8 text (a leading byte-order mark is skipped). Throws AppError
// with the line and column of the first fault: an unterminated quoted field,
// text after a closing quote, a row whose field count differs from the
// header's, an empty or repeated header name.
CsvTable parse_csv(const QByteArray& utf8);

// Reads and parses a file; a file that cannot be read is an AppError too.
CsvTable read_csv(const QString& path);
