#pragma once
// The layout machinery the PDF layer's files share: fonts measured for the
// device, paragraphs broken into lines, the frame that pages a story, and the
// flowable interface. Internal to engine/pdf.
#include "engine/pdf/pdf_document.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <atomic>
#include <deque>
#include <functional>

namespace pdf {

constexpr double EPS = 1e-6;
// How many texts a face keeps shaped (see Env::shaped).
constexpr qsizetype GLYPH_TEXTS_KEPT = 4000;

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

// `markup` broken into lines of at most `width` device units.
ParagraphLayout layout_paragraph(const Env& env, const QString& markup, const ParagraphStyle& style, double width);
void draw_line(QPainter& painter, const Env& env, const ParagraphLayout& layout, const Line& line, double x,
               double width, double top);

// ---------------------------------------------------------------------------
// Pages

// Where a story may be cut in two: piece `piece` begins page `page` with
// nothing of it drawn before, so the story drawn from that piece on a fresh
// page numbered `page` gives the pages the whole story gives from there on.
struct Cut {
    int piece = 0;
    int page = 0;
};

// Thrown by a frame whose next page is not to be begun: its part of the
// story ends with the page before.
struct PartEnded {};

class Frame {
public:
    Frame(QPainter& painter, QPdfWriter& writer, const Env& env, const QMarginsF& margins, QSizeF page_pt,
          const FooterCallback& footer, int first_page = 1)
        : painter(painter), env(env), writer_(writer), footer_(footer), page_pt_(page_pt), first_page_(first_page),
          page_(first_page)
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
        // Nothing of the piece is on this page yet: the next one begins with it.
        if (on_cut && piece_ >= 0 && piece_resumes_ && page_ == piece_page_ && y == piece_y_)
            on_cut({piece_, page_ + 1});
        draw_footer();
        if (may_begin_page && !may_begin_page(piece_, page_ + 1)) throw PartEnded{};
        if (drawing) writer_.newPage();
        ++page_;
        y = top;
    }
    void finish() { draw_footer(); }

    // Told by the outermost flow_story as each piece of the story starts.
    void begin_piece(int piece, bool resumes_at_top)
    {
        piece_ = piece;
        piece_y_ = y;
        piece_page_ = page_;
        piece_resumes_ = resumes_at_top;
        if (on_cut && at_top() && page_ > first_page_) on_cut({piece, page_});
    }

    QPainter& painter;
    const Env& env;
    double left = 0, top = 0, width = 0, bottom = 0, y = 0;
    // False when the pages are only laid out and counted: nothing is drawn.
    bool drawing = true;
    // Hears of every place where the story may be cut (see Cut).
    std::function<void(const Cut&)> on_cut;
    // Asked before page `page` is begun, while piece `piece` flows; false
    // ends this part of the story there (PartEnded).
    std::function<bool(int piece, int page)> may_begin_page;
    int depth = 0;  // how many flow_story calls are flowing into this frame

private:
    void draw_footer()
    {
        if (!footer_ || !drawing) return;
        painter.save();
        PageCanvas canvas(painter, env.u, page_pt_, page_);
        footer_(canvas);
        painter.restore();
    }

    QPdfWriter& writer_;
    const FooterCallback& footer_;
    QSizeF page_pt_;
    int first_page_ = 1;
    int page_ = 1;
    int piece_ = -1;
    double piece_y_ = 0;
    int piece_page_ = 0;
    bool piece_resumes_ = false;
};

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
    // Whether, flowed from the top of a fresh page, it comes out as it does
    // after breaking to that page itself (space at a page's foot does not).
    virtual bool resumes_at_top() const { return true; }
    virtual void flow(Frame& frame) const = 0;
};

// Flows a story, moving a run of headings to the next page when they and the
// start of what follows them do not fit on this one (but would on a page).
// `flowed` hears of each piece once it is on its page. The outermost story
// may start at piece `from`.
void flow_story(const Story& story, Frame& frame, const std::function<void(int)>& flowed = {}, int from = 0);

// The subset tags of the fonts in a PDF ("ABCDEF" of /FontName /ABCDEF+Name).
QSet<QByteArray> font_tags(const QByteArray& pdf);
// The same of the PDF in `file`, read `chunk` bytes at a time from its start:
// a long document's pages need not all be in memory at once for them.
QSet<QByteArray> font_tags(QIODevice& file, qint64 chunk = 1 << 20);
// pages_appended() with the subset tags of `first` already known.
QByteArray pages_appended(const QByteArray& first, const QByteArray& second, QSet<QByteArray> first_tags);

}  // namespace pdf
