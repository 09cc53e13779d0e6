/*
 * Paints the cover picture over a flat background and turns Qt's resize and mouse events into
 * signals for the cover screen.
 */
#include "launcher/screens/cover_canvas.h"

#include <QMouseEvent>
#include <QPainter>

CoverCanvas::CoverCanvas(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // It takes the focus so that a screen reader reads its name; its keys are
    // the window's.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rectangle first, so Qt need not erase the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoverCanvas::set_photo(const QImage& photo, QPoint offset)
{
    photo_ = photo;
    offset_ = offset;
    update();
}

void CoverCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xf4, 0xef, 0xe5));
    if (!photo_.isNull()) painter.drawImage(offset_, photo_);
}

void CoverCanvas::resizeEvent(QResizeEvent*) { emit resized(); }

void CoverCanvas::mousePressEvent(QMouseEvent* event)
{
    // Only the left button counts as a click; other buttons are ignored.
    if (event->button() == Qt::LeftButton) emit pressed(event->position());
}

// With mouse tracking on, moves are reported even when no button is held, which lets the cursor
// change over click areas.
void CoverCanvas::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position()); }
