#include "engine/pdf/pdf_document.h"

#include "common/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextLayout>

#include <algorithm>
#include <atomic>
#include <deque>
#include <filesystem>
#include <cmath>

namespace pdf {

// ---------------------------------------------------------------------------
// Mark-up

QString escape(const QString& text)
{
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
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return escape(normalised).replace(u'\n', QStringLiteral("<br/>"));
}

ParagraphStyle plain_cell_style()
{
    ParagraphStyle style;
    style.size = 10.0;
    style.leading = 12.0;
    return style;
}

namespace {

constexpr double EPS = 1e-6;
// How many texts a face keeps shaped (see Env::shaped).
constexpr qsizetype GLYPH_TEXTS_KEPT = 4000;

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
            const int close = int(markup.indexOf(u'>', i));
            if (close > i) {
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
            if (semi > i && semi - i <= 10) {
                const QString name = markup.mid(i + 1, semi - i - 1);
                if (entities.contains(name)) {
                    current += entities.value(name);
                    i = semi;
                    continue;
                }
                if (name.startsWith(u'#')) {
                    bool ok = false;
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

// ---------------------------------------------------------------------------
// Measuring and drawing in device units

struct Env {
    QPaintDevice* device = nullptr;
    double u = 1.0;  // device units per point
    // Tells one rendering from every other, for the layouts a flowable keeps
    // from measuring itself to drawing itself within one rendering.
    quint64 pass = next_pass();

    static quint64 next_pass()
    {
        static std::atomic<quint64> counter{0};
        return ++counter;
    }

    // One font per face, made once for the device, with its metrics, the
    // advances of the texts measured in it and the glyphs of the texts drawn
    // in it. A fresh QFont resolves its face through the font database again,
    // and measuring or drawing a string means shaping it: over a long report
    // that cost more than everything else the layout does.
    struct Face {
        Face(const QString& family, double size, bool bold, bool italic, const QFont& font, QPaintDevice* device)
            : family(family), size(size), bold(bold), italic(italic), font(font),
              metrics(device ? QFontMetricsF(font, device) : QFontMetricsF(font)),
              space(metrics.horizontalAdvance(u' '))
        {
        }
        QString family;
        double size = 0.0;
        bool bold = false;
        bool italic = false;
        QFont font;
        QFontMetricsF metrics;  // made once: every cell of a table asks for them
        double space = 0.0;     // the advance of one space
        QHash<QString, double> advances;
        // The glyphs of the texts drawn in this face, shaped once: a long
        // report draws the same food names, quantities, meal names and column
        // headings thousands of times, and drawing a string shapes it anew.
        struct Shaped {
            QList<QGlyphRun> runs;
            bool drawn_again = false;
        };
        QHash<QString, Shaped> glyphs;
    };

    // The glyph runs of `text` in `face`, with their baseline at y = 0: what
    // QPainter::drawText would draw for it, shaped the same way.
    const QList<QGlyphRun>& shaped(Face& face, const QString& text) const
    {
        if (const auto it = face.glyphs.find(text); it != face.glyphs.end()) {
            it->drawn_again = true;
            return it->runs;
        }
        // Dates and day totals never come back: when the texts reach a
        // bound, those not drawn again since the last sweep go, and the
        // others get one more round to prove themselves.
        if (face.glyphs.size() >= GLYPH_TEXTS_KEPT) {
            for (auto it = face.glyphs.begin(); it != face.glyphs.end();) {
                if (it->drawn_again) {
                    it->drawn_again = false;
                    ++it;
                } else {
                    it = face.glyphs.erase(it);
                }
            }
            if (face.glyphs.size() >= GLYPH_TEXTS_KEPT / 2) face.glyphs.clear();
        }
        QTextLayout layout(text, face.font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        QList<QGlyphRun> runs = line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
        const double baseline = line.isValid() ? line.y() + line.ascent() : 0.0;
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions) p.ry() -= baseline;
            run.setPositions(positions);
        }
        return face.glyphs.insert(text, {std::move(runs), false})->runs;
    }

    Face& face(const ParagraphStyle& style, bool bold, bool italic) const
    {
        for (Face& known : faces)
            if (known.size == style.size && known.bold == bold && known.italic == italic &&
                known.family == style.family)
                return known;
        QFont f(style.family);
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(style.size);
        f.setBold(bold);
        f.setItalic(italic);
        // Made for the device's resolution, as the painter and the metrics
        // would otherwise make it again on every call.
        faces.emplace_back(style.family, style.size, bold, italic, device ? QFont(f, device) : f, device);
        return faces.back();
    }

    QFont font(const ParagraphStyle& style, bool bold, bool italic) const { return face(style, bold, italic).font; }

    mutable std::deque<Face> faces;  // a deque keeps references to its faces valid
};

struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    double x = 0.0;  // from the line's start
};

struct Line {
    QList<Run> runs;
    double width = 0.0;
};

// A paragraph broken into lines for one width. Spaces collapse to one and
// disappear at line ends; no-break spaces hold words together.
struct ParagraphLayout {
    ParagraphStyle style;
    QList<Line> lines;
    double leading = 0.0;          // device units
    double baseline_offset = 0.0;  // from the top of a line box to its baseline

    double height() const { return leading * double(lines.size()); }
};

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

ParagraphLayout layout_paragraph(const Env& env, const QString& markup, const ParagraphStyle& style, double width)
{
    ParagraphLayout layout;
    layout.style = style;
    layout.leading = style.leading * env.u;
    {
        const QFontMetricsF& fm = env.face(style, style.bold, style.italic).metrics;
        layout.baseline_offset = (layout.leading - (fm.ascent() + fm.descent())) / 2.0 + fm.ascent();
    }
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
                if (part.width + grown > width + EPS && (!chunk.isEmpty() || !part.pieces.isEmpty())) {
                    if (!chunk.isEmpty()) {
                        const double cw = fm.horizontalAdvance(chunk);
                        part.pieces.append({chunk, piece.bold, piece.italic, cw});
                        part.width += cw;
                    }
                    fitted.append(part);
                    part = Word();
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
        if (!line_empty && (w.break_before || line.width + w.space_before + w.width > width + EPS)) push_line();
        double x = line.width + (line_empty ? 0.0 : w.space_before);
        bool first_piece = true;
        for (const Piece& piece : w.pieces) {
            // Pieces of one format continue the previous run, spaces included,
            // so that text extraction reads the words back with their spaces.
            if (!line.runs.isEmpty() && line.runs.last().bold == piece.bold &&
                line.runs.last().italic == piece.italic) {
                if (first_piece && !line_empty && w.space_before > 0) line.runs.last().text += u' ';
                line.runs.last().text += piece.text;
            } else {
                line.runs.append({piece.text, piece.bold, piece.italic, x});
            }
            x += piece.width;
            first_piece = false;
        }
        line.width = x;
        line_empty = false;
    }
    if (!line_empty) push_line();
    return layout;
}

void draw_line(QPainter& painter, const Env& env, const ParagraphLayout& layout, const Line& line, double x,
               double width, double top)
{
    double start = x;
    const Qt::Alignment h = layout.style.alignment & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignHCenter)
        start = x + (width - line.width) / 2.0;
    else if (h & Qt::AlignRight)
        start = x + width - line.width;
    painter.setPen(layout.style.color);
    for (const Run& run : line.runs) {
        const QPointF origin(start + run.x, top + layout.baseline_offset);
        for (const QGlyphRun& glyphs : env.shaped(env.face(layout.style, run.bold, run.italic), run.text))
            painter.drawGlyphRun(origin, glyphs);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Pages

namespace {

class Frame {
public:
    Frame(QPainter& painter, QPdfWriter& writer, const Env& env, const QMarginsF& margins, QSizeF page_pt,
          const FooterCallback& footer)
        : painter(painter), env(env), writer_(writer), footer_(footer), page_pt_(page_pt)
    {
        left = margins.left() * env.u;
        top = margins.top() * env.u;
        width = (page_pt.width() - margins.left() - margins.right()) * env.u;
        bottom = (page_pt.height() - margins.bottom()) * env.u;
        y = top;
    }

    bool at_top() const { return y <= top + EPS; }
    double remaining() const { return bottom - y; }
    double frame_height() const { return bottom - top; }
    int page() const { return page_; }

    void new_page()
    {
        draw_footer();
        writer_.newPage();
        ++page_;
        y = top;
    }
    void finish() { draw_footer(); }

    QPainter& painter;
    const Env& env;
    double left = 0, top = 0, width = 0, bottom = 0, y = 0;

private:
    void draw_footer()
    {
        if (!footer_) return;
        painter.save();
        PageCanvas canvas(painter, env.u, page_pt_, page_);
        footer_(canvas);
        painter.restore();
    }

    QPdfWriter& writer_;
    const FooterCallback& footer_;
    QSizeF page_pt_;
    int page_ = 1;
};

}  // namespace

class Flowable {
public:
    virtual ~Flowable() = default;
    // Whole height when nothing is split, in device units.
    virtual double height(const Env& env, double width) const = 0;
    // The least of it that must share a page with a heading kept with it.
    // `page` is the height of a page's frame.
    virtual double start_height(const Env& env, double width, double page) const
    {
        (void)page;
        return height(env, width);
    }
    virtual bool keeps_with_next() const { return false; }
    virtual void flow(Frame& frame) const = 0;
};

namespace {

// Flows a story, moving a run of headings to the next page when they and the
// start of what follows them do not fit on this one (but would on a page).
// `flowed` hears of each piece once it is on its page.
void flow_story(const Story& story, Frame& frame, const std::function<void(int)>& flowed = {})
{
    for (int i = 0; i < story.size(); ++i) {
        if (story[i]->keeps_with_next() && !frame.at_top()) {
            double need = 0;
            int next = i;
            while (next < story.size() && story[next]->keeps_with_next()) {
                need += story[next]->height(frame.env, frame.width);
                ++next;
            }
            if (next < story.size()) need += story[next]->start_height(frame.env, frame.width, frame.frame_height());
            if (need > frame.remaining() + EPS && need <= frame.frame_height() + EPS) frame.new_page();
        }
        story[i]->flow(frame);
        if (flowed) flowed(i + 1);
    }
}

}  // namespace

namespace {

class ParagraphFlowable : public Flowable {
public:
    ParagraphFlowable(QString markup, ParagraphStyle style) : markup_(std::move(markup)), style_(std::move(style)) {}

    double height(const Env& env, double width) const override
    {
        return laid_out(env, width).height() + (style_.space_before + style_.space_after) * env.u;
    }

    double start_height(const Env& env, double width, double) const override
    {
        const ParagraphLayout& layout = laid_out(env, width);
        return layout.lines.isEmpty() ? height(env, width) : style_.space_before * env.u + layout.leading;
    }

    bool keeps_with_next() const override { return style_.keep_with_next; }

    void flow(Frame& frame) const override
    {
        const ParagraphLayout layout = laid_out(frame.env, frame.width);
        cache_ = {};
        const double before = style_.space_before * frame.env.u;
        if (!frame.at_top()) {
            if (before > frame.remaining())
                frame.new_page();
            else
                frame.y += before;
        }
        for (const Line& line : layout.lines) {
            if (layout.leading > frame.remaining() + EPS && !frame.at_top()) frame.new_page();
            draw_line(frame.painter, frame.env, layout, line, frame.left, frame.width, frame.y);
            frame.y += layout.leading;
        }
        frame.y += style_.space_after * frame.env.u;
    }

private:
    // A heading asks the pieces after it for their heights before they are
    // drawn, once for every heading in a run; the lines are broken once per
    // rendering and width, and let go once drawn.
    const ParagraphLayout& laid_out(const Env& env, double width) const
    {
        if (cache_.pass != env.pass || cache_.width != width)
            cache_ = {env.pass, width, layout_paragraph(env, markup_, style_, width)};
        return cache_.layout;
    }

    QString markup_;
    ParagraphStyle style_;
    struct Cache {
        quint64 pass = 0;
        double width = 0.0;
        ParagraphLayout layout;
    };
    mutable Cache cache_;
};

class SpacerFlowable : public Flowable {
public:
    explicit SpacerFlowable(double points) : points_(points) {}
    double height(const Env& env, double) const override { return points_ * env.u; }
    void flow(Frame& frame) const override
    {
        const double h = points_ * frame.env.u;
        // Space that does not fit ends the page and is not carried over.
        if (h > frame.remaining() + EPS)
            frame.new_page();
        else
            frame.y += h;
    }

private:
    double points_;
};

class KeepTogetherFlowable : public Flowable {
public:
    explicit KeepTogetherFlowable(Story content) : content_(std::move(content)) {}

    double height(const Env& env, double width) const override
    {
        double h = 0;
        for (const FlowablePtr& f : content_) h += f->height(env, width);
        return h;
    }

    void flow(Frame& frame) const override
    {
        const double h = height(frame.env, frame.width);
        if (!frame.at_top() && h > frame.remaining() + EPS && h <= frame.frame_height() + EPS) frame.new_page();
        flow_story(content_, frame);
    }

private:
    Story content_;
};

// Made when the document comes to it and let go once drawn (the headings
// before it may ask for its height first).
class DeferredFlowable : public Flowable {
public:
    explicit DeferredFlowable(std::function<FlowablePtr()> make) : make_(std::move(make)) {}

    double height(const Env& env, double width) const override { return made().height(env, width); }
    double start_height(const Env& env, double width, double page) const override
    {
        return made().start_height(env, width, page);
    }
    bool keeps_with_next() const override { return made().keeps_with_next(); }
    void flow(Frame& frame) const override
    {
        const auto forget = qScopeGuard([this] { made_.reset(); });
        made().flow(frame);
    }

private:
    const Flowable& made() const
    {
        if (!made_) made_ = make_();
        if (!made_) made_ = std::make_shared<SpacerFlowable>(0.0);  // nothing to show
        return *made_;
    }

    std::function<FlowablePtr()> make_;
    mutable FlowablePtr made_;
};

class TableFlowable : public Flowable {
public:
    TableFlowable(QList<double> widths, QList<Row> rows, TableStyle style)
        : widths_(std::move(widths)), rows_(std::move(rows)), style_(std::move(style))
    {
    }

    double height(const Env& env, double) const override
    {
        double h = 0;
        for (const RowLayout& row : laid_out(env)) h += row_height(env, row, {}, {});
        return h;
    }

    // The header rows and the first body row; a first row too tall for any
    // page will be split anyway, and then one of its lines is enough.
    double start_height(const Env& env, double, double page) const override
    {
        const QList<RowLayout>& rows = laid_out(env);
        const int header_count = std::min<int>(std::max(0, style_.header_rows), int(rows.size()));
        double need = 0;
        for (int r = 0; r < header_count; ++r) need += row_height(env, rows[r], {}, {});
        if (header_count < rows.size()) {
            const double first = row_height(env, rows[header_count], {}, {});
            double one_line = 0;
            for (const CellLayout& c : rows[header_count].cells) one_line = std::max(one_line, c.para.leading);
            need += first <= page - need ? first : one_line + (style_.pad_top + style_.pad_bottom) * env.u;
        }
        return need;
    }

    void flow(Frame& frame) const override
    {
        const Env& env = frame.env;
        const QList<RowLayout> rows = laid_out(env);
        // Drawn once: what was kept for the measuring is let go when this ends.
        const auto forget = qScopeGuard([this] { cache_ = {}; });
        if (rows.isEmpty()) return;
        double total_width = 0;
        for (double w : widths_) total_width += w * env.u;
        x0_ = frame.left;
        if (style_.table_alignment & Qt::AlignHCenter) x0_ = frame.left + (frame.width - total_width) / 2.0;
        else if (style_.table_alignment & Qt::AlignRight) x0_ = frame.left + frame.width - total_width;

        const int header_count = std::min<int>(std::max(0, style_.header_rows), int(rows.size()));
        double header_h = 0;
        for (int r = 0; r < header_count; ++r) header_h += row_height(env, rows[r], {}, {});
        const double repeat_h = style_.repeat_header ? header_h : 0.0;

        auto draw_header = [&] {
            for (int r = 0; r < header_count; ++r) draw_row(frame, rows[r], {}, {});
        };

        // Start on a new page rather than leave the header alone at the foot of one.
        const double start_need = start_height(env, frame.width, frame.frame_height());
        if (!frame.at_top() && start_need > frame.remaining() + EPS) frame.new_page();
        bool fresh = true;  // only our header on this page so far
        draw_header();
        if (header_count == 0) fresh = frame.at_top();

        auto next_page = [&] {
            frame.new_page();
            if (style_.repeat_header) draw_header();
            fresh = true;
        };

        for (int r = header_count; r < rows.size(); ++r) {
            const RowLayout& row = rows[r];
            QList<int> from(row.cells.size(), 0);
            while (true) {
                QList<int> to;
                for (const CellLayout& c : row.cells) to.append(int(c.para.lines.size()));
                const double h = row_height(env, row, from, to);
                if (h <= frame.remaining() + EPS) {
                    draw_row(frame, row, from, to);
                    fresh = false;
                    break;
                }
                if (h <= frame.frame_height() - repeat_h + EPS && !fresh) {
                    next_page();
                    continue;
                }
                // Taller than what is left of a page: split the row between lines.
                const double pads = (style_.pad_top + style_.pad_bottom) * env.u;
                const double room = frame.remaining() - pads;
                bool any = false;
                bool rest = false;
                for (int c = 0; c < row.cells.size(); ++c) {
                    const double leading = row.cells[c].para.leading;
                    int fit = leading > 0 ? int(std::floor((room + EPS) / leading)) : 0;
                    fit = std::clamp(fit, 0, to[c] - from[c]);
                    to[c] = from[c] + fit;
                    if (fit > 0) any = true;
                    if (to[c] < row.cells[c].para.lines.size()) rest = true;
                }
                if (!any) {
                    if (!fresh) {
                        next_page();
                        continue;
                    }
                    // Not even one line fits on an empty page: place one anyway
                    // so the document always ends.
                    for (int c = 0; c < row.cells.size(); ++c)
                        to[c] = std::min<int>(from[c] + 1, int(row.cells[c].para.lines.size()));
                    rest = false;
                    for (int c = 0; c < row.cells.size(); ++c)
                        if (to[c] < row.cells[c].para.lines.size()) rest = true;
                }
                draw_row(frame, row, from, to);
                fresh = false;
                if (!rest) break;
                from = to;
                next_page();
            }
        }
    }

private:
    struct CellLayout {
        double x = 0;      // from the table's left edge
        double width = 0;  // outer width
        ParagraphLayout para;
    };
    struct RowLayout {
        QList<CellLayout> cells;
        bool header = false;
    };

    // Measured by the headings before it and by its own start, then drawn:
    // the cells are laid out once per rendering.
    const QList<RowLayout>& laid_out(const Env& env) const
    {
        if (cache_.pass != env.pass) cache_ = {env.pass, layout(env)};
        return cache_.rows;
    }

    QList<RowLayout> layout(const Env& env) const
    {
        QList<RowLayout> out;
        for (int r = 0; r < rows_.size(); ++r) {
            RowLayout row;
            row.header = r < style_.header_rows;
            double x = 0;
            int col = 0;
            for (const Cell& cell : rows_[r]) {
                if (col >= widths_.size()) break;
                const int span = std::clamp(cell.span, 1, int(widths_.size()) - col);
                double w = 0;
                for (int k = 0; k < span; ++k) w += widths_[col + k] * env.u;
                ParagraphStyle style = cell.style;
                if (row.header && style_.header_text_color.isValid()) style.color = style_.header_text_color;
                if (!row.header && col < style_.body_alignment.size() && style_.body_alignment[col] != 0)
                    style.alignment = style_.body_alignment[col];
                const double inner = w - (style_.pad_left + style_.pad_right) * env.u;
                row.cells.append({x, w, layout_paragraph(env, cell.markup, style, inner)});
                x += w;
                col += span;
            }
            // Missing cells still get their grid box.
            while (col < widths_.size()) {
                const double w = widths_[col] * env.u;
                row.cells.append({x, w, layout_paragraph(env, QString(), plain_cell_style(), w)});
                x += w;
                ++col;
            }
            out.append(row);
        }
        return out;
    }

    // Height of the lines [from, to) of every cell; empty lists mean all lines.
    double row_height(const Env& env, const RowLayout& row, const QList<int>& from, const QList<int>& to) const
    {
        double content = 0;
        for (int c = 0; c < row.cells.size(); ++c) {
            const int a = from.isEmpty() ? 0 : from[c];
            const int b = to.isEmpty() ? int(row.cells[c].para.lines.size()) : to[c];
            content = std::max(content, row.cells[c].para.leading * double(b - a));
        }
        return content + (style_.pad_top + style_.pad_bottom) * env.u;
    }

    void draw_row(Frame& frame, const RowLayout& row, const QList<int>& from, const QList<int>& to) const
    {
        const Env& env = frame.env;
        QPainter& p = frame.painter;
        const double h = row_height(env, row, from, to);
        const double y = frame.y;
        double row_width = 0;
        for (const CellLayout& c : row.cells) row_width = std::max(row_width, c.x + c.width);
        if (row.header && style_.header_background.isValid())
            p.fillRect(QRectF(x0_, y, row_width, h), style_.header_background);
        for (int c = 0; c < row.cells.size(); ++c) {
            const CellLayout& cell = row.cells[c];
            const int a = from.isEmpty() ? 0 : from[c];
            const int b = to.isEmpty() ? int(cell.para.lines.size()) : to[c];
            const double content_h = cell.para.leading * double(b - a);
            double top = y + style_.pad_top * env.u;
            if (style_.valign_middle)
                top = y + style_.pad_top * env.u +
                      (h - (style_.pad_top + style_.pad_bottom) * env.u - content_h) / 2.0;
            const double inner_x = x0_ + cell.x + style_.pad_left * env.u;
            const double inner_w = cell.width - (style_.pad_left + style_.pad_right) * env.u;
            for (int i = a; i < b; ++i)
                draw_line(p, env, cell.para, cell.para.lines[i], inner_x, inner_w,
                          top + cell.para.leading * double(i - a));
        }
        if (style_.grid_width > 0) {
            QPen pen(style_.grid_color);
            pen.setWidthF(style_.grid_width * env.u);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            for (const CellLayout& cell : row.cells) p.drawRect(QRectF(x0_ + cell.x, y, cell.width, h));
        }
        frame.y += h;
    }

    QList<double> widths_;
    QList<Row> rows_;
    TableStyle style_;
    mutable double x0_ = 0;
    struct Cache {
        quint64 pass = 0;
        QList<RowLayout> rows;
    };
    mutable Cache cache_;
};

}  // namespace

FlowablePtr paragraph(const QString& markup, const ParagraphStyle& style)
{
    return std::make_shared<ParagraphFlowable>(markup, style);
}

FlowablePtr spacer(double height) { return std::make_shared<SpacerFlowable>(height); }

FlowablePtr keep_together(const Story& content) { return std::make_shared<KeepTogetherFlowable>(content); }

FlowablePtr deferred(std::function<FlowablePtr()> make) { return std::make_shared<DeferredFlowable>(std::move(make)); }

FlowablePtr table(const QList<double>& column_widths, const QList<Row>& rows, const TableStyle& style)
{
    return std::make_shared<TableFlowable>(column_widths, rows, style);
}

void PageCanvas::draw_text(double x, double from_bottom, const QString& text, const ParagraphStyle& style,
                           Qt::Alignment alignment)
{
    Env env;
    env.device = painter_.device();
    env.u = scale_;
    const QFont font = env.font(style, style.bold, style.italic);
    const QFontMetricsF fm(font, env.device);
    double start = x * scale_;
    const double w = fm.horizontalAdvance(text);
    if (alignment & Qt::AlignRight)
        start -= w;
    else if (alignment & Qt::AlignHCenter)
        start -= w / 2.0;
    painter_.setFont(font);
    painter_.setPen(style.color);
    painter_.drawText(QPointF(start, (page_size_.height() - from_bottom) * scale_), text);
}

FooterCallback title_and_page_footer(const QString& title, double side)
{
    return [title, side](PageCanvas& canvas) {
        ParagraphStyle footer;
        footer.size = 8;
        footer.color = QColor(QStringLiteral("#666666"));
        canvas.draw_text(side, mm(7), title, footer);
        canvas.draw_text(canvas.page_size().width() - side, mm(7),
                         QStringLiteral("Pàgina ") + QString::number(canvas.page_number()), footer, Qt::AlignRight);
    };
}

// ---------------------------------------------------------------------------
// Document

Document::Document(const QMarginsF& margins) : margins_(margins) {}

QByteArray Document::render(int* page_count) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const int pages = _render_to(&buffer);
    buffer.close();
    if (page_count) *page_count = pages;
    if (!author_.isEmpty()) bytes = add_author(std::move(bytes), author_);
    return bytes;
}

int Document::_render_to(QIODevice* device) const
{
    int pages = 0;
    {
        QPdfWriter writer(device);
        writer.setResolution(1200);
        writer.setTitle(title_);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            throw AppError(QStringLiteral("No s'ha pogut començar el document PDF."), QStringLiteral("PdfError"));
        painter.setRenderHint(QPainter::TextAntialiasing);
        Env env;
        env.device = &writer;
        env.u = writer.resolution() / 72.0;
        const QSizeF page_pt = QPageSize(QPageSize::A4).size(QPageSize::Point);
        Frame frame(painter, writer, env, margins_, page_pt, footer_);
        const int total = int(story_.size());
        if (progress_ && !progress_(0, total)) throw RenderCancelled();
        flow_story(story_, frame, [this, total](int done) {
            if (progress_ && !progress_(done, total)) throw RenderCancelled();
        });
        frame.finish();
        pages = frame.page();
        if (!painter.end())
            throw AppError(QStringLiteral("No s'ha pogut acabar el document PDF."), QStringLiteral("PdfError"));
    }
    return pages;
}

namespace {

// The folder a file goes into, made if needed.
void make_folder_of(const QFileInfo& info)
{
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        throw AppError(QStringLiteral("No s'ha pogut crear la carpeta %1.").arg(QDir::toNativeSeparators(folder)),
                       QStringLiteral("OSError"));
}

[[noreturn]] void write_failed(const QFileInfo& info, const QString& reason)
{
    throw AppError(QStringLiteral("No s'ha pogut escriure el fitxer %1: %2")
                       .arg(QDir::toNativeSeparators(info.absoluteFilePath()), reason),
                   QStringLiteral("OSError"));
}

}  // namespace

int Document::write(const QString& path) const
{
    // The pages go straight to a temporary file beside the target, which
    // then takes its place in one rename: a ten-year report is 15 MB that
    // need not be held in memory on top of what it was made from.
    const QFileInfo info(path);
    make_folder_of(info);
    QTemporaryFile file(QDir(info.absolutePath()).filePath(info.fileName() + QStringLiteral(".XXXXXX.tmp")));
    auto fail = [&](const QString& reason) { write_failed(info, reason); };
    if (!file.open()) fail(file.errorString());
    const int pages = _render_to(&file);
    if (!author_.isEmpty()) {
        if (!file.flush()) fail(file.errorString());
        // Only the end of the file and its Info object are read: a mapping
        // brings in just those pages.
        const qint64 size = file.size();
        uchar* mapped = file.map(0, size);
        if (!mapped) fail(file.errorString());
        const QByteArray update =
            author_update(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size)), author_);
        file.unmap(mapped);
        if (!file.seek(size) || file.write(update) != update.size()) fail(file.errorString());
    }
    if (!file.flush()) fail(file.errorString());
    file.close();  // some systems refuse to rename an open file
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(info.absoluteFilePath().toStdU16String()), ec);
    if (ec) fail(QString::fromLocal8Bit(ec.message()));
    file.setAutoRemove(false);
    return pages;
}

void write_file(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    make_folder_of(info);
    // QSaveFile writes beside the target and renames once at commit, so the
    // old file (or none) stays in place whenever anything fails.
    QSaveFile file(info.absoluteFilePath());
    auto fail = [&](const QString& reason) {
        file.cancelWriting();
        write_failed(info, reason);
    };
    if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
    if (file.write(bytes) != bytes.size()) fail(file.errorString());
    if (!file.commit()) fail(file.errorString());
}

// ---------------------------------------------------------------------------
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
