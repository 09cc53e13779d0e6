#include "common/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace {

QSize screen_size(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

}  // namespace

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
        QCoreApplication::processEvents();
        if (window->windowState() & Qt::WindowMaximized) return;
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
