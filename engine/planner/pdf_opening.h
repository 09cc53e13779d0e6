#pragma once
// A PDF the person asked for from the main window: written, checked and
// opened in the system viewer, or an error box under `title` saying why not.
#include <QString>

#include <functional>

class QWidget;

// `write` makes the file at `path` and throws on failure.
void write_and_open_pdf(QWidget* parent, const QString& title, const QString& path,
                        const std::function<void()>& write);
