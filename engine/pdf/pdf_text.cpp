// Mark-up, and paragraphs measured, broken into lines and drawn.
#include "engine/pdf/pdf_layout.h"

#include <algorithm>

#include <cmath>

namespace pdf {


// ---------------------------------------------------------------------------
// Mark-up

QString escape(const QString& text)
{
    // Only &, < and > are replaced, which is enough for parse_markup to read the text back
    // literally. Quotes are left as they are.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

QString escape_lines(const QString& text)
{
    QString normalised = text;
    // \r\n is replaced before a lone \r, so a Windows line end becomes one break rather than two.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // The text is escaped before the <br/> tags are inserted, so the tags themselves stay as
    // mark-up.
    return escape(normalised).replace(u'\n', QStringLiteral("<br/>"));
}

ParagraphStyle plain_cell_style()
{
    // This is the style used for the empty filler cells of a table row: size 10 with leading 12.
    ParagraphStyle style;
    style.size = 10.0;
    style.leading = 12.0;
    return style;
}

namespace {

// A Fragment is a stretch of text with one bold/italic state, as produced by parse_markup.
struct Fragment {
    QString text;
    bool bold = false;
    bool italic = false;
};

// The parser turns mark-up into runs of one format; "\n" in a run is a
// forced line break (from <br/>). Anything that is not one of our few tags or
// entities is printed as it stands rather than dropped, so a stray "<" in
// text someone forgot to escape still shows.
QList<Fragment> parse_markup(const QString& markup, bool bold, bool italic)
{
    QList<Fragment> out;
    // The depths count open tags, starting at 1 when the paragraph style is already bold or
    // italic. A surplus closing tag leaves the depth at 0 instead of going negative.
    int bold_depth = bold ? 1 : 0;
    int italic_depth = italic ? 1 : 0;
    QString current;
    auto flush = [&] {
        if (current.isEmpty()) return;
        out.append({current, bold_depth > 0, italic_depth > 0});
        current.clear();
    };
    static const QHash<QString, QChar> entities = {
        {QStringLiteral("amp"), u'&'},  {QStringLiteral("lt"), u'<'},       {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'}, {QStringLiteral("nbsp"), QChar(0xA0)}, {QStringLiteral("apos"), u'\''},
    };
    const int n = int(markup.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = markup[i];
        if (c == u'<') {
            // If no '>' follows, indexOf gives -1, the test below fails, and '<' is kept as a
            // literal character.
            const int close = int(markup.indexOf(u'>', i));
            if (close > i) {
                // Tag names are trimmed and lower-cased, so "<B >" and "<b>" match alike.
                const QString tag = markup.mid(i + 1, close - i - 1).trimmed().toLower();
                bool known = true;
                if (tag == u"b" || tag == u"strong") {
                    flush();
                    ++bold_depth;
                } else if (tag == u"/b" || tag == u"/strong") {
                    flush();
                    bold_depth = std::max(0, bold_depth - 1);
                } else if (tag == u"i" || tag == u"em") {
                    flush();
                    ++italic_depth;
                } else if (tag == u"/i" || tag == u"/em") {
                    flush();
                    italic_depth = std::max(0, italic_depth - 1);
                } else if (tag == u"br" || tag == u"br/" || tag == u"br /") {
                    // A break does not flush, so it becomes a '\n' inside the current run, which
                    // layout_paragraph reads as a forced line break.
                    current += u'\n';
                } else {
                    known = false;
                }
                if (known) {
                    i = close;
                    continue;
                }
            }
            current += c;
        } else if (c == u'&') {
            const int semi = int(markup.indexOf(u';', i));
            // A ';' counts only when at most 10 characters ahead, so a stray '&' in long text
            // isn't joined to some distant semicolon.
            if (semi > i && semi - i <= 10) {
                const QString name = markup.mid(i + 1, semi - i - 1);
                if (entities.contains(name)) {
                    current += entities.value(name);
                    i = semi;
                    continue;
                }
                if (name.startsWith(u'#')) {
                    bool ok = false;
                    // "&#65;" is read as decimal 65 and "&#x41;" as hex 0x41. A failed parse,
                    // zero, or a value above 0x10FFFF leaves the '&' as literal text.
                    const uint code = name.startsWith(QStringLiteral("#x"), Qt::CaseInsensitive)
                                          ? name.mid(2).toUInt(&ok, 16)
                                          : name.mid(1).toUInt(&ok, 10);
                    if (ok && code > 0 && code <= 0x10FFFF) {
                        current += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
                        i = semi;
                        continue;
                    }
                }
            }
            current += c;
        } else {
            current += c;
        }
    }
    flush();
    return out;
}


struct Piece {
    QString text;
    bool bold;
    bool italic;
    double width;
};

struct Word {
    QList<Piece> pieces;
    double width = 0.0;
    double space_before = 0.0;  // width of the collapsed space in front of it
    bool break_before = false;  // a <br/> came before it
};

}  // namespace

ParagraphLayout layout_paragraph(const Env& env, const QString& markup, const ParagraphStyle& style, double width)
{
    ParagraphLayout layout;
    layout.style = style;
    layout.leading = style.leading * env.u;
    {
        const QFontMetricsF& fm = env.face(style, style.bold, style.italic).metrics;
        // The font's ascent plus descent is centred within the leading. For example, leading 12,
        // ascent 8 and descent 2 give (12 - 10) / 2 + 8 = 9 from the line top to the baseline.
        layout.baseline_offset = (layout.leading - (fm.ascent() + fm.descent())) / 2.0 + fm.ascent();
    }
    // Widths are cached per face and text. When the cache reaches 4 * GLYPH_TEXTS_KEPT entries it
    // is emptied entirely before the new width is stored.
    auto advance = [&](bool bold, bool italic, const QString& text) {
        Env::Face& face = env.face(style, bold, italic);
        if (const auto it = face.advances.constFind(text); it != face.advances.cend()) return *it;
        const double w = face.metrics.horizontalAdvance(text);
        // Measuring is cheap next to shaping: a plain bound will do.
        if (face.advances.size() >= 4 * GLYPH_TEXTS_KEPT) face.advances.clear();
        face.advances.insert(text, w);
        return w;
    };
    auto metrics = [&](bool bold, bool italic) -> const QFontMetricsF& {
        return env.face(style, bold, italic).metrics;
    };

    // Words, each a list of format pieces.
    QList<Word> words;
    Word word;
    bool pending_space = false;
    double pending_space_width = 0.0;
    bool pending_break = false;
    auto end_word = [&] {
        if (word.pieces.isEmpty()) return;
        // The pending space and break are attached to the word that follows them, then reset, so a
        // run of spaces collapses into a single space_before.
        word.space_before = pending_space ? pending_space_width : 0.0;
        word.break_before = pending_break;
        words.append(word);
        word = Word();
        pending_space = false;
        pending_break = false;
    };
    for (const Fragment& fragment : parse_markup(QString(markup), style.bold, style.italic)) {
        QString text;
        auto add_text = [&] {
            if (text.isEmpty()) return;
            const double w = advance(fragment.bold, fragment.italic, text);
            word.pieces.append({text, fragment.bold, fragment.italic, w});
            word.width += w;
            text.clear();
        };
        for (const QChar c : fragment.text) {
            if (c == u'\n') {
                add_text();
                // Two breaks in a row leave an empty line between them.
                if (word.pieces.isEmpty() && pending_break) words.append(Word{{}, 0.0, 0.0, true});
                end_word();
                pending_break = true;
                pending_space = false;
            } else if (c == u' ' || c == u'\t') {
                add_text();
                end_word();
                // Spaces right after a break are not recorded, so a forced line never starts with
                // a gap.
                if (!pending_break) {
                    pending_space = true;
                    pending_space_width = env.face(style, fragment.bold, fragment.italic).space;
                }
            } else {
                text += c;
            }
        }
        add_text();
    }
    end_word();

    // A word longer than the whole width is cut between characters.
    QList<Word> fitted;
    for (const Word& w : words) {
        // A word wider than the line is kept whole only when the width is zero or negative, which
        // turns cutting off.
        if (w.width <= width + EPS || width <= 0) {
            fitted.append(w);
            continue;
        }
        Word part;
        part.space_before = w.space_before;
        part.break_before = w.break_before;
        for (const Piece& piece : w.pieces) {
            const QFontMetricsF& fm = metrics(piece.bold, piece.italic);
            QString chunk;
            for (const QChar c : piece.text) {
                const double grown = fm.horizontalAdvance(chunk + c);
                // The cut happens only once the part already holds something, so at least one
                // character always goes in and a single over-wide character still makes progress.
                if (part.width + grown > width + EPS && (!chunk.isEmpty() || !part.pieces.isEmpty())) {
                    if (!chunk.isEmpty()) {
                        const double cw = fm.horizontalAdvance(chunk);
                        part.pieces.append({chunk, piece.bold, piece.italic, cw});
                        part.width += cw;
                    }
                    fitted.append(part);
                    part = Word();
                    // Every part after the first starts with break_before, so each lands on its
                    // own line. The first part keeps the word's original space and break.
                    part.break_before = true;
                    chunk.clear();
                }
                chunk += c;
            }
            if (!chunk.isEmpty()) {
                const double cw = fm.horizontalAdvance(chunk);
                part.pieces.append({chunk, piece.bold, piece.italic, cw});
                part.width += cw;
            }
        }
        if (!part.pieces.isEmpty()) fitted.append(part);
    }

    // Greedy filling of lines.
    Line line;
    bool line_empty = true;
    auto push_line = [&] {
        layout.lines.append(line);
        line = Line();
        line_empty = true;
    };
    for (const Word& w : fitted) {
        // A new line starts on a forced break or when the word plus its space would overflow. An
        // empty line always accepts the word.
        if (!line_empty && (w.break_before || line.width + w.space_before + w.width > width + EPS)) push_line();
        // The space before a word is dropped at the start of a line but counted between words.
        double x = line.width + (line_empty ? 0.0 : w.space_before);
        bool first_piece = true;
        for (const Piece& piece : w.pieces) {
            // Pieces of one format continue the previous run, spaces included,
            // so that text extraction reads the words back with their spaces.
            if (!line.runs.isEmpty() && line.runs.last().bold == piece.bold &&
                line.runs.last().italic == piece.italic) {
                // When a piece joins the previous run, the space goes into the text while the run
                // keeps its original x. The x positions still include space_before.
                if (first_piece && !line_empty && w.space_before > 0) line.runs.last().text += u' ';
                line.runs.last().text += piece.text;
            } else {
                // A new run records where it starts on the line, measured from the line's left
                // edge.
                line.runs.append({piece.text, piece.bold, piece.italic, x});
            }
            x += piece.width;
            first_piece = false;
        }
        line.width = x;
        line_empty = false;
    }
    // The last line is kept only if it received a word. Empty mark-up therefore produces no lines
    // and contributes zero height.
    if (!line_empty) push_line();
    return layout;
}

void draw_line(QPainter& painter, const Env& env, const ParagraphLayout& layout, const Line& line, double x,
               double width, double top)
{
    double start = x;
    const Qt::Alignment h = layout.style.alignment & Qt::AlignHorizontal_Mask;
    // Centre and right alignment use the free width beyond line.width. Left alignment, and
    // anything else, starts at x.
    if (h & Qt::AlignHCenter)
        start = x + (width - line.width) / 2.0;
    else if (h & Qt::AlignRight)
        start = x + width - line.width;
    painter.setPen(layout.style.color);
    for (const Run& run : line.runs) {
        const QPointF origin(start + run.x, top + layout.baseline_offset);
        // Each run is shaped with its bold/italic face and drawn with its baseline at
        // baseline_offset below the line's top.
        for (const QGlyphRun& glyphs : env.shaped(env.face(layout.style, run.bold, run.italic), run.text))
            painter.drawGlyphRun(origin, glyphs);
    }
}


}  // namespace pdf
