// Pages: a story flowed through frames onto A4 pages, portrait or landscape, footers, and the file
// written all or nothing.
#include "engine/pdf/pdf_layout.h"

#include "common/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QSaveFile>
#include <QTemporaryFile>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

namespace pdf {

void flow_story(const Story& story, Frame& frame, const std::function<void(int)>& flowed, int from)
{
    ++frame.depth;
    const auto leave = qScopeGuard([&frame] { --frame.depth; });
    const bool outermost = frame.depth == 1;
    for (int i = from; i < story.size(); ++i) {
        if (outermost) frame.begin_piece(i, story[i]->resumes_at_top());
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

Document::Document(const QMarginsF& margins, Orientation orientation)
    : margins_(margins), orientation_(orientation)
{
}

QSizeF Document::page_size() const
{
    const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return orientation_ == Orientation::Landscape ? portrait.transposed() : portrait;
}

QByteArray Document::render(int* page_count) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const int pages = _render_to(&buffer, {});
    buffer.close();
    if (page_count) *page_count = pages;
    if (!author_.isEmpty()) bytes = add_author(std::move(bytes), author_);
    return bytes;
}

namespace {

void set_up(QPdfWriter& writer, const QString& title, Orientation orientation)
{
    writer.setResolution(1200);
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
}

}  // namespace

int Document::_render_to(QIODevice* device, const Part& part) const
{
    int pages = 0;
    {
        QPdfWriter writer(device);
        set_up(writer, title_, orientation_);
        QPainter painter;
        if (!painter.begin(&writer))
            throw AppError(QStringLiteral("No s'ha pogut començar el document PDF."), QStringLiteral("PdfError"));
        painter.setRenderHint(QPainter::TextAntialiasing);
        Env env;
        env.device = &writer;
        env.u = writer.resolution() / 72.0;
        Frame frame(painter, writer, env, margins_, page_size(), footer_, part.first_page);
        frame.may_begin_page = part.may_begin_page;
        const int total = int(story_.size());
        std::function<void(int)> flowed = part.flowed;
        if (!flowed)
            flowed = [this, total](int done) {
                if (progress_ && !progress_(done, total)) throw RenderCancelled();
            };
        flowed(part.first_piece);
        try {
            flow_story(story_, frame, flowed, part.first_piece);
            frame.finish();
            pages = frame.page();
        } catch (const PartEnded&) {
            // The page that was not begun belongs to the next part.
            pages = frame.page();
        }
        if (!painter.end())
            throw AppError(QStringLiteral("No s'ha pogut acabar el document PDF."), QStringLiteral("PdfError"));
    }
    return pages;
}

std::optional<std::pair<int, int>> Document::_first_cut(int from, const std::function<void(int)>& flowed) const
{
    // Measured for the same device as the drawing, so that every line and
    // page breaks where it will when drawn; nothing is drawn.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    set_up(writer, title_, orientation_);
    QPainter idle;
    Env env;
    env.device = &writer;
    env.u = writer.resolution() / 72.0;
    Frame frame(idle, writer, env, margins_, page_size(), footer_);
    frame.drawing = false;
    std::optional<std::pair<int, int>> found;
    frame.on_cut = [&found, from](const Cut& cut) {
        if (cut.piece < from) return;
        found = std::make_pair(cut.piece, cut.page);
        throw PartEnded{};
    };
    try {
        flow_story(story_, frame, flowed);
    } catch (const PartEnded&) {
    }
    return found;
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

namespace {

// Writes through a temporary file beside `path`, which then takes its place
// in one rename: a ten-year report is 15 MB that need not be held in memory
// on top of what it was made from. `draw` fills the file and returns the
// number of pages; `extend` may then append updates to what it holds.
int write_through_temporary(const QString& path, const QString& author, const std::function<int(QFile&)>& draw,
                            const std::function<QByteArray(const QByteArray&)>& extend = {})
{
    const QFileInfo info(path);
    make_folder_of(info);
    QTemporaryFile file(QDir(info.absolutePath()).filePath(info.fileName() + QStringLiteral(".XXXXXX.tmp")));
    auto fail = [&](const QString& reason) { write_failed(info, reason); };
    if (!file.open()) fail(file.errorString());
    const int pages = draw(file);
    // Only the end of the file and the objects an update reads are read: a
    // mapping brings in just those pages.
    auto append = [&](const std::function<QByteArray(const QByteArray&)>& update_of) {
        if (!file.flush()) fail(file.errorString());
        const qint64 size = file.size();
        uchar* mapped = file.map(0, size);
        if (!mapped) fail(file.errorString());
        QByteArray update;
        try {
            update = update_of(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), qsizetype(size)));
        } catch (...) {
            file.unmap(mapped);
            throw;
        }
        file.unmap(mapped);
        if (!file.seek(size) || file.write(update) != update.size()) fail(file.errorString());
    };
    if (extend) append(extend);
    if (!author.isEmpty()) append([&author](const QByteArray& pdf) { return author_update(pdf, author); });
    if (!file.flush()) fail(file.errorString());
    file.close();  // some systems refuse to rename an open file
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(info.absoluteFilePath().toStdU16String()), ec);
    if (ec) fail(QString::fromLocal8Bit(ec.message()));
    file.setAutoRemove(false);
    return pages;
}

// Below this many pieces a story is drawn in one part: measuring for the cut
// and starting a thread would cost more than they save.
constexpr int PARTS_FROM_PIECES = 400;

}  // namespace

int Document::write(const QString& path) const
{
    return write_through_temporary(path, author_, [this](QFile& file) { return _render_to(&file, {}); });
}

int write_in_parts(const QString& path, const std::function<Document()>& make)
{
    const Document first = make();
    const int total = first.story_size();
    if (total < PARTS_FROM_PIECES || QThread::idealThreadCount() < 2) return first.write(path);

    // Both parts tell the progress callback how many pieces are done in all.
    std::atomic<bool> stop{false};
    std::atomic<int> done_first{0};
    std::atomic<int> done_second{0};
    std::mutex telling;
    const ProgressCallback& progress = first.progress();
    auto tell = [&] {
        if (stop.load()) throw RenderCancelled();
        if (!progress) return;
        const std::lock_guard<std::mutex> lock(telling);
        if (!progress(done_first.load() + done_second.load(), total)) {
            stop.store(true);
            throw RenderCancelled();
        }
    };

    // The second part: the measuring pass that finds the cut, then the
    // pages from the cut on, into memory.
    const int middle = total / 2;
    std::promise<std::optional<std::pair<int, int>>> cut_found;
    const std::shared_future<std::optional<std::pair<int, int>>> cut = cut_found.get_future().share();
    QByteArray second_bytes;
    int last_page = 0;
    std::exception_ptr second_failure;
    std::thread second([&] {
        bool told = false;
        try {
            const auto found = make()._first_cut(middle, [&](int) {
                if (stop.load()) throw RenderCancelled();
            });
            cut_found.set_value(found);
            told = true;
            if (!found) return;
            const Document rest = make();
            QBuffer buffer(&second_bytes);
            buffer.open(QIODevice::WriteOnly);
            Document::Part part;
            part.first_piece = found->first;
            part.first_page = found->second;
            part.flowed = [&, from = found->first](int done) {
                done_second.store(done - from);
                tell();
            };
            last_page = rest._render_to(&buffer, part);
        } catch (...) {
            second_failure = std::current_exception();
            if (!told) cut_found.set_exception(second_failure);
        }
    });

    // The first part, on this thread: its pages until the cut. A page that
    // may be the cut's waits for the measuring to say where it is; the
    // measuring runs well ahead of the drawing, so it rarely waits.
    Document::Part part;
    part.may_begin_page = [&](int piece, int page) {
        if (piece < middle - 1) return true;
        const auto& found = cut.get();
        if (!found || page != found->second) return true;
        done_first.store(found->first);  // the second part goes on from there
        return false;
    };
    part.flowed = [&](int done) {
        done_first.store(done);
        tell();
    };
    std::optional<std::pair<int, int>> found;
    QSet<QByteArray> first_tags;
    int pages = 0;
    try {
        pages = write_through_temporary(
            path, first.author_,
            [&](QFile& file) {
                const int first_pages = first._render_to(&file, part);
                second.join();
                if (second_failure) std::rethrow_exception(second_failure);
                found = cut.get();
                // Its fonts' tags read from the file a piece at a time: looked
                // for through the mapping, every page of the first part would be
                // in memory beside the second's while they are joined.
                if (found) {
                    if (!file.flush()) throw AppError(file.errorString(), QStringLiteral("OSError"));
                    first_tags = font_tags(file);
                }
                return found ? last_page : first_pages;
            },
            [&](const QByteArray& drawn) {
                return found ? pages_appended(drawn, second_bytes, std::move(first_tags)) : QByteArray();
            });
    } catch (...) {
        stop.store(true);
        if (second.joinable()) second.join();
        throw;
    }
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


}  // namespace pdf
