// Tables: rows measured and split across pages, with a repeated header.
#include "engine/pdf/pdf_layout.h"

#include <algorithm>
#include <cmath>

namespace pdf {

namespace {

class TableFlowable : public Flowable {
public:
    TableFlowable(QList<double> widths, QList<Row> rows, TableStyle style)
        : widths_(std::move(widths)), rows_(std::move(rows)), style_(std::move(style))
    {
    }

    // Sums the full height of every row and ignores the width argument, so the result is the
    // table's height if no row were ever split or moved.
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
        // The configured header_rows value is clamped into [0, number of rows]. For example, 3
        // header rows on a 2-row table count as 2, and a negative value counts as 0.
        const int header_count = std::min<int>(std::max(0, style_.header_rows), int(rows.size()));
        double need = 0;
        for (int r = 0; r < header_count; ++r) need += row_height(env, rows[r], {}, {});
        if (header_count < rows.size()) {
            const double first = row_height(env, rows[header_count], {}, {});
            double one_line = 0;
            for (const CellLayout& c : rows[header_count].cells) one_line = std::max(one_line, c.para.leading);
            // If the first body row fits below the headers it is counted whole; otherwise only its
            // tallest single line plus padding is counted. For example, with page 700, headers 40
            // and a first row of 800, the row doesn't fit in 660, so with leading 12 and 4 units
            // of padding the result is 40 + 16 = 56.
            need += first <= page - need ? first : one_line + (style_.pad_top + style_.pad_bottom) * env.u;
        }
        return need;
    }

    void flow(Frame& frame) const override
    {
        const Env& env = frame.env;
        // This is a copy rather than a reference to cache_, so the rows stay usable while the
        // guard below clears the cache on return.
        const QList<RowLayout> rows = laid_out(env);
        // Drawn once: what was kept for the measuring is let go when this ends.
        const auto forget = qScopeGuard([this] { cache_ = {}; });
        if (rows.isEmpty()) return;
        double total_width = 0;
        for (double w : widths_) total_width += w * env.u;
        x0_ = frame.left;
        // x0_ is kept in a member because draw_row reads it. For example, a 400-wide table in a
        // 500-wide centred frame starts 50 to the right of frame.left.
        if (style_.table_alignment & Qt::AlignHCenter) x0_ = frame.left + (frame.width - total_width) / 2.0;
        else if (style_.table_alignment & Qt::AlignRight) x0_ = frame.left + frame.width - total_width;

        const int header_count = std::min<int>(std::max(0, style_.header_rows), int(rows.size()));
        double header_h = 0;
        for (int r = 0; r < header_count; ++r) header_h += row_height(env, rows[r], {}, {});
        // This is the space the repeated header takes at the top of each later page. A row that
        // fits in a page minus this is moved whole rather than split.
        const double repeat_h = style_.repeat_header ? header_h : 0.0;

        auto draw_header = [&] {
            for (int r = 0; r < header_count; ++r) draw_row(frame, rows[r], {}, {});
        };

        // Start on a new page rather than leave the header alone at the foot of one.
        const double start_need = start_height(env, frame.width, frame.frame_height());
        if (!frame.at_top() && start_need > frame.remaining() + EPS) frame.new_page();
        bool fresh = true;  // only our header on this page so far
        draw_header();
        // With a header, fresh stays true even though the header is drawn, so a body row is not
        // pushed off a page that holds only the header. Without a header, fresh is true only when
        // the page is still empty.
        if (header_count == 0) fresh = frame.at_top();

        auto next_page = [&] {
            frame.new_page();
            if (style_.repeat_header) draw_header();
            fresh = true;
        };

        for (int r = header_count; r < rows.size(); ++r) {
            const RowLayout& row = rows[r];
            // from holds each cell's first line not yet drawn, so a split row resumes where the
            // previous page stopped.
            QList<int> from(row.cells.size(), 0);
            while (true) {
                QList<int> to;
                for (const CellLayout& c : row.cells) to.append(int(c.para.lines.size()));
                const double h = row_height(env, row, from, to);
                // The rest of the row fits below the current position, so it is drawn whole and
                // the loop moves on to the next row.
                if (h <= frame.remaining() + EPS) {
                    draw_row(frame, row, from, to);
                    fresh = false;
                    break;
                }
                // The row would fit on a new page (after any repeated header) and this page
                // already holds body rows, so it moves whole instead of being split.
                if (h <= frame.frame_height() - repeat_h + EPS && !fresh) {
                    next_page();
                    continue;
                }
                // Taller than what is left of a page: split the row between lines.
                const double pads = (style_.pad_top + style_.pad_bottom) * env.u;
                // This is the height left for lines once the row's top and bottom padding are
                // taken off what remains of the page.
                const double room = frame.remaining() - pads;
                bool any = false;
                bool rest = false;
                for (int c = 0; c < row.cells.size(); ++c) {
                    const double leading = row.cells[c].para.leading;
                    // Each cell takes as many whole lines as fit, capped by its lines still to
                    // draw. For example, room 50 and leading 12 give floor(50/12) = 4 lines.
                    int fit = leading > 0 ? int(std::floor((room + EPS) / leading)) : 0;
                    fit = std::clamp(fit, 0, to[c] - from[c]);
                    to[c] = from[c] + fit;
                    if (fit > 0) any = true;
                    // rest records that some cell still has lines for the next page.
                    if (to[c] < row.cells[c].para.lines.size()) rest = true;
                }
                if (!any) {
                    // On a page that already has body rows, nothing is drawn here and the row is
                    // retried on a new page.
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
                // The lines [from, to) of each cell are drawn. If lines remain, the next page
                // continues from to, after the repeated header.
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
        // The layout is rebuilt only when env.pass changes. Within one pass, height, start_height
        // and flow share one layout.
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
                // Cells past the last column are dropped. A span is clamped so it never runs past
                // the grid: for example, span 5 starting in column 2 of 4 becomes 2.
                if (col >= widths_.size()) break;
                const int span = std::clamp(cell.span, 1, int(widths_.size()) - col);
                double w = 0;
                for (int k = 0; k < span; ++k) w += widths_[col + k] * env.u;
                ParagraphStyle style = cell.style;
                // Header rows take the table's header text colour if it is valid. Body cells take
                // their column's alignment when it is non-zero.
                if (row.header && style_.header_text_color.isValid()) style.color = style_.header_text_color;
                if (!row.header && col < style_.body_alignment.size() && style_.body_alignment[col] != 0)
                    style.alignment = style_.body_alignment[col];
                // The paragraph is broken to the cell width minus the left and right padding.
                const double inner = w - (style_.pad_left + style_.pad_right) * env.u;
                row.cells.append({x, w, layout_paragraph(env, cell.markup, style, inner)});
                x += w;
                col += span;
            }
            // Missing cells still get their grid box.
            while (col < widths_.size()) {
                const double w = widths_[col] * env.u;
                // A filler cell has empty text, so its paragraph has no lines and the row's height
                // comes from its other cells and the padding.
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
            // The row takes the tallest cell. For example, 3 lines at leading 12 and 5 lines at
            // leading 10 give max(36, 50) = 50, plus padding.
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
        // When the frame is only measuring, the row advances y and paints nothing.
        if (!frame.drawing) {
            frame.y += h;
            return;
        }
        double row_width = 0;
        // row_width is the rightmost cell edge, used as the width of the header background.
        for (const CellLayout& c : row.cells) row_width = std::max(row_width, c.x + c.width);
        if (row.header && style_.header_background.isValid())
            p.fillRect(QRectF(x0_, y, row_width, h), style_.header_background);
        for (int c = 0; c < row.cells.size(); ++c) {
            const CellLayout& cell = row.cells[c];
            const int a = from.isEmpty() ? 0 : from[c];
            const int b = to.isEmpty() ? int(cell.para.lines.size()) : to[c];
            const double content_h = cell.para.leading * double(b - a);
            double top = y + style_.pad_top * env.u;
            // Middle alignment splits the spare height evenly. For example, h 60, padding 4+4 and
            // content 24 put the text 4 + 14 = 18 below y.
            if (style_.valign_middle)
                top = y + style_.pad_top * env.u +
                      (h - (style_.pad_top + style_.pad_bottom) * env.u - content_h) / 2.0;
            const double inner_x = x0_ + cell.x + style_.pad_left * env.u;
            const double inner_w = cell.width - (style_.pad_left + style_.pad_right) * env.u;
            // Line i is placed (i - a) leadings below top, so a continued row starts its first
            // remaining line at the top of the cell.
            for (int i = a; i < b; ++i)
                draw_line(p, env, cell.para, cell.para.lines[i], inner_x, inner_w,
                          top + cell.para.leading * double(i - a));
        }
        // A grid width of zero or less draws no cell borders. Each cell gets its own rectangle the
        // height of the whole row.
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
    // x0_ is set in flow from the frame and alignment, and read by every draw_row call that
    // follows.
    mutable double x0_ = 0;
    struct Cache {
        quint64 pass = 0;
        QList<RowLayout> rows;
    };
    // cache_ is mutable so the const measuring methods can fill it. It is cleared when flow
    // returns.
    mutable Cache cache_;
};

}  // namespace

FlowablePtr table(const QList<double>& column_widths, const QList<Row>& rows, const TableStyle& style)
{
    // The arguments are copied into a new shared table flowable.
    return std::make_shared<TableFlowable>(column_widths, rows, style);
}


}  // namespace pdf
