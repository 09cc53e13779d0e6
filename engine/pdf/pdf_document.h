#pragma once
// A small flowable layout over QPdfWriter + QPainter: the documents describe
// their content as a story of paragraphs, spacers, tables and blocks kept
// together, and the Document pours it onto A4 pages (portrait or landscape)
// between the margins, calling a footer callback on every page. A sheet laid
// out by its own geometry (the week's grid) draws on a Canvas instead.
//
// Lengths given to this layer are PDF points (1/72 inch); `mm()` converts.
// Paragraph text is a small mark-up: <b>…</b>, <i>…</i>, <br/> and the
// entities &amp; &lt; &gt; &quot; &nbsp; &#N;. Text taken from data must go
// through `escape()` so that "&", "<" and ">" print as written.
#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPainter;

class QIODevice;

namespace pdf {

constexpr double mm(double millimetres) { return millimetres * 72.0 / 25.4; }

// "&", "<" and ">" as entities, so the mark-up parser prints them literally.
QString escape(const QString& text);
// escape(), and every line break of the text kept as a line break.
QString escape_lines(const QString& text);

struct ParagraphStyle {
    QString family = QStringLiteral("Helvetica");
    double size = 10.0;     // pt
    double leading = 12.0;  // pt from one baseline to the next
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    double space_before = 0.0;  // pt; dropped at the top of a page
    double space_after = 0.0;   // pt
    // A heading: it goes to the next page rather than end a page apart from
    // the start of what follows it (a table's header and first row, a
    // paragraph's first line, a whole kept block).
    bool keep_with_next = false;
};

// The plain body text of a table cell: Helvetica 10 pt, black.
ParagraphStyle plain_cell_style();

class Flowable;
using FlowablePtr = std::shared_ptr<Flowable>;
using Story = QList<FlowablePtr>;

FlowablePtr paragraph(const QString& markup, const ParagraphStyle& style);
FlowablePtr spacer(double height);

// Free drawing on the page, for a sheet laid out by its own geometry rather
// than flowed: boxes of wrapped text, lines and fills, in points from the top
// left corner of the frame. A canvas without a painter only measures, so the
// same layout code can first look for the text size that fits.
class Canvas {
public:
    Canvas(QPainter* painter, double scale, QPointF origin = {}, QSizeF size = {})
        : painter_(painter), scale_(scale), origin_(origin), size_(size) {}
    // The same canvas drawing nothing.
    Canvas measuring() const { return Canvas(nullptr, scale_, origin_, size_); }
    bool painting() const { return painter_ != nullptr; }
    double scale() const { return scale_; }  // device units per point
    QSizeF size() const { return size_; }    // the room on the page, points

    // Helvetica at `points`, in whole device pixels.
    QFont font(double points, bool bold = false) const;
    // The height of `text` wrapped at words within `width`.
    double text_height(const QString& text, double width, const QFont& font) const;
    // `text` in `box`, as QPainter::drawText lays it out with `flags`. The
    // pen takes the text's colour; lines drawn after it use that pen.
    void text(const QRectF& box, const QString& text, const QFont& font, const QColor& color,
              int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop) const;
    // A line in the pen last given to set_pen(), whatever text was drawn since.
    void line(double x1, double y1, double x2, double y2) const;
    void fill(const QRectF& box, const QColor& color) const;
    // The pen of the lines that follow; `width` in points.
    void set_pen(const QColor& color, double width);

private:
    QRectF device_rect(const QRectF& box) const;

    QPen line_pen_;
    QPainter* painter_;
    double scale_;
    QPointF origin_;
    QSizeF size_;
};

// A piece drawn by `draw` on a Canvas over the rest of the frame; it takes
// that whole room, so it is meant as a page's content of its own.
FlowablePtr drawing(std::function<void(Canvas&)> draw);

// Everything in `content` goes onto one page when it fits on a page;
// otherwise it flows normally.
FlowablePtr keep_together(const Story& content);

// A piece made only when the document comes to it, and let go once it is on
// its page: a long document need not hold all its tables at once. `make` is
// called at least once per rendering, so whatever it reads must outlive the
// document's write().
FlowablePtr deferred(std::function<FlowablePtr()> make);

struct Cell {
    QString markup;                // paragraph mark-up (escape data!)
    ParagraphStyle style = plain_cell_style();
    int span = 1;                  // columns this cell covers, to its right

    Cell() = default;
    Cell(QString m, ParagraphStyle s = plain_cell_style(), int columns = 1)
        : markup(std::move(m)), style(std::move(s)), span(columns) {}
};
using Row = QList<Cell>;

struct TableStyle {
    double grid_width = 0.5;  // pt; 0 draws no grid
    QColor grid_color = QColor(QStringLiteral("#C8CDD5"));
    int header_rows = 1;          // rows drawn on `header_background`
    bool repeat_header = true;    // header rows again on every page the table continues on
    QColor header_background;     // invalid: no background
    QColor header_text_color;     // invalid: each cell keeps its style's colour
    double pad_left = 6.0, pad_right = 6.0, pad_top = 3.0, pad_bottom = 3.0;  // pt
    bool valign_middle = true;
    // Horizontal alignment per column of the body rows (missing or 0: the
    // cell's own style decides).
    QList<Qt::Alignment> body_alignment;
    Qt::Alignment table_alignment = Qt::AlignLeft;  // within the margins: left or centred
};

FlowablePtr table(const QList<double>& column_widths, const QList<Row>& rows, const TableStyle& style);

// What the footer callback may draw on: the page, in points from the top
// left corner of the sheet.
class PageCanvas {
public:
    PageCanvas(QPainter& painter, double scale, QSizeF page_size, int page_number)
        : painter_(painter), scale_(scale), page_size_(page_size), page_number_(page_number) {}
    int page_number() const { return page_number_; }
    QSizeF page_size() const { return page_size_; }
    // One line of text with its baseline `from_bottom` points above the lower
    // edge; `x` is where it starts (AlignLeft), ends (AlignRight) or its middle.
    void draw_text(double x, double from_bottom, const QString& text, const ParagraphStyle& style,
                   Qt::Alignment alignment = Qt::AlignLeft);

private:
    QPainter& painter_;
    double scale_;
    QSizeF page_size_;
    int page_number_;
};

using FooterCallback = std::function<void(PageCanvas&)>;
// The sheets' footer: `title` on the left and "Pàgina N" on the right, in 8 pt
// grey, `side` points in from each edge and 7 mm above the lower one.
FooterCallback title_and_page_footer(const QString& title, double side);
// Told how many pieces of the story are laid out of how many; answering false
// stops the document, which then throws RenderCancelled and writes nothing.
using ProgressCallback = std::function<bool(int done, int total)>;

class RenderCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "PDF document cancelled"; }
};

enum class Orientation { Portrait, Landscape };

class Document {
public:
    // A4 pages; margins in points.
    explicit Document(const QMarginsF& margins, Orientation orientation = Orientation::Portrait);

    // The sheet in points, turned by the orientation: frames, footers and
    // pages all follow it.
    QSizeF page_size() const;

    void set_title(const QString& title) { title_ = title; }
    void set_author(const QString& author) { author_ = author; }
    void set_footer(FooterCallback footer) { footer_ = std::move(footer); }
    void set_progress(ProgressCallback progress) { progress_ = std::move(progress); }
    void add(FlowablePtr flowable) { story_.append(std::move(flowable)); }
    void add(const Story& story) { story_.append(story); }

    // Lays the story out and writes the file through a temporary file and
    // one rename, creating the folder when missing, so that a failed export
    // never leaves a half-written file. Returns the number of pages.
    // Throws AppError with a Catalan text when the file cannot be written.
    int write(const QString& path) const;

    // The same document as bytes, for callers that keep it in memory.
    QByteArray render(int* page_count = nullptr) const;

    // What one rendering draws: the whole story, or a part of it.
    struct Part {
        int first_piece = 0;
        int first_page = 1;
        // Asked before each new page (see Frame::may_begin_page).
        std::function<bool(int piece, int page)> may_begin_page;
        // Hears how many pieces are done, in place of the progress callback.
        std::function<void(int done)> flowed;
    };

private:
    friend int write_in_parts(const QString& path, const std::function<Document()>& make);

    // Draws the pages of `part` into `device`; returns the number of the
    // last page drawn.
    int _render_to(QIODevice* device, const Part& part) const;
    // Lays the story out without drawing it, from the start, and returns the
    // first place at or after piece `from` where it may be cut (see Cut in
    // pdf_layout.h); `flowed` as in Part.
    std::optional<std::pair<int, int>> _first_cut(int from, const std::function<void(int)>& flowed) const;
    int story_size() const { return int(story_.size()); }
    const ProgressCallback& progress() const { return progress_; }

    QMarginsF margins_;
    Orientation orientation_;
    QString title_;
    QString author_;
    FooterCallback footer_;
    ProgressCallback progress_;
    Story story_;
};

// Writes the document `make` builds, as Document::write() does. A long one
// is drawn in two parts at once on a machine with two cores or more: a
// measuring pass finds, past the middle of the story, a page that begins
// cleanly with one of its pieces; the pages before it are drawn on the
// calling thread while another thread draws the rest into a second document,
// which is then joined to the first (see pages_appended). The pages, their
// numbers and their text are those Document::write() gives. `make` is called
// up to three times, and the progress callback it sets from two threads.
// Returns the number of pages.
int write_in_parts(const QString& path, const std::function<Document()>& make);

// The incremental update that appends the pages of the PDF `second` to the
// PDF `first`: the objects of `second` renumbered after those of `first`,
// its page tree's pages given to the page tree of `first`, its own catalogue,
// page tree and Info left as empty objects, and the subsets of its fonts
// renamed apart from those of `first`. Throws AppError when either is not a
// PDF this layer wrote.
QByteArray pages_appended(const QByteArray& first, const QByteArray& second);

// Adds /Author to the Info dictionary of a finished PDF by an incremental
// update (a new revision of the Info object, an xref section and a trailer
// pointing back with /Prev). Throws AppError when the bytes are not a PDF
// this layer can update.
QByteArray add_author(QByteArray pdf, const QString& author);
// What add_author appends to `pdf`.
QByteArray author_update(const QByteArray& pdf, const QString& author);

// Writes a finished document to `path` (its folder made if needed), all of it
// or nothing: the old file stays in place whenever anything fails.
void write_file(const QString& path, const QByteArray& bytes);

}  // namespace pdf
