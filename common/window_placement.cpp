#include "common/window_placement.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScreen>
#include <QThread>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

QSize screen_size(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

}  // namespace

bool fills_area(const QRect& frame, const QRect& area, int tolerance)
{
    return std::abs(frame.left() - area.left()) <= tolerance && std::abs(frame.top() - area.top()) <= tolerance &&
           std::abs(frame.right() - area.right()) <= tolerance &&
           std::abs(frame.bottom() - area.bottom()) <= tolerance;
}

bool wait_until_fills(QWidget* window, const QRect& area, int timeout_ms)
{
    // The window manager answers a state request asynchronously; without one
    // (a bare X server, a kiosk session) nobody answers and the toolkit still
    // reports the state it asked for, so only the real geometry tells.
    const QDeadlineTimer deadline(timeout_ms);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Some systems draw a maximised window's border just off the screen.
        if (fills_area(window->frameGeometry(), area, 16)) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(10);
    }
}

QRect maximized_fallback_geometry(const QSize& screen)
{
    return QRect(0, 0, std::max(screen.width(), 800), std::max(screen.height(), 600));
}

QRect centered_geometry(const QSize& screen, const QSize& current, const QSize& requested)
{
    const int width = std::max(current.width(), requested.width());
    const int height = std::max(current.height(), requested.height());
    // Floor division, then never off the left or top edge.
    auto floor_half = [](int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
    const int x = std::max(0, floor_half(screen.width() - width));
    const int y = std::max(0, floor_half(screen.height() - height));
    return QRect(x, y, width, height);
}

void maximize_window(QWidget* window)
{
    if (!window) return;
    try {
        QCoreApplication::processEvents();
        window->showMaximized();
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        if ((window->windowState() & Qt::WindowMaximized) &&
            wait_until_fills(window, screen->availableGeometry(), 400))
            return;
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        window->setGeometry(maximized_fallback_geometry(screen_size(window)));
    } catch (...) {
    }
}

void center_window(QWidget* window)
{
    if (!window) return;
    try {
        QCoreApplication::processEvents();
        if (QLayout* layout = window->layout()) layout->activate();
        const QSize requested = window->sizeHint().expandedTo(window->minimumSize());
        window->setGeometry(centered_geometry(screen_size(window), window->size(), requested));
    } catch (...) {
    }
}
