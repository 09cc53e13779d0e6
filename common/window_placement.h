#pragma once
// Placement of top-level windows. Both functions swallow every failure: a
// window that cannot be placed stays where the window manager put it.
#include <QRect>
#include <QSize>

class QWidget;

// Asks for the maximised state; when the window manager refuses it, covers the
// screen from the top-left corner (never smaller than 800 × 600).
void maximize_window(QWidget* window);
// Centres the window on its screen at the larger of its current and requested size.
void center_window(QWidget* window);

// True when a window's frame covers the area, give or take `tolerance` pixels
// on each edge.
bool fills_area(const QRect& frame, const QRect& area, int tolerance);
// Lets events run until the window's frame fills the area (true) or the time
// is over (false). How a state request to the window manager is checked.
bool wait_until_fills(QWidget* window, const QRect& area, int timeout_ms);

// The geometry used when maximising is refused.
QRect maximized_fallback_geometry(const QSize& screen);
// The centred geometry for a window on a screen.
QRect centered_geometry(const QSize& screen, const QSize& current, const QSize& requested);
