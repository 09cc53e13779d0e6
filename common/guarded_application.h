#pragma once
// The application object of both programs: one guard around the delivery of
// every event. An error that escapes a handler (a database error, a bad
// allocation, anything thrown) would otherwise unwind through the toolkit and
// end the process with everything on screen lost. Here it is caught, handed to
// the program's error log, shown in an error box that names the window where
// it happened, and the program goes on.
//
// It also coordinates a close request that arrives at any moment (a logout or
// a shutdown sends SIGTERM): open boxes, prompts and modal dialogs are closed
// first, and the close sequence runs once the nested event loops they ran
// have returned, so nothing that lives on their stacks is destroyed twice.
#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    // Where the failure happened (the window's title, or the program's name),
    // the failure's kind for the log, and its text.
    struct Failure {
        QString window_title;
        QString kind;
        QString text;
    };
    using FailureLog = std::function<void(const Failure&)>;

    GuardedApplication(int& argc, char** argv);

    // The program's error log; without one, failures go to standard error.
    void set_failure_log(FailureLog log) { log_ = std::move(log); }

    bool notify(QObject* receiver, QEvent* event) override;

    // Turns the failure caught right now into a log line and an error box.
    void report_failure(const QString& kind, const QString& text);

    // The title of the window a failure belongs to: the modal or active
    // window, else a visible one with a title, else the program's name.
    static QString failure_window_title();

    // The event loop level of the program's main loop: 1 under exec(), 0 in a
    // test that drives events itself. A close request waits until no deeper
    // loop (a box, a dialog) is running.
    static void set_main_loop_level(int level);

private:
    FailureLog log_;
    QString last_text_;
    bool showing_ = false;
};

// ---- Close at any moment ----------------------------------------------------

// Closes every popup, message box, prompt and modal dialog that is open, top
// first; each one's exec() returns as if cancelled.
void close_modal_windows();

// Stops new boxes and prompts from opening (they answer "No"/cancel at once),
// closes the open ones, and runs `close_sequence` once every nested event loop
// has returned to the main one. A second request while one is pending or
// running is ignored. Returns false for such an ignored request.
bool request_close(std::function<void()> close_sequence);
