#include "common/guarded_application.h"

#include "common/errors.h"
#include "common/guarded_slot.h"
#include "common/message_box.h"

#include <QCoreApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

bool close_was_requested = false;

// The text of the box; the failure's own text sits in the middle.
QString failure_box_text(const QString& text)
{
    return QCoreApplication::translate("GuardedApplication", "S'ha produït un error inesperat i l'acció no s'ha pogut acabar.\n\n%1\n\n"
                          "El programa continua obert i el que tens a pantalla no s'ha perdut.")
        .arg(text);
}

QWidget* failure_window()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return nullptr;
}

// The event loop level that belongs to no box or dialog: the program's main loop.
int main_loop_level = 1;

void close_when_unwound(std::function<void()> close_sequence, int attempt)
{
    close_modal_windows();
    if (QThread::currentThread()->loopLevel() > main_loop_level) {
        // A box or dialog closed above still has its exec() on the stack; it
        // returns once control is back in its loop. The sequence waits for
        // that, because it destroys the windows those stacks still use.
        QTimer::singleShot(attempt < 50 ? 0 : 20, qApp, [close_sequence = std::move(close_sequence), attempt]() mutable {
            close_when_unwound(std::move(close_sequence), attempt + 1);
        });
        return;
    }
    close_sequence();
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        report_failure(error_kind(e), error_text(e));
    } catch (...) {
        report_failure(QStringLiteral("UnknownError"), QCoreApplication::translate("GuardedApplication", "Error desconegut."));
    }
    return false;
}

QString GuardedApplication::failure_window_title()
{
    // Not the receiver's window: the receiver may already be gone when its
    // handler failed. The window the person was using is the active one.
    QWidget* window = failure_window();
    if (window) {
        const QString title = window->window()->windowTitle();
        if (!title.isEmpty()) return title;
    }
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !top->windowTitle().isEmpty()) return top->windowTitle();
    return QCoreApplication::applicationName();
}

void GuardedApplication::report_failure(const QString& kind, const QString& text)
{
    const Failure failure{failure_window_title(), kind, text};
    // While the box of an earlier failure is up, a handler that keeps failing
    // (a paint, a timer) is logged once, not once per event.
    if (showing_ && failure.text == last_text_) return;
    last_text_ = failure.text;
    if (log_)
        log_(failure);
    else
        std::fprintf(stderr, "%s: %s: %s\n", qPrintable(failure.window_title), qPrintable(kind), qPrintable(text));
    if (showing_ || Messages::closing()) return;
    showing_ = true;
    try {
        Messages::error(failure_window(), failure.window_title, failure_box_text(text));
    } catch (...) {
        // The box itself failed (no memory): the log line is there.
    }
    showing_ = false;
}

void report_slot_failure(const std::exception& e) noexcept
{
    try {
        const QString kind = error_kind(e);
        const QString text = error_text(e);
        if (auto* application = qobject_cast<GuardedApplication*>(QCoreApplication::instance())) {
            application->report_failure(kind, text);
            return;
        }
        const QString title = GuardedApplication::failure_window_title();
        std::fprintf(stderr, "%s: %s: %s\n", qPrintable(title), qPrintable(kind), qPrintable(text));
        Messages::error(failure_window(), title, failure_box_text(text));
    } catch (...) {
        // Reporting itself failed (no memory): nothing more can be said.
    }
}

void report_slot_failure() noexcept
{
    // As the application's guard says it of a failure of no known kind.
    try {
        report_slot_failure(AppError(QCoreApplication::translate("GuardedApplication", "Error desconegut."), QStringLiteral("UnknownError")));
    } catch (...) {
    }
}

void GuardedApplication::set_main_loop_level(int level) { main_loop_level = level; }

void close_modal_windows()
{
    // Popups first (menus, open drop-down lists), then the modal stack from the
    // top: closing one may uncover the next.
    for (int guard = 0; guard < 64; ++guard) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        popup->close();
        if (QApplication::activePopupWidget() == popup) popup->hide();
    }
    for (int guard = 0; guard < 64; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal) modal->hide();
    }
}

bool request_close(std::function<void()> close_sequence)
{
    if (close_was_requested) return false;
    close_was_requested = true;
    Messages::set_closing(true);
    close_when_unwound(std::move(close_sequence), 0);
    return true;
}
