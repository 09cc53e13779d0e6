// The author written into a finished PDF by an incremental update.
#include "engine/pdf/pdf_layout.h"

#include "common/errors.h"

#include <QRegularExpression>

namespace pdf {

// Author by incremental update

namespace {

QByteArray pdf_text_string(const QString& text)
{
    // UTF-16BE with a byte order mark, written as a hex string: valid for any
    // character and needing no escapes.
    QByteArray out = "<FEFF";
    for (const QChar c : text) out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    out += '>';
    return out;
}

// Where object `number` starts, from the classic cross-reference table at
// `xref_at`; -1 when the table does not list it.
qsizetype object_offset(const QByteArray& pdf, qint64 xref_at, qint64 number)
{
    if (xref_at < 0 || xref_at >= pdf.size() || pdf.mid(xref_at, 4) != "xref") return -1;
    qsizetype pos = pdf.indexOf('\n', xref_at) + 1;
    while (pos > 0 && pos < pdf.size()) {
        const qsizetype eol = pdf.indexOf('\n', pos);
        if (eol < 0) return -1;
        const QList<QByteArray> header = pdf.mid(pos, eol - pos).trimmed().split(' ');
        bool ok_first = false, ok_count = false;
        const qint64 first = header.value(0).toLongLong(&ok_first);
        const qint64 count = header.value(1).toLongLong(&ok_count);
        if (header.size() != 2 || !ok_first || !ok_count) return -1;  // "trailer" or something else
        const qsizetype entries_at = eol + 1;
        if (number >= first && number < first + count) {
            const QByteArray entry = pdf.mid(entries_at + (number - first) * 20, 20);
            bool ok = false;
            const qint64 offset = entry.left(10).toLongLong(&ok);
            return ok && entry.size() == 20 && entry.at(17) == 'n' ? offset : -1;
        }
        pos = entries_at + count * 20;
    }
    return -1;
}

[[noreturn]] void not_updatable()
{
    throw AppError(QStringLiteral("El fitxer PDF no té el format esperat."), QStringLiteral("PdfError"));
}

}  // namespace

QByteArray add_author(QByteArray pdf, const QString& author)
{
    // Appended to the bytes themselves: a long document is not held twice.
    const QByteArray update = author_update(pdf, author);
    pdf += update;
    return pdf;
}

QByteArray author_update(const QByteArray& pdf, const QString& author)
{
    const qsizetype startxref_at = pdf.lastIndexOf("startxref");
    const qsizetype trailer_at = pdf.lastIndexOf("trailer");
    if (startxref_at < 0 || trailer_at < 0 || trailer_at > startxref_at) not_updatable();

    bool ok = false;
    const qint64 previous_xref =
        pdf.mid(startxref_at + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok) not_updatable();

    const QString trailer = QString::fromLatin1(pdf.mid(trailer_at, startxref_at - trailer_at));
    const auto find_int = [&](const QString& pattern) -> std::optional<qint64> {
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(trailer);
        if (!m.hasMatch()) return std::nullopt;
        return m.captured(1).toLongLong();
    };
    const auto size = find_int(QStringLiteral("/Size\\s+(\\d+)"));
    const auto root = find_int(QStringLiteral("/Root\\s+(\\d+)\\s+0\\s+R"));
    const auto info = find_int(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    if (!size || !root) not_updatable();

    // The entries of the current Info dictionary are carried into the new
    // revision; the update only adds /Author (replacing an older one).
    QByteArray entries;
    if (info) {
        const QByteArray head = QByteArray::number(*info) + " 0 obj";
        const qsizetype at = object_offset(pdf, previous_xref, *info);
        if (at < 0 || pdf.mid(at, head.size()) != head) not_updatable();
        const qsizetype open = pdf.indexOf("<<", at + head.size());
        const qsizetype end = pdf.indexOf("endobj", open);
        const qsizetype close = pdf.lastIndexOf(">>", end);
        if (open < 0 || end < 0 || close < open) not_updatable();
        entries = pdf.mid(open + 2, close - open - 2);
        static const QRegularExpression old_author(QStringLiteral("/Author\\s*(\\([^)]*\\)|<[0-9A-Fa-f\\s]*>)"));
        QString latin = QString::fromLatin1(entries);
        latin.remove(old_author);
        entries = latin.toLatin1();
    }
    const qint64 info_number = info ? *info : *size;
    const qint64 new_size = info ? *size : *size + 1;

    QByteArray out;
    if (!pdf.endsWith('\n')) out += '\n';
    const qint64 object_at = pdf.size() + out.size();
    out += QByteArray::number(info_number) + " 0 obj\n<<" + entries;
    if (!entries.endsWith('\n')) out += '\n';
    out += "/Author " + pdf_text_string(author) + "\n>>\nendobj\n";
    const qint64 xref_at = pdf.size() + out.size();
    out += "xref\n" + QByteArray::number(info_number) + " 1\n";
    out += QByteArray::number(object_at).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(new_size) + "\n/Root " + QByteArray::number(*root) +
           " 0 R\n/Info " + QByteArray::number(info_number) + " 0 R\n/Prev " + QByteArray::number(previous_xref) +
           "\n>>\nstartxref\n" + QByteArray::number(xref_at) + "\n%%EOF\n";
    return out;
}


}  // namespace pdf
