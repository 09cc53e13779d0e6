// Incremental updates of a finished PDF: the author written into it, and the
// pages of a second document appended to it.
#include "engine/pdf/pdf_layout.h"

#include "common/errors.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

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

[[noreturn]] void not_updatable();

// The trailer dictionary that follows the cross-reference section at
// `xref_at`.
QByteArray trailer_after(const QByteArray& pdf, qint64 xref_at)
{
    const qsizetype at = pdf.indexOf("trailer", xref_at);
    const qsizetype end = at < 0 ? -1 : pdf.indexOf("startxref", at);
    if (at < 0 || end < 0) not_updatable();
    return pdf.mid(at, end - at);
}

std::optional<qint64> trailer_number(const QByteArray& trailer, const char* key, bool reference)
{
    const QString pattern = QStringLiteral("/%1\\s+(\\d+)%2").arg(QLatin1String(key), reference ? QStringLiteral("\\s+0\\s+R") : QString());
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(QString::fromLatin1(trailer));
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toLongLong();
}

qint64 last_xref(const QByteArray& pdf)
{
    const qsizetype startxref_at = pdf.lastIndexOf("startxref");
    if (startxref_at < 0) not_updatable();
    bool ok = false;
    const qint64 at = pdf.mid(startxref_at + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || at < 0 || at >= pdf.size()) not_updatable();
    return at;
}

// Where each object in use starts, from the classic cross-reference table at
// `xref_at` and those before it (/Prev): the latest revision of each.
QHash<qint64, qint64> object_offsets(const QByteArray& pdf, qint64 xref_at)
{
    QHash<qint64, qint64> offsets;
    QSet<qint64> seen_sections;
    while (xref_at >= 0 && !seen_sections.contains(xref_at)) {
        seen_sections.insert(xref_at);
        if (xref_at >= pdf.size() || pdf.mid(xref_at, 4) != "xref") not_updatable();
        qsizetype pos = pdf.indexOf('\n', xref_at) + 1;
        while (pos > 0 && pos < pdf.size()) {
            const qsizetype eol = pdf.indexOf('\n', pos);
            if (eol < 0) not_updatable();
            const QList<QByteArray> header = pdf.mid(pos, eol - pos).trimmed().split(' ');
            bool ok_first = false, ok_count = false;
            const qint64 first = header.value(0).toLongLong(&ok_first);
            const qint64 count = header.value(1).toLongLong(&ok_count);
            if (header.size() != 2 || !ok_first || !ok_count) break;  // "trailer"
            const qsizetype entries_at = eol + 1;
            for (qint64 k = 0; k < count; ++k) {
                const QByteArray entry = pdf.mid(entries_at + k * 20, 20);
                bool ok = false;
                const qint64 offset = entry.left(10).toLongLong(&ok);
                if (!ok || entry.size() != 20) not_updatable();
                // A later revision (read first) wins.
                if (entry.at(17) == 'n' && !offsets.contains(first + k)) offsets.insert(first + k, offset);
            }
            pos = entries_at + count * 20;
        }
        xref_at = trailer_number(trailer_after(pdf, xref_at), "Prev", false).value_or(-1);
    }
    return offsets;
}

// Where object `number` starts, by the cross-reference tables from `xref_at`
// back; -1 when none lists it.
qsizetype object_offset(const QByteArray& pdf, qint64 xref_at, qint64 number)
{
    return object_offsets(pdf, xref_at).value(number, -1);
}

void not_updatable()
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
    const qint64 previous_xref = last_xref(pdf);
    const QByteArray trailer = trailer_after(pdf, previous_xref);
    const auto size = trailer_number(trailer, "Size", false);
    const auto root = trailer_number(trailer, "Root", true);
    const auto info = trailer_number(trailer, "Info", true);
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


namespace {

struct ParsedPdf {
    qint64 xref_at = 0;
    qint64 size = 0;
    qint64 root = 0;
    std::optional<qint64> info;
    QHash<qint64, qint64> offsets;
    qint64 pages = 0;  // the page tree's root
};

// Object `number` as written, from its offset up to the next object's (or
// the cross-reference table's).
QByteArray object_bytes(const QByteArray& pdf, const ParsedPdf& parsed, const QList<qint64>& starts, qint64 number)
{
    const qint64 at = parsed.offsets.value(number, -1);
    const QByteArray head = QByteArray::number(number) + " 0 obj";
    if (at < 0 || pdf.mid(at, head.size()) != head) not_updatable();
    const auto next = std::upper_bound(starts.cbegin(), starts.cend(), at);
    const qint64 end = next == starts.cend() ? parsed.xref_at : *next;
    if (end <= at) not_updatable();
    return pdf.mid(at, end - at);
}

ParsedPdf parse(const QByteArray& pdf, QList<qint64>* starts)
{
    ParsedPdf parsed;
    parsed.xref_at = last_xref(pdf);
    const QByteArray trailer = trailer_after(pdf, parsed.xref_at);
    const auto size = trailer_number(trailer, "Size", false);
    const auto root = trailer_number(trailer, "Root", true);
    if (!size || !root) not_updatable();
    parsed.size = *size;
    parsed.root = *root;
    parsed.info = trailer_number(trailer, "Info", true);
    parsed.offsets = object_offsets(pdf, parsed.xref_at);
    *starts = parsed.offsets.values();
    starts->append(parsed.xref_at);
    std::sort(starts->begin(), starts->end());
    const QByteArray catalog = object_bytes(pdf, parsed, *starts, parsed.root);
    const auto pages = trailer_number(catalog, "Pages", true);
    if (!pages) not_updatable();
    parsed.pages = *pages;
    return parsed;
}

// The page references of a page tree's root, and where its /Kids array's
// brackets are.
struct Kids {
    QByteArray object;
    qsizetype open = -1, close = -1;
    QList<QByteArray> refs;
};

Kids kids_of(const QByteArray& pages_object)
{
    Kids kids;
    kids.object = pages_object;
    const qsizetype key = pages_object.indexOf("/Kids");
    kids.open = key < 0 ? -1 : pages_object.indexOf('[', key);
    kids.close = kids.open < 0 ? -1 : pages_object.indexOf(']', kids.open);
    if (kids.close < 0) not_updatable();
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    const QString inside = QString::fromLatin1(pages_object.mid(kids.open + 1, kids.close - kids.open - 1));
    for (auto it = ref.globalMatch(inside); it.hasNext();) kids.refs << it.next().captured(1).toLatin1();
    return kids;
}

}  // namespace

QSet<QByteArray> font_tags(const QByteArray& pdf)
{
    QSet<QByteArray> tags;
    const QByteArray key = "/FontName /";
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + key.size())) {
        const QByteArray tag = pdf.mid(at + key.size(), 7);
        if (tag.size() == 7 && tag.endsWith('+')) tags.insert(tag.left(6));
    }
    return tags;
}

QSet<QByteArray> font_tags(QIODevice& file, qint64 chunk)
{
    // Each piece is read with the end of the one before, so that a tag cut
    // between two pieces is seen whole; no whole tag fits in that end alone.
    const qsizetype overlap = qsizetype(sizeof("/FontName /ABCDEF+")) - 2;
    QSet<QByteArray> tags;
    QByteArray window;
    if (!file.seek(0)) not_updatable();
    while (!file.atEnd()) {
        const QByteArray piece = file.read(chunk);
        if (piece.isEmpty()) break;
        window = window.right(overlap) + piece;
        tags.unite(font_tags(window));
    }
    return tags;
}

QByteArray pages_appended(const QByteArray& first, const QByteArray& second)
{
    return pages_appended(first, second, font_tags(first));
}

QByteArray pages_appended(const QByteArray& first, const QByteArray& second, QSet<QByteArray> first_tags)
{
    QList<qint64> first_starts, second_starts;
    const ParsedPdf a = parse(first, &first_starts);
    const ParsedPdf b = parse(second, &second_starts);
    const qint64 shift = a.size - 1;  // the second's object k becomes k + shift
    auto renumbered = [&](qint64 k) { return k == b.pages ? a.pages : k + shift; };

    // Tags of the second's font subsets, apart from the first's: two different
    // subsets of one font must not be taken for each other.
    QSet<QByteArray> taken = std::move(first_tags);
    QHash<QByteArray, QByteArray> new_tag;
    auto tag_for = [&](const QByteArray& old, qint64 object) {
        if (const auto it = new_tag.constFind(old); it != new_tag.cend()) return *it;
        quint64 n = quint64(object) * 7919u + quint64(qHash(old));
        QByteArray tag;
        do {
            tag.clear();
            for (int i = 0; i < 6; ++i, n /= 26) tag += char('A' + n % 26);
            ++n;
        } while (taken.contains(tag));
        taken.insert(tag);
        new_tag.insert(old, tag);
        return tag;
    };

    static const QRegularExpression reference(QStringLiteral("(\\d+) 0 R(?![A-Za-z])"));
    static const QRegularExpression font_name(QStringLiteral("/FontName /([A-Z]{6})\\+"));
    // About the second's size: its objects renumbered and their xref entries.
    // Grown by doubling instead, it was held twice while it moved.
    QByteArray out;
    out.reserve(second.size() + (b.size + 16) * 24 + 4096);
    if (!first.endsWith('\n')) out += '\n';
    const qint64 base = first.size();
    QList<qint64> written;  // offsets of the second's objects, renumbered, in order
    for (qint64 k = 1; k < b.size; ++k) {
        written << base + out.size();
        const QByteArray header = QByteArray::number(k + shift) + " 0 obj\n";
        if (k == b.root || k == b.pages || (b.info && k == *b.info) || !b.offsets.contains(k)) {
            // Its catalogue, page tree and Info are the first's now.
            out += header + "null\nendobj\n";
            continue;
        }
        const QByteArray object = object_bytes(second, b, second_starts, k);
        // Only the dictionary before a stream holds references; the stream's
        // bytes are copied as they are.
        const qsizetype stream = object.indexOf("\nstream\n");
        const qsizetype dictionary_end = stream < 0 ? object.size() : stream + 1;
        QString dictionary = QString::fromLatin1(object.mid(0, dictionary_end));
        const qsizetype body = dictionary.indexOf(QLatin1String(" 0 obj"));
        if (body < 0) not_updatable();
        dictionary = dictionary.mid(body + 6);
        QString rewritten;
        qsizetype last = 0;
        for (auto it = reference.globalMatch(dictionary); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            rewritten += dictionary.mid(last, m.capturedStart() - last);
            rewritten += QString::number(renumbered(m.captured(1).toLongLong())) + QStringLiteral(" 0 R");
            last = m.capturedEnd();
        }
        rewritten += dictionary.mid(last);
        if (const QRegularExpressionMatch m = font_name.match(rewritten); m.hasMatch())
            rewritten.replace(m.capturedStart(1), 6, QString::fromLatin1(tag_for(m.captured(1).toLatin1(), k + shift)));
        out += QByteArray::number(k + shift) + " 0 obj" + rewritten.toLatin1() + object.mid(dictionary_end);
        if (!out.endsWith('\n')) out += '\n';
    }

    // The first's page tree, its pages followed by the second's.
    const Kids first_kids = kids_of(object_bytes(first, a, first_starts, a.pages));
    const Kids second_kids = kids_of(object_bytes(second, b, second_starts, b.pages));
    QByteArray added;
    for (const QByteArray& k : second_kids.refs) added += QByteArray::number(renumbered(k.toLongLong())) + " 0 R\n";
    QByteArray tree = first_kids.object.left(first_kids.close) + added + first_kids.object.mid(first_kids.close);
    static const QRegularExpression count(QStringLiteral("/Count\\s+\\d+"));
    QString tree_text = QString::fromLatin1(tree);
    if (!count.match(tree_text).hasMatch()) not_updatable();
    tree_text.replace(count,
                      QStringLiteral("/Count %1").arg(first_kids.refs.size() + second_kids.refs.size()));
    tree = tree_text.toLatin1();
    const qint64 tree_at = base + out.size();
    out += tree;
    if (!out.endsWith('\n')) out += '\n';

    const qint64 xref_at = base + out.size();
    auto entry = [](qint64 offset) { return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n"; };
    out += "xref\n" + QByteArray::number(a.pages) + " 1\n" + entry(tree_at);
    out += QByteArray::number(a.size) + " " + QByteArray::number(b.size - 1) + "\n";
    for (qint64 offset : std::as_const(written)) out += entry(offset);
    out += "trailer\n<<\n/Size " + QByteArray::number(a.size + b.size - 1) + "\n/Root " + QByteArray::number(a.root) +
           " 0 R\n";
    if (a.info) out += "/Info " + QByteArray::number(*a.info) + " 0 R\n";
    out += "/Prev " + QByteArray::number(a.xref_at) + "\n>>\nstartxref\n" + QByteArray::number(xref_at) + "\n%%EOF\n";
    return out;
}

}  // namespace pdf
