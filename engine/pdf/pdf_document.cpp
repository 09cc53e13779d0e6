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

#include <algorithm>
#include <filesystem>

namespace pdf {

void flow_story(const Story& story, Frame& frame, const std::function<void(int)>& flowed)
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
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         orientation_ == Orientation::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            throw AppError(QStringLiteral("No s'ha pogut començar el document PDF."), QStringLiteral("PdfError"));
        painter.setRenderHint(QPainter::TextAntialiasing);
        Env env;
        env.device = &writer;
        env.u = writer.resolution() / 72.0;
        Frame frame(painter, writer, env, margins_, page_size(), footer_);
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


}  // namespace pdf
