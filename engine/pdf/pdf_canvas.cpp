// Free drawing for sheets laid out by their own geometry: the canvas and the
// flowable that hands one over the rest of a page.
#include "engine/pdf/pdf_layout.h"

#include <algorithm>

namespace pdf {

QFont Canvas::font(double points, bool bold) const
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPixelSize(std::max(1, int(points * scale_)));
    f.setBold(bold);
    return f;
}

double Canvas::text_height(const QString& text, double width, const QFont& font) const
{
    const QFontMetricsF metrics(font);
    return metrics.boundingRect(QRectF(0, 0, width * scale_, 1e9), Qt::TextWordWrap, text).height() / scale_;
}

QRectF Canvas::device_rect(const QRectF& box) const
{
    return QRectF((origin_.x() + box.x()) * scale_, (origin_.y() + box.y()) * scale_, box.width() * scale_,
                  box.height() * scale_);
}

void Canvas::text(const QRectF& box, const QString& text, const QFont& font, const QColor& color, int flags) const
{
    if (!painter_) return;
    painter_->setFont(font);
    painter_->setPen(color);
    painter_->drawText(device_rect(box), flags, text);
}

void Canvas::line(double x1, double y1, double x2, double y2) const
{
    if (!painter_) return;
    // Text is drawn in its own colour through the painter's pen: the line's
    // pen is set again here so that a line never takes the colour of the
    // text drawn before it.
    painter_->setPen(line_pen_);
    painter_->drawLine(QPointF((origin_.x() + x1) * scale_, (origin_.y() + y1) * scale_),
                       QPointF((origin_.x() + x2) * scale_, (origin_.y() + y2) * scale_));
}

void Canvas::fill(const QRectF& box, const QColor& color) const
{
    if (painter_) painter_->fillRect(device_rect(box), color);
}

void Canvas::set_pen(const QColor& color, double width)
{
    line_pen_ = QPen(color);
    line_pen_.setWidthF(width * scale_);
}

namespace {

class DrawingFlowable : public Flowable {
public:
    explicit DrawingFlowable(std::function<void(Canvas&)> draw) : draw_(std::move(draw)) {}

    // It takes whatever room it is given, so it asks for none ahead.
    double height(const Env&, double) const override { return 0.0; }

    void flow(Frame& frame) const override
    {
        const double u = frame.env.u;
        if (!frame.drawing) {
            frame.y = frame.bottom;
            return;
        }
        Canvas canvas(&frame.painter, u, QPointF(frame.left / u, frame.y / u),
                      QSizeF(frame.width / u, frame.remaining() / u));
        frame.painter.save();
        draw_(canvas);
        frame.painter.restore();
        frame.y = frame.bottom;
    }

private:
    std::function<void(Canvas&)> draw_;
};

}  // namespace

FlowablePtr drawing(std::function<void(Canvas&)> draw)
{
    return std::make_shared<DrawingFlowable>(std::move(draw));
}

}  // namespace pdf
