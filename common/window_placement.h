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

// The geometry used when maximising is refused.
QRect maximized_fallback_geometry(const QSize& screen);
// The centred geometry for a window on a screen.
QRect centered_geometry(const QSize& screen, const QSize& current, const QSize& requested);
