/*
 * Parses comma-separated text in one pass, character by character, with a small state machine.
 * Inside a quoted field, a doubled quote becomes one quote and line breaks stay in the field;
 * outside, a comma ends a field and CR, LF or CRLF ends a row. Each collected row keeps the line
 * it started on. The first record then becomes the trimmed, duplicate-free header, and every other
 * row must match its width. read_csv only loads the bytes and hands them to parse_csv.
 */
#include "tools/cartridge_builder/csv_reader.h"

#include "common/errors.h"

#include <QFile>
#include <QSet>

namespace {

[[noreturn]] void fail(int line, int column, const QString& what)
{
    // The column is the 1-based field number within the row, not a character offset.
    throw AppError(QStringLiteral("línia %1, columna %2: %3").arg(line).arg(column).arg(what),
                   QStringLiteral("CsvError"));
}

}  // namespace

CsvTable parse_csv(const QByteArray& utf8)
{
    QString text = QString::fromUtf8(utf8);
    // Without this, the first header name would keep the mark (trimmed() does not remove it), and
    // lookups of that column would fail.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

    QList<CsvRow> records;
    CsvRow current;
    QString field;
    int line = 1;
    int column = 1;          // field number within the current row
    int quote_line = 0;      // where an open quoted field began
    bool in_quotes = false;
    bool after_quote = false;  // a quoted field just closed: only , or a line end may follow
    bool row_has_content = false;

    auto end_field = [&] {
        current.fields << field;
        field.clear();
        after_quote = false;
        ++column;
    };
    // end_field runs first so the row's last field is stored. A lone empty field with no content
    // is dropped: "" gives one field and is skipped, while "," gives two empty fields and is kept.
    auto end_row = [&] {
        end_field();
        // Blank lines carry no record (a trailing line end, a spacer line).
        if (row_has_content || current.fields.size() > 1) records << current;
        current = CsvRow{};
        column = 1;
        row_has_content = false;
    };

    current.line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (in_quotes) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row inside a quoted field stand for one literal quote; the
                // second is consumed here.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++i;
                } else {
                    in_quotes = false;
                    after_quote = true;
                }
            } else {
                // The line counter still advances inside quoted fields so later rows report their
                // true line, while current.line keeps the line where this row began.
                if (c == QLatin1Char('\n')) ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            row_has_content = true;
            end_field();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A CRLF pair counts as a single line end, not as a row followed by a blank line.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
            end_row();
            ++line;
            current.line = line;
        } else if (after_quote) {
            fail(line, column, QStringLiteral("hi ha text després de les cometes que tanquen el camp"));
        } else if (c == QLatin1Char('"')) {
            // A quote may only open an empty field, so a"b is refused while "a""b" is accepted.
            if (!field.isEmpty())
                fail(line, column, QStringLiteral("unes cometes al mig d'un camp sense cometes"));
            in_quotes = true;
            quote_line = line;
            row_has_content = true;
        } else {
            field += c;
            row_has_content = true;
        }
    }
    // An unterminated quote is reported at the line where it opened, not at the end of the file.
    if (in_quotes) fail(quote_line, column, QStringLiteral("les cometes d'aquest camp no es tanquen mai"));
    // Flushes a last row that has no trailing line end.
    if (row_has_content || !field.isEmpty() || !current.fields.isEmpty()) end_row();

    if (records.isEmpty()) throw AppError(QStringLiteral("el fitxer CSV és buit"), QStringLiteral("CsvError"));

    CsvTable table;
    table.header = records.takeFirst().fields;
    QSet<QString> seen;
    for (int i = 0; i < table.header.size(); ++i) {
        const QString name = table.header[i].trimmed();
        if (name.isEmpty()) fail(1, i + 1, QStringLiteral("la capçalera té una columna sense nom"));
        if (seen.contains(name)) fail(1, i + 1, QStringLiteral("la columna \"%1\" surt dues vegades a la capçalera").arg(name));
        seen.insert(name);
        table.header[i] = name;
    }
    for (const CsvRow& row : records) {
        // A width mismatch names only the row's starting line, since no single column is at fault.
        if (row.fields.size() != table.header.size())
            throw AppError(QStringLiteral("línia %1: s'esperaven %2 camps i n'hi ha %3")
                               .arg(row.line)
                               .arg(table.header.size())
                               .arg(row.fields.size()),
                           QStringLiteral("CsvError"));
    }
    table.rows = records;
    return table;
}

CsvTable read_csv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("no es pot llegir %1: %2").arg(path, file.errorString()), QStringLiteral("IOError"));
    return parse_csv(file.readAll());
}
