#pragma once
// A hand-over (handing a person's data in to the engine, or taking it back)
// made on a thread of its own while the launcher's window keeps drawing
// itself; past about a second a small window says what is being done. The
// hand-over cannot be given up half-way, so that window has no button.
#include <QString>

#include <functional>

class QWidget;

// Past this long a hand-over shows its progress window.
inline constexpr int HANDOVER_PROGRESS_AFTER_MS = 1000;

// Runs `work` on a worker thread and returns when it has finished, rethrowing
// whatever it threw. Meanwhile the window's events are handled, except the
// person's clicks and keys (they would start something else in the middle),
// and after HANDOVER_PROGRESS_AFTER_MS a progress window over `parent` shows
// `text`. `work` must not touch widgets.
void run_handover(QWidget* parent, const QString& text, const std::function<void()>& work);
